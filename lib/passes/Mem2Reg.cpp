//===- Mem2Reg.cpp - promote signal slots inside process bodies ----------===//
//
// Inside every process-like body, the probes and the immediate (blocking) or
// next-delta drives of suitable signals are replaced by SSA values that flow
// through the body's control flow. Only the drives that are observable from
// outside the body are kept: at most one blocking and one delta drive of each
// signal at every point where the body suspends, ends, or enters a block that
// cannot carry the pending value. Values that live across a wait are routed
// into block arguments of the wait's destination first, so that later passes
// see everything a process carries across a suspension as block arguments.
//
// Each signal (a "slot") is promoted on its own dataflow lattice: a chain of
// points per block, linked by block entries and exits along the control flow.
// A backward sweep finds where the slot's current value is needed, probes are
// placed where that value enters the body, and a forward sweep computes which
// definition a probe at each point reads (the blocking side) and which one is
// pending for the next delta cycle (the delta side).
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Analysis/Liveness.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/RegionGraphTraits.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "passes/Passes.h"
#include "support/UnusedOpPruner.h"
#include "support/WaitLiveness.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/PointerIntPair.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/GenericIteratedDominanceFrontier.h"
#include <algorithm>
#include <functional>
#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_MEM2REGPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

/// The time attribute of a drive whose delay is a time constant.
static std::optional<TimeAttr> getConstantDelay(Operation *op) {
  auto drive = dyn_cast<DriveOp>(op);
  if (!drive)
    return std::nullopt;
  auto time = drive.getTime().getDefiningOp<ConstantTimeOp>();
  if (!time)
    return std::nullopt;
  return time.getValue();
}

namespace {
enum class DriveKind {
  /// Not a drive, or one with a delay that promotion leaves alone.
  Other,
  /// A drive whose new value later probes of the same activation read. The
  /// time unit does not matter for a zero time.
  Blocking,
  /// A drive that becomes visible in the next delta cycle only.
  Delta
};
} // namespace

/// Classifies `op` with one look at its delay; both kinds are asked for
/// together nearly everywhere.
static DriveKind getDriveKind(Operation *op) {
  std::optional<TimeAttr> time = getConstantDelay(op);
  if (!time || time->getTime() != 0)
    return DriveKind::Other;
  if (time->getDelta() == 0 && time->getEpsilon() <= 1)
    return DriveKind::Blocking;
  if (time->getDelta() == 1 && time->getEpsilon() == 0)
    return DriveKind::Delta;
  return DriveKind::Other;
}

/// Signal projections that the rewriting can turn into value projections.
/// Array slices are left out on purpose.
static bool isProjection(Operation *op) {
  return isa<SigStructExtractOp, SigArrayGetOp, SigExtractOp>(op);
}

/// The width in bits of a value of `type`, negative if unknown.
static int64_t getTypeWidth(Type type) {
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth();
  if (auto floatType = dyn_cast<FloatType>(type))
    return floatType.getWidth();
  return hw::getBitWidth(type);
}

/// Whether anything outside `body` may write `signal` or a part of it: a
/// drive elsewhere, or a use the promotion cannot see into.
static bool isDrivenOutside(Value signal, Region &body) {
  SmallVector<Value> worklist{signal};
  // A graph region may hold a projection of itself.
  SmallPtrSet<Operation *, 8> seen;
  while (!worklist.empty()) {
    Value ref = worklist.pop_back_val();
    for (Operation *user : ref.getUsers()) {
      if (isa<SigExtractOp, SigArrayGetOp, SigStructExtractOp, SigArraySliceOp>(
              user)) {
        if (seen.insert(user).second)
          worklist.push_back(user->getResult(0));
        continue;
      }
      if (!body.isAncestor(user->getParentRegion()) && !isa<ProbeOp>(user))
        return true;
    }
  }
  return false;
}

/// Whether `lhs` and `rhs`, references reached from `slot` through
/// projections, name the same part: the same projections with the same
/// fields and the same or equal constant indices.
static bool isSamePart(Value lhs, Value rhs, Value slot) {
  if (lhs == rhs)
    return true;
  if (lhs == slot || rhs == slot)
    return false;
  return OperationEquivalence::isEquivalentTo(
      lhs.getDefiningOp(), rhs.getDefiningOp(),
      [&](Value lhsOperand, Value rhsOperand) {
        if (isa<RefType>(lhsOperand.getType()))
          return success(isSamePart(lhsOperand, rhsOperand, slot));
        Attribute lhsAttr, rhsAttr;
        return success(matchPattern(lhsOperand, m_Constant(&lhsAttr)) &&
                       matchPattern(rhsOperand, m_Constant(&rhsAttr)) &&
                       lhsAttr == rhsAttr);
      },
      /*markEquivalent=*/nullptr, OperationEquivalence::IgnoreLocations);
}

/// Whether the projections from `part` up to `slot` can be rebuilt in front
/// of the op that holds `body`: every index is a constant or comes from
/// outside the body.
static bool canRebuildOutside(Value part, Value slot, Region &body) {
  for (Value ref = part; ref != slot;) {
    Operation *op = ref.getDefiningOp();
    if (!body.isAncestor(op->getParentRegion()))
      return true;
    for (Value index : op->getOperands().drop_front()) {
      if (!body.isAncestor(index.getParentRegion()))
        continue;
      Operation *indexOp = index.getDefiningOp();
      if (!indexOp || indexOp->getNumOperands() != 0 ||
          !indexOp->hasTrait<OpTrait::ConstantLike>())
        return false;
    }
    ref = op->getOperand(0);
  }
  return true;
}

static Operation *getTerminatorOrNull(Block *block) {
  if (block->empty())
    return nullptr;
  Operation &last = block->back();
  // The usual terminators of a body are recognised without the trait
  // lookup, which is costly at this rate of calls.
  if (isa<cf::BranchOp, cf::CondBranchOp, WaitOp, HaltOp, YieldOp>(last))
    return &last;
  return last.mightHaveTrait<OpTrait::IsTerminator>() ? &last : nullptr;
}

/// Appends `operands` to what `terminator` passes to `dest`: on every
/// successor that is `dest` for a branch, on the destination of a wait.
/// Terminators of any other kind are left alone.
static void appendSuccessorOperands(Operation *terminator, Block *dest,
                                    ValueRange operands) {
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
static void
routeValuesAcrossWaits(Region &body,
                       const llvm::SmallDenseSet<Value, 4> &promotable) {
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

  Liveness liveness(body.getParentOp());
  DominanceInfo domInfo;
  llvm::DominatorTreeBase<Block, false> &domTree = domInfo.getDomTree(&body);

  // The live-out sets are hash ordered; visit their values in IR order so
  // that the arguments added to a block come out the same on every run. The
  // values are listed before any is routed, as routing adds arguments.
  SmallVector<Value> bodyValues;
  for (Block &block : body) {
    for (BlockArgument arg : block.getArguments())
      bodyValues.push_back(arg);
    for (Operation &op : block)
      for (Value result : op.getResults())
        bodyValues.push_back(result);
  }

  DenseSet<Value> handled;
  for (WaitOp wait : waits) {
    const LivenessBlockInfo *waitInfo = liveness.getLiveness(wait->getBlock());
    if (!waitInfo)
      continue;
    SmallVector<Value> liveOut;
    for (Value value : bodyValues)
      if (waitInfo->isLiveOut(value))
        liveOut.push_back(value);

    for (Value value : liveOut) {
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
        const LivenessBlockInfo *info = liveness.getLiveness(other->getBlock());
        if (info && info->isLiveOut(value) &&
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
      SmallPtrSet<Block *, 16> liveInBlocks;
      for (Block &block : body)
        if (const LivenessBlockInfo *info = liveness.getLiveness(&block))
          if (info->isLiveIn(value))
            liveInBlocks.insert(&block);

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

//===----------------------------------------------------------------------===//
// Lattice
//===----------------------------------------------------------------------===//

namespace {

/// Under which condition a slot has been driven since the body last
/// suspended. One word: the optional value with the kind in its low bits.
class DriveCondition {
public:
  enum Kind : unsigned { Never = 0, Always = 1, Conditional = 2 };

  static DriveCondition never() { return DriveCondition(Value(), Never); }
  static DriveCondition always() { return DriveCondition(Value(), Always); }
  static DriveCondition conditional(Value value = {}) {
    return DriveCondition(value, Conditional);
  }

  Kind getKind() const { return static_cast<Kind>(word.getInt()); }
  Value getValue() const { return word.getPointer(); }
  /// Attaches a materialised value; the kind stays as it was.
  void setValue(Value value) { word.setPointer(value); }
  const void *getOpaqueValue() const { return word.getOpaqueValue(); }

  bool operator==(const DriveCondition &other) const {
    return word == other.word;
  }
  bool operator!=(const DriveCondition &other) const {
    return word != other.word;
  }

private:
  DriveCondition(Value value, Kind kind) : word(value, kind) {}
  llvm::PointerIntPair<Value, 2, unsigned> word;
};

struct LatticeNode;

/// One definition of the slot's value.
struct Def {
  Def(Block *block, Type type, Value value, DriveCondition condition)
      : block(block), type(type), value(value), condition(condition) {}

  /// The value, or a placeholder for it at the start of `block` that is
  /// replaced once the value is known.
  Value getValueOrPlaceholder() {
    if (value)
      return value;
    OpBuilder builder = OpBuilder::atBlockBegin(block);
    value = UnrealizedConversionCastOp::create(builder, builder.getUnknownLoc(),
                                               type, ValueRange{})
                .getResult(0);
    valueIsPlaceholder = true;
    return value;
  }

  /// The condition as an i1 value: a constant for `Never` and `Always`, a
  /// placeholder for a `Conditional` one that is not computed yet.
  Value getConditionOrPlaceholder() {
    if (Value existing = condition.getValue())
      return existing;
    OpBuilder builder = OpBuilder::atBlockBegin(block);
    Location loc = builder.getUnknownLoc();
    Value result;
    switch (condition.getKind()) {
    case DriveCondition::Never:
      result = hw::ConstantOp::create(builder, loc, APInt(1, 0));
      break;
    case DriveCondition::Always:
      result = hw::ConstantOp::create(builder, loc, APInt(1, 1));
      break;
    case DriveCondition::Conditional:
      result = UnrealizedConversionCastOp::create(
                   builder, loc, builder.getI1Type(), ValueRange{})
                   .getResult(0);
      conditionIsPlaceholder = true;
      break;
    }
    condition.setValue(result);
    return result;
  }

  Block *block;
  Type type;
  Value value;
  DriveCondition condition;
  bool valueIsPlaceholder = false;
  bool conditionIsPlaceholder = false;
  /// For the def of a drive of a slot written back in part, the value of
  /// that part; null otherwise.
  Value partValue;
  /// The nodes whose own defs are computed from this one; filled and used
  /// by settleDefs only.
  SmallVector<LatticeNode *, 2> readers;
  /// For a merge def, the position of its entry among the lattice nodes;
  /// set and used by insertBlockArguments only.
  std::optional<unsigned> mergePosition;
};

/// A point between two nodes.
struct LatticeValue {
  LatticeNode *nodeBefore = nullptr;
  LatticeNode *nodeAfter = nullptr;
  bool needed = false;
  /// The definition a probe here reads (0) and the one pending for the next
  /// delta cycle (1).
  Def *reachingDefs[2] = {nullptr, nullptr};
};

/// The common head of all nodes; code dispatches on `kind`.
struct LatticeNode {
  enum class Kind : uint32_t {
    BlockEntry = 0,
    BlockExit = 1,
    Probe = 2,
    Drive = 3,
    Signal = 4
  };
  explicit LatticeNode(Kind kind) : kind(kind) {}
  Kind kind;
  bool queued = false;
};

struct BlockExit;

struct BlockEntry : LatticeNode {
  BlockEntry(Block *block, LatticeValue *value)
      : LatticeNode(Kind::BlockEntry), block(block), value(value) {}
  static bool classof(const LatticeNode *node) {
    return node->kind == Kind::BlockEntry;
  }
  /// Null for a block on a split edge that is not created yet.
  Block *block;
  LatticeValue *value;
  /// One element per edge into the block, duplicates kept.
  SmallVector<BlockExit *, 2> predecessors;
  Def *insertedProbe = nullptr;
  Def *mergedDefs[2] = {nullptr, nullptr};
  /// No definition flows in: the slot's signal does not dominate the block,
  /// or the body resumes here. Fixed for the forward sweeps.
  bool cutOff = false;
};

struct BlockExit : LatticeNode {
  BlockExit(Block *block, LatticeValue *value)
      : LatticeNode(Kind::BlockExit), block(block), value(value),
        terminator(block ? getTerminatorOrNull(block) : nullptr),
        suspends(terminator && isa<WaitOp, HaltOp>(terminator)) {}
  static bool classof(const LatticeNode *node) {
    return node->kind == Kind::BlockExit;
  }
  Block *block;
  LatticeValue *value;
  /// One element per successor of the terminator, duplicates kept.
  SmallVector<BlockEntry *, 2> successors;
  /// Stays the block's terminator while the slot is promoted: the rewriting
  /// changes its operands and successors only.
  Operation *terminator;
  bool suspends;
};

struct OpNode : LatticeNode {
  OpNode(Kind kind, Operation *op, LatticeValue *valueBefore,
         LatticeValue *valueAfter)
      : LatticeNode(kind), op(op), valueBefore(valueBefore),
        valueAfter(valueAfter) {}
  static bool classof(const LatticeNode *node) {
    return node->kind >= Kind::Probe;
  }
  Operation *op;
  LatticeValue *valueBefore;
  LatticeValue *valueAfter;
};

struct ProbeNode : OpNode {
  ProbeNode(Operation *op, LatticeValue *before, LatticeValue *after,
            Value slot)
      : OpNode(Kind::Probe, op, before, after), slot(slot) {}
  static bool classof(const LatticeNode *node) {
    return node->kind == Kind::Probe;
  }
  Value slot;
};

struct DriveNode : OpNode {
  DriveNode(Operation *op, LatticeValue *before, LatticeValue *after,
            Value slot, bool isDelta, Def *def)
      : OpNode(Kind::Drive, op, before, after), slotAndIsDelta(slot, isDelta),
        def(def) {}
  static bool classof(const LatticeNode *node) {
    return node->kind == Kind::Drive;
  }
  Value getSlot() const { return slotAndIsDelta.getPointer(); }
  bool isDelta() const { return slotAndIsDelta.getInt(); }
  /// The side of the reaching definitions this drive writes.
  unsigned getSide() const { return isDelta() ? 1 : 0; }
  llvm::PointerIntPair<Value, 1, bool> slotAndIsDelta;
  Def *def;
};

struct SignalNode : OpNode {
  SignalNode(Operation *op, LatticeValue *before, LatticeValue *after, Def *def)
      : OpNode(Kind::Signal, op, before, after), def(def) {}
  static bool classof(const LatticeNode *node) {
    return node->kind == Kind::Signal;
  }
  Def *def;
};

/// Owns every node, value and def of one slot. Each class is carved from an
/// arena of its own, so objects keep their addresses until the lattice is
/// cleared. One lattice serves every slot in turn: clearing keeps the first
/// slab of each arena and the capacity of the containers.
class Lattice {
public:
  void clear() {
    nodes.clear();
    values.clear();
    defs.clear();
    defsByValue.clear();
    defsReferring.clear();
    valueArena.DestroyAll();
    defArena.DestroyAll();
    entryArena.DestroyAll();
    exitArena.DestroyAll();
    probeArena.DestroyAll();
    driveArena.DestroyAll();
    signalArena.DestroyAll();
  }

  LatticeValue *createValue() {
    auto *value = new (valueArena.Allocate()) LatticeValue();
    values.push_back(value);
    return value;
  }

  template <typename NodeT, typename... Args>
  NodeT *createNode(Args &&...args) {
    auto *node =
        new (getArena<NodeT>().Allocate()) NodeT(std::forward<Args>(args)...);
    if constexpr (std::is_same_v<NodeT, BlockEntry>) {
      node->value->nodeBefore = node;
    } else if constexpr (std::is_same_v<NodeT, BlockExit>) {
      node->value->nodeAfter = node;
    } else {
      node->valueBefore->nodeAfter = node;
      node->valueAfter->nodeBefore = node;
    }
    nodes.push_back(node);
    return node;
  }

  /// The def of `value` under `condition`; one object per pair.
  Def *createDef(Value value, DriveCondition condition) {
    auto key = std::make_pair(value, condition.getOpaqueValue());
    auto [it, inserted] = defsByValue.try_emplace(key, nullptr);
    if (!inserted)
      return it->second;
    it->second = createUniqueDef(value, condition);
    return it->second;
  }

  /// A def of `value` under `condition` that no other drive shares.
  Def *createUniqueDef(Value value, DriveCondition condition) {
    Def *def =
        allocateDef(value.getParentBlock(), value.getType(), value, condition);
    noteReference(value, def);
    noteReference(condition.getValue(), def);
    return def;
  }

  /// A def whose value is computed later.
  Def *createDef(Block *block, Type type, DriveCondition condition) {
    return allocateDef(block, type, Value(), condition);
  }

  /// Remembers that `def` holds `value`, if that value may be replaced later
  /// (a probe of the slot or a placeholder).
  void noteReference(Value value, Def *def) {
    if (value && (value.getDefiningOp<ProbeOp>() ||
                  value.getDefiningOp<UnrealizedConversionCastOp>()))
      defsReferring[value].push_back(def);
  }

  /// Every def that may hold `value`, forgotten as it is returned.
  SmallVector<Def *, 1> takeReferences(Value value) {
    auto it = defsReferring.find(value);
    if (it == defsReferring.end())
      return {};
    SmallVector<Def *, 1> result = std::move(it->second);
    defsReferring.erase(it);
    return result;
  }

  SmallVector<LatticeNode *> nodes;
  SmallVector<LatticeValue *> values;
  SmallVector<Def *> defs;
  DenseMap<std::pair<Value, const void *>, Def *> defsByValue;

private:
  Def *allocateDef(Block *block, Type type, Value value,
                   DriveCondition condition) {
    auto *def = new (defArena.Allocate()) Def(block, type, value, condition);
    defs.push_back(def);
    return def;
  }

  template <typename NodeT> llvm::SpecificBumpPtrAllocator<NodeT> &getArena() {
    if constexpr (std::is_same_v<NodeT, BlockEntry>)
      return entryArena;
    else if constexpr (std::is_same_v<NodeT, BlockExit>)
      return exitArena;
    else if constexpr (std::is_same_v<NodeT, ProbeNode>)
      return probeArena;
    else if constexpr (std::is_same_v<NodeT, DriveNode>)
      return driveArena;
    else
      return signalArena;
  }

  llvm::SpecificBumpPtrAllocator<LatticeValue> valueArena;
  llvm::SpecificBumpPtrAllocator<Def> defArena;
  llvm::SpecificBumpPtrAllocator<BlockEntry> entryArena;
  llvm::SpecificBumpPtrAllocator<BlockExit> exitArena;
  llvm::SpecificBumpPtrAllocator<ProbeNode> probeArena;
  llvm::SpecificBumpPtrAllocator<DriveNode> driveArena;
  llvm::SpecificBumpPtrAllocator<SignalNode> signalArena;
  /// Index over the defs that hold a replaceable value, so that replacing a
  /// value does not scan every def of the slot.
  DenseMap<Value, SmallVector<Def *, 1>> defsReferring;
};

//===----------------------------------------------------------------------===//
// Projections
//===----------------------------------------------------------------------===//

/// One step from a probe's or drive's target towards the slot.
struct Projection {
  Operation *op;
  /// The aggregate the projection applies to; set by unpackProjections.
  Value value;
};

using ProjectionChain = SmallVector<Projection, 3>;

/// The projections from `target` up to `slot`, innermost first.
static ProjectionChain getProjectionChain(Value target, Value slot) {
  ProjectionChain chain;
  while (target != slot) {
    Operation *op = target.getDefiningOp();
    chain.push_back({op, Value()});
    target = op->getOperand(0);
  }
  return chain;
}

/// The part of the whole slot value `value` that `chain` selects. Records the
/// aggregate at each step for repacking.
static Value unpackProjections(OpBuilder &builder, Value value,
                               ProjectionChain &chain) {
  for (Projection &projection : llvm::reverse(chain)) {
    projection.value = value;
    Operation *op = projection.op;
    Location loc = op->getLoc();
    if (auto arrayGet = dyn_cast<SigArrayGetOp>(op)) {
      value =
          builder.createOrFold<hw::ArrayGetOp>(loc, value, arrayGet.getIndex());
    } else if (auto structExtract = dyn_cast<SigStructExtractOp>(op)) {
      if (isa<hw::UnionType>(value.getType()))
        value = builder.createOrFold<hw::UnionExtractOp>(
            loc, value, structExtract.getFieldAttr());
      else
        value = builder.createOrFold<hw::StructExtractOp>(
            loc, value, structExtract.getFieldAttr());
    } else if (auto extract = dyn_cast<SigExtractOp>(op)) {
      auto width = getTypeWidth(
          cast<RefType>(extract.getResult().getType()).getNestedType());
      value = comb::createDynamicExtract(builder, loc, value,
                                         extract.getLowBit(), width);
    }
  }
  return value;
}

/// The whole slot value after the innermost part of `chain` became `value`;
/// the inverse of unpackProjections, which must have run on `chain`.
static Value repackProjections(OpBuilder &builder, Value value,
                               ProjectionChain &chain) {
  for (Projection &projection : chain) {
    Operation *op = projection.op;
    Location loc = op->getLoc();
    if (auto arrayGet = dyn_cast<SigArrayGetOp>(op)) {
      value = builder.createOrFold<hw::ArrayInjectOp>(
          loc, projection.value, arrayGet.getIndex(), value);
    } else if (auto structExtract = dyn_cast<SigStructExtractOp>(op)) {
      if (auto unionType = dyn_cast<hw::UnionType>(projection.value.getType()))
        value = builder.createOrFold<hw::UnionCreateOp>(
            loc, unionType, structExtract.getFieldAttr(), value);
      else
        value = builder.createOrFold<hw::StructInjectOp>(
            loc, projection.value, structExtract.getFieldAttr(), value);
    } else if (auto extract = dyn_cast<SigExtractOp>(op)) {
      value = comb::createDynamicInject(builder, loc, projection.value,
                                        extract.getLowBit(), value,
                                        /*twoState=*/false);
    }
  }
  return value;
}

//===----------------------------------------------------------------------===//
// Promoter
//===----------------------------------------------------------------------===//

/// Promotes the slots of one process-like body.
struct Promoter {
  Promoter(Region &region, Lattice &lattice)
      : region(&region), lattice(&lattice) {}

  void findPromotableSlots();
  void promoteSlot();

  Region *region;
  SmallVector<Value, 6> slots;
  llvm::SmallDenseMap<Value, Value, 4> projections;
  llvm::SmallDenseSet<Value, 4> promotable;
  Value slot;
  DenseMap<Block *, ConstantTimeOp> epsilonTimes;
  DenseMap<Block *, ConstantTimeOp> deltaTimes;
  Lattice *lattice;
  /// The nodes to revisit, and those being revisited. Both live on the heap
  /// and keep their capacity, so that swapping them is cheap.
  SmallVector<LatticeNode *, 0> dirtyNodes;
  SmallVector<LatticeNode *, 0> roundNodes;
  UnusedOpPruner pruner;
  DenseMap<Value, SmallVector<Operation *, 6>> slotOps;
  /// For a slot that something outside the body also writes, the one part
  /// the body drives: the body writes back that part only, so that the
  /// other writers keep theirs.
  DenseMap<Value, Value> writtenParts;

private:
  bool isPromotableCandidate(Value candidate);
  Value getRoot(Value ref) const {
    auto it = projections.find(ref);
    return it == projections.end() ? ref : it->second;
  }
  bool isSlotAccess(Value ref) const {
    return promotable.contains(ref) && getRoot(ref) == slot;
  }
  Type getSlotType() const {
    return cast<RefType>(slot.getType()).getNestedType();
  }

  void buildLattice();
  void queue(LatticeNode *node);
  template <typename TransferFn> void sweep(TransferFn transfer);
  void propagateBackward(LatticeNode *node);
  void markCutOffEntries();
  void propagateForward(LatticeNode *node, bool optimistic);
  void propagateForward(bool optimistic);
  void mergeDefs(BlockEntry *entry, bool optimistic, Def *(&result)[2]);
  bool mergesIncoming(DriveNode *node) const;
  bool settle(LatticeNode *node);
  void settleDefs();
  BlockEntry *planSplitEdge(BlockExit *exit, BlockEntry *entry, bool needed,
                            Def *blockingDef, Def *deltaDef);
  void splitEdge(BlockExit *exit, BlockEntry *entry, bool needed,
                 Def *blockingDef, Def *deltaDef);
  void createSplitBlock(BlockEntry *splitEntry);
  void splitEdgesForProbes();
  void placeProbes();
  bool readsMissingDefinition();
  void createPlannedProbes();

  void replaceDefReferences(Value from, Value to);
  void fixPlaceholderValue(Def *def, Value replacement);
  void fixPlaceholderCondition(Def *def, Value replacement);
  void rewriteDrive(DriveNode *node);
  void rewriteProbe(ProbeNode *node);
  void splitEdgesForDrives();
  void insertDrives(BlockExit *exit);
  void insertBlockArguments();
  Value getWriteBackTarget();
  Value createZero(OpBuilder &builder, Type type);
  void removeLocalSignal();

  /// The `SignalOp` of the current slot: no definition reaches a block it
  /// does not dominate, and probes placed in its own block follow it.
  Operation *signalOp = nullptr;
  /// Shared by the slots of the body; the body's tree is dropped whenever an
  /// edge is split, the only change to its CFG.
  DominanceInfo domInfo;
  /// The position of each block in the body, which is also the position of
  /// its entry among the lattice nodes. Renumbered after an edge split, the
  /// only change to the block list.
  DenseMap<Block *, unsigned> blockNumbers;
  bool blocksChanged = true;
  /// The entries of the blocks that the probes need on split edges, and the
  /// entries that get a probe, in the order they were planned. Both are
  /// planned on the lattice alone and created once the slot is known to be
  /// promoted, so that a slot left alone leaves the body as it was.
  SmallVector<BlockEntry *, 4> plannedSplits;
  SmallVector<BlockEntry *, 4> plannedProbes;
  /// Where the current slot's drives are re-emitted: the slot, or the part
  /// of `writtenParts` rebuilt outside the body on first use.
  Value writeBackTarget;
};

} // namespace

/// Whether every use of `candidate` is one the promotion can see and
/// rewrite. Records the projections reached from it.
bool Promoter::isPromotableCandidate(Value candidate) {
  SmallPtrSet<Operation *, 8> visited;
  SmallVector<Operation *, 8> worklist;
  SmallVector<Value, 4> driveTargets;
  bool anyBlocking = false, anyDelta = false, hasProjection = false;
  auto visit = [&](Operation *op) {
    if (visited.insert(op).second)
      worklist.push_back(op);
  };

  for (OpOperand &use : candidate.getUses()) {
    visit(use.getOwner());
    while (!worklist.empty()) {
      Operation *user = worklist.pop_back_val();
      Region *userRegion = user->getParentRegion();
      if (userRegion != region) {
        // Accesses in nested regions are out of reach of the rewriting.
        if (region->isAncestor(userRegion))
          return false;
        // Uses elsewhere (another process, the module) do not matter, unless
        // they are projections that this body reaches through: accesses to
        // those would escape the rewriting, and the drives it defers would
        // move around them.
        if (isProjection(user)) {
          for (Value result : user->getResults()) {
            for (Operation *projUser : result.getUsers()) {
              if (region->isAncestor(projUser->getParentRegion()))
                return false;
              visit(projUser);
            }
          }
        }
        continue;
      }

      if (isProjection(user)) {
        for (Value result : user->getResults()) {
          for (Operation *projUser : result.getUsers()) {
            if (isProjection(projUser) &&
                projUser->getBlock() != user->getBlock())
              return false;
            DriveKind kind = getDriveKind(projUser);
            anyBlocking |= kind == DriveKind::Blocking;
            anyDelta |= kind == DriveKind::Delta;
            visit(projUser);
          }
        }
        projections.try_emplace(user->getResult(0), candidate);
        hasProjection = true;
        continue;
      }

      DriveKind kind = getDriveKind(user);
      bool blocking = kind == DriveKind::Blocking;
      bool delta = kind == DriveKind::Delta;
      anyBlocking |= blocking;
      anyDelta |= delta;
      if (!isa<ProbeOp>(user) && !blocking && !delta)
        return false;
      if (blocking || delta)
        driveTargets.push_back(cast<DriveOp>(user).getSignal());
    }
  }

  // A slot written in parts may not mix blocking and delta drives.
  if (hasProjection && anyBlocking && anyDelta)
    return false;

  int64_t width =
      getTypeWidth(cast<RefType>(candidate.getType()).getNestedType());
  if (width < 0 || width > int64_t(IntegerType::kMaxWidth))
    return false;

  // Re-emitting the whole value for a body that drives a part would
  // overwrite the parts that other writers drive with what this body last
  // read of them. Such a body writes back its one part; one that drives
  // several parts, or the whole signal as well, keeps its accesses.
  if (llvm::all_of(driveTargets,
                   [&](Value target) { return target == candidate; }) ||
      !isDrivenOutside(candidate, *region))
    return true;
  Value part = driveTargets.front();
  if (!llvm::all_of(driveTargets, [&](Value target) {
        return isSamePart(target, part, candidate);
      }))
    return false;
  if (!canRebuildOutside(part, candidate, *region))
    return false;
  writtenParts[candidate] = part;
  return true;
}

void Promoter::findPromotableSlots() {
  DenseSet<Value> seen;
  for (Block &block : *region) {
    for (Operation &op : block) {
      op.walk([&](Operation *nested) {
        for (Value operand : nested->getOperands()) {
          // Only signals are remembered, which keeps the set small.
          if (!operand.getDefiningOp<SignalOp>())
            continue;
          if (!seen.insert(operand).second)
            continue;
          if (isPromotableCandidate(operand))
            slots.push_back(operand);
        }
      });
    }
  }

  promotable.insert(slots.begin(), slots.end());
  SmallVector<Value> stale;
  for (auto [projection, root] : projections)
    if (!promotable.contains(root))
      stale.push_back(projection);
  for (Value projection : stale)
    projections.erase(projection);
  for (auto [projection, root] : projections)
    promotable.insert(projection);
}

void Promoter::buildLattice() {
  lattice->clear();
  dirtyNodes.clear();
  signalOp = slot.getDefiningOp();
  writeBackTarget = Value();
  plannedSplits.clear();
  plannedProbes.clear();

  if (blocksChanged) {
    blockNumbers.clear();
    for (Block &block : *region)
      blockNumbers.try_emplace(&block, blockNumbers.size());
    blocksChanged = false;
  }
  for (Block &block : *region)
    lattice->createNode<BlockEntry>(&block, lattice->createValue());
  auto getEntry = [&](unsigned number) {
    return cast<BlockEntry>(lattice->nodes[number]);
  };

  ArrayRef<Operation *> ops;
  auto opsIt = slotOps.find(slot);
  if (opsIt != slotOps.end())
    ops = opsIt->second;

  unsigned blockNumber = 0;
  for (Block &block : *region) {
    LatticeValue *cur = getEntry(blockNumber++)->value;
    for (; !ops.empty() && ops.front()->getBlock() == &block;
         ops = ops.drop_front()) {
      Operation *op = ops.front();
      if (auto probe = dyn_cast<ProbeOp>(op)) {
        if (!isSlotAccess(probe.getSignal()))
          continue;
        LatticeValue *after = lattice->createValue();
        lattice->createNode<ProbeNode>(op, cur, after, slot);
        cur = after;
        continue;
      }
      if (auto drive = dyn_cast<DriveOp>(op)) {
        DriveKind kind = getDriveKind(op);
        if (kind == DriveKind::Other || !isSlotAccess(drive.getSignal()))
          continue;
        Value enable = drive.getEnable();
        DriveCondition condition = enable ? DriveCondition::conditional(enable)
                                          : DriveCondition::always();
        // Only unconditional drives of the whole slot may share a def: the
        // others are rewritten in place into a multiplexer or an insertion,
        // which holds only where that drive stands.
        Def *def;
        if (drive.getSignal() != slot)
          def = lattice->createDef(drive->getBlock(), getSlotType(), condition);
        else if (enable)
          def = lattice->createUniqueDef(drive.getValue(), condition);
        else
          def = lattice->createDef(drive.getValue(), condition);
        LatticeValue *after = lattice->createValue();
        lattice->createNode<DriveNode>(op, cur, after, slot,
                                       kind == DriveKind::Delta, def);
        cur = after;
        continue;
      }
      if (auto signal = dyn_cast<SignalOp>(op)) {
        if (signal.getResult() != slot)
          continue;
        Def *def =
            lattice->createDef(signal.getInit(), DriveCondition::never());
        LatticeValue *after = lattice->createValue();
        lattice->createNode<SignalNode>(op, cur, after, def);
        cur = after;
      }
    }

    BlockExit *exit = lattice->createNode<BlockExit>(&block, cur);
    if (exit->terminator) {
      for (Block *succ : exit->terminator->getSuccessors()) {
        auto it = blockNumbers.find(succ);
        if (it == blockNumbers.end())
          continue;
        BlockEntry *succEntry = getEntry(it->second);
        exit->successors.push_back(succEntry);
        succEntry->predecessors.push_back(exit);
      }
    }
  }
}

void Promoter::queue(LatticeNode *node) {
  if (node->queued)
    return;
  node->queued = true;
  dirtyNodes.push_back(node);
}

template <typename TransferFn> void Promoter::sweep(TransferFn transfer) {
  for (LatticeNode *node : lattice->nodes)
    transfer(node);
  while (!dirtyNodes.empty()) {
    std::swap(roundNodes, dirtyNodes);
    for (LatticeNode *node : roundNodes) {
      node->queued = false;
      transfer(node);
    }
    roundNodes.clear();
  }
}

void Promoter::propagateBackward(LatticeNode *node) {
  auto update = [&](LatticeValue *value, bool needed) {
    if (value->needed == needed)
      return;
    value->needed = needed;
    queue(value->nodeBefore);
  };

  if (auto *entry = dyn_cast<BlockEntry>(node)) {
    for (BlockExit *pred : entry->predecessors)
      queue(pred);
    return;
  }
  if (auto *exit = dyn_cast<BlockExit>(node)) {
    // After the body resumes, the slot is read anew.
    if (exit->suspends)
      return;
    bool needed = llvm::any_of(
        exit->successors, [](BlockEntry *succ) { return succ->value->needed; });
    update(exit->value, needed);
    return;
  }
  if (auto *probe = dyn_cast<ProbeNode>(node)) {
    update(probe->valueBefore, true);
    return;
  }
  if (auto *signal = dyn_cast<SignalNode>(node)) {
    update(signal->valueBefore, false);
    return;
  }
  auto *drive = cast<DriveNode>(node);
  auto driveOp = cast<DriveOp>(drive->op);
  bool needed;
  if (driveOp.getSignal() != slot)
    needed = true; // a part is inserted into the old whole value
  else if (drive->isDelta() || driveOp.getEnable())
    needed = drive->valueAfter->needed;
  else
    needed = false;
  update(drive->valueBefore, needed);
}

/// The definitions reaching the start of `entry` on both sides, each folded
/// over its predecessors. Creates the entry's merge def on a side where
/// different definitions meet.
///
/// Both folds share one pass over the predecessors. That they may: a merge
/// def only ever travels on the side it was made for, so what the first side
/// updates or creates is never read by the fold of the second.
void Promoter::mergeDefs(BlockEntry *entry, bool optimistic,
                         Def *(&result)[2]) {
  Def *common[2] = {nullptr, nullptr};
  DriveCondition condition[2] = {DriveCondition::never(),
                                 DriveCondition::never()};
  bool anyDefined[2] = {false, false}, anyCounted[2] = {false, false};
  for (BlockExit *pred : entry->predecessors) {
    for (unsigned side = 0; side != 2; ++side) {
      Def *predDef = pred->value->reachingDefs[side];
      anyDefined[side] |= predDef != nullptr;
      if (!predDef && optimistic)
        continue;
      DriveCondition predCondition =
          predDef ? predDef->condition : DriveCondition::never();
      if (!anyCounted[side]) {
        common[side] = predDef;
        condition[side] = predCondition;
        anyCounted[side] = true;
        continue;
      }
      if (predDef != common[side])
        common[side] = nullptr;
      if (predCondition != condition[side])
        condition[side] = DriveCondition::conditional();
    }
  }

  for (unsigned side = 0; side != 2; ++side) {
    result[side] = nullptr;
    if (!anyDefined[side] || !anyCounted[side])
      continue;
    if (Def *merged = entry->mergedDefs[side]) {
      merged->condition = condition[side];
      result[side] = merged;
    } else if (common[side]) {
      result[side] = common[side];
    } else {
      result[side] = entry->mergedDefs[side] =
          lattice->createDef(entry->block, getSlotType(), condition[side]);
    }
  }
}

/// Decides `cutOff` for every entry once, as the forward sweeps revisit
/// entries many times and the CFG does not change while they run.
void Promoter::markCutOffEntries() {
  Block *signalBlock = signalOp->getBlock();
  // The dominator tree of the body is needed only if the signal is declared
  // in it. A signal declared outside either dominates every block of the
  // body or none: dominance is decided at the op that holds the body.
  std::optional<bool> dominatesBody;
  for (LatticeNode *node : lattice->nodes) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry)
      continue;
    // A block planned on a split edge is dominated by what dominates the
    // block the edge leaves, that block included.
    Block *block = entry->block;
    if (!block)
      block = entry->predecessors.front()->block;
    bool dominated;
    if (signalBlock == block) {
      dominated = true;
    } else if (signalBlock->getParent() != region) {
      if (!dominatesBody)
        dominatesBody = domInfo.properlyDominates(signalBlock, block);
      dominated = *dominatesBody;
    } else {
      dominated = domInfo.properlyDominates(signalBlock, block);
    }
    bool suspended = llvm::any_of(
        entry->predecessors, [](BlockExit *pred) { return pred->suspends; });
    entry->cutOff = !dominated || suspended;
  }
}

void Promoter::propagateForward(LatticeNode *node, bool optimistic) {
  auto setPair = [&](LatticeValue *value, Def *blocking, Def *delta) {
    if (value->reachingDefs[0] == blocking && value->reachingDefs[1] == delta)
      return;
    value->reachingDefs[0] = blocking;
    value->reachingDefs[1] = delta;
    queue(value->nodeAfter);
  };

  if (auto *probe = dyn_cast<ProbeNode>(node)) {
    setPair(probe->valueAfter, probe->valueBefore->reachingDefs[0],
            probe->valueBefore->reachingDefs[1]);
    return;
  }
  if (auto *signal = dyn_cast<SignalNode>(node)) {
    setPair(signal->valueAfter, signal->def, nullptr);
    return;
  }
  if (auto *exit = dyn_cast<BlockExit>(node)) {
    for (BlockEntry *succ : exit->successors)
      queue(succ);
    return;
  }
  if (auto *entry = dyn_cast<BlockEntry>(node)) {
    // After a placed probe the slot counts as not driven.
    if (Def *probeDef = entry->insertedProbe) {
      setPair(entry->value, probeDef, probeDef);
      return;
    }
    if (entry->cutOff) {
      setPair(entry->value, nullptr, nullptr);
      return;
    }
    Def *merged[2];
    mergeDefs(entry, optimistic, merged);
    setPair(entry->value, merged[0], merged[1]);
    return;
  }

  auto *drive = cast<DriveNode>(node);
  LatticeValue *before = drive->valueBefore;
  Def *def = drive->def;
  Def *inc = before->reachingDefs[drive->getSide()];
  if (mergesIncoming(drive) && inc) {
    // The new value has to be computed from the old one.
    if (def->value != inc->value)
      def->value = Value();
    if (inc->condition.getKind() == DriveCondition::Always ||
        def->condition.getKind() == DriveCondition::Always)
      def->condition = DriveCondition::always();
    else if (inc->condition != def->condition)
      def->condition = DriveCondition::conditional();
  }
  if (drive->isDelta())
    setPair(drive->valueAfter, before->reachingDefs[0], def);
  else
    setPair(drive->valueAfter, def, nullptr);
}

void Promoter::propagateForward(bool optimistic) {
  sweep([&](LatticeNode *node) { propagateForward(node, optimistic); });
}

/// Whether a drive's def is computed from the definition reaching it.
bool Promoter::mergesIncoming(DriveNode *node) const {
  auto drive = cast<DriveOp>(node->op);
  return drive.getSignal() != slot || drive.getEnable();
}

/// Brings the def a node owns (an entry's merge defs, a drive's def) in line
/// with the final definitions reaching it. Whatever disagrees becomes the
/// condition computed from its sources, and a drive value that no longer
/// matches is computed from the old one. Returns whether anything changed.
bool Promoter::settle(LatticeNode *node) {
  auto join = [](Def *def, DriveCondition computed) {
    if (def->condition == computed ||
        def->condition == DriveCondition::conditional())
      return false;
    def->condition = DriveCondition::conditional();
    return true;
  };

  if (auto *entry = dyn_cast<BlockEntry>(node)) {
    bool changed = false;
    for (unsigned side = 0; side != 2; ++side) {
      Def *merged = entry->mergedDefs[side];
      if (!merged || entry->value->reachingDefs[side] != merged)
        continue;
      std::optional<DriveCondition> computed;
      for (BlockExit *pred : entry->predecessors) {
        Def *predDef = pred->value->reachingDefs[side];
        DriveCondition predCondition =
            predDef ? predDef->condition : DriveCondition::never();
        if (!computed)
          computed = predCondition;
        else if (*computed != predCondition)
          computed = DriveCondition::conditional();
      }
      if (computed)
        changed |= join(merged, *computed);
    }
    return changed;
  }

  auto *drive = cast<DriveNode>(node);
  Def *inc = drive->valueBefore->reachingDefs[drive->getSide()];
  if (!inc)
    return false;
  Def *def = drive->def;
  bool changed = false;
  if (def->value && def->value != inc->value) {
    def->value = Value();
    changed = true;
  }
  Value enable = cast<DriveOp>(drive->op).getEnable();
  DriveCondition built =
      enable ? DriveCondition::conditional(enable) : DriveCondition::always();
  DriveCondition computed = built;
  if (built.getKind() == DriveCondition::Always ||
      inc->condition.getKind() == DriveCondition::Always)
    computed = DriveCondition::always();
  else if (built != inc->condition)
    computed = DriveCondition::conditional();
  changed |= join(def, computed);
  return changed;
}

/// The forward sweeps change the contents of defs as they go (values
/// cleared, conditions merged), but revisit a node only when the defs that
/// reach it are replaced, not when their contents change; a view taken
/// early, in particular in the optimistic run, can stay behind and claim a
/// slot driven on a path that drives nothing. Settle every owned def against
/// the final reaching definitions, revisiting the readers of whatever
/// changes. Conditions only move to the computed form, so this ends.
void Promoter::settleDefs() {
  for (LatticeNode *node : lattice->nodes) {
    if (auto *entry = dyn_cast<BlockEntry>(node)) {
      if (!entry->mergedDefs[0] && !entry->mergedDefs[1])
        continue;
      for (BlockExit *pred : entry->predecessors)
        for (Def *predDef : pred->value->reachingDefs)
          if (predDef)
            predDef->readers.push_back(entry);
      queue(entry);
    } else if (auto *drive = dyn_cast<DriveNode>(node)) {
      if (!mergesIncoming(drive))
        continue;
      if (Def *inc = drive->valueBefore->reachingDefs[drive->getSide()])
        inc->readers.push_back(drive);
      queue(drive);
    }
  }

  while (!dirtyNodes.empty()) {
    std::swap(roundNodes, dirtyNodes);
    for (LatticeNode *node : roundNodes) {
      node->queued = false;
      if (!settle(node))
        continue;
      SmallVector<Def *, 2> owned;
      if (auto *entry = dyn_cast<BlockEntry>(node))
        owned.append({entry->mergedDefs[0], entry->mergedDefs[1]});
      else
        owned.push_back(cast<DriveNode>(node)->def);
      for (Def *def : owned)
        if (def)
          for (LatticeNode *reader : def->readers)
            queue(reader);
    }
    roundNodes.clear();
  }
}

/// Puts a block of its own on the edge from `exit` to `entry` in the
/// lattice, with a lattice value that carries the given facts. The block is
/// created by createSplitBlock.
BlockEntry *Promoter::planSplitEdge(BlockExit *exit, BlockEntry *entry,
                                    bool needed, Def *blockingDef,
                                    Def *deltaDef) {
  LatticeValue *value = lattice->createValue();
  value->needed = needed;
  value->reachingDefs[0] = blockingDef;
  value->reachingDefs[1] = deltaDef;
  auto *splitEntry = lattice->createNode<BlockEntry>(nullptr, value);
  auto *splitExit = lattice->createNode<BlockExit>(nullptr, value);
  splitEntry->predecessors.push_back(exit);
  splitExit->successors.push_back(entry);
  llvm::replace(entry->predecessors, exit, splitExit);
  llvm::replace(exit->successors, entry, splitEntry);
  return splitEntry;
}

/// Creates the block that planSplitEdge put on an edge: in front of the
/// successor, with its arguments, branching on to it.
void Promoter::createSplitBlock(BlockEntry *splitEntry) {
  BlockExit *exit = splitEntry->predecessors.front();
  auto *splitExit = cast<BlockExit>(splitEntry->value->nodeAfter);
  Block *succ = splitExit->successors.front()->block;
  Operation *predTerminator = exit->terminator;

  OpBuilder builder(succ->getParentOp()->getContext());
  SmallVector<Location> argLocs;
  for (BlockArgument arg : succ->getArguments())
    argLocs.push_back(arg.getLoc());
  Block *split = builder.createBlock(succ, succ->getArgumentTypes(), argLocs);
  domInfo.invalidate(region);
  blocksChanged = true;
  auto branch = cf::BranchOp::create(builder, predTerminator->getLoc(), succ,
                                     split->getArguments());
  for (unsigned i = 0, e = predTerminator->getNumSuccessors(); i != e; ++i)
    if (predTerminator->getSuccessor(i) == succ)
      predTerminator->setSuccessor(split, i);
  splitEntry->block = split;
  splitExit->block = split;
  splitExit->terminator = branch;
}

void Promoter::splitEdge(BlockExit *exit, BlockEntry *entry, bool needed,
                         Def *blockingDef, Def *deltaDef) {
  createSplitBlock(planSplitEdge(exit, entry, needed, blockingDef, deltaDef));
}

/// An edge from a block where the slot's value is not needed into one where
/// it is gets a block of its own, so that a probe can stand on that edge.
void Promoter::splitEdgesForProbes() {
  llvm::SmallSetVector<std::pair<BlockExit *, BlockEntry *>, 4> edges;
  for (LatticeNode *node : lattice->nodes) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry || !entry->value->needed)
      continue;
    unsigned count = llvm::count_if(entry->predecessors, [](BlockExit *pred) {
      return pred->value->needed;
    });
    if (count == 0 || count == entry->predecessors.size())
      continue;
    for (BlockExit *pred : entry->predecessors)
      if (!pred->value->needed)
        edges.insert({pred, entry});
  }
  for (auto [exit, entry] : edges)
    plannedSplits.push_back(
        planSplitEdge(exit, entry, entry->value->needed, nullptr, nullptr));
}

/// Plans a read of the slot at the start of every block where its value is
/// needed but not delivered by all predecessors. The probe's def gets its
/// block and value when createPlannedProbes creates the probe.
void Promoter::placeProbes() {
  for (LatticeNode *node : lattice->nodes) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry || !entry->value->needed)
      continue;
    if (!entry->predecessors.empty() &&
        llvm::all_of(entry->predecessors,
                     [](BlockExit *pred) { return pred->value->needed; }))
      continue;
    entry->insertedProbe = lattice->createDef(entry->block, getSlotType(),
                                              DriveCondition::never());
    plannedProbes.push_back(entry);
  }
}

void Promoter::createPlannedProbes() {
  for (BlockEntry *splitEntry : plannedSplits)
    createSplitBlock(splitEntry);
  for (BlockEntry *entry : plannedProbes) {
    OpBuilder builder = OpBuilder::atBlockBegin(entry->block);
    if (signalOp->getBlock() == entry->block)
      builder.setInsertionPointAfter(signalOp);
    auto probe = ProbeOp::create(builder, slot.getLoc(), slot);
    Def *def = entry->insertedProbe;
    def->block = entry->block;
    def->value = probe;
  }
}

/// Whether a probe or a partial drive would read a definition that does not
/// exist (only in code that control flow never reaches from the entry).
bool Promoter::readsMissingDefinition() {
  for (LatticeNode *node : lattice->nodes) {
    if (auto *probe = dyn_cast<ProbeNode>(node)) {
      if (!probe->valueBefore->reachingDefs[0])
        return true;
      continue;
    }
    auto *drive = dyn_cast<DriveNode>(node);
    if (!drive || cast<DriveOp>(drive->op).getSignal() == slot)
      continue;
    Def **before = drive->valueBefore->reachingDefs;
    if (!before[drive->getSide()] && !before[0])
      return true;
  }
  return false;
}

void Promoter::replaceDefReferences(Value from, Value to) {
  for (Def *def : lattice->takeReferences(from)) {
    if (def->value == from) {
      def->value = to;
      lattice->noteReference(to, def);
    }
    if (def->condition.getKind() == DriveCondition::Conditional &&
        def->condition.getValue() == from) {
      def->condition.setValue(to);
      lattice->noteReference(to, def);
    }
    if (def->partValue == from) {
      def->partValue = to;
      lattice->noteReference(to, def);
    }
  }
}

void Promoter::fixPlaceholderValue(Def *def, Value replacement) {
  Value placeholder = def->value;
  placeholder.replaceAllUsesWith(replacement);
  def->value = replacement;
  lattice->noteReference(replacement, def);
  replaceDefReferences(placeholder, replacement);
  pruner.eraseNow(placeholder.getDefiningOp());
  def->valueIsPlaceholder = false;
}

void Promoter::fixPlaceholderCondition(Def *def, Value replacement) {
  Value placeholder = def->condition.getValue();
  placeholder.replaceAllUsesWith(replacement);
  def->condition.setValue(replacement);
  lattice->noteReference(replacement, def);
  replaceDefReferences(placeholder, replacement);
  pruner.eraseNow(placeholder.getDefiningOp());
  def->conditionIsPlaceholder = false;
}

/// Computes the value and condition of the def a drive creates, right where
/// the drive stands.
void Promoter::rewriteDrive(DriveNode *node) {
  auto drive = cast<DriveOp>(node->op);
  Def *def = node->def;
  Def **before = node->valueBefore->reachingDefs;
  Def *inc = before[node->getSide()];
  OpBuilder builder(drive);

  if (!def->value || def->valueIsPlaceholder) {
    Value value = drive.getValue();
    // A delta drive of a part inserts into what is pending for the next
    // delta cycle, and where nothing is pending into what a probe here would
    // read, so that the other parts keep their current value: along paths
    // that drove nothing, the pending value is only the zero a merge passes.
    Value baseValue;
    bool deltaPart = node->isDelta() && drive.getSignal() != slot && before[0];
    if (deltaPart &&
        (!inc || inc->condition.getKind() == DriveCondition::Never)) {
      baseValue = before[0]->getValueOrPlaceholder();
    } else if (inc) {
      baseValue = inc->getValueOrPlaceholder();
      if (deltaPart && inc->condition.getKind() == DriveCondition::Conditional)
        baseValue = builder.createOrFold<comb::MuxOp>(
            drive.getLoc(), inc->getConditionOrPlaceholder(), baseValue,
            before[0]->getValueOrPlaceholder());
    }
    if (baseValue) {
      ProjectionChain chain = getProjectionChain(drive.getSignal(), slot);
      Value old = unpackProjections(builder, baseValue, chain);
      pruner.markForPruning(old);
      if (Value enable = drive.getEnable())
        value = builder.createOrFold<comb::MuxOp>(drive.getLoc(), enable, value,
                                                  old);
      // Where only this part is written back, the part is what the write
      // back drives; extracting it again from the whole value would make it
      // depend on the parts the body does not write.
      if (writtenParts.count(slot)) {
        def->partValue = value;
        lattice->noteReference(value, def);
      }
      value = repackProjections(builder, value, chain);
    }
    if (def->valueIsPlaceholder) {
      fixPlaceholderValue(def, value);
    } else {
      def->value = value;
      lattice->noteReference(value, def);
    }
  }

  Value enable = drive.getEnable();
  if (def->condition.getKind() == DriveCondition::Conditional &&
      (!def->condition.getValue() || def->conditionIsPlaceholder) && enable) {
    Value condition = enable;
    if (inc && inc->condition.getKind() != DriveCondition::Never)
      condition = builder.createOrFold<comb::OrOp>(
          drive.getLoc(), condition, inc->getConditionOrPlaceholder());
    if (def->conditionIsPlaceholder) {
      fixPlaceholderCondition(def, condition);
    } else {
      def->condition.setValue(condition);
      lattice->noteReference(condition, def);
    }
  }
}

/// Replaces a probe by the value it reads.
void Promoter::rewriteProbe(ProbeNode *node) {
  auto probe = cast<ProbeOp>(node->op);
  Def *inc = node->valueBefore->reachingDefs[0];
  OpBuilder builder(probe);
  ProjectionChain chain = getProjectionChain(probe.getSignal(), slot);
  Value value = unpackProjections(builder, inc->getValueOrPlaceholder(), chain);
  probe.getResult().replaceAllUsesWith(value);
  replaceDefReferences(probe.getResult(), value);
  pruner.eraseNow(probe);
  node->op = nullptr;
}

/// A pending drive travels along an edge only if the successor carries a
/// definition on that side; the edges into successors that do not get a
/// block of their own, where the drive is re-emitted.
void Promoter::splitEdgesForDrives() {
  llvm::SmallSetVector<std::pair<BlockExit *, BlockEntry *>, 4> edges;
  for (LatticeNode *node : lattice->nodes) {
    auto *exit = dyn_cast<BlockExit>(node);
    if (!exit || exit->successors.empty())
      continue;
    for (unsigned side = 0; side != 2; ++side) {
      Def *def = exit->value->reachingDefs[side];
      if (!def || def->condition.getKind() == DriveCondition::Never)
        continue;
      unsigned count = llvm::count_if(exit->successors, [&](BlockEntry *succ) {
        return succ->value->reachingDefs[side] != nullptr;
      });
      if (count == 0 || count == exit->successors.size())
        continue;
      for (BlockEntry *succ : exit->successors)
        if (!succ->value->reachingDefs[side])
          edges.insert({exit, succ});
    }
  }
  for (auto [exit, entry] : edges)
    splitEdge(exit, entry, entry->value->needed, exit->value->reachingDefs[0],
              exit->value->reachingDefs[1]);
}

/// Re-emits the pending drives at the end of a block where they must become
/// visible: before a suspension, at the end of the body, or in front of a
/// successor that cannot carry them.
void Promoter::insertDrives(BlockExit *exit) {
  Operation *terminator = exit->terminator;
  if (!terminator)
    return;
  OpBuilder builder(terminator);
  for (unsigned side = 0; side != 2; ++side) {
    Def *def = exit->value->reachingDefs[side];
    if (!def || def->condition.getKind() == DriveCondition::Never)
      continue;
    if (!exit->suspends && !exit->successors.empty() &&
        llvm::all_of(exit->successors, [&](BlockEntry *succ) {
          return succ->value->reachingDefs[side] != nullptr;
        }))
      continue;

    auto &times = side == 0 ? epsilonTimes : deltaTimes;
    ConstantTimeOp &time = times[exit->block];
    if (!time)
      time = ConstantTimeOp::create(builder, terminator->getLoc(),
                                    TimeAttr::get(builder.getContext(), 0, "ns",
                                                  side == 0 ? 0 : 1,
                                                  side == 0 ? 1 : 0));
    Value value = def->getValueOrPlaceholder();
    Value enable;
    if (def->condition.getKind() == DriveCondition::Conditional)
      enable = def->getConditionOrPlaceholder();
    Value target = getWriteBackTarget();
    if (def->partValue) {
      value = def->partValue;
    } else if (target != slot) {
      ProjectionChain chain = getProjectionChain(target, slot);
      value = unpackProjections(builder, value, chain);
    }
    DriveOp::create(builder, slot.getLoc(), target, value, time, enable);
  }
}

/// The reference the current slot's drives are re-emitted to. A part is
/// rebuilt in front of the op that holds the body, where every block of
/// the body can use it and signal hoisting can drive it from outside.
Value Promoter::getWriteBackTarget() {
  if (writeBackTarget)
    return writeBackTarget;
  Value part = writtenParts.lookup(slot);
  if (!part)
    return writeBackTarget = slot;

  OpBuilder builder(region->getParentOp());
  std::function<Value(Value)> rebuild = [&](Value ref) -> Value {
    if (!region->isAncestor(ref.getParentRegion()))
      return ref;
    Operation *op = ref.getDefiningOp();
    IRMapping mapping;
    mapping.map(op->getOperand(0), rebuild(op->getOperand(0)));
    for (Value index : op->getOperands().drop_front())
      if (region->isAncestor(index.getParentRegion()))
        mapping.map(index, builder.clone(*index.getDefiningOp())->getResult(0));
    return builder.clone(*op, mapping)->getResult(0);
  };
  return writeBackTarget = rebuild(part);
}

/// A zero of the slot's type, for predecessors along which nothing defines
/// the merged value.
Value Promoter::createZero(OpBuilder &builder, Type type) {
  Location loc = slot.getLoc();
  if (auto floatType = dyn_cast<FloatType>(type))
    return arith::ConstantOp::create(
        builder, loc, cast<TypedAttr>(builder.getZeroAttr(floatType)));
  auto intType = builder.getIntegerType(getTypeWidth(type));
  Value zero =
      hw::ConstantOp::create(builder, loc, APInt(intType.getWidth(), 0));
  if (intType != type)
    zero = builder.createOrFold<hw::BitcastOp>(loc, type, zero);
  return zero;
}

/// Turns every merge def that is used into block arguments, with the values
/// of the predecessors passed along every incoming edge.
///
/// This is a repetition of sweeps over the entries in node order until a
/// sweep adds no argument. Only entries whose merge defs hold placeholders
/// have anything to do, and a placeholder appears only when an entry passes
/// a merge def along: an entry later in node order is then visited in the
/// same sweep, an earlier one in the next. Visiting just those entries, by
/// position, gives the same arguments without a full sweep per step.
void Promoter::insertBlockArguments() {
  struct Request {
    unsigned side;
    bool isCondition;
  };
  Type slotType = getSlotType();
  Type i1Type = IntegerType::get(slot.getContext(), 1);

  SmallVector<unsigned> current, next;
  for (auto [position, node] : llvm::enumerate(lattice->nodes)) {
    auto *entry = dyn_cast<BlockEntry>(node);
    if (!entry || (!entry->mergedDefs[0] && !entry->mergedDefs[1]))
      continue;
    for (Def *merged : entry->mergedDefs)
      if (merged)
        merged->mergePosition = position;
    current.push_back(position);
  }
  // `current` is a min-heap of the positions still to visit in this sweep.
  std::make_heap(current.begin(), current.end(), std::greater<unsigned>());

  auto schedule = [&](Def *def, unsigned visiting) {
    if (!def || !(def->valueIsPlaceholder || def->conditionIsPlaceholder))
      return;
    if (!def->mergePosition)
      return;
    unsigned position = *def->mergePosition;
    if (position > visiting) {
      current.push_back(position);
      std::push_heap(current.begin(), current.end(), std::greater<unsigned>());
    } else {
      next.push_back(position);
    }
  };

  while (!current.empty()) {
    std::optional<unsigned> last;
    while (!current.empty()) {
      std::pop_heap(current.begin(), current.end(), std::greater<unsigned>());
      unsigned position = current.pop_back_val();
      if (last == position)
        continue;
      last = position;

      auto *entry = cast<BlockEntry>(lattice->nodes[position]);
      SmallVector<Request, 4> requests;
      for (unsigned side = 0; side != 2; ++side) {
        Def *merged = entry->mergedDefs[side];
        if (!merged || !entry->value->reachingDefs[side])
          continue;
        if (merged->valueIsPlaceholder)
          requests.push_back({side, false});
        if (merged->conditionIsPlaceholder)
          requests.push_back({side, true});
      }
      if (requests.empty())
        continue;

      for (Request request : requests) {
        Def *merged = entry->mergedDefs[request.side];
        BlockArgument arg = entry->block->addArgument(
            request.isCondition ? i1Type : slotType, slot.getLoc());
        if (request.isCondition)
          fixPlaceholderCondition(merged, arg);
        else
          fixPlaceholderValue(merged, arg);
      }

      SmallPtrSet<BlockExit *, 4> seen;
      for (BlockExit *pred : entry->predecessors) {
        if (!seen.insert(pred).second)
          continue;
        Operation *terminator = pred->terminator;
        if (!terminator)
          continue;
        OpBuilder builder(terminator);
        SmallVector<Value, 4> operands;
        for (Request request : requests) {
          Def *predDef = pred->value->reachingDefs[request.side];
          if (request.isCondition)
            operands.push_back(predDef ? predDef->getConditionOrPlaceholder()
                                       : hw::ConstantOp::create(builder,
                                                                slot.getLoc(),
                                                                APInt(1, 0))
                                             .getResult());
          else
            operands.push_back(predDef ? predDef->getValueOrPlaceholder()
                                       : createZero(builder, slotType));
          schedule(predDef, position);
        }
        appendSuccessorOperands(terminator, entry->block, operands);
      }
    }
    std::swap(current, next);
    next.clear();
    std::make_heap(current.begin(), current.end(), std::greater<unsigned>());
  }
}

/// A signal declared in the body whose every use was rewritten goes, with its
/// projections and remaining drives, unless something still reads it.
void Promoter::removeLocalSignal() {
  auto signal = slot.getDefiningOp<SignalOp>();
  if (!signal || signal->getParentRegion() != region)
    return;
  llvm::SetVector<Operation *> doomed;
  SmallVector<Operation *> worklist{signal};
  while (!worklist.empty()) {
    Operation *op = worklist.pop_back_val();
    if (!isa<SigStructExtractOp, SigExtractOp, SigArraySliceOp, SigArrayGetOp,
             SignalOp, DriveOp>(op))
      return;
    for (Value result : op->getResults())
      for (Operation *user : result.getUsers())
        if (doomed.insert(user))
          worklist.push_back(user);
  }
  for (Operation *op : llvm::reverse(doomed))
    pruner.eraseNow(op);
}

void Promoter::promoteSlot() {
  buildLattice();

  sweep([&](LatticeNode *node) { propagateBackward(node); });
  splitEdgesForProbes();
  placeProbes();
  markCutOffEntries();
  propagateForward(/*optimistic=*/true);
  propagateForward(/*optimistic=*/false);
  settleDefs();
  // Nothing has changed the IR so far: a slot left alone stays as it was.
  if (readsMissingDefinition())
    return;
  createPlannedProbes();

  for (LatticeNode *node : lattice->nodes) {
    if (auto *drive = dyn_cast<DriveNode>(node))
      rewriteDrive(drive);
    else if (auto *probe = dyn_cast<ProbeNode>(node))
      rewriteProbe(probe);
  }
  splitEdgesForDrives();
  for (LatticeNode *node : lattice->nodes) {
    if (auto *drive = dyn_cast<DriveNode>(node)) {
      pruner.eraseNow(drive->op);
      drive->op = nullptr;
    } else if (auto *exit = dyn_cast<BlockExit>(node)) {
      insertDrives(exit);
    }
  }
  insertBlockArguments();
  removeLocalSignal();
}

//===----------------------------------------------------------------------===//
// Pass
//===----------------------------------------------------------------------===//

namespace {
struct Mem2RegPass : public vesk::impl::Mem2RegPassBase<Mem2RegPass> {
  void runOnOperation() override;
};
} // namespace

void Mem2RegPass::runOnOperation() {
  SmallVector<Region *, 6> bodies;
  getOperation()->walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (!isa<CoroutineOp, CombinationalOp, ProcessOp, FinalOp>(op))
      return WalkResult::advance();
    if (!op->getRegion(0).empty())
      bodies.push_back(&op->getRegion(0));
    // Process-like ops nested in a body belong to that body.
    return WalkResult::skip();
  });

  Lattice lattice;
  for (Region *body : bodies) {
    Promoter promoter(*body, lattice);
    promoter.findPromotableSlots();
    if (!body->hasOneBlock())
      routeValuesAcrossWaits(*body, promoter.promotable);
    if (promoter.slots.empty())
      continue;

    for (Block &block : *body) {
      Operation *terminator = getTerminatorOrNull(&block);
      for (Operation &op : block) {
        if (&op == terminator)
          continue;
        Value key;
        if (auto probe = dyn_cast<ProbeOp>(op)) {
          if (promoter.promotable.contains(probe.getSignal()))
            key = probe.getSignal();
        } else if (auto drive = dyn_cast<DriveOp>(op)) {
          if (promoter.promotable.contains(drive.getSignal()))
            key = drive.getSignal();
        } else if (auto signal = dyn_cast<SignalOp>(op)) {
          key = signal.getResult();
        }
        if (!key)
          continue;
        auto it = promoter.projections.find(key);
        if (it != promoter.projections.end())
          key = it->second;
        promoter.slotOps[key].push_back(&op);
      }
    }

    for (Value slot : promoter.slots) {
      promoter.slot = slot;
      promoter.promoteSlot();
    }
    promoter.slot = Value();
    promoter.pruner.eraseNow();
  }
}
