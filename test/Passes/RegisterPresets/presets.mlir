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
// CHECK-DAG: seq.firreg %a clock %{{[0-9]+}} {name = "agg"} : !hw.array<2xi4>
hw.module @cases(%clk: i1, %rst: i1, %en: i1, %d: i8, %x: i8, %a: !hw.array<2xi4>) {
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
  // aggregate registers have no integer preset
  %ai = hw.bitcast %c5 : (i8) -> !hw.array<2xi4>
  %s9 = vesk.sig name "agg" %ai : !hw.array<2xi4>
  %r9 = seq.firreg %a clock %k {name = "agg"} : !hw.array<2xi4>
  vesk.drv %s9, %r9 after %eps : !hw.array<2xi4>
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
