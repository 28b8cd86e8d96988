//===- TimeInvariant.h - values that are the same at every time -*- C++ -*-===//
//
// A signal holds its initial value as it was at time 0 until a drive lands,
// and keeps it in the bits no drive writes. Passes that read the initial
// value's expression in place of the signal are exact only when that
// expression never changes.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_TIMEINVARIANT_H
#define KORVEL_LIB_PASSES_SUPPORT_TIMEINVARIANT_H

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/SmallVector.h"

namespace korvel {

/// Whether `value` is computed from constants alone by hw, comb or arith ops
/// without state or regions, so that its time-0 value is the value itself.
inline bool isTimeInvariant(mlir::Value value) {
  llvm::SmallVector<mlir::Value> worklist{value};
  llvm::SmallDenseSet<mlir::Value> seen;
  while (!worklist.empty()) {
    mlir::Value next = worklist.pop_back_val();
    if (!seen.insert(next).second)
      continue;
    mlir::Operation *op = next.getDefiningOp();
    if (!op || op->getNumRegions() != 0 || !mlir::isMemoryEffectFree(op) ||
        !llvm::isa<hw::HWDialect, comb::CombDialect, mlir::arith::ArithDialect>(
            op->getDialect()))
      return false;
    llvm::append_range(worklist, op->getOperands());
  }
  return true;
}

} // namespace korvel

#endif // KORVEL_LIB_PASSES_SUPPORT_TIMEINVARIANT_H
