// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// Two branches join before a wait and only one drives: the join gets the
// value and an i1 for whether it was driven; the other branch passes a zero
// and false.
// CHECK-LABEL: hw.module @oneBranchDrives
// CHECK:         %[[TRUE:.+]] = hw.constant true
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb2:
// CHECK-NEXT:    cf.br ^bb4(%a, %[[TRUE]] : i8, i1)
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:    cf.br ^bb4(%[[ZERO]], %[[FALSE]] : i8, i1)
// CHECK-NEXT:  ^bb4(%[[V:.+]]: i8, %[[EN:.+]]: i1):
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[V]] after %[[T]] if %[[EN]] : i8
// CHECK-NEXT:    vesk.wait ^bb1
hw.module @oneBranchDrives(%a: i8, %c: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    cf.cond_br %c, ^bb2, ^bb3
  ^bb2:
    vesk.drv %s, %a after %eps : i8
    cf.br ^bb4
  ^bb3:
    cf.br ^bb4
  ^bb4:
    vesk.wait ^bb1
  }
}

// -----

// Both branches drive: the join gets the value alone and the drive needs no
// enable.
// CHECK-LABEL: hw.module @bothBranchesDrive
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb2:
// CHECK-NEXT:    cf.br ^bb4(%a : i8)
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    cf.br ^bb4(%b : i8)
// CHECK-NEXT:  ^bb4(%[[V:.+]]: i8):
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[V]] after %[[T]] : i8
// CHECK-NEXT:    vesk.wait ^bb1
hw.module @bothBranchesDrive(%a: i8, %b: i8, %c: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    cf.cond_br %c, ^bb2, ^bb3
  ^bb2:
    vesk.drv %s, %a after %eps : i8
    cf.br ^bb4
  ^bb3:
    vesk.drv %s, %b after %eps : i8
    cf.br ^bb4
  ^bb4:
    vesk.wait ^bb1
  }
}

// -----

// The same join on the delta side.
// CHECK-LABEL: hw.module @deltaJoin
// CHECK:         %[[TRUE:.+]] = hw.constant true
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:       ^bb2:
// CHECK-NEXT:    cf.br ^bb4(%a, %[[TRUE]] : i8, i1)
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:    cf.br ^bb4(%[[ZERO]], %[[FALSE]] : i8, i1)
// CHECK-NEXT:  ^bb4(%[[V:.+]]: i8, %[[EN:.+]]: i1):
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.drv %[[S]], %[[V]] after %[[T]] if %[[EN]] : i8
// CHECK-NEXT:    vesk.wait ^bb1
hw.module @deltaJoin(%a: i8, %c: i1) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    cf.cond_br %c, ^bb2, ^bb3
  ^bb2:
    vesk.drv %s, %a after %delta : i8
    cf.br ^bb4
  ^bb3:
    cf.br ^bb4
  ^bb4:
    vesk.wait ^bb1
  }
}

// -----

// Zeros of a float type come from arith (which the input need not contain),
// zeros of other types from an integer constant cast to the type.
// CHECK-LABEL: hw.module @floatZero
// CHECK:         %[[ZERO:.+]] = arith.constant 0.000000e+00 : f32
// CHECK-NEXT:    %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:    cf.cond_br %c, ^bb1, ^bb2(%[[ZERO]], %[[FALSE]] : f32, i1)
// CHECK:       ^bb2(%{{.+}}: f32, %{{.+}}: i1):
// CHECK-LABEL: hw.module @arrayZero
// CHECK:         vesk.process {
// CHECK-NEXT:      %[[INT:.+]] = hw.constant 0 : i8
// CHECK-NEXT:      %[[ZERO:.+]] = hw.bitcast %[[INT]] : (i8) -> !hw.array<2xi4>
// CHECK-NEXT:      %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2(%[[ZERO]], %[[FALSE]] : !hw.array<2xi4>, i1)
hw.module @floatZero(%a: f32, %init: f32, %c: i1) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : f32
  vesk.process {
    cf.cond_br %c, ^bb1, ^bb2
  ^bb1:
    vesk.drv %s, %a after %eps : f32
    cf.br ^bb2
  ^bb2:
    vesk.halt
  }
}
hw.module @arrayZero(%a: !hw.array<2xi4>, %init: !hw.array<2xi4>, %c: i1) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.array<2xi4>
  vesk.process {
    cf.cond_br %c, ^bb1, ^bb2
  ^bb1:
    vesk.drv %s, %a after %eps : !hw.array<2xi4>
    cf.br ^bb2
  ^bb2:
    vesk.halt
  }
}

// -----

// A block whose predecessors all end in a wait gets the probe at its start;
// no block is added.
// CHECK-LABEL: hw.module @allPredecessorsWait
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.wait yield (%x : i8), ^bb3
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    vesk.wait yield (%x : i8), ^bb3
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %[[V:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:    %[[W:.+]] = comb.add %x, %x : i8
// CHECK-NEXT:    vesk.halt %[[V]] : i8
// CHECK-NOT:   ^bb4
hw.module @allPredecessorsWait(%x: i8, %c: i1) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    cf.cond_br %c, ^bb1, ^bb2
  ^bb1:
    vesk.wait yield (%x : i8), ^bb3
  ^bb2:
    vesk.wait yield (%x : i8), ^bb3
  ^bb3:
    %w = comb.add %x, %x : i8
    %v = vesk.prb %s : i8
    vesk.halt %v : i8
  }
}

// -----

// A loop header entered from a wait and from a back edge that needs the
// value: the edge from the wait gets a block of its own holding the probe,
// the header merges what the edges carry, and the drive leaves the loop.
// CHECK-LABEL: hw.module @loopEntry
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK:         vesk.process {
// CHECK-NEXT:      vesk.wait ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[P:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:      cf.br ^bb2(%[[P]] : i8)
// CHECK-NEXT:    ^bb2(%[[V:.+]]: i8):
// CHECK-NEXT:      %[[W:.+]] = comb.add %[[V]], %x : i8
// CHECK-NEXT:      %[[LT:.+]] = comb.icmp ult %[[W]], %n : i8
// CHECK-NEXT:      cf.cond_br %[[LT]], ^bb2(%[[W]] : i8), ^bb3
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[S]], %[[W]] after %[[T]] : i8
// CHECK-NEXT:      vesk.halt
hw.module @loopEntry(%x: i8, %n: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.process {
    vesk.wait ^bb1
  ^bb1:
    %v = vesk.prb %s : i8
    %w = comb.add %v, %x : i8
    vesk.drv %s, %w after %eps : i8
    %lt = comb.icmp ult %w, %n : i8
    cf.cond_br %lt, ^bb1, ^bb2
  ^bb2:
    vesk.halt
  }
}

// -----

// A loop whose back edge carries the definition that enters it needs no
// merge.
// CHECK-LABEL: hw.module @loopSameDef
// CHECK:       ^bb2:
// CHECK-NEXT:    %[[LT:.+]] = comb.icmp ult %x, %n : i8
// CHECK-NEXT:    cf.cond_br %[[LT]], ^bb2, ^bb3
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %{{.+}}, %x after %[[T]] : i8
// CHECK-NEXT:    vesk.wait yield (%x : i8), ^bb1
hw.module @loopSameDef(%x: i8, %n: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  %r = vesk.process -> i8 {
    vesk.wait yield (%x : i8), ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : i8
    cf.br ^bb2
  ^bb2:
    %v = vesk.prb %s : i8
    %lt = comb.icmp ult %v, %n : i8
    cf.cond_br %lt, ^bb2, ^bb3
  ^bb3:
    vesk.wait yield (%v : i8), ^bb1
  }
}

// -----

// The first slot, %s, needs the edge from the wait split for a probe but is
// left alone (a blocking drive over its pending delta drive): its planned
// split must not stay in the control flow that the second slot, %t, starts
// from. %t gets the split block, with its probe, and a merge at the join.
// CHECK-LABEL: hw.module @refusedSplitThenSlot
// CHECK-DAG:     %[[TRUE:.+]] = hw.constant true
// CHECK-DAG:     %[[EPS:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-DAG:     %[[DELTA:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK:         %[[S:.+]] = vesk.sig
// CHECK-NEXT:    %[[T:.+]] = vesk.sig
// CHECK:         cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:  ^bb1:
// CHECK-NEXT:    vesk.drv %[[S]], %x after %[[DELTA]] : i8
// CHECK-NEXT:    vesk.drv %[[S]], %y after %[[EPS]] : i8
// CHECK-NEXT:    cf.br ^bb4(%x, %[[TRUE]] : i8, i1)
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    vesk.wait yield (%x, %x : i8, i8), (%c : i1), ^bb3
// CHECK-NEXT:  ^bb3:
// CHECK-NEXT:    %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:    %[[PT:.+]] = vesk.prb %[[T]] : i8
// CHECK-NEXT:    cf.br ^bb4(%[[PT]], %[[FALSE]] : i8, i1)
// CHECK-NEXT:  ^bb4(%[[VT:.+]]: i8, %[[ENT:.+]]: i1):
// CHECK-NEXT:    %[[PS:.+]] = vesk.prb %[[S]] : i8
// CHECK-NEXT:    %[[EPS2:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:    vesk.drv %[[T]], %[[VT]] after %[[EPS2]] if %[[ENT]] : i8
// CHECK-NEXT:    vesk.halt %[[PS]], %[[VT]] : i8, i8
hw.module @refusedSplitThenSlot(%x: i8, %y: i8, %c: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %c0 : i8
  %t = vesk.sig %c0 : i8
  %r:2 = vesk.process -> i8, i8 {
    cf.cond_br %c, ^drive, ^resume
  ^drive:
    vesk.drv %s, %x after %delta : i8
    vesk.drv %s, %y after %eps : i8
    vesk.drv %t, %x after %eps : i8
    cf.br ^read
  ^resume:
    vesk.wait yield (%x, %x : i8, i8), (%c : i1), ^read
  ^read:
    %ps = vesk.prb %s : i8
    %pt = vesk.prb %t : i8
    vesk.halt %ps, %pt : i8, i8
  }
}
