// A process that drives q one nanosecond after a clock edge, in the form
// signal hoisting hands over, beside a continuous assignment that writes q a
// delta step after time 0 (found as random_ir module m595 of seed 51,
// reduced by hand). The clock never rises, so the process never writes and
// q holds 1 from the continuous assignment; a register in its place would
// write its start (0) one nanosecond after time 0, over that 1.
hw.module @delayed_register_write(%d_in: i8) -> (i8) {
  %true = hw.constant true
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %clk = vesk.sig name "clk" %true : i1
  vesk.drv %q, %c1 after %delta : i8
  %clk0 = vesk.prb %clk : i1
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk0 : i1), ^check(%clk0 : i1)
  ^check(%past: i1):
    %n = comb.xor %past, %true : i1
    %rise = comb.and %n, %clk0 : i1
    cf.cond_br %rise, ^wait(%d_in, %true : i8, i1), ^wait(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %ns if %r#1 : i8
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
