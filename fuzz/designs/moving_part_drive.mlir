// A process drives bits of a signal at an index that a module input chooses
// (found as random_ir module m195_1 of seed 61, reduced by hand). The drive
// runs once, at time 0, and writes the bits the index selects then; moved out
// of the process it would become a continuous drive that writes the same
// value again wherever the index moves.
hw.module @moving_part_drive(%x: i4, %i: i3) -> (i8) {
  %c85 = hw.constant 85 : i8
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v = vesk.sig name "v" %c85 : i8
  %bits = vesk.sig.extract %v from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.process {
    vesk.drv %bits, %x after %ns : i4
    vesk.halt
  }
  %vo = vesk.prb %v : i8
  hw.output %vo : i8
}
