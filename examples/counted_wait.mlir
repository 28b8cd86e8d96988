// Accumulates three samples on three edges, then clears on a fourth:
//   always begin
//     for (i = 0; i < 3; i++) @(posedge clk) acc <= acc + d;
//     @(posedge clk) acc <= 0;
//   end
hw.module @counted_wait(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %acc = vesk.sig name "acc" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    %zero = hw.constant 0 : i2
    cf.br ^head(%zero : i2)
  ^head(%i: i2):
    %three = hw.constant 3 : i2
    %more = comb.icmp ult %i, %three : i2
    cf.cond_br %more, ^wait1, ^wait2
  ^wait1:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check1
  ^check1:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise1 = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise1, ^body, ^wait1
  ^body:
    %cur = vesk.prb %acc : i8
    %v = vesk.prb %d : i8
    %sum = comb.add %cur, %v : i8
    vesk.drv %acc, %sum after %delta : i8
    %one = hw.constant 1 : i2
    %next = comb.add %i, %one : i2
    cf.br ^head(%next : i2)
  ^wait2:
    %clk2 = vesk.prb %clk : i1
    vesk.wait (%clk2 : i1), ^check2
  ^check2:
    %clk3 = vesk.prb %clk : i1
    %true2 = hw.constant true
    %nclk2 = comb.xor %clk2, %true2 : i1
    %rise2 = comb.and %nclk2, %clk3 : i1
    cf.cond_br %rise2, ^clear, ^wait2
  ^clear:
    %c0_2 = hw.constant 0 : i8
    vesk.drv %acc, %c0_2 after %delta : i8
    %zero2 = hw.constant 0 : i2
    cf.br ^head(%zero2 : i2)
  }
  %out = vesk.prb %acc : i8
  hw.output %out : i8
}
