// RUN: korvel-opt %s --vesk-unroll-loops | FileCheck %s

// A population count as a front end writes it: an i32 counter over the eight
// bits, tested in the header. Eight copies shift by the constants 0 to 7 and
// add up the bits in one block; no comparison or increment is left.
// CHECK-LABEL: hw.module @popcount
// CHECK:         %[[ZERO:.+]] = hw.constant 0 : i4
// CHECK-NEXT:    cf.br ^[[BODY:bb[0-9]+]](%[[ZERO]] : i4)
// CHECK-NEXT:  ^[[BODY]](%[[N:.+]]: i4):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i32
// CHECK-NEXT:    %[[A0:.+]] = comb.extract %[[I0]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S0:.+]] = comb.shru %x, %[[A0]] : i8
// CHECK-NEXT:    %[[B0:.+]] = comb.extract %[[S0]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z0:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W0:.+]] = comb.concat %[[Z0]], %[[B0]] : i3, i1
// CHECK-NEXT:    %[[N0:.+]] = comb.add %[[N]], %[[W0]] : i4
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i32
// CHECK-NEXT:    %[[A1:.+]] = comb.extract %[[I1]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S1:.+]] = comb.shru %x, %[[A1]] : i8
// CHECK-NEXT:    %[[B1:.+]] = comb.extract %[[S1]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z1:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W1:.+]] = comb.concat %[[Z1]], %[[B1]] : i3, i1
// CHECK-NEXT:    %[[N1:.+]] = comb.add %[[N0]], %[[W1]] : i4
// CHECK-NEXT:    %[[I2:.+]] = hw.constant 2 : i32
// CHECK-NEXT:    %[[A2:.+]] = comb.extract %[[I2]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S2:.+]] = comb.shru %x, %[[A2]] : i8
// CHECK-NEXT:    %[[B2:.+]] = comb.extract %[[S2]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z2:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W2:.+]] = comb.concat %[[Z2]], %[[B2]] : i3, i1
// CHECK-NEXT:    %[[N2:.+]] = comb.add %[[N1]], %[[W2]] : i4
// CHECK-NEXT:    %[[I3:.+]] = hw.constant 3 : i32
// CHECK-NEXT:    %[[A3:.+]] = comb.extract %[[I3]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S3:.+]] = comb.shru %x, %[[A3]] : i8
// CHECK-NEXT:    %[[B3:.+]] = comb.extract %[[S3]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z3:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W3:.+]] = comb.concat %[[Z3]], %[[B3]] : i3, i1
// CHECK-NEXT:    %[[N3:.+]] = comb.add %[[N2]], %[[W3]] : i4
// CHECK-NEXT:    %[[I4:.+]] = hw.constant 4 : i32
// CHECK-NEXT:    %[[A4:.+]] = comb.extract %[[I4]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S4:.+]] = comb.shru %x, %[[A4]] : i8
// CHECK-NEXT:    %[[B4:.+]] = comb.extract %[[S4]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z4:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W4:.+]] = comb.concat %[[Z4]], %[[B4]] : i3, i1
// CHECK-NEXT:    %[[N4:.+]] = comb.add %[[N3]], %[[W4]] : i4
// CHECK-NEXT:    %[[I5:.+]] = hw.constant 5 : i32
// CHECK-NEXT:    %[[A5:.+]] = comb.extract %[[I5]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S5:.+]] = comb.shru %x, %[[A5]] : i8
// CHECK-NEXT:    %[[B5:.+]] = comb.extract %[[S5]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z5:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W5:.+]] = comb.concat %[[Z5]], %[[B5]] : i3, i1
// CHECK-NEXT:    %[[N5:.+]] = comb.add %[[N4]], %[[W5]] : i4
// CHECK-NEXT:    %[[I6:.+]] = hw.constant 6 : i32
// CHECK-NEXT:    %[[A6:.+]] = comb.extract %[[I6]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S6:.+]] = comb.shru %x, %[[A6]] : i8
// CHECK-NEXT:    %[[B6:.+]] = comb.extract %[[S6]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z6:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W6:.+]] = comb.concat %[[Z6]], %[[B6]] : i3, i1
// CHECK-NEXT:    %[[N6:.+]] = comb.add %[[N5]], %[[W6]] : i4
// CHECK-NEXT:    %[[I7:.+]] = hw.constant 7 : i32
// CHECK-NEXT:    %[[A7:.+]] = comb.extract %[[I7]] from 0 : (i32) -> i8
// CHECK-NEXT:    %[[S7:.+]] = comb.shru %x, %[[A7]] : i8
// CHECK-NEXT:    %[[B7:.+]] = comb.extract %[[S7]] from 0 : (i8) -> i1
// CHECK-NEXT:    %[[Z7:.+]] = hw.constant 0 : i3
// CHECK-NEXT:    %[[W7:.+]] = comb.concat %[[Z7]], %[[B7]] : i3, i1
// CHECK-NEXT:    %[[N7:.+]] = comb.add %[[N6]], %[[W7]] : i4
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[N7]] : i4
// CHECK-NEXT:  }
hw.module @popcount(%x: i8) -> (i4) {
  %r = vesk.combinational -> i4 {
    %c0_i32 = hw.constant 0 : i32
    %c0_i4 = hw.constant 0 : i4
    cf.br ^bb1(%c0_i32, %c0_i4 : i32, i4)
  ^bb1(%i: i32, %count: i4):
    %c8_i32 = hw.constant 8 : i32
    %lt = comb.icmp slt %i, %c8_i32 : i32
    cf.cond_br %lt, ^bb2, ^bb3
  ^bb2:
    %amt = comb.extract %i from 0 : (i32) -> i8
    %shifted = comb.shru %x, %amt : i8
    %bit = comb.extract %shifted from 0 : (i8) -> i1
    %c0_i3 = hw.constant 0 : i3
    %wide = comb.concat %c0_i3, %bit : i3, i1
    %sum = comb.add %count, %wide : i4
    %c1_i32 = hw.constant 1 : i32
    %inc = comb.add %i, %c1_i32 : i32
    cf.br ^bb1(%inc, %sum : i32, i4)
  ^bb3:
    vesk.yield %count : i4
  }
  hw.output %r : i4
}
