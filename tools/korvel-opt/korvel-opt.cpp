//===- korvel-opt.cpp - the Korvel driver --------------------------------===//
//
// Registers the Korvel dialects and passes with MLIR's optimizer driver, plus
// the upstream pieces a pipeline needs (func, cf, scf, arith, canonicalize,
// cse, convert-scf-to-cf), the host passes of HostPasses.h and the
// vesk-to-structural pipeline.
//
//===----------------------------------------------------------------------===//

#include "HostPasses.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Conversion/Passes.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/Pass/PassInstrumentation.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Support/FileUtilities.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/Passes.h"
#include "passes/Passes.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/Format.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/ToolOutputFile.h"
#include <chrono>

namespace korvel {
namespace vesk {
#define GEN_PASS_REGISTRATION
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;

/// Behavioural IR in, structural IR out: the passes in the order in which
/// each one hands its output to the next. Clean-ups run only where a pass
/// needs a tidied input, and once at the end: before register inference the
/// processes need their dead code, unreachable blocks and block arguments
/// fed the same value on every edge removed (after signal hoisting that turns
/// a trigger carried around the process loop back into the probe it came
/// from); at the end the structural IR is canonicalized.
static void buildVeskToStructural(OpPassManager &pm) {
  using namespace korvel;
  using hw::HWModuleOp;
  // No canonicalization before inlining: it would fold the wrappers that make
  // module-level calls inlinable straight back into the module body.
  // Lowering scf first lets inlining put multi-block callees into what were
  // scf regions; inlined bodies come from functions already lowered here.
  // Both nested pipelines run in one parallel sweep over the top level.
  OpPassManager &wrapped = pm.nest<HWModuleOp>();
  wrapped.addPass(vesk::createWrapProceduralOpsPass());
  wrapped.addPass(createLowerSCFWherePresentPass());
  pm.addNestedPass<func::FuncOp>(createLowerSCFWherePresentPass());
  pm.addPass(vesk::createInlineCallsPass());
  OpPassManager &mod = pm.nest<HWModuleOp>();
  mod.addPass(vesk::createMem2RegPass());
  mod.addPass(vesk::createHoistSignalsPass());
  mod.addPass(createSimplifyProceduralRegionsPass());
  mod.addPass(vesk::createDeseqPass());
  mod.addPass(vesk::createLowerProcessesPass());
  mod.addPass(vesk::createUnrollLoopsPass());
  mod.addPass(vesk::createRemoveControlFlowPass());
  mod.addPass(vesk::createSig2Reg());
  mod.addPass(vesk::createCombineDrivesPass());
  mod.addPass(createCleanupPass());
}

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

int main(int argc, char **argv) {
  DialectRegistry registry;
  registry.insert<korvel::vesk::VESKDialect, korvel::hw::HWDialect,
                  korvel::comb::CombDialect, korvel::seq::SeqDialect,
                  func::FuncDialect, cf::ControlFlowDialect, scf::SCFDialect,
                  arith::ArithDialect>();
  func::registerInlinerExtension(registry);

  korvel::vesk::registerKorvelPasses();
  registerCanonicalizerPass();
  registerCSEPass();
  registerSCFToControlFlowPass();
  korvel::registerHostPasses();

  PassPipelineRegistration<>(
      "vesk-to-structural",
      "Lower behavioural vesk IR to structural hw, comb and seq IR",
      buildVeskToStructural);

  auto [inputFilename, outputFilename] = registerAndParseCLIOptions(
      argc, argv, "Korvel optimizer driver\n", registry);
  if (clPassTime)
    return asMainReturnCode(
        runWithPassTime(argc, argv, inputFilename, outputFilename, registry));
  return asMainReturnCode(
      MlirOptMain(argc, argv, inputFilename, outputFilename, registry));
}
