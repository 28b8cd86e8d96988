// A process that restores s with a blocking drive whenever another driver
// clears it (`always @(s) if (!s) s = 1;`). Signal hoisting moves its probe
// of s to module level and carries the value to its wait; the process must
// still not be woken by its own drive (the hoisted form oscillated in one
// time slot). n counts the process's runs.
hw.module @restore_own_drive(%k: i1) -> (i1, i4) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %true : i1
  vesk.drv %s, %false after %delta if %k : i1
  %n = vesk.process -> i4 {
    cf.br ^bb1(%c0 : i4)
  ^bb1(%count: i4):
    %v = vesk.prb %s : i1
    vesk.wait yield (%count : i4), (%v : i1), ^bb2
  ^bb2:
    %next = comb.add %count, %c1 : i4
    %now = vesk.prb %s : i1
    cf.cond_br %now, ^bb1(%next : i4), ^bb3
  ^bb3:
    vesk.drv %s, %v after %eps : i1
    cf.br ^bb1(%next : i4)
  }
  %p = vesk.prb %s : i1
  hw.output %p, %n : i1, i4
}
