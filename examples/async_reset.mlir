// A register with an active-low asynchronous reset:
//   always @(posedge clk or negedge rst_n) q <= !rst_n ? 0 : d;
hw.module @async_reset(%clk_in: i1, %rst_n_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %rst_n = vesk.sig name "rst_n" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %rst_n, %rst_n_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    %rst0 = vesk.prb %rst_n : i1
    vesk.wait (%clk0, %rst0 : i1, i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %rst1 = vesk.prb %rst_n : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    %nrst1 = comb.xor %rst1, %true : i1
    %fall = comb.and %rst0, %nrst1 : i1
    %trigger = comb.or %rise, %fall : i1
    cf.cond_br %trigger, ^event, ^wait
  ^event:
    %r = vesk.prb %rst_n : i1
    %true2 = hw.constant true
    %in_reset = comb.xor %r, %true2 : i1
    cf.cond_br %in_reset, ^reset, ^load
  ^reset:
    vesk.drv %q, %c0 after %delta : i8
    cf.br ^wait
  ^load:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
