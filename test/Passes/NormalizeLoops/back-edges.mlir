// RUN: korvel-opt %s --split-input-file --vesk-normalize-loops | FileCheck %s --check-prefix=NORM
// RUN: korvel-opt %s --split-input-file --vesk-normalize-loops --vesk-unroll-loops --vesk-remove-control-flow --korvel-cleanup | FileCheck %s --check-prefix=UNROLL

// A body that ends in an if/else whose arms both branch back has two back
// edges, from one block or from two; even in the form unrolling takes, the
// loop has no single latch. The edges meet in a new latch, which passes on
// what they pass alike and takes the rest as arguments.
//   for (i = 0; i < 3; ) begin i = i + 1; if (c) acc = acc + a; else acc = acc + b; end

// NORM-LABEL: hw.module @one_block
// NORM:         ^bb1(%[[I:.+]]: i4, %[[ACC:.+]]: i8, %[[K:.+]]: i4):
// NORM:         comb.icmp ult %[[K]], %{{.+}} : i4
// NORM:         %[[NEXT:.+]] = comb.add %[[I]], %{{.+}} : i4
// NORM:         cf.cond_br %c, ^[[LATCH:bb[0-9]+]](%{{.+}} : i8), ^[[LATCH]](%{{.+}} : i8)
// NORM:       ^[[LATCH]](%[[V:.+]]: i8):
// NORM:         %[[K1:.+]] = comb.add %[[K]], %{{.+}} : i4
// NORM-NEXT:    cf.br ^bb1(%[[NEXT]], %[[V]], %[[K1]] : i4, i8, i4)

// Three copies of the body, each choosing a or b by c.
// UNROLL-LABEL: hw.module @one_block
// UNROLL-NOT:     cf.
// UNROLL-COUNT-3: comb.mux %c
// UNROLL-NOT:     comb.mux
hw.module @one_block(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %z = hw.constant 0 : i4
    %z8 = hw.constant 0 : i8
    cf.br ^head(%z, %z8 : i4, i8)
  ^head(%i: i4, %acc: i8):
    %three = hw.constant 3 : i4
    %lt = comb.icmp ult %i, %three : i4
    cf.cond_br %lt, ^step, ^exit
  ^step:
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    %n = comb.add %acc, %a : i8
    %m = comb.add %acc, %b : i8
    cf.cond_br %c, ^head(%i2, %n : i4, i8), ^head(%i2, %m : i4, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}

// -----

// NORM-LABEL: hw.module @two_blocks
// NORM:         comb.add %{{.+}}, %a : i8
// NORM-NEXT:    cf.br ^[[LATCH:bb[0-9]+]](%{{.+}} : i8)
// NORM-NEXT:  ^[[LATCH]](%[[V:.+]]: i8):
// NORM:         %[[K1:.+]] = comb.add
// NORM-NEXT:    cf.br ^bb1(%{{.+}}, %[[V]], %[[K1]] : i4, i8, i4)
// NORM:         comb.add %{{.+}}, %b : i8
// NORM-NEXT:    cf.br ^[[LATCH]](%{{.+}} : i8)

// UNROLL-LABEL: hw.module @two_blocks
// UNROLL-NOT:     cf.
// UNROLL-COUNT-3: comb.mux %c
// UNROLL-NOT:     comb.mux
hw.module @two_blocks(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %z = hw.constant 0 : i4
    %z8 = hw.constant 0 : i8
    cf.br ^head(%z, %z8 : i4, i8)
  ^head(%i: i4, %acc: i8):
    %three = hw.constant 3 : i4
    %lt = comb.icmp ult %i, %three : i4
    cf.cond_br %lt, ^step, ^exit
  ^step:
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    cf.cond_br %c, ^then, ^else
  ^then:
    %n = comb.add %acc, %a : i8
    cf.br ^head(%i2, %n : i4, i8)
  ^else:
    %m = comb.add %acc, %b : i8
    cf.br ^head(%i2, %m : i4, i8)
  ^exit:
    vesk.yield %acc : i8
  }
  hw.output %r : i8
}
