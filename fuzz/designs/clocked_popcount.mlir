// always @(posedge clk) begin cnt = 0; for (i = 0; i < 8; i = i + 1)
//   cnt = cnt + d[i]; q <= cnt; end
// The loop's value on the clock edge must reach the register.
hw.module @clocked_popcount(%clk_in: i1, %d_in: i8) -> (i4) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %z4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %z4 : i4
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %dv = vesk.prb %d : i8
    %i0 = hw.constant 0 : i4
    cf.br ^head(%i0, %z4 : i4, i4)
  ^head(%i: i4, %acc: i4):
    %eight = hw.constant 8 : i4
    %go = comb.icmp ult %i, %eight : i4
    cf.cond_br %go, ^body, ^done
  ^body:
    %i8 = comb.concat %c0_4, %i : i4, i4
    %sh = comb.shru %dv, %i8 : i8
    %bit = comb.extract %sh from 0 : (i8) -> i1
    %b4 = comb.concat %c0_3, %bit : i3, i1
    %acc2 = comb.add %acc, %b4 : i4
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    cf.br ^head(%i2, %acc2 : i4, i4)
  ^done:
    vesk.drv %q, %acc after %delta : i4
    cf.br ^wait
  }
  %c0_4 = hw.constant 0 : i4
  %c0_3 = hw.constant 0 : i3
  %out = vesk.prb %q : i4
  hw.output %out : i4
}
