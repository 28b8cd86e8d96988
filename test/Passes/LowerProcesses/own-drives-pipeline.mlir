// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s

// Partial writes of a signal that the `always @*` process also waits on,
// with one part held on some paths: the process keeps what it held last, so
// it stays a process through the whole pipeline instead of becoming a
// zero-delay loop.

// always @* begin y[0] = a; if (s) y[1] = b; end
// CHECK-LABEL: hw.module @hold_bits
// CHECK:         [[Y:%.+]] = vesk.process -> i2 {
// CHECK:           [[HELD:%.+]] = comb.extract [[Y]] from 1
// CHECK:           vesk.wait yield ({{%.+}} : i2), (%a_in, %b_in, %s_in, [[Y]] : i1, i1, i1, i2)
// CHECK:         hw.output [[Y]] : i2
hw.module @hold_bits(%a_in: i1, %b_in: i1, %s_in: i1) -> (i2) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %false : i1
  %s = vesk.sig name "s" %false : i1
  %y = vesk.sig name "y" %c0 : i2
  vesk.drv %a, %a_in after %eps : i1
  vesk.drv %b, %b_in after %eps : i1
  vesk.drv %s, %s_in after %eps : i1
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i1
    %bv = vesk.prb %b : i1
    %sv = vesk.prb %s : i1
    %yv = vesk.prb %y : i2
    %i0 = hw.constant 0 : i1
    %y0 = vesk.sig.extract %y from %i0 : (!vesk.ref<i2>, i1) -> !vesk.ref<i1>
    vesk.drv %y0, %av after %eps : i1
    cf.cond_br %sv, ^then, ^join
  ^then:
    %i1 = hw.constant 1 : i1
    %y1 = vesk.sig.extract %y from %i1 : (!vesk.ref<i2>, i1) -> !vesk.ref<i1>
    vesk.drv %y1, %bv after %eps : i1
    cf.br ^join
  ^join:
    vesk.wait (%av, %bv, %sv, %yv : i1, i1, i1, i2), ^body
  }
  %out = vesk.prb %y : i2
  hw.output %out : i2
}

// -----

// The same with array elements.
// CHECK-LABEL: hw.module @hold_elements
// CHECK:         [[Y:%.+]] = vesk.process -> !hw.array<2xi4> {
// CHECK:           hw.array_inject [[Y]][%false], %a_in
// CHECK:           vesk.wait yield
// CHECK:         hw.output [[Y]]
hw.module @hold_elements(%a_in: i4, %b_in: i4, %s_in: i1) -> (!hw.array<2xi4>) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i4
  %c0_8 = hw.constant 0 : i8
  %init = hw.bitcast %c0_8 : (i8) -> !hw.array<2xi4>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i4
  %b = vesk.sig name "b" %c0 : i4
  %s = vesk.sig name "s" %false : i1
  %y = vesk.sig name "y" %init : !hw.array<2xi4>
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  vesk.drv %s, %s_in after %eps : i1
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    %sv = vesk.prb %s : i1
    %yv = vesk.prb %y : !hw.array<2xi4>
    %i0 = hw.constant 0 : i1
    %y0 = vesk.sig.array_get %y[%i0] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %y0, %av after %eps : i4
    cf.cond_br %sv, ^then, ^join
  ^then:
    %i1 = hw.constant 1 : i1
    %y1 = vesk.sig.array_get %y[%i1] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %y1, %bv after %eps : i4
    cf.br ^join
  ^join:
    vesk.wait (%av, %bv, %sv, %yv : i4, i4, i1, !hw.array<2xi4>), ^body
  }
  %out = vesk.prb %y : !hw.array<2xi4>
  hw.output %out : !hw.array<2xi4>
}

// -----

// The same with struct fields.
// CHECK-LABEL: hw.module @hold_fields
// CHECK:         [[Y:%.+]] = vesk.process -> !hw.struct<valid: i1, data: i8> {
// CHECK:           hw.struct_inject [[Y]]["valid"], %a_in
// CHECK:           vesk.wait yield
// CHECK:         hw.output [[Y]]
hw.module @hold_fields(%a_in: i1, %b_in: i8, %s_in: i1) -> (!hw.struct<valid: i1, data: i8>) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %init = hw.struct_create (%false, %c0) : !hw.struct<valid: i1, data: i8>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %c0 : i8
  %s = vesk.sig name "s" %false : i1
  %y = vesk.sig name "y" %init : !hw.struct<valid: i1, data: i8>
  vesk.drv %a, %a_in after %eps : i1
  vesk.drv %b, %b_in after %eps : i8
  vesk.drv %s, %s_in after %eps : i1
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i1
    %bv = vesk.prb %b : i8
    %sv = vesk.prb %s : i1
    %yv = vesk.prb %y : !hw.struct<valid: i1, data: i8>
    %yvalid = vesk.sig.struct_extract %y["valid"] : !vesk.ref<!hw.struct<valid: i1, data: i8>>
    vesk.drv %yvalid, %av after %eps : i1
    cf.cond_br %sv, ^then, ^join
  ^then:
    %ydata = vesk.sig.struct_extract %y["data"] : !vesk.ref<!hw.struct<valid: i1, data: i8>>
    vesk.drv %ydata, %bv after %eps : i8
    cf.br ^join
  ^join:
    vesk.wait (%av, %bv, %sv, %yv : i1, i8, i1, !hw.struct<valid: i1, data: i8>), ^body
  }
  %out = vesk.prb %y : !hw.struct<valid: i1, data: i8>
  hw.output %out : !hw.struct<valid: i1, data: i8>
}
