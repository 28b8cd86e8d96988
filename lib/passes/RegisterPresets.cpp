//===- RegisterPresets.cpp - start registers where their signals start ----===//
//
// Register inference replaces a clocked process by registers that drive the
// process's signals. Until the first clock edge the behavioural signal holds
// its initial value, while a register without a preset starts at zero, and
// drives that zero from time 0 on. A register that drives a signal with a
// constant initial value, or bits of it that projections with constant
// indices select, therefore gets the initial value of those bits as its
// preset; a zero initial value needs none.
//
// The preset is the packed bit vector of the value: an aggregate initial
// value built from constants (struct and array creation, concatenation,
// bitcasts) packs with the first operand in the most significant bits, a
// union holds its field in the low bits, and a float register starts at the
// IEEE bits of its value: the layout every op of the hw dialect and the
// simulator share.
//
//===----------------------------------------------------------------------===//

#include "Deseq/Deseq.h"

#include "passes/Passes.h"

#include "support/ConstantIndex.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "hw/HWTypes.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"

#include "mlir/IR/Matchers.h"
#include "llvm/ADT/TypeSwitch.h"

#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_REGISTERPRESETSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// The bits of `value` packed most significant operand first, when it is
/// built from constants only.
static std::optional<APInt> getConstantBits(Value value) {
  APInt bits;
  if (matchPattern(value, m_ConstantInt(&bits)))
    return bits;
  FloatAttr real;
  if (matchPattern(value, m_Constant(&real)))
    return real.getValue().bitcastToAPInt();
  Operation *op = value.getDefiningOp();
  if (!op)
    return std::nullopt;
  auto packOperands = [](ValueRange operands) -> std::optional<APInt> {
    APInt packed(/*numBits=*/0, /*val=*/uint64_t(0));
    for (Value operand : operands) {
      std::optional<APInt> part = getConstantBits(operand);
      if (!part)
        return std::nullopt;
      packed = packed.concat(*part);
    }
    return packed;
  };
  return llvm::TypeSwitch<Operation *, std::optional<APInt>>(op)
      .Case<hw::StructCreateOp, hw::ArrayCreateOp, hw::ArrayConcatOp,
            comb::ConcatOp>(
          [&](Operation *op) { return packOperands(op->getOperands()); })
      .Case<hw::UnionCreateOp>(
          [](hw::UnionCreateOp op) -> std::optional<APInt> {
            // The field sits in the low bits; the bits above a narrower
            // field are zero.
            std::optional<APInt> bits = getConstantBits(op.getInput());
            int64_t width = hw::getBitWidth(op.getResult().getType());
            if (!bits || width < int64_t(bits->getBitWidth()))
              return std::nullopt;
            return bits->zext(width);
          })
      .Case<hw::BitcastOp>([](hw::BitcastOp op) -> std::optional<APInt> {
        std::optional<APInt> bits = getConstantBits(op.getInput());
        if (!bits || int64_t(bits->getBitWidth()) !=
                         hw::getBitWidth(op.getResult().getType()))
          return std::nullopt;
        return bits;
      })
      .Default([](Operation *) { return std::nullopt; });
}

/// Whether every use of `ref` (a signal or a projection of it) reads it or
/// drives it. Other drives of the same bits may well exist: a register writes
/// only at its clock edges and once at time 0, and at time 0 its preset
/// writes the value those bits already hold, where no preset would write
/// zeros that the process it came from never drove.
static bool onlyProbedAndDriven(Value ref) {
  for (OpOperand &use : ref.getUses()) {
    Operation *user = use.getOwner();
    if (isa<ProbeOp>(user))
      continue;
    if (isa<DriveOp>(user) && use.getOperandNumber() == 0)
      continue;
    if (isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp, SigStructExtractOp>(
            user) &&
        use.getOperandNumber() == 0) {
      if (!onlyProbedAndDriven(user->getResult(0)))
        return false;
      continue;
    }
    return false;
  }
  return true;
}

/// The width of the bits a register of `type` holds: a float register holds
/// the IEEE bits of its value.
static int64_t getRegisterWidth(Type type) {
  if (auto floatType = dyn_cast<FloatType>(type))
    return floatType.getWidth();
  return hw::getBitWidth(type);
}

/// The initial value of the bits `reg` drives, always, when that value is a
/// constant: the whole signal, or a part of it that projections with
/// constant indices select.
static std::optional<APInt> getDrivenSignalInit(seq::FirRegOp reg) {
  std::optional<APInt> init;
  for (Operation *user : reg->getUsers()) {
    auto drive = dyn_cast<DriveOp>(user);
    if (!drive || drive.getValue() != reg.getResult())
      continue;
    if (drive.getEnable() && !matchPattern(drive.getEnable(), m_One()))
      return std::nullopt;
    auto bits = deseq::detail::getSignalBits(drive.getSignal());
    if (!bits)
      return std::nullopt;
    auto [signal, offset] = *bits;
    int64_t width = getRegisterWidth(reg.getType());
    if (width <= 0 || !onlyProbedAndDriven(signal.getResult()))
      return std::nullopt;
    std::optional<APInt> whole = getConstantBits(signal.getInit());
    if (!whole || offset + uint64_t(width) > whole->getBitWidth())
      return std::nullopt;
    APInt value = whole->extractBits(width, offset);
    // Two signals driven by one register start alike or not at all.
    if (init && *init != value)
      return std::nullopt;
    init = value;
  }
  return init;
}

namespace {
struct RegisterPresetsPass
    : public vesk::impl::RegisterPresetsPassBase<RegisterPresetsPass> {
  void runOnOperation() override {
    for (auto reg : getOperation().getBodyBlock()->getOps<seq::FirRegOp>()) {
      int64_t width = getRegisterWidth(reg.getType());
      if (width <= 0 || reg.getPresetAttr())
        continue;
      std::optional<APInt> init = getDrivenSignalInit(reg);
      if (!init || init->isZero() || int64_t(init->getBitWidth()) != width)
        continue;
      // The attribute is built as the register's parser builds it, which
      // keeps 64 bits for a type the hw dialect gives no bit width.
      int64_t attrWidth = hw::getBitWidth(reg.getType());
      if (attrWidth <= 0)
        attrWidth = 64;
      auto type = IntegerType::get(&getContext(), attrWidth);
      reg.setPresetAttr(IntegerAttr::get(type, init->zext(attrWidth)));
      ++numRegistersPreset;
    }
  }
};
} // namespace
