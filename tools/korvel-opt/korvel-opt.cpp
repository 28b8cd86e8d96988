//===- korvel-opt.cpp - the Korvel driver --------------------------------===//
//
// Registers the Korvel dialects and passes with MLIR's optimizer driver, plus
// the upstream pieces a pipeline needs (func, cf, scf, arith, canonicalize,
// cse, convert-scf-to-cf), and the vesk-to-structural pipeline.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "passes/Passes.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "mlir/Conversion/Passes.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Tools/mlir-opt/MlirOptMain.h"
#include "mlir/Transforms/GreedyPatternRewriteDriver.h"
#include "mlir/Transforms/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_REGISTRATION
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;

/// Canonicalization inside the pipeline. It walks bottom-up: MLIR 22's
/// top-down walk, although faster on big module bodies, reads a block
/// argument that cf.br's canonicalization has freed when it meets blocks a
/// constant branch made unreachable (fuzz/upstream/ has the reproducer).
/// Before register inference it uses
/// the aggressive region simplification that also drops block arguments fed
/// the same value on every edge: after signal hoisting that turns a trigger
/// carried around the process loop back into the probe it came from, which
/// register inference needs. For the same reason a branch condition is not
/// replaced by constants in the blocks it decides: that would feed `true`
/// into such an argument on one edge and hide the reset it stands for. A
/// conditional branch to one block with different operands is left to
/// control-flow removal, which builds comb muxes, rather than turned into
/// arith.select.
static std::unique_ptr<Pass> createCleanup(GreedySimplifyRegionLevel level) {
  GreedyRewriteConfig config;
  config.setRegionSimplificationLevel(level);
  config.setUseTopDownTraversal(false);
  return createCanonicalizerPass(
      config, /*disabledPatterns=*/
      {"(anonymous namespace)::CondBranchTruthPropagation",
       "(anonymous namespace)::SimplifyCondBranchIdenticalSuccessors"});
}

/// Behavioural IR in, structural IR out: the passes in the order in which
/// each one hands its output to the next. Canonicalization runs only where a
/// pass needs a cleaned-up input, and once at the end; each run costs about
/// as much as a pass.
static void buildVeskToStructural(OpPassManager &pm) {
  using namespace korvel;
  using hw::HWModuleOp;
  // No canonicalization before inlining: it would fold the wrappers that make
  // module-level calls inlinable straight back into the module body.
  pm.addNestedPass<HWModuleOp>(vesk::createWrapProceduralOpsPass());
  pm.addPass(createSCFToControlFlowPass());
  pm.addPass(vesk::createInlineCallsPass());
  pm.addPass(createSCFToControlFlowPass());
  OpPassManager &mod = pm.nest<HWModuleOp>();
  mod.addPass(vesk::createMem2RegPass());
  mod.addPass(vesk::createHoistSignalsPass());
  mod.addPass(createCleanup(GreedySimplifyRegionLevel::Aggressive));
  mod.addPass(vesk::createDeseqPass());
  mod.addPass(vesk::createLowerProcessesPass());
  mod.addPass(vesk::createUnrollLoopsPass());
  mod.addPass(vesk::createRemoveControlFlowPass());
  mod.addPass(vesk::createSig2Reg());
  mod.addPass(vesk::createCombineDrivesPass());
  mod.addPass(createCleanup(GreedySimplifyRegionLevel::Normal));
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

  PassPipelineRegistration<>(
      "vesk-to-structural",
      "Lower behavioural vesk IR to structural hw, comb and seq IR",
      buildVeskToStructural);

  return asMainReturnCode(
      MlirOptMain(argc, argv, "Korvel optimizer driver\n", registry));
}
