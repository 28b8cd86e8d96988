// A register built from a signal whose constant initial value is a float
// starts at the IEEE bits of that value (found as random_ir module m782 of
// seed 21, reduced by hand). The clock never rises, so s keeps 1.5
// (0x3fc00000); the process below wakes whenever s changes and counts its
// wake-ups, so a register that starts at zero and writes it at time 0 shows
// in the count as well as in s.
hw.module @float_register_start(%d_in: f32) -> (f32, i8) {
  %true = hw.constant true
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %init = arith.constant 1.5 : f32
  %s = vesk.sig name "s" %init : f32
  %clk = vesk.sig name "clk" %true : i1
  %wakes = vesk.sig name "wakes" %c0 : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    vesk.drv %s, %d_in after %delta : f32
    cf.br ^wait
  }
  %sv = vesk.prb %s : f32
  vesk.process {
    cf.br ^wait
  ^wait:
    vesk.wait (%sv : f32), ^count
  ^count:
    %w = vesk.prb %wakes : i8
    %w1 = comb.add %w, %c1 : i8
    vesk.drv %wakes, %w1 after %delta : i8
    cf.br ^wait
  }
  %wv = vesk.prb %wakes : i8
  hw.output %sv, %wv : f32, i8
}
