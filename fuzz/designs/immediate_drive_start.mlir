// A process that sees a continuous assignment land at time 0 (found as
// random_ir module m1166 of seed 21 after signal promotion, reduced by
// hand). The signal starts at 0 and takes the 1 its drive writes one
// epsilon into time 0; the process wakes on that change and holds what it
// then reads. A promoted value that is 1 from the start never wakes it.
hw.module @immediate_drive_start(%p_in: i4) -> (i4, i1) {
  %false = hw.constant false
  %c0_i2 = hw.constant 0 : i2
  %c2 = hw.constant 2 : i4
  %c7 = hw.constant 7 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %src = vesk.sig name "src" %c7 : i4
  %bit = vesk.sig.extract %src from %c0_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %pb = vesk.prb %bit : i1
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %pb after %eps : i1
  %ps = vesk.prb %s : i1
  %r = vesk.process -> i4 {
    cf.br ^wait(%c2 : i4)
  ^wait(%v: i4):
    vesk.wait yield (%v : i4), (%ps : i1), ^woke
  ^woke:
    cf.br ^wait(%p_in : i4)
  }
  hw.output %r, %ps : i4, i1
}
