//===- CombOps.h - operations of the comb dialect --------------*- C++ -*-===//
#ifndef KORVEL_COMB_COMBOPS_H
#define KORVEL_COMB_COMBOPS_H

#include "comb/CombDialect.h"
#include "hw/HWOps.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#include "comb/CombEnums.h.inc"

#define GET_OP_CLASSES
#include "comb/CombOps.h.inc"

namespace korvel {
namespace comb {

/// The bitwise negation of `value` (an xor with all ones), folded where
/// possible.
mlir::Value createOrFoldNot(mlir::OpBuilder &builder, mlir::Location loc,
                            mlir::Value value, bool twoState = false);

/// Whether `value` is the bitwise negation of `other`: an xor of `other`
/// with all ones, in either operand order.
bool isNegationOf(mlir::Value value, mlir::Value other);

/// `width` bits of `value` starting at the dynamic bit index `lowBit`.
mlir::Value createDynamicExtract(mlir::OpBuilder &builder, mlir::Location loc,
                                 mlir::Value value, mlir::Value lowBit,
                                 unsigned width);

/// `value` with the bits from the dynamic bit index `lowBit` on replaced by
/// `newBits`; bits shifted past the top are dropped.
mlir::Value createDynamicInject(mlir::OpBuilder &builder, mlir::Location loc,
                                mlir::Value value, mlir::Value lowBit,
                                mlir::Value newBits, bool twoState = false);

} // namespace comb
} // namespace korvel

#endif // KORVEL_COMB_COMBOPS_H
