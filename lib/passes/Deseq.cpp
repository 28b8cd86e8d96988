//===- Deseq.cpp - Convert sequential processes to registers --------------===//
//
// A process that waits on one clock, or on a clock and an asynchronous reset,
// and whose drives all happen on a clock edge (optionally under an enable) or
// on the reset edge, describes registers. This pass finds such processes,
// works out for every drive it feeds under which condition on the triggers'
// past and present values which value is driven, matches those conditions
// against the edge patterns of a register, and replaces the process by one
// `seq.firreg` per drive. The register's inputs come from copies of the
// process in which the triggers are fixed to the values of the edge, so that
// the edge detection folds away and only the data path remains.
//
// Every check is made before the first change to the IR: a process that does
// not fit is left exactly as it was.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "passes/TruthTable.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/TypeSwitch.h"

#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_DESEQPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::deseq;
using llvm::APInt;
using llvm::SmallDenseMap;
using llvm::SmallPtrSet;
using llvm::SmallPtrSetImpl;
using llvm::SmallSetVector;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

static bool isI1(Value value) { return value.getType().isSignlessInteger(1); }

/// Whether `block` can be reached from the entry block of its region.
static bool isReachableFromEntry(Block *block) {
  Block *entry = &block->getParent()->front();
  SmallPtrSet<Block *, 16> visited;
  SmallVector<Block *, 8> worklist{entry};
  visited.insert(entry);
  while (!worklist.empty()) {
    Block *current = worklist.pop_back_val();
    if (current == block)
      return true;
    for (Block *successor : current->getSuccessors())
      if (visited.insert(successor).second)
        worklist.push_back(successor);
  }
  return false;
}

/// Whether `value`, defined in the procedural region `region`, properly
/// dominates `user` where the blocks alone settle it: in one block the
/// definition must come first, and a block that is only entered through the
/// definition's block (along a chain of unique predecessors) is dominated by
/// it. Null when the dominator tree has to answer.
static std::optional<bool>
properlyDominatesLocally(Value value, Operation *user, Region &region) {
  Block *useBlock = user->getBlock();
  Block *defBlock = value.getParentBlock();
  if (useBlock->getParent() != &region || defBlock->getParent() != &region)
    return std::nullopt;
  if (defBlock == useBlock) {
    if (isa<BlockArgument>(value))
      return true;
    Operation *def = value.getDefiningOp();
    return def != user && def->isBeforeInBlock(user);
  }
  // A few steps cover straight-line code; cycles of unreachable blocks end
  // the search as well.
  Block *block = useBlock;
  for (unsigned step = 0; step < 8; ++step) {
    block = block->getUniquePredecessor();
    if (!block)
      return std::nullopt;
    if (block == defBlock)
      return true;
  }
  return std::nullopt;
}

/// Whether `value` is defined by a constant-like operation folding to the
/// integer `expected` (1 or 0).
static bool isConstantInt(Value value, bool expected) {
  APInt constant;
  if (!matchPattern(value, m_ConstantInt(&constant)))
    return false;
  return expected ? constant.isOne() : constant.isZero();
}

/// The operands that the terminator `edge` belongs to passes along it. Only
/// the branches of `cf` are understood.
static std::optional<OperandRange> getEdgeOperands(BlockOperand &edge) {
  Operation *terminator = edge.getOwner();
  if (auto branch = dyn_cast<cf::BranchOp>(terminator))
    return branch.getDestOperands();
  if (auto condBranch = dyn_cast<cf::CondBranchOp>(terminator))
    return edge.getOperandNumber() == 0 ? condBranch.getTrueDestOperands()
                                        : condBranch.getFalseDestOperands();
  return std::nullopt;
}

/// Calls `fn` on every edge into `block`: each predecessor block once, and
/// each successor operand of its terminator that targets `block`, in order.
/// `fn` returns false to end the walk.
template <typename Fn> static void forEachEdgeInto(Block *block, Fn fn) {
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

/// The single value that always flows into `arg`, or `arg` itself when there
/// is none or more than one.
static Value canonicalizeBlockArg(BlockArgument arg,
                                  SmallPtrSetImpl<Block *> &visited) {
  Block *block = arg.getOwner();
  if (!visited.insert(block).second)
    return arg;
  unsigned index = arg.getArgNumber();
  Value result;
  for (BlockOperand &use : block->getUses()) {
    Operation *terminator = use.getOwner();
    Value incoming;
    if (auto wait = dyn_cast<WaitOp>(terminator)) {
      incoming = wait.getDestOperands()[index];
    } else if (auto operands = getEdgeOperands(use)) {
      // Taken by the edge, not by the destination, so that the two edges of
      // a conditional branch into the same block keep their own operands.
      incoming = (*operands)[index];
    } else {
      return arg;
    }
    if (!incoming)
      return arg;
    if (auto incomingArg = dyn_cast<BlockArgument>(incoming))
      incoming = canonicalizeBlockArg(incomingArg, visited);
    if (!result)
      result = incoming;
    else if (result != incoming)
      return arg;
  }
  return result ? result : arg;
}

/// The input of a projecting operation, seen through block arguments that
/// always receive the same value.
static Value getProjectedInput(Value input) {
  auto arg = dyn_cast<BlockArgument>(input);
  if (!arg)
    return input;
  SmallPtrSet<Block *, 4> visited;
  return canonicalizeBlockArg(arg, visited);
}

static std::optional<uint64_t> getConstantIndex(Value index) {
  auto constant = index.getDefiningOp<hw::ConstantOp>();
  if (!constant)
    return std::nullopt;
  const APInt &value = constant.getValue();
  return value.getBitWidth() > 64 ? value.trunc(64).getZExtValue()
                                  : value.getZExtValue();
}

/// Which field or bit range of which root value `value` is.
static ValueField getValueField(Value value) {
  if (!value)
    return {};
  ValueField own{value, 0, 0, 0, value};
  Operation *op = value.getDefiningOp();
  if (!op)
    return own;

  if (auto extract = dyn_cast<hw::StructExtractOp>(op)) {
    Value input = getProjectedInput(extract.getInput());
    auto type = dyn_cast<hw::StructType>(input.getType());
    if (!type)
      return own;
    ValueField base = getValueField(input);
    return {base.value,
            base.fieldID +
                hw::FieldIdImpl::getFieldID(type, extract.getFieldIndex()),
            0, 0, value};
  }

  if (auto get = dyn_cast<hw::ArrayGetOp>(op)) {
    std::optional<uint64_t> index = getConstantIndex(get.getIndex());
    if (!index)
      return own;
    Value input = getProjectedInput(get.getInput());
    if (auto slice = input.getDefiningOp<hw::ArraySliceOp>()) {
      if (auto low = getConstantIndex(slice.getLowIndex())) {
        *index += *low;
        input = getProjectedInput(slice.getInput());
      }
    }
    if (!isa<hw::ArrayType, hw::UnpackedArrayType>(input.getType()))
      return own;
    ValueField base = getValueField(input);
    return {base.value,
            base.fieldID + hw::FieldIdImpl::getFieldID(input.getType(), *index),
            0, 0, value};
  }

  if (auto extract = dyn_cast<comb::ExtractOp>(op)) {
    auto type = dyn_cast<IntegerType>(extract.getType());
    if (!type)
      return own;
    ValueField base = getValueField(getProjectedInput(extract.getInput()));
    uint64_t lowBit = extract.getLowBit();
    if (base.value.getType().isSignlessInteger())
      return {base.value, base.fieldID + lowBit + (base.fieldID == 0 ? 1 : 0),
              0, type.getWidth(), value};
    if (base.fieldID != 0)
      return {base.value, base.fieldID,
              base.bitOffset + lowBit + (base.bitOffset == 0 ? 1 : 0),
              type.getWidth(), value};
    return own;
  }

  return own;
}

/// Fuse all entries of `table` into one: wherever the table holds, the value
/// is the one every entry agrees on, or unknown.
static void fuseEntries(ValueTable &table) {
  if (table.entries.size() < 2)
    return;
  auto &[condition, value] = table.entries.front();
  for (auto &[otherCondition, otherValue] : llvm::drop_begin(table.entries)) {
    condition |= otherCondition;
    value.merge(otherValue);
  }
  table.entries.truncate(1);
}

namespace {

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

private:
  // Recognition.
  std::optional<unsigned> getTriggerIndex(const ValueField &field) const;
  Value getTriggerValue(unsigned index) const;
  std::optional<unsigned> traceTrigger(Value operand);
  bool analyzeDrive(DriveInfo &drive);
  bool matchClock(DriveInfo &drive, const TermList &items);
  bool matchClockAndReset(DriveInfo &drive, const TermList &items);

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

} // namespace

//===----------------------------------------------------------------------===//
// Recognition
//===----------------------------------------------------------------------===//

std::optional<unsigned> Deseq::getTriggerIndex(const ValueField &field) const {
  for (auto [index, trigger] : llvm::enumerate(triggers))
    if (trigger == field)
      return index;
  return std::nullopt;
}

Value Deseq::getTriggerValue(unsigned index) const {
  const ValueField &trigger = triggers[index];
  return trigger.projection ? trigger.projection : trigger.value;
}

/// Follow a destination operand of the wait back through block arguments to
/// the one trigger it carries.
std::optional<unsigned> Deseq::traceTrigger(Value operand) {
  SmallVector<Value, 6> worklist{operand};
  SmallPtrSet<Value, 8> visited;
  visited.insert(operand);
  SmallSetVector<Value, 2> sources;
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    if (auto index = getTriggerIndex(getValueField(value))) {
      sources.insert(getTriggerValue(*index));
      continue;
    }
    auto arg = dyn_cast<BlockArgument>(value);
    if (!arg) {
      sources.insert(value);
      continue;
    }
    unsigned argIndex = arg.getArgNumber();
    bool understood = true;
    forEachEdgeInto(arg.getOwner(), [&](BlockOperand &edge) {
      std::optional<OperandRange> operands = getEdgeOperands(edge);
      if (!operands) {
        understood = false;
        return false;
      }
      Value incoming = (*operands)[argIndex];
      // A conditional branch that passes true along its true edge, or false
      // along its false edge, passes its condition there.
      if (auto condBranch = dyn_cast<cf::CondBranchOp>(edge.getOwner())) {
        bool onTrueEdge = edge.getOperandNumber() == 0;
        if (isConstantInt(incoming, onTrueEdge))
          incoming = condBranch.getCondition();
      }
      if (visited.insert(incoming).second)
        worklist.push_back(incoming);
      return true;
    });
    if (!understood)
      return std::nullopt;
  }
  if (sources.size() != 1)
    return std::nullopt;
  return getTriggerIndex(getValueField(sources.front()));
}

/// Work out under which trigger condition the drive drives which value and
/// match that against the edge patterns of a register.
bool Deseq::analyzeDrive(DriveInfo &drive) {
  TruthTable enable = computeBoolean(getValueField(drive.op.getEnable()));
  if (enable.isPoison())
    return false;
  ValueTable table = computeValue(drive.op.getValue());
  table.addCondition(enable);

  TermList items;
  for (auto &[condition, value] : table.entries) {
    DNF dnf = condition.canonicalize();
    if (dnf.terms.size() == 1 && dnf.terms.front().isContradictory())
      return false;
    if (value.isPoison())
      return false;
    for (DNFTerm term : dnf.terms)
      items.push_back({term.mask, value});
  }
  if (items.size() > 3)
    return false;

  if (triggers.size() == 1)
    return matchClock(drive, items);
  return matchClockAndReset(drive, items);
}

bool Deseq::matchClock(DriveInfo &drive, const TermList &items) {
  if (items.size() != 1)
    return false;
  auto [mask, value] = items.front();
  switch (mask) {
  case 0x18:
  case 0x19:
    drive.clockPosEdge = true;
    break;
  case 0x24:
  case 0x25:
    drive.clockPosEdge = false;
    break;
  default:
    return false;
  }
  if (mask & 1)
    drive.enable = drive.op.getEnable();
  drive.clock = getTriggerValue(0);
  drive.value = value.isKnown() ? value.value : drive.op.getValue();
  return true;
}

bool Deseq::matchClockAndReset(DriveInfo &drive, const TermList &items) {
  if (items.size() < 2)
    return false;
  auto findItem =
      [&](uint32_t mask) -> const std::pair<uint32_t, ValueEntry> * {
    for (const auto &item : items)
      if (item.first == mask)
        return &item;
    return nullptr;
  };

  // Bit 0 of a hypothesis picks the clock edge, bit 1 the reset polarity and
  // bit 2 which trigger is the clock.
  for (unsigned hypothesis = 0; hypothesis < 8; ++hypothesis) {
    bool clockFalling = hypothesis & 1;
    bool resetActiveLow = hypothesis & 2;
    unsigned clockIndex = (hypothesis >> 2) & 1;
    unsigned resetIndex = 1 - clockIndex;
    unsigned clockShift = 4 * clockIndex + 2;
    unsigned resetShift = 4 * resetIndex + 2;
    uint32_t clockEdge = (clockFalling ? 9u : 6u) << clockShift;
    uint32_t resetEdge = (resetActiveLow ? 9u : 6u) << resetShift;
    uint32_t resetActive = (resetActiveLow ? 8u : 4u) << resetShift;
    uint32_t resetInactive = (resetActiveLow ? 4u : 8u) << resetShift;

    const auto *resetItem = findItem(resetEdge);
    if (!resetItem)
      continue;
    const auto *clockInResetItem = findItem(clockEdge | resetActive);
    if (!clockInResetItem)
      continue;
    const std::pair<uint32_t, ValueEntry> *dataItem = nullptr;
    if (items.size() == 3) {
      dataItem = findItem(clockEdge | resetInactive);
      if (!dataItem)
        dataItem = findItem(clockEdge | resetInactive | 1);
      if (!dataItem)
        continue;
    }

    const ValueEntry &resetValue = resetItem->second;
    if (!resetValue.isKnown() || resetValue != clockInResetItem->second)
      return false;
    drive.reset = getTriggerValue(resetIndex);
    drive.resetValue = resetValue.value;
    drive.resetActiveHigh = !resetActiveLow;
    drive.clock = getTriggerValue(clockIndex);
    drive.clockPosEdge = !clockFalling;
    drive.value = drive.op.getValue();
    if (!dataItem) {
      drive.enable = drive.op.getEnable();
    } else {
      if (dataItem->first & 1)
        drive.enable = drive.op.getEnable();
      if (dataItem->second.isKnown())
        drive.value = dataItem->second.value;
    }
    return true;
  }
  return false;
}

void Deseq::deseq() {
  // The process must suspend at exactly one wait. A halt would end the
  // process for good, which no register can do.
  Region &body = process.getBody();
  for (Block &block : body) {
    for (Operation &op : block) {
      if (auto waitOp = dyn_cast<WaitOp>(op)) {
        if (wait)
          return;
        wait = waitOp;
        continue;
      }
      if (isa<HaltOp>(op))
        return;
    }
  }
  if (!wait)
    return;

  // Every use of a result must be the value or the enable of a drive next to
  // the process, so that it can be rewired to a register.
  SmallPtrSet<Operation *, 8> seenDrives;
  for (OpResult result : process->getResults()) {
    for (OpOperand &use : result.getUses()) {
      auto drive = dyn_cast<DriveOp>(use.getOwner());
      if (!drive || !drive.getEnable())
        return;
      unsigned operandIndex = use.getOperandNumber();
      if (operandIndex != 1 && operandIndex != 3)
        return;
      if (drive->getBlock() != process->getBlock())
        return;
      if (seenDrives.insert(drive).second)
        drives.push_back({drive});
    }
  }

  // Triggers: the observed i1 values, or else the i1 fields of observed
  // values that the wait passes on to its destination.
  ValueRange observed = wait.getObserved();
  if (llvm::all_of(observed, isI1)) {
    for (Value value : observed)
      triggers.insert(getValueField(value));
  } else {
    for (Value operand : wait.getDestOperands()) {
      if (!isI1(operand))
        continue;
      ValueField field = getValueField(operand);
      if (field.fieldID != 0 && llvm::is_contained(observed, field.value))
        triggers.insert(field);
    }
  }
  if (triggers.empty() || triggers.size() > 2)
    return;
  setNumInputs(1 + 2 * triggers.size());
  for (unsigned index = 0, end = triggers.size(); index < end; ++index)
    booleanLattice[triggers[index]] = getPresentTrigger(index);

  // Past values: what the destination block receives from the wait is the
  // triggers' value from before it.
  Block *dest = wait.getDest();
  pastValueTriggers.assign(dest->getNumArguments(), Value());
  for (auto [argIndex, pair] : llvm::enumerate(
           llvm::zip(wait.getDestOperands(), dest->getArguments()))) {
    auto [operand, arg] = pair;
    std::optional<unsigned> index = getTriggerIndex(getValueField(operand));
    if (!index) {
      if (!isI1(operand)) {
        if (!llvm::is_contained(observed, operand))
          return;
        continue;
      }
      index = traceTrigger(operand);
      if (!index)
        return;
    }
    pastValueTriggers[argIndex] = getTriggerValue(*index);
    booleanLattice.try_emplace(getValueField(arg), getPastTrigger(*index));
  }
  // Those arguments hold the past values only on the pass through the
  // destination that starts the activation. If the activation can come back
  // to the destination, they take other values on later passes.
  if (llvm::any_of(pastValueTriggers, [](Value v) { return bool(v); }) &&
      isInCycle(dest))
    return;

  // Apart from its wait the process may only compute. This is the last of
  // the tests that leave the process alone: asking every operation for its
  // effects costs more than all of the above, and most processes that
  // describe no register fail one of those first.
  for (Block &block : body)
    for (Operation &op : block)
      if (!isa<WaitOp>(op) && !isMemoryEffectFree(&op))
        return;

  if (drives.empty()) {
    process.erase();
    return;
  }

  for (DriveInfo &drive : drives)
    if (!analyzeDrive(drive))
      return;

  // A process that never gets to its wait never drives.
  if (!isReachableFromEntry(wait->getBlock()))
    return;

  SmallVector<RegisterInputs, 1> plans;
  if (!planRegisterInputs(plans))
    return;

  for (auto [drive, plan] : llvm::zip(drives, plans))
    materializeRegister(drive, plan);
  process.erase();
}

//===----------------------------------------------------------------------===//
// Analysis
//===----------------------------------------------------------------------===//

void Deseq::setNumInputs(unsigned count) {
  numInputs = count;
  unknownTable = TruthTable::getInput(numInputs, 0);
  falseTable = TruthTable::getConst(numInputs, false);
  trueTable = TruthTable::getConst(numInputs, true);
}

TruthTable Deseq::computeBoolean(const ValueField &field) {
  if (!field.value)
    return getUnknown();
  if (auto it = booleanLattice.find(field); it != booleanLattice.end())
    return it->second;

  if (field.fieldID == 0) {
    // A result of the process is what the wait yields.
    if (auto result = dyn_cast<OpResult>(field.value);
        result && result.getOwner() == process.getOperation())
      return computeBoolean(
          getValueField(wait.getYieldOperands()[result.getResultNumber()]));
    // Provisional, to cut cycles.
    booleanLattice[field] = getUnknown();
    TruthTable table;
    if (auto result = dyn_cast<OpResult>(field.value))
      table = computeBoolean(result);
    else
      table = computeBoolean(cast<BlockArgument>(field.value));
    booleanLattice[field] = table;
    return table;
  }

  // A one-bit field that is not a trigger is a value of its own.
  Value value = field.projection ? field.projection : field.value;
  if (isI1(value))
    return computeBoolean(ValueField{value, 0, 0, 0, value});
  return getUnknown();
}

TruthTable Deseq::computeBoolean(OpResult result) {
  Operation *op = result.getOwner();

  if (auto constant = dyn_cast<hw::ConstantOp>(op))
    return getConst(constant.getValue().isOne());

  if (isa<comb::OrOp>(op)) {
    TruthTable table = getConst(false);
    for (Value operand : op->getOperands()) {
      table |= computeBoolean(getValueField(operand));
      if (table.isPoison() || table.isTrue())
        break;
    }
    return table;
  }

  if (isa<comb::AndOp>(op)) {
    TruthTable table = getConst(true);
    for (Value operand : op->getOperands()) {
      table &= computeBoolean(getValueField(operand));
      if (table.isFalse())
        break;
    }
    return table;
  }

  if (isa<comb::XorOp>(op)) {
    TruthTable table = getConst(false);
    for (Value operand : op->getOperands())
      table ^= computeBoolean(getValueField(operand));
    return table;
  }

  // Anything else is unknown, unless it consumes a trigger-dependent bit in a
  // way that cannot be modelled.
  TruthTable unknown = getUnknown();
  for (Value operand : op->getOperands()) {
    if (!isI1(operand))
      continue;
    TruthTable table = computeBoolean(getValueField(operand));
    if (table.isPoison() ||
        !(table == unknown || table.isTrue() || table.isFalse()))
      return TruthTable::getPoison();
  }
  return unknown;
}

TruthTable Deseq::computeBoolean(BlockArgument arg) {
  Block *block = arg.getOwner();
  if (block->getParentOp() != process.getOperation())
    return getUnknown();
  // A block that one activation can run several times gives its argument a
  // new value on every pass; no single function of the triggers describes
  // them all, and the copy of the process computes them instead.
  if (isInCycle(block))
    return getUnknown();

  TruthTable result = getConst(false);
  unsigned argIndex = arg.getArgNumber();
  forEachEdgeInto(block, [&](BlockOperand &edge) {
    TruthTable value = computeEdgeBoolean(edge, argIndex);
    // A path whose value cannot be analysed must not vanish like one that
    // passes false.
    if (value.isPoison()) {
      result = TruthTable::getPoison();
      return false;
    }
    if (value.isFalse())
      return true;
    result |= value & computeSuccessorCondition(edge);
    return !(result.isPoison() || result.isTrue());
  });
  return result;
}

TruthTable Deseq::computeEdgeBoolean(BlockOperand &edge, unsigned argIndex) {
  EdgeArg key{&edge, argIndex};
  if (auto it = edgeBooleans.find(key); it != edgeBooleans.end())
    return it->second;
  edgeBooleans[key] = getUnknown();
  TruthTable table = TruthTable::getPoison();
  if (auto operands = getEdgeOperands(edge))
    table = computeBoolean(getValueField((*operands)[argIndex]));
  edgeBooleans[key] = table;
  return table;
}

TruthTable Deseq::computeSuccessorCondition(BlockOperand &edge) {
  Operation *terminator = edge.getOwner();
  // The process resumes along the wait's edge.
  if (terminator == wait.getOperation())
    return getConst(true);
  if (auto it = successorConditions.find(&edge);
      it != successorConditions.end())
    return it->second;
  // Only a cycle in the control flow could lead back here, and cycles are
  // solved as a whole by `solveCycleConditions`; anything else that does
  // cannot be analysed, and must not pass for an edge never taken.
  successorConditions[&edge] = TruthTable::getPoison();
  TruthTable table = computeBlockCondition(terminator->getBlock());
  table &= computeBranchCondition(edge);
  successorConditions[&edge] = table;
  return table;
}

/// Under which condition the terminator owning `edge` takes it once its block
/// runs.
TruthTable Deseq::computeBranchCondition(BlockOperand &edge) {
  Operation *terminator = edge.getOwner();
  if (isa<cf::BranchOp>(terminator))
    return getConst(true);
  if (auto condBranch = dyn_cast<cf::CondBranchOp>(terminator)) {
    TruthTable condition =
        computeBoolean(getValueField(condBranch.getCondition()));
    return edge.getOperandNumber() == 0 ? condition : ~condition;
  }
  return TruthTable::getPoison();
}

TruthTable Deseq::computeBlockCondition(Block *block) {
  if (auto it = blockConditions.find(block); it != blockConditions.end())
    return it->second;
  if (const SmallVector<Block *, 4> *cycle = getCycle(block)) {
    solveCycleConditions(*cycle);
    return blockConditions.lookup(block);
  }
  // Outside a cycle nothing leads back here (see computeSuccessorCondition).
  blockConditions[block] = TruthTable::getPoison();
  // Without predecessors (the entry block) a block only runs before the
  // first wait, which is no part of an activation.
  TruthTable table = getConst(false);
  forEachEdgeInto(block, [&](BlockOperand &edge) {
    table |= computeSuccessorCondition(edge);
    return !(table.isPoison() || table.isTrue());
  });
  blockConditions[block] = table;
  return table;
}

/// The conditions of the blocks of one cycle, which depend on each other: a
/// block of the cycle runs when the cycle is entered into it, or when a block
/// of the cycle that runs branches to it. That is the least solution, found by
/// iterating from "never" until nothing changes. Cutting the cycle with a
/// provisional "never" instead would count every edge back as never taken.
void Deseq::solveCycleConditions(ArrayRef<Block *> cycle) {
  // A query that comes back into the cycle while it is being solved would
  // see these; they must not pass for conditions.
  for (Block *block : cycle)
    blockConditions[block] = TruthTable::getPoison();

  unsigned index = cycleIndex.lookup(cycle.front());
  auto isMember = [&](Block *block) {
    auto it = cycleIndex.find(block);
    return it != cycleIndex.end() && it->second == index;
  };

  // Entries into the cycle from outside it are settled before the cycle.
  SmallDenseMap<Block *, TruthTable, 8> conditions;
  for (Block *block : cycle) {
    TruthTable table = getConst(false);
    forEachEdgeInto(block, [&](BlockOperand &edge) {
      if (!isMember(edge.getOwner()->getBlock()))
        table |= computeSuccessorCondition(edge);
      return true;
    });
    conditions[block] = table;
  }

  // The edges inside the cycle, with the condition of taking each once its
  // block runs. These depend only on values that dominate the branch, which
  // no block of the cycle defines in a way the cycle's conditions could
  // change: its block arguments are unknown (computeBoolean).
  struct InnerEdge {
    Block *from;
    Block *to;
    TruthTable condition;
  };
  SmallVector<InnerEdge, 8> edges;
  for (Block *block : cycle) {
    Operation *terminator = block->getTerminator();
    for (BlockOperand &edge : terminator->getBlockOperands())
      if (isMember(edge.get()))
        edges.push_back({block, edge.get(), computeBranchCondition(edge)});
  }

  // Conditions only grow, and poison stays, so this ends after at most one
  // step per row and block.
  bool changed = true;
  while (changed) {
    changed = false;
    for (const InnerEdge &edge : edges) {
      TruthTable &to = conditions[edge.to];
      TruthTable next = to | (conditions[edge.from] & edge.condition);
      if (next != to) {
        to = std::move(next);
        changed = true;
      }
    }
  }
  for (Block *block : cycle)
    blockConditions[block] = conditions[block];
}

/// Tarjan's strongly connected components over the blocks of the process,
/// with the wait's edge left out: what lies on a cycle then is what one
/// activation can run more than once.
void Deseq::findCycles() {
  cyclesFound = true;
  auto successorsOf = [&](Block *block) -> SuccessorRange {
    Operation *terminator = block->getTerminator();
    if (isa<WaitOp>(terminator))
      return SuccessorRange();
    return terminator->getSuccessors();
  };

  DenseMap<Block *, std::pair<unsigned, unsigned>> order; // index, low link
  SmallVector<Block *, 8> stack;
  SmallPtrSet<Block *, 8> onStack;
  struct Frame {
    Block *block;
    unsigned next;
  };
  SmallVector<Frame, 8> frames;
  unsigned counter = 0;
  auto visit = [&](Block *block) {
    order[block] = {counter, counter};
    ++counter;
    stack.push_back(block);
    onStack.insert(block);
    frames.push_back({block, 0});
  };

  for (Block &root : process.getBody()) {
    if (order.count(&root))
      continue;
    visit(&root);
    while (!frames.empty()) {
      Block *block = frames.back().block;
      SuccessorRange successors = successorsOf(block);
      if (frames.back().next < successors.size()) {
        Block *successor = successors[frames.back().next++];
        auto it = order.find(successor);
        if (it == order.end()) {
          visit(successor);
        } else if (onStack.contains(successor)) {
          unsigned &low = order[block].second;
          low = std::min(low, it->second.first);
        }
        continue;
      }
      frames.pop_back();
      auto [index, low] = order[block];
      if (!frames.empty()) {
        unsigned &parentLow = order[frames.back().block].second;
        parentLow = std::min(parentLow, low);
      }
      if (low != index)
        continue;
      SmallVector<Block *, 4> component;
      Block *member;
      do {
        member = stack.pop_back_val();
        onStack.erase(member);
        component.push_back(member);
      } while (member != block);
      // A single block is a cycle only when it branches to itself.
      if (component.size() == 1 &&
          !llvm::is_contained(successorsOf(block), block))
        continue;
      for (Block *cycleBlock : component)
        cycleIndex[cycleBlock] = cycles.size();
      cycles.push_back(std::move(component));
    }
  }
}

const SmallVector<Block *, 4> *Deseq::getCycle(Block *block) {
  if (!cyclesFound)
    findCycles();
  auto it = cycleIndex.find(block);
  return it == cycleIndex.end() ? nullptr : &cycles[it->second];
}

ValueTable Deseq::computeValue(Value value) {
  ValueField field = getValueField(value);
  if (field.fieldID != 0)
    return getKnownValue(field.projection ? field.projection : field.value);
  if (auto result = dyn_cast<OpResult>(value);
      result && result.getOwner() == process.getOperation())
    return computeValue(wait.getYieldOperands()[result.getResultNumber()]);
  if (auto it = valueLattice.find(value); it != valueLattice.end())
    return it->second;
  valueLattice[value] = getUnknownValue();

  ValueTable table;
  if (auto result = dyn_cast<OpResult>(value)) {
    Operation *op = result.getOwner();
    if (isa<comb::MuxOp, arith::SelectOp>(op)) {
      TruthTable condition = computeBoolean(getValueField(op->getOperand(0)));
      if (condition.isPoison()) {
        // Both arms would drop out as false; the choice between them cannot
        // be analysed, so neither may the value.
        table = ValueTable(getConst(true), ValueEntry::getPoison());
      } else {
        table = computeValue(op->getOperand(1));
        ValueTable falseTable = computeValue(op->getOperand(2));
        table.addCondition(condition);
        falseTable.addCondition(~condition);
        table.merge(falseTable);
      }
    } else {
      table = getKnownValue(value);
    }
  } else {
    auto arg = cast<BlockArgument>(value);
    Block *block = arg.getOwner();
    if (block->getParentOp() == process.getOperation()) {
      unsigned argIndex = arg.getArgNumber();
      forEachEdgeInto(block, [&](BlockOperand &edge) {
        TruthTable condition = computeSuccessorCondition(edge);
        // An edge taken under a condition that cannot be analysed may be
        // taken anywhere; dropping it like one never taken would leave the
        // other edges' values standing where its value arrives.
        if (condition.isPoison())
          condition = getUnknown();
        else if (condition.isFalse())
          return true;
        ValueTable edgeTable = computeEdgeValue(edge, argIndex);
        edgeTable.addCondition(condition);
        table.merge(edgeTable);
        return true;
      });
      // In a block that one activation can run several times, the argument
      // is known only if every edge gives it the same value.
      if (isInCycle(block))
        fuseEntries(table);
    } else {
      table = getKnownValue(value);
    }
  }
  valueLattice[value] = table;
  return table;
}

ValueTable Deseq::computeEdgeValue(BlockOperand &edge, unsigned argIndex) {
  EdgeArg key{&edge, argIndex};
  if (auto it = edgeValues.find(key); it != edgeValues.end())
    return it->second;
  edgeValues[key] = getUnknownValue();
  ValueTable table(getConst(true), ValueEntry::getPoison());
  if (auto operands = getEdgeOperands(edge))
    table = computeValue((*operands)[argIndex]);
  edgeValues[key] = table;
  return table;
}

//===----------------------------------------------------------------------===//
// Specialisation and materialisation
//===----------------------------------------------------------------------===//

bool Deseq::isDefinedInProcess(Value value) {
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    Operation *parent = arg.getOwner()->getParentOp();
    return parent == process.getOperation() ||
           parent->getParentOfType<ProcessOp>() == process;
  }
  return value.getDefiningOp()->getParentOfType<ProcessOp>() == process;
}

bool Deseq::isDefinedOutside(Value value) {
  return value.getParentRegion()->isProperAncestor(&process.getBody());
}

/// Whether `materializeProjection` gets `value` out of the process. A trigger
/// computed inside the process in any other way would be left behind, used
/// by its register after the process is gone.
bool Deseq::isMaterializable(Value value) {
  if (!value || !isDefinedInProcess(value))
    return true;
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    SmallPtrSet<Block *, 4> visited;
    Value canonical = canonicalizeBlockArg(arg, visited);
    return canonical != value && isMaterializable(canonical);
  }
  Operation *op = value.getDefiningOp();
  if (!isa<comb::ExtractOp, hw::ArrayGetOp, hw::ArraySliceOp,
           hw::StructExtractOp, hw::ConstantOp, arith::ConstantOp>(op))
    return false;
  return llvm::all_of(op->getOperands(),
                      [&](Value operand) { return isMaterializable(operand); });
}

Value Deseq::materializeProjection(
    OpBuilder &builder, Location loc, Value value,
    SmallDenseMap<Value, Value, 8> &projections) {
  if (!value || !isDefinedInProcess(value))
    return value;
  if (auto it = projections.find(value); it != projections.end())
    return it->second;

  if (auto arg = dyn_cast<BlockArgument>(value)) {
    SmallPtrSet<Block *, 4> visited;
    Value canonical = canonicalizeBlockArg(arg, visited);
    if (canonical == value)
      return value;
    Value materialized =
        materializeProjection(builder, loc, canonical, projections);
    projections[value] = materialized;
    return materialized;
  }

  Operation *op = value.getDefiningOp();
  if (!isa<comb::ExtractOp, hw::ArrayGetOp, hw::ArraySliceOp,
           hw::StructExtractOp, hw::ConstantOp, arith::ConstantOp>(op))
    return value;
  SmallVector<Value, 2> operands;
  for (Value operand : op->getOperands())
    operands.push_back(
        materializeProjection(builder, loc, operand, projections));

  Value materialized =
      llvm::TypeSwitch<Operation *, Value>(op)
          .Case([&](comb::ExtractOp extract) {
            return builder.createOrFold<comb::ExtractOp>(
                loc, extract.getType(), operands[0], extract.getLowBit());
          })
          .Case([&](hw::ArrayGetOp get) {
            return builder.createOrFold<hw::ArrayGetOp>(loc, operands[0],
                                                        operands[1]);
          })
          .Case([&](hw::ArraySliceOp slice) {
            return builder.createOrFold<hw::ArraySliceOp>(
                loc, slice.getType(), operands[0], operands[1]);
          })
          .Case([&](hw::StructExtractOp extract) {
            return builder.createOrFold<hw::StructExtractOp>(
                loc, operands[0], extract.getFieldNameAttr());
          })
          .Case([&](hw::ConstantOp constant) {
            return hw::ConstantOp::create(builder, loc, constant.getValueAttr())
                .getResult();
          })
          .Default([&](Operation *other) {
            return builder.clone(*other)->getResult(
                cast<OpResult>(value).getResultNumber());
          });
  projections[value] = materialized;
  return materialized;
}

/// The clock has just made its active edge and the reset is inactive.
FixedValues Deseq::getDataFixedValues(const DriveInfo &drive) const {
  FixedValues fixed;
  fixed.push_back({drive.clock, !drive.clockPosEdge, drive.clockPosEdge});
  if (drive.reset)
    fixed.push_back(
        {drive.reset, !drive.resetActiveHigh, !drive.resetActiveHigh});
  return fixed;
}

/// The clock is quiet and the reset has just become active.
FixedValues Deseq::getResetFixedValues(const DriveInfo &drive) const {
  FixedValues fixed;
  fixed.push_back({drive.clock, !drive.clockPosEdge, !drive.clockPosEdge});
  fixed.push_back({drive.reset, !drive.resetActiveHigh, drive.resetActiveHigh});
  return fixed;
}

/// Build the copy that `specializeValue` will take `value` from, if it needs
/// one. Returns false when the copy cannot be built.
bool Deseq::prepareSpecialization(Value value, const FixedValues &fixed) {
  auto result = dyn_cast<OpResult>(value);
  if (!result || result.getOwner() != process.getOperation())
    return true;
  if (specializedProcesses.count(fixed))
    return true;
  CombinationalOp copy = specializeProcess(fixed);
  if (!copy)
    return false;
  specializedProcesses[fixed] = copy->getResults();
  unplacedCopies.insert(copy);
  return true;
}

void Deseq::discardSpecializations() {
  for (auto &entry : specializedProcesses)
    entry.second.front().getDefiningOp()->erase();
  specializedProcesses.clear();
  unplacedCopies.clear();
}

Value Deseq::specializeValue(Value value, const FixedValues &fixed) {
  auto result = dyn_cast<OpResult>(value);
  if (!result || result.getOwner() != process.getOperation())
    return value;
  auto it = specializedProcesses.find(fixed);
  assert(it != specializedProcesses.end() &&
         "copies are prepared before the first rewrite");
  Operation *copy = it->second.front().getDefiningOp();
  if (unplacedCopies.erase(copy))
    copy->moveBefore(process);
  return it->second[result.getResultNumber()];
}

/// Copy the process into a combinational region in which the triggers have
/// the given past and present values. Returns null, with nothing left
/// behind, when the copy does not yield what one activation of the process
/// yields.
CombinationalOp Deseq::specializeProcess(const FixedValues &fixed) {
  OpBuilder builder(process);
  Location loc = process.getLoc();
  auto copy = CombinationalOp::create(builder, loc, process.getResultTypes());
  Block *entry = builder.createBlock(&copy.getBody());
  auto trueOp = hw::ConstantOp::create(builder, loc, APInt(1, 1));
  auto falseOp = hw::ConstantOp::create(builder, loc, APInt(1, 0));

  IRMapping mapping;
  SmallDenseMap<Value, std::pair<Value, Value>, 2> fixedConstants;
  for (const FixedValue &value : fixed) {
    Value past = value.past ? trueOp : falseOp;
    Value present = value.present ? trueOp : falseOp;
    fixedConstants.try_emplace(value.value, past, present);
    mapping.map(value.value, present);
  }

  TruthTable fixedCondition = getConst(true);
  for (unsigned index = 0, end = triggers.size(); index < end; ++index) {
    const FixedValue *value = llvm::find_if(fixed, [&](const FixedValue &v) {
      return getValueField(v.value) == triggers[index];
    });
    if (value == fixed.end())
      continue;
    TruthTable past = getPastTrigger(index);
    TruthTable present = getPresentTrigger(index);
    fixedCondition &= value->past ? past : ~past;
    fixedCondition &= value->present ? present : ~present;
  }

  SmallVector<std::pair<Block *, Block *>, 3> worklist;
  worklist.push_back({&process.getBody().front(), entry});

  auto mapBlock = [&](Block *block) {
    if (Block *mapped = mapping.lookupOrNull(block))
      return mapped;
    Block *newBlock = new Block();
    copy.getBody().push_back(newBlock);
    for (BlockArgument arg : block->getArguments())
      mapping.map(arg, newBlock->addArgument(arg.getType(), arg.getLoc()));
    mapping.map(block, newBlock);
    worklist.push_back({block, newBlock});
    return newBlock;
  };

  auto mapValues = [&](ValueRange values) {
    SmallVector<Value, 4> mapped;
    for (Value value : values)
      mapped.push_back(mapping.lookupOrDefault(value));
    return mapped;
  };

  // Copies the blocks on the work list and everything they lead to. Before
  // the wait the copy stops there; after it the wait yields the results.
  auto copyBlocks = [&](bool beforeWait) {
    unsigned numYields = 0;
    while (!worklist.empty()) {
      auto [source, target] = worklist.pop_back_val();
      builder.setInsertionPointToEnd(target);
      for (Operation &op : *source) {
        if (hoistedConstants.contains(&op))
          continue;

        if (auto waitOp = dyn_cast<WaitOp>(op)) {
          if (!beforeWait) {
            YieldOp::create(builder, waitOp.getLoc(),
                            mapValues(waitOp.getYieldOperands()));
            ++numYields;
          }
          continue;
        }

        if (auto condBranch = dyn_cast<cf::CondBranchOp>(op)) {
          APInt condition;
          if (matchPattern(mapping.lookupOrDefault(condBranch.getCondition()),
                           m_ConstantInt(&condition))) {
            bool taken = !condition.isZero();
            Block *dest = mapBlock(taken ? condBranch.getTrueDest()
                                         : condBranch.getFalseDest());
            cf::BranchOp::create(
                builder, condBranch.getLoc(), dest,
                mapValues(taken ? condBranch.getTrueDestOperands()
                                : condBranch.getFalseDestOperands()));
            continue;
          }
        }

        // A bit the triggers decide under the fixed values is a constant. A
        // bit that could not be analysed is computed by the copy instead.
        if (op.getNumResults() == 1 && isI1(op.getResult(0))) {
          auto it = booleanLattice.find(getValueField(op.getResult(0)));
          if (it != booleanLattice.end() && !it->second.isPoison()) {
            TruthTable table = it->second & fixedCondition;
            if (table.isFalse()) {
              mapping.map(op.getResult(0), falseOp.getResult());
              continue;
            }
            if (table == fixedCondition) {
              mapping.map(op.getResult(0), trueOp.getResult());
              continue;
            }
          }
        }

        for (Block *successor : op.getSuccessors())
          mapBlock(successor);
        Operation *clone = builder.clone(op, mapping);
        SmallVector<Value, 1> folded;
        if (succeeded(builder.tryFold(clone, folded)) && !folded.empty()) {
          for (auto [from, to] : llvm::zip(op.getResults(), folded))
            mapping.map(from, to);
          clone->erase();
        }
      }
    }
    return numYields;
  };

  copyBlocks(/*beforeWait=*/true);

  // The process resumes where its wait is. A copy that never got there has
  // nothing to yield.
  Block *waitBlock = mapping.lookupOrNull(wait->getBlock());
  if (!waitBlock) {
    copy.erase();
    return {};
  }
  builder.setInsertionPointToEnd(waitBlock);
  for (Block &block : process.getBody())
    mapping.erase(&block);

  // The destination receives the triggers' past values where the wait passes
  // a trigger, and what the wait passes everywhere else.
  Block *dest = wait.getDest();
  SmallVector<Value, 4> destValues;
  for (auto [argIndex, operand] : llvm::enumerate(wait.getDestOperands())) {
    Value trigger = pastValueTriggers[argIndex];
    auto it = trigger ? fixedConstants.find(trigger) : fixedConstants.end();
    destValues.push_back(it != fixedConstants.end()
                             ? it->second.first
                             : mapping.lookupOrDefault(operand));
  }
  if (!dest->hasOneUse()) {
    Block *newDest = mapBlock(dest);
    cf::BranchOp::create(builder, wait.getLoc(), newDest, destValues);
  } else {
    for (auto [arg, value] : llvm::zip(dest->getArguments(), destValues))
      mapping.map(arg, value);
    mapping.map(dest, waitBlock);
    worklist.push_back({dest, waitBlock});
  }

  unsigned numYields = copyBlocks(/*beforeWait=*/false);
  if (numYields == 0 || !isValidCopy(copy)) {
    copy.erase();
    return {};
  }

  if (isOpTriviallyDead(trueOp))
    trueOp.erase();
  if (isOpTriviallyDead(falseOp))
    falseOp.erase();
  return copy;
}

/// Whether the copy only uses values it defines before the use, or that
/// outlive the process. A block copied both before and after the wait, or
/// skipped by folding before the wait, can leave uses that do not.
bool Deseq::isValidCopy(CombinationalOp copy) {
  // Most uses follow their definition in the same block or in a block that
  // can only be entered through it; the dominator trees are only built for
  // the others.
  std::optional<DominanceInfo> dominance;
  Region &copyBody = copy.getBody();
  WalkResult result = copyBody.walk([&](Operation *op) {
    for (Value operand : op->getOperands()) {
      if (copyBody.isAncestor(operand.getParentRegion())) {
        std::optional<bool> dominates =
            properlyDominatesLocally(operand, op, copyBody);
        if (!dominates) {
          if (!dominance)
            dominance.emplace(copy);
          dominates = dominance->properlyDominates(operand, op);
        }
        if (!*dominates)
          return WalkResult::interrupt();
        continue;
      }
      if (isDefinedInProcess(operand)) {
        Operation *def = operand.getDefiningOp();
        if (!def || !hoistedConstants.contains(def))
          return WalkResult::interrupt();
      }
    }
    return WalkResult::advance();
  });
  return !result.wasInterrupted();
}

/// Decide where each register takes its inputs from and build the copies of
/// the process they need. On failure the IR is as it was.
bool Deseq::planRegisterInputs(SmallVectorImpl<RegisterInputs> &plans) {
  for (const DriveInfo &drive : drives)
    if (!isMaterializable(drive.clock) || !isMaterializable(drive.reset))
      return false;

  auto isOutside = [&](Value value) {
    Operation *def = value.getDefiningOp();
    return isDefinedOutside(value) || (def && hoistedConstants.contains(def));
  };
  auto getConstant = [](Value value) -> Operation * {
    Operation *def = value.getDefiningOp();
    return def && def->hasTrait<OpTrait::ConstantLike>() ? def : nullptr;
  };

  for (DriveInfo &drive : drives) {
    RegisterInputs &plan = plans.emplace_back();

    if (drive.reset) {
      plan.resetValue = drive.resetValue;
      if (!isOutside(plan.resetValue)) {
        if (Operation *constant = getConstant(plan.resetValue)) {
          plan.resetConstant = constant;
          hoistedConstants.insert(constant);
        } else {
          plan.resetFromCopy = true;
          plan.resetValue = {};
          if (!prepareSpecialization(drive.op.getValue(),
                                     getResetFixedValues(drive))) {
            discardSpecializations();
            return false;
          }
        }
      }
    }

    plan.enable = drive.enable;
    if (plan.enable && !isOutside(plan.enable))
      plan.enable = drive.op.getEnable();

    plan.value = drive.value;
    if (!isOutside(plan.value)) {
      if (Operation *constant = getConstant(plan.value)) {
        plan.valueConstant = constant;
        hoistedConstants.insert(constant);
      } else {
        plan.value = drive.op.getValue();
      }
    }

    FixedValues data = getDataFixedValues(drive);
    if (!prepareSpecialization(plan.value, data) ||
        (plan.enable && !prepareSpecialization(plan.enable, data))) {
      discardSpecializations();
      return false;
    }
  }
  return true;
}

/// Replace the drive's process value by a register.
void Deseq::materializeRegister(DriveInfo &drive, const RegisterInputs &plan) {
  DriveOp op = drive.op;
  OpBuilder builder(op);
  Location loc = op.getLoc();
  SmallDenseMap<Value, Value, 8> projections;

  Value clockBit =
      materializeProjection(builder, loc, drive.clock, projections);
  Value &clock = clocks[clockBit];
  if (!clock)
    clock = seq::ToClockOp::create(builder, loc, clockBit);
  Value clockValue = clock;
  if (!drive.clockPosEdge) {
    Value &inverted = invertedClocks[clockValue];
    if (!inverted)
      inverted = seq::ClockInverterOp::create(builder, loc, clockValue);
    clockValue = inverted;
  }

  Value reset, resetValue;
  if (drive.reset) {
    reset = materializeProjection(builder, loc, drive.reset, projections);
    if (!drive.resetActiveHigh) {
      Value &inverted = invertedResets[reset];
      if (!inverted) {
        Value one = hw::ConstantOp::create(builder, loc, APInt(1, 1));
        inverted = builder.createOrFold<comb::XorOp>(loc, reset, one,
                                                     /*twoState=*/false);
      }
      reset = inverted;
    }
    if (plan.resetConstant)
      plan.resetConstant->moveBefore(process);
    resetValue =
        plan.resetFromCopy
            ? specializeValue(op.getValue(), getResetFixedValues(drive))
            : plan.resetValue;
  }

  FixedValues data = getDataFixedValues(drive);
  if (plan.valueConstant)
    plan.valueConstant->moveBefore(process);
  Value value = specializeValue(plan.value, data);
  Value enable;
  if (plan.enable)
    enable = specializeValue(plan.enable, data);

  StringAttr name;
  if (auto signal = op.getSignal().getDefiningOp<SignalOp>())
    name = signal.getNameAttr();
  if (!name)
    name = builder.getStringAttr("");

  auto reg = seq::FirRegOp::create(builder, loc, value, clockValue, name,
                                   /*innerSym=*/{}, /*preset=*/{}, reset,
                                   resetValue, /*isAsync=*/bool(reset));
  if (enable) {
    OpBuilder::InsertionGuard guard(builder);
    builder.setInsertionPoint(reg);
    Value next = builder.createOrFold<comb::MuxOp>(
        loc, enable, value, reg.getResult(), /*twoState=*/true);
    reg.getNextMutable().assign(next);
  }

  op.getValueMutable().assign(reg.getResult());
  op.getEnableMutable().clear();

  // The register already holds the next value; a delta delay on top of it
  // would show it one step late.
  TimeAttr time;
  if (matchPattern(op.getTime(), m_Constant(&time)) && time.getTime() == 0 &&
      time.getDelta() == 1 && time.getEpsilon() == 0) {
    if (!epsilonDelay)
      epsilonDelay =
          ConstantTimeOp::create(builder, process.getLoc(), 0, "ns", 0, 1);
    op.getTimeMutable().assign(epsilonDelay);
  }
}

//===----------------------------------------------------------------------===//
// DeseqPass
//===----------------------------------------------------------------------===//

namespace {
struct DeseqPass : public vesk::impl::DeseqPassBase<DeseqPass> {
  void runOnOperation() override;
};
} // namespace

void DeseqPass::runOnOperation() {
  SmallVector<ProcessOp, 6> processes;
  for (Block &block : getOperation().getBody())
    for (Operation &op : block)
      if (auto process = dyn_cast<ProcessOp>(op))
        processes.push_back(process);
  for (ProcessOp process : processes)
    Deseq(process).deseq();
}
