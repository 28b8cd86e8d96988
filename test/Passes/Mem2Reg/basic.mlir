// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// A one-block body reading a signal of the module: the probe moves to the
// block start and its value replaces the probe.
// CHECK-LABEL: hw.module @probeOutside
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[V:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:      %[[W:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:      %[[U:.+]] = comb.add %[[V]], %[[W]] : i8
// CHECK-NEXT:      vesk.halt %[[U]] : i8
hw.module @probeOutside(%x: i8) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    %w = comb.add %x, %x : i8
    %v = vesk.prb %s : i8
    %u = comb.add %v, %w : i8
    vesk.halt %u : i8
  }
}

// -----

// Two blocking drives and a probe before a wait: the probe reads the second
// value, and a single drive of it with a new epsilon delay stands before the
// wait. Nothing reads the signal before the first drive, so nothing is
// probed.
// CHECK-LABEL: hw.module @blockingForwarded
// CHECK-NOT:     vesk.constant_time
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %y after %[[T]] : i8
// CHECK-NEXT:      vesk.wait yield (%y : i8), ^bb1
hw.module @blockingForwarded(%x: i8, %y: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : i8
    vesk.drv %s, %y after %eps : i8
    %v = vesk.prb %s : i8
    vesk.wait yield (%v : i8), ^bb1
  }
}

// -----

// A probe after a delta drive still reads the old value.
// CHECK-LABEL: hw.module @deltaReadsOld
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[OLD:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      vesk.drv %[[S]], %x after %[[T]] : i8
// CHECK-NEXT:      vesk.halt %[[OLD]] : i8
hw.module @deltaReadsOld(%x: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.drv %s, %x after %delta : i8
    %v = vesk.prb %s : i8
    vesk.halt %v : i8
  }
}

// -----

// A signal written only as a whole may mix both kinds of drive: each kind is
// re-emitted once, blocking first, each with a time constant of its own, and
// the probe reads the blocking value.
// CHECK-LABEL: hw.module @bothKinds
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %x after %[[E]] : i8
// CHECK-NEXT:      %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      vesk.drv %[[S]], %y after %[[D]] : i8
// CHECK-NEXT:      vesk.halt %x : i8
hw.module @bothKinds(%x: i8, %y: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.drv %s, %x after %eps : i8
    vesk.drv %s, %y after %delta : i8
    %v = vesk.prb %s : i8
    vesk.halt %v : i8
  }
}

// -----

// Two slots driven at the end of the same block share the time constants,
// one per kind; the slots are promoted in the order the body first uses
// them.
// CHECK-LABEL: hw.module @sharedTimes
// CHECK:         %[[A:.+]] = vesk.sig
// CHECK-NEXT:    %[[B:.+]] = vesk.sig
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[B]], %y after %[[E]] : i8
// CHECK-NEXT:      %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      vesk.drv %[[B]], %x after %[[D]] : i8
// CHECK-NEXT:      vesk.drv %[[A]], %x after %[[E]] : i8
// CHECK-NEXT:      vesk.drv %[[A]], %y after %[[D]] : i8
// CHECK-NEXT:      vesk.halt
hw.module @sharedTimes(%x: i8, %y: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig %c0 : i8
  %b = vesk.sig %c0 : i8
  vesk.process {
    vesk.drv %b, %y after %eps : i8
    vesk.drv %a, %x after %eps : i8
    vesk.drv %a, %y after %delta : i8
    vesk.drv %b, %x after %delta : i8
    vesk.halt
  }
}

// -----

// A signal used by two processes is promoted in each of them on its own.
// CHECK-LABEL: hw.module @twoProcesses
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK-NEXT:    vesk.process -> i8 {
// CHECK-NEXT:      %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %x after %[[E]] : i8
// CHECK-NEXT:      vesk.halt %x : i8
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[V:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:      %[[W:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:      %[[U:.+]] = comb.add %[[V]], %[[W]] : i8
// CHECK-NEXT:      vesk.halt %[[U]] : i8
hw.module @twoProcesses(%x: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r1 = vesk.process -> i8 {
    vesk.drv %s, %x after %eps : i8
    %v = vesk.prb %s : i8
    vesk.halt %v : i8
  }
  %r2 = vesk.process -> i8 {
    %w = comb.add %x, %x : i8
    %v = vesk.prb %s : i8
    %u = comb.add %v, %w : i8
    vesk.halt %u : i8
  }
}

// -----

// The widest integer is still accepted.
// CHECK-LABEL: hw.module @widest
// CHECK:         vesk.process -> i16777215 {
// CHECK-NEXT:      %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %{{.+}}, %x after %[[E]] : i16777215
// CHECK-NEXT:      vesk.halt %x : i16777215
hw.module @widest(%x: i16777215) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %x : i16777215
  %r = vesk.process -> i16777215 {
    vesk.drv %s, %x after %eps : i16777215
    %v = vesk.prb %s : i16777215
    vesk.halt %v : i16777215
  }
}

// -----

// A projection outside the body that the body does not use does not matter.
// CHECK-LABEL: hw.module @projectedElsewhere
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %x after %[[E]] : i8
// CHECK-NEXT:      vesk.halt %x : i8
hw.module @projectedElsewhere(%x: i8, %y: i4) {
  %c0 = hw.constant 0 : i8
  %lb = hw.constant 0 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %low = vesk.sig.extract %s from %lb : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %low, %y after %eps : i4
  %r = vesk.process -> i8 {
    vesk.drv %s, %x after %eps : i8
    %v = vesk.prb %s : i8
    vesk.halt %v : i8
  }
}
