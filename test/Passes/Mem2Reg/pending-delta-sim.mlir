// A delta drive followed by a blocking drive of the same signal in one
// activation (a <= x; a = 3): both land, 3 one epsilon later and x in the
// next delta cycle, so the signal ends each time slot holding x. Promotion
// used to keep only the blocking drive and the signal held 3.
// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/steps.stim | FileCheck %s --check-prefix=TRACE
// RUN: korvel-opt %t/design.mlir --vesk-mem2reg -o %t/promoted.mlir
// RUN: korvel-sim %t/promoted.mlir --stimulus %t/steps.stim | FileCheck %s --check-prefix=TRACE
// TRACE:      10 out0=0x5 out1=0x3
// TRACE-NEXT: 20 out0=0x9 out1=0x3

// RUN: sh -c 'korvel-sim --compare %t/design.mlir %t/promoted.mlir --random 1 --steps 50; echo "exit $?"' | FileCheck %s --check-prefix=EXACT
// EXACT:      equal: 48 steps compared after a warm-up of 2
// EXACT-NEXT: exit 0

//--- steps.stim
10 x=5
20 x=9

//--- design.mlir
// The second output is what the process itself reads back after both
// drives: its own blocking value.
hw.module @pending_delta(%x: i4) -> (i4, i4) {
  %c0 = hw.constant 0 : i4
  %c3 = hw.constant 3 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c0 : i4
  %seen = vesk.process -> i4 {
    cf.br ^loop
  ^loop:
    vesk.drv %s, %x after %delta : i4
    vesk.drv %s, %c3 after %eps : i4
    %p = vesk.prb %s : i4
    vesk.wait yield (%p : i4), (%x : i4), ^loop
  }
  %v = vesk.prb %s : i4
  hw.output %v, %seen : i4, i4
}
