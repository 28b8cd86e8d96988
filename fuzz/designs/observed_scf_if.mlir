// A wait that observes the result of an scf.if, as it stands before and
// after the scf lowering: the process wakes when the value the region last
// taken yielded changes, in both forms (the lowered form observes a block
// argument instead). The process copies the result to s.
hw.module @observed_scf_if(%c: i1, %a: i4, %b: i4) -> (i4) {
  %zero = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %zero : i4
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %r = scf.if %c -> (i4) {
      scf.yield %a : i4
    } else {
      scf.yield %b : i4
    }
    vesk.drv %s, %r after %eps : i4
    vesk.wait (%r : i4), ^bb1
  }
  %v = vesk.prb %s : i4
  hw.output %v : i4
}
