//===- Cleanup.h - the clean-ups of the vesk-to-structural pipeline -*- C++ -*-===//
//
// Two host-side passes that tidy the IR between the Korvel passes. They are
// part of the driver, not of the pass library.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_TOOLS_CLEANUP_H
#define KORVEL_TOOLS_CLEANUP_H

#include "mlir/Pass/Pass.h"
#include <memory>

namespace korvel {

/// Simplifies the regions of every procedural operation (vesk.process,
/// vesk.final, ...): removes unreachable blocks and dead operations, merges
/// identical blocks and drops block arguments that receive the same value on
/// every edge. The graph region around them is left as it is.
std::unique_ptr<mlir::Pass> createSimplifyProceduralRegionsPass();

/// Canonicalization with every loaded dialect's patterns, walking top-down
/// where that is safe.
std::unique_ptr<mlir::Pass> createCleanupPass();

void registerCleanupPasses();

} // namespace korvel

#endif // KORVEL_TOOLS_CLEANUP_H
