//===- korvel-opt.cpp - the Korvel driver --------------------------------===//
//
// MLIR's optimizer driver over what korvel::registerAllDialects and
// korvel::registerAllPasses register, plus the upstream canonicalize, cse
// and convert-scf-to-cf for pipelines written on the command line, and a
// pass-manager clock for the benchmarks.
//
//===----------------------------------------------------------------------===//

#include "passes/Korvel.h"
#include "mlir/Conversion/Passes.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Pass/PassInstrumentation.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/ToolOutputFile.h"
#include <chrono>

using namespace mlir;

static llvm::cl::opt<bool> clPassTime(
    "korvel-pass-time",
    llvm::cl::desc("Print the wall time the pass manager took, without the "
                   "per-pass timers of --mlir-timing"),
    llvm::cl::init(false));

namespace {
/// Adds up the wall time of the passes run on the top-level operation, which
/// covers everything the pass manager does, and prints it when the pass
/// manager is done. Unlike --mlir-timing it keeps no timer per pass and
/// operation, which on many threads costs a noticeable share of short runs.
struct PassTimeInstrumentation : public PassInstrumentation {
  using Clock = std::chrono::steady_clock;

  ~PassTimeInstrumentation() override {
    llvm::errs() << "korvel-opt: passes took "
                 << llvm::format("%.6f", total.count()) << " s\n";
  }
  void runBeforePass(Pass *, Operation *op) override {
    if (!op->getParentOp())
      start = Clock::now();
  }
  void runAfterPass(Pass *, Operation *op) override { stop(op); }
  void runAfterPassFailed(Pass *, Operation *op) override { stop(op); }

private:
  void stop(Operation *op) {
    if (!op->getParentOp())
      total += Clock::now() - start;
  }

  Clock::time_point start;
  std::chrono::duration<double> total{0};
};
} // namespace

/// MLIR's driver, with the pass manager instrumented by
/// PassTimeInstrumentation.
static LogicalResult runWithPassTime(int argc, char **argv,
                                     StringRef inputFilename,
                                     StringRef outputFilename,
                                     DialectRegistry &registry) {
  MlirOptMainConfig config = MlirOptMainConfig::createFromCLOptions();
  // Listing what is registered runs no pass.
  if (config.shouldShowDialects() || config.shouldListPasses())
    return MlirOptMain(argc, argv, inputFilename, outputFilename, registry);
  // The configuration read from the command line sets up the pipeline it
  // names; the instrumentation goes on top.
  MlirOptMainConfig fromCommandLine = config;
  config.setPassPipelineSetupFn([fromCommandLine](PassManager &pm) {
    if (failed(fromCommandLine.setupPassPipeline(pm)))
      return failure();
    pm.addInstrumentation(std::make_unique<PassTimeInstrumentation>());
    return success();
  });
  std::string errorMessage;
  std::unique_ptr<llvm::MemoryBuffer> input =
      openInputFile(inputFilename, &errorMessage);
  if (!input) {
    llvm::errs() << errorMessage << "\n";
    return failure();
  }
  std::unique_ptr<llvm::ToolOutputFile> output =
      openOutputFile(outputFilename, &errorMessage);
  if (!output) {
    llvm::errs() << errorMessage << "\n";
    return failure();
  }
  if (failed(MlirOptMain(output->os(), std::move(input), registry, config)))
    return failure();
  output->keep();
  return success();
}

/// Korvel's version first, then LLVM's. LLVM prints its own only when no
/// printer replaces it, so this one steps aside before asking for it; it is
/// a plain function, which the std::function holding it does not own.
static void printVersion(llvm::raw_ostream &os) {
  os << "Korvel version " KORVEL_VERSION "\n";
  os.flush();
  llvm::cl::SetVersionPrinter(nullptr);
  llvm::cl::PrintVersionMessage();
}

int main(int argc, char **argv) {
  DialectRegistry registry;
  korvel::registerAllDialects(registry);
  korvel::registerAllPasses();
  // Upstream passes a pipeline written on the command line may want.
  registerCanonicalizerPass();
  registerCSEPass();
  registerSCFToControlFlowPass();
  llvm::cl::SetVersionPrinter(printVersion);

  auto [inputFilename, outputFilename] = registerAndParseCLIOptions(
      argc, argv, "Korvel optimizer driver\n", registry);
  if (clPassTime)
    return asMainReturnCode(
        runWithPassTime(argc, argv, inputFilename, outputFilename, registry));
  return asMainReturnCode(
      MlirOptMain(argc, argv, inputFilename, outputFilename, registry));
}
