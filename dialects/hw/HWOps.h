//===- HWOps.h - operations of the hw dialect ------------------*- C++ -*-===//
#ifndef KORVEL_HW_HWOPS_H
#define KORVEL_HW_HWOPS_H

#include "hw/HWDialect.h"
#include "hw/HWTypes.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/IR/RegionKindInterface.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "hw/HWOps.h.inc"

namespace mlir {
class PatternRewriter;
} // namespace mlir

namespace korvel {
namespace hw {

/// Replaces `op` by `value` in a canonicalization pattern. In a graph region
/// a cycle can make `value` the op's own result; then there is nothing to
/// replace and the pattern fails.
mlir::LogicalResult replaceOpUnlessSelf(mlir::PatternRewriter &rewriter,
                                        mlir::Operation *op, mlir::Value value);

} // namespace hw
} // namespace korvel

#endif // KORVEL_HW_HWOPS_H
