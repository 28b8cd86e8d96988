// A process that wakes on a rising clock reads a continuous assignment of
// the inverted clock. Both signals take their port's change one epsilon
// later, in the same step, so the process reads the new inverted clock, 0,
// at every rising edge. A promoted clock that changed one epsilon before
// the promoted inverted clock would let the process read the old 1.
hw.module @clock_derived_read(%clk_in: i1) -> (i1) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %false = hw.constant false
  %true = hw.constant true
  %clk = vesk.sig name "clk" %false : i1
  vesk.drv %clk, %clk_in after %eps : i1
  %n = comb.xor %clk_in, %true : i1
  %a = vesk.sig name "a" %false : i1
  vesk.drv %a, %n after %eps : i1
  %pc = vesk.prb %clk : i1
  %pa = vesk.prb %a : i1
  %q = vesk.sig name "q" %false : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    vesk.wait (%pc : i1), ^check(%pc : i1)
  ^check(%old: i1):
    %low = comb.xor %old, %true : i1
    %rise = comb.and %low, %pc : i1
    cf.cond_br %rise, ^fire, ^wait
  ^fire:
    vesk.drv %q, %pa after %delta : i1
    cf.br ^wait
  }
  %pq = vesk.prb %q : i1
  hw.output %pq : i1
}
