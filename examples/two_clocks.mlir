// Two clock domains: a counter on clk_a and a register capturing it on clk_b.
//   always @(posedge clk_a) cnt <= cnt + 1;
//   always @(posedge clk_b) cap <= cnt;
hw.module @two_clocks(%clk_a_in: i1, %clk_b_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk_a = vesk.sig name "clk_a" %false : i1
  %clk_b = vesk.sig name "clk_b" %false : i1
  %cnt = vesk.sig name "cnt" %c0 : i8
  %cap = vesk.sig name "cap" %c0 : i8
  vesk.drv %clk_a, %clk_a_in after %eps : i1
  vesk.drv %clk_b, %clk_b_in after %eps : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %a0 = vesk.prb %clk_a : i1
    vesk.wait (%a0 : i1), ^check
  ^check:
    %a1 = vesk.prb %clk_a : i1
    %true = hw.constant true
    %na0 = comb.xor %a0, %true : i1
    %rise = comb.and %na0, %a1 : i1
    cf.cond_br %rise, ^count, ^wait
  ^count:
    %v = vesk.prb %cnt : i8
    %one = hw.constant 1 : i8
    %n = comb.add %v, %one : i8
    vesk.drv %cnt, %n after %delta : i8
    cf.br ^wait
  }
  vesk.process {
    cf.br ^wait
  ^wait:
    %b0 = vesk.prb %clk_b : i1
    vesk.wait (%b0 : i1), ^check
  ^check:
    %b1 = vesk.prb %clk_b : i1
    %true = hw.constant true
    %nb0 = comb.xor %b0, %true : i1
    %rise = comb.and %nb0, %b1 : i1
    cf.cond_br %rise, ^capture, ^wait
  ^capture:
    %v = vesk.prb %cnt : i8
    vesk.drv %cap, %v after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %cap : i8
  hw.output %out : i8
}
