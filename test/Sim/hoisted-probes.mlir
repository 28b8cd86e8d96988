// RUN: split-file %s %t
// RUN: korvel-sim %t/in-process.mlir --stimulus %t/stim | FileCheck %s
// RUN: korvel-sim %t/carried.mlir --stimulus %t/stim | FileCheck %s
// RUN: korvel-sim %t/observed.mlir --stimulus %t/stim | FileCheck %s

// A process restores s whenever k clears it, with a blocking drive, and
// counts its runs in n: `always @(s) if (!s) s = 1;`. A module-level
// continuous drive clears s one delta after k rises. The process is not
// woken by its own drive, wherever its probe of s stands: inside the
// process, at module level and carried to the wait in a block argument
// (the form signal hoisting gives it), or at module level and observed
// directly. The wake-up test sees the drive before it lands, so the hoisted
// forms neither oscillate nor run once more when it lands.
// outputs: s, n
// CHECK:      10 out0=0x1 out1=0x1
// CHECK-NEXT: 20 out0=0x1 out1=0x1
// CHECK-NEXT: 30 out0=0x1 out1=0x2

//--- stim
10 k=1
20 k=0
30 k=1

//--- in-process.mlir
hw.module @restore(%k: i1) -> (i1, i4) {
  %false = hw.constant false
  %true = hw.constant true
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %true : i1
  vesk.drv %s, %false after %delta if %k : i1
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%count: i4):
    %v = vesk.prb %s : i1
    vesk.wait yield (%count : i4), (%v : i1), ^bb2
  ^bb2:
    %next = comb.add %count, %c1 : i4
    %now = vesk.prb %s : i1
    cf.cond_br %now, ^bb1(%next : i4), ^bb3
  ^bb3:
    vesk.drv %s, %v after %eps : i1
    cf.br ^bb1(%next : i4)
  }
  %p = vesk.prb %s : i1
  hw.output %p, %n : i1, i4
}

//--- carried.mlir
hw.module @restore(%k: i1) -> (i1, i4) {
  %false = hw.constant false
  %true = hw.constant true
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %true : i1
  %p = vesk.prb %s : i1
  vesk.drv %s, %false after %delta if %k : i1
  %n = vesk.process -> i4 {
    cf.br ^bb1(%p, %false, %c0 : i1, i1, i4)
  ^bb1(%v: i1, %en: i1, %count: i4):
    vesk.drv %s, %v after %eps if %en : i1
    vesk.wait yield (%count : i4), (%v : i1), ^bb2(%v : i1)
  ^bb2(%old: i1):
    %next = comb.add %count, %c1 : i4
    cf.cond_br %p, ^bb1(%p, %false, %next : i1, i1, i4), ^bb1(%old, %true, %next : i1, i1, i4)
  }
  hw.output %p, %n : i1, i4
}

//--- observed.mlir
hw.module @restore(%k: i1) -> (i1, i4) {
  %false = hw.constant false
  %true = hw.constant true
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %true : i1
  %p = vesk.prb %s : i1
  vesk.drv %s, %false after %delta if %k : i1
  %n = vesk.process -> i4 {
    cf.br ^bb1(%false, %c0 : i1, i4)
  ^bb1(%en: i1, %count: i4):
    vesk.drv %s, %true after %eps if %en : i1
    vesk.wait yield (%count : i4), (%p : i1), ^bb2
  ^bb2:
    %next = comb.add %count, %c1 : i4
    %low = comb.xor %p, %true : i1
    cf.br ^bb1(%low, %next : i1, i4)
  }
  hw.output %p, %n : i1, i4
}
