//===- Pipeline.cpp - the vesk-to-structural pipeline and registration ----===//

#include "passes/Korvel.h"
#include "passes/Passes.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Pass/PassManager.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Transforms/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_REGISTRATION
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;

void korvel::registerAllDialects(DialectRegistry &registry) {
  registry.insert<vesk::VESKDialect, hw::HWDialect, comb::CombDialect,
                  seq::SeqDialect, func::FuncDialect, cf::ControlFlowDialect,
                  scf::SCFDialect, arith::ArithDialect>();
  func::registerInlinerExtension(registry);
}

/// Behavioural IR in, structural IR out: the passes in the order in which
/// each one hands its output to the next. Clean-ups run only where a pass
/// needs a tidied input, and once at the end: before register inference the
/// processes need their dead code, unreachable blocks and block arguments
/// fed the same value on every edge removed (after signal hoisting that turns
/// a trigger carried around the process loop back into the probe it came
/// from); at the end the structural IR is canonicalized.
void korvel::buildVeskToStructuralPipeline(OpPassManager &pm) {
  buildVeskToStructuralPipeline(pm, VeskToStructuralOptions());
}

void korvel::buildVeskToStructuralPipeline(
    OpPassManager &pm, const VeskToStructuralOptions &options) {
  using hw::HWModuleOp;
  // No canonicalization before inlining: it would fold the wrappers that make
  // module-level calls inlinable straight back into the module body.
  // Lowering scf first lets inlining put multi-block callees into what were
  // scf regions; inlined bodies come from functions already lowered here.
  // Both nested pipelines run in one parallel sweep over the top level.
  OpPassManager &wrapped = pm.nest<HWModuleOp>();
  wrapped.addPass(vesk::createWrapProceduralOpsPass());
  wrapped.addPass(vesk::createLowerSCFWherePresent());
  pm.addNestedPass<func::FuncOp>(vesk::createLowerSCFWherePresent());
  pm.addPass(vesk::createInlineCallsPass());
  // Private functions are the front end's helpers: once inlined, nothing can
  // call them any more. Public ones may have callers elsewhere and stay.
  pm.addPass(vesk::createRemoveDeadSymbolsWherePresent());
  OpPassManager &mod = pm.nest<HWModuleOp>();
  mod.addPass(vesk::createLowerSwitchPass());
  mod.addPass(vesk::createMem2RegPass());
  mod.addPass(vesk::createHoistSignalsPass());
  mod.addPass(vesk::createNormalizeLoopsPass());
  mod.addPass(vesk::createSimplifyProceduralRegions());
  mod.addPass(vesk::createDeseqPass());
  mod.addPass(vesk::createInferStateMachinesPass());
  mod.addPass(vesk::createRegisterPresetsPass());
  mod.addPass(vesk::createLowerProcessesPass());
  mod.addPass(vesk::createUnrollLoopsPass());
  mod.addPass(vesk::createRemoveControlFlowPass());
  mod.addPass(vesk::createSig2Reg());
  mod.addPass(vesk::createCombineDrivesPass());
  mod.addPass(vesk::createRemoveDeltaDelaysPass());
  mod.addPass(vesk::createCleanup());
  mod.addPass(vesk::createPromoteCombinedDrives());
  // Last: drive combining has turned the enabled drives of the parts of a
  // latch into the one drive of the whole signal that a latch replaces, and
  // canonicalization has inlined the combinational regions that compute its
  // value and enable, so the hold arm of the value is in sight.
  if (options.inferLatches)
    mod.addPass(vesk::createInferLatchesPass());
  if (options.explain)
    mod.addPass(vesk::createExplainPass());
}

void korvel::registerAllPasses() {
  // MLIR's registry refuses a pipeline registered twice.
  static const bool registered = [] {
    vesk::registerKorvelPasses();
    // MLIR's own pass the pipeline runs after inlining.
    registerSymbolDCEPass();
    PassPipelineRegistration<VeskToStructuralOptions>(
        "vesk-to-structural",
        "Lower behavioural vesk IR to structural hw, comb and seq IR",
        [](OpPassManager &pm, const VeskToStructuralOptions &options) {
          buildVeskToStructuralPipeline(pm, options);
        });
    return true;
  }();
  (void)registered;
}
