//===- RemoveControlFlow.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_REMOVECONTROLFLOWPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct RemoveControlFlowPass : public vesk::impl::RemoveControlFlowPassBase<RemoveControlFlowPass> {
  void runOnOperation() override {}
};
} // namespace
