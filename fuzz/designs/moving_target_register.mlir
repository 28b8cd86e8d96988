// A clocked process whose drive writes the bit an input selects (found as
// random_ir module m3020 of seed 1, reduced by hand). The process's enable
// holds from a rising edge to its next activation, so a change of i only
// moves the write while it holds; a register's drive has no enable and
// would write its value wherever i points at any time, from time 0 on.
// Register inference must leave such a process alone. With --races the
// pipeline still differs: the clock's one-epsilon copy is promoted, and the
// source's race between the index and the clock then goes one way at a
// rising edge and the other at a falling one, which the race test (one
// order for the whole run) cannot attribute; fuzz-diff-smoke expects it.
hw.module @moving_target_register(%clk_in: i1, %d_in: i1, %i_in: i2) -> (i4) {
  %c5 = hw.constant 5 : i4
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  vesk.drv %clk, %clk_in after %eps : i1
  %q = vesk.sig name "q" %c5 : i4
  %bit = vesk.sig.extract %q from %i_in : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %c = vesk.prb %clk : i1
  %r:2 = vesk.process -> i1, i1 {
    cf.br ^wait(%false, %false : i1, i1)
  ^wait(%v: i1, %en: i1):
    vesk.wait yield (%v, %en : i1, i1), (%c : i1), ^check(%c : i1)
  ^check(%c0: i1):
    %true = hw.constant true
    %n = comb.xor %c0, %true : i1
    %rise = comb.and %n, %c : i1
    cf.cond_br %rise, ^wait(%d_in, %true : i1, i1), ^wait(%false, %false : i1, i1)
  }
  vesk.drv %bit, %r#0 after %delta if %r#1 : i1
  %out = vesk.prb %q : i4
  hw.output %out : i4
}
