// A register whose signal has another writer still starts at the signal's
// initial value (found as random_ir module m1633 of seed 1, reduced by hand).
// q starts at 1 and has two writers, each on rising edges that never come:
// a process on edges of c, and the register of a process on edges of q
// itself. Without a preset the register wrote 0 into q at time 0, which no
// writer of the source ever does.
hw.module @shared_register_start(%d_in: i1) -> (i1) {
  %true = hw.constant true
  %false = hw.constant false
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %c = vesk.sig name "c" %true : i1
  %q = vesk.sig name "q" %true : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %c0 = vesk.prb %c : i1
    vesk.wait (%c0 : i1), ^check
  ^check:
    %c1 = vesk.prb %c : i1
    %n = comb.xor %c0, %true : i1
    %rise = comb.and %n, %c1 : i1
    cf.cond_br %rise, ^write, ^wait
  ^write:
    vesk.drv %q, %d_in after %ns : i1
    cf.br ^wait
  }
  %clk = vesk.prb %q : i1
  %r:2 = vesk.process -> i1, i1 {
    cf.br ^wait(%false : i1)
  ^wait(%en: i1):
    vesk.wait yield (%d_in, %en : i1, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk : i1
    cf.cond_br %rise, ^write, ^wait(%false : i1)
  ^write:
    cf.br ^wait(%true : i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i1
  %out = vesk.prb %q : i1
  hw.output %out : i1
}
