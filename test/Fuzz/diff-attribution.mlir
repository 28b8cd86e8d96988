// How the differential harness attributes a difference to its cause, on
// small designs that once landed in the wrong figure.
// RUN: split-file %s %t
// RUN: python3 %korvel_src/fuzz/diff.py --korvel-opt korvel-opt --korvel-sim korvel-sim -v %t/concat_init.mlir | FileCheck %s --check-prefix=CONCAT

// A register whose signal starts at a concatenation of constants: register
// inference alone leaves it without its preset, which the preset pass gives
// it. That is the expected missing preset, not a non-constant initial value.
// CONCAT-NOT: nonconstant-init
// CONCAT:     preset     concat_init @counter deseq
// CONCAT-NOT: nonconstant-init
// CONCAT:     equal      concat_init @counter pipeline
// CONCAT-NOT: nonconstant-init

//--- concat_init.mlir
hw.module @counter(%clk: i1) -> (i8) {
  %true = hw.constant true
  %false = hw.constant false
  %c1 = hw.constant 1 : i8
  %c5 = hw.constant 5 : i4
  %c3 = hw.constant 3 : i4
  %init = comb.concat %c5, %c3 : i4, i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %init : i8
  %k = vesk.prb %clk_s : i1
  %clk_s = vesk.sig name "clk_s" %false : i1
  vesk.drv %clk_s, %clk after %delta : i1
  %v = vesk.prb %q : i8
  %o:2 = vesk.process -> i8, i1 {
    cf.br ^wait(%c1, %false : i8, i1)
  ^wait(%x: i8, %en: i1):
    vesk.wait yield (%x, %en : i8, i1), (%k : i1), ^check(%k : i1)
  ^check(%k0: i1):
    %nk0 = comb.xor %k0, %true : i1
    %rise = comb.and %nk0, %k : i1
    %n = comb.add %v, %c1 : i8
    cf.cond_br %rise, ^wait(%n, %true : i8, i1), ^wait(%c1, %false : i8, i1)
  }
  vesk.drv %q, %o#0 after %delta if %o#1 : i8
  hw.output %v : i8
}
