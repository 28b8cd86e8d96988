//===- RemoveControlFlow.cpp - flatten acyclic combinational code ---------===//
//
// Combinational regions may still branch between blocks. When the branches
// form no cycle and nothing in the region has side effects, every block can
// be computed unconditionally: the blocks are concatenated into the entry
// block in an order where each follows its predecessors, and each block
// argument becomes a tree of multiplexers that selects the value passed on
// the edge control actually takes.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/RegionGraphTraits.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "passes/Passes.h"
#include "support/Assert.h"
#include "support/Terminator.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/PointerIntPair.h"
#include "llvm/ADT/PostOrderIterator.h"
#include "llvm/ADT/SmallPtrSet.h"
#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_REMOVECONTROLFLOWPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

namespace {
/// A one-bit condition that is either known to be constant or held in an
/// SSA value, so that constant conditions fold without creating IR.
class Condition {
public:
  Condition() = default;
  Condition(Value value) {
    if (!value)
      return;
    // One match serves both tests: each would fold the defining op anew.
    APInt constant;
    bool isConstant = matchPattern(value, m_ConstantInt(&constant));
    if (isConstant && constant == 1)
      bits.setInt(True);
    else if (isConstant && constant == 0)
      bits.setInt(False);
    else
      bits.setPointer(value);
  }

  static Condition getTrue() { return Condition(True); }
  static Condition getFalse() { return Condition(False); }

  bool isNull() const { return !bits.getPointer() && !bits.getInt(); }
  bool isTrue() const { return bits.getInt() == True; }
  bool isFalse() const { return bits.getInt() == False; }
  Value getValue() const { return bits.getPointer(); }

  Condition negate(OpBuilder &builder) const {
    if (isTrue())
      return getFalse();
    if (isFalse())
      return getTrue();
    Value value = getValue();
    return comb::createOrFoldNot(builder, value.getLoc(), value, false);
  }

private:
  enum Tag : unsigned { None = 0, True = 1, False = 2 };
  explicit Condition(Tag tag) { bits.setInt(tag); }

  llvm::PointerIntPair<Value, 2, unsigned> bits;
};
} // namespace

/// `lhs` and `rhs`, folded where either is constant.
static Condition andConditions(OpBuilder &builder, Condition lhs,
                               Condition rhs) {
  if (lhs.isFalse() || rhs.isFalse())
    return Condition::getFalse();
  if (lhs.isTrue())
    return rhs;
  if (rhs.isTrue())
    return lhs;
  Value lhsValue = lhs.getValue();
  return builder.createOrFold<comb::AndOp>(lhsValue.getLoc(), lhsValue,
                                           rhs.getValue(), false);
}

/// `lhs` or `rhs`, folded where either is constant.
static Condition orConditions(OpBuilder &builder, Condition lhs,
                              Condition rhs) {
  if (lhs.isTrue() || rhs.isTrue())
    return Condition::getTrue();
  if (lhs.isFalse())
    return rhs;
  if (rhs.isFalse())
    return lhs;
  Value lhsValue = lhs.getValue();
  return builder.createOrFold<comb::OrOp>(lhsValue.getLoc(), lhsValue,
                                          rhs.getValue(), false);
}

/// `reach` and the branch condition `branch` (negated if `negate`), with the
/// branch condition first in the `comb.and` when `branchFirst`. Nothing is
/// built when the edge is never reached: its condition may be defined in a
/// block that is about to be erased.
static Condition andEdgeCondition(OpBuilder &builder, Condition reach,
                                  Condition branch, bool negate,
                                  bool branchFirst) {
  if (reach.isFalse())
    return Condition::getFalse();
  if (branch.isNull())
    return reach;
  if (negate)
    branch = branch.negate(builder);
  return branchFirst ? andConditions(builder, branch, reach)
                     : andConditions(builder, reach, branch);
}

namespace {
using ConditionCache =
    llvm::SmallDenseMap<std::pair<Block *, Block *>, Condition, 4>;

/// The visited set of a walk over predecessors towards `dom`. Blocks whose
/// reach condition from `dom` is known count as visited: all blocks between
/// them and `dom` are known too, so the walk covers only new blocks and each
/// (dominating block, block) pair is computed once.
struct ReachWalkSet {
  std::pair<std::nullptr_t, bool> insert(Block *block) {
    if (cache.contains({dom, block}))
      return {nullptr, false};
    return {nullptr, visited.insert(block).second};
  }

  const ConditionCache &cache;
  Block *dom;
  SmallPtrSet<Block *, 8> visited = {};
};

/// Flattens the body of one combinational region.
class CFRemover {
public:
  explicit CFRemover(Region &region) : region(region) {}

  void run();

private:
  bool sortAndCheck();
  void createSingleExit();
  void mergeBlock(Block *block, OpBuilder &builder);
  void addEdge(OpBuilder &builder, SmallVectorImpl<Value> &merged,
               ValueRange values, Condition condition, bool negate, Block *dom,
               Block *pred);
  Condition getReachCondition(OpBuilder &builder, Block *dom, Block *target);
  DominanceInfo &getDomInfo();
  void finish();

  Region &region;
  /// Every block after all of its predecessors.
  SmallVector<Block *> sortedBlocks;
  SmallVector<YieldOp> yields;
  YieldOp resultYield;
  /// The blocks control reaches from the entry.
  SmallPtrSet<Block *, 16> reachable;
  /// Built only when first needed, which is after the exit block exists, so
  /// no query sees a tree without it.
  std::optional<DominanceInfo> domInfo;
  /// The condition under which control reaches a block from the block that
  /// dominates the merge being built.
  ConditionCache conditionCache;
};
} // namespace

bool CFRemover::sortAndCheck() {
  SmallPtrSet<Block *, 16> visited;
  SmallPtrSet<Block *, 16> emitted;
  for (Block &block : region) {
    Operation *terminator = getTerminatorOrNull(block);
    if (!terminator ||
        !isa<cf::BranchOp, cf::CondBranchOp, YieldOp>(terminator))
      return false;
    for (Operation &op : block)
      if (!isMemoryEffectFree(&op))
        return false;
    if (auto yield = dyn_cast<YieldOp>(terminator))
      yields.push_back(yield);

    // A predecessor not yet emitted is still on the walk's stack: it lies on
    // a cycle through this block.
    for (Block *sorted : llvm::inverse_post_order_ext(&block, visited)) {
      for (Block *pred : sorted->getPredecessors())
        if (!emitted.contains(pred))
          return false;
      emitted.insert(sorted);
      sortedBlocks.push_back(sorted);
    }
  }
  return true;
}

void CFRemover::createSingleExit() {
  KORVEL_ASSERT(!yields.empty(), "an acyclic region ends in a yield");
  if (yields.size() == 1) {
    resultYield = yields.front();
    return;
  }

  Location loc = region.getLoc();
  Block *exit = new Block();
  region.push_back(exit);
  for (Type type : yields.front().getYieldOperands().getTypes())
    exit->addArgument(type, loc);
  OpBuilder builder = OpBuilder::atBlockEnd(exit);
  resultYield = YieldOp::create(builder, loc, exit->getArguments());
  sortedBlocks.push_back(exit);

  for (YieldOp yield : yields) {
    builder.setInsertionPoint(yield);
    cf::BranchOp::create(builder, yield.getLoc(), exit,
                         yield.getYieldOperands());
    yield.erase();
  }
}

Condition CFRemover::getReachCondition(OpBuilder &builder, Block *dom,
                                       Block *target) {
  Condition cached = conditionCache.lookup({dom, target});
  if (!cached.isNull())
    return cached;
  conditionCache.try_emplace({dom, dom}, Condition::getTrue());

  ReachWalkSet walkSet{conditionCache, dom};
  for (Block *block : llvm::inverse_post_order_ext(target, walkSet)) {
    Condition reach = Condition::getFalse();
    for (BlockOperand &use : block->getUses()) {
      Operation *branch = use.getOwner();
      Condition predReach = conditionCache.lookup({dom, branch->getBlock()});
      auto condBranch = dyn_cast<cf::CondBranchOp>(branch);
      Condition contribution;
      if (!condBranch || condBranch.getTrueDest() == condBranch.getFalseDest())
        contribution = predReach;
      else
        contribution =
            andEdgeCondition(builder, predReach, condBranch.getCondition(),
                             /*negate=*/condBranch.getFalseDest() == block,
                             /*branchFirst=*/true);
      reach = orConditions(builder, reach, contribution);
    }
    conditionCache[{dom, block}] = reach;
  }
  return conditionCache.lookup({dom, target});
}

void CFRemover::addEdge(OpBuilder &builder, SmallVectorImpl<Value> &merged,
                        ValueRange values, Condition condition, bool negate,
                        Block *dom, Block *pred) {
  // The first edge supplies the default that later edges override.
  if (merged.empty()) {
    merged.assign(values.begin(), values.end());
    return;
  }

  Condition reach = getReachCondition(builder, dom, pred);
  Condition total = andEdgeCondition(builder, reach, condition, negate,
                                     /*branchFirst=*/false);
  for (unsigned i = 0, e = std::min<size_t>(merged.size(), values.size());
       i != e; ++i) {
    if (total.isFalse())
      continue;
    if (total.isTrue()) {
      merged[i] = values[i];
      continue;
    }
    merged[i] = builder.createOrFold<comb::MuxOp>(
        values[i].getLoc(), total.getValue(), values[i], merged[i], false);
  }
}

DominanceInfo &CFRemover::getDomInfo() {
  if (!domInfo)
    domInfo.emplace(region.getParentOp());
  return *domInfo;
}

void CFRemover::mergeBlock(Block *block, OpBuilder &builder) {
  SmallVector<Block *> preds;
  for (Block *pred : block->getPredecessors())
    if (reachable.contains(pred))
      preds.push_back(pred);
  // The nearest common dominator of a block and its predecessors is the
  // block's immediate dominator, which is the predecessor itself where there
  // is only one; the dominator tree is needed only where edges from several
  // blocks meet.
  Block *dom = block;
  if (!preds.empty() && llvm::all_equal(preds)) {
    dom = preds.front();
  } else {
    for (Block *pred : preds) {
      // The dominance test is constant time where the common-dominator walk
      // climbs the tree, which adds up over many predecessors of one block.
      if (!getDomInfo().dominates(dom, pred))
        dom = getDomInfo().findNearestCommonDominator(dom, pred);
    }
  }
  std::stable_partition(preds.begin(), preds.end(),
                        [&](Block *pred) { return pred == dom; });

  SmallVector<Value> merged;
  SmallPtrSet<Block *, 4> handled;
  for (Block *pred : preds) {
    if (!handled.insert(pred).second)
      continue;
    Operation *terminator = pred->getTerminator();
    if (auto branch = dyn_cast<cf::BranchOp>(terminator)) {
      addEdge(builder, merged, branch.getDestOperands(), Condition(),
              /*negate=*/false, dom, pred);
      continue;
    }
    auto condBranch = cast<cf::CondBranchOp>(terminator);
    if (condBranch.getTrueDest() == block &&
        condBranch.getFalseDest() == block) {
      SmallVector<Value> values;
      for (auto [trueValue, falseValue] :
           llvm::zip(condBranch.getTrueDestOperands(),
                     condBranch.getFalseDestOperands()))
        values.push_back(builder.createOrFold<comb::MuxOp>(
            trueValue.getLoc(), condBranch.getCondition(), trueValue,
            falseValue, false));
      addEdge(builder, merged, values, Condition(), /*negate=*/false, dom,
              pred);
    } else if (condBranch.getTrueDest() == block) {
      addEdge(builder, merged, condBranch.getTrueDestOperands(),
              condBranch.getCondition(), /*negate=*/false, dom, pred);
    } else {
      addEdge(builder, merged, condBranch.getFalseDestOperands(),
              condBranch.getCondition(), /*negate=*/true, dom, pred);
    }
  }

  for (auto [arg, value] : llvm::zip(block->getArguments(), merged))
    arg.replaceAllUsesWith(value);

  Block *entry = sortedBlocks.front();
  if (block == entry)
    return;
  entry->getOperations().splice(entry->getTerminator()->getIterator(),
                                block->getOperations(), block->begin(),
                                block->getTerminator()->getIterator());
}

void CFRemover::finish() {
  Block *entry = sortedBlocks.front();
  Operation *terminator = entry->getTerminator();
  if (terminator != resultYield.getOperation()) {
    resultYield->moveBefore(terminator);
    terminator->erase();
  }

  // Unreachable blocks may still use each other's values, so every
  // reference is dropped before the first block goes.
  auto others = llvm::drop_begin(sortedBlocks);
  for (Block *block : others)
    block->dropAllReferences();
  for (Block *block : others)
    block->erase();
}

void CFRemover::run() {
  if (region.empty() || region.hasOneBlock())
    return;
  // Nothing feeds arguments of the entry block, so there is no value to
  // replace them with.
  if (region.front().getNumArguments() != 0)
    return;
  if (!sortAndCheck())
    return;

  createSingleExit();

  // Every block comes after its predecessors, so one pass finds all blocks
  // reached from the entry.
  Block *entry = sortedBlocks.front();
  reachable.insert(entry);
  for (Block *block : llvm::drop_begin(sortedBlocks))
    if (llvm::any_of(block->getPredecessors(),
                     [&](Block *pred) { return reachable.contains(pred); }))
      reachable.insert(block);

  OpBuilder builder(entry->getTerminator());
  for (Block *block : sortedBlocks)
    if (reachable.contains(block))
      mergeBlock(block, builder);
  finish();
}

namespace {
struct RemoveControlFlowPass
    : public vesk::impl::RemoveControlFlowPassBase<RemoveControlFlowPass> {
  void runOnOperation() override;
};
} // namespace

void RemoveControlFlowPass::runOnOperation() {
  for (Block &block : getOperation().getBody())
    for (auto combinational : block.getOps<CombinationalOp>())
      CFRemover(combinational.getBody()).run();
}
