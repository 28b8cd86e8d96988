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
#include "mlir/IR/RegionGraphTraits.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Rewrite/FrozenRewritePatternSet.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"
#include "mlir/Transforms/RegionUtils.h"
#include "comb/CombDialect.h"
#include "hw/HWOps.h"
#include "seq/SeqDialect.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DepthFirstIterator.h"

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

/// Whether an operation belongs to one of Korvel's own dialects, whose
/// patterns and folders create operations of those dialects only.
static bool isKorvelDialect(Dialect *dialect) {
  return isa_and_nonnull<hw::HWDialect, comb::CombDialect, seq::SeqDialect,
                         vesk::VESKDialect>(dialect);
}

/// What the clean-up needs to know about the IR below `root` before it
/// starts.
struct CleanupInput {
  /// Some region has more than one block.
  bool hasUnstructuredControlFlow = false;
  /// Some operation belongs to a dialect other than Korvel's own.
  bool hasOtherDialects = false;
};

static CleanupInput inspectCleanupInput(Operation *root) {
  CleanupInput input;
  root->walk([&](Operation *op) {
    for (Region &region : op->getRegions())
      if (!region.empty() && !region.hasOneBlock())
        input.hasUnstructuredControlFlow = true;
    if (!isKorvelDialect(op->getDialect()))
      input.hasOtherDialects = true;
    return input.hasUnstructuredControlFlow && input.hasOtherDialects
               ? WalkResult::interrupt()
               : WalkResult::advance();
  });
  return input;
}

/// What `simplifyRegions` without block merging would find to remove.
enum class Deadness {
  /// Nothing: it would leave the regions as they are.
  None,
  /// Only operations, the outermost of which are listed.
  OnlyOps,
  /// Unreachable blocks or dead block arguments.
  Other
};

/// Unreachable blocks and the operations and block arguments that region
/// DCE finds dead in `regions`. The liveness is region DCE's own (terminators
/// and operations with effects are live, and so is whatever a live use
/// reads; an operand passed to a successor is read only if the block
/// argument it feeds is live), computed in one sweep with a worklist instead
/// of region DCE's repeated sweeps, so that the answer is `None` exactly
/// where that pass would leave the IR as it is.
static Deadness findDeadness(MutableArrayRef<Region> regions,
                             SmallVectorImpl<Operation *> &deadOps) {
  SmallVector<Region *> allRegions;
  SmallVector<Region *> regionWorklist;
  for (Region &region : regions)
    regionWorklist.push_back(&region);
  while (!regionWorklist.empty()) {
    Region *region = regionWorklist.pop_back_val();
    if (region->empty())
      continue;
    allRegions.push_back(region);
    if (!region->hasOneBlock()) {
      llvm::df_iterator_default_set<Block *, 16> reachable;
      for (Block *block : llvm::depth_first_ext(&region->front(), reachable))
        (void)block;
      if (reachable.size() != region->getBlocks().size())
        return Deadness::Other;
    }
    for (Block &block : *region)
      for (Operation &op : block)
        for (Region &nested : op.getRegions())
          regionWorklist.push_back(&nested);
  }

  DenseSet<Operation *> liveOps;
  DenseSet<Value> liveArgs;
  SmallVector<Value> worklist;
  auto markOp = [&](Operation *op) {
    if (!liveOps.insert(op).second)
      return;
    auto branch = dyn_cast<BranchOpInterface>(op);
    bool isTerminator = op->hasTrait<OpTrait::IsTerminator>();
    for (OpOperand &operand : op->getOpOperands()) {
      if (branch && isTerminator)
        if (std::optional<BlockArgument> arg =
                branch.getSuccessorBlockArgument(operand.getOperandNumber()))
          if (!liveArgs.contains(*arg))
            continue;
      worklist.push_back(operand.get());
    }
    if (!isTerminator)
      return;
    for (unsigned i = 0, e = op->getNumSuccessors(); i != e; ++i) {
      Block *successor = op->getSuccessor(i);
      unsigned numLive =
          branch ? branch.getSuccessorOperands(i).getProducedOperandCount()
                 : successor->getNumArguments();
      for (unsigned j = 0; j != numLive; ++j)
        worklist.push_back(successor->getArgument(j));
    }
  };
  auto drain = [&] {
    while (!worklist.empty()) {
      Value value = worklist.pop_back_val();
      if (Operation *def = value.getDefiningOp()) {
        markOp(def);
        continue;
      }
      auto arg = cast<BlockArgument>(value);
      Block *block = arg.getOwner();
      if (block->isEntryBlock() || !liveArgs.insert(arg).second)
        continue;
      // The operands that feed a live argument are read by its predecessors,
      // which are live as terminators.
      for (BlockOperand &edge : block->getUses()) {
        auto branch = dyn_cast<BranchOpInterface>(edge.getOwner());
        if (!branch)
          continue;
        if (Value operand = branch.getSuccessorOperands(
                edge.getOperandNumber())[arg.getArgNumber()])
          worklist.push_back(operand);
      }
    }
  };

  SmallVector<Operation *> maybeDead;
  for (Region *region : allRegions) {
    for (Block &block : llvm::reverse(*region)) {
      for (Operation &op : llvm::reverse(block)) {
        if (liveOps.contains(&op))
          continue;
        // Users mostly follow their operands: a live user outside a
        // terminator settles the question without asking for effects.
        bool used = llvm::any_of(op.getUses(), [&](OpOperand &use) {
          Operation *user = use.getOwner();
          return !user->hasTrait<OpTrait::IsTerminator>() &&
                 liveOps.contains(user);
        });
        if (used || op.hasTrait<OpTrait::IsTerminator>() ||
            !wouldOpBeTriviallyDead(&op))
          markOp(&op);
        else
          maybeDead.push_back(&op);
        drain();
      }
    }
  }

  for (Region *region : allRegions)
    for (Block &block : llvm::drop_begin(*region))
      for (BlockArgument arg : block.getArguments())
        if (!liveArgs.contains(arg))
          return Deadness::Other;
  // Region DCE erases a dead operation with whatever its regions hold.
  for (Operation *op : maybeDead) {
    if (liveOps.contains(op))
      continue;
    Region *parentRegion = op->getParentRegion();
    bool isOutermost =
        llvm::any_of(regions, [&](Region &r) { return &r == parentRegion; });
    if (isOutermost || liveOps.contains(op->getParentOp()))
      deadOps.push_back(op);
  }
  return deadOps.empty() ? Deadness::None : Deadness::OnlyOps;
}

/// `simplifyRegions` without block merging, with its result, where it
/// would only erase operations or nothing at all.
static LogicalResult
simplifyRegionsWithoutMerging(RewriterBase &rewriter,
                              MutableArrayRef<Region> regions) {
  SmallVector<Operation *> deadOps;
  switch (findDeadness(regions, deadOps)) {
  case Deadness::None:
    return failure();
  case Deadness::Other:
    return simplifyRegions(rewriter, regions, /*mergeBlocks=*/false);
  case Deadness::OnlyOps:
    break;
  }
  // Dead operations are used only by dead operations, some of them in the
  // same cycle of a graph region.
  for (Operation *op : deadOps)
    op->dropAllUses();
  for (Operation *op : deadOps)
    rewriter.eraseOp(op);
  return success();
}

struct CleanupPass : public vesk::impl::CleanupBase<CleanupPass> {
  static void collectPatterns(MLIRContext *context, RewritePatternSet &set) {
    for (Dialect *dialect : context->getLoadedDialects())
      dialect->getCanonicalizationPatterns(set);
    for (RegisteredOperationName op : context->getRegisteredOperations())
      op.getCanonicalizationPatterns(set, context);
  }

  LogicalResult initialize(MLIRContext *context) override {
    RewritePatternSet all(context);
    collectPatterns(context, all);
    // Truth propagation replaces a branch condition by constants in the
    // blocks it decides, and a conditional branch to one block with
    // different operands would become arith.select: control-flow removal
    // builds comb muxes for both, and leaves processes it cannot lower
    // recognisable to register inference.
    const std::string disabled[] = {
        "(anonymous namespace)::CondBranchTruthPropagation",
        "(anonymous namespace)::SimplifyCondBranchIdenticalSuccessors"};
    patterns =
        std::make_shared<FrozenRewritePatternSet>(std::move(all), disabled);

    // IR of Korvel's dialects alone never gains an operation of another
    // dialect, so the patterns rooted at other dialects' operations cannot
    // apply to it; the greedy driver still orders them all by benefit on
    // every sweep.
    RewritePatternSet own(context);
    collectPatterns(context, own);
    auto &native = own.getNativePatterns();
    llvm::erase_if(native, [&](const std::unique_ptr<RewritePattern> &p) {
      std::optional<OperationName> root = p->getRootKind();
      return root && !isKorvelDialect(root->getDialect());
    });
    korvelPatterns =
        std::make_shared<FrozenRewritePatternSet>(std::move(own), disabled);
    return success();
  }

  void runOnOperation() override {
    // One sweep of the greedy driver per call, so that the region
    // simplification it would run after every sweep runs only where it has
    // something to remove: its liveness costs about as much as a sweep, the
    // last sweep leaves nothing for it, and dead operations alone (a
    // register loop nothing reads) are erased without it. Otherwise this is
    // the driver's own loop, with its limit of sweeps.
    GreedyRewriteConfig config;
    config.setRegionSimplificationLevel(GreedySimplifyRegionLevel::Disabled);
    config.setMaxIterations(1);
    // Top-down, a terminator is visited after the operations feeding it;
    // bottom-up it is visited first and again after each operand changes,
    // quadratic in a module with thousands of outputs. MLIR 22's top-down
    // walk, however, reads a block argument that cf.br's canonicalization
    // has freed when constant branches make blocks unreachable (see
    // fuzz/upstream/), so regions with several blocks are walked bottom-up.
    CleanupInput input = inspectCleanupInput(getOperation());
    config.setUseTopDownTraversal(!input.hasUnstructuredControlFlow);
    const FrozenRewritePatternSet &sweepPatterns =
        input.hasOtherDialects ? *patterns : *korvelPatterns;
    IRRewriter rewriter(&getContext());
    for (Region &region : getOperation()->getRegions()) {
      for (int64_t sweep = 0; sweep != kMaxSweeps; ++sweep) {
        bool changed = false;
        (void)applyPatternsGreedily(region, sweepPatterns, config, &changed);
        changed |= succeeded(simplifyRegionsWithoutMerging(rewriter, region));
        if (!changed)
          break;
      }
    }
  }

  /// The greedy driver's default limit.
  static constexpr int64_t kMaxSweeps = 10;

  std::shared_ptr<const FrozenRewritePatternSet> patterns;
  std::shared_ptr<const FrozenRewritePatternSet> korvelPatterns;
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
