// Signals that must not become slots: the pass leaves every case exactly as
// it was.
// RUN: korvel-opt %s --split-input-file --vesk-mem2reg > %t.after
// RUN: korvel-opt %s --split-input-file > %t.before
// RUN: diff %t.before %t.after

// Probed inside an operation nested in the body (the probe in the body
// itself would otherwise move to the block start).
hw.module @nestedUse(%x: i8) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig %c0 : i8
  %r:2 = vesk.process -> i8, i8 {
    %w = comb.add %x, %x : i8
    %d = vesk.prb %s : i8
    %v = scf.execute_region -> i8 {
      %p = vesk.prb %s : i8
      scf.yield %p : i8
    }
    vesk.halt %v, %d : i8, i8
  }
}

// -----

// Delays that are neither blocking nor delta: 1ns, two epsilons, a time that
// is not a constant.
hw.module @delays(%x: i8, %t: !vesk.time) {
  %c0 = hw.constant 0 : i8
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %eps2 = vesk.constant_time #vesk.time<0ns, 0d, 2e>
  %a = vesk.sig %c0 : i8
  %b = vesk.sig %c0 : i8
  %c = vesk.sig %c0 : i8
  vesk.process {
    vesk.drv %a, %x after %ns : i8
    vesk.drv %b, %x after %eps2 : i8
    vesk.drv %c, %x after %t : i8
    %pa = vesk.prb %a : i8
    %pb = vesk.prb %b : i8
    %pc = vesk.prb %c : i8
    vesk.halt
  }
}

// -----

// A struct written in parts may not mix blocking and delta drives.
!s = !hw.struct<a: i1, b: i8>
hw.module @mixedParts(%x: i8, %init: !s) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %init : !s
  %r = vesk.process -> i8 {
    %b = vesk.sig.struct_extract %s["b"] : !vesk.ref<!s>
    %v = vesk.prb %b : i8
    vesk.drv %s, %init after %eps : !s
    vesk.drv %s, %init after %delta : !s
    vesk.halt %v : i8
  }
}

// -----

// A projection of a projection in another block.
!inner = !hw.struct<a: i1, b: i8>
!outer = !hw.struct<x: i1, y: !inner>
hw.module @projectionAcrossBlocks(%init: !outer) {
  %s = vesk.sig %init : !outer
  %r = vesk.process -> i8 {
    %y = vesk.sig.struct_extract %s["y"] : !vesk.ref<!outer>
    cf.br ^bb1
  ^bb1:
    %b = vesk.sig.struct_extract %y["b"] : !vesk.ref<!inner>
    %v = vesk.prb %b : i8
    vesk.halt %v : i8
  }
}

// -----

// Read through an array slice.
hw.module @slice(%init: !hw.array<4xi8>, %i: i2) {
  %s = vesk.sig %init : !hw.array<4xi8>
  %r = vesk.process -> !hw.array<2xi8> {
    %l = vesk.sig.array_slice %s[%i] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
    %v = vesk.prb %l : !hw.array<2xi8>
    vesk.halt %v : !hw.array<2xi8>
  }
}

// -----

// No known width, and a width beyond the widest integer.
hw.module @widths(%i: index, %w: !hw.array<2xi16777215>) {
  %a = vesk.sig %i : index
  %b = vesk.sig %w : !hw.array<2xi16777215>
  %r:2 = vesk.process -> index, !hw.array<2xi16777215> {
    %va = vesk.prb %a : index
    %vb = vesk.prb %b : !hw.array<2xi16777215>
    vesk.halt %va, %vb : index, !hw.array<2xi16777215>
  }
}

// -----

// Used by an operation that is neither a probe nor a drive.
hw.module @otherUser(%x: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    vesk.drv %s, %x after %eps : i8
    %v = vesk.prb %s : i8
    vesk.wait (%s : !vesk.ref<i8>), ^bb1
  ^bb1:
    vesk.halt
  }
}

// -----

// Projected outside the body and read through that projection inside it:
// the deferred drive of the whole signal would move behind the read.
hw.module @projectedOutside(%x: i8) {
  %c0 = hw.constant 0 : i8
  %lb = hw.constant 0 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %low = vesk.sig.extract %s from %lb : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %r = vesk.process -> i4 {
    vesk.drv %s, %x after %eps : i8
    %v = vesk.prb %low : i4
    vesk.halt %v : i4
  }
}

// -----

// The same with an array slice made outside the body, and with an element of
// that slice taken outside as well: both reach the signal.
hw.module @slicedOutside(%x: !hw.array<4xi8>, %y: !hw.array<2xi8>, %z: i8) {
  %c0 = hw.constant 0 : i32
  %zero = hw.bitcast %c0 : (i32) -> !hw.array<4xi8>
  %i1 = hw.constant 1 : i2
  %j0 = hw.constant 0 : i1
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %zero : !hw.array<4xi8>
  %t = vesk.sig %zero : !hw.array<4xi8>
  %mid = vesk.sig.array_slice %s[%i1] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %tmid = vesk.sig.array_slice %t[%i1] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %tel = vesk.sig.array_get %tmid[%j0] : (!vesk.ref<!hw.array<2xi8>>, i1) -> !vesk.ref<i8>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : !hw.array<4xi8>
    vesk.drv %mid, %y after %eps : !hw.array<2xi8>
    vesk.drv %t, %x after %eps : !hw.array<4xi8>
    vesk.drv %tel, %z after %eps : i8
    vesk.wait (%x, %y, %z : !hw.array<4xi8>, !hw.array<2xi8>, i8), ^bb1
  }
}

// -----

// Probed and partly driven only in code that control flow never reaches
// from the entry: no definition reaches the probe, so the signal stays.
hw.module @unreachableLoop(%y: i4) {
  %c0 = hw.constant 0 : i8
  %lb = hw.constant 0 : i3
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    %v = vesk.prb %s : i8
    vesk.halt %v : i8
  ^bb1:
    %p = vesk.sig.extract %s from %lb : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %p, %y after %delta : i4
    %w = vesk.prb %s : i8
    cf.br ^bb2
  ^bb2:
    cf.br ^bb1
  }
}

// -----

// The same refusal in a body where the slot would need a probe on the edge
// from the wait back into the probing loop: the refusal is decided before
// that edge gets a block of its own or the probe is placed.
hw.module @refusedBeforeSplit(%x: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig name "v" %c0 : i8
  %r = vesk.process -> i8 {
    %p0 = vesk.prb %v : i8
    cf.br ^loop
  ^loop:
    %p = vesk.prb %v : i8
    %n = comb.add %p, %x : i8
    vesk.drv %v, %n after %eps : i8
    vesk.wait yield (%n : i8), (%x : i8), ^loop
  ^dead:
    %q = vesk.prb %v : i8
    cf.br ^dead
  }
  hw.output %r : i8
}

// -----

// A process-like op nested in a body is left to that body, which cannot
// reach into it; empty regions are skipped.
hw.module @nestedProcess(%x: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.combinational {
      vesk.drv %s, %x after %eps : i8
      %v = vesk.prb %s : i8
      vesk.yield
    }
    %w = comb.add %x, %x : i8
    %d = vesk.prb %s : i8
    vesk.halt %d : i8
  }
  vesk.final {
  }
}

// -----

// A blocking drive after a delta drive that may still be pending: both land,
// the blocking value first and the delta value a delta cycle later, so the
// delta value is what the signal ends with. The promotion keeps one pending
// value per kind of drive and would lose the delta one, so the signal keeps
// its drives: in one block (a <= x; a = 3), after a merge where only one
// path drove a delta value, and with an enable on the blocking drive.
hw.module @blockingOverPendingDelta(%x: i4, %c: i1) -> (i4, i4, i4) {
  %c0 = hw.constant 0 : i4
  %c3 = hw.constant 3 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig name "a" %c0 : i4
  %b = vesk.sig name "b" %c0 : i4
  %d = vesk.sig name "d" %c0 : i4
  vesk.process {
    cf.br ^loop
  ^loop:
    vesk.drv %a, %x after %delta : i4
    vesk.drv %a, %c3 after %eps : i4
    vesk.wait (%x : i4), ^loop
  }
  vesk.process {
    cf.cond_br %c, ^drive, ^join
  ^drive:
    vesk.drv %b, %x after %delta : i4
    cf.br ^join
  ^join:
    vesk.drv %b, %c3 after %eps : i4
    %p = vesk.prb %b : i4
    vesk.halt
  }
  vesk.process {
    vesk.drv %d, %x after %delta : i4
    vesk.drv %d, %c3 after %eps if %c : i4
    vesk.halt
  }
  %pa = vesk.prb %a : i4
  %pb = vesk.prb %b : i4
  %pd = vesk.prb %d : i4
  hw.output %pa, %pb, %pd : i4, i4, i4
}
