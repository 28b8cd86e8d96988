// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(korvel-cleanup))' | FileCheck %s

// Between sweeps the clean-up removes what only dead code reads: a register
// whose value feeds nothing but itself goes with the logic of its loop,
// while the register behind an output stays.

// CHECK-LABEL: hw.module @dead_register_loop
// CHECK-NEXT: %[[CLK:.+]] = seq.to_clock %clk
// CHECK-NEXT: %[[SUM:.+]] = comb.add %[[R:.+]], %a : i8
// CHECK-NEXT: %[[R]] = seq.firreg %[[SUM]] clock %[[CLK]] {name = "live"} : i8
// CHECK-NEXT: hw.output %[[R]] : i8
hw.module @dead_register_loop(%clk: i1, %a: i8) -> (i8) {
  %k = seq.to_clock %clk
  %sum = comb.add %r, %a : i8
  %r = seq.firreg %sum clock %k {name = "live"} : i8
  %dsum = comb.xor %d, %a : i8
  %d = seq.firreg %dsum clock %k {name = "dead"} : i8
  hw.output %r : i8
}

// -----

// Once a pattern has folded the process's branch on a constant, its other
// arm can no longer be reached and goes; a value carried around the loop
// that nothing reads goes with the block argument carrying it.

// CHECK-LABEL: hw.module @unreachable_and_dead_argument
// CHECK: vesk.process {
// CHECK-NEXT: cf.br ^[[LOOP:bb[0-9]+]]{{$}}
// CHECK-NEXT: ^[[LOOP]]:
// CHECK-NEXT: vesk.wait (%a : i8), ^[[BODY:bb[0-9]+]]{{$}}
// CHECK-NEXT: ^[[BODY]]:
// CHECK-NEXT: vesk.drv %[[Q:.+]], %a after %{{.+}} : i8
// CHECK-NEXT: cf.br ^[[LOOP]]{{$}}
// CHECK-NEXT: }
hw.module @unreachable_and_dead_argument(%a: i8) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %true = hw.constant true
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^loop(%c0 : i8)
  ^loop(%n: i8):
    vesk.wait (%a : i8), ^body
  ^body:
    cf.cond_br %true, ^yes, ^no
  ^yes:
    vesk.drv %q, %a after %t : i8
    %m = comb.add %n, %c1 : i8
    cf.br ^loop(%m : i8)
  ^no:
    vesk.drv %q, %c1 after %t : i8
    cf.br ^loop(%n : i8)
  }
}

// -----

// An operation of another dialect still gets that dialect's patterns:
// arith folds the two constant additions into one.

// CHECK-LABEL: hw.module @other_dialect
// CHECK-NEXT: %[[C:.+]] = arith.constant 3 : i8
// CHECK-NEXT: %[[S:.+]] = arith.addi %a, %[[C]] : i8
// CHECK-NEXT: hw.output %[[S]] : i8
hw.module @other_dialect(%a: i8) -> (i8) {
  %c1 = arith.constant 1 : i8
  %c2 = arith.constant 2 : i8
  %x = arith.addi %a, %c1 : i8
  %y = arith.addi %x, %c2 : i8
  hw.output %y : i8
}
