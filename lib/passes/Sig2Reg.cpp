//===- Sig2Reg.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_SIG2REG
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct Sig2RegPass : public vesk::impl::Sig2RegBase<Sig2RegPass> {
  void runOnOperation() override {}
};
} // namespace
