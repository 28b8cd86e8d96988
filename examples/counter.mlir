// A counter with an enable, as a front end writes it: ports are copied into
// signals, the process waits on the clock, detects the rising edge itself and
// drives the next value one delta later.
hw.module @counter(%clk_in: i1, %en_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %en = vesk.sig name "en" %false : i1
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %en, %en_in after %eps : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %e = vesk.prb %en : i1
    cf.cond_br %e, ^inc, ^wait
  ^inc:
    %v = vesk.prb %q : i8
    %c1 = hw.constant 1 : i8
    %n = comb.add %v, %c1 : i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
