// RUN: korvel-opt %s --split-input-file --vesk-lower-processes | FileCheck %s

// A combinational region reruns whenever a signal it reads changes, so a
// process that reads a signal its wait does not observe is not one: each
// process below stays.
// - reads s, observes only a;
// - writes the high half of t with a blocking drive and reads it back,
//   observing only a (t also changes through its other driver, %b);
// - observes the low half of u, reads all of u;
// - hands the unobserved s to a call that probes it.
// CHECK-LABEL: hw.module @unobserved_signals(
// CHECK-COUNT-4: vesk.process
// CHECK-NOT:     vesk.combinational
func.func @read(%r: !vesk.ref<i8>) -> i8 {
  %v = vesk.prb %r : i8
  return %v : i8
}
hw.module @unobserved_signals(%a: i8, %b: i8) -> (i8, i4, i8, i8) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c0 = hw.constant 0 : i8
  %c0_i64 = hw.constant 0 : i64
  %c4_i64 = hw.constant 4 : i64
  %s = vesk.sig %c0 : i8
  vesk.drv %s, %b after %eps : i8
  %r0 = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %p = vesk.prb %s : i8
    %x = comb.add %p, %a : i8
    vesk.wait yield (%x : i8), (%a : i8), ^body
  }
  %t = vesk.sig %c0 : i8
  vesk.drv %t, %b after %eps : i8
  %r1 = vesk.process -> i4 {
    cf.br ^body
  ^body:
    %hi = vesk.sig.extract %t from %c4_i64 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
    %ahi = comb.extract %a from 4 : (i8) -> i4
    vesk.drv %hi, %ahi after %eps : i4
    %p = vesk.prb %hi : i4
    vesk.wait yield (%p : i4), (%a : i8), ^body
  }
  %u = vesk.sig %c0 : i8
  vesk.drv %u, %b after %eps : i8
  %ulo = vesk.sig.extract %u from %c0_i64 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %ulov = vesk.prb %ulo : i4
  %r2 = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %p = vesk.prb %u : i8
    vesk.wait yield (%p : i8), (%ulov : i4), ^body
  }
  %r3 = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %p = func.call @read(%s) : (!vesk.ref<i8>) -> i8
    vesk.wait yield (%p : i8), (%a : i8), ^body
  }
  hw.output %r0, %r1, %r2, %r3 : i8, i4, i8, i8
}

// -----

// Reads the wait does notice: a part of a signal observed as a whole, a
// probe inside the process that the wait observes, and an element chosen by
// an observed index of an array observed as a whole.
// CHECK-LABEL: hw.module @observed_signals(
// CHECK-COUNT-3: vesk.combinational
// CHECK-NOT:     vesk.process
hw.module @observed_signals(%a: i8, %i: i1) -> (i4, i8, i8) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c0 = hw.constant 0 : i8
  %c4_i64 = hw.constant 4 : i64
  %s = vesk.sig %c0 : i8
  vesk.drv %s, %a after %eps : i8
  %sv = vesk.prb %s : i8
  %r0 = vesk.process -> i4 {
    cf.br ^body
  ^body:
    %hi = vesk.sig.extract %s from %c4_i64 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
    %p = vesk.prb %hi : i4
    vesk.wait yield (%p : i4), (%sv : i8), ^body
  }
  %r1 = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %p = vesk.prb %s : i8
    vesk.wait yield (%p : i8), (%p : i8), ^body
  }
  %arr0 = hw.array_create %c0, %c0 : i8
  %arr = vesk.sig %arr0 : !hw.array<2xi8>
  %arrv = vesk.prb %arr : !hw.array<2xi8>
  %r2 = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %e = vesk.sig.array_get %arr[%i] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
    %p = vesk.prb %e : i8
    vesk.wait yield (%p : i8), (%arrv, %i : !hw.array<2xi8>, i1), ^body
  }
  hw.output %r0, %r1, %r2 : i4, i8, i8
}
