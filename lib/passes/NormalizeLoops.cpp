//===- NormalizeLoops.cpp - count every counted loop from 0 by 1 ----------===//
//
// Loop unrolling takes loops that count from 0 by 1 while unsigned-less-than
// a bound. Front ends write loops that start anywhere, count up or down by
// any step and stop on any comparison. Such a loop gets a second induction
// variable counting its iterations from 0 by 1, and its exit tests that
// counter against the exact trip count instead. The original variable stays
// as it was, carried round the loop: comb has no multiplier to rebuild it as
// initial + counter * step, and once the loop is unrolled its chain of
// constant additions folds to the constant of each copy.
//
// A body ending in an if/else whose arms both branch back has no single
// latch, which unrolling needs; such back edges first meet in a new block.
//
// The trip count is found by running the loop's test in the variable's own
// width. Loops whose variable wraps round before the loop ends, that never
// end, or that run more often than unrolling copies a body are left alone.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Analysis/CFGLoopInfo.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/Matchers.h"
#include "passes/Passes.h"
#include "support/ConstantIndex.h"
#include "support/ProceduralRegion.h"
#include "support/UnusedOpPruner.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_NORMALIZELOOPSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using comb::ICmpPredicate;

/// The most copies loop unrolling makes of one loop body.
static constexpr uint64_t kMaxTripCount = 1023;

namespace {
/// A loop counting a header argument from a constant by a constant step,
/// tested against a constant bound by its only exit.
struct CountedLoop {
  Block *header;
  /// The edges from inside the loop back to the header. Unrolling takes a
  /// single one; an if/else at the end of the body whose arms both branch
  /// back gives two, from one block or from two.
  SmallVector<BlockOperand *, 1> backEdges;
  cf::CondBranchOp exitBranch;
  /// Whether the exit is the false destination of the exit branch.
  bool exitOnFalse;
  BlockArgument indVar;
  /// Holds of (tested value, bound) as long as the loop goes on.
  ICmpPredicate predicate;
  /// Whether the exit tests the value passed back to the header rather than
  /// the header's argument (a loop tested at its end).
  bool testsNextValue;
  APInt initial;
  APInt step;
  APInt bound;
};
} // namespace

static bool isSigned(ICmpPredicate predicate) {
  return predicate == ICmpPredicate::slt || predicate == ICmpPredicate::sle ||
         predicate == ICmpPredicate::sgt || predicate == ICmpPredicate::sge;
}

static bool isUnsigned(ICmpPredicate predicate) {
  return predicate == ICmpPredicate::ult || predicate == ICmpPredicate::ule ||
         predicate == ICmpPredicate::ugt || predicate == ICmpPredicate::uge;
}

/// The forms loop unrolling takes as they are; rewriting them would change
/// nothing the unrolled hardware computes, only the IR on the way there.
static bool isUnrolledAsIs(const CountedLoop &loop, comb::ICmpOp cmp,
                           comb::AddOp next) {
  if (loop.testsNextValue || cmp.getLhs() != loop.indVar ||
      next.getInputs()[0] != loop.indVar)
    return false;
  switch (loop.predicate) {
  case ICmpPredicate::ult:
    return loop.step.isOne() && loop.initial.isZero() &&
           loop.bound.ule(kMaxTripCount);
  case ICmpPredicate::slt:
    return loop.step.isOne() && loop.initial.isZero() &&
           !loop.bound.isNegative() && loop.bound.sle(kMaxTripCount);
  case ICmpPredicate::eq:
    return loop.initial == loop.bound;
  default:
    return false;
  }
}

/// How often the loop's exit branch takes its edge into the loop, found by
/// running the test in the variable's width. None if the loop does not end
/// within the copies unrolling makes, or if its variable wraps round before
/// the loop ends: passes from the largest value of the comparison's order to
/// the smallest (unsigned for the unsigned predicates, signed for the signed
/// ones, either for equality and inequality) or back.
static std::optional<uint64_t> getTripCount(const CountedLoop &loop) {
  bool checkUnsigned = !isSigned(loop.predicate);
  bool checkSigned = !isUnsigned(loop.predicate);
  // The direction the variable moves in each order, fixed by its first step.
  std::optional<bool> upUnsigned, upSigned;
  bool monotoneUnsigned = true, monotoneSigned = true;
  APInt value = loop.initial;
  auto advance = [&] {
    APInt next = value + loop.step;
    bool up = next.ugt(value);
    if (!upUnsigned)
      upUnsigned = up;
    monotoneUnsigned &= *upUnsigned == up;
    up = next.sgt(value);
    if (!upSigned)
      upSigned = up;
    monotoneSigned &= *upSigned == up;
    value = next;
    return (checkUnsigned && monotoneUnsigned) ||
           (checkSigned && monotoneSigned);
  };
  if (loop.testsNextValue && !advance())
    return std::nullopt;
  for (uint64_t trips = 0; trips <= kMaxTripCount; ++trips) {
    if (!comb::applyICmpPredicate(loop.predicate, value, loop.bound))
      return trips;
    if (!advance())
      return std::nullopt;
  }
  return std::nullopt;
}

/// Recognises a counted loop that unrolling does not take as it is.
static std::optional<CountedLoop>
matchLoop(CFGLoop *cfgLoop, CFGLoopInfo &loopInfo, DominanceInfo &domInfo) {
  CountedLoop loop;
  loop.header = cfgLoop->getHeader();
  for (BlockOperand &use : loop.header->getUses())
    if (cfgLoop->contains(use.getOwner()->getBlock()))
      loop.backEdges.push_back(&use);
  if (loop.backEdges.empty())
    return std::nullopt;
  auto isBackEdge = [&](Operation *branch) {
    return cfgLoop->contains(branch->getBlock());
  };
  // The same refusals as unrolling's: a latch that also closes an enclosing
  // loop cannot be copied.
  for (CFGLoop *parent = cfgLoop->getParentLoop(); parent;
       parent = parent->getParentLoop()) {
    if (parent->getHeader() == loop.header)
      return std::nullopt;
    for (BlockOperand *edge : loop.backEdges)
      if (llvm::is_contained(edge->getOwner()->getBlock()->getSuccessors(),
                             parent->getHeader()))
        return std::nullopt;
  }

  // Only branches: a loop round a wait is no loop of one activation.
  BlockOperand *exitEdge = nullptr;
  for (Block *block : cfgLoop->getBlocks()) {
    if (block->empty() ||
        !isa<cf::BranchOp, cf::CondBranchOp>(block->getTerminator()))
      return std::nullopt;
    for (BlockOperand &successor : block->back().getBlockOperands()) {
      if (cfgLoop->contains(successor.get()))
        continue;
      if (exitEdge)
        return std::nullopt;
      exitEdge = &successor;
    }
  }
  if (!exitEdge)
    return std::nullopt;
  loop.exitBranch = dyn_cast<cf::CondBranchOp>(exitEdge->getOwner());
  if (!loop.exitBranch)
    return std::nullopt;
  // The test must run once in every iteration: not inside a nested loop,
  // and on every path round this one.
  Block *exiting = loop.exitBranch->getBlock();
  if (loopInfo.getLoopFor(exiting) != cfgLoop ||
      llvm::any_of(loop.backEdges, [&](BlockOperand *edge) {
        return !domInfo.dominates(exiting, edge->getOwner()->getBlock());
      }))
    return std::nullopt;
  loop.exitOnFalse = exitEdge->getOperandNumber() == 1;

  auto cmp = loop.exitBranch.getCondition().getDefiningOp<comb::ICmpOp>();
  if (!cmp)
    return std::nullopt;
  Value tested = cmp.getLhs();
  IntegerAttr boundAttr = getConstantInt(cmp.getRhs());
  ICmpPredicate predicate = cmp.getPredicate();
  if (!boundAttr) {
    tested = cmp.getRhs();
    boundAttr = getConstantInt(cmp.getLhs());
    predicate = comb::ICmpOp::getSwappedPredicate(predicate);
  }
  if (!boundAttr)
    return std::nullopt;
  loop.bound = boundAttr.getValue();
  loop.predicate = loop.exitOnFalse
                       ? predicate
                       : comb::ICmpOp::getNegatedPredicate(predicate);

  // The variable is the header argument tested directly, or the one whose
  // next value is tested.
  Value nextValue;
  auto findNext = [&](BlockArgument arg) -> LogicalResult {
    IntegerAttr initialAttr;
    nextValue = {};
    for (BlockOperand &use : loop.header->getUses()) {
      auto branch = dyn_cast<BranchOpInterface>(use.getOwner());
      if (!branch)
        return failure();
      SuccessorOperands operands =
          branch.getSuccessorOperands(use.getOperandNumber());
      unsigned index = arg.getArgNumber();
      Value passed = index < operands.size() ? operands[index] : Value();
      if (!passed)
        return failure();
      if (isBackEdge(branch)) {
        if (nextValue && nextValue != passed)
          return failure();
        nextValue = passed;
        continue;
      }
      IntegerAttr attr = getConstantInt(passed);
      if (!attr || (initialAttr && attr != initialAttr))
        return failure();
      initialAttr = attr;
    }
    if (!initialAttr || !nextValue)
      return failure();
    loop.initial = initialAttr.getValue();
    return success();
  };
  comb::AddOp add;
  auto matchStep = [&](BlockArgument arg) -> LogicalResult {
    add = nextValue.getDefiningOp<comb::AddOp>();
    if (!add || add.getInputs().size() != 2)
      return failure();
    Value other = add.getInputs()[0] == arg   ? add.getInputs()[1]
                  : add.getInputs()[1] == arg ? add.getInputs()[0]
                                              : Value();
    IntegerAttr stepAttr = getConstantInt(other);
    if (!stepAttr || stepAttr.getValue().isZero())
      return failure();
    loop.step = stepAttr.getValue();
    return success();
  };

  if (auto arg = dyn_cast<BlockArgument>(tested);
      arg && arg.getOwner() == loop.header) {
    loop.indVar = arg;
    loop.testsNextValue = false;
    if (failed(findNext(arg)) || failed(matchStep(arg)))
      return std::nullopt;
  } else {
    auto testedAdd = tested.getDefiningOp<comb::AddOp>();
    if (!testedAdd || testedAdd.getInputs().size() != 2)
      return std::nullopt;
    BlockArgument indVar;
    for (Value input : testedAdd.getInputs())
      if (auto candidate = dyn_cast<BlockArgument>(input);
          candidate && candidate.getOwner() == loop.header)
        indVar = candidate;
    if (!indVar || failed(findNext(indVar)) || nextValue != tested ||
        failed(matchStep(indVar)))
      return std::nullopt;
    loop.indVar = indVar;
    loop.testsNextValue = true;
  }
  if (loop.backEdges.size() == 1 && isUnrolledAsIs(loop, cmp, add))
    return std::nullopt;
  return loop;
}

/// Routes the back edges of a loop through a new block, which becomes its
/// only latch. Values every edge passes alike are passed on as they are; the
/// others become arguments of the new block.
static Block *mergeBackEdges(Block *header, ArrayRef<BlockOperand *> edges) {
  Location loc = edges.front()->getOwner()->getLoc();
  auto *merged = new Block();
  merged->insertAfter(edges.back()->getOwner()->getBlock());
  auto operandsOf = [](BlockOperand *edge) {
    return cast<BranchOpInterface>(edge->getOwner())
        .getSuccessorOperands(edge->getOperandNumber());
  };
  SmallVector<Value> passed;
  SmallVector<unsigned> differing;
  for (BlockArgument arg : header->getArguments()) {
    unsigned index = arg.getArgNumber();
    Value first = operandsOf(edges.front())[index];
    if (llvm::all_of(edges, [&](BlockOperand *edge) {
          return operandsOf(edge)[index] == first;
        })) {
      passed.push_back(first);
      continue;
    }
    passed.push_back(merged->addArgument(arg.getType(), arg.getLoc()));
    differing.push_back(index);
  }
  for (BlockOperand *edge : edges) {
    SuccessorOperands operands = operandsOf(edge);
    SmallVector<Value> kept;
    for (unsigned index : differing)
      kept.push_back(operands[index]);
    operands.getMutableForwardedOperands().assign(kept);
    edge->set(merged);
  }
  OpBuilder builder = OpBuilder::atBlockEnd(merged);
  cf::BranchOp::create(builder, loc, header, passed);
  return merged;
}

/// Gives the loop a counter from 0 by 1 and makes the exit test it against
/// the trip count.
static void normalize(const CountedLoop &loop, uint64_t tripCount) {
  Block *latch = loop.backEdges.front()->getOwner()->getBlock();
  if (loop.backEdges.size() > 1)
    latch = mergeBackEdges(loop.header, loop.backEdges);
  Location loc = loop.indVar.getLoc();
  auto type = cast<IntegerType>(loop.indVar.getType());
  BlockArgument counter = loop.header->addArgument(type, loc);
  OpBuilder builder(loop.header->getParent()->getContext());

  SmallVector<BlockOperand *> uses;
  for (BlockOperand &use : loop.header->getUses())
    uses.push_back(&use);
  for (BlockOperand *use : uses) {
    auto branch = cast<BranchOpInterface>(use->getOwner());
    builder.setInsertionPoint(branch);
    Value passed;
    if (branch->getBlock() == latch) {
      Value one =
          hw::ConstantOp::create(builder, loc, APInt(type.getWidth(), 1));
      passed =
          comb::AddOp::create(builder, loc, type, ValueRange{counter, one});
    } else {
      passed = hw::ConstantOp::create(builder, loc, APInt(type.getWidth(), 0));
    }
    branch.getSuccessorOperands(use->getOperandNumber()).append(passed);
  }

  cf::CondBranchOp branch = loop.exitBranch;
  auto oldCmp = branch.getCondition().getDefiningOp<comb::ICmpOp>();
  builder.setInsertionPoint(branch);
  Value bound =
      hw::ConstantOp::create(builder, loc, APInt(type.getWidth(), tripCount));
  Value test = comb::ICmpOp::create(builder, oldCmp.getLoc(),
                                    loop.exitOnFalse ? ICmpPredicate::ult
                                                     : ICmpPredicate::uge,
                                    counter, bound);
  branch.getConditionMutable().assign(test);
  UnusedOpPruner pruner;
  pruner.markForPruning(oldCmp.getOperation());
  pruner.eraseNow();
}

/// Normalizes the counted loops of one region, outer loops first. A rewrite
/// that adds no block leaves the analyses valid; one that merges back edges
/// adds a block, so the analyses are built again and the walk starts over
/// (the loops already normalized are then in the form unrolling takes).
/// Whether `region` has a cycle through blocks that all end in a branch.
/// Every loop that matchLoop takes is such a cycle; without one, the
/// dominator tree and the loop analysis need not be built. Most process
/// bodies only cycle round their waits.
static bool hasBranchCycle(Region &region) {
  auto endsInBranch = [](Block *block) {
    return !block->empty() &&
           isa<cf::BranchOp, cf::CondBranchOp>(block->back());
  };
  // Depth-first, with the blocks on the current path marked: an edge back
  // to one of them closes a cycle.
  llvm::SmallPtrSet<Block *, 16> visited, onPath;
  SmallVector<std::pair<Block *, unsigned>, 16> stack;
  for (Block &root : region) {
    if (!endsInBranch(&root) || !visited.insert(&root).second)
      continue;
    stack.push_back({&root, 0});
    onPath.insert(&root);
    while (!stack.empty()) {
      auto &[block, next] = stack.back();
      if (next == block->getNumSuccessors()) {
        onPath.erase(block);
        stack.pop_back();
        continue;
      }
      Block *succ = block->getSuccessor(next++);
      if (onPath.contains(succ))
        return true;
      if (!endsInBranch(succ) || !visited.insert(succ).second)
        continue;
      stack.push_back({succ, 0});
      onPath.insert(succ);
    }
  }
  return false;
}

static void normalizeLoops(Region &region) {
  if (region.empty() || region.hasOneBlock() || !hasBranchCycle(region))
    return;
  bool restart = true;
  while (restart) {
    restart = false;
    DominanceInfo domInfo(region.getParentOp());
    CFGLoopInfo loopInfo(domInfo.getDomTree(&region));
    for (CFGLoop *cfgLoop : loopInfo.getLoopsInPreorder()) {
      std::optional<CountedLoop> loop = matchLoop(cfgLoop, loopInfo, domInfo);
      if (!loop)
        continue;
      std::optional<uint64_t> tripCount = getTripCount(*loop);
      if (!tripCount)
        continue;
      normalize(*loop, *tripCount);
      if (loop->backEdges.size() > 1) {
        restart = true;
        break;
      }
    }
  }
}

namespace {
struct NormalizeLoopsPass
    : public vesk::impl::NormalizeLoopsPassBase<NormalizeLoopsPass> {
  void runOnOperation() override {
    getOperation()->walk([](Operation *op) {
      // The trait is looked up through the op's registration; most ops
      // have no region to ask about.
      if (op->getNumRegions() != 0 && op->hasTrait<ProceduralRegion>())
        for (Region &region : op->getRegions())
          normalizeLoops(region);
    });
  }
};
} // namespace
