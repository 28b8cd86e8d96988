//===- Rewriting.cpp - turn a slot's lattice into IR ----------------------===//
//
// Once the sweeps have settled, every probe of the slot is replaced by the
// value it reads, every drive by the definition it makes, and at most one
// blocking and one delta drive are re-emitted where the pending value must
// become visible; merged definitions become block arguments. The driver of
// one slot, promoteSlot, is here too.
//
//===----------------------------------------------------------------------===//

#include "Mem2Reg.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include <algorithm>
#include <functional>

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::mem2reg;

//===----------------------------------------------------------------------===//
// Projections
//===----------------------------------------------------------------------===//

namespace {
/// One step from a probe's or drive's target towards the slot.
struct Projection {
  Operation *op;
  /// The aggregate the projection applies to; set by unpackProjections.
  Value value;
};

using ProjectionChain = SmallVector<Projection, 3>;
} // namespace

/// The projections from `target` up to `slot`, innermost first.
static ProjectionChain getProjectionChain(Value target, Value slot) {
  ProjectionChain chain;
  while (target != slot) {
    Operation *op = target.getDefiningOp();
    chain.push_back({op, Value()});
    target = op->getOperand(0);
  }
  return chain;
}

/// The part of the whole slot value `value` that `chain` selects. Records the
/// aggregate at each step for repacking.
static Value unpackProjections(OpBuilder &builder, Value value,
                               ProjectionChain &chain) {
  for (Projection &projection : llvm::reverse(chain)) {
    projection.value = value;
    Operation *op = projection.op;
    Location loc = op->getLoc();
    if (auto arrayGet = dyn_cast<SigArrayGetOp>(op)) {
      value =
          builder.createOrFold<hw::ArrayGetOp>(loc, value, arrayGet.getIndex());
    } else if (auto structExtract = dyn_cast<SigStructExtractOp>(op)) {
      if (isa<hw::UnionType>(value.getType()))
        value = builder.createOrFold<hw::UnionExtractOp>(
            loc, value, structExtract.getFieldAttr());
      else
        value = builder.createOrFold<hw::StructExtractOp>(
            loc, value, structExtract.getFieldAttr());
    } else if (auto extract = dyn_cast<SigExtractOp>(op)) {
      auto width = getTypeWidth(
          cast<RefType>(extract.getResult().getType()).getNestedType());
      value = comb::createDynamicExtract(builder, loc, value,
                                         extract.getLowBit(), width);
    }
  }
  return value;
}

/// The whole slot value after the innermost part of `chain` became `value`;
/// the inverse of unpackProjections, which must have run on `chain`.
static Value repackProjections(OpBuilder &builder, Value value,
                               ProjectionChain &chain) {
  for (Projection &projection : chain) {
    Operation *op = projection.op;
    Location loc = op->getLoc();
    if (auto arrayGet = dyn_cast<SigArrayGetOp>(op)) {
      value = builder.createOrFold<hw::ArrayInjectOp>(
          loc, projection.value, arrayGet.getIndex(), value);
    } else if (auto structExtract = dyn_cast<SigStructExtractOp>(op)) {
      if (auto unionType = dyn_cast<hw::UnionType>(projection.value.getType()))
        value = builder.createOrFold<hw::UnionCreateOp>(
            loc, unionType, structExtract.getFieldAttr(), value);
      else
        value = builder.createOrFold<hw::StructInjectOp>(
            loc, projection.value, structExtract.getFieldAttr(), value);
    } else if (auto extract = dyn_cast<SigExtractOp>(op)) {
      value = comb::createDynamicInject(builder, loc, projection.value,
                                        extract.getLowBit(), value,
                                        /*twoState=*/false);
    }
  }
  return value;
}

//===----------------------------------------------------------------------===//
// Promoter
//===----------------------------------------------------------------------===//

void Promoter::replaceDefReferences(Value from, Value to) {
  for (Def *def : lattice->takeReferences(from)) {
    if (def->value == from) {
      def->value = to;
      lattice->noteReference(to, def);
    }
    if (def->condition.getKind() == DriveCondition::Conditional &&
        def->condition.getValue() == from) {
      def->condition.setValue(to);
      lattice->noteReference(to, def);
    }
    if (def->partValue == from) {
      def->partValue = to;
      lattice->noteReference(to, def);
    }
  }
}

void Promoter::fixPlaceholderValue(Def *def, Value replacement) {
  Value placeholder = def->value;
  placeholder.replaceAllUsesWith(replacement);
  def->value = replacement;
  lattice->noteReference(replacement, def);
  replaceDefReferences(placeholder, replacement);
  pruner.eraseNow(placeholder.getDefiningOp());
  def->valueIsPlaceholder = false;
}

void Promoter::fixPlaceholderCondition(Def *def, Value replacement) {
  Value placeholder = def->condition.getValue();
  placeholder.replaceAllUsesWith(replacement);
  def->condition.setValue(replacement);
  lattice->noteReference(replacement, def);
  replaceDefReferences(placeholder, replacement);
  pruner.eraseNow(placeholder.getDefiningOp());
  def->conditionIsPlaceholder = false;
}

/// Computes the value and condition of the def a drive creates, right where
/// the drive stands.
void Promoter::rewriteDrive(DriveNode *node) {
  auto drive = cast<DriveOp>(node->op);
  Def *def = node->def;
  Def **before = node->valueBefore->reachingDefs;
  Def *inc = before[node->getSide()];
  OpBuilder builder(drive);

  if (!def->value || def->valueIsPlaceholder) {
    Value value = drive.getValue();
    // A delta drive of a part inserts into what is pending for the next
    // delta cycle, and where nothing is pending into what a probe here would
    // read, so that the other parts keep their current value: along paths
    // that drove nothing, the pending value is only the zero a merge passes.
    Value baseValue;
    bool deltaPart = node->isDelta() && drive.getSignal() != slot && before[0];
    if (deltaPart &&
        (!inc || inc->condition.getKind() == DriveCondition::Never)) {
      baseValue = before[0]->getValueOrPlaceholder();
    } else if (inc) {
      baseValue = inc->getValueOrPlaceholder();
      if (deltaPart && inc->condition.getKind() == DriveCondition::Conditional)
        baseValue = builder.createOrFold<comb::MuxOp>(
            drive.getLoc(), inc->getConditionOrPlaceholder(), baseValue,
            before[0]->getValueOrPlaceholder());
    }
    if (baseValue) {
      ProjectionChain chain = getProjectionChain(drive.getSignal(), slot);
      Value old = unpackProjections(builder, baseValue, chain);
      pruner.markForPruning(old);
      if (Value enable = drive.getEnable())
        value = builder.createOrFold<comb::MuxOp>(drive.getLoc(), enable, value,
                                                  old);
      // Where only this part is written back, the part is what the write
      // back drives; extracting it again from the whole value would make it
      // depend on the parts the body does not write.
      if (writtenParts.count(slot)) {
        def->partValue = value;
        lattice->noteReference(value, def);
      }
      value = repackProjections(builder, value, chain);
    }
    if (def->valueIsPlaceholder) {
      fixPlaceholderValue(def, value);
    } else {
      def->value = value;
      lattice->noteReference(value, def);
    }
  }

  Value enable = drive.getEnable();
  if (def->condition.getKind() == DriveCondition::Conditional &&
      (!def->condition.getValue() || def->conditionIsPlaceholder) && enable) {
    Value condition = enable;
    if (inc && inc->condition.getKind() != DriveCondition::Never)
      condition = builder.createOrFold<comb::OrOp>(
          drive.getLoc(), condition, inc->getConditionOrPlaceholder());
    if (def->conditionIsPlaceholder) {
      fixPlaceholderCondition(def, condition);
    } else {
      def->condition.setValue(condition);
      lattice->noteReference(condition, def);
    }
  }
}

/// Replaces a probe by the value it reads.
void Promoter::rewriteProbe(ProbeNode *node) {
  auto probe = cast<ProbeOp>(node->op);
  Def *inc = node->valueBefore->reachingDefs[0];
  OpBuilder builder(probe);
  ProjectionChain chain = getProjectionChain(probe.getSignal(), slot);
  Value value = unpackProjections(builder, inc->getValueOrPlaceholder(), chain);
  probe.getResult().replaceAllUsesWith(value);
  replaceDefReferences(probe.getResult(), value);
  pruner.eraseNow(probe);
  node->op = nullptr;
}

/// A pending drive travels along an edge only if the successor carries a
/// definition on that side; the edges into successors that do not get a
/// block of their own, where the drive is re-emitted.
void Promoter::splitEdgesForDrives() {
  llvm::SmallSetVector<std::pair<BlockExit *, BlockEntry *>, 4> edges;
  for (LatticeNode *node : lattice->nodes) {
    auto *exit = dyn_cast<BlockExit>(node);
    if (!exit || exit->successors.empty())
      continue;
    for (unsigned side = 0; side != 2; ++side) {
      Def *def = exit->value->reachingDefs[side];
      if (!def || def->condition.getKind() == DriveCondition::Never)
        continue;
      unsigned count = llvm::count_if(exit->successors, [&](BlockEntry *succ) {
        return succ->value->reachingDefs[side] != nullptr;
      });
      if (count == 0 || count == exit->successors.size())
        continue;
      for (BlockEntry *succ : exit->successors)
        if (!succ->value->reachingDefs[side])
          edges.insert({exit, succ});
    }
  }
  for (auto [exit, entry] : edges)
    splitEdge(exit, entry, entry->value->needed, exit->value->reachingDefs[0],
              exit->value->reachingDefs[1]);
}

/// Re-emits the pending drives at the end of a block where they must become
/// visible: before a suspension, at the end of the body, or in front of a
/// successor that cannot carry them.
void Promoter::insertDrives(BlockExit *exit) {
  Operation *terminator = exit->terminator;
  if (!terminator)
    return;
  OpBuilder builder(terminator);
  for (unsigned side = 0; side != 2; ++side) {
    Def *def = exit->value->reachingDefs[side];
    if (!def || def->condition.getKind() == DriveCondition::Never)
      continue;
    if (!exit->suspends && !exit->successors.empty() &&
        llvm::all_of(exit->successors, [&](BlockEntry *succ) {
          return succ->value->reachingDefs[side] != nullptr;
        }))
      continue;

    auto &times = side == 0 ? epsilonTimes : deltaTimes;
    ConstantTimeOp &time = times[exit->block];
    if (!time)
      time = ConstantTimeOp::create(builder, terminator->getLoc(),
                                    TimeAttr::get(builder.getContext(), 0, "ns",
                                                  side == 0 ? 0 : 1,
                                                  side == 0 ? 1 : 0));
    Value value = def->getValueOrPlaceholder();
    Value enable;
    if (def->condition.getKind() == DriveCondition::Conditional)
      enable = def->getConditionOrPlaceholder();
    Value target = getWriteBackTarget();
    if (def->partValue) {
      value = def->partValue;
    } else if (target != slot) {
      ProjectionChain chain = getProjectionChain(target, slot);
      value = unpackProjections(builder, value, chain);
    }
    DriveOp::create(builder, slot.getLoc(), target, value, time, enable);
  }
}

/// The reference the current slot's drives are re-emitted to. A part is
/// rebuilt in front of the op that holds the body, where every block of
/// the body can use it and signal hoisting can drive it from outside.
Value Promoter::getWriteBackTarget() {
  if (writeBackTarget)
    return writeBackTarget;
  Value part = writtenParts.lookup(slot);
  if (!part)
    return writeBackTarget = slot;

  OpBuilder builder(region->getParentOp());
  std::function<Value(Value)> rebuild = [&](Value ref) -> Value {
    if (!region->isAncestor(ref.getParentRegion()))
      return ref;
    Operation *op = ref.getDefiningOp();
    IRMapping mapping;
    mapping.map(op->getOperand(0), rebuild(op->getOperand(0)));
    for (Value index : op->getOperands().drop_front())
      if (region->isAncestor(index.getParentRegion()))
        mapping.map(index, builder.clone(*index.getDefiningOp())->getResult(0));
    return builder.clone(*op, mapping)->getResult(0);
  };
  return writeBackTarget = rebuild(part);
}

/// A zero of the slot's type, for predecessors along which nothing defines
/// the merged value.
Value Promoter::createZero(OpBuilder &builder, Type type) {
  Location loc = slot.getLoc();
  if (auto floatType = dyn_cast<FloatType>(type))
    return arith::ConstantOp::create(
        builder, loc, cast<TypedAttr>(builder.getZeroAttr(floatType)));
  auto intType = builder.getIntegerType(getTypeWidth(type));
  Value zero =
      hw::ConstantOp::create(builder, loc, APInt(intType.getWidth(), 0));
  if (intType != type)
    zero = builder.createOrFold<hw::BitcastOp>(loc, type, zero);
  return zero;
}

/// Turns every merge def that is used into block arguments, with the values
/// of the predecessors passed along every incoming edge.
///
/// This is a repetition of sweeps over the entries in node order until a
/// sweep adds no argument. Only entries whose merge defs hold placeholders
/// have anything to do, and a placeholder appears only when an entry passes
/// a merge def along: an entry later in node order is then visited in the
/// same sweep, an earlier one in the next. Visiting just those entries, by
/// position, gives the same arguments without a full sweep per step.
void Promoter::insertBlockArguments() {
  struct Request {
    unsigned side;
    bool isCondition;
  };
  Type slotType = getSlotType();
  Type i1Type = IntegerType::get(slot.getContext(), 1);

  SmallVector<unsigned> current, next;
  for (auto [position, node] : llvm::enumerate(lattice->nodes)) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry || (!entry->mergedDefs[0] && !entry->mergedDefs[1]))
      continue;
    for (Def *merged : entry->mergedDefs)
      if (merged)
        merged->mergePosition = position;
    current.push_back(position);
  }
  // `current` is a min-heap of the positions still to visit in this sweep.
  std::make_heap(current.begin(), current.end(), std::greater<unsigned>());

  auto schedule = [&](Def *def, unsigned visiting) {
    if (!def || !(def->valueIsPlaceholder || def->conditionIsPlaceholder))
      return;
    if (!def->mergePosition)
      return;
    unsigned position = *def->mergePosition;
    if (position > visiting) {
      current.push_back(position);
      std::push_heap(current.begin(), current.end(), std::greater<unsigned>());
    } else {
      next.push_back(position);
    }
  };

  while (!current.empty()) {
    std::optional<unsigned> last;
    while (!current.empty()) {
      std::pop_heap(current.begin(), current.end(), std::greater<unsigned>());
      unsigned position = current.pop_back_val();
      if (last == position)
        continue;
      last = position;

      auto *entry = cast<BlockEntry>(lattice->nodes[position]);
      SmallVector<Request, 4> requests;
      for (unsigned side = 0; side != 2; ++side) {
        Def *merged = entry->mergedDefs[side];
        if (!merged || !entry->value->reachingDefs[side])
          continue;
        if (merged->valueIsPlaceholder)
          requests.push_back({side, false});
        if (merged->conditionIsPlaceholder)
          requests.push_back({side, true});
      }
      if (requests.empty())
        continue;

      for (Request request : requests) {
        Def *merged = entry->mergedDefs[request.side];
        BlockArgument arg = entry->block->addArgument(
            request.isCondition ? i1Type : slotType, slot.getLoc());
        if (request.isCondition)
          fixPlaceholderCondition(merged, arg);
        else
          fixPlaceholderValue(merged, arg);
      }

      SmallPtrSet<BlockExit *, 4> seen;
      for (BlockExit *pred : entry->predecessors) {
        if (!seen.insert(pred).second)
          continue;
        Operation *terminator = pred->terminator;
        if (!terminator)
          continue;
        OpBuilder builder(terminator);
        SmallVector<Value, 4> operands;
        for (Request request : requests) {
          Def *predDef = pred->value->reachingDefs[request.side];
          if (request.isCondition)
            operands.push_back(predDef ? predDef->getConditionOrPlaceholder()
                                       : hw::ConstantOp::create(builder,
                                                                slot.getLoc(),
                                                                APInt(1, 0))
                                             .getResult());
          else
            operands.push_back(predDef ? predDef->getValueOrPlaceholder()
                                       : createZero(builder, slotType));
          schedule(predDef, position);
        }
        appendSuccessorOperands(terminator, entry->block, operands);
      }
    }
    std::swap(current, next);
    next.clear();
    std::make_heap(current.begin(), current.end(), std::greater<unsigned>());
  }
}

/// A signal declared in the body whose every use was rewritten goes, with its
/// projections and remaining drives, unless something still reads it.
void Promoter::removeLocalSignal() {
  auto signal = slot.getDefiningOp<SignalOp>();
  if (!signal || signal->getParentRegion() != region)
    return;
  llvm::SetVector<Operation *> doomed;
  SmallVector<Operation *> worklist{signal};
  while (!worklist.empty()) {
    Operation *op = worklist.pop_back_val();
    if (!isa<SigStructExtractOp, SigExtractOp, SigArraySliceOp, SigArrayGetOp,
             SignalOp, DriveOp>(op))
      return;
    for (Value result : op->getResults())
      for (Operation *user : result.getUsers())
        if (doomed.insert(user))
          worklist.push_back(user);
  }
  for (Operation *op : llvm::reverse(doomed))
    pruner.eraseNow(op);
}

/// Whether a blocking drive may stand after a delta drive of the slot that
/// is still pending. Both land, the blocking one first and the delta one a
/// delta cycle later, but the lattice keeps one pending definition per side
/// and a blocking drive clears the delta side: the delta drive would be
/// lost. Such a slot keeps its probes and drives.
static bool drivesBlockingOverPendingDelta(const Lattice &lattice) {
  return llvm::any_of(lattice.nodes, [](LatticeNode *node) {
    auto *drive = dyn_cast<DriveNode>(node);
    if (!drive || drive->isDelta())
      return false;
    Def *pending = drive->valueBefore->reachingDefs[1];
    return pending && pending->condition.getKind() != DriveCondition::Never;
  });
}

/// Calls `visit` on every value the wake-up test of a wait recomputes when
/// it recomputes `root`: through probes and pure ops of the body, and from a
/// block argument to what the edges into its block pass.
static void walkRecomputed(Value root, Region &body,
                           llvm::function_ref<void(Value)> visit) {
  SmallVector<Value, 8> worklist{root};
  DenseSet<Value> seen;
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    if (!seen.insert(value).second || value.getParentRegion() != &body)
      continue;
    visit(value);
    if (auto arg = dyn_cast<BlockArgument>(value)) {
      Block *block = arg.getOwner();
      for (auto it = block->pred_begin(), e = block->pred_end(); it != e;
           ++it) {
        Operation *terminator = (*it)->getTerminator();
        unsigned succIndex = it.getSuccessorIndex();
        if (auto wait = dyn_cast<WaitOp>(terminator)) {
          worklist.push_back(wait.getDestOperands()[arg.getArgNumber()]);
        } else if (auto branch = dyn_cast<BranchOpInterface>(terminator)) {
          if (Value incoming = branch.getSuccessorOperands(succIndex)
                                   [arg.getArgNumber()])
            worklist.push_back(incoming);
        }
      }
      continue;
    }
    Operation *op = value.getDefiningOp();
    if (isa<ProbeOp>(op) || isPure(op))
      worklist.append(op->operand_begin(), op->operand_end());
  }
}

/// Whether a probe that a wait observes would read a value that the wake-up
/// test recomputes differently from the probe. The probe recomputes as the
/// slot is now, with the body's own blocking drive in it; a drive's value
/// computed from the slot recomputes from that drive once more (`s = s + x`
/// observed through `s` would wake itself for ever). Values that do not read
/// the slot recompute to what the drive wrote and are forwarded as before.
bool Promoter::forwardsSlotIntoObserved() {
  DenseSet<Operation *> observedProbes;
  for (Block &block : *region)
    if (auto wait = dyn_cast_or_null<WaitOp>(getTerminatorOrNull(&block)))
      for (Value observed : wait.getObserved())
        walkRecomputed(observed, *region, [&](Value value) {
          if (auto probe = value.getDefiningOp<ProbeOp>())
            if (isSlotAccess(probe.getSignal()))
              observedProbes.insert(probe);
        });
  if (observedProbes.empty())
    return false;

  DenseSet<Def *> probeDefs;
  DenseMap<Def *, BlockEntry *> mergeEntries;
  for (LatticeNode *node : lattice->nodes) {
    if (auto *entry = dyn_cast<BlockEntry>(node)) {
      if (entry->insertedProbe)
        probeDefs.insert(entry->insertedProbe);
      if (entry->mergedDefs[0])
        mergeEntries[entry->mergedDefs[0]] = entry;
    }
  }

  auto readsSlot = [&](Value root) {
    bool found = false;
    walkRecomputed(root, *region, [&](Value value) {
      if (auto probe = value.getDefiningOp<ProbeOp>())
        found |= isSlotAccess(probe.getSignal());
    });
    return found;
  };
  // Follows merges to the defs that meet in them; a def whose value is not
  // known yet (a part drive, computed from what the slot held) counts as
  // reading the slot.
  DenseSet<Def *> visited;
  std::function<bool(Def *)> recomputesDifferently = [&](Def *def) -> bool {
    if (!def || !visited.insert(def).second || probeDefs.contains(def))
      return false;
    if (auto it = mergeEntries.find(def); it != mergeEntries.end()) {
      for (BlockExit *pred : it->second->predecessors)
        if (recomputesDifferently(pred->value->reachingDefs[0]))
          return true;
      return false;
    }
    if (!def->value || def->valueIsPlaceholder)
      return true;
    if (auto probe = def->value.getDefiningOp<ProbeOp>())
      if (isSlotAccess(probe.getSignal()))
        return false;
    return readsSlot(def->value);
  };

  for (LatticeNode *node : lattice->nodes) {
    auto *probe = dyn_cast<ProbeNode>(node);
    if (probe && observedProbes.contains(probe->op) &&
        recomputesDifferently(probe->valueBefore->reachingDefs[0]))
      return true;
  }
  return false;
}

void Promoter::promoteSlot() {
  buildLattice();

  propagateBackward();
  splitEdgesForProbes();
  placeProbes();
  markCutOffEntries();
  propagateForward(/*optimistic=*/true);
  propagateForward(/*optimistic=*/false);
  settleDefs();
  // Nothing has changed the IR so far: a slot left alone stays as it was.
  if (readsMissingDefinition() || drivesBlockingOverPendingDelta(*lattice) ||
      forwardsSlotIntoObserved())
    return;
  createPlannedProbes();

  for (LatticeNode *node : lattice->nodes) {
    if (auto *drive = dyn_cast<DriveNode>(node))
      rewriteDrive(drive);
    else if (auto *probe = dyn_cast<ProbeNode>(node))
      rewriteProbe(probe);
  }
  splitEdgesForDrives();
  for (LatticeNode *node : lattice->nodes) {
    if (auto *drive = dyn_cast<DriveNode>(node)) {
      pruner.eraseNow(drive->op);
      drive->op = nullptr;
    } else if (auto *exit = dyn_cast<BlockExit>(node)) {
      insertDrives(exit);
    }
  }
  insertBlockArguments();
  removeLocalSignal();
}
