//===- Terminator.h - the terminator of a block, if any ---------*- C++ -*-===//
//
// Blocks under construction, and the blocks of a graph region, may end in an
// ordinary operation; Block::getTerminator asserts on those.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_TERMINATOR_H
#define KORVEL_LIB_PASSES_SUPPORT_TERMINATOR_H

#include "mlir/IR/Block.h"
#include "mlir/IR/OpDefinition.h"

namespace korvel {

/// The terminator of `block`, or null if the block does not end in one.
inline mlir::Operation *getTerminatorOrNull(mlir::Block &block) {
  if (block.empty() || !block.back().hasTrait<mlir::OpTrait::IsTerminator>())
    return nullptr;
  return &block.back();
}

} // namespace korvel

#endif // KORVEL_LIB_PASSES_SUPPORT_TERMINATOR_H
