//===- VESKOps.h - operations, types and attributes of vesk ----*- C++ -*-===//
#ifndef KORVEL_VESK_VESKOPS_H
#define KORVEL_VESK_VESKOPS_H

#include "hw/HWOps.h"
#include "vesk/VESKTraits.h"
#include "vesk/VESKDialect.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinAttributes.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

namespace korvel::vesk::detail {
/// Returns and clears the type that MLIR's parser read after the last vesk
/// attribute; only the parsers of ops that spell `#vesk.time<...> : type`
/// need it.
mlir::Type takeTrailingAttrType();
} // namespace korvel::vesk::detail

#define GET_TYPEDEF_CLASSES
#include "vesk/VESKTypes.h.inc"

#define GET_ATTRDEF_CLASSES
#include "vesk/VESKAttrs.h.inc"

#define GET_OP_CLASSES
#include "vesk/VESKOps.h.inc"

/// Time attributes fit in pointer unions and other pointer-like containers,
/// as plain attributes do.
template <>
struct llvm::PointerLikeTypeTraits<korvel::vesk::TimeAttr>
    : public llvm::PointerLikeTypeTraits<mlir::Attribute> {
  static inline korvel::vesk::TimeAttr getFromVoidPointer(void *ptr) {
    return korvel::vesk::TimeAttr::getFromOpaquePointer(ptr);
  }
};

#endif // KORVEL_VESK_VESKOPS_H
