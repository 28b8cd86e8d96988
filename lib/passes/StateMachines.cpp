//===- StateMachines.cpp - processes with several clock waits to registers ===//
//
// A process that waits for the same clock edge at several places is a state
// machine written as straight-line code: each wait is a state, and the code
// that runs from a wait's resumption to the next wait it reaches is a
// transition. Mem2reg has already routed every value that lives across a
// wait through that wait's destination operands, and signal hoisting has
// turned the drives into process results, so the machine becomes
//
//   - a state register `state` holding the number of the wait the process is
//     suspended at: binary, the waits numbered in the order of the body, and
//     preset to the wait the entry code reaches at time 0;
//   - one register per destination operand of a wait that is not a trigger's
//     past value, holding it while the process is suspended there;
//   - one register per drive fed by the process, loaded when the transition
//     that fires enables the drive;
//   - one `vesk.combinational` computing the next values of all of them: a
//     dispatch on the state to a copy of each state's transitions in which
//     the clock has just made its active edge, so that the edge tests fold
//     away. Counted loops inside transitions are unrolled here; control-flow
//     removal flattens the rest later.
//
// With an asynchronous reset, the state register, the registers of the state
// the reset path leads to and the driven registers reset to what that path
// gives. The registers of the other states need none: they are only read in
// their own state, which is entered through a transition that loads them.
//
// The copies are also how a process is checked. With at most two triggers, a
// wake-up is one of finitely many cases of past and present trigger values.
// In every case other than the active clock edge, a copy of each state's
// resumption with the triggers fixed must fold to one straight path: back to
// the same wait with its live values unchanged and no drive enabled (no
// edge), or, for the reset cases, to one wait with the same constant values
// from every state. The active edge itself is the copy that is kept. So the
// structure does in each case what the process does, and a process that
// fails a check is left exactly as it was: every copy made for a check is
// erased again, and the registers are built only once all checks passed.
//
//===----------------------------------------------------------------------===//

#include "Deseq/Deseq.h"

#include "passes/Passes.h"
#include "support/DelayKind.h"
#include "support/Refusals.h"
#include "support/UnrollLoops.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"

#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/Support/MathExtras.h"

#include <optional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_INFERSTATEMACHINESPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using deseq::detail::forEachEdgeInto;
using deseq::detail::getEdgeOperands;
using llvm::APInt;

/// As many operations as `vesk-unroll-loops` creates in one region by
/// default.
static constexpr uint64_t kMaxUnrolledOps = 131072;

namespace {

/// The past and present values of the triggers in one kind of wake-up, by
/// trigger index. An empty value is left open.
struct TriggerCase {
  std::optional<bool> past[2];
  std::optional<bool> present[2];
};

/// Which trigger is the clock and which the reset, with their active values.
struct Clocking {
  unsigned clock = 0;
  bool posEdge = true;
  std::optional<unsigned> reset;
  bool resetActiveHigh = true;
};

/// One wait of the process.
struct State {
  WaitOp wait;
  /// Per destination operand, the trigger whose past value it passes.
  SmallVector<std::optional<unsigned>, 4> pastOf;
  /// Per destination operand that lives across the wait, its slot; -1 for
  /// the past values of triggers.
  SmallVector<int, 4> slotOf;
};

/// A value that lives across one wait.
struct Slot {
  unsigned state;
  unsigned operand;
  /// Stands for the slot's register until the register exists.
  Value current;
};

/// One drive fed by the process.
struct Drive {
  DriveOp op;
  /// The process result it drives, or none when its value is from outside.
  std::optional<unsigned> valueResult;
  unsigned enableResult;
};

/// A value that does not depend on the state: a constant, or a value from
/// outside the process.
struct Fixed {
  Attribute constant;
  Value value;
  bool operator==(const Fixed &other) const {
    return constant == other.constant && value == other.value;
  }
  bool operator!=(const Fixed &other) const { return !(*this == other); }
};

/// Where a reset leads: the state, and the values of its slots and drives.
struct ResetTarget {
  unsigned state;
  /// By slot of that state, in slot order.
  SmallVector<Fixed, 4> slotValues;
  /// By drive.
  SmallVector<Fixed, 4> driveValues;
  bool operator==(const ResetTarget &other) const {
    return state == other.state && slotValues == other.slotValues &&
           driveValues == other.driveValues;
  }
};

class StateMachine;

/// Copies what one activation of the process runs into a region of its own,
/// folding as it clones: values the copy knows as constants (the triggers in
/// a case) decide branches, and a branch decided that way copies only the
/// side it takes. A wait ends the copy of a path; what happens there is up
/// to the caller.
class ActivationCopier {
public:
  /// Constants of the process used by the copy are cloned at the start of
  /// `constants`, which must dominate every block of the copy. A `straight`
  /// copy follows one path and fails on a branch it cannot decide or a
  /// block it meets twice. `atTimeZero` reads signals at their initial
  /// values, as the entry code does at time 0.
  ActivationCopier(StateMachine &machine, Block *constants, bool straight,
                   bool atTimeZero);

  /// The copy's value for `value`, or null when the copy cannot have one (a
  /// value of an earlier activation that no wait passes on).
  Value lookup(Value value);
  Value getConstant(bool value) { return value ? trueValue : falseValue; }
  /// Copies from `source` into `target` and everything they lead to up to
  /// the waits, calling `onWait` with the builder at the end of the block
  /// that reaches a wait. Returns false when the copy cannot be made or
  /// `onWait` refuses.
  bool copy(Block *source, Block *target,
            function_ref<bool(WaitOp, OpBuilder &)> onWait);
  /// Erases the true and false constants if the copy does not use them.
  void eraseUnusedConstants();

  IRMapping mapping;

private:
  Block *mapBlock(Block *block);

  StateMachine &machine;
  Block *constants;
  bool straight;
  bool atTimeZero;
  OpBuilder builder;
  Value trueValue, falseValue;
  SmallVector<std::pair<Block *, Block *>, 8> worklist;
};

/// One process under examination, and the registers it becomes.
class StateMachine {
public:
  explicit StateMachine(ProcessOp process) : process(process) {}

  /// Whether the process is a state machine; if it is and `rewrite` is set,
  /// replaces it by one. Otherwise `getReason` says why not.
  bool run(bool rewrite);
  StringRef getReason() const { return reason; }

  bool isInside(Value value) {
    return process.getBody().isAncestor(value.getParentRegion());
  }

private:
  friend class ActivationCopier;

  bool refuse(const Twine &why) {
    reason = why.str();
    return false;
  }

  bool collectStates();
  bool collectTriggers();
  bool collectDrives();
  Value getOutsideSource(Value value, SmallPtrSetImpl<Block *> &visited);
  bool findClocking();
  SmallVector<Clocking, 8> getHypotheses() const;
  void getCases(const Clocking &clocking, SmallVectorImpl<TriggerCase> &hold,
                SmallVectorImpl<TriggerCase> &reset) const;
  TriggerCase getDataCase(const Clocking &clocking) const;
  bool checkState(unsigned index, const Clocking &clocking,
                  std::optional<ResetTarget> &resetTarget);
  void seed(ActivationCopier &copier, unsigned index,
            const TriggerCase &triggerCase);
  std::optional<Fixed> getFixed(Value value);
  CombinationalOp createScratch();
  bool checkHold(unsigned index, const TriggerCase &triggerCase);
  bool checkReset(unsigned index, const TriggerCase &triggerCase,
                  std::optional<ResetTarget> &resetTarget);
  bool evaluateEntry();
  CombinationalOp buildTransitions();
  bool isValid(CombinationalOp transitions);
  Value materialize(OpBuilder &builder, Location loc, const Fixed &fixed);
  void materialize(CombinationalOp transitions);
  void discardPlaceholders();
  Value createPlaceholder(OpBuilder &builder, Type type);

  ProcessOp process;
  /// The trigger values: the i1 values from outside the process every wait
  /// observes, in the order of the first wait.
  SmallVector<Value, 2> triggers;
  SmallVector<State, 4> states;
  DenseMap<Operation *, unsigned> stateOf;
  SmallVector<Slot, 4> slots;
  SmallVector<Drive, 2> drives;
  Clocking clocking;
  std::optional<ResetTarget> resetTarget;
  /// What the entry code reaches at time 0.
  unsigned initialState = 0;
  SmallVector<std::optional<APInt>, 4> initialSlotValues;
  /// Placeholders for the registers' outputs and for a trigger's past value
  /// that a copy leaves open.
  SmallVector<Operation *, 8> placeholders;
  Value currentState;
  Value openPast[2];
  std::string reason;
};

} // namespace

//===----------------------------------------------------------------------===//
// ActivationCopier
//===----------------------------------------------------------------------===//

ActivationCopier::ActivationCopier(StateMachine &machine, Block *constants,
                                   bool straight, bool atTimeZero)
    : machine(machine), constants(constants), straight(straight),
      atTimeZero(atTimeZero), builder(constants->getParentOp()->getContext()) {
  builder.setInsertionPointToStart(constants);
  Location loc = machine.process.getLoc();
  trueValue = hw::ConstantOp::create(builder, loc, APInt(1, 1));
  falseValue = hw::ConstantOp::create(builder, loc, APInt(1, 0));
}

Value ActivationCopier::lookup(Value value) {
  if (Value mapped = mapping.lookupOrNull(value))
    return mapped;
  Operation *def = value.getDefiningOp();
  if (!machine.isInside(value)) {
    // At time 0 a signal holds its initial value.
    auto probe = dyn_cast_or_null<ProbeOp>(def);
    if (!atTimeZero || !probe)
      return value;
    auto signal = probe.getSignal().getDefiningOp<SignalOp>();
    Operation *init = signal ? signal.getInit().getDefiningOp() : nullptr;
    if (!init || !init->hasTrait<OpTrait::ConstantLike>())
      return value;
    def = init;
  } else if (!def || !def->hasTrait<OpTrait::ConstantLike>()) {
    return {};
  }
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointAfter(falseValue.getDefiningOp());
  Operation *clone = builder.clone(*def);
  Value result = clone->getResult(0);
  mapping.map(value, result);
  return result;
}

Block *ActivationCopier::mapBlock(Block *block) {
  if (Block *mapped = mapping.lookupOrNull(block))
    return mapped;
  Block *newBlock = new Block();
  constants->getParent()->push_back(newBlock);
  for (BlockArgument arg : block->getArguments())
    mapping.map(arg, newBlock->addArgument(arg.getType(), arg.getLoc()));
  mapping.map(block, newBlock);
  worklist.push_back({block, newBlock});
  return newBlock;
}

bool ActivationCopier::copy(Block *source, Block *target,
                            function_ref<bool(WaitOp, OpBuilder &)> onWait) {
  mapping.map(source, target);
  worklist.push_back({source, target});
  SmallPtrSet<Block *, 8> visited;
  visited.insert(source);
  while (!worklist.empty()) {
    auto [from, to] = worklist.pop_back_val();
    builder.setInsertionPointToEnd(to);
    for (Operation &op : *from) {
      if (auto wait = dyn_cast<WaitOp>(op)) {
        if (!onWait(wait, builder))
          return false;
        continue;
      }
      for (Value operand : op.getOperands())
        if (!lookup(operand))
          return false;

      // The edge this terminator takes, if the copy knows it.
      Block *dest = nullptr;
      OperandRange destOperands = op.getOperands();
      auto condBranch = dyn_cast<cf::CondBranchOp>(op);
      APInt condition;
      if (condBranch && matchPattern(lookup(condBranch.getCondition()),
                                     m_ConstantInt(&condition))) {
        bool taken = !condition.isZero();
        dest = taken ? condBranch.getTrueDest() : condBranch.getFalseDest();
        destOperands = taken ? condBranch.getTrueDestOperands()
                             : condBranch.getFalseDestOperands();
      } else if (auto branch = dyn_cast<cf::BranchOp>(op)) {
        dest = branch.getDest();
        destOperands = branch.getDestOperands();
      }

      // A straight copy is one block: it goes on with the destination's
      // operations, its arguments being what the edge passes.
      if (straight) {
        if (!dest && op.getNumSuccessors() != 0)
          return false;
        if (dest) {
          if (!visited.insert(dest).second)
            return false;
          for (auto [arg, operand] :
               llvm::zip(dest->getArguments(), destOperands))
            mapping.map(arg, lookup(operand));
          worklist.push_back({dest, to});
          continue;
        }
      } else if (dest && condBranch) {
        Block *mapped = mapBlock(dest);
        SmallVector<Value, 4> operands;
        for (Value operand : destOperands)
          operands.push_back(lookup(operand));
        cf::BranchOp::create(builder, condBranch.getLoc(), mapped, operands);
        continue;
      }

      for (Block *successor : op.getSuccessors())
        mapBlock(successor);
      deseq::detail::cloneAndFold(builder, op, mapping);
    }
  }
  return true;
}

void ActivationCopier::eraseUnusedConstants() {
  for (Value value : {trueValue, falseValue})
    if (value.use_empty())
      value.getDefiningOp()->erase();
}

//===----------------------------------------------------------------------===//
// Recognition
//===----------------------------------------------------------------------===//

/// The value from outside the process that `value` always is within one
/// activation: itself, or what every branch into its block passes. Null when
/// there is none. A wait's destination argument is never one: it holds what
/// the wait passed in an earlier activation.
Value StateMachine::getOutsideSource(Value value,
                                     SmallPtrSetImpl<Block *> &visited) {
  if (!isInside(value))
    return value;
  auto arg = dyn_cast<BlockArgument>(value);
  if (!arg || !visited.insert(arg.getOwner()).second)
    return {};
  Value source;
  bool unique = true;
  forEachEdgeInto(arg.getOwner(), [&](BlockOperand &edge) {
    std::optional<OperandRange> operands = getEdgeOperands(edge);
    Value incoming =
        operands ? getOutsideSource((*operands)[arg.getArgNumber()], visited)
                 : Value();
    if (!incoming || (source && source != incoming))
      unique = false;
    source = incoming;
    return unique;
  });
  return unique ? source : Value();
}

bool StateMachine::collectStates() {
  Region &body = process.getBody();
  if (body.front().getNumArguments() != 0)
    return refuse("its entry block takes arguments");
  for (Block &block : body) {
    for (Operation &op : block) {
      if (auto wait = dyn_cast<WaitOp>(op)) {
        // A wait on a delay resumes without any edge; a destination entered
        // from elsewhere too would not start every activation.
        if (wait.getDelay())
          return refuse("a wait also resumes after a delay");
        if (!wait.getDest()->hasOneUse())
          return refuse("a wait's destination is entered from elsewhere too");
        stateOf[wait] = states.size();
        states.push_back({wait, {}, {}});
        continue;
      }
      if (isa<HaltOp>(op))
        return refuse("it halts");
      if (op.getNumRegions() != 0 || !isMemoryEffectFree(&op))
        return refuse("'" + op.getName().getStringRef() +
                      "' inside it has effects or regions of its own");
    }
  }
  // A single wait is a register, which register inference builds.
  if (states.size() < 2)
    return refuse("it does not wait at several places");
  return true;
}

bool StateMachine::collectTriggers() {
  for (State &state : states) {
    SmallVector<Value, 2> observed;
    for (Value value : state.wait.getObserved()) {
      SmallPtrSet<Block *, 4> visited;
      Value source = getOutsideSource(value, visited);
      if (!source || !source.getType().isSignlessInteger(1))
        return refuse("a wait observes " + describeValue(value) +
                      ", not a bit from outside the process");
      if (!llvm::is_contained(observed, source))
        observed.push_back(source);
    }
    if (triggers.empty()) {
      if (observed.empty() || observed.size() > 2)
        return refuse("its first wait observes " + Twine(observed.size()) +
                      " values, not a clock and at most a reset");
      triggers = observed;
    } else if (observed.size() != triggers.size() ||
               !llvm::all_of(observed, [&](Value value) {
                 return llvm::is_contained(triggers, value);
               })) {
      return refuse("its waits observe different values");
    }
  }

  // What a wait passes of a trigger is its value before the wake-up;
  // everything else it passes lives across the wait.
  for (auto [index, state] : llvm::enumerate(states)) {
    for (auto [operandIndex, operand] :
         llvm::enumerate(state.wait.getDestOperands())) {
      SmallPtrSet<Block *, 4> visited;
      Value source = getOutsideSource(operand, visited);
      auto *trigger = llvm::find(triggers, source);
      if (source && trigger != triggers.end()) {
        state.pastOf.push_back(trigger - triggers.begin());
        state.slotOf.push_back(-1);
        continue;
      }
      state.pastOf.push_back(std::nullopt);
      state.slotOf.push_back(slots.size());
      slots.push_back({static_cast<unsigned>(index),
                       static_cast<unsigned>(operandIndex), Value()});
    }
  }
  return true;
}

bool StateMachine::collectDrives() {
  SmallPtrSet<Operation *, 4> seen;
  for (OpResult result : process->getResults()) {
    for (OpOperand &use : result.getUses()) {
      auto drive = dyn_cast<DriveOp>(use.getOwner());
      if (!drive || !drive.getEnable() ||
          drive->getBlock() != process->getBlock() ||
          (use.getOperandNumber() != 1 && use.getOperandNumber() != 3))
        return refuse("a result of it is used other than as the value or "
                      "enable of a drive beside it");
      if (!seen.insert(drive).second)
        continue;
      // The drive must happen in the step after the edge, as a register's
      // output does, and only when the process enables it.
      std::optional<TimeAttr> delay = getConstantDelay(drive);
      auto enable = dyn_cast<OpResult>(drive.getEnable());
      if (!delay || !isDeltaDelay(*delay))
        return refuse("a drive it feeds is not one delta step late");
      if (!enable || enable.getOwner() != process.getOperation())
        return refuse("a drive it feeds has an enable it does not compute");
      Drive info{drive, std::nullopt, enable.getResultNumber()};
      if (auto value = dyn_cast<OpResult>(drive.getValue());
          value && value.getOwner() == process.getOperation())
        info.valueResult = value.getResultNumber();
      else if (!drive.getValue().getParentRegion()->isProperAncestor(
                   &process.getBody()))
        return refuse("a drive it feeds has a value from elsewhere");
      drives.push_back(info);
    }
  }
  // Each drive gets a register, which writes its signal at time 0 and then
  // only what changes; that is what the process writes only while nothing
  // else writes there.
  for (const Drive &drive : drives)
    if (deseq::detail::mayBeWrittenBesides(drive.op, seen))
      return refuse("another drive may write the bits of a drive it feeds");
  return true;
}

SmallVector<Clocking, 8> StateMachine::getHypotheses() const {
  SmallVector<Clocking, 8> hypotheses;
  if (triggers.size() == 1) {
    hypotheses.push_back({0, true, std::nullopt, true});
    hypotheses.push_back({0, false, std::nullopt, true});
    return hypotheses;
  }
  for (unsigned clock = 0; clock < 2; ++clock)
    for (bool posEdge : {true, false})
      for (bool activeHigh : {true, false})
        hypotheses.push_back({clock, posEdge, 1 - clock, activeHigh});
  return hypotheses;
}

/// The clock has just made its active edge and the reset is inactive. Where
/// the reset was before does not matter: the copy must not look at it.
TriggerCase StateMachine::getDataCase(const Clocking &clocking) const {
  TriggerCase data;
  data.past[clocking.clock] = !clocking.posEdge;
  data.present[clocking.clock] = clocking.posEdge;
  if (clocking.reset)
    data.present[*clocking.reset] = !clocking.resetActiveHigh;
  return data;
}

/// The wake-ups other than the active clock edge: those after which the
/// process must return to its wait unchanged, and those that are a reset
/// (the reset becomes active, or the clock edge comes while it is). Cases
/// in which no trigger changes wake no process.
void StateMachine::getCases(const Clocking &clocking,
                            SmallVectorImpl<TriggerCase> &hold,
                            SmallVectorImpl<TriggerCase> &reset) const {
  bool edgePast = !clocking.posEdge;
  if (!clocking.reset) {
    TriggerCase noEdge;
    noEdge.past[0] = !edgePast;
    noEdge.present[0] = edgePast;
    hold.push_back(noEdge);
    return;
  }
  unsigned c = clocking.clock, r = *clocking.reset;
  bool active = clocking.resetActiveHigh;
  for (unsigned bits = 0; bits < 16; ++bits) {
    bool clockPast = bits & 1, clockNow = bits & 2, resetPast = bits & 4,
         resetNow = bits & 8;
    if (clockPast == clockNow && resetPast == resetNow)
      continue;
    bool edge = clockPast == edgePast && clockNow != edgePast;
    TriggerCase wakeUp;
    wakeUp.past[c] = clockPast;
    wakeUp.present[c] = clockNow;
    wakeUp.past[r] = resetPast;
    wakeUp.present[r] = resetNow;
    if (resetNow == active && (resetPast != active || edge))
      reset.push_back(wakeUp);
    else if (!edge)
      hold.push_back(wakeUp);
  }
}

/// Maps the destination of state `index`'s wait for a copy: trigger past
/// values as the case gives them, live values as their slots.
void StateMachine::seed(ActivationCopier &copier, unsigned index,
                        const TriggerCase &triggerCase) {
  for (auto [trigger, value] : llvm::enumerate(triggers))
    if (triggerCase.present[trigger])
      copier.mapping.map(value,
                         copier.getConstant(*triggerCase.present[trigger]));
  State &state = states[index];
  for (auto [operandIndex, arg] :
       llvm::enumerate(state.wait.getDest()->getArguments())) {
    if (std::optional<unsigned> trigger = state.pastOf[operandIndex]) {
      std::optional<bool> past = triggerCase.past[*trigger];
      copier.mapping.map(arg,
                         past ? copier.getConstant(*past) : openPast[*trigger]);
      continue;
    }
    copier.mapping.map(arg, slots[state.slotOf[operandIndex]].current);
  }
}

std::optional<Fixed> StateMachine::getFixed(Value value) {
  Attribute constant;
  if (matchPattern(value, m_Constant(&constant))) {
    if (!isa<IntegerAttr>(constant))
      return std::nullopt;
    return Fixed{constant, Value()};
  }
  // A placeholder stands for a register of the machine; a value of the copy
  // is computed in it.
  if (value.getParentRegion()->isProperAncestor(&process.getBody()) &&
      !llvm::is_contained(placeholders, value.getDefiningOp()))
    return Fixed{Attribute(), value};
  return std::nullopt;
}

CombinationalOp StateMachine::createScratch() {
  OpBuilder builder(process);
  auto scratch =
      CombinationalOp::create(builder, process.getLoc(), TypeRange());
  builder.createBlock(&scratch.getBody());
  return scratch;
}

/// Without an active edge the process must go back to the same wait with
/// its live values unchanged and drive nothing.
bool StateMachine::checkHold(unsigned index, const TriggerCase &triggerCase) {
  CombinationalOp scratch = createScratch();
  Block *start = &scratch.getBody().front();
  ActivationCopier copier(*this, start, /*straight=*/true,
                          /*atTimeZero=*/false);
  seed(copier, index, triggerCase);
  State &state = states[index];
  bool held =
      copier.copy(state.wait.getDest(), start, [&](WaitOp wait, OpBuilder &) {
        if (wait != state.wait)
          return false;
        for (auto [operandIndex, operand] :
             llvm::enumerate(wait.getDestOperands())) {
          int slot = state.slotOf[operandIndex];
          if (slot >= 0 && copier.lookup(operand) != slots[slot].current)
            return false;
        }
        return llvm::all_of(drives, [&](const Drive &drive) {
          Value enable =
              copier.lookup(wait.getYieldOperands()[drive.enableResult]);
          return enable && matchPattern(enable, m_Zero());
        });
      });
  scratch.erase();
  return held;
}

/// A reset must lead to one wait with values that depend on nothing the
/// machine holds, the same from every state, and enable every drive.
bool StateMachine::checkReset(unsigned index, const TriggerCase &triggerCase,
                              std::optional<ResetTarget> &target) {
  CombinationalOp scratch = createScratch();
  Block *start = &scratch.getBody().front();
  ActivationCopier copier(*this, start, /*straight=*/true,
                          /*atTimeZero=*/false);
  seed(copier, index, triggerCase);
  ResetTarget reached;
  bool valid = copier.copy(
      states[index].wait.getDest(), start, [&](WaitOp wait, OpBuilder &) {
        reached.state = stateOf.lookup(wait);
        const State &state = states[reached.state];
        for (auto [operandIndex, operand] :
             llvm::enumerate(wait.getDestOperands())) {
          if (state.slotOf[operandIndex] < 0)
            continue;
          Value value = copier.lookup(operand);
          std::optional<Fixed> fixed = value ? getFixed(value) : std::nullopt;
          if (!fixed)
            return false;
          reached.slotValues.push_back(*fixed);
        }
        ValueRange yields = wait.getYieldOperands();
        for (Drive &drive : drives) {
          Value enable = copier.lookup(yields[drive.enableResult]);
          if (!enable || !matchPattern(enable, m_One()))
            return false;
          Value value = drive.valueResult
                            ? copier.lookup(yields[*drive.valueResult])
                            : drive.op.getValue();
          std::optional<Fixed> fixed = value ? getFixed(value) : std::nullopt;
          if (!fixed)
            return false;
          reached.driveValues.push_back(*fixed);
        }
        return true;
      });
  scratch.erase();
  if (!valid)
    return false;
  if (!target) {
    target = std::move(reached);
    return true;
  }
  return *target == reached;
}

bool StateMachine::checkState(unsigned index, const Clocking &clocking,
                              std::optional<ResetTarget> &target) {
  SmallVector<TriggerCase, 8> hold, reset;
  getCases(clocking, hold, reset);
  for (const TriggerCase &triggerCase : hold)
    if (!checkHold(index, triggerCase))
      return false;
  for (const TriggerCase &triggerCase : reset)
    if (!checkReset(index, triggerCase, target))
      return false;
  return true;
}

/// The first hypothesis about clock and reset under which the first state
/// behaves must hold for every state.
bool StateMachine::findClocking() {
  for (const Clocking &hypothesis : getHypotheses()) {
    std::optional<ResetTarget> target;
    if (!checkState(0, hypothesis, target))
      continue;
    for (unsigned index = 1, end = states.size(); index < end; ++index)
      if (!checkState(index, hypothesis, target))
        return false;
    clocking = hypothesis;
    resetTarget = std::move(target);
    return true;
  }
  return false;
}

/// Runs the entry code as it runs at time 0, to the first wait: that wait
/// is the initial state, and the values it passes on are the initial values
/// of its slots. A drive the entry code enables must drive the initial value
/// of its signal, which the signal already holds.
bool StateMachine::evaluateEntry() {
  CombinationalOp scratch = createScratch();
  Block *start = &scratch.getBody().front();
  ActivationCopier copier(*this, start, /*straight=*/true,
                          /*atTimeZero=*/true);
  initialSlotValues.assign(slots.size(), std::nullopt);
  bool valid = copier.copy(
      &process.getBody().front(), start, [&](WaitOp wait, OpBuilder &) {
        initialState = stateOf.lookup(wait);
        const State &state = states[initialState];
        for (auto [operandIndex, operand] :
             llvm::enumerate(wait.getDestOperands())) {
          int slot = state.slotOf[operandIndex];
          if (slot < 0)
            continue;
          Value value = copier.lookup(operand);
          APInt constant;
          if (!value || !matchPattern(value, m_ConstantInt(&constant)))
            return false;
          initialSlotValues[slot] = constant;
        }
        ValueRange yields = wait.getYieldOperands();
        for (Drive &drive : drives) {
          Value enable = copier.lookup(yields[drive.enableResult]);
          if (!enable)
            return false;
          if (matchPattern(enable, m_Zero()))
            continue;
          if (!matchPattern(enable, m_One()))
            return false;
          Value value = drive.valueResult
                            ? copier.lookup(yields[*drive.valueResult])
                            : copier.lookup(drive.op.getValue());
          auto signal = drive.op.getSignal().getDefiningOp<SignalOp>();
          Attribute driven, init;
          if (!value || !signal || !matchPattern(value, m_Constant(&driven)) ||
              !matchPattern(signal.getInit(), m_Constant(&init)) ||
              driven != init)
            return false;
        }
        return true;
      });
  scratch.erase();
  return valid;
}

//===----------------------------------------------------------------------===//
// Materialisation
//===----------------------------------------------------------------------===//

Value StateMachine::createPlaceholder(OpBuilder &builder, Type type) {
  auto placeholder = UnrealizedConversionCastOp::create(
      builder, process.getLoc(), TypeRange{type}, ValueRange());
  placeholders.push_back(placeholder);
  return placeholder.getResult(0);
}

void StateMachine::discardPlaceholders() {
  for (Operation *placeholder : placeholders) {
    placeholder->dropAllUses();
    placeholder->erase();
  }
  placeholders.clear();
}

/// The combinational region computing the next state, the next slot values
/// and the drives of the transition that fires on the active clock edge.
/// Its results: the state, each slot, then per drive its value (when the
/// process computes it) and its enable.
CombinationalOp StateMachine::buildTransitions() {
  Location loc = process.getLoc();
  auto stateType = IntegerType::get(
      process.getContext(), std::max(1u, llvm::Log2_64_Ceil(states.size())));
  SmallVector<Type, 8> types{stateType};
  for (const Slot &slot : slots)
    types.push_back(
        states[slot.state].wait.getDestOperands()[slot.operand].getType());
  for (Drive &drive : drives) {
    if (drive.valueResult)
      types.push_back(drive.op.getValue().getType());
    types.push_back(drive.op.getEnable().getType());
  }

  OpBuilder builder(process);
  auto transitions = CombinationalOp::create(builder, loc, types);
  Region &body = transitions.getBody();
  Block *entry = builder.createBlock(&body);
  SmallVector<Block *, 4> starts;
  for (size_t index = 0, end = states.size(); index < end; ++index)
    starts.push_back(new Block());

  // A chain of tests of the state; the last state also takes the numbers no
  // wait has.
  Block *dispatch = entry;
  for (size_t index = 0, end = states.size(); index + 1 < end; ++index) {
    builder.setInsertionPointToEnd(dispatch);
    Value number = hw::ConstantOp::create(builder, loc,
                                          APInt(stateType.getWidth(), index));
    Value isState = builder.createOrFold<comb::ICmpOp>(
        loc, comb::ICmpPredicate::eq, currentState, number,
        /*twoState=*/false);
    Block *next = starts.back();
    if (index + 2 < end) {
      next = new Block();
      body.push_back(next);
    }
    cf::CondBranchOp::create(builder, loc, isState, starts[index], next);
    dispatch = next;
  }
  for (Block *start : starts)
    body.push_back(start);

  auto exit = std::make_unique<Block>();
  for (Type type : types)
    exit->addArgument(type, loc);

  TriggerCase data = getDataCase(clocking);
  for (auto [index, start] : llvm::enumerate(starts)) {
    ActivationCopier copier(*this, entry, /*straight=*/false,
                            /*atTimeZero=*/false);
    seed(copier, index, data);
    bool copied = copier.copy(
        states[index].wait.getDest(), start,
        [&](WaitOp wait, OpBuilder &builder) {
          unsigned reached = stateOf.lookup(wait);
          SmallVector<Value, 8> operands;
          operands.push_back(hw::ConstantOp::create(
              builder, wait.getLoc(), APInt(stateType.getWidth(), reached)));
          for (const Slot &slot : slots) {
            Value value = slot.current;
            if (slot.state == reached)
              value = copier.lookup(wait.getDestOperands()[slot.operand]);
            if (!value)
              return false;
            operands.push_back(value);
          }
          ValueRange yields = wait.getYieldOperands();
          for (Drive &drive : drives) {
            if (drive.valueResult) {
              Value value = copier.lookup(yields[*drive.valueResult]);
              if (!value)
                return false;
              operands.push_back(value);
            }
            Value enable = copier.lookup(yields[drive.enableResult]);
            if (!enable)
              return false;
            operands.push_back(enable);
          }
          cf::BranchOp::create(builder, wait.getLoc(), exit.get(), operands);
          return true;
        });
    copier.eraseUnusedConstants();
    if (!copied) {
      transitions.erase();
      return {};
    }
  }

  body.push_back(exit.get());
  builder.setInsertionPointToEnd(exit.release());
  YieldOp::create(builder, loc, builder.getInsertionBlock()->getArguments());
  return transitions;
}

/// Whether the copy is one the later passes turn into logic: every value it
/// uses is its own and defined before the use, or from outside the process;
/// it does not look at a trigger's past value that its case leaves open; and
/// the loops it took along are counted loops, which are unrolled here.
bool StateMachine::isValid(CombinationalOp transitions) {
  // A test of the open past value that folded away may leave its first
  // steps behind, dead. Only the copy is swept: what it uses from outside
  // is not its to erase.
  Region &body = transitions.getBody();
  llvm::SmallSetVector<Operation *, 8> dead;
  for (Value past : openPast)
    if (past)
      dead.insert(past.user_begin(), past.user_end());
  while (!dead.empty()) {
    Operation *op = dead.pop_back_val();
    if (!body.isAncestor(op->getParentRegion()) || !isOpTriviallyDead(op))
      continue;
    for (Value operand : op->getOperands())
      if (Operation *def = operand.getDefiningOp())
        dead.insert(def);
    op->erase();
  }
  for (Value past : openPast)
    if (past && !past.use_empty())
      return false;
  DominanceInfo dominance(transitions);
  WalkResult result = body.walk([&](Operation *op) {
    for (Value operand : op->getOperands()) {
      if (isInside(operand))
        return WalkResult::interrupt();
      if (body.isAncestor(operand.getParentRegion()) &&
          !dominance.properlyDominates(operand, op))
        return WalkResult::interrupt();
    }
    return WalkResult::advance();
  });
  if (result.wasInterrupted())
    return false;
  return unrollCountedLoops(transitions, kMaxUnrolledOps);
}

Value StateMachine::materialize(OpBuilder &builder, Location loc,
                                const Fixed &fixed) {
  if (fixed.value)
    return fixed.value;
  return hw::ConstantOp::create(builder, loc,
                                cast<IntegerAttr>(fixed.constant));
}

void StateMachine::materialize(CombinationalOp transitions) {
  Location loc = process.getLoc();
  OpBuilder builder(process);

  Value clock = seq::ToClockOp::create(builder, loc, triggers[clocking.clock]);
  if (!clocking.posEdge)
    clock = seq::ClockInverterOp::create(builder, loc, clock);
  Value reset;
  if (clocking.reset) {
    reset = triggers[*clocking.reset];
    if (!clocking.resetActiveHigh) {
      Value one = hw::ConstantOp::create(builder, loc, APInt(1, 1));
      reset = builder.createOrFold<comb::XorOp>(loc, reset, one,
                                                /*twoState=*/false);
    }
  }

  auto createRegister = [&](Value next, StringAttr name,
                            std::optional<APInt> preset,
                            Value resetValue) -> seq::FirRegOp {
    IntegerAttr presetAttr;
    if (preset && !preset->isZero())
      presetAttr = builder.getIntegerAttr(next.getType(), *preset);
    return seq::FirRegOp::create(builder, loc, next, clock, name,
                                 /*innerSym=*/{}, presetAttr,
                                 resetValue ? reset : Value(), resetValue,
                                 /*isAsync=*/bool(resetValue));
  };

  unsigned resultIndex = 0;
  auto stateType = cast<IntegerType>(currentState.getType());
  Value stateReset;
  if (resetTarget)
    stateReset = hw::ConstantOp::create(
        builder, loc, APInt(stateType.getWidth(), resetTarget->state));
  auto state = createRegister(
      transitions.getResult(resultIndex++), builder.getStringAttr("state"),
      APInt(stateType.getWidth(), initialState), stateReset);
  currentState.replaceAllUsesWith(state.getResult());

  unsigned resetSlot = 0;
  for (auto [index, slot] : llvm::enumerate(slots)) {
    Value slotReset;
    if (resetTarget && slot.state == resetTarget->state)
      slotReset =
          materialize(builder, loc, resetTarget->slotValues[resetSlot++]);
    std::optional<APInt> preset;
    if (slot.state == initialState)
      preset = initialSlotValues[index];
    auto reg = createRegister(transitions.getResult(resultIndex++),
                              builder.getStringAttr(""), preset, slotReset);
    slot.current.replaceAllUsesWith(reg.getResult());
  }

  Value epsilon;
  for (auto [index, drive] : llvm::enumerate(drives)) {
    DriveOp op = drive.op;
    builder.setInsertionPoint(op);
    Value value = drive.valueResult ? transitions.getResult(resultIndex++)
                                    : op.getValue();
    Value enable = transitions.getResult(resultIndex++);
    Value driveReset;
    if (resetTarget)
      driveReset = materialize(builder, loc, resetTarget->driveValues[index]);
    StringAttr name;
    if (auto signal = op.getSignal().getDefiningOp<SignalOp>())
      name = signal.getNameAttr();
    auto reg = createRegister(value, name ? name : builder.getStringAttr(""),
                              std::nullopt, driveReset);
    {
      OpBuilder::InsertionGuard guard(builder);
      builder.setInsertionPoint(reg);
      Value next = builder.createOrFold<comb::MuxOp>(
          loc, enable, value, reg.getResult(), /*twoState=*/true);
      reg.getNextMutable().assign(next);
    }
    // The register already holds the next value; the drive's delta delay on
    // top of it would show it one step late.
    if (!epsilon)
      epsilon = ConstantTimeOp::create(builder, loc, 0, "ns", 0, 1);
    op.getValueMutable().assign(reg.getResult());
    op.getEnableMutable().clear();
    op.getTimeMutable().assign(epsilon);
  }

  discardPlaceholders();
  process.erase();
}

bool StateMachine::run(bool rewrite) {
  if (!collectStates() || !collectTriggers() || !collectDrives())
    return false;

  OpBuilder builder(process);
  auto stateType = IntegerType::get(
      process.getContext(), std::max(1u, llvm::Log2_64_Ceil(states.size())));
  currentState = createPlaceholder(builder, stateType);
  for (Slot &slot : slots)
    slot.current = createPlaceholder(
        builder,
        states[slot.state].wait.getDestOperands()[slot.operand].getType());
  if (triggers.size() == 2)
    for (Value &past : openPast)
      past = createPlaceholder(builder, builder.getI1Type());

  if (!findClocking()) {
    discardPlaceholders();
    return refuse("a wake-up without an active clock edge does more than "
                  "return to its wait unchanged, or a reset leads to "
                  "different places or values");
  }
  if (!evaluateEntry()) {
    discardPlaceholders();
    return refuse("its entry code does not reach a wait with constant values, "
                  "or drives other than the initial value");
  }
  CombinationalOp transitions = buildTransitions();
  if (!transitions || !isValid(transitions)) {
    if (transitions)
      transitions.erase();
    discardPlaceholders();
    return refuse("a transition loops without a wait, or uses a value no "
                  "wait passes on");
  }
  if (!rewrite) {
    transitions.erase();
    discardPlaceholders();
    return true;
  }
  materialize(transitions);
  return true;
}

//===----------------------------------------------------------------------===//
// InferStateMachinesPass
//===----------------------------------------------------------------------===//

namespace {
struct InferStateMachinesPass
    : public vesk::impl::InferStateMachinesPassBase<InferStateMachinesPass> {
  void runOnOperation() override {
    SmallVector<ProcessOp, 4> processes;
    for (Block &block : getOperation().getBody())
      for (auto process : block.getOps<ProcessOp>())
        processes.push_back(process);
    for (ProcessOp process : processes)
      if (StateMachine(process).run(/*rewrite=*/true))
        ++numMachines;
  }
};
} // namespace

std::optional<std::string>
korvel::vesk::getStateMachineRefusal(ProcessOp process) {
  StateMachine machine(process);
  if (machine.run(/*rewrite=*/false))
    return std::nullopt;
  return machine.getReason().str();
}
