// A transparent latch, as a combinational process that assigns its output
// only while the enable is high and waits on everything it reads:
//   always @* if (en) q = d;
hw.module @latch(%en_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %en = vesk.sig name "en" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %en, %en_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %e = vesk.prb %en : i1
    %v = vesk.prb %d : i8
    cf.cond_br %e, ^load, ^done
  ^load:
    vesk.drv %q, %v after %eps : i8
    cf.br ^done
  ^done:
    vesk.wait (%e, %v : i1, i8), ^body
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
