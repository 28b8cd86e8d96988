//===- Passes.td - the Korvel pass catalogue ---------------*- tablegen -*-===//
#ifndef KORVEL_PASSES_TD
#define KORVEL_PASSES_TD

include "mlir/Pass/PassBase.td"

def CombineDrivesPass : Pass<"vesk-combine-drives", "korvel::hw::HWModuleOp"> {
  let summary = "Combine scalar drives into aggregate drives";
  let description = [{
    Drives of the parts of a signal (bit slices of an integer, elements of an
    array, fields of a struct) that together cover the whole signal, with the
    same delay and enable, become one drive of the whole signal. Signals whose
    parts leave gaps or overlap, or that are driven through a dynamic index,
    are left as they are.

    ```mlir
    // before
    %lo = vesk.sig.extract %s from %c0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %hi = vesk.sig.extract %s from %c4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %lo, %a after %t : i4
    vesk.drv %hi, %b after %t : i4
    // after
    %v = comb.concat %b, %a : i4, i4
    vesk.drv %s, %v after %t : i8
    ```
  }];
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect"];
}

def DeseqPass : Pass<"vesk-deseq", "korvel::hw::HWModuleOp"> {
  let summary = "Convert sequential processes to registers";
  let description = [{
    A process that waits on a clock (and possibly an asynchronous reset) and
    drives its signals on an edge of it becomes `seq.firreg` registers; an
    enable becomes a multiplexer that keeps the register's value. Processes of
    any other shape are left alone.

    ```mlir
    // before (after signal hoisting)
    %q:2 = vesk.process -> i8, i1 { ... vesk.wait yield (%next, %rise : i8, i1) ... }
    vesk.drv %sig, %q#0 after %delta if %q#1 : i8
    // after
    %clock = seq.to_clock %clk
    %r = seq.firreg %next clock %clock : i8
    vesk.drv %sig, %r after %eps : i8
    ```
  }];
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect",
                           "korvel::seq::SeqDialect"];
}

def HoistSignalsPass : Pass<"vesk-hoist-signals"> {
  let summary = "Hoist probes and promote drives to process results";
  let description = [{
    Probes inside a process of signals the process never drives move in front
    of the process, and drives that run on every path to its wait become
    results of the process, driven once outside it.

    ```mlir
    // before
    vesk.process {
      ...
      %v = vesk.prb %a : i8
      vesk.drv %q, %v after %delta : i8
      vesk.wait (%v : i8), ^bb1
    }
    // after
    %v = vesk.prb %a : i8
    %r:2 = vesk.process -> i8, i1 { ... vesk.wait yield (%v, %true : i8, i1) ... }
    vesk.drv %q, %r#0 after %delta if %r#1 : i8
    ```
  }];
  let dependentDialects = ["mlir::arith::ArithDialect"];
}

def InlineCallsPass : Pass<"vesk-inline-calls", "mlir::ModuleOp"> {
  let summary = "Inline all function calls in HW modules";
  let description = [{
    Every `func.call` inside the procedural regions of every `hw.module` is
    replaced by a copy of the callee's body, and so on for the calls in the
    copies. A recursive call is an error; the function definitions stay.

    ```mlir
    // before
    func.func @inc(%x: i8) -> i8 { %r = comb.add %x, %c1 : i8  return %r : i8 }
    vesk.combinational -> i8 { %r = func.call @inc(%a) : (i8) -> i8  vesk.yield %r : i8 }
    // after
    vesk.combinational -> i8 { %r = comb.add %a, %c1 : i8  vesk.yield %r : i8 }
    ```
  }];
  let statistics = [
    Statistic<"numInlined", "calls-inlined", "Number of call ops that were inlined">
  ];
}

def LowerProcessesPass : Pass<"vesk-lower-processes", "korvel::hw::HWModuleOp"> {
  let summary = "Convert process ops to combinational ops where possible";
  let description = [{
    A process that waits on every value it reads, and carries nothing from one
    run to the next, describes combinational logic: it becomes a
    `vesk.combinational` whose wait is a `vesk.yield`.

    ```mlir
    // before
    %r = vesk.process -> i8 {
      cf.br ^bb1
    ^bb1:
      %v = comb.add %a, %b : i8
      vesk.wait yield (%v : i8), (%a, %b : i8, i8), ^bb1
    }
    // after
    %r = vesk.combinational -> i8 {
      %v = comb.add %a, %b : i8
      vesk.yield %v : i8
    }
    ```
  }];
}

def Mem2RegPass : Pass<"vesk-mem2reg"> {
  let summary = "Promotes memory and signal slots into values.";
  let description = [{
    Inside every process-like body, probes and immediate or next-delta drives
    of signals defined outside the body become SSA values that flow through the
    body's control flow; only the drives observable from outside the body stay,
    at most one of each kind where the body suspends or ends.

    ```mlir
    // before
    vesk.drv %s, %a after %eps : i8
    %v = vesk.prb %s : i8
    %w = comb.add %v, %c1 : i8
    vesk.drv %s, %w after %eps : i8
    vesk.wait ...
    // after
    %w = comb.add %a, %c1 : i8
    vesk.drv %s, %w after %eps : i8
    vesk.wait ...
    ```
  }];
  // arith: zeros of float type are built with arith.constant.
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect",
                           "mlir::cf::ControlFlowDialect",
                           "mlir::arith::ArithDialect"];
}

def RemoveControlFlowPass : Pass<"vesk-remove-control-flow", "korvel::hw::HWModuleOp"> {
  let summary = "Remove acyclic control flow and replace block args with muxes";
  let description = [{
    A combinational region whose control flow is acyclic and free of side
    effects is flattened into one block; each block argument becomes a tree of
    `comb.mux` that selects the value of the edge actually taken.

    ```mlir
    // before
      cf.cond_br %c, ^bb1, ^bb2
    ^bb1:
      cf.br ^bb3(%a : i8)
    ^bb2:
      cf.br ^bb3(%b : i8)
    ^bb3(%x: i8):
      vesk.yield %x : i8
    // after
      %x = comb.mux %c, %a, %b : i8
      vesk.yield %x : i8
    ```
  }];
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect",
                           "mlir::cf::ControlFlowDialect"];
}

def Sig2Reg : Pass<"vesk-sig2reg", "korvel::hw::HWModuleOp"> {
  let summary = "promote VESK signals to SSA values";
  let description = [{
    A module-level signal whose probes, drives and bit-slice projections all
    stand in the module body is replaced by one SSA value: its initial value
    with the driven bits put in place.

    ```mlir
    // before
    %s = vesk.sig %c0 : i8
    vesk.drv %s, %a after %eps : i8
    %v = vesk.prb %s : i8
    hw.output %v : i8
    // after
    hw.output %a : i8
    ```
  }];
  let dependentDialects = ["korvel::hw::HWDialect", "korvel::comb::CombDialect"];
}

def UnrollLoopsPass : Pass<"vesk-unroll-loops", "korvel::hw::HWModuleOp"> {
  let summary = "Unroll control flow loops with static bounds";
  let description = [{
    A loop inside a combinational region whose trip count is a compile-time
    constant is replaced by that many copies of its body, with the induction
    variable a constant in each; other loops are left alone.

    ```mlir
    // before
    ^header(%i: i4, %acc: i8):
      %done = comb.icmp ult %i, %c8 : i4
      cf.cond_br %done, ^body, ^exit
    ^body: ... cf.br ^header(%i1, %acc1 : i4, i8)
    // after: eight copies of ^body in a row, %i replaced by 0, 1, ..., 7,
    // and the header's exit test folded to a branch out of the loop
    ```
  }];
  let options = [
    Option<"maxUnrolledOps", "max-unrolled-ops", "uint64_t", "131072",
           "Most operations unrolling may create in one region; a region "
           "that needs more is left as it is">
  ];
}

def WrapProceduralOpsPass : Pass<"vesk-wrap-procedural-ops", "korvel::hw::HWModuleOp"> {
  let summary = "Wrap procedural ops in modules to make them inlinable";
  let description = [{
    A `func.call` or an `scf` operation standing directly in a module body
    moves into a `vesk.combinational` of its own, so that call inlining and the
    scf lowering can work on it.

    ```mlir
    // before
    %r = func.call @f(%a) : (i8) -> i8
    // after
    %r = vesk.combinational -> i8 {
      %0 = func.call @f(%a) : (i8) -> i8
      vesk.yield %0 : i8
    }
    ```
  }];
  let dependentDialects = ["korvel::vesk::VESKDialect"];
  let statistics = [
    Statistic<"numOpsWrapped", "ops-wrapped", "Number of procedural ops wrapped">
  ];
}

//===----------------------------------------------------------------------===//
// Beyond the catalogue
//===----------------------------------------------------------------------===//

def RegisterPresetsPass : Pass<"vesk-register-presets", "korvel::hw::HWModuleOp"> {
  let summary = "Start registers at the constant initial value of the signal they drive";
  let description = [{
    A behavioural signal holds its initial value until its process first
    drives it; a register without a preset starts at zero, and drives that
    zero from time 0 on. A `seq.firreg` that drives a signal, always, gets
    the signal's initial value as its `preset` when that value is built from
    constants and is not zero (an aggregate as its packed bits, the first
    operand most significant), and the signal is only probed and driven.
    The same holds for a register that drives a part of a signal selected by
    projections with constant indices: it gets the initial value of those
    bits. Other drives of the signal do not matter: at time 0 the preset
    writes what the bits hold. Registers of any other kind are left alone.

    ```mlir
    // before
    %c5 = hw.constant 5 : i8
    %q = vesk.sig name "q" %c5 : i8
    %r = seq.firreg %next clock %clock {name = "q"} : i8
    vesk.drv %q, %r after %eps : i8
    // after
    %r = seq.firreg %next clock %clock preset 5 {name = "q"} : i8
    ```
  }];
  let statistics = [
    Statistic<"numRegistersPreset", "registers-preset",
              "Number of registers given a preset">
  ];
}

def InferStateMachinesPass : Pass<"vesk-infer-state-machines", "korvel::hw::HWModuleOp"> {
  let summary = "Convert processes that wait on one clock at several places to state machines";
  let description = [{
    A process whose waits all observe the same clock (and optionally the same
    asynchronous reset), each followed by the test that returns to it when
    the clock made no active edge, is a state machine: each wait is a state,
    the code from a wait's resumption to the next wait is a transition. It
    becomes registers and one `vesk.combinational` computing their next
    values:

    - `state`, the number of the wait the process is suspended at (binary,
      the waits numbered in the order of the body), preset to the wait the
      process reaches at time 0;
    - one register per destination operand of a wait that is not a trigger's
      past value (a value that lives across that wait);
    - one register per drive fed by the process, loaded when a transition
      that enables the drive fires; the drive then drives the register;
    - with an asynchronous reset, the state, the values of the state the
      reset leads to and the driven registers reset to what the reset path
      gives.

    The combinational region holds, for each state, a copy of its
    transitions in which the clock has just made its active edge, so that
    the edge tests fold away; counted loops in it are unrolled. A process is
    left as it is when its waits observe different triggers, data or a
    delay, when a wake-up without an active edge does anything but return to
    its wait, when a transition loops without a wait, or when its entry code
    drives anything but the initial values of the signals.

    ```mlir
    // before: q <= a on one rising edge, q <= q + b on the next
    %r:2 = vesk.process -> i8, i1 {
      ...
    ^bb1(%v: i8, %en: i1):
      vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^bb2(%clk : i1)
      ...
    ^bb4(%w: i8, %wen: i1):
      vesk.wait yield (%w, %wen : i8, i1), (%clk : i1), ^bb5(%clk : i1)
      ...
    }
    vesk.drv %q, %r#0 after %delta if %r#1 : i8
    // after
    %k = seq.to_clock %clk
    %next:3 = vesk.combinational -> i1, i8, i1 { ... }
    %state = seq.firreg %next#0 clock %k {name = "state"} : i1
    %m = comb.mux bin %next#2, %next#1, %reg : i8
    %reg = seq.firreg %m clock %k {name = "q"} : i8
    vesk.drv %q, %reg after %eps : i8
    ```
  }];
  let dependentDialects = ["korvel::comb::CombDialect",
                           "korvel::hw::HWDialect",
                           "korvel::seq::SeqDialect",
                           "mlir::cf::ControlFlowDialect"];
  let statistics = [
    Statistic<"numMachines", "machines-inferred",
              "Number of processes turned into state machines">
  ];
}

def InferLatchesPass : Pass<"vesk-infer-latches", "korvel::hw::HWModuleOp"> {
  let summary = "Replace signals held while their enable is low by latches";
  let description = [{
    A module-level signal whose only writer is one drive under an enable,
    fed by logic, keeps its value while the enable is low: it becomes a
    `seq.latch` of the drive's value and enable, and its probes read the
    latch. The signal must start at zero, as a latch does, and must not feed
    its own drive. Signals with other writers, a drive without enable or an
    enable that is always true are left to the other passes.

    ```mlir
    // before
    %q = vesk.sig name "q" %c0 : i8
    %v = comb.mux %en, %d, %c0 : i8
    vesk.drv %q, %v after %eps if %en : i8
    %out = vesk.prb %q : i8
    // after
    %out = seq.latch %d enable %en {name = "q"} : i8
    ```
  }];
  let dependentDialects = ["korvel::seq::SeqDialect"];
  let statistics = [
    Statistic<"numLatchesInferred", "latches-inferred",
              "Number of signals replaced by latches">
  ];
}

def ExplainPass : Pass<"vesk-explain", "korvel::hw::HWModuleOp"> {
  let summary = "Report what stays behavioural and why";
  let description = [{
    Changes nothing. Run after the pipeline, it emits a remark at every
    operation left behavioural (a process, a combinational region that still
    branches, a module-level signal, a call) with the reason the pass that
    would have lowered it gives, a warning at every register whose
    asynchronous reset value is not a constant, and one summary remark per
    module.

    ```mlir
    // korvel-opt d.mlir --vesk-to-structural --vesk-explain
    vesk.process { ... }  // remark: process stays behavioural: it waits at 2 places
    hw.module @m ...      // remark: module m: 1 register, 0 latches, ...
    ```
  }];
}

def LowerSwitchPass : Pass<"vesk-lower-switch", "korvel::hw::HWModuleOp"> {
  let summary = "Lower cf.switch to a chain of comparisons and conditional branches";
  let description = [{
    Every `cf.switch` on a signless integer becomes a chain of `comb.icmp eq`
    tests and `cf.cond_br`s, one per case in the order of the cases, each
    branching to its case's destination with the case's operands; the last
    test falls to the default with the default's operands.

    ```mlir
    // before
    cf.switch %op : i2, [default: ^other, 0: ^add(%a : i8), 1: ^sub]
    // after
      %c0 = hw.constant 0 : i2
      %is0 = comb.icmp eq %op, %c0 : i2
      cf.cond_br %is0, ^add(%a : i8), ^next
    ^next:
      %c1 = hw.constant 1 : i2
      %is1 = comb.icmp eq %op, %c1 : i2
      cf.cond_br %is1, ^sub, ^other
    ```
  }];
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect"];
}

def NormalizeLoopsPass : Pass<"vesk-normalize-loops", "korvel::hw::HWModuleOp"> {
  let summary = "Count counted loops from 0 by 1 so that unrolling takes them";
  let description = [{
    A loop in a procedural region whose induction variable starts at a
    constant, changes by a constant non-zero step and is tested against a
    constant bound by its only exit, with any predicate and either operand
    order, gets a second induction variable counting from 0 by 1, and its
    exit tests that counter, unsigned-less-than the trip count. The trip count
    is found in the variable's own width. The original variable stays, carried
    round the loop. Back edges from several places (an if/else at the end of
    the body whose arms both branch back) first meet in one new latch. Loops
    that wrap round before they end, never end or run more than 1023 times,
    and loops unrolling takes as they are, are left alone.

    ```mlir
    // before: for (i = 6; i != 0; i = i - 2)
    ^head(%i: i4):
      %go = comb.icmp ne %i, %c0 : i4
      cf.cond_br %go, ^body, ^exit
    ^body:
      %next = comb.add %i, %c-2 : i4
      cf.br ^head(%next : i4)
    // after
    ^head(%i: i4, %k: i4):
      %go = comb.icmp ult %k, %c3 : i4
      cf.cond_br %go, ^body, ^exit
    ^body:
      %next = comb.add %i, %c-2 : i4
      %k1 = comb.add %k, %c1 : i4
      cf.br ^head(%next, %k1 : i4, i4)
    ```
  }];
  let dependentDialects = ["korvel::comb::CombDialect", "korvel::hw::HWDialect"];
}

def RemoveDeltaDelaysPass : Pass<"vesk-remove-delta-delays", "korvel::hw::HWModuleOp"> {
  let summary = "Replace zero-time delays read only where a time slot has settled by their input";
  let description = [{
    A `vesk.delay` of zero time (deltas and epsilons only), standing in the
    module body, lags its input only within a time slot. When everything it
    feeds, through combinational logic, is a module output or the data of a
    register, nothing can tell the lag, and the delay becomes its input.
    Delays that reach a clock, a reset, a process, a drive or another delay,
    and delays that close a cycle of logic, stay.

    ```mlir
    // before: always @* y <= a & b;
    %y = vesk.delay %v by #vesk.time<0ns, 1d, 0e> : i8
    %v = comb.and %a, %b : i8
    hw.output %y : i8
    // after
    %v = comb.and %a, %b : i8
    hw.output %v : i8
    ```
  }];
}

//===----------------------------------------------------------------------===//
// The pipeline's own steps
//===----------------------------------------------------------------------===//

def LowerSCFWherePresent : Pass<"korvel-lower-scf-where-present"> {
  let summary = "Run convert-scf-to-cf on operations that hold scf operations";
  let description = [{
    MLIR's `convert-scf-to-cf`, run only on operations that hold an `scf`
    operation; the others are not visited by the conversion at all.

    ```mlir
    // before (in a process)
    %v = scf.if %c -> (i8) { scf.yield %a : i8 } else { scf.yield %b : i8 }
    // after
      cf.cond_br %c, ^bb1, ^bb2
    ^bb1:
      cf.br ^bb3(%a : i8)
    ^bb2:
      cf.br ^bb3(%b : i8)
    ^bb3(%v: i8):
    ```
  }];
  // The dependent dialects are those of the nested convert-scf-to-cf, which
  // the pass reports itself.
}

def RemoveDeadSymbolsWherePresent : Pass<"korvel-symbol-dce-where-present", "mlir::ModuleOp"> {
  let summary = "Run symbol-dce on modules that hold a symbol it could remove";
  let description = [{
    MLIR's `symbol-dce`, run only on a module that holds a private symbol or
    a nested symbol table; on any other module it cannot remove anything,
    and the uses of every symbol are not collected at all.

    ```mlir
    // before (after inlining)
    func.func private @inc(%x: i8) -> i8 { ... }
    hw.module @top(%a: i8) -> (i8) { ... }
    // after
    hw.module @top(%a: i8) -> (i8) { ... }
    ```
  }];
}

def SimplifyProceduralRegions : Pass<"korvel-simplify-procedural-regions"> {
  let summary = "Remove dead code, unreachable blocks and redundant block arguments inside procedural regions";
  let description = [{
    Inside the regions of every procedural operation (`vesk.process`,
    `vesk.combinational`, ...): removes dead operations and unreachable blocks,
    merges identical blocks and drops block arguments that receive the same
    value on every edge. The graph region around them is left as it is.

    ```mlir
    // before
      cf.br ^bb1(%clk0 : i1)
    ^bb1(%t: i1):            // every edge passes %clk0
      vesk.wait (%t : i1), ^bb1(%clk0 : i1)
    // after
      cf.br ^bb1
    ^bb1:
      vesk.wait (%clk0 : i1), ^bb1
    ```
  }];
}

def Cleanup : Pass<"korvel-cleanup"> {
  let summary = "Canonicalize, walking top-down where no region has several blocks";
  let description = [{
    MLIR's canonicalization with the patterns of every loaded dialect, walking
    top-down where no region has several blocks (bottom-up a module's
    terminator is folded again after every change to one of its operands);
    conditional branches are not turned into selects.

    ```mlir
    // before
    %x = comb.and %a, %ones : i8
    %y = comb.or %x, %zero : i8
    hw.output %y : i8
    // after
    hw.output %a : i8
    ```
  }];
}

def PromoteCombinedDrives : Pass<"korvel-promote-combined-drives", "korvel::hw::HWModuleOp"> {
  let summary = "Combine drives and promote signals once more where signals are still driven in parts";
  let description = [{
    Drive combining groups drives by their time and enable values; until the
    clean-up has unified equal constants, drives of the parts of one signal
    made with two equal time constants stay apart, and the signal stays. In
    a module that still drives a signal through projections, runs drive
    combining, signal-to-register promotion and the clean-up once more.

    ```mlir
    // before (after the clean-up)
    %e0 = vesk.sig.array_get %v[%false] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %e0, %lo after %t : i4
    %e1 = vesk.sig.array_get %v[%true] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %e1, %hi after %t : i4
    %out = vesk.prb %v : !hw.array<2xi4>
    // after
    %out = hw.array_create %hi, %lo : i4
    ```
  }];
}

#endif // KORVEL_PASSES_TD
