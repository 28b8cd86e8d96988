// An initial value built from constants alone is constant: the register
// preset pass gives a register that start, so --zero-nonconstant-init keeps
// it, and a register that misses it is still told apart from its process.
// Only the value computed from a port (out7, taken at time 0) starts at zero.
// RUN: split-file %s %t
// RUN: korvel-sim %t/inits.mlir --stimulus %t/one.stim | FileCheck %s --check-prefix=AS-WRITTEN
// RUN: korvel-sim %t/inits.mlir --stimulus %t/one.stim --zero-nonconstant-init | FileCheck %s --check-prefix=ZEROED
// AS-WRITTEN: 10 out0=0x53 out1=0x53 out2=0x109 out3=0x5a out4=0x53 out5=0x3fc00000 out6=0x5309 out7=0x9
// ZEROED:     10 out0=0x53 out1=0x53 out2=0x109 out3=0x5a out4=0x53 out5=0x3fc00000 out6=0x5309 out7=0x0

// A counter whose signal starts at a concatenation of constants: register
// inference alone leaves the register at zero, which differs even with
// non-constant initial values at zero; with its preset it agrees.
// RUN: korvel-opt %t/counter.mlir --pass-pipeline='builtin.module(hw.module(vesk-deseq))' -o %t/deseq.mlir
// RUN: korvel-opt %t/counter.mlir --pass-pipeline='builtin.module(hw.module(vesk-deseq,vesk-register-presets))' -o %t/presets.mlir
// RUN: sh -c 'korvel-sim --compare %t/counter.mlir %t/deseq.mlir --random 1 --steps 50 --zero-nonconstant-init; echo "exit $?"' | FileCheck %s --check-prefix=NO-PRESET
// RUN: sh -c 'korvel-sim --compare %t/counter.mlir %t/presets.mlir --random 1 --steps 50 --zero-nonconstant-init; echo "exit $?"' | FileCheck %s --check-prefix=PRESET
// --assume-presets starts the register of register inference alone at the
// same value, computed from the constants as the signal's start is.
// RUN: sh -c 'korvel-sim --compare %t/counter.mlir %t/deseq.mlir --random 1 --steps 50 --assume-presets; echo "exit $?"' | FileCheck %s --check-prefix=PRESET
// NO-PRESET:      mismatch at step
// NO-PRESET:      exit 1
// PRESET:      equal: 48 steps compared
// PRESET-NEXT: exit 0

//--- one.stim
10 x=1

//--- inits.mlir
hw.module @inits(%x: i8) -> (i8, !hw.array<2xi4>, !hw.struct<a: i1, b: i8>, !hw.union<a: i1, b: i8>, !hw.array<2xi4>, f32, !hw.array<2xi8>, i8) {
  %c1 = hw.constant 1 : i1
  %c3 = hw.constant 3 : i4
  %c5 = hw.constant 5 : i4
  %c9 = hw.constant 9 : i8
  %c90 = hw.constant 90 : i8
  %f = arith.constant 1.5 : f32
  %cat = comb.concat %c5, %c3 : i4, i4
  %arr = hw.array_create %c5, %c3 : i4
  %st = hw.struct_create (%c1, %c9) : !hw.struct<a: i1, b: i8>
  %un = hw.union_create "b", %c90 : !hw.union<a: i1, b: i8>
  %bc = hw.bitcast %cat : (i8) -> !hw.array<2xi4>
  %nested = hw.array_create %cat, %c9 : i8
  %s0 = vesk.sig name "cat" %cat : i8
  %s1 = vesk.sig name "arr" %arr : !hw.array<2xi4>
  %s2 = vesk.sig name "st" %st : !hw.struct<a: i1, b: i8>
  %s3 = vesk.sig name "un" %un : !hw.union<a: i1, b: i8>
  %s4 = vesk.sig name "bc" %bc : !hw.array<2xi4>
  %s5 = vesk.sig name "f" %f : f32
  %s6 = vesk.sig name "nested" %nested : !hw.array<2xi8>
  %px = comb.add %x, %c9 : i8
  %s7 = vesk.sig name "port" %px : i8
  %p0 = vesk.prb %s0 : i8
  %p1 = vesk.prb %s1 : !hw.array<2xi4>
  %p2 = vesk.prb %s2 : !hw.struct<a: i1, b: i8>
  %p3 = vesk.prb %s3 : !hw.union<a: i1, b: i8>
  %p4 = vesk.prb %s4 : !hw.array<2xi4>
  %p5 = vesk.prb %s5 : f32
  %p6 = vesk.prb %s6 : !hw.array<2xi8>
  %p7 = vesk.prb %s7 : i8
  hw.output %p0, %p1, %p2, %p3, %p4, %p5, %p6, %p7 : i8, !hw.array<2xi4>, !hw.struct<a: i1, b: i8>, !hw.union<a: i1, b: i8>, !hw.array<2xi4>, f32, !hw.array<2xi8>, i8
}

//--- counter.mlir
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
