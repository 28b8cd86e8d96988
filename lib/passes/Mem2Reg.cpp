//===- Mem2Reg.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_MEM2REGPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct Mem2RegPass : public vesk::impl::Mem2RegPassBase<Mem2RegPass> {
  void runOnOperation() override {}
};
} // namespace
