//===- UnrollLoops.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_UNROLLLOOPSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct UnrollLoopsPass : public vesk::impl::UnrollLoopsPassBase<UnrollLoopsPass> {
  void runOnOperation() override {}
};
} // namespace
