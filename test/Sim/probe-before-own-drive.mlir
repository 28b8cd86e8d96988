// RUN: split-file %s %t
// RUN: korvel-sim %t/in-process.mlir --stimulus %t/stim | FileCheck %s
// RUN: korvel-sim %t/hoisted.mlir --stimulus %t/stim | FileCheck %s

// A process probes s, then clears it with a blocking drive, and waits on the
// probe it took before the drive; n counts its runs. A continuous drive
// copies x into s one delta later. The wait compares against s as the
// process leaves it (cleared), so each change of x wakes it once, and its own
// clearing drive does not wake it again when it lands. The probe inside the
// process and the same probe hoisted to module level read alike.
// outputs: s, n
// CHECK:      10 out0=0x0 out1=0x1
// CHECK-NEXT: 20 out0=0x0 out1=0x2
// CHECK-NEXT: 30 out0=0x0 out1=0x2
// CHECK-NEXT: 40 out0=0x0 out1=0x3

//--- stim
10 x=3
20 x=7
30 y=1
40 x=1

//--- in-process.mlir
hw.module @clear(%x: i8, %y: i1) -> (i8, i4) {
  %c0 = hw.constant 0 : i8
  %z = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c0 : i8
  vesk.drv %s, %x after %delta : i8
  %n = vesk.process -> i4 {
    cf.br ^bb1(%z : i4)
  ^bb1(%count: i4):
    %v = vesk.prb %s : i8
    vesk.drv %s, %c0 after %eps : i8
    vesk.wait yield (%count : i4), (%v : i8), ^bb2
  ^bb2:
    %next = comb.add %count, %c1 : i4
    cf.br ^bb1(%next : i4)
  }
  %p = vesk.prb %s : i8
  hw.output %p, %n : i8, i4
}

//--- hoisted.mlir
hw.module @clear(%x: i8, %y: i1) -> (i8, i4) {
  %c0 = hw.constant 0 : i8
  %z = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c0 : i8
  %p = vesk.prb %s : i8
  vesk.drv %s, %x after %delta : i8
  %n = vesk.process -> i4 {
    cf.br ^bb1(%z : i4)
  ^bb1(%count: i4):
    vesk.drv %s, %c0 after %eps : i8
    vesk.wait yield (%count : i4), (%p : i8), ^bb2
  ^bb2:
    %next = comb.add %count, %c1 : i4
    cf.br ^bb1(%next : i4)
  }
  hw.output %p, %n : i8, i4
}
