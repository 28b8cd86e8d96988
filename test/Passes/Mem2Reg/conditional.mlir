// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// A conditional drive after an unconditional one: the slot is driven
// anyway, with the multiplexer of both values.
// CHECK-LABEL: hw.module @afterUnconditional
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb1:
// CHECK-NEXT:    %[[M:.+]] = comb.mux %e, %b, %a : i8
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[M]] after %[[T]] : i8
// CHECK-NEXT:    vesk.wait ^bb1
hw.module @afterUnconditional(%a: i8, %b: i8, %e: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %a after %eps : i8
    vesk.drv %s, %b after %eps if %e : i8
    vesk.wait ^bb1
  }
}

// -----

// Two conditional blocking drives and a probe in a block entered from a
// wait: the old value is probed at the block start, each drive multiplexes
// over the value before it, and the enables are or-ed.
// CHECK-LABEL: hw.module @twoConditional
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb1:
// CHECK-NEXT:    %[[P:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:    %[[M1:.+]] = comb.mux %e1, %a, %[[P]] : i8
// CHECK-NEXT:    %[[M2:.+]] = comb.mux %e2, %b, %[[M1]] : i8
// CHECK-NEXT:    %[[EN:.+]] = comb.or %e2, %e1 : i1
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[M2]] after %[[T]] if %[[EN]] : i8
// CHECK-NEXT:    vesk.wait yield (%[[M2]] : i8), ^bb1
hw.module @twoConditional(%a: i8, %b: i8, %e1: i1, %e2: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.wait yield (%a : i8), ^bb1
  ^bb1:
    vesk.drv %s, %a after %eps if %e1 : i8
    vesk.drv %s, %b after %eps if %e2 : i8
    %v = vesk.prb %s : i8
    vesk.wait yield (%v : i8), ^bb1
  }
}

// -----

// A conditional delta drive with nothing pending on the delta side keeps its
// value and its enable.
// CHECK-LABEL: hw.module @deltaNothingPending
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb1:
// CHECK-NEXT:    %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %a after %[[E]] : i8
// CHECK-NEXT:    %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.drv %[[S]], %b after %[[D]] if %e : i8
// CHECK-NEXT:    vesk.wait ^bb1
hw.module @deltaNothingPending(%a: i8, %b: i8, %e: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %a after %eps : i8
    vesk.drv %s, %b after %delta if %e : i8
    vesk.wait ^bb1
  }
}

// -----

// A conditional delta drive after the probe placed at the block start
// multiplexes over the probed value and keeps its enable; the later probe
// reads the old value.
// CHECK-LABEL: hw.module @deltaAfterProbe
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb1:
// CHECK-NEXT:    %[[P:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:    %[[M:.+]] = comb.mux %e, %b, %[[P]] : i8
// CHECK-NEXT:    %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[M]] after %[[D]] if %e : i8
// CHECK-NEXT:    vesk.wait yield (%[[P]] : i8), ^bb1
hw.module @deltaAfterProbe(%b: i8, %e: i1) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.wait yield (%b : i8), ^bb1
  ^bb1:
    vesk.drv %s, %b after %delta if %e : i8
    %v = vesk.prb %s : i8
    vesk.wait yield (%v : i8), ^bb1
  }
}

// -----

// Two drives of the same value under the same enable in different branches
// get a definition each: each multiplexer stands in its own branch, over
// what that branch had.
// CHECK-LABEL: hw.module @sameConditionalDrive
// CHECK:         %[[TRUE:.+]] = hw.constant true
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb1:
// CHECK-NEXT:    %[[P:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:    cf.cond_br %c, ^bb2, ^bb3
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    %[[M2:.+]] = comb.mux %e, %a, %[[P]] : i8
// CHECK-NEXT:    cf.br ^bb4(%[[M2]], %e : i8, i1)
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %[[M3:.+]] = comb.mux %e, %a, %b : i8
// CHECK-NEXT:    cf.br ^bb4(%[[M3]], %[[TRUE]] : i8, i1)
// CHECK-NEXT:  ^bb4(%[[V:.+]]: i8, %[[EN:.+]]: i1):
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[V]] after %[[T]] if %[[EN]] : i8
// CHECK-NEXT:    vesk.wait yield (%[[V]] : i8), ^bb1
hw.module @sameConditionalDrive(%a: i8, %b: i8, %e: i1, %c: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.wait yield (%a : i8), ^bb1
  ^bb1:
    cf.cond_br %c, ^bb2, ^bb3
  ^bb2:
    vesk.drv %s, %a after %eps if %e : i8
    cf.br ^bb4
  ^bb3:
    vesk.drv %s, %b after %eps : i8
    vesk.drv %s, %a after %eps if %e : i8
    cf.br ^bb4
  ^bb4:
    %v = vesk.prb %s : i8
    vesk.wait yield (%v : i8), ^bb1
  }
}

// -----

// One branch drives, the other does not, and a conditional drive follows
// the join: the re-emitted drive is enabled by the or of its enable and of
// whether the branch drove, never unconditionally, so the path that drives
// nothing still drives nothing when the enable is low.
// CHECK-LABEL: hw.module @conditionalAfterJoin
// CHECK:         %[[TRUE:.+]] = hw.constant true
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb1:
// CHECK-NEXT:    %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:    cf.cond_br %c, ^bb2, ^bb3(%[[ZERO]], %[[FALSE]] : i8, i1)
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    cf.br ^bb3(%x, %[[TRUE]] : i8, i1)
// CHECK-NEXT:  ^bb3(%[[V:.+]]: i8, %[[DRIVEN:.+]]: i1):
// CHECK-NEXT:    %[[M:.+]] = comb.mux %e, %y, %[[V]] : i8
// CHECK-NEXT:    %[[EN:.+]] = comb.or %e, %[[DRIVEN]] : i1
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[M]] after %[[T]] if %[[EN]] : i8
// CHECK-NEXT:    vesk.wait ^bb1
hw.module @conditionalAfterJoin(%x: i8, %y: i8, %c: i1, %e: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    vesk.wait ^bb1
  ^bb1:
    cf.cond_br %c, ^bb2, ^bb3
  ^bb2:
    vesk.drv %s, %x after %eps : i8
    cf.br ^bb3
  ^bb3:
    vesk.drv %s, %y after %eps if %e : i8
    vesk.wait ^bb1
  }
}
