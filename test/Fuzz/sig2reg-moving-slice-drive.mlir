// A continuous drive through a slice whose index moves writes the bits it
// points at now; the bits it wrote at earlier indices keep what it wrote.
// Promotion used to rebuild the value as the initial value with only the
// current slice replaced (broken.mlir), which the differential comparison
// must catch; the signal now stays, and the comparison finds nothing.
// RUN: split-file %s %t

// From 0b0101: i = 1 writes 01 at bit 1 (0b0010 after the first drive at
// i = 0 wrote 00), i = 2 writes 10 at bit 2 and bit 1 keeps its 1.
// RUN: korvel-sim %t/design.mlir --stimulus %t/steps.stim | FileCheck %s --check-prefix=TRACE
// RUN: korvel-opt %t/design.mlir --vesk-sig2reg -o %t/promoted.mlir
// RUN: korvel-sim %t/promoted.mlir --stimulus %t/steps.stim | FileCheck %s --check-prefix=TRACE
// TRACE:      10 out0=0x2
// TRACE-NEXT: 20 out0=0xa

// RUN: sh -c 'korvel-sim --compare %t/design.mlir %t/promoted.mlir --random 1 --steps 50; echo "exit $?"' | FileCheck %s --check-prefix=EXACT
// EXACT:      equal: 49 steps compared after a warm-up of 1
// EXACT-NEXT: exit 0

// RUN: sh -c 'korvel-sim --compare %t/design.mlir %t/broken.mlir --random 1 --steps 50; echo "exit $?"' | FileCheck %s --check-prefix=BROKEN
// BROKEN:      mismatch at step 1:
// BROKEN-NEXT: design.mlir: 20 out0=0xc
// BROKEN-NEXT: broken.mlir: 20 out0=0x4
// BROKEN-NEXT: exit 1

//--- steps.stim
10 i=1
20 i=2

//--- design.mlir
hw.module @moving_slice(%i: i2) -> (i4) {
  %c5 = hw.constant 5 : i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c5 : i4
  %part = vesk.sig.extract %s from %i : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  vesk.drv %part, %i after %delta : i2
  %v = vesk.prb %s : i4
  hw.output %v : i4
}

//--- broken.mlir
hw.module @moving_slice(%i: i2) -> (i4) {
  %c5 = hw.constant 5 : i4
  %c3 = hw.constant 3 : i4
  %ones = hw.constant -1 : i4
  %z = hw.constant 0 : i2
  %idx = comb.concat %z, %i : i2, i2
  %mask = comb.shl %c3, %idx : i4
  %clear = comb.xor %mask, %ones : i4
  %kept = comb.and %clear, %c5 : i4
  %late = vesk.delay %i by #vesk.time<0ns, 1d, 0e> : i2
  %wide = comb.concat %z, %late : i2, i2
  %bits = comb.shl %wide, %idx : i4
  %v = comb.or %bits, %kept : i4
  hw.output %v : i4
}
