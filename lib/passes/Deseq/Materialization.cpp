//===- Materialization.cpp - Register inference: copies and registers ----===//
//
// Once every drive of a process has matched a register, the registers are
// built: the process is copied into combinational regions with its triggers
// fixed to the values of the clock edge (and of the reset edge), so that the
// edge detection folds away, trigger projections are rebuilt outside the
// process, and each drive gets its `seq.firreg`, clock, reset and enable.
//
//===----------------------------------------------------------------------===//

#include "Deseq.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "support/Assert.h"
#include "support/DelayKind.h"

#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Dominance.h"
#include "mlir/IR/IRMapping.h"
#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::deseq;
using namespace korvel::vesk::deseq::detail;
using llvm::APInt;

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
  KORVEL_ASSERT(it != specializedProcesses.end(),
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
        cloneAndFold(builder, op, mapping);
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
  if (matchPattern(op.getTime(), m_Constant(&time)) && isDeltaDelay(time)) {
    if (!epsilonDelay)
      epsilonDelay =
          ConstantTimeOp::create(builder, process.getLoc(), 0, "ns", 0, 1);
    op.getTimeMutable().assign(epsilonDelay);
  }
}
