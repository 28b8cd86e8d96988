//===- Mem2Reg.h - shared types of the mem2reg pass -------------*- C++ -*-===//
//
// The pieces of the mem2reg pass share the per-slot lattice and the helper
// that promotes the slots of one body. The pass itself, the routing of
// values across waits, the choice of slots and the lattice construction,
// the sweeps over the lattice and the rewriting of the IR each live in a
// file of their own beside this header; nothing here is visible outside the
// pass library.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_MEM2REG_MEM2REG_H
#define KORVEL_LIB_PASSES_MEM2REG_MEM2REG_H

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dominance.h"
#include "support/DelayKind.h"
#include "support/UnusedOpPruner.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/PointerIntPair.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Allocator.h"
#include <memory>
#include <optional>

namespace korvel {
namespace vesk {
namespace mem2reg {

using namespace mlir;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

/// A blocking drive's new value is read by later probes of the same
/// activation; a delta drive's only in the next delta cycle. Anything that is
/// not a drive counts as `Other`.
using DriveKind = DelayKind;

/// Classifies `op` with one look at its delay.
DriveKind getDriveKind(Operation *op);

/// The width in bits of a value of `type`, negative if unknown.
inline int64_t getTypeWidth(Type type) {
  if (auto intType = dyn_cast<IntegerType>(type))
    return intType.getWidth();
  if (auto floatType = dyn_cast<FloatType>(type))
    return floatType.getWidth();
  return hw::getBitWidth(type);
}

/// The terminator of `block`, or null while it has none.
inline Operation *getTerminatorOrNull(Block *block) {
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
void appendSuccessorOperands(Operation *terminator, Block *dest,
                             ValueRange operands);

/// Routes every value that lives across a wait of `body` through the wait's
/// destination operands into block arguments. Values in `promotable` stay
/// as they are.
void routeValuesAcrossWaits(Region &body,
                            const llvm::SmallDenseSet<Value, 4> &promotable);

//===----------------------------------------------------------------------===//
// Signal uses
//===----------------------------------------------------------------------===//

/// What the choice of slots asks about a signal beyond the body at hand,
/// gathered from the signal's uses once per run of the pass and shared by
/// the bodies, which are promoted one after another. Asking each body's
/// question of every use of the signal would cost the number of bodies
/// times the number of uses when many processes drive one signal.
///
/// A body's promotion changes only that body, apart from projections it
/// rebuilds in front of it for its own drives, so what is recorded for the
/// bodies not yet promoted stays true; the count of writers, which every
/// body's promotion may change, is kept up to date from the body's own
/// count before and after.
class SignalUses {
public:
  struct Facts {
    /// The signal's own uses in each body, nested regions included, in the
    /// order of its use list.
    DenseMap<Region *, SmallVector<OpOperand *, 2>> usesByBody;
    /// The bodies that use a projection of the signal made outside every
    /// body.
    llvm::SmallPtrSet<Region *, 2> bodiesViaOuterProjection;
    /// The uses, directly or through projections, that may write the
    /// signal: anything but a probe or a projection, wherever it stands.
    size_t writers = 0;
  };

  /// The signal's writers in one body, by signal.
  using WriterCounts = llvm::SmallDenseMap<Value, unsigned, 4>;

  explicit SignalUses(ArrayRef<Region *> bodies)
      : bodies(bodies.begin(), bodies.end()) {}

  /// The facts of `signal`, a `SignalOp` result, gathered on first request.
  const Facts &getFacts(Value signal);

  /// Counts the writers in `body` of every signal it reaches.
  WriterCounts countWriters(Region &body) const;

  /// Takes a body's promotion into the counts: `before` and `after` are its
  /// counts from before the choice of slots and after the rewriting.
  void updateWriters(const WriterCounts &before, const WriterCounts &after);

private:
  /// The body that holds `op`, or null at module level.
  Region *getBody(Operation *op) const;

  llvm::SmallPtrSet<Region *, 8> bodies;
  DenseMap<Value, std::unique_ptr<Facts>> facts;
};

//===----------------------------------------------------------------------===//
// Lattice
//===----------------------------------------------------------------------===//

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

/// Whether `terminator`, possibly null, suspends or ends the body.
inline bool isSuspension(Operation *terminator) {
  return terminator && isa<WaitOp, HaltOp>(terminator);
}

struct BlockExit : LatticeNode {
  BlockExit(Block *block, LatticeValue *value)
      : BlockExit(block, value, block ? getTerminatorOrNull(block) : nullptr) {}
  BlockExit(Block *block, LatticeValue *value, Operation *terminator)
      : LatticeNode(Kind::BlockExit), block(block), value(value),
        terminator(terminator), suspends(isSuspension(terminator)) {}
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

/// Owns every node, value and def of one slot, except the entries and exits
/// of the body's blocks, which the promoter keeps for all its slots (those of
/// blocks on split edges are owned here). Each class is carved from an arena
/// of its own, so objects keep their addresses until the lattice is cleared.
/// One lattice serves every slot in turn: clearing keeps the first slab of
/// each arena and the capacity of the containers.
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

  /// Takes a node that outlives the lattice, linked to its values already.
  void addNode(LatticeNode *node) { nodes.push_back(node); }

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
// Promoter
//===----------------------------------------------------------------------===//

/// Promotes the slots of one process-like body.
struct Promoter {
  Promoter(Region &region, Lattice &lattice, SignalUses &signalUses)
      : region(&region), lattice(&lattice), signalUses(&signalUses),
        bodyWriters(signalUses.countWriters(region)) {}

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
  SignalUses *signalUses;
  /// The writers of each signal in this body before it is promoted.
  SignalUses::WriterCounts bodyWriters;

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
  /// Applies `transfer` to the queued nodes, round by round, until none is
  /// queued.
  template <typename TransferFn> void drainQueue(TransferFn transfer);
  void propagateBackward(LatticeNode *node);
  void propagateBackward();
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
  bool forwardsSlotIntoObserved();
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
  /// The entry and exit of each block of the body, linked along its control
  /// flow, in block order: every slot's lattice starts from them, with their
  /// per-slot state reset, so the edges are not found again for each slot.
  /// A block's position is also that of its entry among the lattice nodes.
  /// Built again after an edge split, the only change to the block list,
  /// and after a slot planned one, which relinks them; the rewriting of a
  /// slot changes terminators' operands only.
  void buildBlockNodes();
  llvm::SpecificBumpPtrAllocator<BlockEntry> blockEntryArena;
  llvm::SpecificBumpPtrAllocator<BlockExit> blockExitArena;
  SmallVector<BlockEntry *, 8> blockEntries;
  SmallVector<BlockExit *, 8> blockExits;
  bool blocksChanged = true;
  /// For signals declared outside the body, by their block: whether that
  /// block dominates the body's blocks, which holds for all of them or none.
  llvm::SmallDenseMap<Block *, bool, 4> outsideDominance;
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

inline void Promoter::queue(LatticeNode *node) {
  if (node->queued)
    return;
  node->queued = true;
  dirtyNodes.push_back(node);
}

template <typename TransferFn> void Promoter::sweep(TransferFn transfer) {
  for (LatticeNode *node : lattice->nodes)
    transfer(node);
  drainQueue(transfer);
}

template <typename TransferFn>
void Promoter::drainQueue(TransferFn transfer) {
  while (!dirtyNodes.empty()) {
    std::swap(roundNodes, dirtyNodes);
    for (LatticeNode *node : roundNodes) {
      node->queued = false;
      transfer(node);
    }
    roundNodes.clear();
  }
}

} // namespace mem2reg
} // namespace vesk
} // namespace korvel

#endif // KORVEL_LIB_PASSES_MEM2REG_MEM2REG_H
