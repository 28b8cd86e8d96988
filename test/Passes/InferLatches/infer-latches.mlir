// RUN: korvel-opt %s --vesk-infer-latches --split-input-file | FileCheck %s
// Each latch means what its signal meant, delays included:
// RUN: korvel-opt %s --vesk-infer-latches -o %t.mlir
// RUN: korvel-sim --compare %s %t.mlir --top hold_arm --random 1 --steps 1000
// RUN: korvel-sim --compare %s %t.mlir --top delayed --random 1 --steps 1000
// RUN: korvel-sim --compare %s %t.mlir --top late --random 1 --steps 1000 --period 2

// The arm of the value that the open latch never passes is dropped (the
// enable is `!en`, so the mux on `en` picks `b`); every probe reads
// the latch.
// CHECK-LABEL: hw.module @hold_arm
// CHECK-NOT: vesk.
// CHECK: %[[Q:.+]] = seq.latch %b enable %[[OPEN:.+]] {name = "q"} : i8
// CHECK: hw.output %[[Q]], %[[Q]] : i8, i8
hw.module @hold_arm(%en: i1, %a: i8, %b: i8) -> (i8, i8) {
  %c0 = hw.constant 0 : i8
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig name "q" %c0 : i8
  %n = comb.xor %en, %true : i1
  %v = comb.mux %en, %a, %b : i8
  vesk.drv %q, %v after %eps if %n : i8
  %p1 = vesk.prb %q : i8
  %p2 = vesk.prb %q : i8
  hw.output %p1, %p2 : i8, i8
}

// -----

// A delayed drive writes what data and enable were one delay earlier.
// CHECK-LABEL: hw.module @delayed
// CHECK-DAG: %[[D:.+]] = vesk.delay %d by #vesk.time<0ns, 1d, 0e> : i4
// CHECK-DAG: %[[E:.+]] = vesk.delay %en by #vesk.time<0ns, 1d, 0e> : i1
// CHECK: seq.latch %[[D]] enable %[[E]] : i4
hw.module @delayed(%en: i1, %d: i4) -> (i4) {
  %c0 = hw.constant 0 : i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig %c0 : i4
  vesk.drv %q, %d after %delta if %en : i4
  %p = vesk.prb %q : i4
  hw.output %p : i4
}

// CHECK-LABEL: hw.module @late
// CHECK-DAG: %[[D:.+]] = vesk.delay %d by #vesk.time<3ns, 0d, 0e> : i4
// CHECK-DAG: %[[E:.+]] = vesk.delay %en by #vesk.time<3ns, 0d, 0e> : i1
// CHECK: seq.latch %[[D]] enable %[[E]] : i4
hw.module @late(%en: i1, %d: i4) -> (i4) {
  %c0 = hw.constant 0 : i4
  %t = vesk.constant_time #vesk.time<3ns, 0d, 0e>
  %q = vesk.sig %c0 : i4
  vesk.drv %q, %d after %t if %en : i4
  %p = vesk.prb %q : i4
  hw.output %p : i4
}

// -----

// Left alone: what a latch would not mean exactly, or what other passes
// handle. One module per case; no signal becomes a latch.
// CHECK-NOT: seq.latch

// Two drivers: the signal keeps whichever wrote last.
// CHECK-LABEL: hw.module @two_drivers
// CHECK: vesk.sig
hw.module @two_drivers(%a: i1, %b: i1, %x: i8, %y: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c0 : i8
  vesk.drv %q, %x after %eps if %a : i8
  vesk.drv %q, %y after %eps if %b : i8
  %p = vesk.prb %q : i8
  hw.output %p : i8
}

// An enable that is always true is a wire.
// CHECK-LABEL: hw.module @always_enabled
// CHECK: vesk.sig
hw.module @always_enabled(%x: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c0 : i8
  vesk.drv %q, %x after %eps if %true : i8
  %p = vesk.prb %q : i8
  hw.output %p : i8
}

// A latch starts at zero; this signal starts at 5.
// CHECK-LABEL: hw.module @nonzero_init
// CHECK: vesk.sig
hw.module @nonzero_init(%en: i1, %x: i8) -> (i8) {
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c5 : i8
  vesk.drv %q, %x after %eps if %en : i8
  %p = vesk.prb %q : i8
  hw.output %p : i8
}

// A drive of its own value would close a loop without storage.
// CHECK-LABEL: hw.module @feeds_itself
// CHECK: vesk.sig
hw.module @feeds_itself(%en: i1, %x: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c0 : i8
  %p = vesk.prb %q : i8
  %v = comb.or %p, %x : i8
  vesk.drv %q, %v after %eps if %en : i8
  hw.output %p : i8
}

// A process that stays behavioural computes the enable.
// CHECK-LABEL: hw.module @fed_by_process
// CHECK: vesk.sig
hw.module @fed_by_process(%en: i1, %x: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c0 : i8
  %r = vesk.process -> i1 {
    cf.br ^bb1
  ^bb1:
    vesk.wait yield (%en : i1), (%en : i1), ^bb1
  }
  vesk.drv %q, %x after %eps if %r : i8
  %p = vesk.prb %q : i8
  hw.output %p : i8
}

// The same through a combinational region that reads the process's result.
// CHECK-LABEL: hw.module @fed_through_region
// CHECK: vesk.sig
hw.module @fed_through_region(%en: i1, %x: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c0 : i8
  %r = vesk.process -> i1 {
    cf.br ^bb1
  ^bb1:
    vesk.wait yield (%en : i1), (%en : i1), ^bb1
  }
  %c = vesk.combinational -> i1 {
    vesk.yield %r : i1
  }
  vesk.drv %q, %x after %eps if %c : i8
  %p = vesk.prb %q : i8
  hw.output %p : i8
}

// Read inside a process, the signal is not a value of the module body.
// CHECK-LABEL: hw.module @probed_in_process
// CHECK: vesk.sig
hw.module @probed_in_process(%en: i1, %x: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %q = vesk.sig %c0 : i8
  %o = vesk.sig %c0 : i8
  vesk.drv %q, %x after %eps if %en : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %p = vesk.prb %q : i8
    vesk.drv %o, %p after %eps : i8
    vesk.wait (%p : i8), ^bb1
  }
  %out = vesk.prb %o : i8
  hw.output %out : i8
}
