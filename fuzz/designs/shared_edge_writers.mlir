// Two processes write q, one on each edge of clk, and a combinational region
// writes it a nanosecond after a change of e while en is high. Whichever
// writes last stands in q, and a process's next write may bring back the
// value a register in its place would already hold; such a register would
// write nothing, and q would keep the other writer's value.
hw.module @shared_writers(%clk: i1, %d: i8, %e: i8, %en: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^wait(%d, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
  %s:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en0: i1):
    vesk.wait yield (%v, %en0 : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk = comb.xor %clk, %true : i1
    %fall = comb.and %clk0, %nclk : i1
    cf.cond_br %fall, ^wait(%e, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %s#0 after %delta if %s#1 : i8
  vesk.combinational {
    vesk.drv %q, %e after %ns if %en : i8
    vesk.yield
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
