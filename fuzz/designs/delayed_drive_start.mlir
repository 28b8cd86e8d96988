// Signals whose bits hold their initial value for a while (found as
// random_ir module m233 of seed 11 after signal promotion, and by drive
// combining, reduced by hand). Until a delayed drive lands, the driven bits
// hold the initial value 5, and a process that reads them at time 0 keeps
// what it read; bits nothing drives keep the time-0 value of an initial
// value computed from an input, which a drive filling the gap with the live
// value would not.
hw.module @delayed_drive_start(%a: i1, %a_in: i4, %b_in: i1) -> (i8, i8, i4) {
  %c5 = hw.constant 5 : i8
  %c3 = hw.constant 3 : i8
  %c0_i2 = hw.constant 0 : i2
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %s = vesk.sig name "s" %c5 : i8
  vesk.drv %s, %c3 after %delta : i8
  %v = vesk.prb %s : i8
  %r = vesk.process -> i8 {
    vesk.wait yield (%v : i8), (%true : i1), ^bb1
  ^bb1:
    vesk.halt %v : i8
  }
  %later = vesk.sig name "later" %c5 : i8
  %wide = comb.concat %c0_i2, %a_in, %b_in, %a : i2, i4, i1, i1
  vesk.drv %later, %wide after %ns : i8
  %pl = vesk.prb %later : i8
  %partly = vesk.sig name "partly" %a_in : i4
  %low = vesk.sig.extract %partly from %c0_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  vesk.drv %low, %b_in after %eps : i1
  %pp = vesk.prb %partly : i4
  hw.output %r, %pl, %pp : i8, i8, i4
}
