//===- HWDialect.h - the hw dialect ----------------------------*- C++ -*-===//
#ifndef KORVEL_HW_HWDIALECT_H
#define KORVEL_HW_HWDIALECT_H

#include "mlir/IR/Dialect.h"

#include "hw/HWDialect.h.inc"

#endif // KORVEL_HW_HWDIALECT_H
