//===- InlineCalls.cpp - inline function calls into HW modules -----------===//
//
// The later passes understand processes and combinational regions, not
// calls, so every call inside a module is replaced by a copy of its callee's
// body, and so on for the calls found in the copies. Modules are independent
// of each other: they are spread over the context's thread pool, sharing the
// symbol table and the callee bodies, which are only read.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "vesk/VESKTraits.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/IR/Threading.h"
#include "mlir/Transforms/Inliner.h"
#include "mlir/Transforms/InliningUtils.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallVector.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_INLINECALLSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

/// The functions whose copied bodies enclose the operation being visited,
/// innermost last. A function met again while it is on the stack is
/// recursion.
using CallStack = llvm::SmallSetVector<func::FuncOp, 8>;

/// Whether `op` sits, at any depth, inside an operation that holds
/// procedural code. Only there does a copied function body keep its meaning.
static bool isInProceduralCode(Operation *op) {
  for (Operation *parent = op->getParentOp(); parent;
       parent = parent->getParentOp())
    if (parent->hasTrait<ProceduralRegion>())
      return true;
  return false;
}

namespace {

/// Inlines the body of any function into procedural code, whatever the
/// dialects of its operations; terminators are left to the interface of
/// their dialect (func.return becomes a branch or a value replacement).
struct FunctionInliner : public InlinerInterface {
  FunctionInliner(MLIRContext *context) : InlinerInterface(context) {}

  bool isLegalToInline(Operation *call, Operation *callable,
                       bool wouldBeCloned) const override {
    auto func = dyn_cast<func::FuncOp>(callable);
    if (!func)
      return false;
    // Arguments, results and returns are handed to the func dialect's own
    // inliner interface, which a host may have left unregistered.
    if (!getInterfaceFor(callable))
      return false;
    // A module body is a graph region: a copied body would lose its order.
    if (!mayHaveSSADominance(*call->getParentRegion()))
      return false;
    if (!isInProceduralCode(call))
      return false;
    // The default clone callback cannot fold several blocks into a region
    // that must keep one (the body of an scf.if or scf.for); the result would
    // not verify.
    if (!func.getBody().hasOneBlock() &&
        call->getParentOp()->mightHaveTrait<OpTrait::SingleBlock>())
      return false;
    return true;
  }

  bool isLegalToInline(Region *dest, Region *src, bool wouldBeCloned,
                       IRMapping &valueMapping) const override {
    return true;
  }

  bool isLegalToInline(Operation *op, Region *dest, bool wouldBeCloned,
                       IRMapping &valueMapping) const override {
    return true;
  }

  bool shouldAnalyzeRecursively(Operation *op) const override { return false; }

  // MLIR asks the dialect of the op around the call, which for a process or
  // a combinational region has no inliner interface. Without one, merge a
  // single inlined block into the call's block, as dialects do by default.
  bool allowSingleBlockOptimization(
      iterator_range<Region::iterator> inlinedBlocks) const override {
    if (inlinedBlocks.empty() ||
        !getInterfaceFor(inlinedBlocks.begin()->getParentOp()))
      return true;
    return InlinerInterface::allowSingleBlockOptimization(inlinedBlocks);
  }
};

struct InlineCallsPass
    : public vesk::impl::InlineCallsPassBase<InlineCallsPass> {
  void runOnOperation() override;

private:
  LogicalResult runOnRegion(Region &region, const SymbolTable &symbolTable,
                            CallStack &callStack);
};

} // namespace

/// Inlines every call in `region` and in the regions nested in it. The walk
/// re-reads each successor after handling an operation, so the copy placed
/// right after a call is walked next, with its function on the call stack.
LogicalResult InlineCallsPass::runOnRegion(Region &region,
                                           const SymbolTable &symbolTable,
                                           CallStack &callStack) {
  FunctionInliner inliner(&getContext());
  InlinerConfig config;
  // The operation that followed each inlined call: reaching it means the
  // walk has left that copy behind. Null when the call ended its block.
  SmallVector<std::pair<Operation *, func::FuncOp>> endMarkers;
  SmallVector<func::CallOp> inlinedCalls;

  for (Block *block = region.empty() ? nullptr : &region.front(); block;
       block = block->getNextNode()) {
    for (Operation *op = block->empty() ? nullptr : &block->front(); op;
         op = op->getNextNode()) {
      while (!endMarkers.empty() && endMarkers.back().first == op) {
        endMarkers.pop_back();
        callStack.pop_back();
      }

      for (Region &nested : op->getRegions())
        if (failed(runOnRegion(nested, symbolTable, callStack)))
          return failure();

      auto call = dyn_cast<func::CallOp>(op);
      if (!call)
        continue;

      Operation *target =
          symbolTable.lookup(call.getCalleeAttr().getRootReference());
      auto func = dyn_cast_or_null<func::FuncOp>(target);
      if (!func) {
        InFlightDiagnostic diag = call.emitError(
            "function call cannot be inlined: call target is not a regular "
            "function");
        if (target)
          diag.attachNote(target->getLoc()) << "call target defined here";
        return failure();
      }
      if (func.isExternal())
        continue;

      if (!callStack.insert(func)) {
        call.emitError("recursive function call cannot be inlined");
        return failure();
      }
      endMarkers.push_back({op->getNextNode(), func});
      if (failed(inlineCall(inliner, config.getCloneCallback(), call, func,
                            &func.getBody(),
                            /*shouldCloneInlinedRegion=*/true))) {
        call.emitError("function call cannot be inlined");
        return failure();
      }
      inlinedCalls.push_back(call);
      ++numInlined;
    }
  }

  // A copy that ended its block has no marker to reach; it is left behind
  // with the region, and its function must not stay on the stack for the
  // calls that follow elsewhere in the module.
  for (size_t i = 0, e = endMarkers.size(); i != e; ++i)
    callStack.pop_back();

  for (func::CallOp call : inlinedCalls)
    call.erase();
  return success();
}

void InlineCallsPass::runOnOperation() {
  const SymbolTable &symbolTable = getAnalysis<SymbolTable>();
  // Indexed by the parallel loop, so held in a vector rather than walked
  // through a filtered range.
  SmallVector<hw::HWModuleOp> modules(getOperation().getOps<hw::HWModuleOp>());

  // Diagnostics are tagged with the module's position and released in that
  // order, so the output does not depend on the number of threads.
  LogicalResult result = failableParallelForEach(
      &getContext(), modules, [&](hw::HWModuleOp module) {
        CallStack callStack;
        return runOnRegion(module.getBody(), symbolTable, callStack);
      });
  if (failed(result))
    signalPassFailure();
}
