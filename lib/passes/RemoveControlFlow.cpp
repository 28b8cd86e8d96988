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
#include "mlir/IR/Matchers.h"
#include "mlir/IR/RegionGraphTraits.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "passes/Passes.h"
#include "support/Assert.h"
#include "support/Refusals.h"
#include "support/Terminator.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/Hashing.h"
#include "llvm/ADT/PointerIntPair.h"
#include "llvm/ADT/PostOrderIterator.h"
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

/// The branch condition `branch` (negated if `negate`) and `reach`. Nothing
/// is built when the edge is never reached: its condition may be defined in
/// a block that is about to be erased.
static Condition andEdgeCondition(OpBuilder &builder, Condition reach,
                                  Condition branch, bool negate) {
  if (reach.isFalse())
    return Condition::getFalse();
  if (branch.isNull())
    return reach;
  if (negate)
    branch = branch.negate(builder);
  return andConditions(builder, branch, reach);
}

namespace {
/// Records the operations a builder inserts, so that those left unused can
/// be erased again.
struct CreatedOps : public OpBuilder::Listener {
  void notifyOperationInserted(Operation *op,
                               OpBuilder::InsertPoint previous) override {
    ops.push_back(op);
  }
  SmallVector<Operation *> ops;
};

/// Hashes blocks by every bit of their address. The blocks of one large
/// region lie at regular distances in memory, and the default pointer hash
/// maps them to clusters whose probe chains grow with the region.
struct BlockKeyInfo : DenseMapInfo<Block *> {
  static unsigned getHashValue(const Block *block) {
    return static_cast<unsigned>(llvm::hash_value(block));
  }
};

/// A tree over block positions, grown one leaf at a time, whose nearest
/// common ancestors are found in logarithmic time: each node also keeps a
/// jump to an ancestor at a distance that follows the skew-binary numbers
/// and depends on the node's depth alone, so two nodes of one depth climb
/// in step. Climbing parent by parent instead costs the depth of the tree
/// per query, which adds up to the square of the region where many blocks
/// leave a long chain for one merge.
class BlockTree {
public:
  static constexpr unsigned none = ~0u;

  explicit BlockTree(unsigned size)
      : parents(size, none), depths(size, 0), jumps(size, none) {}

  bool contains(unsigned node) const { return jumps[node] != none; }
  /// `none` for the root and for nodes not in the tree.
  unsigned getParent(unsigned node) const { return parents[node]; }

  void addRoot(unsigned node) {
    KORVEL_ASSERT(!hasRoot, "one tree, one root");
    hasRoot = true;
    jumps[node] = node;
  }

  void addLeaf(unsigned node, unsigned parent) {
    KORVEL_ASSERT(contains(parent), "parents are added first");
    parents[node] = parent;
    depths[node] = depths[parent] + 1;
    unsigned jump = jumps[parent];
    bool sameLength =
        depths[parent] - depths[jump] == depths[jump] - depths[jumps[jump]];
    jumps[node] = sameLength ? jumps[jump] : parent;
  }

  unsigned findNearestCommonAncestor(unsigned lhs, unsigned rhs) const {
    if (depths[lhs] < depths[rhs])
      std::swap(lhs, rhs);
    // Up to the depth of `rhs`, jumping wherever the jump does not overshoot.
    while (depths[lhs] > depths[rhs])
      lhs = depths[jumps[lhs]] < depths[rhs] ? parents[lhs] : jumps[lhs];
    // Then both together, jumping wherever the jumps still land apart.
    while (lhs != rhs) {
      if (jumps[lhs] == jumps[rhs]) {
        lhs = parents[lhs];
        rhs = parents[rhs];
      } else {
        lhs = jumps[lhs];
        rhs = jumps[rhs];
      }
    }
    return lhs;
  }

private:
  SmallVector<unsigned> parents;
  SmallVector<unsigned> depths;
  SmallVector<unsigned> jumps;
  bool hasRoot = false;
};

/// Flattens the body of one combinational region.
///
/// The multiplexers of a merge select on conditions relative to the merge's
/// immediate dominator: where the merge is reached, so is its dominator, and
/// exactly one edge into the merge is taken. Such a condition is the
/// conjunction of the local conditions of the blocks on the dominator tree
/// between the dominator and the predecessor, each local condition telling
/// whether control that reached a block's immediate dominator goes on to
/// the block. Local conditions are built once per block and shared, and a
/// conjunction that would grow long gives way to the condition of reaching
/// the predecessor from the entry, also built once per block, so the output
/// grows linearly with the region however deeply its branches nest.
///
/// Blocks are known by their position in the sorted order, which is also
/// the order that makes the dominator trees cheap: see `buildDominators`.
class CFRemover {
public:
  explicit CFRemover(Region &region) : region(region) {}

  void run();

  /// Why the region cannot be flattened; none when it can.
  std::optional<std::string> getRefusal();

private:
  static constexpr unsigned none = BlockTree::none;

  bool sortAndCheck(std::string *reason);
  void createSingleExit();
  void buildDominators();
  unsigned getPosition(Block *block) const;
  void mergeBlock(unsigned block, OpBuilder &builder);
  void addEdge(OpBuilder &builder, SmallVectorImpl<Value> &merged,
               ValueRange values, unsigned pred, unsigned block, unsigned dom);
  void buildLocalCondition(OpBuilder &builder, unsigned block);
  Condition getEdgeCondition(OpBuilder &builder, unsigned pred, unsigned block,
                             unsigned dom);
  Condition getRelativeCondition(OpBuilder &builder, unsigned dom,
                                 unsigned block);
  Condition getPathCondition(OpBuilder &builder, unsigned block);
  void eraseUnusedConditions();
  void finish();

  Region &region;
  /// Every block after all of its predecessors; the entry comes first.
  SmallVector<Block *> sortedBlocks;
  /// The position of each block of the region in `sortedBlocks`.
  DenseMap<Block *, unsigned, BlockKeyInfo> positions;
  SmallVector<YieldOp> yields;
  YieldOp resultYield;
  /// The dominator tree holds the blocks control reaches from the entry;
  /// the post-dominator tree the same blocks, with the exit as its root.
  std::optional<BlockTree> dominators;
  std::optional<BlockTree> postDominators;
  /// Whether control that reached a block's immediate dominator goes on to
  /// the block; known for every block merged so far.
  SmallVector<Condition> localConditions;
  /// Whether control reaches a block from the entry; built on demand.
  SmallVector<Condition> pathConditions;
  /// Whether control takes the edge (predecessor, block), relative to the
  /// block's immediate dominator.
  DenseMap<std::pair<unsigned, unsigned>, Condition> edgeConditions;
  /// Conditions are built for every block, whether a merge needs them or
  /// not; those nothing uses are erased at the end.
  CreatedOps createdOps;
};
} // namespace

bool CFRemover::sortAndCheck(std::string *reason) {
  auto refuse = [&](const Twine &why) {
    if (reason)
      *reason = why.str();
    return false;
  };
  DenseSet<Block *, BlockKeyInfo> visited;
  for (Block &block : region) {
    Operation *terminator = getTerminatorOrNull(block);
    if (!terminator)
      return refuse("a block has no terminator");
    if (!isa<cf::BranchOp, cf::CondBranchOp, YieldOp>(terminator))
      return refuse("a block ends in '" + terminator->getName().getStringRef() +
                    "'");
    for (Operation &op : block)
      if (!isMemoryEffectFree(&op))
        return refuse("'" + op.getName().getStringRef() +
                      "' inside it has side effects");
    if (auto yield = dyn_cast<YieldOp>(terminator))
      yields.push_back(yield);

    // A predecessor not yet emitted is still on the walk's stack: it lies on
    // a cycle through this block.
    for (Block *sorted : llvm::inverse_post_order_ext(&block, visited)) {
      for (Block *pred : sorted->getPredecessors())
        if (!positions.contains(pred))
          return refuse("its control flow has a cycle");
      positions[sorted] = sortedBlocks.size();
      sortedBlocks.push_back(sorted);
    }
  }
  return true;
}

unsigned CFRemover::getPosition(Block *block) const {
  auto it = positions.find(block);
  assert(it != positions.end() && "every block of the region is sorted");
  return it->second;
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
  positions[exit] = sortedBlocks.size();
  sortedBlocks.push_back(exit);

  for (YieldOp yield : yields) {
    builder.setInsertionPoint(yield);
    cf::BranchOp::create(builder, yield.getLoc(), exit,
                         yield.getYieldOperands());
    yield.erase();
  }
}

/// Without cycles, every predecessor of a block comes before it in the
/// sorted order and every successor after it. One forward pass therefore
/// finds each block's immediate dominator as the nearest common ancestor of
/// its reachable predecessors in the tree built so far, and one backward
/// pass the immediate post-dominator from the successors. Every reachable
/// block reaches the single exit, which is therefore the root of the
/// post-dominator tree.
void CFRemover::buildDominators() {
  unsigned size = sortedBlocks.size();
  dominators.emplace(size);
  postDominators.emplace(size);

  dominators->addRoot(0);
  for (unsigned block = 1; block != size; ++block) {
    unsigned idom = none;
    for (Block *predBlock : sortedBlocks[block]->getPredecessors()) {
      unsigned pred = getPosition(predBlock);
      if (!dominators->contains(pred))
        continue;
      idom = idom == none ? pred
                          : dominators->findNearestCommonAncestor(idom, pred);
    }
    if (idom != none)
      dominators->addLeaf(block, idom);
  }

  for (unsigned block = size; block-- != 0;) {
    if (!dominators->contains(block))
      continue;
    unsigned ipdom = none;
    for (Block *succBlock : sortedBlocks[block]->getSuccessors()) {
      unsigned succ = getPosition(succBlock);
      ipdom = ipdom == none
                  ? succ
                  : postDominators->findNearestCommonAncestor(ipdom, succ);
    }
    if (ipdom == none)
      postDominators->addRoot(block);
    else
      postDominators->addLeaf(block, ipdom);
  }
}

/// Conjunctions of more local conditions than this, or over more levels of
/// the dominator tree, are replaced by the predecessor's path condition.
/// Structured code needs one or two; the bound keeps unstructured graphs,
/// where many merges look far up the same paths, linear.
static constexpr unsigned maxConjuncts = 4;
static constexpr unsigned maxClimb = 16;

Condition CFRemover::getRelativeCondition(OpBuilder &builder, unsigned dom,
                                          unsigned block) {
  SmallVector<Condition, maxConjuncts> conjuncts;
  unsigned climbed = 0;
  for (unsigned current = block; current != dom;
       current = dominators->getParent(current)) {
    if (current == none || ++climbed > maxClimb)
      return getPathCondition(builder, block);
    Condition local = localConditions[current];
    assert(!local.isNull() && "blocks are merged after their dominators");
    if (local.isFalse())
      return local;
    if (local.isTrue())
      continue;
    if (conjuncts.size() == maxConjuncts)
      return getPathCondition(builder, block);
    conjuncts.push_back(local);
  }
  // The innermost condition comes first, as each edge's branch condition
  // comes before the condition of reaching the branch.
  Condition result = Condition::getTrue();
  for (Condition conjunct : llvm::reverse(conjuncts))
    result = andConditions(builder, conjunct, result);
  return result;
}

Condition CFRemover::getPathCondition(OpBuilder &builder, unsigned block) {
  // Climb to the nearest dominator whose path condition is known, then build
  // the ones below it top-down; no recursion, as branches may nest deeply.
  SmallVector<unsigned> missing;
  unsigned current = block;
  while (pathConditions[current].isNull()) {
    missing.push_back(current);
    current = dominators->getParent(current);
    assert(current != none && "the entry's path condition is known");
  }
  for (unsigned next : llvm::reverse(missing))
    pathConditions[next] =
        andConditions(builder, localConditions[next],
                      pathConditions[dominators->getParent(next)]);
  return pathConditions[block];
}

Condition CFRemover::getEdgeCondition(OpBuilder &builder, unsigned pred,
                                      unsigned block, unsigned dom) {
  if (Condition known = edgeConditions.lookup({pred, block}); !known.isNull())
    return known;
  Condition reach = getRelativeCondition(builder, dom, pred);
  auto condBranch =
      dyn_cast<cf::CondBranchOp>(sortedBlocks[pred]->getTerminator());
  Condition edge;
  if (!condBranch || condBranch.getTrueDest() == condBranch.getFalseDest())
    edge = reach;
  else
    edge = andEdgeCondition(builder, reach, condBranch.getCondition(),
                            /*negate=*/condBranch.getFalseDest() ==
                                sortedBlocks[block]);
  edgeConditions[{pred, block}] = edge;
  return edge;
}

/// Control that reached a block's immediate dominator goes on to the block
/// for certain when the block post-dominates it (the region has one exit and
/// no cycle), as the join after an if/else does; otherwise along one of the
/// block's edges. Without cycles a block post-dominates its immediate
/// dominator exactly when it is the dominator's immediate post-dominator: a
/// post-dominator in between would lie on every path from the dominator to
/// the block, and so dominate the block itself.
void CFRemover::buildLocalCondition(OpBuilder &builder, unsigned block) {
  unsigned dom = dominators->getParent(block);
  if (dom == none || postDominators->getParent(dom) == block) {
    localConditions[block] = Condition::getTrue();
    return;
  }
  Condition local = Condition::getFalse();
  llvm::SmallDenseSet<unsigned, 4> seen;
  for (Block *predBlock : sortedBlocks[block]->getPredecessors()) {
    unsigned pred = getPosition(predBlock);
    if (dominators->contains(pred) && seen.insert(pred).second)
      local = orConditions(builder, local,
                           getEdgeCondition(builder, pred, block, dom));
  }
  localConditions[block] = local;
}

void CFRemover::addEdge(OpBuilder &builder, SmallVectorImpl<Value> &merged,
                        ValueRange values, unsigned pred, unsigned block,
                        unsigned dom) {
  // The first edge supplies the default that later edges override.
  if (merged.empty()) {
    merged.assign(values.begin(), values.end());
    return;
  }

  Condition total = getEdgeCondition(builder, pred, block, dom);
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

void CFRemover::eraseUnusedConditions() {
  for (Operation *op : llvm::reverse(createdOps.ops))
    if (op->use_empty())
      op->erase();
}

void CFRemover::mergeBlock(unsigned block, OpBuilder &builder) {
  Block *target = sortedBlocks[block];
  SmallVector<unsigned> preds;
  for (Block *predBlock : target->getPredecessors()) {
    unsigned pred = getPosition(predBlock);
    if (dominators->contains(pred))
      preds.push_back(pred);
  }
  // The nearest common dominator of a block and its predecessors is the
  // block's immediate dominator; the entry has no predecessor.
  unsigned dom = block == 0 ? block : dominators->getParent(block);
  std::stable_partition(preds.begin(), preds.end(),
                        [&](unsigned pred) { return pred == dom; });

  SmallVector<Value> merged;
  llvm::SmallDenseSet<unsigned, 4> handled;
  for (unsigned pred : preds) {
    if (!handled.insert(pred).second)
      continue;
    Operation *terminator = sortedBlocks[pred]->getTerminator();
    if (auto branch = dyn_cast<cf::BranchOp>(terminator)) {
      addEdge(builder, merged, branch.getDestOperands(), pred, block, dom);
      continue;
    }
    auto condBranch = cast<cf::CondBranchOp>(terminator);
    if (condBranch.getTrueDest() == target &&
        condBranch.getFalseDest() == target) {
      SmallVector<Value> values;
      for (auto [trueValue, falseValue] :
           llvm::zip(condBranch.getTrueDestOperands(),
                     condBranch.getFalseDestOperands()))
        values.push_back(builder.createOrFold<comb::MuxOp>(
            trueValue.getLoc(), condBranch.getCondition(), trueValue,
            falseValue, false));
      addEdge(builder, merged, values, pred, block, dom);
    } else if (condBranch.getTrueDest() == target) {
      addEdge(builder, merged, condBranch.getTrueDestOperands(), pred, block,
              dom);
    } else {
      addEdge(builder, merged, condBranch.getFalseDestOperands(), pred, block,
              dom);
    }
  }

  for (auto [arg, value] : llvm::zip(target->getArguments(), merged))
    arg.replaceAllUsesWith(value);

  Block *entry = sortedBlocks.front();
  if (target != entry)
    entry->getOperations().splice(entry->getTerminator()->getIterator(),
                                  target->getOperations(), target->begin(),
                                  target->getTerminator()->getIterator());
  // After the block's operations, which define the conditions of its own
  // branches.
  buildLocalCondition(builder, block);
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

std::optional<std::string> CFRemover::getRefusal() {
  if (region.empty() || region.hasOneBlock())
    return std::nullopt;
  // Nothing feeds arguments of the entry block, so there is no value to
  // replace them with.
  if (region.front().getNumArguments() != 0)
    return std::string("its entry block takes arguments");
  std::string reason;
  if (!sortAndCheck(&reason))
    return reason;
  return std::nullopt;
}

void CFRemover::run() {
  if (region.empty() || region.hasOneBlock())
    return;
  if (getRefusal())
    return;

  createSingleExit();
  buildDominators();

  OpBuilder builder(sortedBlocks.front()->getTerminator(), &createdOps);
  localConditions.resize(sortedBlocks.size());
  pathConditions.resize(sortedBlocks.size());
  pathConditions.front() = Condition::getTrue();
  for (unsigned block = 0, e = sortedBlocks.size(); block != e; ++block)
    if (dominators->contains(block))
      mergeBlock(block, builder);
  eraseUnusedConditions();
  finish();
}

namespace {
struct RemoveControlFlowPass
    : public vesk::impl::RemoveControlFlowPassBase<RemoveControlFlowPass> {
  void runOnOperation() override;
};
} // namespace

std::optional<std::string> korvel::vesk::getFlattenRefusal(CombinationalOp op) {
  return CFRemover(op.getBody()).getRefusal();
}

void RemoveControlFlowPass::runOnOperation() {
  for (Block &block : getOperation().getBody())
    for (auto combinational : block.getOps<CombinationalOp>())
      CFRemover(combinational.getBody()).run();
}
