// A process that reads another process's results when it starts, at time 0,
// and never wakes again (found as random_ir module m1546_1 of seed 1, reduced
// by hand). It keeps what it read: zero when it runs before the writer, the
// writer's first results when it runs after it. Process lowering must leave
// the writer a process: as a combinational region its results would be there
// before its run (no drives) or only after every process ran (with drives).
hw.module @result_read_before(%a: i4) -> (i4, i4) {
  %c1 = hw.constant 1 : i4
  %false = hw.constant false
  %sample = vesk.process -> i4 {
    cf.br ^wait
  ^wait:
    vesk.wait yield (%next : i4), (%false : i1), ^wait
  }
  %next = vesk.process -> i4 {
    cf.br ^body
  ^body:
    %v = comb.add %a, %c1 : i4
    vesk.wait yield (%v : i4), (%a : i4), ^body
  }
  hw.output %sample, %next : i4, i4
}

hw.module @result_read_after(%a: i4) -> (i4, i4) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %false = hw.constant false
  %y = vesk.sig name "y" %c0 : i4
  %next = vesk.process -> i4 {
    cf.br ^body
  ^body:
    %v = comb.add %a, %c1 : i4
    vesk.drv %y, %v after %eps : i4
    vesk.wait yield (%v : i4), (%a : i4), ^body
  }
  %sample = vesk.process -> i4 {
    cf.br ^wait
  ^wait:
    vesk.wait yield (%next : i4), (%false : i1), ^wait
  }
  %yv = vesk.prb %y : i4
  hw.output %sample, %yv : i4, i4
}
