// A wait that observes a value computed from scf.for results, as it stands
// before and after the scf lowering: the result recomputes as the loop
// header's argument does in branch form, from the last turn's yield with
// the counter of that turn (the stepped counter made the branch form wake
// itself forever), so the process wakes when a changes and not when b does.
// The second result is the counter passed on in the last turn.
hw.module @observed_scf_for(%a: i4, %b: i4) -> (i4, i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %c3 = hw.constant 3 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%runs: i4):
    %r:2 = scf.for %i = %c0 to %c3 step %c1 iter_args(%x = %b, %j = %c0) -> (i4, i4) : i4 {
      scf.yield %a, %i : i4, i4
    }
    %sum = comb.add %r#0, %r#1 : i4
    %next = comb.add %runs, %c1 : i4
    vesk.drv %s, %sum after %eps : i4
    vesk.wait yield (%next : i4), (%sum : i4), ^bb1(%next : i4)
  }
  %v = vesk.prb %s : i4
  hw.output %v, %n : i4, i4
}
