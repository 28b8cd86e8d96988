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
#include "mlir/Interfaces/InferTypeOpInterface.h"
#include "mlir/Interfaces/ControlFlowInterfaces.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_OP_CLASSES
#include "hw/HWOps.h.inc"

#endif // KORVEL_HW_HWOPS_H
