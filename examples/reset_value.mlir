// An active-high asynchronous reset whose reset value is computed from an
// input:
//   always @(posedge clk or posedge rst) q <= rst ? {init, 4'h0} : d;
hw.module @reset_value(%clk_in: i1, %rst_in: i1, %init_in: i4, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %rst = vesk.sig name "rst" %false : i1
  %init = vesk.sig name "init" %c0_4 : i4
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %rst, %rst_in after %eps : i1
  vesk.drv %init, %init_in after %eps : i4
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    %rst0 = vesk.prb %rst : i1
    vesk.wait (%clk0, %rst0 : i1, i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %rst1 = vesk.prb %rst : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rst_rise = comb.and %nrst0, %rst1 : i1
    %trigger = comb.or %rise, %rst_rise : i1
    cf.cond_br %trigger, ^event, ^wait
  ^event:
    %r = vesk.prb %rst : i1
    cf.cond_br %r, ^reset, ^load
  ^reset:
    %iv = vesk.prb %init : i4
    %rv = comb.concat %iv, %c0_4 : i4, i4
    vesk.drv %q, %rv after %delta : i8
    cf.br ^wait
  ^load:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
