// `always @(c or x or s) if (c) s = s + x;` as a process that probes s again
// after its blocking drive and observes that probe. The drive must not wake
// the process: the source settles after one addition per change of c or x.
// Every pass and the pipeline must keep that, with no zero-delay oscillation.
hw.module @observed_self_increment(%x: i4, %c: i1) -> (i4) {
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  vesk.process {
    cf.br ^body
  ^body:
    cf.cond_br %c, ^inc, ^wait
  ^inc:
    %v = vesk.prb %s : i4
    %n = comb.add %v, %x : i4
    vesk.drv %s, %n after %eps : i4
    cf.br ^wait
  ^wait:
    %v2 = vesk.prb %s : i4
    vesk.wait (%v2, %x, %c : i4, i4, i1), ^body
  }
  %p = vesk.prb %s : i4
  hw.output %p : i4
}
