// A register that writes a run of elements of an array signal starts at
// those elements of the signal's initial value (found as random_ir module
// m807 of seed 61, reduced by hand). The process writes elements 2 and 3 of
// s on rising edges of c.a, which nothing drives, so s keeps its initial
// value and the register needs 0x0706, its own elements of it, as its
// preset; without one it writes zeros there from time 0 on.
hw.module @slice_register_start(%c_in: !hw.struct<a: i1, b: i8>, %d_in: i1) -> (!hw.array<4xi8>) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %c5 = hw.constant 5 : i8
  %c6 = hw.constant 6 : i8
  %c7 = hw.constant 7 : i8
  %c8 = hw.constant 8 : i8
  %init = hw.array_create %c7, %c6, %c5, %c8 : i8
  %s = vesk.sig name "s" %init : !hw.array<4xi8>
  %c = vesk.sig name "c" %c_in : !hw.struct<a: i1, b: i8>
  %ca = vesk.sig.struct_extract %c["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %c2 = hw.constant 2 : i2
  %part = vesk.sig.array_slice %s[%c2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %old = vesk.prb %part : !hw.array<2xi8>
  %clk = vesk.prb %ca : i1
  %r:2 = vesk.process -> !hw.array<2xi8>, i1 {
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%old, %false : !hw.array<2xi8>, i1)
  ^wait(%v: !hw.array<2xi8>, %en: i1):
    vesk.wait yield (%v, %en : !hw.array<2xi8>, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk : i1
    cf.cond_br %rise, ^edge, ^wait(%old, %false : !hw.array<2xi8>, i1)
  ^edge:
    cf.cond_br %d_in, ^write, ^wait(%old, %false : !hw.array<2xi8>, i1)
  ^write:
    cf.br ^wait(%old, %true : !hw.array<2xi8>, i1)
  }
  vesk.drv %part, %r#0 after %delta if %r#1 : !hw.array<2xi8>
  %out = vesk.prb %s : !hw.array<4xi8>
  hw.output %out : !hw.array<4xi8>
}
