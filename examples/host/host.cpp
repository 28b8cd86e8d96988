//===- host.cpp - a minimal host of the Korvel passes ---------------------===//
//
// Reads behavioural IR, lowers it with the vesk-to-structural pipeline and
// prints the structural IR: host <input.mlir> [-o <output.mlir>].
//
//===----------------------------------------------------------------------===//

#include "passes/Korvel.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Support/FileUtilities.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/ToolOutputFile.h"
#include "llvm/Support/raw_ostream.h"
#include <string>

int main(int argc, char **argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "-o")) {
    llvm::errs() << "usage: " << argv[0] << " <input.mlir> [-o <output>]\n";
    return 2;
  }
  const char *outputName = argc == 4 ? argv[3] : "-";

  // The dialects of the input and of everything the pipeline builds, func's
  // inliner extension included.
  mlir::DialectRegistry registry;
  korvel::registerAllDialects(registry);
  mlir::MLIRContext context(registry);

  std::string error;
  auto input = mlir::openInputFile(argv[1], &error);
  if (!input) {
    llvm::errs() << error << "\n";
    return 1;
  }
  llvm::SourceMgr sourceMgr;
  sourceMgr.AddNewSourceBuffer(std::move(input), llvm::SMLoc());
  mlir::SourceMgrDiagnosticHandler diagnostics(sourceMgr, &context);
  mlir::OwningOpRef<mlir::ModuleOp> module =
      mlir::parseSourceFile<mlir::ModuleOp>(sourceMgr, &context);
  if (!module)
    return 1;

  mlir::PassManager pm(&context);
  korvel::buildVeskToStructuralPipeline(pm);
  // Call inlining is the only step that fails, on a recursive call; its
  // diagnostic has been printed.
  if (mlir::failed(pm.run(*module)))
    return 1;

  auto output = mlir::openOutputFile(outputName, &error);
  if (!output) {
    llvm::errs() << error << "\n";
    return 1;
  }
  module->print(output->os());
  output->os() << "\n";
  output->keep();
  return 0;
}
