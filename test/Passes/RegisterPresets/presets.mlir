// A register starts at the constant initial value of the signal it alone
// drives; a zero value needs no preset; anything else is left alone.
// RUN: korvel-opt %s --split-input-file --vesk-register-presets | FileCheck %s
// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s --check-prefix=PIPE

// CHECK-LABEL: hw.module @cases
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} preset 5 {name = "five"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} reset async %rst, %c3_i8 preset 255 {name = "ones"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "zero"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "computed"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "enabled"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "shared"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} {name = "part"} : i8
// CHECK-DAG: seq.firreg %d clock %{{[0-9]+}} preset 7 {name = "kept"} : i8
// CHECK-DAG: seq.firreg %a clock %{{[0-9]+}} preset 5 {name = "agg"} : !hw.array<2xi4>
// CHECK-DAG: seq.firreg %st clock %{{[0-9]+}} preset 261 {name = "st"} : !hw.struct<a: i1, b: i8>
// CHECK-DAG: seq.firreg %w clock %{{[0-9]+}} preset 70368744177664 {name = "wide"} : !hw.array<2xi40>
hw.module @cases(%clk: i1, %rst: i1, %en: i1, %d: i8, %x: i8, %a: !hw.array<2xi4>, %st: !hw.struct<a: i1, b: i8>, %w: !hw.array<2xi40>) {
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
  // another writer of the same signal
  %s6 = vesk.sig name "shared" %c5 : i8
  %r6 = seq.firreg %d clock %k {name = "shared"} : i8
  vesk.drv %s6, %r6 after %eps : i8
  %lo = vesk.sig.extract %s6 from %c0_2 : (!vesk.ref<i8>, i2) -> !vesk.ref<i4>
  %c1_4 = hw.constant 1 : i4
  vesk.drv %lo, %c1_4 after %eps : i4
  // a register that drives only part of its signal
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
