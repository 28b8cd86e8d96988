// korvel-opt's own pipeline steps.
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(korvel-lower-scf-where-present))' | FileCheck %s --check-prefix=SCF
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(korvel-simplify-procedural-regions))' | FileCheck %s --check-prefix=SIMPLIFY
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(korvel-cleanup))' | FileCheck %s --check-prefix=CLEANUP
// The pass clock runs the pipeline it is given (the same output as without
// it) and reports the time on stderr, once per input chunk.
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(korvel-lower-scf-where-present))' --korvel-pass-time 2>%t.clock | FileCheck %s --check-prefix=SCF
// RUN: FileCheck %s --input-file=%t.clock --check-prefix=CLOCK
// CLOCK-COUNT-3: korvel-opt: passes took {{[0-9]+\.[0-9]+}} s
// CLOCK-NOT: passes took

// scf inside a process is lowered to blocks; the process's other control
// flow is untouched.
// SCF-LABEL: hw.module @with_scf
// SCF-NOT: scf.if
// SCF: cf.cond_br
// SIMPLIFY-LABEL: hw.module @with_scf
// SIMPLIFY: scf.if
// CLEANUP-LABEL: hw.module @with_scf
hw.module @with_scf(%c_in: i1, %a_in: i8) -> () {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  vesk.process {
    cf.br ^body
  ^body:
    %v = scf.if %c_in -> (i8) {
      scf.yield %a_in : i8
    } else {
      scf.yield %c0 : i8
    }
    vesk.drv %q, %v after %delta : i8
    vesk.wait (%c_in, %a_in : i1, i8), ^body
  }
}

// -----

// A module without scf is left exactly as it is.
// SCF-LABEL: hw.module @no_scf
// SCF-NEXT: %c0_i8 = hw.constant 0 : i8
// SCF-NEXT: %c1_i8 = hw.constant 1 : i8
// SCF-NEXT: %0 = vesk.process -> i8 {
// SCF-NEXT:   cf.br ^bb1
// SCF-NEXT: ^bb1:
// SCF-NEXT:   cf.cond_br %c_in, ^bb2, ^bb3
// SCF-NEXT: ^bb2:
// SCF-NEXT:   cf.br ^bb4(%a_in : i8)
// SCF-NEXT: ^bb3:
// SCF-NEXT:   cf.br ^bb4(%a_in : i8)
// SCF-NEXT: ^bb4(%1: i8):
// SCF-NEXT:   %2 = comb.add %1, %c0_i8 : i8
// SCF-NEXT:   vesk.wait yield (%2 : i8), (%a_in, %c_in : i8, i1), ^bb1
// SCF-NEXT: }
// SCF-NEXT: hw.output %0 : i8

// Inside the process, the argument fed %a_in on both edges becomes %a_in;
// the unused constant of the module body stays (the graph region is not
// touched), and the process's own ops are not folded.
// SIMPLIFY-LABEL: hw.module @no_scf
// SIMPLIFY: %c1_i8 = hw.constant 1 : i8
// SIMPLIFY: vesk.process -> i8 {
// SIMPLIFY-NOT: ^bb{{[0-9]+}}(
// SIMPLIFY: %[[SUM:.+]] = comb.add %a_in, %c0_i8 : i8
// SIMPLIFY-NEXT: vesk.wait yield (%[[SUM]] : i8), (%a_in, %c_in : i8, i1), ^bb1

// The final clean-up folds and removes dead code, here through a process
// whose region has several blocks (walked bottom-up).
// CLEANUP-LABEL: hw.module @no_scf
// CLEANUP-NOT: %c1_i8
// CLEANUP: vesk.process -> i8 {
// CLEANUP-NOT: comb.add
// CLEANUP: vesk.wait yield (%{{[0-9]+}} : i8), (%a_in, %c_in : i8, i1)
hw.module @no_scf(%a_in: i8, %c_in: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %r = vesk.process -> i8 {
    cf.br ^top
  ^top:
    cf.cond_br %c_in, ^t, ^f
  ^t:
    cf.br ^join(%a_in : i8)
  ^f:
    cf.br ^join(%a_in : i8)
  ^join(%x: i8):
    %s = comb.add %x, %c0 : i8
    vesk.wait yield (%s : i8), (%a_in, %c_in : i8, i1), ^top
  }
  hw.output %r : i8
}

// -----

// Structural IR (no region with several blocks, walked top-down): the
// combinational region is inlined and the module's outputs take the folded
// values directly.
// CLEANUP-LABEL: hw.module @structural
// CLEANUP-NEXT: %[[X:.+]] = comb.xor %a_in, %b_in : i8
// CLEANUP-NEXT: hw.output %[[X]], %a_in : i8, i8
hw.module @structural(%a_in: i8, %b_in: i8) -> (i8, i8) {
  %c0 = hw.constant 0 : i8
  %r:2 = vesk.combinational -> i8, i8 {
    %x = comb.xor %a_in, %b_in : i8
    %y = comb.or %a_in, %c0 : i8
    vesk.yield %x, %y : i8, i8
  }
  hw.output %r#0, %r#1 : i8, i8
}
