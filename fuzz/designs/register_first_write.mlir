// A process that writes q on rising clock edges, beside a continuous
// assignment that writes q a delta step after en rises. The process's first
// write brings q's start value back: 0, over the assignment's 2. A register
// in its place would start at 0, write that at time 0, and write nothing on
// the edge, its value being unchanged, so q would keep the assignment's 2.
hw.module @register_first_write(%en: i1, %clk: i1) -> (i4) {
  %true = hw.constant true
  %false = hw.constant false
  %c0 = hw.constant 0 : i4
  %c2 = hw.constant 2 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i4
  %clks = vesk.sig name "clk" %false : i1
  vesk.drv %clks, %clk after %eps : i1
  %c = vesk.prb %clks : i1
  vesk.drv %q, %c2 after %delta if %en : i4
  %r:2 = vesk.process -> i4, i1 {
    cf.br ^wait(%c0, %false : i4, i1)
  ^wait(%v: i4, %e: i1):
    vesk.wait yield (%v, %e : i4, i1), (%c : i1), ^check(%c : i1)
  ^check(%old: i1):
    %n = comb.xor %old, %true : i1
    %rise = comb.and %n, %c : i1
    cf.cond_br %rise, ^edge, ^wait(%c0, %false : i4, i1)
  ^edge:
    cf.br ^wait(%c0, %true : i4, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i4
  %out = vesk.prb %q : i4
  hw.output %out : i4
}
