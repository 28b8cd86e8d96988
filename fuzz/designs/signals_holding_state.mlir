// Module-level signals that hold state a plain value would not (found as
// random_ir modules of seeds 1 and 5 after signal promotion, reduced by
// hand): a continuous drive through a slice whose index moves, whose
// earlier writes stay; a signal that only drives back its own value, after
// a delta step and through a process, from a non-zero initial value; a
// signal nothing drives, which holds the time-0 value of an initial value
// computed from an input. Each must keep its meaning through every pass.
hw.module @signals_holding_state(%i_in: i2, %a_in: i4) -> (i4, i8, i8, i4) {
  %c5 = hw.constant 5 : i4
  %c3 = hw.constant 3 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %moving = vesk.sig name "moving" %c5 : i4
  %part = vesk.sig.extract %moving from %i_in : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  vesk.drv %part, %i_in after %delta : i2
  %p0 = vesk.prb %moving : i4
  %held = vesk.sig name "held" %c3 : i8
  %p1 = vesk.prb %held : i8
  vesk.drv %held, %p1 after %delta : i8
  %looped = vesk.sig name "looped" %c3 : i8
  %p2 = vesk.prb %looped : i8
  %r = vesk.process -> i8 {
    cf.br ^loop
  ^loop:
    vesk.wait yield (%p2 : i8), delay %ns, ^loop
  }
  vesk.drv %looped, %r after %ns : i8
  %undriven = vesk.sig name "undriven" %a_in : i4
  %p3 = vesk.prb %undriven : i4
  hw.output %p0, %p1, %p2, %p3 : i4, i8, i8, i4
}
