//===- HoistSignals.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_HOISTSIGNALSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct HoistSignalsPass : public vesk::impl::HoistSignalsPassBase<HoistSignalsPass> {
  void runOnOperation() override {}
};
} // namespace
