// A process that re-drives a signal each time it runs wins over another
// driver of the same bits that wrote in between (found as random_ir modules
// of seed 31, reduced by hand). Here the continuous assignment writes b one
// nanosecond after b changes, and the next clock change writes a back, even
// when a has not changed. A drive hoisted out of the process would only
// write when a changes and would leave b's write standing.
hw.module @reasserted_drive(%clk: i1, %a: i1, %b: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %b after %ns : i1
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %s, %a after %eps : i1
    vesk.wait (%clk : i1), ^body
  }
  %v = vesk.prb %s : i1
  hw.output %v : i1
}

// The same with parts: the process writes bits [3:0] of v, which overlap
// the bits [5:2] that the continuous assignment writes; bits [7:6] come from
// a second process and compete with nothing.
hw.module @reasserted_part(%clk: i1, %a: i4, %b: i4, %c: i2) -> (i8) {
  %z8 = hw.constant 0 : i8
  %c0 = hw.constant 0 : i3
  %c2 = hw.constant 2 : i3
  %c6 = hw.constant 6 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v = vesk.sig name "v" %z8 : i8
  %lo = vesk.sig.extract %v from %c0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %mid = vesk.sig.extract %v from %c2 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %hi = vesk.sig.extract %v from %c6 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  vesk.drv %mid, %b after %ns : i4
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %lo, %a after %eps : i4
    vesk.wait (%clk : i1), ^body
  }
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %hi, %c after %eps : i2
    vesk.wait (%clk : i1), ^body
  }
  %o = vesk.prb %v : i8
  hw.output %o : i8
}
