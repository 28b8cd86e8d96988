//===- HoistSignals.cpp - move signal accesses out of procedural code ----===//
//
// Procedural regions read signals through probes and write them through
// drives. Later passes treat a process as a function of the values it reads
// and the values it yields, so this pass moves both kinds of access out:
//
// - A probe at the top of a block that is only entered by resuming from a
//   wait reads the value the signal has in that activation. When that value
//   is not carried into a later activation, a probe outside the region reads
//   the same value, so the probe moves out (or is replaced by an existing
//   outer probe of the signal).
// - The drives that stand last before each suspension of a process become
//   extra process results, and one drive outside the process drives the
//   signal from them.
//
//===----------------------------------------------------------------------===//

#include "Deseq/Deseq.h"
#include "hw/HWOps.h"
#include "mlir/Analysis/Liveness.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "passes/Passes.h"
#include "support/OperandSegments.h"
#include "support/WaitLiveness.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/PointerUnion.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_HOISTSIGNALSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

//===----------------------------------------------------------------------===//
// Probe hoisting helpers
//===----------------------------------------------------------------------===//

/// Collects the values of `region` whose value is still needed after some
/// wait of the region, together with every value of the region they are
/// computed from. A probe producing one of them must stay where it is: a
/// probe outside would give the value of a later activation.
static DenseSet<Value> computeProtectedValues(Region &region) {
  DenseSet<Value> protectedValues;
  if (llvm::none_of(region, endsInWait) || !hasValueLiveAcrossWait(region))
    return protectedValues;

  SmallVector<Value, 6> worklist;
  auto protect = [&](Value value) {
    if (value && value.getParentRegion() == &region &&
        protectedValues.insert(value).second)
      worklist.push_back(value);
  };

  Liveness liveness(region.getParentOp());
  for (Block &block : region)
    if (endsInWait(block))
      for (Value value : liveness.getLiveOut(&block))
        protect(value);

  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    if (auto arg = dyn_cast<BlockArgument>(value)) {
      for (BlockOperand &edge : arg.getOwner()->getUses()) {
        auto branch = dyn_cast<BranchOpInterface>(edge.getOwner());
        if (!branch)
          continue;
        SuccessorOperands operands =
            branch.getSuccessorOperands(edge.getOperandNumber());
        if (arg.getArgNumber() < operands.size())
          protect(operands[arg.getArgNumber()]);
      }
      continue;
    }
    for (Value operand : value.getDefiningOp()->getOperands())
      protect(operand);
  }
  return protectedValues;
}

/// A block whose every entry is a resumption from a wait (or that has no
/// predecessors at all) starts a fresh activation: a probe at its top reads
/// the value the signal has when the activation starts.
static bool isEnteredOnlyFromWaits(Block &block) {
  return llvm::all_of(block.getPredecessors(), [](Block *pred) {
    return isa<WaitOp>(pred->getTerminator());
  });
}

/// Moves the probes at the top of the activation blocks of `region` out of
/// it, merging repeated probes of one signal into one.
static void hoistProbes(Region &region, DominanceInfo &domInfo) {
  DenseSet<Value> protectedValues = computeProtectedValues(region);
  // Inline storage: a process reads a handful of signals.
  llvm::SmallDenseMap<Value, ProbeOp, 16> probes;
  Operation *owner = region.getParentOp();

  // The signals of a region mostly live in one region; its kind is looked up
  // through an interface, so the last answer is kept.
  Region *lastSignalRegion = nullptr;
  bool lastHasSSADominance = false;
  auto hasSSADominance = [&](Region *signalRegion) {
    if (signalRegion != lastSignalRegion) {
      lastSignalRegion = signalRegion;
      lastHasSSADominance = mayHaveSSADominance(*signalRegion);
    }
    return lastHasSSADominance;
  };

  for (Block &block : region) {
    if (!isEnteredOnlyFromWaits(block))
      continue;
    // Nothing happens past the last probe, so the scan ends there rather
    // than asking every later operation for its effects. The operation after
    // it is no probe and stays in place.
    auto lastProbe = llvm::find_if(
        llvm::reverse(block), [](Operation &op) { return isa<ProbeOp>(op); });
    if (lastProbe == block.rend())
      continue;
    auto end = std::next(Block::iterator(&*lastProbe));
    for (Operation &op :
         llvm::make_early_inc_range(llvm::make_range(block.begin(), end))) {
      auto probe = dyn_cast<ProbeOp>(op);
      if (!probe) {
        if (!isMemoryEffectFree(&op))
          break;
        continue;
      }
      Value signal = probe.getSignal();
      Region *signalRegion = signal.getParentRegion();
      if (protectedValues.contains(probe.getResult()) ||
          !signalRegion->isProperAncestor(&region))
        continue;

      if (ProbeOp existing = probes.lookup(signal)) {
        probe.getResult().replaceAllUsesWith(existing.getResult());
        probe.erase();
        continue;
      }

      // An outer probe can stand in for this one only if it is computed
      // before the region is entered.
      auto outer = dyn_cast<ProbeOp>(signal.use_begin()->getOwner());
      if (outer && outer->getParentRegion()->isProperAncestor(&region) &&
          domInfo.properlyDominates(outer.getOperation(), owner)) {
        probe.getResult().replaceAllUsesWith(outer.getResult());
        probe.erase();
        probes[signal] = outer;
        continue;
      }

      // In a graph region the signal can be read anywhere. In procedural
      // code the probe must not pass the drives and waits between the
      // signal's definition and the region, so it goes just in front of it.
      if (isa<BlockArgument>(signal) || hasSSADominance(signalRegion))
        probe->moveBefore(owner);
      else
        probe->moveAfter(signal.getDefiningOp());
      probes[signal] = probe;
    }
  }
}

//===----------------------------------------------------------------------===//
// Drive hoisting helpers
//===----------------------------------------------------------------------===//

namespace {

/// One operand of a drive at one suspension: a computed value, a constant
/// integer or time, or (as a type) some value of that type where the
/// suspension does not drive the signal. Null means "not uniform".
using DriveValue = llvm::PointerUnion<Value, IntegerAttr, TimeAttr, Type>;

struct DriveOperands {
  DriveValue value;
  DriveValue time;
  DriveValue enable;
};

/// What is known about one hoisted signal.
struct DriveSet {
  /// The drives to erase.
  SmallPtrSet<Operation *, 2> ops;
  /// What each suspension drives.
  llvm::SmallDenseMap<Operation *, DriveOperands, 2> operands;
  /// Per operand, the constant shared by all suspensions, or null.
  DriveOperands uniform;
};

} // namespace

/// Takes a drive operand as a constant where it folds to one.
static DriveValue getDriveValue(Value value) {
  Attribute attr;
  if (matchPattern(value, m_Constant(&attr))) {
    if (auto intAttr = dyn_cast<IntegerAttr>(attr))
      return intAttr;
    if (auto timeAttr = dyn_cast<TimeAttr>(attr))
      return timeAttr;
  }
  return value;
}

/// Folds one suspension's operand into the uniform operand: placeholders
/// match anything, two different concrete operands are not uniform.
static void mergeUniform(DriveValue &uniform, DriveValue entry) {
  if (uniform.isNull() || isa<Type>(entry))
    return;
  if (isa<Type>(uniform))
    uniform = entry;
  else if (uniform != entry)
    uniform = nullptr;
}

/// Whether a suspension that does not drive a signal of this type can yield
/// a placeholder value for it.
static bool hasPlaceholderValue(Type type) {
  return isa<TimeType, FloatType>(type) || hw::getBitWidth(type) >= 0;
}

/// The signal that `ref` is, or is a fixed part of through projections of
/// single elements, fields or bits; null for any other reference. An index
/// must be a constant: a drive in a process writes the bits its index selects
/// when the drive runs, while a drive outside follows the index whenever it
/// changes and writes the same value again elsewhere.
static Value getDrivenSignal(Value ref) {
  while (Operation *op = ref.getDefiningOp()) {
    if (isa<SignalOp>(op))
      return ref;
    Value index;
    if (auto extract = dyn_cast<SigExtractOp>(op))
      index = extract.getLowBit();
    else if (auto get = dyn_cast<SigArrayGetOp>(op))
      index = get.getIndex();
    else if (!isa<SigStructExtractOp>(op))
      return Value();
    if (index && !matchPattern(index, m_Constant()))
      return Value();
    ref = op->getOperand(0);
  }
  return Value();
}

/// The signal `ref` projects, whatever the projections and indices on the
/// way; null for a reference that is not a projection of a signal.
static Value getRootSignal(Value ref) {
  while (Operation *op = ref.getDefiningOp()) {
    if (isa<SignalOp>(op))
      return ref;
    if (!isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp, SigStructExtractOp>(
            op))
      return Value();
    ref = op->getOperand(0);
  }
  return Value();
}

/// The bits of its signal that `ref` selects, as a half-open range, when the
/// projections on the way have constant indices.
static std::optional<std::pair<uint64_t, uint64_t>> getDrivenBits(Value ref) {
  auto bits = deseq::detail::getSignalBits(ref);
  int64_t width = hw::getBitWidth(cast<RefType>(ref.getType()).getNestedType());
  if (!bits || width < 0)
    return std::nullopt;
  return std::make_pair(bits->second, bits->second + uint64_t(width));
}

/// Whether anything but the drives of `ref` in `processOp` may write bits
/// that `ref` selects. A drive in the process re-writes its value every time
/// the process runs, so it wins over another driver's write in between; the
/// hoisted drive writes only when the value changes, and would let the other
/// write stand. Projections whose bits are unknown count as overlapping.
static bool mayHaveOtherWriter(Value ref, ProcessOp processOp) {
  Value signal = getDrivenSignal(ref);
  std::optional<std::pair<uint64_t, uint64_t>> bits = getDrivenBits(ref);
  SmallVector<Value, 8> worklist{signal};
  while (!worklist.empty()) {
    for (OpOperand &use : worklist.pop_back_val().getUses()) {
      Operation *user = use.getOwner();
      if (isa<ProbeOp>(user))
        continue;
      if (isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp, SigStructExtractOp>(
              user) &&
          use.getOperandNumber() == 0) {
        worklist.push_back(user->getResult(0));
        continue;
      }
      auto drive = dyn_cast<DriveOp>(user);
      // Anything else may write through the reference.
      if (!drive || use.getOperandNumber() != 0)
        return true;
      // The process's own drives of `ref` are all hoisted or none is.
      if (drive.getSignal() == ref && processOp->isAncestor(drive))
        continue;
      if (drive.getEnable() && matchPattern(drive.getEnable(), m_Zero()))
        continue;
      std::optional<std::pair<uint64_t, uint64_t>> otherBits =
          getDrivenBits(drive.getSignal());
      if (bits && otherBits &&
          (otherBits->first >= bits->second ||
           bits->first >= otherBits->second))
        continue;
      return true;
    }
  }
  return false;
}

//===----------------------------------------------------------------------===//
// DriveHoister
//===----------------------------------------------------------------------===//

namespace {

/// Turns the drives that stand last before the suspensions of one process
/// into process results driven from outside.
class DriveHoister {
public:
  explicit DriveHoister(ProcessOp processOp) : processOp(processOp) {}

  void hoist();

private:
  void findHoistableSlots();
  void collectDriveSets();
  void hoistDrives();

  Value materialize(DriveValue value, OpBuilder &builder,
                    DenseMap<Attribute, Value> &constants);

  ProcessOp processOp;
  /// Candidate signals, in discovery order.
  llvm::SmallSetVector<Value, 8> slots;
  /// The wait and halt terminators of the body, in block order.
  SmallVector<Operation *, 6> suspendOps;
  llvm::SmallDenseMap<Value, DriveSet, 4> driveSets;
  /// Number of drives of each slot anywhere in the process. A slot is only
  /// hoisted if all of them are accounted for.
  llvm::SmallDenseMap<Value, unsigned, 4> numDrives;
};

} // namespace

void DriveHoister::hoist() {
  findHoistableSlots();
  collectDriveSets();
  hoistDrives();
}

void DriveHoister::findHoistableSlots() {
  Region &body = processOp.getBody();

  // One walk over the process gathers, for every outside signal, whether it
  // is only probed and driven and how often it is driven.
  struct SignalUses {
    bool outside = false;
    bool onlyProbesAndDrives = true;
  };
  llvm::SmallDenseMap<Value, SignalUses, 16> uses;
  SmallVector<Value, 8> driven;

  body.walk([&](Operation *op) {
    for (OpOperand &operand : op->getOpOperands()) {
      Value value = operand.get();
      // A signal is a reference; the type test is inline and rules out
      // almost every operand before the defining operation is looked up.
      // A part of a signal is driven on its own, as mem2reg leaves a
      // process that shares a signal with other writers.
      if (!isa<RefType>(value.getType()) || !getRootSignal(value))
        continue;
      auto [it, inserted] = uses.try_emplace(value);
      if (inserted)
        it->second.outside = value.getParentRegion()->isProperAncestor(&body);
      if (!it->second.outside)
        continue;
      if (!isa<ProbeOp, DriveOp>(op))
        it->second.onlyProbesAndDrives = false;
      if (isa<DriveOp>(op) && operand.getOperandNumber() == 0 &&
          numDrives[value]++ == 0)
        driven.push_back(value);
    }
  });

  // Drives of one signal through different references overwrite each other
  // in the order they stand; the drives outside would lose that order, also
  // against a drive that stays inside, as one through a slice or a part
  // chosen at run time does.
  llvm::SmallDenseMap<Value, unsigned, 8> refsPerSignal;
  for (Value ref : driven)
    ++refsPerSignal[getRootSignal(ref)];

  for (Value signal : driven) {
    if (!getDrivenSignal(signal) ||
        refsPerSignal.lookup(getRootSignal(signal)) != 1)
      continue;
    const SignalUses &info = uses.lookup(signal);
    if (!info.onlyProbesAndDrives)
      continue;
    if (!hasPlaceholderValue(cast<RefType>(signal.getType()).getNestedType()))
      continue;
    if (mayHaveOtherWriter(signal, processOp))
      continue;
    slots.insert(signal);
  }
}

void DriveHoister::collectDriveSets() {
  MLIRContext *context = processOp.getContext();
  IntegerAttr trueAttr = cast<IntegerAttr>(BoolAttr::get(context, true));
  IntegerAttr falseAttr = cast<IntegerAttr>(BoolAttr::get(context, false));

  llvm::SmallDenseSet<Value, 4> excluded;
  llvm::SmallDenseMap<Value, DriveOp, 4> lastDrives;
  for (Block &block : processOp.getBody()) {
    // Both are terminators: the last operation is the one to test.
    if (block.empty() || !isa<WaitOp, HaltOp>(block.back()))
      continue;
    Operation *terminator = &block.back();
    suspendOps.push_back(terminator);
    lastDrives.clear();

    bool sideEffects = false;
    for (Operation &op : llvm::reverse(
             llvm::make_range(block.begin(), terminator->getIterator()))) {
      auto drive = dyn_cast<DriveOp>(op);
      if (!drive) {
        if (!sideEffects && !isMemoryEffectFree(&op))
          sideEffects = true;
        continue;
      }
      Value signal = drive.getSignal();
      if (!slots.contains(signal) || excluded.contains(signal))
        continue;
      if (sideEffects) {
        excluded.insert(signal);
        continue;
      }
      if (DriveOp later = lastDrives.lookup(signal)) {
        if (drive.getTime() != later.getTime() ||
            drive.getEnable() != later.getEnable()) {
          excluded.insert(signal);
          continue;
        }
        // Overridden by the later drive at the same time: it never takes
        // effect, and left in place it would race the hoisted drive.
        driveSets[signal].ops.insert(drive);
        continue;
      }
      lastDrives[signal] = drive;
      DriveOperands operands;
      operands.value = getDriveValue(drive.getValue());
      operands.time = getDriveValue(drive.getTime());
      operands.enable = drive.getEnable() ? getDriveValue(drive.getEnable())
                                          : DriveValue(trueAttr);
      DriveSet &set = driveSets[signal];
      set.ops.insert(drive);
      set.operands[terminator] = operands;
    }
  }

  // A drive the process keeps would compete with the one outside, so a slot
  // is hoisted only when every drive of it is either hoisted or dead.
  for (Value signal : slots)
    if (!excluded.contains(signal)) {
      auto it = driveSets.find(signal);
      if (it != driveSets.end() && it->second.ops.size() != numDrives[signal])
        excluded.insert(signal);
    }
  slots.remove_if([&](Value signal) {
    if (!excluded.contains(signal))
      return false;
    driveSets.erase(signal);
    return true;
  });

  Type timeType = TimeType::get(context);
  for (auto &[signal, set] : driveSets) {
    Type nestedType = cast<RefType>(signal.getType()).getNestedType();
    for (Operation *suspendOp : suspendOps)
      set.operands.try_emplace(suspendOp,
                               DriveOperands{nestedType, timeType, falseAttr});

    set.uniform = set.operands.begin()->second;
    for (auto &entry : set.operands) {
      mergeUniform(set.uniform.value, entry.second.value);
      mergeUniform(set.uniform.time, entry.second.time);
      mergeUniform(set.uniform.enable, entry.second.enable);
    }
    // A computed value lives inside the process and cannot feed the drive
    // outside it directly.
    for (DriveValue *uniform :
         {&set.uniform.value, &set.uniform.time, &set.uniform.enable})
      if (!uniform->isNull() && isa<Value>(*uniform))
        *uniform = nullptr;
  }
}

Value DriveHoister::materialize(DriveValue value, OpBuilder &builder,
                                DenseMap<Attribute, Value> &constants) {
  if (auto computed = dyn_cast<Value>(value))
    return computed;

  builder.setInsertionPoint(processOp);
  Location loc = processOp.getLoc();
  auto getOrCreate = [&](Attribute attr, auto create) {
    Value &constant = constants[attr];
    if (!constant)
      constant = create();
    return constant;
  };

  if (auto intAttr = dyn_cast<IntegerAttr>(value))
    return getOrCreate(intAttr, [&] {
      return hw::ConstantOp::create(builder, loc, intAttr).getResult();
    });
  if (auto timeAttr = dyn_cast<TimeAttr>(value))
    return getOrCreate(timeAttr, [&] {
      return ConstantTimeOp::create(builder, loc, timeAttr).getResult();
    });

  Type type = cast<Type>(value);
  if (isa<TimeType>(type)) {
    auto zero = TimeAttr::get(builder.getContext(), 0, "ns", 0, 0);
    return getOrCreate(zero, [&] {
      return ConstantTimeOp::create(builder, loc, zero).getResult();
    });
  }
  if (auto floatType = dyn_cast<FloatType>(type)) {
    auto zero = FloatAttr::get(floatType, 0.0);
    return getOrCreate(zero, [&] {
      return arith::ConstantOp::create(builder, loc, zero).getResult();
    });
  }
  int64_t width = hw::getBitWidth(type);
  Value zero = hw::ConstantOp::create(builder, loc, APInt(width, 0));
  if (zero.getType() == type)
    return zero;
  return hw::BitcastOp::create(builder, loc, type, zero);
}

void DriveHoister::hoistDrives() {
  if (driveSets.empty())
    return;
  slots.remove_if([&](Value signal) { return !driveSets.count(signal); });
  if (slots.empty())
    return;

  OpBuilder builder(processOp.getContext());
  DenseMap<Attribute, Value> constants;
  DriveValue noEnable =
      cast<IntegerAttr>(BoolAttr::get(processOp.getContext(), true));

  // Each suspension yields the operands that are not the same constant
  // everywhere.
  for (Operation *suspendOp : suspendOps) {
    SmallVector<Value> yields;
    for (Value signal : slots) {
      DriveSet &set = driveSets.find(signal)->second;
      const DriveOperands &operands = set.operands.find(suspendOp)->second;
      if (!set.uniform.value)
        yields.push_back(materialize(operands.value, builder, constants));
      if (!set.uniform.time)
        yields.push_back(materialize(operands.time, builder, constants));
      if (!set.uniform.enable)
        yields.push_back(materialize(operands.enable, builder, constants));
    }
    if (auto wait = dyn_cast<WaitOp>(suspendOp))
      appendToOperandSegment(wait, /*yieldOperands=*/0, yields);
    else
      cast<HaltOp>(suspendOp).getYieldOperandsMutable().append(yields);
  }

  SmallVector<Type> resultTypes(processOp.getResultTypes());
  unsigned numOldResults = resultTypes.size();
  Type timeType = TimeType::get(processOp.getContext());
  for (Value signal : slots) {
    const DriveOperands &uniform = driveSets.find(signal)->second.uniform;
    if (!uniform.value)
      resultTypes.push_back(cast<RefType>(signal.getType()).getNestedType());
    if (!uniform.time)
      resultTypes.push_back(timeType);
    if (!uniform.enable)
      resultTypes.push_back(builder.getI1Type());
  }

  builder.setInsertionPoint(processOp);
  auto newOp = ProcessOp::create(builder, processOp.getLoc(), resultTypes,
                                 processOp.getInputs(), processOp->getAttrs());
  newOp.getBody().takeBody(processOp.getBody());
  for (auto [oldResult, newResult] :
       llvm::zip(processOp.getResults(), newOp.getResults()))
    oldResult.replaceAllUsesWith(newResult);
  processOp.erase();
  processOp = newOp;

  OpBuilder driveBuilder(processOp.getContext());
  driveBuilder.setInsertionPointAfter(processOp);
  unsigned nextResult = numOldResults;
  auto getOperand = [&](DriveValue uniform) -> Value {
    if (uniform)
      return materialize(uniform, builder, constants);
    return processOp.getResult(nextResult++);
  };
  for (Value signal : slots) {
    const DriveOperands &uniform = driveSets.find(signal)->second.uniform;
    Value value = getOperand(uniform.value);
    Value time = getOperand(uniform.time);
    Value enable;
    if (uniform.enable != noEnable)
      enable = getOperand(uniform.enable);
    DriveOp::create(driveBuilder, signal.getLoc(), signal, value, time, enable);
  }

  for (Value signal : slots) {
    for (Operation *op : driveSets.find(signal)->second.ops) {
      auto drive = cast<DriveOp>(op);
      Operation *timeDef = drive.getTime().getDefiningOp();
      Operation *enableDef =
          drive.getEnable() ? drive.getEnable().getDefiningOp() : nullptr;
      drive.erase();
      if (timeDef && isOpTriviallyDead(timeDef))
        timeDef->erase();
      if (enableDef && enableDef != timeDef && isOpTriviallyDead(enableDef))
        enableDef->erase();
    }
  }
}

//===----------------------------------------------------------------------===//
// Pass
//===----------------------------------------------------------------------===//

/// Collects the non-empty regions of the operations whose signal accesses
/// move, nested operations before the operation that holds them (the order
/// of a post-order walk). Only operations with regions are descended into,
/// which spares the generic walk's per-operation callback.
static void collectRegions(Operation *op, SmallVectorImpl<Region *> &regions) {
  for (Region &region : op->getRegions())
    for (Block &block : region)
      for (Operation &nested : block)
        if (nested.getNumRegions() != 0)
          collectRegions(&nested, regions);
  if (!isa<scf::IfOp, CombinationalOp, ProcessOp, FinalOp>(op))
    return;
  for (Region &region : op->getRegions())
    if (!region.empty())
      regions.push_back(&region);
}

namespace {
struct HoistSignalsPass
    : public vesk::impl::HoistSignalsPassBase<HoistSignalsPass> {
  void runOnOperation() override;
};
} // namespace

void HoistSignalsPass::runOnOperation() {
  // Inner regions come first, so a probe can climb out of nested regions one
  // level at a time.
  SmallVector<Region *, 6> regions;
  collectRegions(getOperation(), regions);

  DominanceInfo domInfo(getOperation());
  for (Region *region : regions) {
    hoistProbes(*region, domInfo);
    if (auto processOp = dyn_cast<ProcessOp>(region->getParentOp())) {
      // The process may be rebuilt around its body; drop what is cached for
      // the region before it goes away.
      domInfo.invalidate(region);
      DriveHoister(processOp).hoist();
    }
  }
}
