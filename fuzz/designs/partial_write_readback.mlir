// always @* begin y[0] = a; if (s) y[1] = b; end   (@* lists y too)
// y[1] holds while s is 0: this process keeps state and is no
// combinational logic.
hw.module @partial_write_readback(%a_in: i1, %b_in: i1, %s_in: i1) -> (i2) {
  %false = hw.constant false
  %z2 = hw.constant 0 : i2
  %c0 = hw.constant 0 : i1
  %c1 = hw.constant 1 : i1
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %false : i1
  %s = vesk.sig name "s" %false : i1
  %y = vesk.sig name "y" %z2 : i2
  vesk.drv %a, %a_in after %eps : i1
  vesk.drv %b, %b_in after %eps : i1
  vesk.drv %s, %s_in after %eps : i1
  %y0 = vesk.sig.extract %y from %c0 : (!vesk.ref<i2>, i1) -> !vesk.ref<i1>
  %y1 = vesk.sig.extract %y from %c1 : (!vesk.ref<i2>, i1) -> !vesk.ref<i1>
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i1
    %bv = vesk.prb %b : i1
    %sv = vesk.prb %s : i1
    %yv = vesk.prb %y : i2
    vesk.drv %y0, %av after %eps : i1
    cf.cond_br %sv, ^set, ^done
  ^set:
    vesk.drv %y1, %bv after %eps : i1
    cf.br ^done
  ^done:
    vesk.wait (%av, %bv, %sv, %yv : i1, i1, i1, i2), ^body
  }
  %out = vesk.prb %y : i2
  hw.output %out : i2
}
