//===- UnusedOpPruner.h - erase what a rewrite left dead -------*- C++ -*-===//
//
// Passes that replace operations mark the operations and block arguments that
// fed them; eraseNow() then removes every marked candidate that is dead,
// following operands backwards and block arguments through the branches that
// pass them, until nothing dead is left.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_SUPPORT_UNUSEDOPPRUNER_H
#define KORVEL_SUPPORT_UNUSEDOPPRUNER_H

#include "comb/CombDialect.h"
#include "hw/HWOps.h"
#include "mlir/IR/Block.h"
#include "mlir/IR/Operation.h"
#include "mlir/IR/Value.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/SmallVector.h"

namespace korvel {

struct UnusedOpPruner {
  llvm::SmallDenseSet<mlir::Operation *, 4> pendingOps;
  llvm::SmallDenseSet<mlir::BlockArgument, 4> pendingArgs;

  void markForPruning(mlir::Operation *op) { pendingOps.insert(op); }

  void markForPruning(mlir::Value value) {
    if (!value)
      return;
    if (mlir::Operation *defOp = value.getDefiningOp())
      pendingOps.insert(defOp);
    else
      pendingArgs.insert(llvm::cast<mlir::BlockArgument>(value));
  }

  /// Erases `op` at once, whatever its effects, and marks its operands. No
  /// result of `op` may still be used.
  void eraseNow(mlir::Operation *op) {
    for (mlir::Value operand : op->getOperands())
      markForPruning(operand);
    pendingOps.erase(op);
    op->erase();
  }

  /// Whether `op` is unused and free of effects. Constants and comb ops,
  /// most of what a rewrite leaves dead, are pure and have no regions: for
  /// them the generic query of traits and interfaces would only confirm it.
  static bool isDead(mlir::Operation *op) {
    if (!op->use_empty())
      return false;
    if (llvm::isa<hw::ConstantOp>(op) ||
        llvm::isa_and_nonnull<comb::CombDialect>(op->getDialect()))
      return true;
    return mlir::wouldOpBeTriviallyDead(op);
  }

  /// Erases every marked candidate that is dead, transitively.
  ///
  /// Candidates are taken out in batches: a hash set does not shrink when
  /// entries are erased, so taking its first entry over and over would scan
  /// the same empty buckets each time. Order does not matter, since a
  /// candidate looked at too early is marked again once its users are gone.
  void eraseNow() {
    llvm::SmallVector<mlir::Operation *> ops;
    llvm::SmallVector<mlir::BlockArgument> args;
    while (!pendingOps.empty() || !pendingArgs.empty()) {
      while (!pendingOps.empty()) {
        ops.assign(pendingOps.begin(), pendingOps.end());
        pendingOps.clear();
        for (mlir::Operation *op : ops) {
          if (!isDead(op))
            continue;
          for (mlir::Value operand : op->getOperands())
            markForPruning(operand);
          // An earlier erasure in this batch may have marked it again.
          pendingOps.erase(op);
          op->erase();
        }
      }
      while (pendingOps.empty() && !pendingArgs.empty()) {
        args.assign(pendingArgs.begin(), pendingArgs.end());
        pendingArgs.clear();
        for (mlir::BlockArgument arg : args)
          pruneArgument(arg);
      }
    }
  }

private:
  /// Removes `arg` and the operand every predecessor passes for it, if the
  /// argument is unused and every predecessor forwards that operand through
  /// the branch interface.
  void pruneArgument(mlir::BlockArgument arg) {
    if (!arg.use_empty())
      return;
    mlir::Block *block = arg.getOwner();
    // Arguments of an entry block belong to the interface of the op that
    // owns the region (module ports, function parameters).
    if (block->isEntryBlock())
      return;
    unsigned index = arg.getArgNumber();
    for (mlir::BlockOperand &use : block->getUses()) {
      auto branch = llvm::dyn_cast<mlir::BranchOpInterface>(use.getOwner());
      if (!branch)
        return;
      mlir::SuccessorOperands operands =
          branch.getSuccessorOperands(use.getOperandNumber());
      // An operand the branch produces itself cannot be removed.
      if (index < operands.getProducedOperandCount())
        return;
      if (index >= operands.size())
        return;
    }
    for (mlir::BlockOperand &use : block->getUses()) {
      auto branch = llvm::cast<mlir::BranchOpInterface>(use.getOwner());
      mlir::SuccessorOperands operands =
          branch.getSuccessorOperands(use.getOperandNumber());
      markForPruning(operands[index]);
      operands.erase(index);
    }
    pendingArgs.erase(arg);
    block->eraseArgument(index);
  }
};

} // namespace korvel

#endif // KORVEL_SUPPORT_UNUSEDOPPRUNER_H
