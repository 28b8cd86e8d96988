//===- korvel-translate.cpp - the Korvel translation driver --------------===//
//
// MLIR's translation driver with Korvel's translations: --export-verilog.
//
//===----------------------------------------------------------------------===//

#include "export/ExportVerilog.h"
#include "mlir/Tools/mlir-translate/MlirTranslateMain.h"

int main(int argc, char **argv) {
  korvel::registerExportVerilogTranslation();
  return mlir::failed(
      mlir::mlirTranslateMain(argc, argv, "Korvel translation driver\n"));
}
