// A mismatch for the register-preset work (found as random_ir module m293
// of seed 1, reduced by hand). diff.py's `preset` check starts registers at
// their signal's initial value only when that is an integer constant; this
// one is an aggregate built from constants, so it stays a mismatch.
//   korvel-opt --vesk-to-structural THIS -o OUT
//   korvel-sim --compare THIS OUT --random 1 --steps 50
// The process drives a field of s on edges of a clock that never rises.
// The signal keeps its initial field value 1; the register built for s
// starts at zero (no preset). A preset must cover aggregate initial values
// too (here 0x105, struct_create (true, 5)).
hw.module @field_register_start(%d_in: i1) -> (i1) {
  %true = hw.constant true
  %c5 = hw.constant 5 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %init = hw.struct_create (%true, %c5) : !hw.struct<a: i1, b: i8>
  %s = vesk.sig name "s" %init : !hw.struct<a: i1, b: i8>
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
    %sa = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    vesk.drv %sa, %d_in after %delta : i1
    cf.br ^wait
  }
  %sa_out = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %out = vesk.prb %sa_out : i1
  hw.output %out : i1
}
