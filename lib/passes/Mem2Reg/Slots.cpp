//===- Slots.cpp - choose the slots of a body and build their lattice -----===//
//
// A signal becomes a slot when every access of the body to it is a probe or
// a blocking or delta drive the rewriting can see, directly or through
// projections. A slot's lattice has an entry and an exit per block and a
// node per probe, drive and declaration of the slot, in block order.
//
//===----------------------------------------------------------------------===//

#include "Mem2Reg.h"
#include "mlir/IR/Matchers.h"
#include "llvm/ADT/SmallPtrSet.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::mem2reg;

/// Classifies `op` with one look at its delay; both kinds are asked for
/// together nearly everywhere.
DriveKind mem2reg::getDriveKind(Operation *op) {
  auto drive = dyn_cast<DriveOp>(op);
  if (!drive)
    return DriveKind::Other;
  std::optional<TimeAttr> time = getConstantDelay(drive);
  return time ? getDelayKind(*time) : DriveKind::Other;
}

/// Signal projections that the rewriting can turn into value projections.
/// Array slices are left out on purpose.
static bool isProjection(Operation *op) {
  return isa<SigStructExtractOp, SigArrayGetOp, SigExtractOp>(op);
}

/// Projections of every kind, array slices included: what any of them
/// reaches is a part of the same signal.
static bool isAnyProjection(Operation *op) {
  return isa<SigExtractOp, SigArrayGetOp, SigStructExtractOp, SigArraySliceOp>(
      op);
}

/// Whether `user` of a reference may write the signal it belongs to.
static bool mayWrite(Operation *user) {
  return !isAnyProjection(user) && !isa<ProbeOp>(user);
}

Region *SignalUses::getBody(Operation *op) const {
  for (Region *region = op->getParentRegion(); region;
       region = region->getParentRegion())
    if (bodies.contains(region))
      return region;
  return nullptr;
}

const SignalUses::Facts &SignalUses::getFacts(Value signal) {
  std::unique_ptr<Facts> &entry = facts[signal];
  if (entry)
    return *entry;
  entry = std::make_unique<Facts>();
  Facts &result = *entry;

  SmallVector<Value> outerProjections;
  for (OpOperand &use : signal.getUses()) {
    Operation *user = use.getOwner();
    if (Region *body = getBody(user))
      result.usesByBody[body].push_back(&use);
    else if (isAnyProjection(user))
      outerProjections.push_back(user->getResult(0));
  }

  // Projections made outside every body reach into a body only through
  // their uses; those made in a body are used in that body alone. Array
  // slices count too: a body's access through one stays where it is while
  // the drives of the whole signal are deferred past it.
  SmallPtrSet<Operation *, 8> seen;
  while (!outerProjections.empty()) {
    Value ref = outerProjections.pop_back_val();
    for (Operation *user : ref.getUsers()) {
      if (Region *body = getBody(user))
        result.bodiesViaOuterProjection.insert(body);
      else if (isAnyProjection(user) && seen.insert(user).second)
        outerProjections.push_back(user->getResult(0));
    }
  }

  SmallVector<Value> worklist{signal};
  // A graph region may hold a projection of itself.
  seen.clear();
  while (!worklist.empty()) {
    Value ref = worklist.pop_back_val();
    for (Operation *user : ref.getUsers()) {
      if (isAnyProjection(user)) {
        if (seen.insert(user).second)
          worklist.push_back(user->getResult(0));
      } else if (mayWrite(user)) {
        ++result.writers;
      }
    }
  }
  return result;
}

/// The signal that `ref` is a part of, through projections of any kind, or
/// null. `roots` remembers the chains already followed.
static Value getRootSignal(Value ref, DenseMap<Value, Value> &roots) {
  SmallVector<Value, 4> chain;
  Value root;
  for (Value value = ref;;) {
    auto it = roots.find(value);
    if (it != roots.end()) {
      root = it->second;
      break;
    }
    // Null until known, which also ends a chain that leads back to itself.
    roots[value] = Value();
    chain.push_back(value);
    Operation *op = value.getDefiningOp();
    if (op && isa<SignalOp>(op)) {
      root = value;
      break;
    }
    if (!op || !isAnyProjection(op))
      break;
    value = op->getOperand(0);
  }
  for (Value value : chain)
    roots[value] = root;
  return root;
}

SignalUses::WriterCounts SignalUses::countWriters(Region &body) const {
  WriterCounts counts;
  DenseMap<Value, Value> roots;
  body.walk([&](Operation *op) {
    if (!mayWrite(op))
      return;
    for (Value operand : op->getOperands()) {
      if (!isa<RefType>(operand.getType()))
        continue;
      // Most writers use the signal itself, which needs no chain.
      if (operand.getDefiningOp<SignalOp>())
        ++counts[operand];
      else if (Value root = getRootSignal(operand, roots))
        ++counts[root];
    }
  });
  return counts;
}

void SignalUses::updateWriters(const WriterCounts &before,
                               const WriterCounts &after) {
  for (auto [signal, count] : before)
    if (auto it = facts.find(signal); it != facts.end())
      it->second->writers -= count;
  for (auto [signal, count] : after)
    if (auto it = facts.find(signal); it != facts.end())
      it->second->writers += count;
}

/// Whether `lhs` and `rhs`, references reached from `slot` through
/// projections, name the same part: the same projections with the same
/// fields and the same or equal constant indices.
static bool isSamePart(Value lhs, Value rhs, Value slot) {
  if (lhs == rhs)
    return true;
  if (lhs == slot || rhs == slot)
    return false;
  return OperationEquivalence::isEquivalentTo(
      lhs.getDefiningOp(), rhs.getDefiningOp(),
      [&](Value lhsOperand, Value rhsOperand) {
        if (isa<RefType>(lhsOperand.getType()))
          return success(isSamePart(lhsOperand, rhsOperand, slot));
        Attribute lhsAttr, rhsAttr;
        return success(matchPattern(lhsOperand, m_Constant(&lhsAttr)) &&
                       matchPattern(rhsOperand, m_Constant(&rhsAttr)) &&
                       lhsAttr == rhsAttr);
      },
      /*markEquivalent=*/nullptr, OperationEquivalence::IgnoreLocations);
}

/// Whether the projections from `part` up to `slot` can be rebuilt in front
/// of the op that holds `body`: every index is a constant or comes from
/// outside the body.
static bool canRebuildOutside(Value part, Value slot, Region &body) {
  for (Value ref = part; ref != slot;) {
    Operation *op = ref.getDefiningOp();
    if (!body.isAncestor(op->getParentRegion()))
      return true;
    for (Value index : op->getOperands().drop_front()) {
      if (!body.isAncestor(index.getParentRegion()))
        continue;
      Operation *indexOp = index.getDefiningOp();
      if (!indexOp || indexOp->getNumOperands() != 0 ||
          !indexOp->hasTrait<OpTrait::ConstantLike>())
        return false;
    }
    ref = op->getOperand(0);
  }
  return true;
}

/// Whether every use of `candidate` is one the promotion can see and
/// rewrite. Records the projections reached from it.
bool Promoter::isPromotableCandidate(Value candidate) {
  const SignalUses::Facts &facts = signalUses->getFacts(candidate);
  // Uses elsewhere (another process, the module) do not matter, unless they
  // are projections that this body reaches through: accesses to those would
  // escape the rewriting, and the drives it defers would move around them.
  if (facts.bodiesViaOuterProjection.contains(region))
    return false;

  SmallPtrSet<Operation *, 8> visited;
  SmallVector<Operation *, 8> worklist;
  SmallVector<Value, 4> driveTargets;
  bool anyBlocking = false, anyDelta = false, hasProjection = false;
  auto visit = [&](Operation *op) {
    if (visited.insert(op).second)
      worklist.push_back(op);
  };

  auto uses = facts.usesByBody.find(region);
  ArrayRef<OpOperand *> bodyUses;
  if (uses != facts.usesByBody.end())
    bodyUses = uses->second;
  for (OpOperand *use : bodyUses) {
    visit(use->getOwner());
    while (!worklist.empty()) {
      Operation *user = worklist.pop_back_val();
      // Accesses in nested regions are out of reach of the rewriting. What
      // is reached here is in the body: a projection made in it is used
      // there alone.
      if (user->getParentRegion() != region)
        return false;

      if (isProjection(user)) {
        for (Value result : user->getResults()) {
          for (Operation *projUser : result.getUsers()) {
            if (isProjection(projUser) &&
                projUser->getBlock() != user->getBlock())
              return false;
            DriveKind kind = getDriveKind(projUser);
            anyBlocking |= kind == DriveKind::Blocking;
            anyDelta |= kind == DriveKind::Delta;
            visit(projUser);
          }
        }
        projections.try_emplace(user->getResult(0), candidate);
        hasProjection = true;
        continue;
      }

      DriveKind kind = getDriveKind(user);
      bool blocking = kind == DriveKind::Blocking;
      bool delta = kind == DriveKind::Delta;
      anyBlocking |= blocking;
      anyDelta |= delta;
      if (!isa<ProbeOp>(user) && !blocking && !delta)
        return false;
      if (blocking || delta)
        driveTargets.push_back(cast<DriveOp>(user).getSignal());
    }
  }

  // A slot written in parts may not mix blocking and delta drives.
  if (hasProjection && anyBlocking && anyDelta)
    return false;

  int64_t width =
      getTypeWidth(cast<RefType>(candidate.getType()).getNestedType());
  if (width < 0 || width > int64_t(IntegerType::kMaxWidth))
    return false;

  // Re-emitting the whole value for a body that drives a part would
  // overwrite the parts that other writers drive with what this body last
  // read of them. Such a body writes back its one part; one that drives
  // several parts, or the whole signal as well, keeps its accesses.
  if (llvm::all_of(driveTargets,
                   [&](Value target) { return target == candidate; }) ||
      facts.writers == bodyWriters.lookup(candidate))
    return true;
  Value part = driveTargets.front();
  if (!llvm::all_of(driveTargets, [&](Value target) {
        return isSamePart(target, part, candidate);
      }))
    return false;
  if (!canRebuildOutside(part, candidate, *region))
    return false;
  writtenParts[candidate] = part;
  return true;
}

void Promoter::findPromotableSlots() {
  DenseSet<Value> seen;
  auto visit = [&](Operation *nested) {
    for (Value operand : nested->getOperands()) {
      // Only signals are remembered, which keeps the set small. The
      // type rules out most operands before the defining op is asked.
      if (!isa<RefType>(operand.getType()) ||
          !operand.getDefiningOp<SignalOp>())
        continue;
      if (!seen.insert(operand).second)
        continue;
      if (isPromotableCandidate(operand))
        slots.push_back(operand);
    }
  };
  for (Block &block : *region) {
    for (Operation &op : block) {
      // Nearly every op of a body has no region; a walk would only reach
      // the op itself, at the cost of setting one up.
      if (op.getNumRegions() == 0)
        visit(&op);
      else
        op.walk(visit);
    }
  }

  promotable.insert(slots.begin(), slots.end());
  SmallVector<Value> stale;
  for (auto [projection, root] : projections)
    if (!promotable.contains(root))
      stale.push_back(projection);
  for (Value projection : stale)
    projections.erase(projection);
  for (auto [projection, root] : projections)
    promotable.insert(projection);
}

void Promoter::buildBlockNodes() {
  blockEntries.clear();
  blockExits.clear();
  blockEntryArena.DestroyAll();
  blockExitArena.DestroyAll();
  DenseMap<Block *, unsigned> blockNumbers;
  for (Block &block : *region) {
    blockNumbers.try_emplace(&block, blockNumbers.size());
    blockEntries.push_back(new (blockEntryArena.Allocate())
                               BlockEntry(&block, nullptr));
  }
  for (Block &block : *region) {
    auto *exit = new (blockExitArena.Allocate())
        BlockExit(&block, nullptr, getTerminatorOrNull(&block));
    blockExits.push_back(exit);
    if (!exit->terminator)
      continue;
    for (Block *succ : exit->terminator->getSuccessors()) {
      auto it = blockNumbers.find(succ);
      if (it == blockNumbers.end())
        continue;
      BlockEntry *succEntry = blockEntries[it->second];
      exit->successors.push_back(succEntry);
      succEntry->predecessors.push_back(exit);
    }
  }
  blocksChanged = false;
}

void Promoter::buildLattice() {
  lattice->clear();
  dirtyNodes.clear();
  signalOp = slot.getDefiningOp();
  writeBackTarget = Value();
  plannedSplits.clear();
  plannedProbes.clear();

  if (blocksChanged)
    buildBlockNodes();
  for (BlockEntry *entry : blockEntries) {
    entry->value = lattice->createValue();
    entry->value->nodeBefore = entry;
    entry->queued = false;
    entry->insertedProbe = nullptr;
    entry->mergedDefs[0] = entry->mergedDefs[1] = nullptr;
    entry->cutOff = false;
    lattice->addNode(entry);
  }

  ArrayRef<Operation *> ops;
  auto opsIt = slotOps.find(slot);
  if (opsIt != slotOps.end())
    ops = opsIt->second;

  unsigned blockNumber = 0;
  for (Block &block : *region) {
    LatticeValue *cur = blockEntries[blockNumber]->value;
    for (; !ops.empty() && ops.front()->getBlock() == &block;
         ops = ops.drop_front()) {
      Operation *op = ops.front();
      if (auto probe = dyn_cast<ProbeOp>(op)) {
        if (!isSlotAccess(probe.getSignal()))
          continue;
        LatticeValue *after = lattice->createValue();
        lattice->createNode<ProbeNode>(op, cur, after, slot);
        cur = after;
        continue;
      }
      if (auto drive = dyn_cast<DriveOp>(op)) {
        DriveKind kind = getDriveKind(op);
        if (kind == DriveKind::Other || !isSlotAccess(drive.getSignal()))
          continue;
        Value enable = drive.getEnable();
        DriveCondition condition = enable ? DriveCondition::conditional(enable)
                                          : DriveCondition::always();
        // Only unconditional drives of the whole slot may share a def: the
        // others are rewritten in place into a multiplexer or an insertion,
        // which holds only where that drive stands.
        Def *def;
        if (drive.getSignal() != slot)
          def = lattice->createDef(drive->getBlock(), getSlotType(), condition);
        else if (enable)
          def = lattice->createUniqueDef(drive.getValue(), condition);
        else
          def = lattice->createDef(drive.getValue(), condition);
        LatticeValue *after = lattice->createValue();
        lattice->createNode<DriveNode>(op, cur, after, slot,
                                       kind == DriveKind::Delta, def);
        cur = after;
        continue;
      }
      if (auto signal = dyn_cast<SignalOp>(op)) {
        if (signal.getResult() != slot)
          continue;
        Def *def =
            lattice->createDef(signal.getInit(), DriveCondition::never());
        LatticeValue *after = lattice->createValue();
        lattice->createNode<SignalNode>(op, cur, after, def);
        cur = after;
      }
    }

    BlockExit *exit = blockExits[blockNumber++];
    exit->value = cur;
    cur->nodeAfter = exit;
    exit->queued = false;
    lattice->addNode(exit);
  }
}
