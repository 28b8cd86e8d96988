// A register that loads on the falling edge of its clock:
//   always @(negedge clk) q <= d;
hw.module @falling_edge(%clk_in: i1, %d_in: i4) -> (i4) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i4
  %q = vesk.sig name "q" %c0 : i4
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i4
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk1 = comb.xor %clk1, %true : i1
    %fall = comb.and %clk0, %nclk1 : i1
    cf.cond_br %fall, ^load, ^wait
  ^load:
    %v = vesk.prb %d : i4
    vesk.drv %q, %v after %delta : i4
    cf.br ^wait
  }
  %out = vesk.prb %q : i4
  hw.output %out : i4
}
