//===- RemoveDeltaDelays.cpp - drop delays that change no settled value ---===//
//
// A non-blocking assignment in a combinational block drives its signal one
// delta later; signal promotion turns it into a vesk.delay of a delta. A delay
// of zero time lags its input only within a time slot, so every value that is
// read once the slot has settled is the same with or without it: a module
// output, and the data a register loads at a clock edge, where no input
// changes. Anything that reacts within the slot (a clock or a reset, a
// process that wakes on a change, a drive, another delay) could tell the
// difference, and a delay that closes a cycle of logic is what keeps the
// cycle from being a combinational loop; those delays stay.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallVector.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_REMOVEDELTADELAYSPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

/// Logic that only passes values on, at the top of the module body: what a
/// zero-time lag can travel through without anything seeing it happen.
static bool isPlainLogic(Operation *op, Block *body) {
  return op->getBlock() == body && op->getNumRegions() == 0 &&
         isa<comb::CombDialect, hw::HWDialect>(op->getDialect()) &&
         isMemoryEffectFree(op);
}

/// Whether `op` reads `operand` only where the time slot has settled.
static bool readsSettled(Operation *op, OpOperand &operand, Block *body) {
  if (isa<hw::OutputOp>(op))
    return true;
  if (auto reg = dyn_cast<seq::FirRegOp>(op))
    return op->getBlock() == body && &operand == &reg.getNextMutable();
  return false;
}

/// The values whose changes within a time slot something reacts to: the
/// operands of everything other than plain logic, module outputs and a
/// register's data, and backwards through plain logic from there.
static DenseSet<Value> getSlotSensitiveValues(hw::HWModuleOp module) {
  Block *body = module.getBodyBlock();
  DenseSet<Value> sensitive;
  SmallVector<Value> worklist;
  auto mark = [&](Value value) {
    if (sensitive.insert(value).second)
      worklist.push_back(value);
  };
  module.walk([&](Operation *op) {
    if (op == module || isPlainLogic(op, body))
      return;
    for (OpOperand &operand : op->getOpOperands())
      if (!readsSettled(op, operand, body))
        mark(operand.get());
  });
  while (!worklist.empty()) {
    Operation *def = worklist.pop_back_val().getDefiningOp();
    if (def && isPlainLogic(def, body))
      for (Value operand : def->getOperands())
        mark(operand);
  }
  return sensitive;
}

/// Whether the input of `delay` depends on the delay itself through plain
/// logic alone.
static bool closesCycle(vesk::DelayOp delay, Block *body) {
  DenseSet<Operation *> visited;
  SmallVector<Value> worklist{delay.getInput()};
  while (!worklist.empty()) {
    Operation *def = worklist.pop_back_val().getDefiningOp();
    if (def == delay)
      return true;
    if (!def || !isPlainLogic(def, body) || !visited.insert(def).second)
      continue;
    llvm::append_range(worklist, def->getOperands());
  }
  return false;
}

namespace {
struct RemoveDeltaDelaysPass
    : public vesk::impl::RemoveDeltaDelaysPassBase<RemoveDeltaDelaysPass> {
  void runOnOperation() override {
    hw::HWModuleOp module = getOperation();
    Block *body = module.getBodyBlock();
    SmallVector<vesk::DelayOp> candidates;
    for (auto delay : body->getOps<vesk::DelayOp>())
      if (delay.getDelay().getTime() == 0)
        candidates.push_back(delay);
    if (candidates.empty()) {
      markAllAnalysesPreserved();
      return;
    }
    DenseSet<Value> sensitive = getSlotSensitiveValues(module);
    for (vesk::DelayOp delay : candidates) {
      if (sensitive.contains(delay.getResult()) || closesCycle(delay, body))
        continue;
      delay.getResult().replaceAllUsesWith(delay.getInput());
      delay.erase();
    }
  }
};
} // namespace
