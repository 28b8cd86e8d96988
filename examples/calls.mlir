// Functions called from the module body and from a clocked process.
//   function parity(x) ...; function sat_inc(x) ...;
//   assign p = parity(a);
//   always @(posedge clk) q <= sat_inc(q);
func.func private @parity(%x: i8) -> i1 {
  %lo = comb.extract %x from 0 : (i8) -> i4
  %hi = comb.extract %x from 4 : (i8) -> i4
  %f = comb.xor %lo, %hi : i4
  %b0 = comb.extract %f from 0 : (i4) -> i1
  %b1 = comb.extract %f from 1 : (i4) -> i1
  %b2 = comb.extract %f from 2 : (i4) -> i1
  %b3 = comb.extract %f from 3 : (i4) -> i1
  %p = comb.xor %b0, %b1, %b2, %b3 : i1
  return %p : i1
}

func.func private @sat_inc(%x: i8) -> i8 {
  %max = hw.constant 255 : i8
  %full = comb.icmp eq %x, %max : i8
  cf.cond_br %full, ^keep, ^inc
^keep:
  return %x : i8
^inc:
  %one = hw.constant 1 : i8
  %n = comb.add %x, %one : i8
  return %n : i8
}

hw.module @calls(%clk_in: i1, %a: i8) -> (i1, i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  %p = func.call @parity(%a) : (i8) -> i1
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
    cf.cond_br %rise, ^load, ^wait
  ^load:
    %v = vesk.prb %q : i8
    %n = func.call @sat_inc(%v) : (i8) -> i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %p, %out : i1, i8
}
