//===- WrapProceduralOps.cpp - wrap module-level procedural ops ----------===//
//
// Calls and scf operations cannot be inlined or lowered to branches while
// they stand in the graph region of a module body. This pass gives each of
// them a combinational region of its own, so that the inliner and the scf
// lowering find them inside procedural code.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "vesk/VESKOps.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_WRAPPROCEDURALOPSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// Whether `op` must be wrapped: any scf operation, or a function call. The
/// dialect of an unregistered op is the loaded dialect its name refers to.
static bool isProceduralOp(Operation *op) {
  if (isa<func::CallOp>(op))
    return true;
  Dialect *dialect = op->getName().getDialect();
  return dialect && dialect->getTypeID() == TypeID::get<scf::SCFDialect>();
}

namespace {
struct WrapProceduralOpsPass
    : public vesk::impl::WrapProceduralOpsPassBase<WrapProceduralOpsPass> {
  void runOnOperation() override;
};
} // namespace

void WrapProceduralOpsPass::runOnOperation() {
  OpBuilder builder(&getContext());
  for (Block &block : getOperation().getBody()) {
    for (Operation &op : llvm::make_early_inc_range(block)) {
      if (!isProceduralOp(&op))
        continue;
      builder.setInsertionPoint(&op);
      auto wrapper =
          CombinationalOp::create(builder, op.getLoc(), op.getResultTypes());
      op.replaceAllUsesWith(wrapper->getResults());
      builder.createBlock(&wrapper.getBody());
      auto yield = YieldOp::create(builder, op.getLoc(), op.getResults());
      op.moveBefore(yield);
      ++numOpsWrapped;
    }
  }
}
