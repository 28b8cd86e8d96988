//===- Sig2Reg.cpp - promote module-level signals to values --------------===//
//
// A signal that lives in the module body and is only probed, driven without
// an enable after a constant delay, and sliced into bit ranges there carries
// nothing a plain value could not: its value is the initial value with every
// drive's bits laid over it. This pass builds that value as one integer,
// reads every probe out of it and removes the signal with all its users.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "passes/Passes.h"
#include "support/ConstantIndex.h"
#include "support/DelayKind.h"
#include "support/Refusals.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"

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
  SigPromoter(SignalOp signal) : signal(signal) {}

  bool computeIntervals();
  bool hasOverlappingDrives();
  void replaceSignal();

  /// Why the signal is not promoted, set where a test above fails.
  std::string refusal;

private:
  bool refuse(const Twine &why) {
    refusal = why.str();
    return false;
  }

  Value buildDynamicIndex(OpBuilder &builder, Location loc, uint64_t fixed,
                          ArrayRef<Value> indices, uint64_t width);

  SignalOp signal;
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
  return !offset.isStatic() ||
         offset.lowest + static_cast<uint64_t>(width) <=
             static_cast<uint64_t>(signalWidth);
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
      std::optional<uint64_t> lowBit = getConstantIndex(extract.getLowBit());
      if (lowBit && offset.isStatic()) {
        nested.lowest = nested.highest = offset.lowest + *lowBit;
      } else {
        int64_t inputWidth = hw::getBitWidth(
            cast<RefType>(extract.getInput().getType()).getNestedType());
        if (inputWidth <= 0)
          return refuse("a projection has no bit width");
        // The index is zero-extended to the signal's width when the value is
        // built; a wider one would have to be truncated, which could wrap an
        // out-of-range index back into the signal.
        if (hw::getBitWidth(extract.getLowBit().getType()) > signalWidth)
          return refuse("a projection's index is wider than the signal");
        nested.lowest = offset.lowest;
        nested.highest = offset.highest + inputWidth - 1;
        nested.indices = offset.indices;
        nested.indices.push_back(extract.getLowBit());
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
    if (a.offset.highest + a.width - 1 >= b.offset.lowest) {
      refuse("two of its drives may write the same bits");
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

void SigPromoter::replaceSignal() {
  OpBuilder builder(signal);
  Location loc = signal.getLoc();
  // Everything built below lands between this op and the signal.
  Operation *lastOld = signal->getPrevNode();

  uint64_t width = hw::getBitWidth(signal.getInit().getType());
  Type valueType = builder.getIntegerType(width);
  Value value =
      builder.createOrFold<hw::BitcastOp>(loc, valueType, signal.getInit());

  for (Interval &drive : driveIntervals) {
    uint64_t driveWidth = drive.width;
    auto zeroExtend = [&](Value bits) -> Value {
      if (width == driveWidth)
        return bits;
      Value zeros = builder.createOrFold<hw::ConstantOp>(
          loc, APInt::getZero(width - driveWidth));
      return builder.createOrFold<comb::ConcatOp>(loc, ValueRange{zeros, bits});
    };

    Value mask = zeroExtend(builder.createOrFold<hw::ConstantOp>(
        loc, APInt::getAllOnes(driveWidth)));
    Value index = buildDynamicIndex(builder, loc, drive.offset.lowest,
                                    drive.offset.indices, width);
    mask = builder.createOrFold<comb::ShlOp>(loc, mask, index,
                                             /*twoState=*/false);
    Value ones =
        builder.createOrFold<hw::ConstantOp>(loc, APInt::getAllOnes(width));
    Value inverted =
        builder.createOrFold<comb::XorOp>(loc, mask, ones, /*twoState=*/false);
    value = builder.createOrFold<comb::AndOp>(loc, value, inverted,
                                              /*twoState=*/false);

    Value bits = builder.createOrFold<hw::BitcastOp>(
        loc, builder.getIntegerType(driveWidth), drive.value);
    bits = builder.createOrFold<comb::ShlOp>(loc, zeroExtend(bits), index,
                                             /*twoState=*/false);
    // One epsilon step is what front ends use for continuous assignments;
    // such a drive needs no delay op.
    if (!isEpsilonDelay(drive.delay))
      bits = builder.createOrFold<DelayOp>(loc, bits, drive.delay);
    value =
        builder.createOrFold<comb::OrOp>(loc, bits, value, /*twoState=*/false);
  }

  // A signal whose value folds to one of its own probes (it is initialised
  // with, or wholly and immediately driven by, its own value) defines
  // nothing: the probe could neither be rewired nor erased. Undo what was
  // built and keep the signal.
  bool definedByItself =
      llvm::any_of(probeIntervals,
                   [&](const Interval &probe) { return probe.value == value; });
  if (definedByItself) {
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
  if (!promoter.computeIntervals() || promoter.hasOverlappingDrives())
    return promoter.refusal;
  return std::nullopt;
}

namespace {
struct Sig2RegPass : public vesk::impl::Sig2RegBase<Sig2RegPass> {
  void runOnOperation() override;
};
} // namespace

void Sig2RegPass::runOnOperation() {
  for (Block &block : getOperation().getBody()) {
    auto signals = block.getOps<SignalOp>();
    for (auto it = signals.begin(), end = signals.end(); it != end;) {
      SignalOp signal = *it++;

      if (isOnlyDriven(signal)) {
        for (Operation *drive : llvm::make_early_inc_range(signal->getUsers()))
          drive->erase();
        signal.erase();
        continue;
      }

      SigPromoter promoter(signal);
      if (!promoter.computeIntervals() || promoter.hasOverlappingDrives())
        continue;
      promoter.replaceSignal();
    }
  }
}
