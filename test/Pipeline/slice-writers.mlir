// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT-LABEL: hw.module @slices
// STRUCT-NOT:   vesk.
// STRUCT-LABEL: hw.module @two_comb
// STRUCT-NOT:   vesk.
// STRUCT-LABEL: hw.module @module_drive
// STRUCT-NOT:   vesk.
// STRUCT-LABEL: hw.module @array_elems
// STRUCT-NOT:   vesk.

// Writers of different parts of one signal. Each process writes back only
// the part it drives, so the parts stay apart: the clocked part becomes a
// register as wide as that part, the combinational part plain logic, and
// signal promotion assembles the whole.

// always @* v[3:0] = a ^ b;
// always @(posedge clk) v[7:4] <= v[7:4] + v[3:0];
// CHECK-LABEL: hw.module @slices
// CHECK-DAG:     [[V:%.+]] = comb.concat [[R:%.+]], [[LO:%.+]] : i4, i4
// CHECK-DAG:     [[LO]] = comb.xor %a_in, %b_in : i4
// CHECK-DAG:     [[N:%.+]] = comb.add [[R]], [[LO]] : i4
// CHECK-DAG:     [[R]] = seq.firreg [[N]] clock {{%.+}} {name = ""} : i4
// CHECK-NOT:     seq.firreg
// CHECK:         hw.output [[V]] : i8
hw.module @slices(%clk_in: i1, %a_in: i4, %b_in: i4) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %a = vesk.sig name "a" %c0_4 : i4
  %b = vesk.sig name "b" %c0_4 : i4
  %v = vesk.sig name "v" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  %lo_i = hw.constant 0 : i3
  %hi_i = hw.constant 4 : i3
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    %x = comb.xor %av, %bv : i4
    %vlo = vesk.sig.extract %v from %lo_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %vlo, %x after %eps : i4
    vesk.wait (%av, %bv : i4, i4), ^body
  }
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %vhi = vesk.sig.extract %v from %hi_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %vlo2 = vesk.sig.extract %v from %lo_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %h = vesk.prb %vhi : i4
    %l = vesk.prb %vlo2 : i4
    %s = comb.add %h, %l : i4
    vesk.drv %vhi, %s after %delta : i4
    cf.br ^wait
  }
  %out = vesk.prb %v : i8
  hw.output %out : i8
}

// -----

// always @* v[3:0] = a ^ b;
// always @* v[7:4] = a & b;
// CHECK-LABEL: hw.module @two_comb
// CHECK-NOT:     seq.firreg
// CHECK-DAG:     [[V:%.+]] = comb.concat [[HI:%.+]], [[LO:%.+]] : i4, i4
// CHECK-DAG:     [[LO]] = comb.xor %a_in, %b_in : i4
// CHECK-DAG:     [[HI]] = comb.and %a_in, %b_in : i4
// CHECK:         hw.output [[V]] : i8
hw.module @two_comb(%a_in: i4, %b_in: i4) -> (i8) {
  %c0 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0_4 : i4
  %b = vesk.sig name "b" %c0_4 : i4
  %v = vesk.sig name "v" %c0 : i8
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    %x = comb.xor %av, %bv : i4
    %lo_i = hw.constant 0 : i3
    %vlo = vesk.sig.extract %v from %lo_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %vlo, %x after %eps : i4
    vesk.wait (%av, %bv : i4, i4), ^body
  }
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    %x = comb.and %av, %bv : i4
    %hi_i = hw.constant 4 : i3
    %vhi = vesk.sig.extract %v from %hi_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %vhi, %x after %eps : i4
    vesk.wait (%av, %bv : i4, i4), ^body
  }
  %out = vesk.prb %v : i8
  hw.output %out : i8
}

// -----

// assign v[3:0] = a ^ b;
// always @(posedge clk) v[7:4] <= v[7:4] + v[3:0];
// CHECK-LABEL: hw.module @module_drive
// CHECK-DAG:     [[V:%.+]] = comb.concat [[R:%.+]], [[LO:%.+]] : i4, i4
// CHECK-DAG:     [[LO]] = comb.xor %a_in, %b_in : i4
// CHECK-DAG:     [[N:%.+]] = comb.add [[R]], [[LO]] : i4
// CHECK-DAG:     [[R]] = seq.firreg [[N]] clock {{%.+}} {name = ""} : i4
// CHECK-NOT:     seq.firreg
// CHECK:         hw.output [[V]] : i8
hw.module @module_drive(%clk_in: i1, %a_in: i4, %b_in: i4) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %a = vesk.sig name "a" %c0_4 : i4
  %b = vesk.sig name "b" %c0_4 : i4
  %v = vesk.sig name "v" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  %lo_i = hw.constant 0 : i3
  %vlo = vesk.sig.extract %v from %lo_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %av = vesk.prb %a : i4
  %bv = vesk.prb %b : i4
  %x = comb.xor %av, %bv : i4
  vesk.drv %vlo, %x after %eps : i4
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %hi_i = hw.constant 4 : i3
    %lo_j = hw.constant 0 : i3
    %vhi = vesk.sig.extract %v from %hi_i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %vlo2 = vesk.sig.extract %v from %lo_j : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %h = vesk.prb %vhi : i4
    %l = vesk.prb %vlo2 : i4
    %s = comb.add %h, %l : i4
    vesk.drv %vhi, %s after %delta : i4
    cf.br ^wait
  }
  %out = vesk.prb %v : i8
  hw.output %out : i8
}

// -----

// Array elements instead of bit slices: the same register and logic. The
// element drives merge into one drive of the whole only once the clean-up
// has made their equal delays one value; the second round of drive combining
// and signal promotion then assembles the array.
// CHECK-LABEL: hw.module @array_elems
// CHECK-NOT:     vesk.
// CHECK-DAG:     [[V:%.+]] = hw.array_create [[R:%.+]], [[LO:%.+]] : i4
// CHECK-DAG:     [[LO]] = comb.xor %a_in, %b_in : i4
// CHECK-DAG:     [[N:%.+]] = comb.add [[R]], [[LO]] : i4
// CHECK-DAG:     [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-DAG:     [[R]] = seq.firreg [[N]] clock [[CLK]] {name = ""} : i4
// CHECK:         hw.output [[V]] : !hw.array<2xi4>
hw.module @array_elems(%clk_in: i1, %a_in: i4, %b_in: i4) -> (!hw.array<2xi4>) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %init = hw.bitcast %c0 : (i8) -> !hw.array<2xi4>
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %a = vesk.sig name "a" %c0_4 : i4
  %b = vesk.sig name "b" %c0_4 : i4
  %v = vesk.sig name "v" %init : !hw.array<2xi4>
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    %x = comb.xor %av, %bv : i4
    %i0 = hw.constant 0 : i1
    %v0 = vesk.sig.array_get %v[%i0] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %v0, %x after %eps : i4
    vesk.wait (%av, %bv : i4, i4), ^body
  }
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %i1 = hw.constant 1 : i1
    %i0b = hw.constant 0 : i1
    %v1 = vesk.sig.array_get %v[%i1] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    %v0b = vesk.sig.array_get %v[%i0b] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    %h = vesk.prb %v1 : i4
    %l = vesk.prb %v0b : i4
    %s = comb.add %h, %l : i4
    vesk.drv %v1, %s after %delta : i4
    cf.br ^wait
  }
  %out = vesk.prb %v : !hw.array<2xi4>
  hw.output %out : !hw.array<2xi4>
}
