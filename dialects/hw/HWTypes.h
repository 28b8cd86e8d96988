//===- HWTypes.h - types of the hw dialect ---------------------*- C++ -*-===//
#ifndef KORVEL_HW_HWTYPES_H
#define KORVEL_HW_HWTYPES_H

#include "hw/HWDialect.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/Types.h"
#include "llvm/ADT/Hashing.h"

namespace korvel {
namespace hw {

/// One named field of a struct or union type.
struct FieldInfo {
  mlir::StringAttr name;
  mlir::Type type;
  bool operator==(const FieldInfo &other) const {
    return name == other.name && type == other.type;
  }
};

inline llvm::hash_code hash_value(const FieldInfo &field) {
  return llvm::hash_combine(field.name, field.type);
}

/// Width in bits of a value of `type`: integers their width, arrays N times
/// the element, structs the sum of their fields, unions the widest field,
/// aliases their inner type. -1 for anything without a known width.
int64_t getBitWidth(mlir::Type type);

/// The type seen through any number of type aliases.
mlir::Type getCanonicalType(mlir::Type type);

namespace FieldIdImpl {
/// Largest field ID inside `type` (0 for a type without fields).
uint64_t getMaxFieldID(mlir::Type type);
/// Field ID of field or element `index` of `type`, numbering the nested
/// fields in pre-order with the whole value as 0.
uint64_t getFieldID(mlir::Type type, unsigned index);
} // namespace FieldIdImpl

} // namespace hw
} // namespace korvel

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.h.inc"

#endif // KORVEL_HW_HWTYPES_H
