// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-sig2reg))' | FileCheck %s

// A probe through a bit slice whose constant low bit puts part of it past
// the end of the signal reads bits the signal does not have. Promotion used
// to build a comb.extract reaching past the end of the promoted value, which
// fails to verify. Such a signal must be left as it is.

// The low bit becomes constant when the signal holding it is promoted first.
// CHECK-LABEL: hw.module @index_from_signal
// CHECK:         [[C:%.+]] = hw.constant -1 : i2
// CHECK:         [[SIG:%.+]] = vesk.sig %{{.+}} : i4
// CHECK:         vesk.drv [[SIG]], %d after %{{.+}} : i4
// CHECK:         [[PART:%.+]] = vesk.sig.extract [[SIG]] from [[C]] : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
// CHECK:         [[V:%.+]] = vesk.prb [[PART]] : i2
// CHECK:         hw.output [[V]] : i2
hw.module @index_from_signal(%d: i4) -> (i2) {
  %c0 = hw.constant 0 : i4
  %c3 = hw.constant 3 : i2
  %idx = vesk.sig %c3 : i2
  %sig = vesk.sig %c0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  vesk.drv %sig, %d after %eps : i4
  %i = vesk.prb %idx : i2
  %part = vesk.sig.extract %sig from %i : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  %v = vesk.prb %part : i2
  hw.output %v : i2
}

// -----

// The same with the constant written directly.
// CHECK-LABEL: hw.module @constant_index
// CHECK:         [[SIG:%.+]] = vesk.sig %{{.+}} : i4
// CHECK:         [[PART:%.+]] = vesk.sig.extract [[SIG]] from %{{.+}} : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
// CHECK:         vesk.prb [[PART]] : i2
hw.module @constant_index(%d: i4) -> (i2) {
  %c0 = hw.constant 0 : i4
  %c3 = hw.constant 3 : i2
  %sig = vesk.sig %c0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  vesk.drv %sig, %d after %eps : i4
  %part = vesk.sig.extract %sig from %c3 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  %v = vesk.prb %part : i2
  hw.output %v : i2
}
