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
// bitcasts) packs with the first operand in the most significant bits, and a
// union holds its field in the low bits: the layout every op of the hw
// dialect and the simulator share.
//
//===----------------------------------------------------------------------===//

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

/// The bits a reference selects of the signal it projects: the signal and the
/// offset of the lowest bit, when every projection on the way has a constant
/// index and stays inside the signal.
static std::optional<std::pair<SignalOp, uint64_t>> getSignalBits(Value ref) {
  uint64_t offset = 0;
  while (Operation *op = ref.getDefiningOp()) {
    if (auto signal = dyn_cast<SignalOp>(op))
      return std::make_pair(signal, offset);
    Value input = op->getNumOperands() ? op->getOperand(0) : Value();
    if (!input)
      return std::nullopt;
    Type inputType =
        hw::getCanonicalType(cast<RefType>(input.getType()).getNestedType());
    Type resultType = cast<RefType>(ref.getType()).getNestedType();
    int64_t inputWidth = hw::getBitWidth(inputType);
    int64_t resultWidth = hw::getBitWidth(resultType);
    if (inputWidth < 0 || resultWidth < 0)
      return std::nullopt;
    uint64_t low = 0;
    if (auto extract = dyn_cast<SigExtractOp>(op)) {
      std::optional<uint64_t> index =
          getFoldedConstantIndex(extract.getLowBit());
      if (!index)
        return std::nullopt;
      low = *index;
    } else if (auto get = dyn_cast<SigArrayGetOp>(op)) {
      std::optional<uint64_t> index = getFoldedConstantIndex(get.getIndex());
      // Element 0 holds the least significant bits.
      if (!index || *index >= uint64_t(inputWidth))
        return std::nullopt;
      low = *index * uint64_t(resultWidth);
    } else if (auto extract = dyn_cast<SigStructExtractOp>(op)) {
      // A union field is its low bits; a struct field sits above the fields
      // that follow it.
      if (auto structType = dyn_cast<hw::StructType>(inputType)) {
        std::optional<unsigned> fieldIndex =
            structType.getFieldIndex(extract.getField());
        if (!fieldIndex)
          return std::nullopt;
        for (const hw::FieldInfo &field :
             structType.getElements().drop_front(*fieldIndex + 1))
          low += hw::getBitWidth(field.type);
      } else if (!isa<hw::UnionType>(inputType)) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
    // A write past the end is dropped, so such bits have no start to keep.
    if (low + uint64_t(resultWidth) > uint64_t(inputWidth))
      return std::nullopt;
    offset += low;
    ref = input;
  }
  return std::nullopt;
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
    auto bits = getSignalBits(drive.getSignal());
    if (!bits)
      return std::nullopt;
    auto [signal, offset] = *bits;
    int64_t width = hw::getBitWidth(reg.getType());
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
      int64_t width = hw::getBitWidth(reg.getType());
      if (width <= 0 || reg.getPresetAttr())
        continue;
      std::optional<APInt> init = getDrivenSignalInit(reg);
      if (!init || init->isZero() || int64_t(init->getBitWidth()) != width)
        continue;
      auto type = IntegerType::get(&getContext(), width);
      reg.setPresetAttr(IntegerAttr::get(type, *init));
      ++numRegistersPreset;
    }
  }
};
} // namespace
