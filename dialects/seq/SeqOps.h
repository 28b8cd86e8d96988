//===- SeqOps.h - operations and types of the seq dialect ------*- C++ -*-===//
#ifndef KORVEL_SEQ_SEQOPS_H
#define KORVEL_SEQ_SEQOPS_H

#include "seq/SeqDialect.h"
#include "mlir/Bytecode/BytecodeOpInterface.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinTypes.h"
#include "mlir/IR/OpDefinition.h"
#include "mlir/IR/OpImplementation.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

#define GET_TYPEDEF_CLASSES
#include "seq/SeqTypes.h.inc"

#define GET_OP_CLASSES
#include "seq/SeqOps.h.inc"

#endif // KORVEL_SEQ_SEQOPS_H
