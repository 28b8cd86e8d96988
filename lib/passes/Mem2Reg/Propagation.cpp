//===- Propagation.cpp - the sweeps over a slot's lattice -----------------===//
//
// A backward sweep finds where the slot's current value is needed; the
// edges and blocks where it must be read anew are planned; two forward
// sweeps, an optimistic one and a settling one, compute which definition a
// probe at each point reads and which is pending for the next delta cycle.
// Nothing here changes the IR except the edge splits the rewriting asks
// for: the splits and probes a slot needs are only planned until the slot is
// known to be promoted.
//
//===----------------------------------------------------------------------===//

#include "Mem2Reg.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::mem2reg;

void Promoter::propagateBackward(LatticeNode *node) {
  auto update = [&](LatticeValue *value, bool needed) {
    if (value->needed == needed)
      return;
    value->needed = needed;
    queue(value->nodeBefore);
  };

  if (auto *entry = dyn_cast<BlockEntry>(node)) {
    for (BlockExit *pred : entry->predecessors)
      queue(pred);
    return;
  }
  if (auto *exit = dyn_cast<BlockExit>(node)) {
    // After the body resumes, the slot is read anew.
    if (exit->suspends)
      return;
    bool needed = llvm::any_of(
        exit->successors, [](BlockEntry *succ) { return succ->value->needed; });
    update(exit->value, needed);
    return;
  }
  if (auto *probe = dyn_cast<ProbeNode>(node)) {
    update(probe->valueBefore, true);
    return;
  }
  if (auto *signal = dyn_cast<SignalNode>(node)) {
    update(signal->valueBefore, false);
    return;
  }
  auto *drive = cast<DriveNode>(node);
  auto driveOp = cast<DriveOp>(drive->op);
  bool needed;
  if (driveOp.getSignal() != slot)
    needed = true; // a part is inserted into the old whole value
  else if (drive->isDelta() || driveOp.getEnable())
    needed = drive->valueAfter->needed;
  else
    needed = false;
  update(drive->valueBefore, needed);
}

/// Whether the slot's value is needed only grows from "no" as the sweep goes,
/// and only a probe or a drive can start it: from where nothing is needed,
/// an entry, an exit or the signal's declaration leave everything as it is.
/// The sweep therefore starts from those nodes alone and reaches the same
/// (least) solution as one that starts from every node.
void Promoter::propagateBackward() {
  for (LatticeNode *node : lattice->nodes)
    if (isa<OpNode>(node) && !isa<SignalNode>(node))
      propagateBackward(node);
  drainQueue([&](LatticeNode *node) { propagateBackward(node); });
}

namespace {
/// The fold of one side of the reaching definitions over the predecessors
/// of an entry. Each side is folded by an object of its own, named at each
/// call, so that both stay in registers across the loop.
struct SideFold {
  void add(Def *predDef, bool optimistic) {
    anyDefined |= predDef != nullptr;
    if (!predDef && optimistic)
      return;
    DriveCondition predCondition =
        predDef ? predDef->condition : DriveCondition::never();
    if (!anyCounted) {
      common = predDef;
      condition = predCondition;
      anyCounted = true;
      return;
    }
    if (predDef != common)
      common = nullptr;
    if (predCondition != condition)
      condition = DriveCondition::conditional();
  }

  Def *common = nullptr;
  DriveCondition condition = DriveCondition::never();
  bool anyDefined = false;
  bool anyCounted = false;
};
} // namespace

/// The definitions reaching the start of `entry` on both sides, each folded
/// over its predecessors. Creates the entry's merge def on a side where
/// different definitions meet.
///
/// Both folds share one pass over the predecessors. That they may: a merge
/// def only ever travels on the side it was made for, so what the first side
/// updates or creates is never read by the fold of the second.
void Promoter::mergeDefs(BlockEntry *entry, bool optimistic,
                         Def *(&result)[2]) {
  // Most entries have one predecessor or none, where nothing meets: what
  // comes in passes on, through a merge def made earlier if there is one,
  // as the folds below would do.
  if (entry->predecessors.size() <= 1) {
    Def *predDefs[2] = {nullptr, nullptr};
    if (!entry->predecessors.empty())
      llvm::copy(entry->predecessors.front()->value->reachingDefs, predDefs);
    DriveCondition conditions[2] = {
        predDefs[0] ? predDefs[0]->condition : DriveCondition::never(),
        predDefs[1] ? predDefs[1]->condition : DriveCondition::never()};
    for (unsigned side = 0; side != 2; ++side) {
      Def *merged = entry->mergedDefs[side];
      if (!predDefs[side] || !merged) {
        result[side] = predDefs[side];
        continue;
      }
      merged->condition = conditions[side];
      result[side] = merged;
    }
    return;
  }

  SideFold blocking, delta;
  for (BlockExit *pred : entry->predecessors) {
    Def *const *predDefs = pred->value->reachingDefs;
    blocking.add(predDefs[0], optimistic);
    delta.add(predDefs[1], optimistic);
  }

  auto finish = [&](const SideFold &fold, unsigned side) -> Def * {
    if (!fold.anyDefined || !fold.anyCounted)
      return nullptr;
    if (Def *merged = entry->mergedDefs[side]) {
      merged->condition = fold.condition;
      return merged;
    }
    if (fold.common)
      return fold.common;
    return entry->mergedDefs[side] =
               lattice->createDef(entry->block, getSlotType(), fold.condition);
  };
  result[0] = finish(blocking, 0);
  result[1] = finish(delta, 1);
}

/// Decides `cutOff` for every entry once, as the forward sweeps revisit
/// entries many times and the CFG does not change while they run.
void Promoter::markCutOffEntries() {
  Block *signalBlock = signalOp->getBlock();
  // The dominator tree of the body is needed only if the signal is declared
  // in it. A signal declared outside either dominates every block of the
  // body or none: dominance is decided at the op that holds the body, once
  // for all the slots declared in the same block.
  std::optional<bool> dominatesBody;
  if (signalBlock->getParent() != region)
    if (auto it = outsideDominance.find(signalBlock);
        it != outsideDominance.end())
      dominatesBody = it->second;
  for (LatticeNode *node : lattice->nodes) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry)
      continue;
    // A block planned on a split edge is dominated by what dominates the
    // block the edge leaves, that block included.
    Block *block = entry->block;
    if (!block)
      block = entry->predecessors.front()->block;
    bool dominated;
    if (signalBlock == block) {
      dominated = true;
    } else if (signalBlock->getParent() != region) {
      if (!dominatesBody)
        dominatesBody = outsideDominance[signalBlock] =
            domInfo.properlyDominates(signalBlock, block);
      dominated = *dominatesBody;
    } else {
      dominated = domInfo.properlyDominates(signalBlock, block);
    }
    bool suspended = llvm::any_of(
        entry->predecessors, [](BlockExit *pred) { return pred->suspends; });
    entry->cutOff = !dominated || suspended;
  }
}

void Promoter::propagateForward(LatticeNode *node, bool optimistic) {
  auto setPair = [&](LatticeValue *value, Def *blocking, Def *delta) {
    if (value->reachingDefs[0] == blocking && value->reachingDefs[1] == delta)
      return;
    value->reachingDefs[0] = blocking;
    value->reachingDefs[1] = delta;
    queue(value->nodeAfter);
  };

  // One switch rather than a chain of casts: this runs for every visit of
  // every node of every slot.
  switch (node->kind) {
  case LatticeNode::Kind::Probe: {
    auto *probe = static_cast<ProbeNode *>(node);
    setPair(probe->valueAfter, probe->valueBefore->reachingDefs[0],
            probe->valueBefore->reachingDefs[1]);
    return;
  }
  case LatticeNode::Kind::Signal: {
    auto *signal = static_cast<SignalNode *>(node);
    setPair(signal->valueAfter, signal->def, nullptr);
    return;
  }
  case LatticeNode::Kind::BlockExit:
    for (BlockEntry *succ : static_cast<BlockExit *>(node)->successors)
      queue(succ);
    return;
  case LatticeNode::Kind::BlockEntry: {
    auto *entry = static_cast<BlockEntry *>(node);
    // After a placed probe the slot counts as not driven.
    if (Def *probeDef = entry->insertedProbe) {
      setPair(entry->value, probeDef, probeDef);
      return;
    }
    if (entry->cutOff) {
      setPair(entry->value, nullptr, nullptr);
      return;
    }
    Def *merged[2];
    mergeDefs(entry, optimistic, merged);
    setPair(entry->value, merged[0], merged[1]);
    return;
  }
  case LatticeNode::Kind::Drive:
    break;
  }

  auto *drive = static_cast<DriveNode *>(node);
  LatticeValue *before = drive->valueBefore;
  Def *def = drive->def;
  Def *inc = before->reachingDefs[drive->getSide()];
  if (mergesIncoming(drive) && inc) {
    // The new value has to be computed from the old one.
    if (def->value != inc->value)
      def->value = Value();
    if (inc->condition.getKind() == DriveCondition::Always ||
        def->condition.getKind() == DriveCondition::Always)
      def->condition = DriveCondition::always();
    else if (inc->condition != def->condition)
      def->condition = DriveCondition::conditional();
  }
  if (drive->isDelta())
    setPair(drive->valueAfter, before->reachingDefs[0], def);
  else
    setPair(drive->valueAfter, def, nullptr);
}

void Promoter::propagateForward(bool optimistic) {
  sweep([&](LatticeNode *node) { propagateForward(node, optimistic); });
}

/// Whether a drive's def is computed from the definition reaching it.
bool Promoter::mergesIncoming(DriveNode *node) const {
  auto drive = cast<DriveOp>(node->op);
  return drive.getSignal() != slot || drive.getEnable();
}

/// Brings the def a node owns (an entry's merge defs, a drive's def) in line
/// with the final definitions reaching it. Whatever disagrees becomes the
/// condition computed from its sources, and a drive value that no longer
/// matches is computed from the old one. Returns whether anything changed.
bool Promoter::settle(LatticeNode *node) {
  auto join = [](Def *def, DriveCondition computed) {
    if (def->condition == computed ||
        def->condition == DriveCondition::conditional())
      return false;
    def->condition = DriveCondition::conditional();
    return true;
  };

  if (auto *entry = dyn_cast<BlockEntry>(node)) {
    bool changed = false;
    for (unsigned side = 0; side != 2; ++side) {
      Def *merged = entry->mergedDefs[side];
      if (!merged || entry->value->reachingDefs[side] != merged)
        continue;
      std::optional<DriveCondition> computed;
      for (BlockExit *pred : entry->predecessors) {
        Def *predDef = pred->value->reachingDefs[side];
        DriveCondition predCondition =
            predDef ? predDef->condition : DriveCondition::never();
        if (!computed)
          computed = predCondition;
        else if (*computed != predCondition)
          computed = DriveCondition::conditional();
      }
      if (computed)
        changed |= join(merged, *computed);
    }
    return changed;
  }

  auto *drive = cast<DriveNode>(node);
  Def *inc = drive->valueBefore->reachingDefs[drive->getSide()];
  if (!inc)
    return false;
  Def *def = drive->def;
  bool changed = false;
  if (def->value && def->value != inc->value) {
    def->value = Value();
    changed = true;
  }
  Value enable = cast<DriveOp>(drive->op).getEnable();
  DriveCondition built =
      enable ? DriveCondition::conditional(enable) : DriveCondition::always();
  DriveCondition computed = built;
  if (built.getKind() == DriveCondition::Always ||
      inc->condition.getKind() == DriveCondition::Always)
    computed = DriveCondition::always();
  else if (built != inc->condition)
    computed = DriveCondition::conditional();
  changed |= join(def, computed);
  return changed;
}

/// The forward sweeps change the contents of defs as they go (values
/// cleared, conditions merged), but revisit a node only when the defs that
/// reach it are replaced, not when their contents change; a view taken
/// early, in particular in the optimistic run, can stay behind and claim a
/// slot driven on a path that drives nothing. Settle every owned def against
/// the final reaching definitions, revisiting the readers of whatever
/// changes. Conditions only move to the computed form, so this ends.
void Promoter::settleDefs() {
  for (LatticeNode *node : lattice->nodes) {
    if (auto *entry = dyn_cast<BlockEntry>(node)) {
      if (!entry->mergedDefs[0] && !entry->mergedDefs[1])
        continue;
      for (BlockExit *pred : entry->predecessors)
        for (Def *predDef : pred->value->reachingDefs)
          if (predDef)
            predDef->readers.push_back(entry);
      queue(entry);
    } else if (auto *drive = dyn_cast<DriveNode>(node)) {
      if (!mergesIncoming(drive))
        continue;
      if (Def *inc = drive->valueBefore->reachingDefs[drive->getSide()])
        inc->readers.push_back(drive);
      queue(drive);
    }
  }

  while (!dirtyNodes.empty()) {
    std::swap(roundNodes, dirtyNodes);
    for (LatticeNode *node : roundNodes) {
      node->queued = false;
      if (!settle(node))
        continue;
      SmallVector<Def *, 2> owned;
      if (auto *entry = dyn_cast<BlockEntry>(node))
        owned.append({entry->mergedDefs[0], entry->mergedDefs[1]});
      else
        owned.push_back(cast<DriveNode>(node)->def);
      for (Def *def : owned)
        if (def)
          for (LatticeNode *reader : def->readers)
            queue(reader);
    }
    roundNodes.clear();
  }
}

/// Puts a block of its own on the edge from `exit` to `entry` in the
/// lattice, with a lattice value that carries the given facts. The block is
/// created by createSplitBlock.
BlockEntry *Promoter::planSplitEdge(BlockExit *exit, BlockEntry *entry,
                                    bool needed, Def *blockingDef,
                                    Def *deltaDef) {
  LatticeValue *value = lattice->createValue();
  value->needed = needed;
  value->reachingDefs[0] = blockingDef;
  value->reachingDefs[1] = deltaDef;
  auto *splitEntry = lattice->createNode<BlockEntry>(nullptr, value);
  auto *splitExit = lattice->createNode<BlockExit>(nullptr, value);
  // The edges of the body's block nodes change: they are linked anew for
  // the next slot, whether or not the split is made.
  blocksChanged = true;
  splitEntry->predecessors.push_back(exit);
  splitExit->successors.push_back(entry);
  llvm::replace(entry->predecessors, exit, splitExit);
  llvm::replace(exit->successors, entry, splitEntry);
  return splitEntry;
}

/// Creates the block that planSplitEdge put on an edge: in front of the
/// successor, with its arguments, branching on to it.
void Promoter::createSplitBlock(BlockEntry *splitEntry) {
  BlockExit *exit = splitEntry->predecessors.front();
  auto *splitExit = cast<BlockExit>(splitEntry->value->nodeAfter);
  Block *succ = splitExit->successors.front()->block;
  Operation *predTerminator = exit->terminator;

  OpBuilder builder(succ->getParentOp()->getContext());
  SmallVector<Location> argLocs;
  for (BlockArgument arg : succ->getArguments())
    argLocs.push_back(arg.getLoc());
  Block *split = builder.createBlock(succ, succ->getArgumentTypes(), argLocs);
  domInfo.invalidate(region);
  blocksChanged = true;
  auto branch = cf::BranchOp::create(builder, predTerminator->getLoc(), succ,
                                     split->getArguments());
  for (unsigned i = 0, e = predTerminator->getNumSuccessors(); i != e; ++i)
    if (predTerminator->getSuccessor(i) == succ)
      predTerminator->setSuccessor(split, i);
  splitEntry->block = split;
  splitExit->block = split;
  splitExit->terminator = branch;
}

void Promoter::splitEdge(BlockExit *exit, BlockEntry *entry, bool needed,
                         Def *blockingDef, Def *deltaDef) {
  createSplitBlock(planSplitEdge(exit, entry, needed, blockingDef, deltaDef));
}

/// An edge from a block where the slot's value is not needed into one where
/// it is gets a block of its own, so that a probe can stand on that edge.
void Promoter::splitEdgesForProbes() {
  llvm::SmallSetVector<std::pair<BlockExit *, BlockEntry *>, 4> edges;
  for (LatticeNode *node : lattice->nodes) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry || !entry->value->needed)
      continue;
    unsigned count = llvm::count_if(entry->predecessors, [](BlockExit *pred) {
      return pred->value->needed;
    });
    if (count == 0 || count == entry->predecessors.size())
      continue;
    for (BlockExit *pred : entry->predecessors)
      if (!pred->value->needed)
        edges.insert({pred, entry});
  }
  for (auto [exit, entry] : edges)
    plannedSplits.push_back(
        planSplitEdge(exit, entry, entry->value->needed, nullptr, nullptr));
}

/// Plans a read of the slot at the start of every block where its value is
/// needed but not delivered by all predecessors. The probe's def gets its
/// block and value when createPlannedProbes creates the probe.
void Promoter::placeProbes() {
  for (LatticeNode *node : lattice->nodes) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry || !entry->value->needed)
      continue;
    if (!entry->predecessors.empty() &&
        llvm::all_of(entry->predecessors,
                     [](BlockExit *pred) { return pred->value->needed; }))
      continue;
    entry->insertedProbe = lattice->createDef(entry->block, getSlotType(),
                                              DriveCondition::never());
    plannedProbes.push_back(entry);
  }
}

void Promoter::createPlannedProbes() {
  for (BlockEntry *splitEntry : plannedSplits)
    createSplitBlock(splitEntry);
  for (BlockEntry *entry : plannedProbes) {
    OpBuilder builder = OpBuilder::atBlockBegin(entry->block);
    if (signalOp->getBlock() == entry->block)
      builder.setInsertionPointAfter(signalOp);
    auto probe = ProbeOp::create(builder, slot.getLoc(), slot);
    Def *def = entry->insertedProbe;
    def->block = entry->block;
    def->value = probe;
  }
}

/// Whether a probe or a partial drive would read a definition that does not
/// exist (only in code that control flow never reaches from the entry).
bool Promoter::readsMissingDefinition() {
  for (LatticeNode *node : lattice->nodes) {
    if (auto *probe = dyn_cast<ProbeNode>(node)) {
      if (!probe->valueBefore->reachingDefs[0])
        return true;
      continue;
    }
    auto *drive = dyn_cast<DriveNode>(node);
    if (!drive || cast<DriveOp>(drive->op).getSignal() == slot)
      continue;
    Def **before = drive->valueBefore->reachingDefs;
    if (!before[drive->getSide()] && !before[0])
      return true;
  }
  return false;
}
