// Two steps with an active-low asynchronous reset that starts them over:
//   always begin : steps
//     @(posedge clk or negedge rst_n)
//       if (!rst_n) begin q <= 0; disable steps; end else q <= a;
//     @(posedge clk or negedge rst_n)
//       if (!rst_n) begin q <= 0; disable steps; end else q <= q + b;
//   end
hw.module @reset_steps(%clk_in: i1, %rst_n_in: i1, %a_in: i8, %b_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %rst_n = vesk.sig name "rst_n" %false : i1
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %rst_n, %rst_n_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.process {
    cf.br ^wait1
  ^wait1:
    %clk0 = vesk.prb %clk : i1
    %rst0 = vesk.prb %rst_n : i1
    vesk.wait (%clk0, %rst0 : i1, i1), ^check1
  ^check1:
    %clk1 = vesk.prb %clk : i1
    %rst1 = vesk.prb %rst_n : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise1 = comb.and %nclk0, %clk1 : i1
    %nrst1 = comb.xor %rst1, %true : i1
    %fall1 = comb.and %rst0, %nrst1 : i1
    %event1 = comb.or %rise1, %fall1 : i1
    cf.cond_br %event1, ^test1, ^wait1
  ^test1:
    %in_reset1 = comb.xor %rst1, %true : i1
    cf.cond_br %in_reset1, ^reset, ^step1
  ^step1:
    %va = vesk.prb %a : i8
    vesk.drv %q, %va after %delta : i8
    cf.br ^wait2
  ^wait2:
    %clk2 = vesk.prb %clk : i1
    %rst2 = vesk.prb %rst_n : i1
    vesk.wait (%clk2, %rst2 : i1, i1), ^check2
  ^check2:
    %clk3 = vesk.prb %clk : i1
    %rst3 = vesk.prb %rst_n : i1
    %true2 = hw.constant true
    %nclk2 = comb.xor %clk2, %true2 : i1
    %rise2 = comb.and %nclk2, %clk3 : i1
    %nrst3 = comb.xor %rst3, %true2 : i1
    %fall2 = comb.and %rst2, %nrst3 : i1
    %event2 = comb.or %rise2, %fall2 : i1
    cf.cond_br %event2, ^test2, ^wait2
  ^test2:
    %in_reset2 = comb.xor %rst3, %true2 : i1
    cf.cond_br %in_reset2, ^reset, ^step2
  ^step2:
    %vq = vesk.prb %q : i8
    %vb = vesk.prb %b : i8
    %n = comb.add %vq, %vb : i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait1
  ^reset:
    %zero = hw.constant 0 : i8
    vesk.drv %q, %zero after %delta : i8
    cf.br ^wait1
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
