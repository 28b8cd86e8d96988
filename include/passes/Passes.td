//===- Passes.td - the Korvel pass catalogue ---------------*- tablegen -*-===//
#ifndef KORVEL_PASSES_TD
#define KORVEL_PASSES_TD

include "mlir/Pass/PassBase.td"

def CombineDrivesPass : Pass<"vesk-combine-drives", "korvel::hw::HWModuleOp"> {
  let summary = "Combine scalar drives into aggregate drives";
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect"];
}

def DeseqPass : Pass<"vesk-deseq", "korvel::hw::HWModuleOp"> {
  let summary = "Convert sequential processes to registers";
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect",
                           "korvel::seq::SeqDialect"];
}

def HoistSignalsPass : Pass<"vesk-hoist-signals"> {
  let summary = "Hoist probes and promote drives to process results";
  let dependentDialects = ["mlir::arith::ArithDialect"];
}

def InlineCallsPass : Pass<"vesk-inline-calls", "mlir::ModuleOp"> {
  let summary = "Inline all function calls in HW modules";
  let statistics = [
    Statistic<"numInlined", "calls-inlined", "Number of call ops that were inlined">
  ];
}

def LowerProcessesPass : Pass<"vesk-lower-processes", "korvel::hw::HWModuleOp"> {
  let summary = "Convert process ops to combinational ops where possible";
}

def Mem2RegPass : Pass<"vesk-mem2reg"> {
  let summary = "Promotes memory and signal slots into values.";
  // arith: zeros of float type are built with arith.constant.
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect",
                           "mlir::cf::ControlFlowDialect",
                           "mlir::arith::ArithDialect"];
}

def RemoveControlFlowPass : Pass<"vesk-remove-control-flow", "korvel::hw::HWModuleOp"> {
  let summary = "Remove acyclic control flow and replace block args with muxes";
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect",
                           "mlir::cf::ControlFlowDialect"];
}

def Sig2Reg : Pass<"vesk-sig2reg", "korvel::hw::HWModuleOp"> {
  let summary = "promote VESK signals to SSA values";
  let dependentDialects = ["korvel::hw::HWDialect", "korvel::comb::CombDialect"];
}

def UnrollLoopsPass : Pass<"vesk-unroll-loops", "korvel::hw::HWModuleOp"> {
  let summary = "Unroll control flow loops with static bounds";
  let options = [
    Option<"maxUnrolledOps", "max-unrolled-ops", "uint64_t", "131072",
           "Most operations unrolling may create in one region; a region "
           "that needs more is left as it is">
  ];
}

def WrapProceduralOpsPass : Pass<"vesk-wrap-procedural-ops", "korvel::hw::HWModuleOp"> {
  let summary = "Wrap procedural ops in modules to make them inlinable";
  let dependentDialects = ["korvel::vesk::VESKDialect"];
  let statistics = [
    Statistic<"numOpsWrapped", "ops-wrapped", "Number of procedural ops wrapped">
  ];
}

#endif // KORVEL_PASSES_TD
