// always @(posedge clk) begin done = 0; pos = 0;
//   for (i = 0; i < 2 && !done; i = i + 1) begin pos = x[i]; done = 1; end
//   q <= {1'b0, pos}; end
// The loop leaves after its first pass: q takes x[0], not x[1].
hw.module @early_exit_loop(%clk_in: i1, %x_in: i2) -> (i2) {
  %false = hw.constant false
  %true = hw.constant true
  %z2 = hw.constant 0 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %x = vesk.sig name "x" %z2 : i2
  %q = vesk.sig name "q" %z2 : i2
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %x, %x_in after %eps : i2
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %xv = vesk.prb %x : i2
    %i0 = hw.constant 0 : i2
    cf.br ^head(%i0, %false, %false : i2, i1, i1)
  ^head(%i: i2, %done: i1, %pos: i1):
    %two = hw.constant 2 : i2
    %lt = comb.icmp ult %i, %two : i2
    %notdone = comb.xor %done, %true : i1
    %go = comb.and %lt, %notdone : i1
    cf.cond_br %go, ^body, ^exit
  ^body:
    %i2w = comb.concat %false, %i : i1, i2
    %xw = comb.concat %false, %xv : i1, i2
    %sh = comb.shru %xw, %i2w : i3
    %bit = comb.extract %sh from 0 : (i3) -> i1
    %one = hw.constant 1 : i2
    %inext = comb.add %i, %one : i2
    cf.br ^head(%inext, %true, %bit : i2, i1, i1)
  ^exit:
    %qv = comb.concat %false, %pos : i1, i1
    vesk.drv %q, %qv after %delta : i2
    cf.br ^wait
  }
  %out = vesk.prb %q : i2
  hw.output %out : i2
}
