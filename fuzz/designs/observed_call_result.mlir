// A wait that observes a call's result keeps that result as it was, while it
// would recompute an inlined copy of the callee from the inputs the callee
// read. The process counts its wake-ups: with the call it parks for good and
// the count stays 1; inlined, a change of a would wake it, and since the
// copy is not run again the wait would see a change in every step for ever.
// Call inlining must leave such a call alone.
func.func @inc(%x: i8) -> i8 {
  %one = hw.constant 1 : i8
  %r = comb.add %x, %one : i8
  return %r : i8
}

hw.module @observed_call_result(%a: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %n = vesk.sig name "n" %c0 : i8
  vesk.process {
    %r = func.call @inc(%a) : (i8) -> i8
    cf.br ^park
  ^park:
    %v = vesk.prb %n : i8
    %next = comb.add %v, %c1 : i8
    vesk.drv %n, %next after %eps : i8
    vesk.wait (%r : i8), ^park
  }
  %out = vesk.prb %n : i8
  hw.output %out : i8
}
