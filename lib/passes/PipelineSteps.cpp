//===- PipelineSteps.cpp - the pipeline's own steps -----------------------===//
//
// The dialect conversion behind convert-scf-to-cf checks every operation of
// a module even when there is no scf to lower, which costs more than looking
// for scf first. MLIR's canonicalizer is what the pipeline needs between its
// passes, but run on whole modules it costs more than any Korvel pass: the IR
// before register inference only needs its procedural regions simplified,
// and at the end the direction of the walk decides whether a module's
// terminator, which takes one operand per output, is folded once or again
// after every change to its operands.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "mlir/Conversion/SCFToControlFlow/SCFToControlFlow.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Rewrite/FrozenRewritePatternSet.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "mlir/Transforms/RegionUtils.h"
#include "hw/HWOps.h"
#include "vesk/VESKOps.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_LOWERSCFWHEREPRESENT
#define GEN_PASS_DEF_REMOVEDEADSYMBOLSWHEREPRESENT
#define GEN_PASS_DEF_SIMPLIFYPROCEDURALREGIONS
#define GEN_PASS_DEF_CLEANUP
#define GEN_PASS_DEF_PROMOTECOMBINEDDRIVES
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

namespace {

struct LowerSCFWherePresentPass
    : public vesk::impl::LowerSCFWherePresentBase<LowerSCFWherePresentPass> {
  LowerSCFWherePresentPass() { lowering.addPass(createSCFToControlFlowPass()); }
  LowerSCFWherePresentPass(const LowerSCFWherePresentPass &other)
      : LowerSCFWherePresentBase(other) {
    lowering.addPass(createSCFToControlFlowPass());
  }

  void getDependentDialects(DialectRegistry &registry) const override {
    lowering.getDependentDialects(registry);
  }

  void runOnOperation() override {
    // Without the scf dialect loaded no operation can belong to it, and the
    // walk (the first look at a whole body after parsing) is not needed.
    bool hasSCF =
        getContext().getLoadedDialect<scf::SCFDialect>() &&
        getOperation()
            ->walk([](Operation *op) {
              return isa_and_nonnull<scf::SCFDialect>(op->getDialect())
                         ? WalkResult::interrupt()
                         : WalkResult::advance();
            })
            .wasInterrupted();
    if (!hasSCF) {
      markAllAnalysesPreserved();
      return;
    }
    if (failed(runPipeline(lowering, getOperation())))
      signalPassFailure();
  }

  OpPassManager lowering;
};

/// Whether symbol-dce could remove anything from `module` or refuse it: it
/// removes only symbols that are not public, and only from the module itself
/// or from symbol tables nested in it; an unregistered op with regions may
/// be a symbol table it cannot see into, which it reports.
static bool mayHoldDeadSymbols(ModuleOp module) {
  for (Operation &op : *module.getBody()) {
    auto symbol = dyn_cast<SymbolOpInterface>(&op);
    if (symbol && (!symbol.isPublic() || symbol.canDiscardOnUseEmpty()))
      return true;
  }
  return module
      ->walk([&](Operation *op) {
        return op != module && op->getNumRegions() != 0 &&
                       op->mightHaveTrait<OpTrait::SymbolTable>()
                   ? WalkResult::interrupt()
                   : WalkResult::advance();
      })
      .wasInterrupted();
}

struct RemoveDeadSymbolsWherePresentPass
    : public vesk::impl::RemoveDeadSymbolsWherePresentBase<
          RemoveDeadSymbolsWherePresentPass> {
  RemoveDeadSymbolsWherePresentPass() {
    removal.addPass(createSymbolDCEPass());
  }
  RemoveDeadSymbolsWherePresentPass(
      const RemoveDeadSymbolsWherePresentPass &other)
      : RemoveDeadSymbolsWherePresentBase(other) {
    removal.addPass(createSymbolDCEPass());
  }

  void runOnOperation() override {
    // symbol-dce collects the uses of every symbol, a walk over every
    // attribute of every operation, even when all symbols are public.
    if (!mayHoldDeadSymbols(getOperation())) {
      markAllAnalysesPreserved();
      return;
    }
    if (failed(runPipeline(removal, getOperation())))
      signalPassFailure();
  }

  OpPassManager removal{ModuleOp::getOperationName()};
};

struct SimplifyProceduralRegionsPass
    : public vesk::impl::SimplifyProceduralRegionsBase<
          SimplifyProceduralRegionsPass> {
  void runOnOperation() override {
    // Outermost procedural ops only: simplifying a region also simplifies
    // the regions nested in it.
    SmallVector<Operation *> roots;
    getOperation()->walk<WalkOrder::PreOrder>([&](Operation *op) {
      if (op == getOperation() || !op->hasTrait<ProceduralRegion>())
        return WalkResult::advance();
      roots.push_back(op);
      return WalkResult::skip();
    });
    IRRewriter rewriter(&getContext());
    bool changed = false;
    for (Operation *op : roots)
      changed |= succeeded(
          simplifyRegions(rewriter, op->getRegions(), /*mergeBlocks=*/true));
    if (!changed)
      markAllAnalysesPreserved();
  }
};

/// True if some region below `root` has more than one block.
static bool hasUnstructuredControlFlow(Operation *root) {
  return root
      ->walk([](Operation *op) {
        for (Region &region : op->getRegions())
          if (!region.empty() && !region.hasOneBlock())
            return WalkResult::interrupt();
        return WalkResult::advance();
      })
      .wasInterrupted();
}

struct CleanupPass : public vesk::impl::CleanupBase<CleanupPass> {
  LogicalResult initialize(MLIRContext *context) override {
    RewritePatternSet owning(context);
    for (Dialect *dialect : context->getLoadedDialects())
      dialect->getCanonicalizationPatterns(owning);
    for (RegisteredOperationName op : context->getRegisteredOperations())
      op.getCanonicalizationPatterns(owning, context);
    // Truth propagation replaces a branch condition by constants in the
    // blocks it decides, and a conditional branch to one block with
    // different operands would become arith.select: control-flow removal
    // builds comb muxes for both, and leaves processes it cannot lower
    // recognisable to register inference.
    patterns = std::make_shared<FrozenRewritePatternSet>(
        std::move(owning),
        ArrayRef<std::string>{
            "(anonymous namespace)::CondBranchTruthPropagation",
            "(anonymous namespace)::SimplifyCondBranchIdenticalSuccessors"});
    return success();
  }

  void runOnOperation() override {
    GreedyRewriteConfig config;
    config.setRegionSimplificationLevel(GreedySimplifyRegionLevel::Normal);
    // Top-down, a terminator is visited after the operations feeding it;
    // bottom-up it is visited first and again after each operand changes,
    // quadratic in a module with thousands of outputs. MLIR 22's top-down
    // walk, however, reads a block argument that cf.br's canonicalization
    // has freed when constant branches make blocks unreachable (see
    // fuzz/upstream/), so regions with several blocks are walked bottom-up.
    config.setUseTopDownTraversal(!hasUnstructuredControlFlow(getOperation()));
    (void)applyPatternsGreedily(getOperation(), *patterns, config);
  }

  std::shared_ptr<const FrozenRewritePatternSet> patterns;
};

/// Whether a signal of the module body is still driven through projections:
/// the parts drive combining may now merge, their times and constants
/// unified by the clean-up.
static bool hasProjectedSignal(hw::HWModuleOp module) {
  for (auto signal : module.getBodyBlock()->getOps<vesk::SignalOp>())
    for (Operation *user : signal->getUsers())
      if (isa<vesk::SigExtractOp, vesk::SigArrayGetOp, vesk::SigArraySliceOp,
              vesk::SigStructExtractOp>(user))
        return true;
  return false;
}

struct PromoteCombinedDrivesPass
    : public vesk::impl::PromoteCombinedDrivesBase<PromoteCombinedDrivesPass> {
  PromoteCombinedDrivesPass() { buildRound(); }
  PromoteCombinedDrivesPass(const PromoteCombinedDrivesPass &other)
      : PromoteCombinedDrivesBase(other) {
    buildRound();
  }

  void buildRound() {
    round.addPass(vesk::createCombineDrivesPass());
    round.addPass(vesk::createSig2Reg());
    round.addPass(vesk::createCleanup());
  }

  void getDependentDialects(DialectRegistry &registry) const override {
    round.getDependentDialects(registry);
  }

  void runOnOperation() override {
    if (!hasProjectedSignal(getOperation())) {
      markAllAnalysesPreserved();
      return;
    }
    if (failed(runPipeline(round, getOperation())))
      signalPassFailure();
  }

  OpPassManager round{hw::HWModuleOp::getOperationName()};
};

} // namespace
