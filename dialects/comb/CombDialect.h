//===- CombDialect.h - the comb dialect ------------------------*- C++ -*-===//
#ifndef KORVEL_COMB_COMBDIALECT_H
#define KORVEL_COMB_COMBDIALECT_H

#include "mlir/IR/Dialect.h"

#include "comb/CombDialect.h.inc"

#endif // KORVEL_COMB_COMBDIALECT_H
