//===- LowerProcesses.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_LOWERPROCESSESPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct LowerProcessesPass : public vesk::impl::LowerProcessesPassBase<LowerProcessesPass> {
  void runOnOperation() override {}
};
} // namespace
