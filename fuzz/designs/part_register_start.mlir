// A register that writes only some bits of its signal starts at those bits of
// the signal's initial value (found as random_ir module m4607 of seed 1,
// reduced by hand). The process writes bits 1 and 2 of s on rising edges of
// c.a, which nothing drives, so s keeps its initial value 7 and the register
// needs 3, its own bits of it, as its preset; without one it writes zeros
// there from time 0 on.
hw.module @part_register_start(%c_in: !hw.struct<a: i1, b: i8>, %d_in: i1) -> (i8) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %c7 = hw.constant 7 : i8
  %s = vesk.sig name "s" %c7 : i8
  %c = vesk.sig name "c" %c_in : !hw.struct<a: i1, b: i8>
  %ca = vesk.sig.struct_extract %c["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %c1 = hw.constant 1 : i3
  %part = vesk.sig.extract %s from %c1 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  %old = vesk.prb %part : i2
  %clk = vesk.prb %ca : i1
  %r:4 = vesk.process -> i2, i1, i2, i1 {
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%old, %false : i2, i1)
  ^wait(%v: i2, %en: i1):
    vesk.wait yield (%v, %en, %v, %en : i2, i1, i2, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk : i1
    cf.cond_br %rise, ^edge, ^wait(%old, %false : i2, i1)
  ^edge:
    cf.cond_br %d_in, ^write, ^wait(%old, %false : i2, i1)
  ^write:
    cf.br ^wait(%old, %true : i2, i1)
  }
  vesk.drv %part, %r#2 after %delta if %r#3 : i2
  %out = vesk.prb %s : i8
  hw.output %out : i8
}
