//===- Deseq.h - Register inference: the shared analysis state -*- C++ -*-===//
//
// A process that waits on one clock, or on a clock and an asynchronous reset,
// and whose drives all happen on a clock edge (optionally under an enable) or
// on the reset edge, describes registers. Register inference finds such
// processes, works out for every drive it feeds under which condition on the
// triggers' past and present values which value is driven, matches those
// conditions against the edge patterns of a register, and replaces the
// process by one `seq.firreg` per drive. The register's inputs come from
// copies of the process in which the triggers are fixed to the values of the
// edge, so that the edge detection folds away and only the data path remains.
// Every check is made before the first change to the IR: a process that does
// not fit is left exactly as it was.
//
// This header is private to the pass. It holds the `Deseq` object kept per
// process, the records it fills per drive, and the helpers that the three
// parts share: recognition (Recognition.cpp), the trigger and value analysis
// (Analysis.cpp), and the specialised copies and registers
// (Materialization.cpp).
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_DESEQ_DESEQ_H
#define KORVEL_LIB_PASSES_DESEQ_DESEQ_H

#include "passes/TruthTable.h"

#include "vesk/VESKOps.h"

#include "mlir/IR/Block.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/IRMapping.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"

#include <optional>

namespace korvel::vesk::deseq::detail {

using namespace mlir;
using llvm::SmallDenseMap;
using llvm::SmallPtrSet;
using llvm::SmallPtrSetImpl;
using llvm::SmallSetVector;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

inline bool isI1(Value value) { return value.getType().isSignlessInteger(1); }

/// The operands that the terminator `edge` belongs to passes along it. Only
/// the branches of `cf` are understood.
std::optional<OperandRange> getEdgeOperands(BlockOperand &edge);

/// Calls `fn` on every edge into `block`: each predecessor block once, and
/// each successor operand of its terminator that targets `block`, in order.
/// `fn` returns false to end the walk.
template <typename Fn> void forEachEdgeInto(Block *block, Fn fn) {
  SmallPtrSet<Block *, 4> seen;
  for (BlockOperand &use : block->getUses()) {
    Operation *terminator = use.getOwner();
    if (!seen.insert(terminator->getBlock()).second)
      continue;
    for (BlockOperand &edge : terminator->getBlockOperands())
      if (edge.get() == block && !fn(edge))
        return;
  }
}

/// Clones `op` at `builder` through `mapping`, folding as it clones: a clone
/// that folds is erased and its results are mapped to the folded values, so
/// that copies specialised on constants never materialise dead logic.
inline void cloneAndFold(OpBuilder &builder, Operation &op,
                         IRMapping &mapping) {
  Operation *clone = builder.clone(op, mapping);
  SmallVector<Value, 1> folded;
  if (failed(builder.tryFold(clone, folded)) || folded.empty())
    return;
  for (auto [from, to] : llvm::zip(op.getResults(), folded))
    mapping.map(from, to);
  clone->erase();
}

/// The single value that always flows into `arg`, or `arg` itself when there
/// is none or more than one.
Value canonicalizeBlockArg(BlockArgument arg,
                           SmallPtrSetImpl<Block *> &visited);

/// Which field or bit range of which root value `value` is.
ValueField getValueField(Value value);

/// The bits a reference selects of the signal it projects: the signal and the
/// offset of the lowest bit, when every projection on the way has a constant
/// index and stays inside the signal.
std::optional<std::pair<SignalOp, uint64_t>> getSignalBits(Value ref);

/// Whether anything but the drives in `own` may write bits that `drive`
/// writes, at any time. The register that replaces the process feeding
/// `drive` writes its start at time 0 and afterwards only what changes, so
/// beside another writer of its bits it does not write what the process
/// writes.
bool mayBeWrittenBesides(DriveOp drive,
                         const SmallPtrSetImpl<Operation *> &own);

//===----------------------------------------------------------------------===//
// Deseq
//===----------------------------------------------------------------------===//

/// One drive fed by the process and the register it describes.
struct DriveInfo {
  DriveOp op;
  Value clock;
  Value value;
  bool clockPosEdge = false;
  Value enable;
  Value reset;
  Value resetValue;
  bool resetActiveHigh = false;
};

/// Where one drive's register takes its inputs from, decided before the first
/// change to the IR.
struct RegisterInputs {
  /// The reset value, unless it comes from the reset copy of the process.
  Value resetValue;
  bool resetFromCopy = false;
  /// The value and the enable, before specialisation.
  Value value;
  Value enable;
  /// Constants inside the process that are moved out for this register.
  Operation *resetConstant = nullptr;
  Operation *valueConstant = nullptr;
};

using FixedValues = SmallVector<FixedValue, 2>;

struct FixedValuesInfo {
  static FixedValues getEmptyKey() {
    return {llvm::DenseMapInfo<FixedValue>::getEmptyKey()};
  }
  static FixedValues getTombstoneKey() {
    return {llvm::DenseMapInfo<FixedValue>::getTombstoneKey()};
  }
  static unsigned getHashValue(const FixedValues &values) {
    return static_cast<unsigned>(
        llvm::hash_combine_range(values.begin(), values.end()));
  }
  static bool isEqual(const FixedValues &lhs, const FixedValues &rhs) {
    return lhs == rhs;
  }
};

/// Identity of a field for the lattice, hashed without `hash_combine`: the
/// lattice is looked up for nearly every bit the analysis meets, and is never
/// iterated, so only the cost of the hash matters.
struct FieldKeyInfo : llvm::DenseMapInfo<ValueField> {
  static unsigned getHashValue(const ValueField &field) {
    unsigned shape =
        static_cast<unsigned>(field.fieldID * 0x9E3779B97F4A7C15ull ^
                              field.bitOffset * 31 ^ field.bitWidth);
    return llvm::detail::combineHashValue(
        llvm::DenseMapInfo<Value>::getHashValue(field.value), shape);
  }
};

/// An edge into a block together with the argument it feeds.
using EdgeArg = std::pair<BlockOperand *, unsigned>;

using TermList = SmallVector<std::pair<uint32_t, ValueEntry>, 3>;

class Deseq {
public:
  explicit Deseq(ProcessOp process) : process(process) {}

  /// Examine the process and, if it describes registers, replace it by them.
  void deseq();

  /// Why the process describes no registers, in the words of the checks that
  /// refuse it; none when it does. Leaves the IR as it was.
  std::optional<std::string> getRefusal();

private:
  /// The checks of `deseq` up to the plan of the register inputs; false with
  /// `refusal` set where one fails.
  bool recognize();
  bool refuse(const Twine &why) {
    refusal = why.str();
    return false;
  }
  /// The name of the signal `drive` writes, for the reasons.
  std::string describeDrive(DriveOp drive) const;

  // Recognition.
  std::optional<unsigned> getTriggerIndex(const ValueField &field) const;
  Value getTriggerValue(unsigned index) const;
  std::optional<unsigned> traceTrigger(Value operand);
  bool analyzeDrive(DriveInfo &drive);
  bool matchClock(DriveInfo &drive, const TermList &items);
  bool matchClockAndReset(DriveInfo &drive, const TermList &items);
  bool drivesNothingAtTimeZero();

  // Analysis.
  void setNumInputs(unsigned count);
  TruthTable getUnknown() const { return unknownTable; }
  TruthTable getConst(bool value) const {
    return value ? trueTable : falseTable;
  }
  TruthTable getPastTrigger(unsigned index) const {
    return TruthTable::getInput(numInputs, 2 * index + 1);
  }
  TruthTable getPresentTrigger(unsigned index) const {
    return TruthTable::getInput(numInputs, 2 * index + 2);
  }
  ValueTable getKnownValue(Value value) const {
    return ValueTable(getConst(true), value);
  }
  ValueTable getUnknownValue() const {
    return ValueTable(getConst(true), ValueEntry::getUnknown());
  }
  TruthTable computeBoolean(const ValueField &field);
  TruthTable computeBoolean(OpResult result);
  TruthTable computeBoolean(BlockArgument arg);
  TruthTable computeEdgeBoolean(BlockOperand &edge, unsigned argIndex);
  TruthTable computeSuccessorCondition(BlockOperand &edge);
  TruthTable computeBranchCondition(BlockOperand &edge);
  TruthTable computeBlockCondition(Block *block);
  void solveCycleConditions(ArrayRef<Block *> cycle);
  ValueTable computeValue(Value value);
  ValueTable computeEdgeValue(BlockOperand &edge, unsigned argIndex);
  void findCycles();
  const SmallVector<Block *, 4> *getCycle(Block *block);
  bool isInCycle(Block *block) { return getCycle(block) != nullptr; }

  // Specialisation and materialisation.
  bool isDefinedInProcess(Value value);
  bool isDefinedOutside(Value value);
  bool isMaterializable(Value value);
  Value materializeProjection(OpBuilder &builder, Location loc, Value value,
                              SmallDenseMap<Value, Value, 8> &projections);
  FixedValues getDataFixedValues(const DriveInfo &drive) const;
  FixedValues getResetFixedValues(const DriveInfo &drive) const;
  bool prepareSpecialization(Value value, const FixedValues &fixed);
  void discardSpecializations();
  Value specializeValue(Value value, const FixedValues &fixed);
  CombinationalOp specializeProcess(const FixedValues &fixed);
  bool isValidCopy(CombinationalOp copy);
  bool planRegisterInputs(SmallVectorImpl<RegisterInputs> &plans);
  void materializeRegister(DriveInfo &drive, const RegisterInputs &plan);

  ProcessOp process;
  WaitOp wait;
  std::string refusal;
  SmallSetVector<ValueField, 2> triggers;
  /// Per argument of the wait's destination block, the trigger whose past
  /// value it receives, or null where it receives what the wait passes.
  SmallVector<Value, 2> pastValueTriggers;
  SmallVector<DriveInfo, 1> drives;
  SmallDenseMap<FixedValues, ValueRange, 2, FixedValuesInfo>
      specializedProcesses;
  // Room for a few entries: a map of one bucket allocates on the first.
  SmallDenseMap<Value, Value, 4> clocks;
  SmallDenseMap<Value, Value, 4> invertedClocks;
  SmallDenseMap<Value, Value, 4> invertedResets;
  Value epsilonDelay;
  DenseMap<ValueField, TruthTable, FieldKeyInfo> booleanLattice;
  DenseMap<Value, ValueTable> valueLattice;
  DenseMap<Block *, TruthTable> blockConditions;
  DenseMap<BlockOperand *, TruthTable> successorConditions;
  DenseMap<EdgeArg, TruthTable> edgeBooleans;
  DenseMap<EdgeArg, ValueTable> edgeValues;
  /// The blocks that one activation can run more than once: the strongly
  /// connected components of the control flow without the wait's edge, which
  /// ends an activation. Found on first use.
  SmallVector<SmallVector<Block *, 4>, 2> cycles;
  DenseMap<Block *, unsigned> cycleIndex;
  bool cyclesFound = false;

  /// Number of inputs of every table: the unknown and two per trigger.
  unsigned numInputs = 1;
  /// The tables the analysis starts from at nearly every value, built once
  /// by `setNumInputs` rather than at each use.
  TruthTable unknownTable, falseTable, trueTable;
  /// Constants inside the process that the registers will use from outside
  /// it. A copy built once a constant is due to move refers to it rather than
  /// cloning it, as it would with the constant already outside.
  SmallPtrSet<Operation *, 4> hoistedConstants;
  /// Copies of the process that no register uses yet; they are put in place
  /// when the first one does, so that the IR reads in the order of use.
  SmallPtrSet<Operation *, 2> unplacedCopies;
};

} // namespace korvel::vesk::deseq::detail

#endif // KORVEL_LIB_PASSES_DESEQ_DESEQ_H
