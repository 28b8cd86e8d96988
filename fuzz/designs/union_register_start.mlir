// A register built from a signal whose constant initial value is a union
// starts where the signal starts (found as random_ir modules m28 and m217 of
// seed 5, reduced by hand). The process drives s on edges of a clock that
// never rises, so s keeps its initial value (field b = 2 in the low bits,
// packed 0x2) and the register needs it as its preset.
hw.module @union_register_start(%d_in: i8) -> (!hw.union<a: i1, b: i8>) {
  %true = hw.constant true
  %c2 = hw.constant 2 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %init = hw.union_create "b", %c2 : !hw.union<a: i1, b: i8>
  %s = vesk.sig name "s" %init : !hw.union<a: i1, b: i8>
  %clk = vesk.sig name "clk" %true : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %u = hw.union_create "b", %d_in : !hw.union<a: i1, b: i8>
    vesk.drv %s, %u after %delta : !hw.union<a: i1, b: i8>
    cf.br ^wait
  }
  %out = vesk.prb %s : !hw.union<a: i1, b: i8>
  hw.output %out : !hw.union<a: i1, b: i8>
}
