// A combinational region that restores s whenever another driver clears
// it, with a blocking drive, and copies x to t. Signal hoisting moves its
// probe of s to module level; the region then reruns when its own drive of
// s lands instead of in the step of the drive, and either way drives once
// more only t, so both forms agree.
hw.module @restore_own_drive_region(%k: i1, %x: i4) -> (i1, i4) {
  %false = hw.constant false
  %true = hw.constant true
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %true : i1
  %t = vesk.sig name "t" %c0 : i4
  vesk.drv %s, %false after %delta if %k : i1
  vesk.combinational {
    %v = vesk.prb %s : i1
    %nv = comb.xor %v, %true : i1
    vesk.drv %s, %true after %eps if %nv : i1
    vesk.drv %t, %x after %eps : i4
    vesk.yield
  }
  %p = vesk.prb %s : i1
  %q = vesk.prb %t : i4
  hw.output %p, %q : i1, i4
}
