//===- ExportVerilog.h - structural IR to Verilog-2005 ---------*- C++ -*-===//
//
// Writes every hw.module of a builtin module as one Verilog-2005 module.
// Aggregates become packed vectors: array element 0 and the last struct field
// in the least significant bits, a union's field in the low bits of the
// union. Outputs are named out0, out1, ... by position; inputs keep their
// port names. Identifiers are sanitised so that no name from the IR can
// change the meaning of the Verilog text.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_EXPORT_EXPORTVERILOG_H
#define KORVEL_EXPORT_EXPORTVERILOG_H

#include "mlir/IR/BuiltinOps.h"
#include "mlir/Support/LLVM.h"
#include "llvm/Support/raw_ostream.h"

namespace korvel {

/// Writes the Verilog of every hw.module in `module` to `os`. Fails, writing
/// nothing, when some module holds an op without a Verilog form (behavioural
/// ops among them); each such module gets one error at its first such op.
mlir::LogicalResult exportVerilog(mlir::ModuleOp module, llvm::raw_ostream &os);

/// Registers `--export-verilog` with MLIR's translation registry.
void registerExportVerilogTranslation();

} // namespace korvel

#endif // KORVEL_EXPORT_EXPORTVERILOG_H
