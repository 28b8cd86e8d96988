//===- Sig2Reg.cpp - promote module-level signals to values --------------===//
//
// A signal that lives in the module body and is only probed, driven without
// an enable after a constant delay, and sliced into bit ranges there carries
// nothing a plain value could not: its value is the initial value with every
// drive's bits laid over it. This pass builds that value as one integer,
// reads every probe out of it and removes the signal with all its users.
//
// A signal keeps state where that value would not: bits written through an
// index that moves keep what was written at earlier indices, bits no drive
// writes keep what the initial value was at time 0, and a drive of the
// signal's own value holds it from its initial value on. Such signals stay.
//
// Until a drive lands, its bits hold the initial value, while a delay op
// starts at zero: a delayed drive of bits that do not start at zero delays
// their difference from a constant initial value, and an immediate drive is
// delayed by its epsilon where a process may see the change it makes at
// time 0. A process reads the values it sees against each other, so where
// one of them lags its driven value by that epsilon (it keeps it, or it
// stays a signal), every immediate drive a process sees keeps it.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/CallInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "passes/Passes.h"
#include "seq/SeqOps.h"
#include "support/ConstantIndex.h"
#include "support/DelayKind.h"
#include "support/Refusals.h"
#include "support/TimeInvariant.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/CheckedArithmetic.h"
#include "llvm/Support/MathExtras.h"
#include <limits>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_SIG2REG
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// Whether every use of `signal` is the target of a drive, so nothing ever
/// reads it.
static bool isOnlyDriven(SignalOp signal) {
  return llvm::all_of(signal->getUses(), [](OpOperand &use) {
    return isa<DriveOp>(use.getOwner()) && use.getOperandNumber() == 0;
  });
}

namespace {

/// Where a chain of bit-slice projections starts inside the signal. A
/// dynamic chain keeps its index values and the range of start bits they
/// may select.
struct Offset {
  uint64_t lowest = 0;
  uint64_t highest = 0;
  SmallVector<Value, 6> indices;

  bool isStatic() const { return lowest == highest; }
};

/// The bits one probe reads or one drive writes.
struct Interval {
  Offset offset;
  int64_t width;
  /// The probe's result, or the driven value.
  Value value;
  /// The drive's delay; null for a probe.
  TimeAttr delay;
};

/// Promotes one signal to a value.
class SigPromoter {
public:
  /// `seenByProcesses`, if given, holds the values of the signal's block
  /// whose changes a process may see; it is computed when needed otherwise.
  /// `delaySeen` says whether every immediate drive a process may see keeps
  /// its epsilon.
  SigPromoter(SignalOp signal, const DenseSet<Value> *seenByProcesses = nullptr,
              bool delaySeen = false)
      : signal(signal), seenByProcesses(seenByProcesses), delaySeen(delaySeen) {
  }

  bool computeIntervals();
  bool hasOverlappingDrives();
  bool holdsState();
  bool needsTimeZeroDelay();
  void replaceSignal();

  /// Why the signal is not promoted, set where a test above fails.
  std::string refusal;

private:
  bool refuse(const Twine &why) {
    refusal = why.str();
    return false;
  }

  bool isSeenByProcess();
  bool startsElsewhere(const Interval &drive);
  bool needsDelay(const Interval &drive);
  Value buildDynamicIndex(OpBuilder &builder, Location loc, uint64_t fixed,
                          ArrayRef<Value> indices, uint64_t width);
  Value buildDrivenBits(OpBuilder &builder, Location loc, const Interval &drive,
                        Value init);
  Value overlayDrives(OpBuilder &builder, Location loc, Value value);

  SignalOp signal;
  const DenseSet<Value> *seenByProcesses;
  bool delaySeen;
  std::optional<DenseSet<Value>> ownSeenByProcesses;
  std::optional<bool> seenByProcess;
  SmallVector<Interval, 1> driveIntervals;
  SmallVector<Interval, 1> probeIntervals;
  SmallVector<Operation *, 6> users;
};

} // namespace

/// Whether `width` bits from a static `offset` lie inside the signal. A
/// constant low bit may put a slice partly past the end; those bits do not
/// exist, and no extract of the promoted value could read them.
static bool fitsInSignal(const Offset &offset, int64_t width,
                         int64_t signalWidth) {
  if (!offset.isStatic())
    return true;
  std::optional<uint64_t> end =
      llvm::checkedAddUnsigned(offset.lowest, static_cast<uint64_t>(width));
  return end && *end <= static_cast<uint64_t>(signalWidth);
}

/// Whether the start bit `fixed` plus the largest values `indices` can hold
/// stays below 2^`width`. The promoted value is indexed by their sum in
/// `width` bits, which must not wrap a far start bit back into the signal:
/// bits past the end read as zero and take no writes.
static bool indexSumFits(uint64_t fixed, ArrayRef<Value> indices,
                         uint64_t width) {
  if (width < 64 && fixed >> width)
    return false;
  APInt sum(width, fixed);
  for (Value index : indices) {
    uint64_t indexWidth = hw::getBitWidth(index.getType());
    if (indexWidth > width)
      return false;
    bool overflow = false;
    sum = sum.uadd_ov(APInt::getAllOnes(indexWidth).zext(width), overflow);
    if (overflow)
      return false;
  }
  return true;
}

/// The constant low bit of `extract`, or nullopt when it is not an
/// `hw.constant`. A constant that needs more than 64 bits is past the end of
/// every signal and gets UINT64_MAX, which no sum of offsets takes back into
/// the signal.
static std::optional<uint64_t> getConstantLowBit(SigExtractOp extract) {
  auto constant = extract.getLowBit().getDefiningOp<hw::ConstantOp>();
  if (!constant)
    return std::nullopt;
  if (constant.getValue().getActiveBits() > 64)
    return std::numeric_limits<uint64_t>::max();
  return getIndexValue(constant.getValue());
}

bool SigPromoter::computeIntervals() {
  int64_t signalWidth = hw::getBitWidth(signal.getInit().getType());
  if (signalWidth <= 0)
    return refuse("its type has no bit width");

  SmallVector<std::pair<Operation *, Offset>, 1> worklist;
  for (Operation *user : signal->getUsers())
    worklist.push_back({user, Offset()});

  while (!worklist.empty()) {
    auto [op, offset] = worklist.pop_back_val();
    if (op->getBlock() != signal->getBlock())
      return refuse("it is used inside '" +
                    op->getParentOp()->getName().getStringRef() + "'");

    if (auto probe = dyn_cast<ProbeOp>(op)) {
      int64_t width = hw::getBitWidth(probe.getType());
      if (width <= 0 || !fitsInSignal(offset, width, signalWidth))
        return refuse("a probe reads past its end");
      probeIntervals.push_back({offset, width, probe.getResult(), {}});
      users.push_back(op);
      continue;
    }

    if (auto drive = dyn_cast<DriveOp>(op)) {
      if (drive.getEnable())
        return refuse("it is driven under an enable");
      // The bits written at an earlier index keep what was written there; no
      // value of the current index alone can say what they hold.
      if (!offset.isStatic())
        return refuse("a drive writes bits chosen at run time");
      std::optional<TimeAttr> delay = getConstantDelay(drive);
      if (!delay)
        return refuse("the delay of a drive is not a constant");
      int64_t width = hw::getBitWidth(drive.getValue().getType());
      if (width <= 0 || !fitsInSignal(offset, width, signalWidth))
        return refuse("a drive writes past its end");
      driveIntervals.push_back({offset, width, drive.getValue(), *delay});
      users.push_back(op);
      continue;
    }

    if (auto extract = dyn_cast<SigExtractOp>(op)) {
      Offset nested;
      std::optional<uint64_t> lowBit = getConstantLowBit(extract);
      if (lowBit && offset.isStatic()) {
        // A start bit beyond 64 bits is past the end of the signal.
        std::optional<uint64_t> start =
            llvm::checkedAddUnsigned(offset.lowest, *lowBit);
        if (!start)
          return refuse("a projection starts past its end");
        nested.lowest = nested.highest = *start;
      } else {
        int64_t inputWidth = hw::getBitWidth(
            cast<RefType>(extract.getInput().getType()).getNestedType());
        if (inputWidth <= 0)
          return refuse("a projection has no bit width");
        // Each index is zero-extended to the signal's width when the value
        // is built; a wider one would have to be truncated.
        if (hw::getBitWidth(extract.getLowBit().getType()) > signalWidth)
          return refuse("a projection's index is wider than the signal");
        std::optional<uint64_t> highest = llvm::checkedAddUnsigned(
            offset.highest, static_cast<uint64_t>(inputWidth - 1));
        if (!highest)
          return refuse("a projection starts past its end");
        nested.lowest = offset.lowest;
        nested.highest = *highest;
        nested.indices = offset.indices;
        nested.indices.push_back(extract.getLowBit());
        // The indices are summed in the signal's width; a sum that may not
        // fit could wrap a read or write past the end back into the signal.
        if (!indexSumFits(nested.lowest, nested.indices, signalWidth))
          return refuse("a projection's index may reach past its end");
      }
      for (Operation *user : extract->getUsers())
        worklist.push_back({user, nested});
      users.push_back(op);
      continue;
    }

    return refuse("it is used by '" + op->getName().getStringRef() + "'");
  }

  llvm::sort(driveIntervals, [](const Interval &a, const Interval &b) {
    return a.offset.lowest < b.offset.lowest;
  });
  return true;
}

bool SigPromoter::hasOverlappingDrives() {
  // Sorted by their lowest start bit, a drive overlapping any later one also
  // overlaps its direct successor, so neighbours suffice.
  for (auto [a, b] :
       llvm::zip(driveIntervals, llvm::drop_begin(driveIntervals)))
    if (llvm::SaturatingAdd(a.offset.highest,
                            static_cast<uint64_t>(a.width - 1)) >=
        b.offset.lowest) {
      refuse("two of its drives may write the same bits");
      return true;
    }
  return false;
}

/// Whether every bit of `value` is zero, as the constants front ends start
/// signals with are: an integer or float zero, or aggregates and casts built
/// from such zeros alone.
static bool isZero(Value value) {
  if (matchPattern(value, m_PosZeroFloat()) || matchPattern(value, m_Zero()))
    return true;
  Operation *op = value.getDefiningOp();
  if (!isa_and_nonnull<hw::BitcastOp, hw::ArrayCreateOp, hw::ArrayConcatOp,
                       hw::StructCreateOp, hw::UnionCreateOp, comb::ConcatOp>(
          op))
    return false;
  return llvm::all_of(op->getOperands(), isZero);
}

/// Whether the `width` bits of `value` from bit `low` on are known to be
/// zero.
static bool hasZeroBits(Value value, uint64_t low, uint64_t width) {
  if (isZero(value))
    return true;
  // A cast keeps the bits it is given.
  if (auto cast = value.getDefiningOp<hw::BitcastOp>())
    return hasZeroBits(cast.getInput(), low, width);
  APInt bits;
  if (!matchPattern(value, m_ConstantInt(&bits)) ||
      low + width > bits.getBitWidth())
    return false;
  return bits.extractBits(width, low).isZero();
}

/// The bits `value` has when time 0 starts, before any process runs, when
/// ops that fold compute it from constants, the module's inputs (0 until
/// the stimulus sets them), the results of processes and delays (0 until
/// they first change) and probes of module-level signals (their initial
/// values).
static std::optional<APInt> getStartBits(Value root) {
  int64_t width = hw::getBitWidth(root.getType());
  if (width <= 0)
    return std::nullopt;
  // A cast keeps the bits; a process result or a delay of any type starts
  // at zero, as does an input.
  while (auto cast = root.getDefiningOp<hw::BitcastOp>())
    root = cast.getInput();
  if (isZero(root) || isa_and_nonnull<ProcessOp, DelayOp>(root.getDefiningOp()))
    return APInt::getZero(width);
  if (auto arg = dyn_cast<BlockArgument>(root))
    if (isa<hw::HWModuleOp>(arg.getOwner()->getParentOp()))
      return APInt::getZero(width);
  // Depth first, one operand at a time, so that the stack is a path of
  // uses: a value met again while on it closes a cycle.
  DenseMap<Value, Attribute> known;
  SmallVector<Value> stack{root};
  DenseSet<Value> onStack;
  onStack.insert(root);
  // Promoted signals leave their logic in place of their probes; past this
  // many values the start is taken as unknown, which costs a delay at most.
  unsigned budget = 256;
  while (!stack.empty()) {
    if (--budget == 0)
      return std::nullopt;
    Value value = stack.back();
    auto type = dyn_cast<IntegerType>(value.getType());
    if (!type)
      return std::nullopt;
    if (auto arg = dyn_cast<BlockArgument>(value)) {
      if (!isa<hw::HWModuleOp>(arg.getOwner()->getParentOp()))
        return std::nullopt;
      known[value] = IntegerAttr::get(type, 0);
      onStack.erase(stack.pop_back_val());
      continue;
    }
    Operation *op = value.getDefiningOp();
    if (isa<ProcessOp, DelayOp>(op)) {
      known[value] = IntegerAttr::get(type, 0);
      onStack.erase(stack.pop_back_val());
      continue;
    }
    if (auto probe = dyn_cast<ProbeOp>(op)) {
      auto signal = probe.getSignal().getDefiningOp<SignalOp>();
      if (!signal || signal->getBlock() != op->getBlock())
        return std::nullopt;
      Value init = signal.getInit();
      if (Attribute attr = known.lookup(init)) {
        known[value] = attr;
        onStack.erase(stack.pop_back_val());
        continue;
      }
      if (!onStack.insert(init).second)
        return std::nullopt;
      stack.push_back(init);
      continue;
    }
    if (op->getNumRegions() != 0 || !isMemoryEffectFree(op) ||
        !isa<hw::HWDialect, comb::CombDialect>(op->getDialect()))
      return std::nullopt;
    auto pending = llvm::find_if(op->getOperands(), [&](Value operand) {
      return !known.count(operand);
    });
    if (pending != op->operand_end()) {
      if (!onStack.insert(*pending).second)
        return std::nullopt;
      stack.push_back(*pending);
      continue;
    }
    SmallVector<Attribute> operands;
    for (Value operand : op->getOperands())
      operands.push_back(known.lookup(operand));
    SmallVector<OpFoldResult> folded;
    if (failed(op->fold(operands, folded)) ||
        folded.size() != op->getNumResults())
      return std::nullopt;
    for (auto [result, fold] : llvm::zip(op->getResults(), folded)) {
      auto attr = dyn_cast<Attribute>(fold);
      if (!attr)
        attr = known.lookup(cast<Value>(fold));
      if (!isa_and_nonnull<IntegerAttr>(attr))
        return std::nullopt;
      known[result] = attr;
    }
    onStack.erase(stack.pop_back_val());
  }
  return cast<IntegerAttr>(known.lookup(root)).getValue();
}

/// Whether `value` is computed in `body` from one of `probes`, so that once
/// the probes read the promoted value it is computed from itself. A
/// register's output does not follow its input at once and starts where it
/// starts whatever that input is, so nothing is followed through it. With
/// `throughState` false, nothing is followed through a process or a delay
/// either: what remains is a path on which the value would follow itself
/// in the same step.
static bool dependsOnProbes(Value value, const SmallPtrSetImpl<Value> &probes,
                            Block *body, bool throughState) {
  SmallVector<Value> worklist{value};
  SmallPtrSet<Operation *, 16> seen;
  while (!worklist.empty()) {
    Value next = worklist.pop_back_val();
    if (probes.contains(next))
      return true;
    Operation *op = next.getDefiningOp();
    if (!op || op->getBlock() != body || isa<seq::FirRegOp>(op) ||
        !seen.insert(op).second)
      continue;
    if (!throughState && isa<ProcessOp, DelayOp>(op))
      continue;
    llvm::append_range(worklist, op->getOperands());
    // A region computes from what it uses of the module body as well.
    op->walk([&](Operation *nested) {
      if (nested != op)
        llvm::append_range(worklist, nested->getOperands());
    });
  }
  return false;
}

/// Logic that only computes from what it reads, at the top of the module
/// body.
static bool isPlainLogic(Operation *op) {
  return op->getNumRegions() == 0 && isMemoryEffectFree(op) &&
         isa<hw::HWDialect, comb::CombDialect, arith::ArithDialect>(
             op->getDialect());
}

/// Whether `op` is a combinational region that recomputes its results from
/// what it reads whenever they are used, as plain logic does.
static bool isPlainRegion(Operation *op) {
  auto region = dyn_cast<CombinationalOp>(op);
  return region &&
         !region
              .walk([](Operation *nested) {
                return isa<DriveOp, CallOpInterface, ProcessOp>(nested)
                           ? WalkResult::interrupt()
                           : WalkResult::advance();
              })
              .wasInterrupted();
}

/// Whether `op` designates a part of the signal its first operand designates.
static bool isProjection(Operation *op) {
  return isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp, SigStructExtractOp>(
      op);
}

/// The projections from `ref` back to what they project, `ref`'s own first.
/// The body is a graph region, so projections may form a cycle: then they
/// designate no signal, and the chain stops where it would repeat.
static SmallVector<Operation *> getProjectionChain(Value ref) {
  SmallVector<Operation *> chain;
  SmallPtrSet<Operation *, 8> visited;
  while (Operation *def = ref.getDefiningOp()) {
    if (!isProjection(def) || !visited.insert(def).second)
      break;
    chain.push_back(def);
    ref = def->getOperand(0);
  }
  return chain;
}

/// The signal op `ref` designates a part of, or null.
static SignalOp getRootSignal(Value ref) {
  SmallVector<Operation *> chain = getProjectionChain(ref);
  if (!chain.empty())
    ref = chain.back()->getOperand(0);
  return ref.getDefiningOp<SignalOp>();
}

/// Whether `op`, at the top of the module body, cannot see when within a
/// time slot what it reads changes: logic and delays pass values on,
/// registers and outputs take them as they stand once the slot has settled,
/// a signal's initial value is taken once, and the signals of the body are
/// read and written only by what is itself quiet. A process keeps state: it
/// can tell whether a value changed at time 0, from a signal's initial
/// value to what its drive writes one epsilon later. So does a drive under
/// an enable: it keeps the value it wrote while enabled, and an enable on
/// only in the first epsilon of time 0 still writes.
static bool isQuiet(Operation *op) {
  if (isa<SignalOp, ProbeOp, ConstantTimeOp, DelayOp, SigExtractOp,
          SigArrayGetOp, SigArraySliceOp, SigStructExtractOp, seq::ToClockOp,
          seq::ClockInverterOp, seq::FirRegOp>(op))
    return true;
  if (isa<hw::OutputOp>(op))
    return llvm::none_of(op->getOperandTypes(),
                         [](Type type) { return isa<RefType>(type); });
  if (auto drive = dyn_cast<DriveOp>(op))
    return !drive.getEnable() && getRootSignal(drive.getSignal());
  return isPlainLogic(op) || isPlainRegion(op);
}

/// The values of `body` whose changes an op that is not quiet may see: what
/// such an op reads, and backwards from there through logic, delays,
/// combinational regions and the probes and drives of the body's signals.
/// Promotion keeps this set: it only replaces a signal's drives and probes
/// by quiet logic that carries the same values.
static DenseSet<Value> getValuesSeenByProcesses(Block &body) {
  DenseSet<Value> seen;
  DenseSet<Operation *> markedSignals;
  SmallVector<Value> worklist;
  auto mark = [&](Value value) {
    if (value.getParentBlock() == &body && seen.insert(value).second)
      worklist.push_back(value);
  };
  // The indices that choose which part of its signal `ref` designates.
  auto markIndices = [&](Value ref) {
    for (Operation *def : getProjectionChain(ref))
      for (Value operand : def->getOperands())
        if (!isa<RefType>(operand.getType()))
          mark(operand);
  };
  // Everything that writes the signal `ref` is part of, where one of its
  // readers may be seen.
  auto markSignal = [&](Value ref) {
    markIndices(ref);
    SignalOp signal = getRootSignal(ref);
    if (!signal || !markedSignals.insert(signal).second)
      return;
    SmallVector<Value> refs{signal.getResult()};
    while (!refs.empty()) {
      for (Operation *user : refs.pop_back_val().getUsers()) {
        if (isProjection(user))
          refs.push_back(user->getResult(0));
        else if (auto drive = dyn_cast<DriveOp>(user);
                 drive && drive->getBlock() == &body) {
          markIndices(drive.getSignal());
          for (Value operand : drive->getOperands())
            if (!isa<RefType>(operand.getType()))
              mark(operand);
        }
      }
    }
  };
  // What `op` and the ops nested in it read of the body.
  auto markInputs = [&](Operation *op) {
    op->walk([&](Operation *nested) {
      for (Value operand : nested->getOperands()) {
        if (isa<RefType>(operand.getType()))
          markSignal(operand);
        else
          mark(operand);
      }
    });
  };

  for (Operation &op : body) {
    if (isQuiet(&op))
      continue;
    // A drive under an enable does not read its target: what chooses its
    // bits, its value and its enable are what it sees.
    if (auto drive = dyn_cast<DriveOp>(op); drive && drive.getEnable()) {
      markIndices(drive.getSignal());
      for (Value operand : drive->getOperands())
        if (!isa<RefType>(operand.getType()))
          mark(operand);
      continue;
    }
    markInputs(&op);
  }
  while (!worklist.empty()) {
    Operation *def = worklist.pop_back_val().getDefiningOp();
    // A signal takes its initial value once; a register's output changes
    // only at edges of its clock, which time 0 does not have.
    if (!def || !isQuiet(def) || isa<SignalOp, seq::FirRegOp>(def))
      continue;
    markInputs(def);
  }
  return seen;
}

bool SigPromoter::isSeenByProcess() {
  if (!seenByProcess) {
    if (!seenByProcesses) {
      ownSeenByProcesses = getValuesSeenByProcesses(*signal->getBlock());
      seenByProcesses = &*ownSeenByProcesses;
    }
    seenByProcess = llvm::any_of(probeIntervals, [&](const Interval &probe) {
      return seenByProcesses->contains(probe.value);
    });
  }
  return *seenByProcess;
}

/// Whether the value of the immediate `drive` may start elsewhere than the
/// bits of the initial value it writes.
bool SigPromoter::startsElsewhere(const Interval &drive) {
  std::optional<APInt> first = getStartBits(drive.value);
  std::optional<APInt> init = getStartBits(signal.getInit());
  return !first || !init ||
         *first != init->extractBits(drive.width, drive.offset.lowest);
}

/// Whether a process may see an immediate drive of the signal land at time
/// 0: its value starts elsewhere than the initial value.
bool SigPromoter::needsTimeZeroDelay() {
  return isSeenByProcess() &&
         llvm::any_of(driveIntervals, [&](const Interval &drive) {
           return isEpsilonDelay(drive.delay) && startsElsewhere(drive);
         });
}

// An immediate drive lands one epsilon into time 0, which only a process
// can see. Where its value starts at the initial value, the promoted value
// changes from there just when the value does, one epsilon before the
// signal would: the step every immediate drive saves. A process reads the
// values it sees against each other, though: once one of them keeps its
// epsilon, one that changed an epsilon early (a clock) would be read
// against one that still lags (the data), so then all of them keep it.
bool SigPromoter::needsDelay(const Interval &drive) {
  if (!isEpsilonDelay(drive.delay))
    return true;
  if (!isSeenByProcess())
    return false;
  return delaySeen || startsElsewhere(drive);
}

bool SigPromoter::holdsState() {
  // A drive of the signal's own value holds the signal from its initial
  // value on. Promoted, an immediate drive on a path that follows at once
  // is a zero-delay cycle; any other starts from the zero that a delay or a
  // process result starts with, which only a zero initial value matches.
  SmallPtrSet<Value, 4> probes;
  for (const Interval &probe : probeIntervals)
    probes.insert(probe.value);
  Block *body = signal->getBlock();
  bool startsAtZero = isZero(signal.getInit());
  for (const Interval &drive : driveIntervals) {
    if (isEpsilonDelay(drive.delay) &&
        dependsOnProbes(drive.value, probes, body, /*throughState=*/false)) {
      refuse("a drive writes back its own value at once");
      return true;
    }
    if (!startsAtZero &&
        dependsOnProbes(drive.value, probes, body, /*throughState=*/true)) {
      refuse("a drive writes back its own value, which would start at zero, "
             "not at its initial value");
      return true;
    }
  }

  // Until a drive first lands, its bits keep the initial value as it was at
  // time 0; the delay that replaces the drive can start from it only when
  // it never changes.
  Value init = signal.getInit();
  for (const Interval &drive : driveIntervals) {
    if (hasZeroBits(init, drive.offset.lowest, drive.width) ||
        isTimeInvariant(init) || !needsDelay(drive))
      continue;
    if (isEpsilonDelay(drive.delay))
      refuse("a process may see a drive's bits keep its initial value as it "
             "was at time 0 until the drive lands");
    else
      refuse("a delayed drive's bits keep its initial value as it was at "
             "time 0 until the drive lands");
    return true;
  }

  // Bits no drive writes hold the initial value as it was at time 0, which
  // its expression gives only when it never changes.
  uint64_t driven = 0;
  for (const Interval &drive : driveIntervals)
    driven += drive.width;
  if (driven <
          static_cast<uint64_t>(hw::getBitWidth(signal.getInit().getType())) &&
      !isTimeInvariant(signal.getInit())) {
    refuse("bits no drive writes keep its initial value as it was at time 0");
    return true;
  }
  return false;
}

Value SigPromoter::buildDynamicIndex(OpBuilder &builder, Location loc,
                                     uint64_t fixed, ArrayRef<Value> indices,
                                     uint64_t width) {
  Value index = builder.createOrFold<hw::ConstantOp>(loc, APInt(width, fixed));
  for (Value value : indices) {
    uint64_t valueWidth = hw::getBitWidth(value.getType());
    Value zeros = builder.createOrFold<hw::ConstantOp>(
        loc, APInt::getZero(width - valueWidth));
    Value extended =
        builder.createOrFold<comb::ConcatOp>(loc, ValueRange{zeros, value});
    index = builder.createOrFold<comb::AddOp>(loc, index, extended,
                                              /*twoState=*/false);
  }
  return index;
}

/// The driven value as an integer of the drive's width, delayed unless the
/// drive is immediate. `init` is the signal's initial value as an integer.
Value SigPromoter::buildDrivenBits(OpBuilder &builder, Location loc,
                                   const Interval &drive, Value init) {
  Value bits = builder.createOrFold<hw::BitcastOp>(
      loc, builder.getIntegerType(drive.width), drive.value);
  // One epsilon step is what front ends use for continuous assignments;
  // such a drive needs no delay op unless a process may see it land.
  if (!needsDelay(drive))
    return bits;
  // A delay starts at zero, while the signal holds its initial value until
  // the drive lands. Delaying the driven bits' difference from the initial
  // value, and applying it back, starts the delay at the initial value;
  // holdsState has made sure that value never changes. A delay of zero
  // starts at zero and stays there, so it needs no op.
  auto delay = [&](Value value) {
    if (matchPattern(value, m_Zero()))
      return value;
    return builder.createOrFold<DelayOp>(loc, value, drive.delay);
  };
  if (hasZeroBits(signal.getInit(), drive.offset.lowest, drive.width))
    return delay(bits);
  Value initBits = builder.createOrFold<comb::ExtractOp>(
      loc, bits.getType(), init, static_cast<uint32_t>(drive.offset.lowest));
  Value difference =
      builder.createOrFold<comb::XorOp>(loc, bits, initBits, false);
  return builder.createOrFold<comb::XorOp>(loc, delay(difference), initBits,
                                           false);
}

/// `value` with the bits of every drive, sorted by start bit and disjoint,
/// laid over it: one concatenation of the driven parts and the untouched
/// ranges between them, most significant first. Its size grows with the
/// number of drives, where masks would take the signal's width for each.
Value SigPromoter::overlayDrives(OpBuilder &builder, Location loc,
                                 Value value) {
  uint64_t width = hw::getBitWidth(value.getType());
  SmallVector<Value> parts;
  uint64_t next = 0;
  auto keep = [&](uint64_t from, uint64_t to) {
    if (to > from)
      parts.push_back(builder.createOrFold<comb::ExtractOp>(
          loc, builder.getIntegerType(to - from), value, from));
  };
  for (const Interval &drive : driveIntervals) {
    keep(next, drive.offset.lowest);
    parts.push_back(buildDrivenBits(builder, loc, drive, value));
    next = drive.offset.lowest + drive.width;
  }
  keep(next, width);
  std::reverse(parts.begin(), parts.end());
  if (parts.size() == 1)
    return parts.front();
  return builder.createOrFold<comb::ConcatOp>(loc, parts);
}

void SigPromoter::replaceSignal() {
  OpBuilder builder(signal);
  Location loc = signal.getLoc();
  // Everything built below lands between this op and the signal.
  Operation *lastOld = signal->getPrevNode();

  uint64_t width = hw::getBitWidth(signal.getInit().getType());
  Type valueType = builder.getIntegerType(width);
  Value value =
      builder.createOrFold<hw::BitcastOp>(loc, valueType, signal.getInit());
  value = overlayDrives(builder, loc, value);

  // A value that folds to one of the signal's own probes could neither
  // replace that probe nor let it be erased. holdsState has refused every
  // signal that could get here; should one slip through, undo what was
  // built and keep the signal rather than leave a probe without its signal.
  if (llvm::any_of(probeIntervals, [&](const Interval &probe) {
        return probe.value == value;
      })) {
    while (signal->getPrevNode() != lastOld)
      signal->getPrevNode()->erase();
    return;
  }

  for (Interval &probe : probeIntervals) {
    Type bitsType = builder.getIntegerType(probe.width);
    Value bits;
    if (probe.offset.isStatic()) {
      bits = builder.createOrFold<comb::ExtractOp>(
          loc, bitsType, value, static_cast<uint32_t>(probe.offset.lowest));
    } else {
      Value index = buildDynamicIndex(builder, loc, probe.offset.lowest,
                                      probe.offset.indices, width);
      bits =
          comb::createDynamicExtract(builder, loc, value, index, probe.width);
    }
    Value result =
        builder.createOrFold<hw::BitcastOp>(loc, probe.value.getType(), bits);
    if (result != probe.value)
      probe.value.replaceAllUsesWith(result);
  }

  for (Operation *user : llvm::reverse(users))
    user->erase();
  signal.erase();
}

std::optional<std::string> korvel::vesk::getPromotionRefusal(SignalOp signal) {
  if (isOnlyDriven(signal))
    return std::nullopt;
  SigPromoter promoter(signal);
  if (!promoter.computeIntervals() || promoter.hasOverlappingDrives() ||
      promoter.holdsState())
    return promoter.refusal;
  return std::nullopt;
}

/// Whether `signal` has an immediate drive in its block and a process may
/// see its value: through a probe of the block that `seenByProcesses`
/// holds, or through a use elsewhere.
static bool isSeenImmediateDrive(SignalOp signal,
                                 const DenseSet<Value> &seenByProcesses) {
  Block *body = signal->getBlock();
  bool immediate = false, seen = false;
  SmallVector<Value> refs{signal.getResult()};
  while (!refs.empty() && !(immediate && seen)) {
    for (Operation *user : refs.pop_back_val().getUsers()) {
      if (user->getBlock() != body) {
        seen = true;
      } else if (isProjection(user)) {
        refs.push_back(user->getResult(0));
      } else if (auto probe = dyn_cast<ProbeOp>(user)) {
        seen |= seenByProcesses.contains(probe.getResult());
      } else if (auto drive = dyn_cast<DriveOp>(user)) {
        std::optional<TimeAttr> delay = getConstantDelay(drive);
        immediate |= delay && isEpsilonDelay(*delay);
      }
    }
  }
  return immediate && seen;
}

namespace {
struct Sig2RegPass : public vesk::impl::Sig2RegBase<Sig2RegPass> {
  void runOnOperation() override;
};
} // namespace

void Sig2RegPass::runOnOperation() {
  for (Block &block : getOperation().getBody()) {
    DenseSet<Value> seenByProcesses = getValuesSeenByProcesses(block);
    // A signal a process sees, driven at once from the module body, changes
    // one epsilon after its value does where it stays a signal or keeps that
    // epsilon when promoted; then every such value keeps it.
    bool delaySeen =
        llvm::any_of(block.getOps<SignalOp>(), [&](SignalOp signal) {
          if (!isSeenImmediateDrive(signal, seenByProcesses))
            return false;
          SigPromoter promoter(signal, &seenByProcesses);
          return !promoter.computeIntervals() ||
                 promoter.hasOverlappingDrives() || promoter.holdsState() ||
                 promoter.needsTimeZeroDelay();
        });
    auto signals = block.getOps<SignalOp>();
    for (auto it = signals.begin(), end = signals.end(); it != end;) {
      SignalOp signal = *it++;

      if (isOnlyDriven(signal)) {
        for (Operation *drive : llvm::make_early_inc_range(signal->getUsers()))
          drive->erase();
        signal.erase();
        continue;
      }

      SigPromoter promoter(signal, &seenByProcesses, delaySeen);
      if (!promoter.computeIntervals() || promoter.hasOverlappingDrives() ||
          promoter.holdsState())
        continue;
      promoter.replaceSignal();
    }
  }
}
