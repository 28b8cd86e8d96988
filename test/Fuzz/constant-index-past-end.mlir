// RUN: korvel-opt %s --split-input-file | FileCheck %s --check-prefix=PARSE
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-sig2reg))' | FileCheck %s --check-prefix=SIG2REG
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-unroll-loops))' | FileCheck %s --check-prefix=UNROLL

// An index operand past the end is only a value: passes turn dynamic indices
// into constants (signal-to-register promotion replaces the probe of a signal
// by its value, loop unrolling replaces loop-carried values by what each
// copy receives), and the IR they produce must still verify. The verifiers
// used to reject constant indices past the end, so valid input failed to
// verify after those passes.

// Constant indices past the end parse, verify and print back.
// PARSE-LABEL: hw.module @constants
// PARSE:         hw.array_slice %a[%{{.+}}] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
// PARSE:         vesk.sig.extract %{{.+}} from %{{.+}} : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// PARSE:         vesk.sig.array_slice %{{.+}}[%{{.+}}] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
hw.module @constants(%a: !hw.array<4xi8>, %b: i8) -> (!hw.array<2xi8>) {
  %c3 = hw.constant 3 : i2
  %c6 = hw.constant 6 : i3
  %s = hw.array_slice %a[%c3] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  %sb = vesk.sig %b : i8
  %x = vesk.sig.extract %sb from %c6 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %sa = vesk.sig %a : !hw.array<4xi8>
  %y = vesk.sig.array_slice %sa[%c3] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  hw.output %s : !hw.array<2xi8>
}

// -----

// The index comes from a signal that nothing drives: promotion makes it the
// signal's initial value.
// SIG2REG-LABEL: hw.module @index_from_signal
// SIG2REG-NOT:     vesk.sig
// SIG2REG:         [[C:%.+]] = hw.constant -1 : i2
// SIG2REG-NEXT:    [[S:%.+]] = hw.array_slice %a{{\[}}[[C]]] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
// SIG2REG-NEXT:    hw.output [[S]] : !hw.array<2xi8>
hw.module @index_from_signal(%a: !hw.array<4xi8>) -> (!hw.array<2xi8>) {
  %c3 = hw.constant 3 : i2
  %idx = vesk.sig %c3 : i2
  %i = vesk.prb %idx : i2
  %s = hw.array_slice %a[%i] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  hw.output %s : !hw.array<2xi8>
}

// -----

// A loop carries the same constant index around on every edge; each unrolled
// copy takes the constant itself.
// UNROLL-LABEL: hw.module @index_carried_by_loop
// UNROLL:         [[C:%.+]] = hw.constant -1 : i2
// UNROLL-NOT:     cf.cond_br
// UNROLL:         [[S:%.+]] = hw.array_slice %a{{\[}}[[C]]] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
// UNROLL-NOT:     cf.cond_br
// UNROLL:         vesk.yield [[S]] : !hw.array<2xi8>
hw.module @index_carried_by_loop(%a: !hw.array<4xi8>) -> (!hw.array<2xi8>) {
  %r = vesk.combinational -> !hw.array<2xi8> {
    %c0 = hw.constant 0 : i8
    %c1 = hw.constant 1 : i8
    %c2 = hw.constant 2 : i8
    %c3 = hw.constant 3 : i2
    %c0_2 = hw.constant 0 : i2
    %init = hw.array_slice %a[%c0_2] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    cf.br ^head(%c0, %c3, %init : i8, i2, !hw.array<2xi8>)
  ^head(%i: i8, %k: i2, %acc: !hw.array<2xi8>):
    %more = comb.icmp ult %i, %c2 : i8
    cf.cond_br %more, ^body, ^exit
  ^body:
    %s = hw.array_slice %a[%k] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %n = comb.add %i, %c1 : i8
    cf.br ^head(%n, %c3, %s : i8, i2, !hw.array<2xi8>)
  ^exit:
    vesk.yield %acc : !hw.array<2xi8>
  }
  hw.output %r : !hw.array<2xi8>
}
