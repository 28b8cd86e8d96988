// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/stim | FileCheck %s

// A combinational region sets bit 0 of s with a blocking drive and reads s
// back; a continuous assignment writes all of s one delta later. When that
// write clears bit 0, the region runs again and would assert what it did
// before, so it schedules nothing; its probe still reads its own drive, and
// its wake-up test sees that drive too, so the step settles with the
// region's result 1 and s 0.
// CHECK:      10 out0=0x9 out1=0x9
// CHECK-NEXT: 20 out0=0x0 out1=0x1
// CHECK-NEXT: 30 out0=0x62 out1=0x63

//--- stim
10 p2=9
20 p2=0
30 p2=0x62

//--- design.mlir
hw.module @own_unscheduled_read(%p2: i8) -> (i8, i8) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %true = hw.constant true
  %c0_i3 = hw.constant 0 : i3
  %c0_i8 = hw.constant 0 : i8
  %s = vesk.sig %c0_i8 : i8
  %bit = vesk.sig.extract %s from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
  %r = vesk.combinational -> i8 {
    vesk.drv %bit, %true after %eps : i1
    %p = vesk.prb %s : i8
    vesk.yield %p : i8
  }
  vesk.drv %s, %p2 after %delta : i8
  %q = vesk.prb %s : i8
  hw.output %q, %r : i8, i8
}
