// Mismatch after vesk-sig2reg (found by diff.py, random_ir module m90 of seed 1).
//   korvel-opt --pass-pipeline='builtin.module(hw.module(vesk-sig2reg))' THIS -o OUT
//   korvel-sim --compare THIS OUT --random 1 --steps 200
// A continuous drive through a dynamic slice writes the two bits at the
// current offset; bits written at an earlier offset keep what was written
// (a drive writes, nothing un-writes it). Signal promotion rebuilds the
// value as the initial value with only the current slice replaced, so the
// bits of earlier offsets fall back to the initial value.
// Stimulus `10 i=1` then `20 i=2`: the signal goes 0b0101 -> 0b0100 (at 0,
// bits 0-1 = 00) -> 0b0010 (bits 1-2 = 01) -> 0b1010 (bits 2-3 = 10, bit 1
// keeps its 1): 10 out0=0x2, 20 out0=0xa. After promotion: 0x3, then 0x9.
hw.module @dynamic_slice_drive(%i: i2) -> (i4) {
  %c5 = hw.constant 5 : i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c5 : i4
  %part = vesk.sig.extract %s from %i : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  vesk.drv %part, %i after %delta : i2
  %v = vesk.prb %s : i4
  hw.output %v : i4
}
