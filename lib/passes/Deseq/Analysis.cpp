//===- Analysis.cpp - Register inference: trigger and value analysis -----===//
//
// For the process at hand: under which condition on the triggers' past and
// present values a bit is true, an edge is taken, and a value carries which
// SSA value. What cannot be expressed in terms of the triggers is the unknown
// input; what cannot be analysed at all is poison. Also the helpers that see
// through projections and block arguments to the field a value is.
//
//===----------------------------------------------------------------------===//

#include "Deseq.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "hw/HWTypes.h"
#include "support/ConstantIndex.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Matchers.h"
#include "llvm/ADT/STLExtras.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::deseq;
using namespace korvel::vesk::deseq::detail;
using llvm::APInt;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

namespace korvel::vesk::deseq::detail {

std::optional<OperandRange> getEdgeOperands(BlockOperand &edge) {
  Operation *terminator = edge.getOwner();
  if (auto branch = dyn_cast<cf::BranchOp>(terminator))
    return branch.getDestOperands();
  if (auto condBranch = dyn_cast<cf::CondBranchOp>(terminator))
    return edge.getOperandNumber() == 0 ? condBranch.getTrueDestOperands()
                                        : condBranch.getFalseDestOperands();
  return std::nullopt;
}

Value canonicalizeBlockArg(BlockArgument arg,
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

/// The bits a reference selects of the signal it projects: the signal and the
/// offset of the lowest bit, when every projection on the way has a constant
/// index and stays inside the signal.
std::optional<std::pair<SignalOp, uint64_t>> getSignalBits(Value ref) {
  uint64_t offset = 0;
  while (Operation *op = ref.getDefiningOp()) {
    if (auto signal = dyn_cast<SignalOp>(op))
      return std::make_pair(signal, offset);
    Value input = op->getNumOperands() ? op->getOperand(0) : Value();
    if (!input)
      return std::nullopt;
    Type inputType =
        hw::getCanonicalType(cast<RefType>(input.getType()).getNestedType());
    Type resultType = cast<RefType>(ref.getType()).getNestedType();
    int64_t inputWidth = hw::getBitWidth(inputType);
    int64_t resultWidth = hw::getBitWidth(resultType);
    if (inputWidth < 0 || resultWidth < 0)
      return std::nullopt;
    uint64_t low = 0;
    if (auto extract = dyn_cast<SigExtractOp>(op)) {
      std::optional<uint64_t> index =
          getFoldedConstantIndex(extract.getLowBit());
      if (!index)
        return std::nullopt;
      low = *index;
    } else if (auto get = dyn_cast<SigArrayGetOp>(op)) {
      std::optional<uint64_t> index = getFoldedConstantIndex(get.getIndex());
      // Element 0 holds the least significant bits.
      if (!index || *index >= uint64_t(inputWidth))
        return std::nullopt;
      low = *index * uint64_t(resultWidth);
    } else if (auto slice = dyn_cast<SigArraySliceOp>(op)) {
      auto arrayType = dyn_cast<hw::ArrayType>(inputType);
      std::optional<uint64_t> index =
          getFoldedConstantIndex(slice.getLowIndex());
      if (!arrayType || !index || *index >= arrayType.getNumElements())
        return std::nullopt;
      low = *index * uint64_t(hw::getBitWidth(arrayType.getElementType()));
    } else if (auto extract = dyn_cast<SigStructExtractOp>(op)) {
      // A union field is its low bits; a struct field sits above the fields
      // that follow it.
      if (auto structType = dyn_cast<hw::StructType>(inputType)) {
        std::optional<unsigned> fieldIndex =
            structType.getFieldIndex(extract.getField());
        if (!fieldIndex)
          return std::nullopt;
        for (const hw::FieldInfo &field :
             structType.getElements().drop_front(*fieldIndex + 1))
          low += hw::getBitWidth(field.type);
      } else if (!isa<hw::UnionType>(inputType)) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
    // A write past the end is dropped, so such bits have no start to keep.
    if (low + uint64_t(resultWidth) > uint64_t(inputWidth))
      return std::nullopt;
    offset += low;
    ref = input;
  }
  return std::nullopt;
}


/// The signal `ref` projects, whatever the indices on the way.
static SignalOp getRootSignal(Value ref) {
  while (Operation *op = ref.getDefiningOp()) {
    if (auto signal = dyn_cast<SignalOp>(op))
      return signal;
    if (!isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp, SigStructExtractOp>(
            op))
      return {};
    ref = op->getOperand(0);
  }
  return {};
}

/// The bits of its signal `ref` selects, as a half-open range.
static std::optional<std::pair<SignalOp, std::pair<uint64_t, uint64_t>>>
getBitRange(Value ref) {
  auto bits = getSignalBits(ref);
  int64_t width =
      hw::getBitWidth(cast<RefType>(ref.getType()).getNestedType());
  if (!bits || width < 0)
    return std::nullopt;
  return std::make_pair(bits->first,
                        std::make_pair(bits->second, bits->second + width));
}

bool mayBeWrittenBesides(DriveOp drive,
                         const SmallPtrSetImpl<Operation *> &own) {
  SignalOp signal = getRootSignal(drive.getSignal());
  if (!signal)
    return false;
  // The register writes its start at time 0, and after that only when its
  // value changes, where the process writes on every enabled edge. Another
  // writer of the same bits tells the two apart at any time: a write that
  // lands up to the register's first one is overwritten by it where the
  // process wrote nothing, and one that lands later stands in the register's
  // signal when the process's next write, its first included, brings the
  // value the register already holds and the register writes nothing.
  auto range = getBitRange(drive.getSignal());
  SmallVector<Value, 8> refs{signal.getResult()};
  while (!refs.empty()) {
    Value ref = refs.pop_back_val();
    for (OpOperand &use : ref.getUses()) {
      Operation *user = use.getOwner();
      if (isa<ProbeOp>(user))
        continue;
      if (isa<SigExtractOp, SigArrayGetOp, SigArraySliceOp,
              SigStructExtractOp>(user) &&
          use.getOperandNumber() == 0) {
        refs.push_back(user->getResult(0));
        continue;
      }
      auto other = dyn_cast<DriveOp>(user);
      // Anything else may write through the reference.
      if (!other || use.getOperandNumber() != 0)
        return true;
      if (own.contains(other))
        continue;
      if (other.getEnable() && matchPattern(other.getEnable(), m_Zero()))
        continue;
      auto otherRange = getBitRange(other.getSignal());
      if (range && otherRange &&
          (otherRange->second.first >= range->second.second ||
           range->second.first >= otherRange->second.second))
        continue;
      return true;
    }
  }
  return false;
}

} // namespace korvel::vesk::deseq::detail

/// The input of a projecting operation, seen through block arguments that
/// always receive the same value.
static Value getProjectedInput(Value input) {
  auto arg = dyn_cast<BlockArgument>(input);
  if (!arg)
    return input;
  SmallPtrSet<Block *, 4> visited;
  return canonicalizeBlockArg(arg, visited);
}

ValueField korvel::vesk::deseq::detail::getValueField(Value value) {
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
