//===- HostPasses.h - korvel-opt's own pipeline passes ----------*- C++ -*-===//
//
// Passes the vesk-to-structural pipeline runs between the Korvel passes:
// lowering scf where there is any and tidying the IR. They belong to the
// driver, not to the pass library.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_TOOLS_HOSTPASSES_H
#define KORVEL_TOOLS_HOSTPASSES_H

#include "mlir/Pass/Pass.h"
#include <memory>

namespace korvel {

/// Runs MLIR's convert-scf-to-cf on the operation if it holds any scf
/// operation, and does nothing otherwise.
std::unique_ptr<mlir::Pass> createLowerSCFWherePresentPass();

/// Simplifies the regions of every procedural operation (vesk.process,
/// vesk.final, ...): removes unreachable blocks and dead operations, merges
/// identical blocks and drops block arguments that receive the same value on
/// every edge. The graph region around them is left as it is.
std::unique_ptr<mlir::Pass> createSimplifyProceduralRegionsPass();

/// Canonicalization with every loaded dialect's patterns, walking top-down
/// where that is safe.
std::unique_ptr<mlir::Pass> createCleanupPass();

void registerHostPasses();

} // namespace korvel

#endif // KORVEL_TOOLS_HOSTPASSES_H
