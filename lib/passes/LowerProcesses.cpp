//===- LowerProcesses.cpp - turn combinational processes into logic -------===//
//
// A process that wakes up on every value it reads, recomputes its outputs
// from them and waits again behaves exactly like combinational logic. This
// pass finds such processes and replaces each by a combinational region with
// the same body, its single wait turned into a yield, so that later passes
// can flatten the body into multiplexers.
//
//===----------------------------------------------------------------------===//

#include "Deseq/Deseq.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Analysis/Liveness.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Transforms/RegionUtils.h"
#include "passes/Passes.h"
#include "support/Refusals.h"
#include "support/Terminator.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallBitVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include <functional>

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_LOWERPROCESSESPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// Follows unconditional branches from `block` through blocks that do
/// nothing observable, for as long as no other edge enters the path and no
/// values are passed along it. Returns the block reached and the operands of
/// the last branch taken.
///
/// The path goes on only from blocks whose one predecessor is the block
/// before them, so it cannot run around a cycle back to its start: the entry
/// block has no predecessor, and a wake-up block has the wait as one.
static std::pair<Block *, ValueRange> followStraightLinePrefix(Block *block) {
  ValueRange operands;
  while (auto branch =
             dyn_cast_or_null<cf::BranchOp>(getTerminatorOrNull(*block))) {
    if (!llvm::all_of(block->without_terminator(),
                      [](Operation &op) { return isMemoryEffectFree(&op); }))
      break;
    block = branch.getDest();
    operands = branch.getDestOperands();
    if (!block->hasOneUse() || !operands.empty())
      break;
  }
  return {block, operands};
}

/// Whether `lhs` and `rhs` carry the same value into a block: the same SSA
/// value, or the same result of two operations that compute the same thing.
static bool isSameIncomingValue(Value lhs, Value rhs) {
  if (lhs == rhs)
    return true;
  auto lhsResult = dyn_cast<OpResult>(lhs);
  auto rhsResult = dyn_cast<OpResult>(rhs);
  // Two different results of one operation are different values, even
  // though the operation is trivially equivalent to itself.
  if (!lhsResult || !rhsResult ||
      lhsResult.getResultNumber() != rhsResult.getResultNumber())
    return false;
  return OperationEquivalence::isEquivalentTo(
      lhsResult.getOwner(), rhsResult.getOwner(),
      OperationEquivalence::IgnoreLocations);
}

/// The signal a reference belongs to: the reference itself, or the signal
/// it projects a part of.
static Value getRootSignal(Value ref) {
  while (Operation *op = ref.getDefiningOp()) {
    if (!isa<SigExtractOp, SigArrayGetOp, SigStructExtractOp, SigArraySliceOp>(
            op))
      break;
    ref = op->getOperand(0);
  }
  return ref;
}

namespace {
/// Decides whether one process is combinational logic and, if it is,
/// replaces it by a `CombinationalOp`.
class Lowering {
public:
  explicit Lowering(ProcessOp process) : process(process) {}

  /// Every run of the process, from the start and after each wake-up,
  /// executes the same code and carries no value across the wait.
  bool matchControlFlow();

  /// The process is woken by every value from outside that it reads.
  bool allOperandsObserved();

  /// What the process drives depends on what it last drove itself, so it
  /// holds state however it is woken up.
  bool drivesDependOnOwnSignals();

  /// Other procedural code reads what the process yields at a moment that
  /// depends on when the process last ran.
  bool resultsReadByProceduralCode();

  /// Another drive may write bits the process drives. The process drives
  /// again on every run, even a value it drove before, and so takes such
  /// bits back from the other writer; the combinational region asserts only
  /// what changes and lets the other writer's value stand.
  bool drivesShareBitsWithOtherWriters();

  /// Why the tests above refuse the process; none when they pass.
  std::optional<std::string> getRefusal();

  /// Replaces the process if the tests above let it.
  void lower();

private:
  bool refuse(const Twine &why) {
    refusal = why.str();
    return false;
  }

  bool isDefinedOutside(Value value) {
    return value.getParentRegion()->isProperAncestor(&process.getBody());
  }

  bool isObservedOperand(Value operand,
                         const SmallPtrSetImpl<Region *> &enclosing);

  bool isObservedSignal(Value ref);

  /// The signals, or parts of signals, whose current value the wait
  /// compares: any change of them wakes the process.
  llvm::SmallDenseSet<Value, 4> observedSignals;

  ProcessOp process;
  WaitOp wait;
  llvm::SmallDenseSet<Value, 4> observed;
  std::string refusal;
};
} // namespace

bool Lowering::matchControlFlow() {
  Region &body = process.getBody();
  if (body.empty())
    return refuse("it has no body");

  // A combinational region has no operands and its entry block no
  // arguments: values handed to the process this way would be lost.
  if (!process.getInputs().empty() || body.front().getNumArguments() != 0)
    return refuse("it takes operands");

  unsigned numWaits = 0;
  for (Block &block : body) {
    Operation *terminator = getTerminatorOrNull(block);
    if (isa_and_nonnull<HaltOp>(terminator))
      return refuse("it halts");
    if (auto blockWait = dyn_cast_or_null<WaitOp>(terminator)) {
      ++numWaits;
      wait = blockWait;
    }
  }
  if (numWaits > 1)
    return refuse("it waits at " + Twine(numWaits) + " places");
  if (!wait)
    return refuse("it never waits");
  if (!wait.getDestOperands().empty())
    return refuse("its wait carries values to the next run");
  if (wait.getDelay())
    return refuse("its wait has a delay");

  // The first run and every later run must enter the same code with the
  // same values.
  auto [entryTarget, entryOperands] = followStraightLinePrefix(&body.front());
  auto [resumeTarget, resumeOperands] =
      followStraightLinePrefix(wait.getDest());
  if (entryTarget != resumeTarget)
    return refuse("its first run and the runs after its wait start in "
                  "different places");
  for (auto [entryValue, resumeValue] :
       llvm::zip(entryOperands, resumeOperands))
    if (!isSameIncomingValue(entryValue, resumeValue))
      return refuse("its first run and the runs after its wait start with "
                    "different values");

  // Anything computed inside the process that survives the wait would be
  // state, which a combinational region cannot hold.
  Liveness liveness(process);
  for (Value value : liveness.getLiveOut(wait->getBlock()))
    if (!isDefinedOutside(value))
      return refuse("it keeps " + describeValue(value) + " across its wait");
  return true;
}

/// Whether `operand`, read inside the process, is a value the process is
/// woken by or one computed purely from such values and constants. Values
/// that pass are added to the observed set, so a cone of logic shared by
/// many operands is searched once.
bool Lowering::isObservedOperand(Value operand,
                                 const SmallPtrSetImpl<Region *> &enclosing) {
  if (!enclosing.contains(operand.getParentRegion()))
    return true;
  if (observed.contains(operand))
    return true;
  Operation *start = operand.getDefiningOp();
  if (!start)
    return false;

  SmallVector<Operation *> worklist = {start};
  SmallPtrSet<Operation *, 8> seen = {start};
  SmallVector<Value> cone;
  while (!worklist.empty()) {
    Operation *op = worklist.pop_back_val();
    if (op->getNumRegions() != 0)
      return false;
    for (Value input : op->getOperands()) {
      if (observed.contains(input))
        continue;
      if (isa<RefType>(input.getType()))
        return false;
      Operation *inputOp = input.getDefiningOp();
      if (!inputOp || !isMemoryEffectFree(inputOp))
        return false;
      if (seen.insert(inputOp).second) {
        worklist.push_back(inputOp);
        cone.push_back(input);
      }
    }
  }
  observed.insert(operand);
  observed.insert(cone.begin(), cone.end());
  return true;
}

/// Whether a read of the signal `ref` inside the process is one the wait
/// notices: `ref`, or a signal it is a part of, is observed, or the signal
/// belongs to the process itself.
bool Lowering::isObservedSignal(Value ref) {
  while (true) {
    if (observedSignals.contains(ref))
      return true;
    Operation *op = ref.getDefiningOp();
    if (!isa_and_nonnull<SigExtractOp, SigArrayGetOp, SigStructExtractOp,
                         SigArraySliceOp>(op))
      return !isDefinedOutside(ref);
    ref = op->getOperand(0);
  }
}

bool Lowering::allOperandsObserved() {
  // Observing a probe, or a value that only bundles others, observes what
  // it was built from. Observed values computed inside the process add
  // nothing the process may read unobserved, but an observed probe inside
  // still names a signal that wakes it: the wait compares its current value.
  SmallVector<Value> worklist;
  DenseSet<Value> seen;
  auto addObserved = [&](Value value) {
    if (!seen.insert(value).second)
      return;
    if (isDefinedOutside(value))
      observed.insert(value);
    worklist.push_back(value);
  };
  for (Value value : wait.getObserved())
    addObserved(value);
  while (!worklist.empty()) {
    Operation *op = worklist.pop_back_val().getDefiningOp();
    if (!op)
      continue;
    if (auto probe = dyn_cast<ProbeOp>(op)) {
      observedSignals.insert(probe.getSignal());
      addObserved(probe.getSignal());
      continue;
    }
    if (isa<hw::BitcastOp, comb::ConcatOp, hw::ArrayCreateOp,
            hw::StructCreateOp>(op))
      for (Value operand : op->getOperands())
        addObserved(operand);
  }

  SmallPtrSet<Region *, 4> enclosing;
  for (Region *region = process->getParentRegion(); region;
       region = region->getParentRegion())
    enclosing.insert(region);

  WalkResult result = process.getBody().walk([&](Operation *op) {
    for (OpOperand &use : op->getOpOperands()) {
      Value operand = use.get();
      if (!isObservedOperand(operand, enclosing)) {
        refuse("it reads " + describeValue(operand) +
               ", which its wait does not observe");
        return WalkResult::interrupt();
      }
      // A signal from outside whose value the process reads (by a probe,
      // or by handing it to a call that may probe it) must wake it when it
      // changes, or the combinational region, which reruns on every change
      // of what it reads, would do what the process does not. Writing a
      // signal, or taking a part of it, reads nothing.
      if (!isa<RefType>(operand.getType()))
        continue;
      if (auto drive = dyn_cast<DriveOp>(op))
        if (use.get() == drive.getSignal())
          continue;
      if (isa<SigExtractOp, SigArrayGetOp, SigStructExtractOp,
              SigArraySliceOp>(op) &&
          use.getOperandNumber() == 0)
        continue;
      if (!isObservedSignal(operand)) {
        refuse("it reads " + describeValue(operand) +
               ", which its wait does not observe");
        return WalkResult::interrupt();
      }
    }
    return WalkResult::advance();
  });
  return !result.wasInterrupted();
}

bool Lowering::drivesDependOnOwnSignals() {
  Region &body = process.getBody();

  // Signal promotion may have replaced a signal the process drove by the
  // process's result: a body that reads that result reads what it yielded
  // before, which a combinational region would turn into a loop without
  // storage.
  for (OpResult result : process->getResults())
    for (Operation *user : result.getUsers())
      if (body.isAncestor(user->getParentRegion())) {
        refuse("what it yields depends on what it yielded before");
        return true;
      }

  // Each driven signal with the values that decide what it gets: the value
  // and enable of a drive in the body, which also depends on the path to
  // it, or what the wait yields for a drive of a process result outside.
  struct Driven {
    Value signal;
    SmallVector<Value, 4> sources;
    bool onPath;
  };
  SmallVector<Driven, 4> driven;
  auto getDriven = [&](Value signal) -> Driven & {
    for (Driven &entry : driven)
      if (entry.signal == signal)
        return entry;
    return driven.emplace_back(Driven{signal, {}, false});
  };
  body.walk([&](DriveOp drive) {
    Driven &entry = getDriven(getRootSignal(drive.getSignal()));
    entry.sources.push_back(drive.getValue());
    if (Value enable = drive.getEnable())
      entry.sources.push_back(enable);
    entry.onPath = true;
  });
  for (OpResult result : process->getResults()) {
    for (OpOperand &use : result.getUses()) {
      auto drive = dyn_cast<DriveOp>(use.getOwner());
      if (!drive || use.get() == drive.getSignal() ||
          use.get() == drive.getTime())
        continue;
      getDriven(getRootSignal(drive.getSignal()))
          .sources.push_back(wait.getYieldOperands()[result.getResultNumber()]);
    }
  }
  if (driven.empty())
    return false;

  // The conditions of the branches in the body decide every value that
  // comes through a block argument and every drive in the body.
  SmallVector<Value> conditions;
  for (Block &block : body)
    if (Operation *terminator = getTerminatorOrNull(block))
      if (terminator->getNumSuccessors() > 1)
        if (auto branch = dyn_cast<BranchOpInterface>(terminator)) {
          llvm::SmallBitVector forwarded(terminator->getNumOperands());
          for (unsigned i = 0, e = terminator->getNumSuccessors(); i != e; ++i)
            for (OpOperand &operand :
                 branch.getSuccessorOperands(i).getMutableForwardedOperands())
              forwarded.set(operand.getOperandNumber());
          for (OpOperand &operand : terminator->getOpOperands())
            if (!forwarded.test(operand.getOperandNumber()))
              conditions.push_back(operand.get());
        }

  // The signals whose current value a set of sources reads: probes in the
  // body, and probes outside reached through logic without side effects.
  auto getReadSignals = [&](const Driven &entry) {
    llvm::SmallDenseSet<Value, 4> signals;
    SmallVector<Value> worklist(entry.sources.begin(), entry.sources.end());
    DenseSet<Value> seen(worklist.begin(), worklist.end());
    bool conditionsAdded = false;
    auto addConditions = [&] {
      if (conditionsAdded)
        return;
      conditionsAdded = true;
      for (Value condition : conditions)
        if (seen.insert(condition).second)
          worklist.push_back(condition);
    };
    if (entry.onPath)
      addConditions();
    auto add = [&](Value value) {
      if (seen.insert(value).second)
        worklist.push_back(value);
    };
    while (!worklist.empty()) {
      Value value = worklist.pop_back_val();
      bool inside = body.isAncestor(value.getParentRegion());
      if (auto arg = dyn_cast<BlockArgument>(value)) {
        if (!inside)
          continue;
        addConditions();
        for (BlockOperand &edge : arg.getOwner()->getUses()) {
          Operation *pred = edge.getOwner();
          if (auto branch = dyn_cast<BranchOpInterface>(pred)) {
            SuccessorOperands operands =
                branch.getSuccessorOperands(edge.getOperandNumber());
            if (arg.getArgNumber() < operands.size())
              if (Value operand = operands[arg.getArgNumber()])
                add(operand);
          } else if (auto predWait = dyn_cast<WaitOp>(pred)) {
            add(predWait.getDestOperands()[arg.getArgNumber()]);
          } else {
            for (Value operand : pred->getOperands())
              add(operand);
          }
        }
        continue;
      }
      Operation *op = value.getDefiningOp();
      if (auto probe = dyn_cast<ProbeOp>(op)) {
        signals.insert(getRootSignal(probe.getSignal()));
        continue;
      }
      // Outside the body only plain logic is followed: a result of another
      // process is that process's business.
      if (!inside && (op->getNumRegions() != 0 || !isMemoryEffectFree(op)))
        continue;
      op->walk([&](Operation *nested) {
        for (Value operand : nested->getOperands())
          add(operand);
        if (nested != op)
          if (auto probe = dyn_cast<ProbeOp>(nested))
            signals.insert(getRootSignal(probe.getSignal()));
      });
    }
    return signals;
  };

  // A cycle among the driven signals, a signal reading itself included,
  // carries a value from one run of the process to the next.
  SmallVector<SmallVector<unsigned, 4>, 4> reads(driven.size());
  for (auto [index, entry] : llvm::enumerate(driven)) {
    llvm::SmallDenseSet<Value, 4> signals = getReadSignals(entry);
    for (auto [other, target] : llvm::enumerate(driven))
      if (signals.contains(target.signal))
        reads[index].push_back(other);
  }
  enum class Mark { None, Open, Done };
  SmallVector<Mark, 4> marks(driven.size(), Mark::None);
  std::function<bool(unsigned)> hasCycle = [&](unsigned index) {
    if (marks[index] != Mark::None)
      return marks[index] == Mark::Open;
    marks[index] = Mark::Open;
    for (unsigned other : reads[index])
      if (hasCycle(other))
        return true;
    marks[index] = Mark::Done;
    return false;
  };
  for (unsigned index = 0, e = driven.size(); index != e; ++index)
    if (hasCycle(index)) {
      refuse("what it drives to " + describeValue(driven[index].signal) +
             " depends on what it drove before");
      return true;
    }
  return false;
}

/// Whether procedural code at module level holds its results between runs:
/// with a drive or a call inside, it runs when what it read changes rather
/// than on every use, as a module-level call always does.
static bool keepsResultsBetweenRuns(Operation *op) {
  if (isa<CallOpInterface>(op))
    return true;
  return op
      ->walk([&](Operation *nested) {
        return nested != op && isa<DriveOp, CallOpInterface>(nested)
                   ? WalkResult::interrupt()
                   : WalkResult::advance();
      })
      .wasInterrupted();
}

bool Lowering::resultsReadByProceduralCode() {
  // A process's results are zero until it first suspends and then change
  // when it runs, in its place among the processes run in that step: a
  // process reading them at time 0 sees the value from before or after
  // that, as it comes before or after this one. A combinational region's
  // results have no such place: without drives they are the value at every
  // use, and with drives they change once the processes of the step have
  // run. A process reading them, or a region with drives that runs before
  // this one, would see values this process never showed it, and could
  // drive on them.
  bool willKeepResults = keepsResultsBetweenRuns(process);
  Operation *module = process->getParentOp();
  SmallVector<Value> worklist(process->getResults());
  DenseSet<Value> seen(worklist.begin(), worklist.end());
  auto follow = [&](Operation *op) {
    for (Value result : op->getResults())
      if (seen.insert(result).second)
        worklist.push_back(result);
  };
  while (!worklist.empty()) {
    Value value = worklist.pop_back_val();
    for (Operation *user : value.getUsers()) {
      Operation *reader = user;
      while (reader->getParentOp() != module)
        reader = reader->getParentOp();
      if (reader == process) {
        refuse("what it yields depends on what it yielded before");
        return true;
      }
      if (isa<ProcessOp>(reader)) {
        refuse("another process reads what it yields");
        return true;
      }
      if (reader->getNumRegions() != 0 || isa<CallOpInterface>(reader)) {
        // Code that reruns on every use of its results passes the values on
        // like plain logic. Code that keeps them runs after every process
        // of the step, so it read this one's results as they stood after its
        // run; among the regions, it may run first.
        if (!keepsResultsBetweenRuns(reader)) {
          follow(reader);
          continue;
        }
        if (willKeepResults) {
          refuse("procedural code outside it reads what it yields");
          return true;
        }
        continue;
      }
      // Module-level logic passes the values on to whatever reads it.
      if (isMemoryEffectFree(user))
        follow(user);
    }
  }
  return false;
}

bool Lowering::drivesShareBitsWithOtherWriters() {
  SmallPtrSet<Operation *, 8> own;
  process.walk([&](DriveOp drive) { own.insert(drive); });
  for (Operation *drive : own)
    if (deseq::detail::mayBeWrittenBesides(cast<DriveOp>(drive), own)) {
      refuse("another drive may write bits it drives");
      return true;
    }
  return false;
}

std::optional<std::string> Lowering::getRefusal() {
  if (!matchControlFlow() || !allOperandsObserved() ||
      drivesDependOnOwnSignals() || resultsReadByProceduralCode() ||
      drivesShareBitsWithOtherWriters())
    return refusal;
  return std::nullopt;
}

void Lowering::lower() {
  if (getRefusal())
    return;

  OpBuilder builder(process);
  auto combinational = CombinationalOp::create(builder, process.getLoc(),
                                               process.getResultTypes());
  combinational.getBody().takeBody(process.getBody());
  process.replaceAllUsesWith(combinational.getResults());
  process.erase();

  builder.setInsertionPoint(wait);
  YieldOp::create(builder, wait.getLoc(), wait.getYieldOperands());
  wait.erase();

  // The wake-up path is gone now: drop the blocks only it reached and fold
  // the straight-line prefix into the entry block.
  IRRewriter rewriter(combinational.getContext());
  (void)simplifyRegions(rewriter, combinational->getRegions(),
                        /*mergeBlocks=*/true);
}

namespace {
struct LowerProcessesPass
    : public vesk::impl::LowerProcessesPassBase<LowerProcessesPass> {
  void runOnOperation() override;
};
} // namespace

std::optional<std::string>
korvel::vesk::getCombinationalRefusal(ProcessOp process) {
  return Lowering(process).getRefusal();
}

void LowerProcessesPass::runOnOperation() {
  // Lowering replaces processes, so collect them before changing the body.
  SmallVector<ProcessOp> processes;
  for (Block &block : getOperation().getBody())
    for (auto process : block.getOps<ProcessOp>())
      processes.push_back(process);
  for (ProcessOp process : processes)
    Lowering(process).lower();
}
