//===- InlineCalls.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_INLINECALLSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct InlineCallsPass : public vesk::impl::InlineCallsPassBase<InlineCallsPass> {
  void runOnOperation() override {}
};
} // namespace
