//===- CombineDrives.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_COMBINEDRIVESPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct CombineDrivesPass : public vesk::impl::CombineDrivesPassBase<CombineDrivesPass> {
  void runOnOperation() override {}
};
} // namespace
