// A wait that observes the result of an scf.while, as it stands before and
// after the scf lowering: the result recomputes as what the condition last
// forwarded, an argument of the loop header entered from before the loop
// (b) or from the after region (a), in both forms. The process copies it to
// s and counts its runs.
hw.module @observed_scf_while(%a: i4, %b: i4) -> (i4, i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%runs: i4):
    %r = scf.while (%x = %b) : (i4) -> i4 {
      %go = comb.icmp ne %x, %a : i4
      scf.condition(%go) %x : i4
    } do {
    ^bb0(%y: i4):
      scf.yield %a : i4
    }
    %next = comb.add %runs, %c1 : i4
    vesk.drv %s, %r after %eps : i4
    vesk.wait yield (%next : i4), (%r : i4), ^bb1(%next : i4)
  }
  %v = vesk.prb %s : i4
  hw.output %v, %n : i4, i4
}
