// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// A signal declared in the body whose value flows without a suspension
// disappears with its projection and its drives; the value it held flows
// through a block argument instead.
// CHECK-LABEL: hw.module @localGone
// CHECK:         vesk.process -> i8 {
// CHECK-NOT:       vesk.sig
// CHECK-NOT:       vesk.drv
// CHECK-NOT:       vesk.prb
// CHECK:           %[[A:.+]] = hw.struct_inject %init["b"], %x : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2(%[[A]] : !hw.struct<a: i1, b: i8>)
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[B:.+]] = hw.struct_inject %[[A]]["b"], %y : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      cf.br ^bb2(%[[B]] : !hw.struct<a: i1, b: i8>)
// CHECK-NEXT:    ^bb2(%[[M:.+]]: !hw.struct<a: i1, b: i8>):
// CHECK-NEXT:      %[[V:.+]] = hw.struct_extract %[[M]]["b"] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:      vesk.halt %[[V]] : i8
// CHECK-NEXT:    }
hw.module @localGone(%x: i8, %y: i8, %c: i1, %init: !hw.struct<a: i1, b: i8>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %r = vesk.process -> i8 {
    %s = vesk.sig %init : !hw.struct<a: i1, b: i8>
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    vesk.drv %b, %x after %eps : i8
    cf.cond_br %c, ^bb1, ^bb2
  ^bb1:
    vesk.drv %b, %y after %eps : i8
    cf.br ^bb2
  ^bb2:
    %v = vesk.prb %b : i8
    vesk.halt %v : i8
  }
}

// -----

// Read after a wait, the signal has to be probed there, so it stays, with
// the drive re-emitted before the wait.
// CHECK-LABEL: hw.module @localStays
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      %[[S:.+]] = vesk.sig %x : i8
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %y after %[[T]] : i8
// CHECK-NEXT:      vesk.wait yield (%y : i8), ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[V:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:      vesk.halt %[[V]] : i8
hw.module @localStays(%x: i8, %y: i8) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %r = vesk.process -> i8 {
    %s = vesk.sig %x : i8
    vesk.drv %s, %y after %eps : i8
    %v = vesk.prb %s : i8
    vesk.wait yield (%v : i8), ^bb1
  ^bb1:
    %w = vesk.prb %s : i8
    vesk.halt %w : i8
  }
}

// -----

// Each kind of body is promoted; one nested in another is part of the outer
// body, which leaves it alone.
// CHECK-LABEL: hw.module @bodies
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.combinational -> i8 {
// CHECK-NEXT:      %[[E:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %x after %[[E]] : i8
// CHECK-NEXT:      vesk.yield %x : i8
// CHECK:         vesk.final {
// CHECK-NEXT:      %[[V:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:      %[[W:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:      %{{.+}} = comb.add %[[V]], %[[W]] : i8
// CHECK-NEXT:      vesk.halt
// CHECK:         vesk.coroutine {
// CHECK-NEXT:      vesk.process {
// CHECK-NEXT:        %[[W:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:        %[[V:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:        vesk.halt
// CHECK-NEXT:      }
// CHECK-NEXT:      vesk.halt
hw.module @bodies(%x: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r = vesk.combinational -> i8 {
    vesk.drv %s, %x after %eps : i8
    %v = vesk.prb %s : i8
    vesk.yield %v : i8
  }
  vesk.final {
    %w = comb.add %x, %x : i8
    %v = vesk.prb %s : i8
    %u = comb.add %v, %w : i8
    vesk.halt
  }
  vesk.coroutine {
    vesk.process {
      %w = comb.add %x, %x : i8
      %v = vesk.prb %s : i8
      vesk.halt
    }
    vesk.halt
  }
}
