//===- Deseq.cpp ----------------------------------------------------------===//
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_DESEQPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {
struct DeseqPass : public vesk::impl::DeseqPassBase<DeseqPass> {
  void runOnOperation() override {}
};
} // namespace
