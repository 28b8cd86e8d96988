//===- LowerSwitch.cpp - cf.switch as a chain of comparisons -------------===//
//
// Front ends write a case statement as cf.switch; the later passes take only
// cf.br and cf.cond_br. Each case becomes an equality test branching to the
// case's destination with its operands; the default is what is left when no
// test holds. The tests run in the order of the cases, so a value listed twice
// goes where the switch sends it first.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/IR/Builders.h"
#include "llvm/ADT/STLExtras.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_LOWERSWITCHPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;

/// Replaces `op` by one block per case: the block of the switch tests the
/// first case, each new block the next, the last one falls to the default.
static void lowerSwitch(cf::SwitchOp op) {
  Location loc = op.getLoc();
  Value flag = op.getFlag();
  OpBuilder builder(op);
  SmallVector<APInt> values;
  if (std::optional<DenseIntElementsAttr> caseValues = op.getCaseValues())
    values.assign(caseValues->value_begin<APInt>(),
                  caseValues->value_end<APInt>());
  Block *current = op->getBlock();
  for (auto [index, value] : llvm::enumerate(values)) {
    Value constant = hw::ConstantOp::create(builder, loc, value);
    Value matches = comb::ICmpOp::create(builder, loc, comb::ICmpPredicate::eq,
                                         flag, constant);
    Block *caseDest = op.getCaseDestinations()[index];
    ValueRange caseOperands = op.getCaseOperands(index);
    if (index + 1 == values.size()) {
      cf::CondBranchOp::create(builder, loc, matches, caseDest, caseOperands,
                               op.getDefaultDestination(),
                               op.getDefaultOperands());
      break;
    }
    Block *next = new Block();
    next->insertAfter(current);
    cf::CondBranchOp::create(builder, loc, matches, caseDest, caseOperands,
                             next, ValueRange());
    builder.setInsertionPointToEnd(next);
    current = next;
  }
  if (values.empty())
    cf::BranchOp::create(builder, loc, op.getDefaultDestination(),
                         op.getDefaultOperands());
  op.erase();
}

namespace {
struct LowerSwitchPass
    : public vesk::impl::LowerSwitchPassBase<LowerSwitchPass> {
  void runOnOperation() override {
    SmallVector<cf::SwitchOp> switches;
    getOperation()->walk([&](cf::SwitchOp op) {
      // comb compares signless integers only.
      if (op.getFlag().getType().isSignless())
        switches.push_back(op);
    });
    for (cf::SwitchOp op : switches)
      lowerSwitch(op);
    if (switches.empty())
      markAllAnalysesPreserved();
  }
};
} // namespace
