//===- SeqDialect.h - the seq dialect --------------------------*- C++ -*-===//
#ifndef KORVEL_SEQ_SEQDIALECT_H
#define KORVEL_SEQ_SEQDIALECT_H

#include "mlir/IR/Dialect.h"

#include "seq/SeqDialect.h.inc"

#endif // KORVEL_SEQ_SEQDIALECT_H
