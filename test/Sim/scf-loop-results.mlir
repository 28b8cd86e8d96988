// RUN: split-file %s %t
// RUN: korvel-sim %t/for.mlir --stimulus %t/stim | FileCheck %s --check-prefix=FOR
// RUN: korvel-opt --pass-pipeline='builtin.module(hw.module(korvel-lower-scf-where-present))' %t/for.mlir -o %t/for-branches.mlir
// RUN: korvel-sim %t/for-branches.mlir --stimulus %t/stim | FileCheck %s --check-prefix=FOR
// RUN: korvel-sim %t/for-counter.mlir --stimulus %t/stim | FileCheck %s --check-prefix=FOR
// RUN: korvel-opt --pass-pipeline='builtin.module(hw.module(korvel-lower-scf-where-present))' %t/for-counter.mlir -o %t/for-counter-branches.mlir
// RUN: korvel-sim %t/for-counter-branches.mlir --stimulus %t/stim | FileCheck %s --check-prefix=FOR
// RUN: korvel-sim %t/while.mlir --stimulus %t/stim | FileCheck %s --check-prefix=WHILE
// RUN: korvel-opt --pass-pipeline='builtin.module(hw.module(korvel-lower-scf-where-present))' %t/while.mlir -o %t/while-branches.mlir
// RUN: korvel-sim %t/while-branches.mlir --stimulus %t/stim | FileCheck %s --check-prefix=WHILE

// A wait observing the result of an scf.for or scf.while recomputes it as
// its branch form does, where the result is an argument of the loop header:
// from the edge last taken into the header, with the header's arguments as
// they stood before that edge. Each process copies what it observes to s
// and counts its runs (outputs: s, runs).

// for: the last turn yields a + i with i = 2 (not the stepped counter 3,
// which would wake the process by itself at once). b is only the initial
// value the loop replaces, so its changes wake nothing; a's changes do.
// for-counter: the same value, as the sum of a loop result that is a and
// one that is the counter passed on in the last turn.
// FOR:      10 out0=0x2 out1=0x1
// FOR-NEXT: 20 out0=0x5 out1=0x2
// FOR-NEXT: 30 out0=0x5 out1=0x2
// FOR-NEXT: 40 out0=0x6 out1=0x3

// while: runs the after region (which yields a) while its argument differs
// from a. At time 0 a == b, the loop exits at once and the result
// recomputes from b: b's change at 10 wakes it. From then on the last edge
// into the loop header comes from the after region, so the result recomputes
// a: a's changes wake it, b's do not.
// WHILE:      10 out0=0x0 out1=0x2
// WHILE-NEXT: 20 out0=0x3 out1=0x3
// WHILE-NEXT: 30 out0=0x3 out1=0x3
// WHILE-NEXT: 40 out0=0x4 out1=0x4

//--- stim
10 b=5
20 a=3
30 b=1
40 a=4

//--- for.mlir
hw.module @observe_for(%a: i4, %b: i4) -> (i4, i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %c3 = hw.constant 3 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%runs: i4):
    %r = scf.for %i = %c0 to %c3 step %c1 iter_args(%x = %b) -> (i4) : i4 {
      %y = comb.add %a, %i : i4
      scf.yield %y : i4
    }
    %next = comb.add %runs, %c1 : i4
    vesk.drv %s, %r after %eps : i4
    vesk.wait yield (%next : i4), (%r : i4), ^bb1(%next : i4)
  }
  %v = vesk.prb %s : i4
  hw.output %v, %n : i4, i4
}

//--- for-counter.mlir
hw.module @observe_for_counter(%a: i4, %b: i4) -> (i4, i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %c3 = hw.constant 3 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%runs: i4):
    %r:2 = scf.for %i = %c0 to %c3 step %c1 iter_args(%x = %b, %j = %c0) -> (i4, i4) : i4 {
      scf.yield %a, %i : i4, i4
    }
    %sum = comb.add %r#0, %r#1 : i4
    %next = comb.add %runs, %c1 : i4
    vesk.drv %s, %sum after %eps : i4
    vesk.wait yield (%next : i4), (%sum : i4), ^bb1(%next : i4)
  }
  %v = vesk.prb %s : i4
  hw.output %v, %n : i4, i4
}

//--- while.mlir
hw.module @observe_while(%a: i4, %b: i4) -> (i4, i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%runs: i4):
    %r = scf.while (%x = %b) : (i4) -> i4 {
      %go = comb.icmp ne %x, %a : i4
      scf.condition(%go) %x : i4
    } do {
    ^bb0(%y: i4):
      scf.yield %a : i4
    }
    %next = comb.add %runs, %c1 : i4
    vesk.drv %s, %r after %eps : i4
    vesk.wait yield (%next : i4), (%r : i4), ^bb1(%next : i4)
  }
  %v = vesk.prb %s : i4
  hw.output %v, %n : i4, i4
}
