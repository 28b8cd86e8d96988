// A process that drives s and then waits on the final value of a counting
// loop, which reads no signal, so the process never wakes again (found as
// random_ir module m1949 of seed 1, reduced by hand). The simulator once
// recomputed the counter from its loop edge with the counter's final value,
// counting one more turn, and woke the process at once: after signal
// hoisting the process's drive enable then fell back to false in the same
// step and s stayed 0.
hw.module @wait_on_loop_counter(%p0: i1) -> (i1) {
  %false = hw.constant false
  %true = hw.constant true
  %s = vesk.sig name "s" %false : i1
  vesk.process {
    %c0 = hw.constant 0 : i4
    %c8 = hw.constant 8 : i4
    %cm1 = hw.constant -1 : i4
    cf.br ^loop(%c0 : i4)
  ^loop(%i: i4):
    %lt = comb.icmp ult %i, %c8 : i4
    cf.cond_br %lt, ^body, ^park
  ^body:
    %n = comb.add %i, %cm1 : i4
    cf.br ^loop(%n : i4)
  ^park:
    %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
    vesk.drv %s, %true after %eps : i1
    vesk.wait (%i : i4), ^done
  ^done:
    vesk.halt
  }
  %o = vesk.prb %s : i1
  hw.output %o : i1
}
