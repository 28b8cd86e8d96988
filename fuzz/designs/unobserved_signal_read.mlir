// Processes that read a signal their wait does not observe (found as
// random_ir modules m105, m107, m135 and m191 of seed 5, where the part
// read back after a blocking drive made the lowered region oscillate;
// reduced by hand). Process lowering must leave them processes: as
// combinational regions they would rerun whenever b changes the signal.
hw.module @unobserved_read(%a: i8, %b: i8) -> (i8, i4, i8) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c0 = hw.constant 0 : i8
  %c4_i64 = hw.constant 4 : i64
  %s = vesk.sig name "s" %c0 : i8
  vesk.drv %s, %b after %eps : i8
  %r0 = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %p = vesk.prb %s : i8
    %x = comb.add %p, %a : i8
    vesk.wait yield (%x : i8), (%a : i8), ^body
  }
  %t = vesk.sig name "t" %c0 : i8
  vesk.drv %t, %b after %eps : i8
  %r1 = vesk.process -> i4 {
    cf.br ^body
  ^body:
    %hi = vesk.sig.extract %t from %c4_i64 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
    %ahi = comb.extract %a from 4 : (i8) -> i4
    vesk.drv %hi, %ahi after %eps : i4
    %p = vesk.prb %hi : i4
    vesk.wait yield (%p : i4), (%a : i8), ^body
  }
  %tv = vesk.prb %t : i8
  hw.output %r0, %r1, %tv : i8, i4, i8
}
