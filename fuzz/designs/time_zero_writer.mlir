// A register must not add a write at time 0 where another drive writes the
// same bits (found as random_ir modules m132 and m324 of seed 21, reduced by
// hand). The process never drives q: its clock never rises. So q holds what
// the continuous assignment writes one epsilon after time 0, while a
// register built from the process would write its own start there too, and
// the last of the two writes would win.
hw.module @time_zero_writer(%d_in: i8) -> (i8) {
  %true = hw.constant true
  %c1 = hw.constant 1 : i8
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c1 : i8
  %clk = vesk.sig name "clk" %true : i1
  vesk.drv %q, %c5 after %eps : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    vesk.drv %q, %d_in after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
