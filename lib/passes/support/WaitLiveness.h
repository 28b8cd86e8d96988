//===- WaitLiveness.h - values live across a wait, cheaply ------*- C++ -*-===//
//
// Passes that treat values carried across a wait specially build
// mlir::Liveness for every process. Most processes carry nothing across a
// wait outside its operands; this answers that for a whole region from the
// uses of each value, so the analysis is built only where it has work.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_WAITLIVENESS_H
#define KORVEL_LIB_PASSES_SUPPORT_WAITLIVENESS_H

#include "mlir/IR/Region.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/STLFunctionalExtras.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"

namespace korvel {

/// A wait is a terminator, so only the last operation needs a look; asking
/// for the terminator trait first costs more than the test itself.
inline bool endsInWait(mlir::Block &block) {
  return !block.empty() && mlir::isa<vesk::WaitOp>(block.back());
}

/// Whether a value defined in a block of `body`, other than those `ignore`
/// accepts, is in the live-out set that mlir::Liveness computes for some
/// block ending in a wait: the exact answer, so that a caller may skip the
/// analysis when it is "no".
///
/// This follows the block-level equations of that analysis for one value at
/// a time. A value `v` defined in block D enters live-out(D) as soon as a use
/// lies in another block, whatever the control flow; every other block X is
/// live-in exactly when a block with a use other than D can be reached from
/// X without passing D, and live-out when one of its successors is live-in.
/// So `v` is live-out at a wait block iff D ends in a wait and `v` escapes D,
/// or some live-in block has a predecessor that ends in a wait. A use
/// outside the region's blocks, not expected in valid IR, answers "yes".
inline bool
hasValueLiveAcrossWait(mlir::Region &body,
                       llvm::function_ref<bool(mlir::Value)> ignore = {}) {
  llvm::SmallVector<mlir::Block *, 8> worklist;
  llvm::SmallPtrSet<mlir::Block *, 8> liveIn;
  auto check = [&](mlir::Value value, mlir::Block *defBlock) {
    // Most values are used in their own block only; that is asked before
    // `ignore`, which costs more.
    if (llvm::all_of(value.getUsers(), [&](mlir::Operation *user) {
          return user->getBlock() == defBlock;
        }))
      return false;
    if (ignore && ignore(value))
      return false;
    worklist.clear();
    liveIn.clear();
    for (mlir::Operation *user : value.getUsers()) {
      mlir::Block *useBlock = user->getBlock();
      if (useBlock == defBlock)
        continue;
      useBlock = body.findAncestorBlockInRegion(*useBlock);
      if (!useBlock)
        return true;
      if (useBlock != defBlock && liveIn.insert(useBlock).second)
        worklist.push_back(useBlock);
    }
    if (worklist.empty())
      return false;
    if (endsInWait(*defBlock))
      return true;
    while (!worklist.empty()) {
      mlir::Block *block = worklist.pop_back_val();
      for (mlir::Block *pred : block->getPredecessors()) {
        if (endsInWait(*pred))
          return true;
        if (pred != defBlock && liveIn.insert(pred).second)
          worklist.push_back(pred);
      }
    }
    return false;
  };

  for (mlir::Block &block : body) {
    for (mlir::BlockArgument arg : block.getArguments())
      if (check(arg, &block))
        return true;
    for (mlir::Operation &op : block)
      for (mlir::Value result : op.getResults())
        if (check(result, &block))
          return true;
  }
  return false;
}

/// Collects into `liveIn` the blocks of `body` where `value`, defined in
/// `defBlock`, is live-in by the block-level equations of mlir::Liveness
/// described above, and returns whether the value escapes `defBlock`, which
/// puts it in live-out(defBlock). Any other block is live-out exactly when
/// one of its successors is in `liveIn`. Nothing is live-in when the value
/// does not escape. Uses outside the region's blocks, which valid IR does not
/// have, are left out.
inline bool collectLiveInBlocks(mlir::Region &body, mlir::Value value,
                                mlir::Block *defBlock,
                                llvm::SmallPtrSetImpl<mlir::Block *> &liveIn) {
  llvm::SmallVector<mlir::Block *, 8> worklist;
  bool escapes = false;
  for (mlir::Operation *user : value.getUsers()) {
    mlir::Block *useBlock = user->getBlock();
    if (useBlock == defBlock)
      continue;
    useBlock = body.findAncestorBlockInRegion(*useBlock);
    if (!useBlock || useBlock == defBlock)
      continue;
    escapes = true;
    if (liveIn.insert(useBlock).second)
      worklist.push_back(useBlock);
  }
  while (!worklist.empty()) {
    mlir::Block *block = worklist.pop_back_val();
    for (mlir::Block *pred : block->getPredecessors())
      if (pred != defBlock && liveIn.insert(pred).second)
        worklist.push_back(pred);
  }
  return escapes;
}

} // namespace korvel

#endif // KORVEL_LIB_PASSES_SUPPORT_WAITLIVENESS_H
