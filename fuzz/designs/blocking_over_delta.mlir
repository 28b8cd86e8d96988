// A blocking drive after a delta drive of the same signal must not cancel
// the delta drive (found as random_ir module m1147 of seed 51, reduced by
// hand). The process writes a <= x; a = 3, so a holds 3 for one epsilon and
// then x; b takes the same two drives only on some paths.
hw.module @blocking_over_delta(%x: i4, %c: i1) -> (i4, i4) {
  %c3 = hw.constant 3 : i4
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig name "a" %c0 : i4
  %b = vesk.sig name "b" %c0 : i4
  vesk.process {
    cf.br ^loop
  ^loop:
    vesk.drv %a, %x after %delta : i4
    vesk.drv %a, %c3 after %eps : i4
    vesk.wait (%x : i4), ^loop
  }
  vesk.process {
    cf.br ^top
  ^top:
    cf.cond_br %c, ^drive, ^join
  ^drive:
    vesk.drv %b, %x after %delta : i4
    cf.br ^join
  ^join:
    vesk.drv %b, %c3 after %eps if %c : i4
    vesk.wait (%x, %c : i4, i1), ^top
  }
  %pa = vesk.prb %a : i4
  %pb = vesk.prb %b : i4
  hw.output %pa, %pb : i4, i4
}
