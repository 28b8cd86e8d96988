// A register starts at the constant initial value of the signal, or of the
// part of it with constant indices, that it drives (other writers of the
// same bits or not); a zero value needs no preset; anything else is left
// alone.
// RUN: korvel-opt %s --split-input-file --vesk-register-presets | FileCheck %s
// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s --check-prefix=PIPE

// CHECK-LABEL: hw.module @cases
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} preset 5 {name = "five"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} reset async %rst, %c3_i8 preset 255 {name = "ones"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "zero"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "computed"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "enabled"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} preset 5 {name = "shared"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} preset 5 {name = "part"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} preset 7 {name = "kept"} : i8
// CHECK-DAG: seq.firreg %a clock %{{[0-9]+}} preset 5 {name = "agg"} : !hw.array<2xi4>
// CHECK-DAG: seq.firreg %st clock %{{[0-9]+}} preset 261 {name = "st"} : !hw.struct<a: i1, b: i8>
// CHECK-DAG: seq.firreg %w clock %{{[0-9]+}} preset 70368744177664 {name = "wide"} : !hw.array<2xi40>
// CHECK-DAG: seq.firreg %n clock %{{[0-9]+}} preset 10 {name = "hi"} : i4
// CHECK-DAG: seq.firreg %n clock %{{[0-9]+}} preset 6 {name = "lo"} : i4
// CHECK-DAG: seq.firreg %n clock %{{[0-9]+}} preset 12 {name = "elem"} : i4
// CHECK-DAG: seq.firreg %b clock %{{[0-9]+}} preset 1 {name = "field"} : i1
// CHECK-DAG: seq.firreg %a clock %{{[0-9]+}} preset 50 {name = "slice"} : !hw.array<2xi4>
// CHECK-DAG: seq.firreg %a clock %{{[0-9]+}} {name = "dynslice"} : !hw.array<2xi4>
// CHECK-DAG: seq.firreg %n clock %{{[0-9]+}} {name = "dyn"} : i4
// CHECK-DAG: seq.firreg %n clock %{{[0-9]+}} {name = "past"} : i4
// CHECK-DAG: seq.firreg %u clock %{{[0-9]+}} preset 2 {name = "union"} : !hw.union<a: i1, b: i8>
// CHECK-DAG: seq.firreg %u clock %{{[0-9]+}} preset 1 {name = "narrow"} : !hw.union<a: i1, b: i8>
// CHECK-DAG: seq.firreg %f clock %{{[0-9]+}} preset 1069547520 {name = "float"} : f32
hw.module @cases(%clk: i1, %rst: i1, %en: i1, %d: i8, %x: i8, %a: !hw.array<2xi4>, %st: !hw.struct<a: i1, b: i8>, %w: !hw.array<2xi40>, %n: i4, %b: i1, %i: i3, %u: !hw.union<a: i1, b: i8>, %f: f32, %j: i2) {
  %k = seq.to_clock %clk
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c0 = hw.constant 0 : i8
  %c3 = hw.constant 3 : i8
  %c5 = hw.constant 5 : i8
  %cm1 = hw.constant -1 : i8
  %c9 = hw.constant 9 : i8
  %c0_2 = hw.constant 0 : i2
  // a non-zero constant initial value
  %s1 = vesk.sig name "five" %c5 : i8
  %r1 = seq.firreg %d clock %k {name = "five"} : i8
  vesk.drv %s1, %r1 after %eps : i8
  // with an asynchronous reset the preset holds until the first reset or edge
  %s2 = vesk.sig name "ones" %cm1 : i8
  %r2 = seq.firreg %d clock %k reset async %rst, %c3 {name = "ones"} : i8
  vesk.drv %s2, %r2 after %eps : i8
  // zero: nothing to do
  %s3 = vesk.sig name "zero" %c0 : i8
  %r3 = seq.firreg %d clock %k {name = "zero"} : i8
  vesk.drv %s3, %r3 after %eps : i8
  // an initial value that is not a constant
  %s4 = vesk.sig name "computed" %x : i8
  %r4 = seq.firreg %d clock %k {name = "computed"} : i8
  vesk.drv %s4, %r4 after %eps : i8
  // the signal only follows the register while the enable holds
  %s5 = vesk.sig name "enabled" %c5 : i8
  %r5 = seq.firreg %d clock %k {name = "enabled"} : i8
  vesk.drv %s5, %r5 after %eps if %en : i8
  // another writer of the same bits: at time 0 the register still writes
  // what they hold
  %s6 = vesk.sig name "shared" %c5 : i8
  %r6 = seq.firreg %d clock %k {name = "shared"} : i8
  vesk.drv %s6, %r6 after %eps : i8
  %lo = vesk.sig.extract %s6 from %c0_2 : (!vesk.ref<i8>, i2) -> !vesk.ref<i4>
  %c1_4 = hw.constant 1 : i4
  vesk.drv %lo, %c1_4 after %eps : i4
  // a projection of the whole signal
  %s7 = vesk.sig name "part" %c5 : i8
  %hi = vesk.sig.extract %s7 from %c0_2 : (!vesk.ref<i8>, i2) -> !vesk.ref<i8>
  %r7 = seq.firreg %d clock %k {name = "part"} : i8
  vesk.drv %hi, %r7 after %eps : i8
  // an existing preset is kept
  %s8 = vesk.sig name "kept" %c9 : i8
  %r8 = seq.firreg %d clock %k preset 7 {name = "kept"} : i8
  vesk.drv %s8, %r8 after %eps : i8
  // aggregates start at their packed bits, the first operand most significant
  %ai = hw.bitcast %c5 : (i8) -> !hw.array<2xi4>
  %s9 = vesk.sig name "agg" %ai : !hw.array<2xi4>
  %r9 = seq.firreg %a clock %k {name = "agg"} : !hw.array<2xi4>
  vesk.drv %s9, %r9 after %eps : !hw.array<2xi4>
  %true = hw.constant true
  %sti = hw.struct_create (%true, %c5) : !hw.struct<a: i1, b: i8>
  %s10 = vesk.sig name "st" %sti : !hw.struct<a: i1, b: i8>
  %r10 = seq.firreg %st clock %k {name = "st"} : !hw.struct<a: i1, b: i8>
  vesk.drv %s10, %r10 after %eps : !hw.struct<a: i1, b: i8>
  // wider than 64 bits: element 1 (the first operand) is 64, element 0 is 0
  %c64 = hw.constant 64 : i40
  %c0_40 = hw.constant 0 : i40
  %wi = hw.array_create %c64, %c0_40 : i40
  %s11 = vesk.sig name "wide" %wi : !hw.array<2xi40>
  %r11 = seq.firreg %w clock %k {name = "wide"} : !hw.array<2xi40>
  vesk.drv %s11, %r11 after %eps : !hw.array<2xi40>
  // parts with constant indices start at their own bits of the initial
  // value: bits 4 to 7 and 0 to 3 of 0xA6, written by two registers
  %cA6 = hw.constant 166 : i8
  %c4_3 = hw.constant 4 : i3
  %c0_3 = hw.constant 0 : i3
  %s12 = vesk.sig name "hi" %cA6 : i8
  %p12 = vesk.sig.extract %s12 from %c4_3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %r12 = seq.firreg %n clock %k {name = "hi"} : i4
  vesk.drv %p12, %r12 after %eps : i4
  %p12b = vesk.sig.extract %s12 from %c0_3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %r12b = seq.firreg %n clock %k {name = "lo"} : i4
  vesk.drv %p12b, %r12b after %eps : i4
  // element 1 of an array is above element 0: 0xC in 0xC3
  %c12_4 = hw.constant 12 : i4
  %c3_4 = hw.constant 3 : i4
  %ae = hw.array_create %c12_4, %c3_4 : i4
  %s13 = vesk.sig name "elem" %ae : !hw.array<2xi4>
  %one = hw.constant 1 : i1
  %p13 = vesk.sig.array_get %s13[%one] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
  %r13 = seq.firreg %n clock %k {name = "elem"} : i4
  vesk.drv %p13, %r13 after %eps : i4
  // the first field of a struct is its most significant bit
  %s14 = vesk.sig name "field" %sti : !hw.struct<a: i1, b: i8>
  %p14 = vesk.sig.struct_extract %s14["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %r14 = seq.firreg %b clock %k {name = "field"} : i1
  vesk.drv %p14, %r14 after %eps : i1
  // a run of elements starts at its own elements: 1 and 2 of 0x4321 hold 0x32
  %c1_4e = hw.constant 1 : i4
  %c2_4e = hw.constant 2 : i4
  %c4_4e = hw.constant 4 : i4
  %as = hw.array_create %c4_4e, %c3_4, %c2_4e, %c1_4e : i4
  %s20 = vesk.sig name "slice" %as : !hw.array<4xi4>
  %c1_2 = hw.constant 1 : i2
  %p20 = vesk.sig.array_slice %s20[%c1_2] : (!vesk.ref<!hw.array<4xi4>>, i2) -> !vesk.ref<!hw.array<2xi4>>
  %r20 = seq.firreg %a clock %k {name = "slice"} : !hw.array<2xi4>
  vesk.drv %p20, %r20 after %eps : !hw.array<2xi4>
  %s21 = vesk.sig name "dynslice" %as : !hw.array<4xi4>
  %p21 = vesk.sig.array_slice %s21[%j] : (!vesk.ref<!hw.array<4xi4>>, i2) -> !vesk.ref<!hw.array<2xi4>>
  %r21 = seq.firreg %a clock %k {name = "dynslice"} : !hw.array<2xi4>
  vesk.drv %p21, %r21 after %eps : !hw.array<2xi4>
  // a part whose place is only known at run time
  %s15 = vesk.sig name "dyn" %cA6 : i8
  %p15 = vesk.sig.extract %s15 from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %r15 = seq.firreg %n clock %k {name = "dyn"} : i4
  vesk.drv %p15, %r15 after %eps : i4
  // a part reaching past the end: those bits are never written
  %c6_3 = hw.constant 6 : i3
  %s16 = vesk.sig name "past" %cA6 : i8
  %p16 = vesk.sig.extract %s16 from %c6_3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %r16 = seq.firreg %n clock %k {name = "past"} : i4
  vesk.drv %p16, %r16 after %eps : i4
  // a union holds its field in the low bits, zeros above a narrower one
  %c2 = hw.constant 2 : i8
  %ui = hw.union_create "b", %c2 : !hw.union<a: i1, b: i8>
  %s17 = vesk.sig name "union" %ui : !hw.union<a: i1, b: i8>
  %r17 = seq.firreg %u clock %k {name = "union"} : !hw.union<a: i1, b: i8>
  vesk.drv %s17, %r17 after %eps : !hw.union<a: i1, b: i8>
  %un = hw.union_create "a", %true : !hw.union<a: i1, b: i8>
  %s18 = vesk.sig name "narrow" %un : !hw.union<a: i1, b: i8>
  %r18 = seq.firreg %u clock %k {name = "narrow"} : !hw.union<a: i1, b: i8>
  vesk.drv %s18, %r18 after %eps : !hw.union<a: i1, b: i8>
  // a float starts at its IEEE bits: 1.5 is 0x3FC00000
  %f15 = arith.constant 1.5 : f32
  %s19 = vesk.sig name "float" %f15 : f32
  %r19 = seq.firreg %f clock %k {name = "float"} : f32
  vesk.drv %s19, %r19 after %eps : f32
}

// -----

// A counter whose signal starts at 5, as a front end writes it: the register
// starts there too.
// PIPE-LABEL: hw.module @counter_from_five
// PIPE: %[[R:.+]] = seq.firreg %{{.+}} clock %{{.+}} preset 5 {name = "q"} : i8
// PIPE: hw.output %[[R]] : i8
hw.module @counter_from_five(%clk_in: i1) -> (i8) {
  %false = hw.constant false
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %q = vesk.sig name "q" %c5 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^inc, ^wait
  ^inc:
    %v = vesk.prb %q : i8
    %c1 = hw.constant 1 : i8
    %n = comb.add %v, %c1 : i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
