//===- ConstantIndex.h - index operands known at compile time --*- C++ -*-===//
//
// Projections and array reads take their index as an operand. An index is
// read as an unsigned number of its low 64 bits; narrower views would make a
// far index past the end look like a small one inside.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_CONSTANTINDEX_H
#define KORVEL_LIB_PASSES_SUPPORT_CONSTANTINDEX_H

#include "hw/HWOps.h"
#include "mlir/IR/Matchers.h"
#include "llvm/ADT/APInt.h"
#include <cstdint>
#include <optional>

namespace korvel {

/// The low 64 bits of `value`, unsigned.
inline uint64_t getIndexValue(const llvm::APInt &value) {
  return value.getBitWidth() > 64 ? value.trunc(64).getZExtValue()
                                  : value.getZExtValue();
}

/// The index an `hw.constant` operand holds.
inline std::optional<uint64_t> getConstantIndex(mlir::Value index) {
  auto constant = index.getDefiningOp<hw::ConstantOp>();
  if (!constant)
    return std::nullopt;
  return getIndexValue(constant.getValue());
}

/// The index an operand holds whose defining operation is constant-like and
/// folds to an integer (hw.constant, arith.constant, ...).
inline std::optional<uint64_t> getFoldedConstantIndex(mlir::Value index) {
  llvm::APInt value;
  if (!mlir::matchPattern(index, mlir::m_ConstantInt(&value)))
    return std::nullopt;
  return getIndexValue(value);
}

/// The integer attribute of the constant-like op producing `value`, or null.
inline mlir::IntegerAttr getConstantInt(mlir::Value value) {
  mlir::IntegerAttr attr;
  if (!value || !mlir::matchPattern(value, mlir::m_Constant(&attr)))
    return {};
  return attr;
}

} // namespace korvel

#endif // KORVEL_LIB_PASSES_SUPPORT_CONSTANTINDEX_H
