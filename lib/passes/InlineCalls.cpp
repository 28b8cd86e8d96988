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
#include "support/Refusals.h"
#include "vesk/VESKOps.h"
#include "vesk/VESKTraits.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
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

/// Whether a result of `call` reaches an observed value of a wait, through
/// the values computed from it and the block arguments it is passed to. A
/// wait does not recompute a call's result, which keeps its value, but it
/// does recompute the copied body: inlined, the process would wake on what
/// the callee read and the call never woke it on.
static bool feedsObservedValue(func::CallOp call) {
  SmallVector<Value> worklist(call->getResults());
  llvm::SmallPtrSet<Value, 16> seen(worklist.begin(), worklist.end());
  auto reach = [&](Value value) {
    if (seen.insert(value).second)
      worklist.push_back(value);
  };
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    for (OpOperand &use : value.getUses()) {
      Operation *user = use.getOwner();
      if (auto wait = dyn_cast<vesk::WaitOp>(user)) {
        if (llvm::is_contained(wait.getObserved(), value))
          return true;
        for (auto [arg, operand] : llvm::zip(wait.getDest()->getArguments(),
                                             wait.getDestOperands()))
          if (operand == value)
            reach(arg);
        continue;
      }
      if (auto branch = dyn_cast<BranchOpInterface>(user)) {
        if (std::optional<BlockArgument> arg =
                branch.getSuccessorBlockArgument(use.getOperandNumber()))
          reach(*arg);
        continue;
      }
      // A region's terminator hands the value to the op around it; which
      // result it becomes does not matter to this over-approximation.
      if (user->hasTrait<OpTrait::IsTerminator>()) {
        if (Operation *parent = user->getParentOp())
          for (Value result : parent->getResults())
            reach(result);
        continue;
      }
      for (Value result : user->getResults())
        reach(result);
    }
  }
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

/// Where the walk of one region stands, and what leaving the region must
/// undo. The walks of the regions nested in the operation being visited sit
/// above it on an explicit stack, so nesting costs no native stack.
struct RegionWalk {
  explicit RegionWalk(Region &region) {
    if (region.empty())
      return;
    block = &region.front();
    op = block->empty() ? nullptr : &block->front();
    advanceToOp();
  }

  /// Moves on to the next block while the current one is used up. Blocks and
  /// operations are re-read here, so those created by inlining are visited.
  void advanceToOp() {
    while (!op && block) {
      block = block->getNextNode();
      if (block && !block->empty())
        op = &block->front();
    }
  }

  void advance() {
    op = op->getNextNode();
    nextRegion = 0;
    advanceToOp();
  }

  Block *block = nullptr;
  /// The operation being visited; null when the region is done.
  Operation *op = nullptr;
  /// The next region of `op` to walk before `op` itself is handled.
  unsigned nextRegion = 0;
  /// The operation that followed each inlined call: reaching it means the
  /// walk has left that copy behind. Null when the call ended its block.
  SmallVector<std::pair<Operation *, func::FuncOp>> endMarkers;
  SmallVector<func::CallOp> inlinedCalls;
};

struct InlineCallsPass
    : public vesk::impl::InlineCallsPassBase<InlineCallsPass> {
  void runOnOperation() override;

private:
  LogicalResult inlineCalls(Region &body, const SymbolTable &symbolTable,
                            FunctionInliner &inliner);
  LogicalResult inlineOneCall(func::CallOp call, const SymbolTable &symbolTable,
                              FunctionInliner &inliner,
                              const InlinerConfig &config, CallStack &callStack,
                              RegionWalk &walk);
};

} // namespace

/// Inlines `call` if its callee has a body, recording the copy in `walk`.
LogicalResult InlineCallsPass::inlineOneCall(
    func::CallOp call, const SymbolTable &symbolTable, FunctionInliner &inliner,
    const InlinerConfig &config, CallStack &callStack, RegionWalk &walk) {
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
  if (func.isExternal() || feedsObservedValue(call))
    return success();

  if (!callStack.insert(func))
    return call.emitError("recursive function call cannot be inlined");
  walk.endMarkers.push_back({call->getNextNode(), func});
  if (failed(mlir::inlineCall(inliner, config.getCloneCallback(), call, func,
                              &func.getBody(),
                              /*shouldCloneInlinedRegion=*/true)))
    return call.emitError("function call cannot be inlined");
  walk.inlinedCalls.push_back(call);
  ++numInlined;
  return success();
}

/// Inlines every call in `body` and in the regions nested in it. The copy
/// placed right after a call is walked next, with its function on the call
/// stack, so calls in copies are inlined in turn and recursion is caught.
LogicalResult InlineCallsPass::inlineCalls(Region &body,
                                           const SymbolTable &symbolTable,
                                           FunctionInliner &inliner) {
  InlinerConfig config;
  CallStack callStack;
  SmallVector<RegionWalk> walks;
  walks.emplace_back(body);

  while (!walks.empty()) {
    RegionWalk &walk = walks.back();
    Operation *op = walk.op;
    if (!op) {
      // A copy that ended its block has no marker to reach; it is left
      // behind with the region, and its function must not stay on the stack
      // for the calls that follow elsewhere in the module.
      for (size_t i = 0, e = walk.endMarkers.size(); i != e; ++i)
        callStack.pop_back();
      for (func::CallOp call : walk.inlinedCalls)
        call.erase();
      walks.pop_back();
      continue;
    }

    if (walk.nextRegion == 0)
      while (!walk.endMarkers.empty() && walk.endMarkers.back().first == op) {
        walk.endMarkers.pop_back();
        callStack.pop_back();
      }
    if (walk.nextRegion < op->getNumRegions()) {
      // `walk` is not used past this point: the new walk may move it.
      Region &nested = op->getRegion(walk.nextRegion++);
      walks.emplace_back(nested);
      continue;
    }

    if (auto call = dyn_cast<func::CallOp>(op))
      if (failed(inlineOneCall(call, symbolTable, inliner, config, callStack,
                               walk)))
        return failure();
    walk.advance();
  }
  return success();
}

/// Whether inlining `func` would meet `func` again: the call stack the pass
/// keeps while it inlines copies, followed here through the callee bodies.
static bool isRecursive(func::FuncOp func, const SymbolTable &symbolTable) {
  SmallVector<func::FuncOp> worklist = {func};
  llvm::SmallPtrSet<Operation *, 8> seen;
  while (!worklist.empty()) {
    func::FuncOp current = worklist.pop_back_val();
    if (!seen.insert(current).second)
      continue;
    bool found = false;
    current.walk([&](func::CallOp call) {
      auto callee = dyn_cast_or_null<func::FuncOp>(
          symbolTable.lookup(call.getCalleeAttr().getRootReference()));
      if (!callee || callee.isExternal())
        return WalkResult::advance();
      if (callee == func) {
        found = true;
        return WalkResult::interrupt();
      }
      worklist.push_back(callee);
      return WalkResult::advance();
    });
    if (found)
      return true;
  }
  return false;
}

std::optional<std::string>
korvel::vesk::getCallRefusal(func::CallOp call,
                             const SymbolTable &symbolTable) {
  StringRef name = call.getCalleeAttr().getRootReference().getValue();
  Operation *target =
      symbolTable.lookup(call.getCalleeAttr().getRootReference());
  auto func = dyn_cast_or_null<func::FuncOp>(target);
  if (!func)
    return ("call target @" + name + " is not a regular function").str();
  if (func.isExternal())
    return ("callee @" + name + " has no body").str();
  if (feedsObservedValue(call))
    return ("the result of @" + name +
            " is observed by a wait, which would recompute its inlined body")
        .str();
  if (isRecursive(func, symbolTable))
    return ("recursive call: @" + name + " calls itself").str();
  if (!FunctionInliner(call.getContext())
           .isLegalToInline(call, func, /*wouldBeCloned=*/true))
    return std::string("the call stands outside procedural code, or its "
                       "callee cannot be copied here");
  return std::nullopt;
}

void InlineCallsPass::runOnOperation() {
  const SymbolTable &symbolTable = getAnalysis<SymbolTable>();
  // Indexed by the parallel loop, so held in a vector rather than walked
  // through a filtered range.
  SmallVector<hw::HWModuleOp> modules(getOperation().getOps<hw::HWModuleOp>());

  // Every module is processed, also after one has failed, so which errors
  // appear does not depend on how far the other threads got. Each module
  // writes only its own slot. The loop tags each module's diagnostics with
  // its position and releases them in that order once all are done; on one
  // thread the modules run in that order anyway.
  SmallVector<char> failedModules(modules.size(), false);
  // Building an inliner gathers the interfaces of every loaded dialect, a
  // cost per module worth avoiding. The tasks share one: it only answers
  // questions, from what it gathered here.
  FunctionInliner inliner(&getContext());
  parallelFor(&getContext(), 0, modules.size(), [&](size_t index) {
    failedModules[index] =
        failed(inlineCalls(modules[index].getBody(), symbolTable, inliner));
  });
  if (llvm::is_contained(failedModules, true))
    signalPassFailure();
}
