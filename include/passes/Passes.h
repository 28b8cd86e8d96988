//===- Passes.h - the Korvel pass factories --------------------*- C++ -*-===//
//
// The ten passes of the library and the pipeline's own steps. A host creates
// them with these factories and adds them to an MLIR pass manager; the
// library registers nothing by itself (passes/Korvel.h registers them all
// and builds the whole pipeline).
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_PASSES_PASSES_H
#define KORVEL_PASSES_PASSES_H

#include "comb/CombDialect.h"
#include "hw/HWDialect.h"
#include "hw/HWOps.h"
#include "seq/SeqDialect.h"
#include "vesk/VESKDialect.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/Pass/Pass.h"
#include <memory>

namespace korvel {
namespace vesk {

#define GEN_PASS_DECL
#include "passes/Passes.h.inc"

} // namespace vesk
} // namespace korvel

#endif // KORVEL_PASSES_PASSES_H
