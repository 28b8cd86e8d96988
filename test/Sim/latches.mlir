// RUN: split-file %s %t
// RUN: korvel-sim %t/latch.mlir --stimulus %t/latch.stim | FileCheck %s

//--- latch.stim
10 d=5
20 en=1
30 d=6
40 en=0 d=7
50 d=8
60 en=1
70 en=0

//--- latch.mlir
// out0: starts at zero and holds it while closed (10); follows d while open
// (20, 30); when the enable falls in the step where d changes, keeps the
// value from before (40).
// out1: a latch that reads another one: transparent latches pass values on
// in the same step.
// CHECK:      10 out0=0x0 out1=0x0
// CHECK-NEXT: 20 out0=0x5 out1=0x5
// CHECK-NEXT: 30 out0=0x6 out1=0x6
// CHECK-NEXT: 40 out0=0x6 out1=0x6
// CHECK-NEXT: 50 out0=0x6 out1=0x6
// CHECK-NEXT: 60 out0=0x8 out1=0x8
// CHECK-NEXT: 70 out0=0x8 out1=0x8
hw.module @latch(%en: i1, %d: i4) -> (i4, i4) {
  %q = seq.latch %d enable %en {name = "q"} : i4
  %r = seq.latch %q enable %en {name = "r"} : i4
  hw.output %q, %r : i4, i4
}
