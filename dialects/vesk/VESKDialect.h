//===- VESKDialect.h - the vesk dialect ------------------------*- C++ -*-===//
#ifndef KORVEL_VESK_VESKDIALECT_H
#define KORVEL_VESK_VESKDIALECT_H

#include "mlir/IR/Dialect.h"

#include "vesk/VESKDialect.h.inc"

#endif // KORVEL_VESK_VESKDIALECT_H
