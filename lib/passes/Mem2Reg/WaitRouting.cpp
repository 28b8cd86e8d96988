//===- WaitRouting.cpp - route values across waits into block arguments ---===//
//
// Later passes read everything a process carries across a suspension from
// block arguments of the blocks where it resumes. Values computed before a
// wait and used after it are routed through the wait's destination operands,
// with further block arguments where different versions of a value meet, as
// SSA construction places them.
//
//===----------------------------------------------------------------------===//

#include "Mem2Reg.h"
#include "mlir/IR/RegionGraphTraits.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "support/OperandSegments.h"
#include "support/WaitLiveness.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/Support/GenericIteratedDominanceFrontier.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::mem2reg;

/// Appends `operands` to what `terminator` passes to `dest`: on every
/// successor that is `dest` for a branch, on the destination of a wait.
/// Terminators of any other kind are left alone.
void mem2reg::appendSuccessorOperands(Operation *terminator, Block *dest,
                                      ValueRange operands) {
  // The terminators of a body are nearly always these; their segment sizes
  // are updated in place rather than through a uniqued attribute.
  if (auto branch = dyn_cast<cf::BranchOp>(terminator)) {
    if (branch.getDest() == dest && !operands.empty())
      terminator->insertOperands(terminator->getNumOperands(), operands);
    return;
  }
  if (auto condBranch = dyn_cast<cf::CondBranchOp>(terminator)) {
    if (condBranch.getTrueDest() == dest)
      appendToOperandSegment(condBranch, /*trueDestOperands=*/1, operands);
    if (condBranch.getFalseDest() == dest)
      appendToOperandSegment(condBranch, /*falseDestOperands=*/2, operands);
    return;
  }
  if (auto wait = dyn_cast<WaitOp>(terminator)) {
    if (wait.getDest() == dest)
      appendToOperandSegment(wait, /*destOperands=*/3, operands);
    return;
  }
  if (auto branch = dyn_cast<BranchOpInterface>(terminator)) {
    for (unsigned i = 0, e = terminator->getNumSuccessors(); i != e; ++i)
      if (terminator->getSuccessor(i) == dest)
        branch.getSuccessorOperands(i).append(operands);
    return;
  }
  if (auto wait = dyn_cast<WaitOp>(terminator))
    if (wait.getDest() == dest)
      wait.getDestOperandsMutable().append(operands);
}

/// Routes every value that lives across a wait of `body` through the wait's
/// destination operands into block arguments, with further arguments where
/// different versions of the value meet. Slots and their projections stay
/// as they are: their probes and drives must remain visible to promotion.
void mem2reg::routeValuesAcrossWaits(
    Region &body, const llvm::SmallDenseSet<Value, 4> &promotable) {
  SmallVector<WaitOp> waits;
  for (Block &block : body)
    if (auto wait = dyn_cast_or_null<WaitOp>(getTerminatorOrNull(&block)))
      waits.push_back(wait);
  if (waits.empty())
    return;
  // Only values live out of a wait block are routed; when there are none,
  // nothing below would change the body.
  auto isNeverRouted = [&](Value value) {
    if (promotable.contains(value))
      return true;
    Operation *defOp = value.getDefiningOp();
    return defOp && defOp->hasTrait<OpTrait::ConstantLike>();
  };
  if (!hasValueLiveAcrossWait(body, isNeverRouted))
    return;

  DominanceInfo domInfo;
  llvm::DominatorTreeBase<Block, false> &domTree = domInfo.getDomTree(&body);

  // The live ranges of the values that escape their block, the only ones
  // live out anywhere, in IR order, so that the arguments added to a block
  // come out the same on every run. They are taken before any value is
  // routed, as routing adds arguments and uses.
  struct LiveRange {
    Value value;
    SmallPtrSet<Block *, 16> liveIn;
  };
  SmallVector<LiveRange> ranges;
  SmallPtrSet<Block *, 16> liveIn;
  auto addRange = [&](Value value, Block *defBlock) {
    liveIn.clear();
    if (collectLiveInBlocks(body, value, defBlock, liveIn))
      ranges.push_back({value, liveIn});
  };
  for (Block &block : body) {
    for (BlockArgument arg : block.getArguments())
      addRange(arg, &block);
    for (Operation &op : block)
      for (Value result : op.getResults())
        addRange(result, &block);
  }
  auto isLiveOut = [](const LiveRange &range, Block *block) {
    if (block == Value(range.value).getParentBlock())
      return true;
    return llvm::any_of(block->getSuccessors(), [&](Block *succ) {
      return range.liveIn.contains(succ);
    });
  };

  DenseSet<Value> handled;
  for (WaitOp wait : waits) {
    for (const LiveRange &range : ranges) {
      Value value = range.value;
      if (!isLiveOut(range, wait->getBlock()))
        continue;
      if (value.getParentRegion() != &body || promotable.contains(value))
        continue;
      if (Operation *defOp = value.getDefiningOp())
        if (defOp->hasTrait<OpTrait::ConstantLike>())
          continue;
      if (!handled.insert(value).second)
        continue;
      // Code that control flow never reaches has no dominator tree node.
      if (!domInfo.isReachableFromEntry(value.getParentBlock()))
        continue;

      SmallVector<WaitOp> crossed;
      for (WaitOp other : waits) {
        if (isLiveOut(range, other->getBlock()) &&
            domInfo.isReachableFromEntry(other->getBlock()) &&
            domInfo.properlyDominates(value, other))
          crossed.push_back(other);
      }
      if (crossed.empty())
        continue;

      SmallPtrSet<Block *, 8> defBlocks;
      defBlocks.insert(value.getParentBlock());
      for (WaitOp other : crossed)
        defBlocks.insert(other.getDest());
      const SmallPtrSet<Block *, 16> &liveInBlocks = range.liveIn;

      llvm::IDFCalculatorBase<Block, false> idf(domTree);
      idf.setDefiningBlocks(defBlocks);
      idf.setLiveInBlocks(liveInBlocks);
      SmallVector<Block *> frontier;
      idf.calculate(frontier);
      SmallPtrSet<Block *, 8> mergeBlocks(frontier.begin(), frontier.end());
      for (WaitOp other : crossed)
        mergeBlocks.insert(other.getDest());

      // Give each block the version of the value that reaches it, walking
      // the dominator tree from the definition.
      SmallVector<std::pair<llvm::DomTreeNodeBase<Block> *, Value>> stack;
      stack.push_back({domTree.getNode(value.getParentBlock()), value});
      while (!stack.empty()) {
        auto [node, reaching] = stack.pop_back_val();
        Block *block = node->getBlock();
        if (mergeBlocks.contains(block))
          reaching = block->addArgument(value.getType(), value.getLoc());
        if (reaching != value)
          for (Operation &op : *block)
            op.replaceUsesOfWith(value, reaching);
        if (Operation *terminator = getTerminatorOrNull(block)) {
          if (isa<BranchOpInterface>(terminator)) {
            SmallPtrSet<Block *, 2> done;
            for (Block *succ : terminator->getSuccessors())
              if (mergeBlocks.contains(succ) && done.insert(succ).second)
                appendSuccessorOperands(terminator, succ, reaching);
          } else if (auto succWait = dyn_cast<WaitOp>(terminator)) {
            if (mergeBlocks.contains(succWait.getDest()))
              appendSuccessorOperands(terminator, succWait.getDest(), reaching);
          }
        }
        for (llvm::DomTreeNodeBase<Block> *child : node->children())
          stack.push_back({child, reaching});
      }

      // Unreachable blocks are not in the dominator tree; those that jump
      // into a merge block still have to pass an operand for the new
      // argument, and dominance is not checked in them.
      for (Block *merge : mergeBlocks) {
        SmallPtrSet<Block *, 4> done;
        for (Block *pred : merge->getPredecessors())
          if (!domInfo.isReachableFromEntry(pred) && done.insert(pred).second)
            if (Operation *terminator = getTerminatorOrNull(pred))
              appendSuccessorOperands(terminator, merge, value);
      }
    }
  }
}
