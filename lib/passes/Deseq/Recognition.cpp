//===- Recognition.cpp - Register inference: which processes qualify -----===//
//
// The driver of register inference: the pass itself, and for each process
// the checks that it describes registers (one wait, one clock or a clock and
// a reset as triggers, their past values), the analysis of every drive it
// feeds, and the match of the results against the edge patterns of a
// register. Only a process that passes all of them is rewritten.
//
//===----------------------------------------------------------------------===//

#include "Deseq.h"

#include "passes/Passes.h"
#include "hw/HWOps.h"
#include "support/Refusals.h"

#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/STLExtras.h"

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
using namespace korvel::vesk::deseq::detail;
using llvm::APInt;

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

/// Whether `value` is defined by a constant-like operation folding to the
/// integer `expected` (1 or 0).
static bool isConstantInt(Value value, bool expected) {
  APInt constant;
  if (!matchPattern(value, m_ConstantInt(&constant)))
    return false;
  return expected ? constant.isOne() : constant.isZero();
}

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

/// Whether `ref` selects the same bits of its signal at all times: the signal
/// itself, or projections of it with constant indices.
static bool hasFixedTarget(Value ref) {
  while (Operation *op = ref.getDefiningOp()) {
    Value index;
    if (auto extract = dyn_cast<SigExtractOp>(op))
      index = extract.getLowBit();
    else if (auto get = dyn_cast<SigArrayGetOp>(op))
      index = get.getIndex();
    else if (auto slice = dyn_cast<SigArraySliceOp>(op))
      index = slice.getLowIndex();
    else if (isa<SigStructExtractOp>(op))
      index = Value();
    else
      return true;
    if (index && !matchPattern(index, m_Constant()))
      return false;
    ref = op->getOperand(0);
  }
  return true;
}

/// Whether `value` is the same whenever its definition runs: built by
/// operations without effects from constants alone. Such a value may be
/// computed anywhere in the process.
static bool isInvariant(Value value, unsigned depth = 0) {
  Operation *op = value.getDefiningOp();
  if (!op)
    return false;
  if (op->hasTrait<OpTrait::ConstantLike>())
    return true;
  if (depth == 8 || op->getNumRegions() != 0 || !isMemoryEffectFree(op))
    return false;
  return llvm::all_of(op->getOperands(), [&](Value operand) {
    return isInvariant(operand, depth + 1);
  });
}

/// Whether one activation computes every value it uses from the process
/// before using it. The analysis and the copies of the process read every
/// value as of the activation; a value from before the wait (computed at
/// time 0 before the first wait, or at the end of the previous activation)
/// holds what the triggers and inputs were then, which neither can express.
static bool usesOnlyActivationValues(ProcessOp process, WaitOp wait) {
  Region &body = process.getBody();
  // The blocks one activation runs: from the wait's destination up to the
  // wait again.
  auto successorsOf = [](Block *block) -> SuccessorRange {
    if (isa<WaitOp>(block->getTerminator()))
      return SuccessorRange();
    return block->getSuccessors();
  };
  Block *dest = wait.getDest();
  auto reachAvoiding = [&](Block *avoid) {
    SmallPtrSet<Block *, 16> reached;
    if (dest == avoid)
      return reached;
    SmallVector<Block *, 8> worklist{dest};
    reached.insert(dest);
    while (!worklist.empty())
      for (Block *successor : successorsOf(worklist.pop_back_val()))
        if (successor != avoid && reached.insert(successor).second)
          worklist.push_back(successor);
    return reached;
  };
  SmallPtrSet<Block *, 16> activation = reachAvoiding(nullptr);
  // Per defining block, the blocks an activation reaches without running it.
  DenseMap<Block *, SmallPtrSet<Block *, 16>> bypassing;

  for (Block *block : activation) {
    WalkResult result = block->walk([&](Operation *op) {
      for (Value operand : op->getOperands()) {
        Block *defBlock = operand.getParentBlock();
        if (defBlock == block || defBlock->getParent() != &body)
          continue;
        if (activation.contains(defBlock)) {
          auto it = bypassing.find(defBlock);
          if (it == bypassing.end())
            it = bypassing.try_emplace(defBlock, reachAvoiding(defBlock))
                     .first;
          if (!it->second.contains(block))
            continue;
        }
        if (!isInvariant(operand))
          return WalkResult::interrupt();
      }
      return WalkResult::advance();
    });
    if (result.wasInterrupted())
      return false;
  }
  return true;
}

/// The value `value` from outside the process has at time 0, before any
/// drive lands: an input is 0 and a signal holds its initial value. Values
/// that are not known then are returned as they are.
static Value getTimeZeroValue(OpBuilder &builder, Value value) {
  Location loc = value.getLoc();
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    auto type = dyn_cast<IntegerType>(arg.getType());
    if (!type || !isa<hw::HWModuleOp>(arg.getOwner()->getParentOp()))
      return value;
    return hw::ConstantOp::create(builder, loc, APInt(type.getWidth(), 0));
  }
  Operation *def = value.getDefiningOp();
  if (auto probe = dyn_cast<ProbeOp>(def)) {
    auto signal = probe.getSignal().getDefiningOp<SignalOp>();
    if (!signal || signal.getInit().getType() != value.getType())
      return value;
    def = signal.getInit().getDefiningOp();
  }
  if (!def || !def->hasTrait<OpTrait::ConstantLike>())
    return value;
  return builder.clone(*def)->getResult(0);
}

/// Whether the process, on reaching its wait at time 0, drives nothing that
/// its signals do not already hold. Its registers start at their signals'
/// initial values and change only on clock edges, while such a drive writes
/// from time 0 on. The code before the wait is copied as it runs at time 0,
/// folding as it goes, into a scratch region that is erased again; where
/// folding cannot decide a branch, or a loop runs long, the answer is no.
bool Deseq::drivesNothingAtTimeZero() {
  OpBuilder builder(process);
  auto scratch = CombinationalOp::create(builder, process.getLoc(), TypeRange());
  builder.createBlock(&scratch.getBody());
  auto result = [&]() {
    IRMapping mapping;
    auto lookup = [&](Value value) -> Value {
      if (Value mapped = mapping.lookupOrNull(value))
        return mapped;
      if (isDefinedInProcess(value))
        return {};
      Value atZero = getTimeZeroValue(builder, value);
      mapping.map(value, atZero);
      return atZero;
    };
    Block *block = &process.getBody().front();
    for (auto [arg, input] :
         llvm::zip(block->getArguments(), process.getInputs()))
      mapping.map(arg, lookup(input));
    // Enough for the loops a front end unrolls at time 0, small enough to
    // give up quickly on the others.
    unsigned budget = 4096;
    while (true) {
      Block *next = nullptr;
      OperandRange nextOperands = block->getTerminator()->getOperands();
      for (Operation &op : *block) {
        if (budget-- == 0)
          return false;
        if (isa<WaitOp>(op))
          break;
        if (auto branch = dyn_cast<cf::BranchOp>(op)) {
          next = branch.getDest();
          nextOperands = branch.getDestOperands();
          break;
        }
        if (auto condBranch = dyn_cast<cf::CondBranchOp>(op)) {
          Value condition = lookup(condBranch.getCondition());
          APInt taken;
          if (!condition || !matchPattern(condition, m_ConstantInt(&taken)))
            return false;
          next = taken.isZero() ? condBranch.getFalseDest()
                                : condBranch.getTrueDest();
          nextOperands = taken.isZero() ? condBranch.getFalseDestOperands()
                                        : condBranch.getTrueDestOperands();
          break;
        }
        if (op.hasTrait<OpTrait::IsTerminator>())
          return false;
        if (!llvm::all_of(op.getOperands(), lookup))
          return false;
        cloneAndFold(builder, op, mapping);
      }
      if (!next)
        break;
      SmallVector<Value, 4> passed;
      for (Value operand : nextOperands) {
        passed.push_back(lookup(operand));
        if (!passed.back())
          return false;
      }
      for (auto [arg, value] : llvm::zip(next->getArguments(), passed))
        mapping.map(arg, value);
      block = next;
    }
    if (block != wait->getBlock())
      return false;

    auto atTimeZero = [&](Value value) {
      if (auto result = dyn_cast<OpResult>(value);
          result && result.getOwner() == process.getOperation())
        value = wait.getYieldOperands()[result.getResultNumber()];
      return lookup(value);
    };
    for (DriveInfo &drive : drives) {
      Value enable = atTimeZero(drive.op.getEnable());
      if (enable && matchPattern(enable, m_Zero()))
        continue;
      auto signal = drive.op.getSignal().getDefiningOp<SignalOp>();
      Value value = atTimeZero(drive.op.getValue());
      Attribute driven, init;
      if (!value || !signal || !matchPattern(value, m_Constant(&driven)) ||
          !matchPattern(signal.getInit(), m_Constant(&init)) || driven != init)
        return false;
    }
    return true;
  }();
  scratch.erase();
  return result;
}

/// Work out under which trigger condition the drive drives which value and
/// match that against the edge patterns of a register.
bool Deseq::analyzeDrive(DriveInfo &drive) {
  TruthTable enable = computeBoolean(getValueField(drive.op.getEnable()));
  if (enable.isPoison())
    return refuse("the enable of " + describeDrive(drive.op) +
                  " is not a function of the clock and reset");
  ValueTable table = computeValue(drive.op.getValue());
  table.addCondition(enable);

  TermList items;
  for (auto &[condition, value] : table.entries) {
    DNF dnf = condition.canonicalize();
    if (dnf.terms.size() == 1 && dnf.terms.front().isContradictory())
      return refuse(describeDrive(drive.op) + " never happens");
    if (value.isPoison())
      return refuse("the value of " + describeDrive(drive.op) +
                    " is not a function of the clock and reset");
    for (DNFTerm term : dnf.terms)
      items.push_back({term.mask, value});
  }
  if (items.size() > 3)
    return refuse(describeDrive(drive.op) +
                  " happens under more conditions than a register has");

  if (triggers.size() == 1)
    return matchClock(drive, items);
  return matchClockAndReset(drive, items);
}

bool Deseq::matchClock(DriveInfo &drive, const TermList &items) {
  if (items.size() != 1)
    return refuse(describeDrive(drive.op) + " is not on a clock edge");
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
    return refuse(describeDrive(drive.op) + " is not on a clock edge");
  }
  if (mask & 1)
    drive.enable = drive.op.getEnable();
  drive.clock = getTriggerValue(0);
  drive.value = value.isKnown() ? value.value : drive.op.getValue();
  return true;
}

bool Deseq::matchClockAndReset(DriveInfo &drive, const TermList &items) {
  if (items.size() < 2)
    return refuse(describeDrive(drive.op) +
                  " is not on an edge of a clock and a reset");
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
      return refuse("for " + describeDrive(drive.op) +
                    ", the reset edge and a clock edge during reset drive "
                    "different values");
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
  return refuse(describeDrive(drive.op) +
                " is not on an edge of a clock and a reset");
}

std::string Deseq::describeDrive(DriveOp drive) const {
  Value signal = drive.getSignal();
  while (Operation *op = signal.getDefiningOp()) {
    if (auto sig = dyn_cast<SignalOp>(op)) {
      if (std::optional<StringRef> name = sig.getName())
        return ("the drive of " + *name).str();
      break;
    }
    if (op->getNumOperands() == 0)
      break;
    signal = op->getOperand(0);
  }
  return "a drive";
}

bool Deseq::recognize() {
  // The process must suspend at exactly one wait. A halt would end the
  // process for good, which no register can do.
  Region &body = process.getBody();
  unsigned numWaits = 0;
  for (Block &block : body) {
    for (Operation &op : block) {
      if (auto waitOp = dyn_cast<WaitOp>(op)) {
        ++numWaits;
        wait = waitOp;
        continue;
      }
      if (isa<HaltOp>(op))
        return refuse("it halts, which no register does");
    }
  }
  if (numWaits > 1)
    return refuse("it waits at " + Twine(numWaits) + " places");
  if (!wait)
    return refuse("it never waits");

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
  if (triggers.empty())
    return refuse("its wait observes no clock");
  if (triggers.size() > 2)
    return refuse("its wait observes " + Twine(triggers.size()) +
                  " one-bit values, more than a clock and a reset");

  // Every use of a result must be the value or the enable of a drive next to
  // the process, so that it can be rewired to a register.
  SmallPtrSet<Operation *, 8> seenDrives;
  for (OpResult result : process->getResults()) {
    for (OpOperand &use : result.getUses()) {
      auto drive = dyn_cast<DriveOp>(use.getOwner());
      unsigned operandIndex = use.getOperandNumber();
      if (!drive || !drive.getEnable() ||
          (operandIndex != 1 && operandIndex != 3) ||
          drive->getBlock() != process->getBlock())
        return refuse("result " + Twine(result.getResultNumber()) +
                      " is used other than by a drive beside it");
      if (seenDrives.insert(drive).second)
        drives.push_back({drive});
    }
  }
  // The drive writes wherever its target points whenever that changes, but
  // the process's enable holds only from a clock edge to its next
  // activation; a register's drive has no enable and would follow a moving
  // target at any time, starting at time 0.
  for (DriveInfo &drive : drives)
    if (!hasFixedTarget(drive.op.getSignal()))
      return refuse(describeDrive(drive.op) +
                    " writes bits that are chosen at run time");
  // A register writes its signal at time 0 and then only what changes,
  // which is what the process writes only while nothing else writes there.
  for (DriveInfo &drive : drives)
    if (mayBeWrittenBesides(drive.op, seenDrives))
      return refuse("another drive may write the bits of " +
                    describeDrive(drive.op));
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
          return refuse("its wait carries a value that is no trigger");
        continue;
      }
      index = traceTrigger(operand);
      if (!index)
        return refuse("its wait carries a value that is no trigger");
    }
    pastValueTriggers[argIndex] = getTriggerValue(*index);
    booleanLattice.try_emplace(getValueField(arg), getPastTrigger(*index));
  }
  // Those arguments hold the past values only on the pass through the
  // destination that starts the activation. If the activation can come back
  // to the destination, they take other values on later passes.
  if (llvm::any_of(pastValueTriggers, [](Value v) { return bool(v); }) &&
      isInCycle(dest))
    return refuse("one activation can return to where its wait resumes");

  // Apart from its wait the process may only compute. This is the last of
  // the tests that leave the process alone: asking every operation for its
  // effects costs more than all of the above, and most processes that
  // describe no register fail one of those first.
  for (Block &block : body)
    for (Operation &op : block)
      if (!isa<WaitOp>(op) && !isMemoryEffectFree(&op))
        return refuse("'" + op.getName().getStringRef() +
                      "' inside it has side effects");

  if (drives.empty())
    return true;

  if (!usesOnlyActivationValues(process, wait))
    return refuse("it uses after its wait a value computed before it");

  for (DriveInfo &drive : drives)
    if (!analyzeDrive(drive))
      return false;

  // A process that never gets to its wait never drives.
  if (!isReachableFromEntry(wait->getBlock()))
    return refuse("it never reaches its wait");
  if (!drivesNothingAtTimeZero())
    return refuse("at time 0 it may drive what its signals do not hold");
  return true;
}

std::optional<std::string> Deseq::getRefusal() {
  if (!recognize())
    return refusal;
  if (drives.empty())
    return std::nullopt;
  SmallVector<RegisterInputs, 1> plans;
  if (!planRegisterInputs(plans))
    return std::string("the inputs of its registers cannot be built outside "
                       "it");
  discardSpecializations();
  return std::nullopt;
}

void Deseq::deseq() {
  if (!recognize())
    return;
  if (drives.empty()) {
    process.erase();
    return;
  }

  SmallVector<RegisterInputs, 1> plans;
  if (!planRegisterInputs(plans))
    return;

  for (auto [drive, plan] : llvm::zip(drives, plans))
    materializeRegister(drive, plan);
  process.erase();
}

//===----------------------------------------------------------------------===//
// DeseqPass
//===----------------------------------------------------------------------===//

namespace {
struct DeseqPass : public vesk::impl::DeseqPassBase<DeseqPass> {
  void runOnOperation() override;
};
} // namespace

std::optional<std::string> korvel::vesk::getRegisterRefusal(ProcessOp process) {
  return Deseq(process).getRefusal();
}

void DeseqPass::runOnOperation() {
  SmallVector<ProcessOp, 6> processes;
  for (Block &block : getOperation().getBody())
    for (Operation &op : block)
      if (auto process = dyn_cast<ProcessOp>(op))
        processes.push_back(process);
  for (ProcessOp process : processes)
    Deseq(process).deseq();
}
