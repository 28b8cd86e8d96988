//===- UnrollLoops.cpp - unroll counted loops in combinational code ------===//
//
// Control-flow removal only flattens acyclic bodies. Loops whose trip count is
// a compile-time constant are replaced here by that many copies of their
// blocks, chained one after the other, each with the induction variable fixed
// to a constant. Loops of any other shape are left as they are.
//
//===----------------------------------------------------------------------===//

#include "support/UnrollLoops.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Analysis/CFGLoopInfo.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/RegionGraphTraits.h"
#include "passes/Passes.h"
#include "support/ConstantIndex.h"
#include "support/Refusals.h"
#include "support/UnusedOpPruner.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/PostOrderIterator.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/Support/MathExtras.h"
#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_UNROLLLOOPSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

namespace {
/// A counted loop accepted for unrolling.
struct Loop {
  CFGLoop *loop;
  /// The one successor operand inside the loop that leads out of it.
  BlockOperand *exitEdge;
  Value exitCondition;
  /// Whether the exit is the false destination of the exit branch.
  bool exitOnFalse;
  Value indVar;
  /// What the latch passes to the header for the induction variable.
  Value nextValue;
  /// Holds of (induction variable, bound) as long as the loop goes on.
  comb::ICmpPredicate predicate;
  APInt step;
  APInt initial;
  APInt bound;
  /// How many times the exit branch takes its edge into the loop.
  uint32_t tripCount;
};
} // namespace

/// How often the exit branch continues the loop, for the counting forms that
/// are unrolled. At most 1023, which keeps the copies of one loop in bounds.
static std::optional<uint32_t> getTripCount(comb::ICmpPredicate predicate,
                                            const APInt &step,
                                            const APInt &initial,
                                            const APInt &bound) {
  switch (predicate) {
  case comb::ICmpPredicate::ult:
    if (step.isOne() && initial.isZero() && bound.ult(1024))
      return bound.getZExtValue();
    return std::nullopt;
  case comb::ICmpPredicate::slt:
    if (step.isOne() && initial.isZero() && !bound.isNegative() &&
        bound.slt(1024))
      return bound.getZExtValue();
    return std::nullopt;
  case comb::ICmpPredicate::eq:
    if (!step.isZero() && initial == bound)
      return 1;
    return std::nullopt;
  default:
    return std::nullopt;
  }
}

/// Recognises a loop counting a header argument from a constant by a constant
/// step up to a constant bound, tested by its only exit.
/// Where it refuses one, says why in `reason` if given.
static std::optional<Loop> matchLoop(CFGLoop *cfgLoop, DominanceInfo &domInfo,
                                     std::string *reason = nullptr) {
  auto refuse = [&](const Twine &why) -> std::optional<Loop> {
    if (reason)
      *reason = why.str();
    return std::nullopt;
  };
  Block *header = cfgLoop->getHeader();
  Block *latch = cfgLoop->getLoopLatch();
  if (!latch)
    return refuse("the loop has no single latch");

  // Copying a latch that also closes an enclosing loop would duplicate that
  // loop's back edge.
  for (CFGLoop *parent = cfgLoop->getParentLoop(); parent;
       parent = parent->getParentLoop())
    if (parent->getHeader() == header ||
        llvm::is_contained(latch->getSuccessors(), parent->getHeader()))
      return refuse(
          "the loop shares its header or latch with an enclosing loop");

  BlockOperand *exitEdge = nullptr;
  for (Block *block : cfgLoop->getBlocks()) {
    if (block->empty())
      continue;
    for (BlockOperand &successor : block->back().getBlockOperands()) {
      if (cfgLoop->contains(successor.get()))
        continue;
      if (exitEdge)
        return refuse("the loop has several exits");
      exitEdge = &successor;
    }
  }
  if (!exitEdge)
    return refuse("the loop has no exit");
  auto exitBranch = dyn_cast<cf::CondBranchOp>(exitEdge->getOwner());
  if (!exitBranch)
    return refuse("the loop's exit is not a conditional branch");
  // The trip count counts passes through the exit test, so the test must be
  // passed once in every iteration; otherwise the last, untested path round
  // the loop would survive unrolling with the induction variable pinned.
  if (!domInfo.dominates(exitBranch->getBlock(), latch))
    return refuse("the loop's exit test is not passed in every iteration");

  Loop loop;
  loop.loop = cfgLoop;
  loop.exitEdge = exitEdge;
  loop.exitCondition = exitBranch.getCondition();
  loop.exitOnFalse = exitEdge->getOperandNumber() == 1;

  auto cmp = loop.exitCondition.getDefiningOp<comb::ICmpOp>();
  if (!cmp)
    return refuse("the loop's exit test is not a comparison");
  IntegerAttr boundAttr = getConstantInt(cmp.getRhs());
  if (!boundAttr)
    return refuse("loop bound is not a constant");
  loop.bound = boundAttr.getValue();
  loop.predicate = loop.exitOnFalse
                       ? cmp.getPredicate()
                       : comb::ICmpOp::getNegatedPredicate(cmp.getPredicate());

  auto indVar = dyn_cast<BlockArgument>(cmp.getLhs());
  if (!indVar || indVar.getOwner() != header)
    return refuse(
        "the loop's exit test does not compare a counter of the loop");
  loop.indVar = indVar;

  unsigned index = indVar.getArgNumber();
  IntegerAttr initialAttr;
  for (BlockOperand &use : header->getUses()) {
    auto branch = dyn_cast<BranchOpInterface>(use.getOwner());
    if (!branch)
      return refuse(
          "the loop is entered in a way the unroller does not follow");
    SuccessorOperands operands =
        branch.getSuccessorOperands(use.getOperandNumber());
    Value passed = index < operands.size() ? operands[index] : Value();
    if (!passed)
      return refuse("the loop's counter is not passed on every edge");
    if (branch->getBlock() == latch) {
      loop.nextValue = passed;
      continue;
    }
    IntegerAttr attr = getConstantInt(passed);
    if (!attr || (initialAttr && attr != initialAttr))
      return refuse("the loop's counter does not start at a constant");
    initialAttr = attr;
  }
  if (!initialAttr || !loop.nextValue)
    return refuse("the loop's counter does not start at a constant");
  loop.initial = initialAttr.getValue();

  auto add = loop.nextValue.getDefiningOp<comb::AddOp>();
  if (!add || add.getInputs().size() != 2 || add.getInputs()[0] != indVar)
    return refuse("the loop's counter is not a sum of itself and a step");
  IntegerAttr stepAttr = getConstantInt(add.getInputs()[1]);
  if (!stepAttr)
    return refuse("the loop's step is not a constant");
  loop.step = stepAttr.getValue();

  std::optional<uint32_t> tripCount =
      getTripCount(loop.predicate, loop.step, loop.initial, loop.bound);
  if (!tripCount) {
    bool counts = loop.predicate == comb::ICmpPredicate::ult ||
                  (loop.predicate == comb::ICmpPredicate::slt &&
                   !loop.bound.isNegative());
    if (counts && loop.step.isOne() && loop.initial.isZero())
      return refuse("trip count " +
                    llvm::toString(loop.bound, 10, /*Signed=*/false) +
                    " exceeds the unroll limit 1024");
    return refuse("the loop does not count from 0 by 1 to its bound");
  }
  loop.tripCount = *tripCount;
  return loop;
}

/// Replaces a loop's exit branch by an unconditional branch along its exit
/// edge or along its edge into the loop.
static void replaceExitBranch(cf::CondBranchOp branch, bool exitOnFalse,
                              bool takeExit, OpBuilder &builder,
                              UnusedOpPruner &pruner) {
  builder.setInsertionPoint(branch);
  if (exitOnFalse != takeExit)
    cf::BranchOp::create(builder, branch.getLoc(), branch.getTrueDest(),
                         branch.getTrueDestOperands());
  else
    cf::BranchOp::create(builder, branch.getLoc(), branch.getFalseDest(),
                         branch.getFalseDestOperands());
  pruner.eraseNow(branch);
}

/// Whether control can run in a circle in `region`. A region without a cycle
/// has no loop to unroll, so the dominance and loop analyses need not be
/// built for it.
static bool hasCycle(Region &region) {
  // In a depth-first walk a successor that is not finished yet is still on
  // the walk's stack, so the edge to it closes a cycle.
  SmallPtrSet<Block *, 16> visited;
  SmallPtrSet<Block *, 16> finished;
  for (Block &block : region) {
    // Setting up a walk costs more than the walk from a visited block,
    // which finds nothing.
    if (visited.contains(&block))
      continue;
    for (Block *done : llvm::post_order_ext(&block, visited)) {
      for (Block *successor : done->getSuccessors())
        if (!finished.contains(successor))
          return true;
      finished.insert(done);
    }
  }
  return false;
}

/// The number of operations unrolling `loops` creates in their region, or a
/// number above `limit` once it is passed. Inner loops are unrolled first, so
/// an enclosing loop copies their unrolled bodies: nested trip counts
/// multiply. `loopsInPreorder` lists every loop of the region, accepted or
/// not, outer loops first.
static uint64_t countUnrolledOps(ArrayRef<CFGLoop *> loopsInPreorder,
                                 CFGLoopInfo &loopInfo, ArrayRef<Loop> loops,
                                 uint64_t limit) {
  DenseMap<CFGLoop *, uint32_t> tripCounts;
  for (const Loop &loop : loops)
    tripCounts[loop.loop] = loop.tripCount;

  // The operations of each loop once the loops nested in it are unrolled.
  DenseMap<CFGLoop *, uint64_t> sizes;
  uint64_t created = 0;
  for (CFGLoop *cfgLoop : llvm::reverse(loopsInPreorder)) {
    uint64_t size = 0;
    for (Block *block : cfgLoop->getBlocks())
      if (loopInfo.getLoopFor(block) == cfgLoop)
        block->walk([&](Operation *) { ++size; });
    for (CFGLoop *inner : cfgLoop->getSubLoops())
      size = llvm::SaturatingAdd(size, sizes.lookup(inner));

    auto it = tripCounts.find(cfgLoop);
    if (it != tripCounts.end()) {
      // Each copy also gets the constant for its induction variable.
      uint64_t perCopy = llvm::SaturatingAdd(size, uint64_t(1));
      created =
          llvm::SaturatingMultiplyAdd(perCopy, uint64_t(it->second), created);
      size = llvm::SaturatingMultiply(size, uint64_t(it->second) + 1);
    }
    if (created > limit)
      return created;
    sizes[cfgLoop] = size;
  }
  return created;
}

namespace {
/// Unrolls the accepted loops of one region, keeping the loop analysis up to
/// date as blocks come and go.
class LoopUnroller {
public:
  LoopUnroller(Region &region, CFGLoopInfo &loopInfo);
  void unroll(const Loop &loop);

private:
  SmallVector<Block *> getBlocksInOrder(CFGLoop *loop);
  SmallVector<Block *> copyBlocks(ArrayRef<Block *> blocks, Block *before,
                                  IRMapping &mapping, bool definedInOrder);
  void removeDeadBlocks(CFGLoop *loop, ArrayRef<Block *> blocks,
                        UnusedOpPruner &pruner);
  void mergeChains(CFGLoop *loop, ArrayRef<Block *> blocks);
  void forgetBlock(Block *block);

  Region &region;
  CFGLoopInfo &loopInfo;
  /// A key per block that sorts like the region's block list. Copies go
  /// right before a loop header, which is unrolled only once, so they share
  /// a rank just below the header's and are told apart by creation order.
  DenseMap<Block *, std::pair<uint64_t, uint64_t>> blockOrder;
  uint64_t numCopies = 0;
};
} // namespace

LoopUnroller::LoopUnroller(Region &region, CFGLoopInfo &loopInfo)
    : region(region), loopInfo(loopInfo) {
  uint64_t rank = 0;
  for (Block &block : region) {
    rank += 2;
    blockOrder[&block] = {rank, 0};
  }
}

/// The loop's blocks in region order. Erased blocks leave the loops' block
/// sets at once but their block vectors only here, so that erasing a block
/// costs no scan of the vectors of every enclosing loop.
SmallVector<Block *> LoopUnroller::getBlocksInOrder(CFGLoop *loop) {
  SmallPtrSet<Block *, 16> seen;
  llvm::erase_if(loop->getBlocksVector(), [&](Block *block) {
    return !loop->contains(block) || !seen.insert(block).second;
  });
  SmallVector<Block *> blocks(loop->getBlocks());
  llvm::sort(blocks, [&](Block *a, Block *b) {
    return blockOrder.lookup(a) < blockOrder.lookup(b);
  });
  return blocks;
}

/// Copies `blocks` in front of `before`: blocks and arguments first, then the
/// operations without operands, then operands and nested regions, so that
/// references to blocks and values further down resolve. Where
/// `definedInOrder` tells that no operation uses a value of the loop defined
/// further down, and none has a region, each operation is cloned with its
/// final operands at once.
SmallVector<Block *> LoopUnroller::copyBlocks(ArrayRef<Block *> blocks,
                                              Block *before, IRMapping &mapping,
                                              bool definedInOrder) {
  uint64_t rank = blockOrder.lookup(before).first - 1;
  SmallVector<Block *> copies;
  // Maps the blocks only, so that clones made with it keep the operands of
  // the original.
  IRMapping blockMapping;
  for (Block *block : blocks) {
    auto *copy = new Block();
    for (BlockArgument arg : block->getArguments())
      mapping.map(arg, copy->addArgument(arg.getType(), arg.getLoc()));
    mapping.map(block, copy);
    blockMapping.map(block, copy);
    region.getBlocks().insert(before->getIterator(), copy);
    blockOrder[copy] = {rank, ++numCopies};
    copies.push_back(copy);
  }

  // Clones that start out with the original's operands hold them inline;
  // adding operands to a clone made without any would move them to a
  // separate allocation. The operands that refer to the loop are then set to
  // their copies below, so each value gains its uses in the same order as if
  // every operand were set there. Nested regions are cloned only below, so
  // where there are any, every operand waits for its operation's turn too:
  // a value from outside would otherwise gain the uses of later operations
  // before those in the bodies of earlier ones.
  if (definedInOrder) {
    // Each operand is set as its operation is cloned, in the order of the
    // operations, just as the second round below would set them.
    auto options = Operation::CloneOptions::all().cloneRegions(false);
    for (auto [block, copy] : llvm::zip(blocks, copies))
      for (Operation &op : *block)
        copy->push_back(op.clone(mapping, options));
    return copies;
  }

  bool hasNestedRegions = llvm::any_of(blocks, [](Block *block) {
    return llvm::any_of(*block,
                        [](Operation &op) { return op.getNumRegions() != 0; });
  });
  auto options =
      Operation::CloneOptions::all().cloneRegions(false).cloneOperands(
          !hasNestedRegions);
  for (auto [block, copy] : llvm::zip(blocks, copies)) {
    for (Operation &op : *block) {
      Operation *clone = op.clone(blockMapping, options);
      copy->push_back(clone);
      for (auto [result, cloneResult] :
           llvm::zip(op.getResults(), clone->getResults())) {
        mapping.map(result, cloneResult);
        blockMapping.erase(result);
      }
    }
  }

  SmallVector<Value> operands;
  for (auto [block, copy] : llvm::zip(blocks, copies)) {
    for (auto [op, clone] : llvm::zip(*block, *copy)) {
      if (!hasNestedRegions) {
        for (OpOperand &operand : clone.getOpOperands())
          if (Value copied = mapping.lookupOrNull(operand.get()))
            operand.set(copied);
        continue;
      }
      operands.clear();
      for (Value operand : op.getOperands())
        operands.push_back(mapping.lookupOrDefault(operand));
      clone.setOperands(operands);
      for (auto [from, to] : llvm::zip(op.getRegions(), clone.getRegions()))
        from.cloneInto(&to, mapping);
    }
  }
  return copies;
}

/// Erases the blocks of the loop that control can no longer reach. Blocks
/// entered from outside the loop stay, and so does everything they reach or
/// use: unreachable code outside the loop may branch into it or use its
/// values, and erasing those would leave dangling references.
void LoopUnroller::removeDeadBlocks(CFGLoop *loop, ArrayRef<Block *> blocks,
                                    UnusedOpPruner &pruner) {
  SmallPtrSet<Block *, 16> live;
  SmallVector<Block *> worklist;
  auto keep = [&](Block *block) {
    if (block && loop->contains(block) && live.insert(block).second)
      worklist.push_back(block);
  };
  auto isOutside = [&](Block *block) { return !loop->contains(block); };
  // Most uses lie in the block of their value, which is no use from outside
  // and needs no search for the enclosing block of the region.
  auto isUsedOutside = [&](Block *block, Value value) {
    return llvm::any_of(value.getUsers(), [&](Operation *user) {
      Block *userBlock = user->getBlock();
      return userBlock != block &&
             isOutside(region.findAncestorBlockInRegion(*userBlock));
    });
  };
  auto propagate = [&] {
    while (!worklist.empty()) {
      Block *block = worklist.pop_back_val();
      for (Block *successor : block->getSuccessors())
        keep(successor);
      // A value of the block itself keeps nothing new.
      block->walk([&](Operation *op) {
        for (Value operand : op->getOperands()) {
          Block *defBlock = operand.getParentBlock();
          if (defBlock != block)
            keep(region.findAncestorBlockInRegion(*defBlock));
        }
      });
    }
  };

  // The live blocks are those reached from the blocks entered or used from
  // outside. Entries are cheap to find and reach most of the loop, so the
  // users of values are searched only in blocks not yet known to be live.
  for (Block *block : blocks)
    if (llvm::any_of(block->getPredecessors(), isOutside))
      keep(block);
  propagate();
  for (Block *block : blocks) {
    if (live.contains(block))
      continue;
    auto isUsedOutsideBlock = [&](Value value) {
      return isUsedOutside(block, value);
    };
    if (llvm::any_of(block->getArguments(), isUsedOutsideBlock) ||
        llvm::any_of(*block, [&](Operation &op) {
          return llvm::any_of(op.getResults(), isUsedOutsideBlock);
        }))
      keep(block);
  }
  propagate();

  SmallVector<Block *> dead;
  for (Block *block : blocks)
    if (!live.contains(block))
      dead.push_back(block);
  for (Block *block : dead) {
    for (BlockArgument arg : block->getArguments())
      pruner.pendingArgs.erase(arg);
    for (Operation &op : *block) {
      pruner.pendingOps.erase(&op);
      op.dropAllReferences();
    }
  }
  for (Block *block : dead) {
    block->dropAllDefinedValueUses();
    forgetBlock(block);
    block->erase();
  }
}

/// Folds each block of the loop that is the only way into its successor
/// together with that successor.
void LoopUnroller::mergeChains(CFGLoop *loop, ArrayRef<Block *> blocks) {
  for (Block *block : blocks) {
    // Blocks erased so far have left the loop; their pointers are only
    // compared, never followed.
    if (!loop->contains(block))
      continue;
    while (auto branch = dyn_cast<cf::BranchOp>(block->getTerminator())) {
      Block *dest = branch.getDest();
      if (dest == block || !loop->contains(dest) ||
          !dest->getSinglePredecessor())
        break;
      for (auto [arg, operand] :
           llvm::zip(dest->getArguments(), branch.getDestOperands()))
        arg.replaceAllUsesWith(operand);
      block->getOperations().splice(branch->getIterator(),
                                    dest->getOperations());
      branch->erase();
      forgetBlock(dest);
      dest->erase();
    }
  }
}

/// Whether `blocks`, in this order, define every value of theirs that an
/// operation among them uses before that operation, and hold no operation
/// with a region.
static bool isDefinedInOrder(ArrayRef<Block *> blocks) {
  llvm::SmallPtrSet<Block *, 16> loopBlocks(blocks.begin(), blocks.end());
  llvm::SmallPtrSet<Block *, 16> copied;
  llvm::SmallPtrSet<Operation *, 32> defined;
  for (Block *block : blocks) {
    for (Operation &op : *block) {
      if (op.getNumRegions() != 0)
        return false;
      for (Value operand : op.getOperands()) {
        Operation *def = operand.getDefiningOp();
        if (!def) {
          // Arguments are mapped before any operation is cloned.
          continue;
        }
        Block *defBlock = def->getBlock();
        if (loopBlocks.contains(defBlock) && !copied.contains(defBlock) &&
            !defined.contains(def))
          return false;
      }
      defined.insert(&op);
    }
    copied.insert(block);
  }
  return true;
}

void LoopUnroller::forgetBlock(Block *block) {
  for (CFGLoop *loop = loopInfo.getLoopFor(block); loop;
       loop = loop->getParentLoop())
    loop->getBlocksSet().erase(block);
  loopInfo.changeLoopFor(block, nullptr);
  blockOrder.erase(block);
}

void LoopUnroller::unroll(const Loop &loop) {
  CFGLoop *cfgLoop = loop.loop;
  Block *header = cfgLoop->getHeader();
  Block *latch = cfgLoop->getLoopLatch();
  if (!latch)
    return;
  SmallVector<Block *> blocks = getBlocksInOrder(cfgLoop);
  auto exitBranch = cast<cf::CondBranchOp>(loop.exitEdge->getOwner());
  Block *exitingBlock = exitBranch->getBlock();
  Value indVar = loop.indVar;
  Location indVarLoc = indVar.getLoc();
  OpBuilder builder(region.getContext());
  UnusedOpPruner pruner;
  APInt current = loop.initial;

  // The loop's blocks in region order once the copies stand before the
  // header.
  auto headerPos = llvm::find(blocks, header);
  SmallVector<Block *> unrolled(blocks.begin(), headerPos);

  // The copies all have the blocks' shape, so the order is checked once.
  bool definedInOrder = isDefinedInOrder(blocks);
  for (uint32_t i = 0; i < loop.tripCount; ++i) {
    IRMapping mapping;
    SmallVector<Block *> copies =
        copyBlocks(blocks, header, mapping, definedInOrder);
    Block *copyHeader = mapping.lookup(header);

    Value copyIndVar = mapping.lookup(indVar);
    pruner.markForPruning(copyIndVar);
    builder.setInsertionPointToStart(copyHeader);
    Value constant = hw::ConstantOp::create(builder, indVarLoc, current);
    copyIndVar.replaceAllUsesWith(constant);

    // The copy is entered where the loop was entered so far: by the entry
    // edges first, then by the back edge of the previous copy.
    for (BlockOperand &use : llvm::make_early_inc_range(header->getUses()))
      if (use.getOwner()->getBlock() != latch)
        use.set(copyHeader);
    for (BlockOperand &successor :
         mapping.lookup(latch)->back().getBlockOperands())
      if (successor.get() == copyHeader)
        successor.set(header);

    auto copyBranch =
        cast<cf::CondBranchOp>(mapping.lookup(exitingBlock)->back());
    replaceExitBranch(copyBranch, loop.exitOnFalse, /*takeExit=*/false, builder,
                      pruner);

    for (Block *copy : copies)
      cfgLoop->addBasicBlockToLoop(copy, loopInfo);
    unrolled.append(copies);
    current += loop.step;
  }
  unrolled.append(headerPos, blocks.end());

  // The loop's own blocks run once more, up to the exit test, and leave.
  pruner.markForPruning(indVar);
  builder.setInsertionPointToStart(header);
  Value last = hw::ConstantOp::create(builder, indVarLoc, current);
  indVar.replaceAllUsesWith(last);
  replaceExitBranch(exitBranch, loop.exitOnFalse, /*takeExit=*/true, builder,
                    pruner);

  removeDeadBlocks(cfgLoop, unrolled, pruner);
  pruner.eraseNow();
  mergeChains(cfgLoop, unrolled);
}

namespace {
struct UnrollLoopsPass
    : public vesk::impl::UnrollLoopsPassBase<UnrollLoopsPass> {
  using UnrollLoopsPassBase::UnrollLoopsPassBase;
  void runOnOperation() override;
};
} // namespace

bool korvel::vesk::unrollCountedLoops(CombinationalOp op,
                                      uint64_t maxUnrolledOps) {
  Region &body = op.getBody();
  if (body.empty() || body.hasOneBlock() || !hasCycle(body))
    return true;

  DominanceInfo domInfo(op);
  CFGLoopInfo loopInfo(domInfo.getDomTree(&body));
  SmallVector<CFGLoop *> loopsInPreorder = loopInfo.getLoopsInPreorder();
  SmallVector<Loop> loops;
  for (CFGLoop *cfgLoop : loopsInPreorder)
    if (std::optional<Loop> loop = matchLoop(cfgLoop, domInfo))
      loops.push_back(std::move(*loop));
  if (loops.empty())
    return false;
  // Decided for the whole region before anything changes: a region is
  // either unrolled completely or left as it is.
  if (countUnrolledOps(loopsInPreorder, loopInfo, loops, maxUnrolledOps) >
      maxUnrolledOps)
    return false;

  // Inner loops come after their enclosing loops in preorder; unrolling them
  // first lets each copy of an enclosing loop take the unrolled body along.
  LoopUnroller unroller(body, loopInfo);
  for (const Loop &loop : llvm::reverse(loops))
    unroller.unroll(loop);
  return !hasCycle(body);
}

std::optional<std::string>
korvel::vesk::getUnrollRefusal(CombinationalOp op, uint64_t maxUnrolledOps) {
  Region &body = op.getBody();
  if (body.empty() || body.hasOneBlock() || !hasCycle(body))
    return std::nullopt;
  DominanceInfo domInfo(op);
  CFGLoopInfo loopInfo(domInfo.getDomTree(&body));
  SmallVector<CFGLoop *> loopsInPreorder = loopInfo.getLoopsInPreorder();
  SmallVector<Loop> loops;
  std::string reason;
  for (CFGLoop *cfgLoop : loopsInPreorder) {
    std::optional<Loop> loop = matchLoop(cfgLoop, domInfo, &reason);
    if (!loop)
      return reason;
    loops.push_back(std::move(*loop));
  }
  if (loops.empty())
    return std::string("its control flow has a cycle that is no loop");
  if (countUnrolledOps(loopsInPreorder, loopInfo, loops, maxUnrolledOps) >
      maxUnrolledOps)
    return ("unrolling would create more than " + Twine(maxUnrolledOps) +
            " operations")
        .str();
  return std::nullopt;
}

void UnrollLoopsPass::runOnOperation() {
  for (Block &block : getOperation().getBody())
    for (auto op : llvm::make_early_inc_range(block.getOps<CombinationalOp>()))
      (void)unrollCountedLoops(op, maxUnrolledOps);
}
