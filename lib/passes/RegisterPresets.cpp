//===- RegisterPresets.cpp - start registers where their signals start ----===//
//
// Register inference replaces a clocked process by registers that drive the
// process's signals. Until the first clock edge the behavioural signal holds
// its initial value, while a register without a preset starts at zero. A
// register that is the only writer of a signal with a constant initial value
// therefore gets that value as its preset; a zero initial value needs none.
//
// Only integer registers get a preset: the preset attribute is an integer of
// the register's width, which an aggregate register does not have.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"

#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"

#include "mlir/IR/Matchers.h"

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

/// Whether every use of `ref` (a signal or a projection of it) only reads it,
/// apart from `writer` itself.
static bool onlyWrittenBy(Value ref, DriveOp writer) {
  for (Operation *user : ref.getUsers()) {
    if (user == writer.getOperation() || isa<ProbeOp>(user))
      continue;
    if (isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp, SigStructExtractOp>(
            user)) {
      if (!onlyWrittenBy(user->getResult(0), writer))
        return false;
      continue;
    }
    return false;
  }
  return true;
}

/// The initial value of the signal `reg` alone drives, whole and always, when
/// that value is a constant.
static std::optional<APInt> getDrivenSignalInit(seq::FirRegOp reg) {
  std::optional<APInt> init;
  for (Operation *user : reg->getUsers()) {
    auto drive = dyn_cast<DriveOp>(user);
    if (!drive || drive.getValue() != reg.getResult())
      continue;
    if (drive.getEnable() && !matchPattern(drive.getEnable(), m_One()))
      return std::nullopt;
    auto signal = drive.getSignal().getDefiningOp<SignalOp>();
    if (!signal || !onlyWrittenBy(signal.getResult(), drive))
      return std::nullopt;
    APInt value;
    if (!matchPattern(signal.getInit(), m_ConstantInt(&value)))
      return std::nullopt;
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
      auto type = dyn_cast<IntegerType>(reg.getType());
      if (!type || reg.getPresetAttr())
        continue;
      std::optional<APInt> init = getDrivenSignalInit(reg);
      if (!init || init->isZero() || init->getBitWidth() != type.getWidth())
        continue;
      reg.setPresetAttr(IntegerAttr::get(type, *init));
      ++numRegistersPreset;
    }
  }
};
} // namespace
