// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// A value computed before a wait and used after it arrives as an argument
// of the wait's destination; so does a value live across two waits, with a
// further argument where the two versions join. Constants and values from
// outside the body are not routed. This body has no signal at all.
// CHECK-LABEL: hw.module @acrossWaits
// CHECK:         %[[K:.+]] = hw.constant 3 : i8
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[V:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:      %[[ONE:.+]] = hw.constant 1 : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait yield (%x : i8), ^bb3(%[[V]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait yield (%x : i8), ^bb4(%[[V]] : i8)
// CHECK-NEXT:    ^bb3(%[[V3:.+]]: i8):
// CHECK-NEXT:      cf.br ^bb5(%[[V3]] : i8)
// CHECK-NEXT:    ^bb4(%[[V4:.+]]: i8):
// CHECK-NEXT:      %[[U:.+]] = comb.add %[[V4]], %[[ONE]] : i8
// CHECK-NEXT:      cf.br ^bb5(%[[V4]] : i8)
// CHECK-NEXT:    ^bb5(%[[V5:.+]]: i8):
// CHECK-NEXT:      %[[W:.+]] = comb.add %[[V5]], %[[K]] : i8
// CHECK-NEXT:      %[[Z:.+]] = comb.add %[[W]], %x : i8
// CHECK-NEXT:      vesk.halt %[[Z]] : i8
hw.module @acrossWaits(%x: i8, %c: i1) {
  %k = hw.constant 3 : i8
  %r = vesk.process -> i8 {
    %v = comb.add %x, %x : i8
    %one = hw.constant 1 : i8
    cf.cond_br %c, ^bb1, ^bb2
  ^bb1:
    vesk.wait yield (%x : i8), ^bb3
  ^bb2:
    vesk.wait yield (%x : i8), ^bb4
  ^bb3:
    cf.br ^bb5
  ^bb4:
    %u = comb.add %v, %one : i8
    cf.br ^bb5
  ^bb5:
    %w = comb.add %v, %k : i8
    %z = comb.add %w, %x : i8
    vesk.halt %z : i8
  }
}

// -----

// Several values into one destination, in the order they are defined; a
// loop back to the destination passes the argument on.
// CHECK-LABEL: hw.module @severalValues
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[A:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:      %[[B:.+]] = comb.xor %x, %x : i8
// CHECK-NEXT:      vesk.wait yield (%x : i8), ^bb1(%[[A]], %[[B]] : i8, i8)
// CHECK-NEXT:    ^bb1(%[[A1:.+]]: i8, %[[B1:.+]]: i8):
// CHECK-NEXT:      %[[S:.+]] = comb.add %[[B1]], %[[A1]] : i8
// CHECK-NEXT:      vesk.wait yield (%[[S]] : i8), ^bb1(%[[A1]], %[[B1]] : i8, i8)
hw.module @severalValues(%x: i8) {
  %r = vesk.process -> i8 {
    %a = comb.add %x, %x : i8
    %b = comb.xor %x, %x : i8
    vesk.wait yield (%x : i8), ^bb1
  ^bb1:
    %s = comb.add %b, %a : i8
    vesk.wait yield (%s : i8), ^bb1
  }
}

// -----

// Slots and their projections are not routed, so their accesses after the
// wait are still promoted in order: the probe of the low bits reads the
// value driven just before it. The signal declared in the body goes.
// CHECK-LABEL: hw.module @slotsNotRouted
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK-NOT:     vesk.sig
// CHECK:         vesk.wait yield (%{{.+}}, %{{.+}} : i4, i8), ^bb1
// CHECK-NEXT:  ^bb1:
// CHECK:         %[[LOW:.+]] = comb.extract %x from 0 : (i8) -> i4
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %x after %[[T]] : i8
// CHECK-NEXT:    vesk.wait yield (%[[LOW]], %x : i4, i8), ^bb1
// CHECK-NOT:     vesk.drv
hw.module @slotsNotRouted(%x: i8) {
  %c0 = hw.constant 0 : i8
  %lb = hw.constant 0 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r:2 = vesk.process -> i4, i8 {
    %low = vesk.sig.extract %s from %lb : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %l = vesk.sig %c0 : i8
    %z = hw.constant 0 : i4
    vesk.wait yield (%z, %c0 : i4, i8), ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : i8
    %v = vesk.prb %low : i4
    vesk.drv %l, %x after %eps : i8
    %w = vesk.prb %l : i8
    vesk.wait yield (%v, %w : i4, i8), ^bb1
  }
}

// -----

// A signal that is not a slot (here probed inside a nested region) is an
// ordinary value: its projection is routed through the wait.
// CHECK-LABEL: hw.module @rejectedRouted
// CHECK:         %[[L:.+]] = vesk.sig.extract
// CHECK:         vesk.wait yield (%{{.+}}, %{{.+}} : i4, i8), ^bb1(%[[L]] : !vesk.ref<i4>)
// CHECK-NEXT:  ^bb1(%[[L1:.+]]: !vesk.ref<i4>):
// CHECK-NEXT:    %[[Q:.+]] = vesk.prb %[[L1]] : i4
hw.module @rejectedRouted() {
  %c0 = hw.constant 0 : i8
  %lb = hw.constant 0 : i3
  %t = vesk.sig %c0 : i8
  %r:2 = vesk.process -> i4, i8 {
    %tl = vesk.sig.extract %t from %lb : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %z = hw.constant 0 : i4
    vesk.wait yield (%z, %c0 : i4, i8), ^bb1
  ^bb1:
    %q = vesk.prb %tl : i4
    %o = scf.execute_region -> i8 {
      %p = vesk.prb %t : i8
      scf.yield %p : i8
    }
    vesk.wait yield (%q, %o : i4, i8), ^bb1
  }
}

// -----

// A block that control flow never reaches but that jumps into a
// destination passes the original value for the new argument.
// CHECK-LABEL: hw.module @unreachablePredecessor
// CHECK:         %[[V:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:    vesk.wait yield (%x : i8), ^bb1(%[[V]] : i8)
// CHECK-NEXT:  ^bb1(%[[V1:.+]]: i8):
// CHECK-NEXT:    %[[W:.+]] = comb.add %[[V1]], %x : i8
// CHECK-NEXT:    vesk.halt %[[W]] : i8
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    %[[U:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:    vesk.wait yield (%[[U]] : i8), ^bb3
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %{{.+}} = comb.add %[[U]], %[[V]] : i8
// CHECK-NEXT:    cf.br ^bb1(%[[V]] : i8)
hw.module @unreachablePredecessor(%x: i8) {
  %r = vesk.process -> i8 {
    %v = comb.add %x, %x : i8
    vesk.wait yield (%x : i8), ^bb1
  ^bb1:
    %w = comb.add %v, %x : i8
    vesk.halt %w : i8
  ^dead:
    %u = comb.add %x, %x : i8
    vesk.wait yield (%u : i8), ^dead2
  ^dead2:
    %z = comb.add %u, %v : i8
    cf.br ^bb1
  }
}
