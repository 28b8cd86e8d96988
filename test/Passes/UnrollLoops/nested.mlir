// RUN: korvel-opt %s --split-input-file --vesk-unroll-loops | FileCheck %s

// The inner loop is unrolled first; each copy of the outer loop then carries
// the three unrolled inner iterations along.
// CHECK-LABEL: hw.module @nested
// CHECK:         cf.br ^[[BODY:bb[0-9]+]](%a : i4)
// CHECK-NEXT:  ^[[BODY]](%[[ACC:.+]]: i4):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i2
// CHECK-NEXT:    %[[J00:.+]] = hw.constant 0 : i2
// CHECK-NEXT:    %[[E00:.+]] = comb.concat %[[I0]], %[[J00]] : i2, i2
// CHECK-NEXT:    %[[X00:.+]] = comb.xor %[[ACC]], %[[E00]] : i4
// CHECK-NEXT:    %[[J01:.+]] = hw.constant 1 : i2
// CHECK-NEXT:    %[[E01:.+]] = comb.concat %[[I0]], %[[J01]] : i2, i2
// CHECK-NEXT:    %[[X01:.+]] = comb.xor %[[X00]], %[[E01]] : i4
// CHECK-NEXT:    %[[J02:.+]] = hw.constant -2 : i2
// CHECK-NEXT:    %[[E02:.+]] = comb.concat %[[I0]], %[[J02]] : i2, i2
// CHECK-NEXT:    %[[X02:.+]] = comb.xor %[[X01]], %[[E02]] : i4
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i2
// CHECK-NEXT:    %[[J10:.+]] = hw.constant 0 : i2
// CHECK-NEXT:    %[[E10:.+]] = comb.concat %[[I1]], %[[J10]] : i2, i2
// CHECK-NEXT:    %[[X10:.+]] = comb.xor %[[X02]], %[[E10]] : i4
// CHECK-NEXT:    %[[J11:.+]] = hw.constant 1 : i2
// CHECK-NEXT:    %[[E11:.+]] = comb.concat %[[I1]], %[[J11]] : i2, i2
// CHECK-NEXT:    %[[X11:.+]] = comb.xor %[[X10]], %[[E11]] : i4
// CHECK-NEXT:    %[[J12:.+]] = hw.constant -2 : i2
// CHECK-NEXT:    %[[E12:.+]] = comb.concat %[[I1]], %[[J12]] : i2, i2
// CHECK-NEXT:    %[[X12:.+]] = comb.xor %[[X11]], %[[E12]] : i4
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[X12]] : i4
hw.module @nested(%a: i4) -> (i4) {
  %r = vesk.combinational -> i4 {
    %c0 = hw.constant 0 : i2
    cf.br ^outer(%c0, %a : i2, i4)
  ^outer(%i: i2, %acc: i4):
    %c2 = hw.constant 2 : i2
    %ci = comb.icmp ult %i, %c2 : i2
    cf.cond_br %ci, ^inner_pre, ^exit
  ^inner_pre:
    %z = hw.constant 0 : i2
    cf.br ^inner(%z, %acc : i2, i4)
  ^inner(%j: i2, %acc_in: i4):
    %c3 = hw.constant 3 : i2
    %cj = comb.icmp ult %j, %c3 : i2
    cf.cond_br %cj, ^inner_body, ^outer_latch
  ^inner_body:
    %ij = comb.concat %i, %j : i2, i2
    %acc3 = comb.xor %acc_in, %ij : i4
    %one = hw.constant 1 : i2
    %jn = comb.add %j, %one : i2
    cf.br ^inner(%jn, %acc3 : i2, i4)
  ^outer_latch:
    %one2 = hw.constant 1 : i2
    %in = comb.add %i, %one2 : i2
    cf.br ^outer(%in, %acc_in : i2, i4)
  ^exit:
    vesk.yield %acc : i4
  }
  hw.output %r : i4
}

// -----

// An inner loop that is not counted stays a loop in every copy of the outer
// one; its blocks in the outer loop's last, exiting pass can no longer run and
// are gone.
// CHECK-LABEL: hw.module @inner_while
// CHECK:         cf.br ^[[PRE0:bb[0-9]+]](%a : i4)
// CHECK-NEXT:  ^[[PRE0]](%[[ACC:.+]]: i4):
// CHECK-NEXT:    %[[T0:.+]] = comb.xor %[[ACC]], %b : i4
// CHECK-NEXT:    cf.br ^[[W0:bb[0-9]+]](%[[T0]] : i4)
// CHECK-NEXT:  ^[[W0]](%[[V0:.+]]: i4):
// CHECK-NEXT:    %[[Z0:.+]] = hw.constant 0 : i4
// CHECK-NEXT:    %[[C0:.+]] = comb.icmp ne %[[V0]], %[[Z0]] : i4
// CHECK-NEXT:    cf.cond_br %[[C0]], ^[[WB0:bb[0-9]+]], ^[[PRE1:bb[0-9]+]]
// CHECK-NEXT:  ^[[WB0]]:
// CHECK-NEXT:    %[[M0:.+]] = comb.and %[[V0]], %[[T0]] : i4
// CHECK-NEXT:    cf.br ^[[W0]](%[[M0]] : i4)
// CHECK-NEXT:  ^[[PRE1]]:
// CHECK-NEXT:    %[[T1:.+]] = comb.xor %[[V0]], %b : i4
// CHECK-NEXT:    cf.br ^[[W1:bb[0-9]+]](%[[T1]] : i4)
// CHECK-NEXT:  ^[[W1]](%[[V1:.+]]: i4):
// CHECK-NEXT:    %[[Z1:.+]] = hw.constant 0 : i4
// CHECK-NEXT:    %[[C1:.+]] = comb.icmp ne %[[V1]], %[[Z1]] : i4
// CHECK-NEXT:    cf.cond_br %[[C1]], ^[[WB1:bb[0-9]+]], ^[[LAST:bb[0-9]+]]
// CHECK-NEXT:  ^[[WB1]]:
// CHECK-NEXT:    %[[M1:.+]] = comb.and %[[V1]], %[[T1]] : i4
// CHECK-NEXT:    cf.br ^[[W1]](%[[M1]] : i4)
// CHECK-NEXT:  ^[[LAST]]:
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[V1]] : i4
// CHECK-NEXT:  }
hw.module @inner_while(%a: i4, %b: i4) -> (i4) {
  %r = vesk.combinational -> i4 {
    %c0 = hw.constant 0 : i2
    cf.br ^outer(%c0, %a : i2, i4)
  ^outer(%i: i2, %acc: i4):
    %c2 = hw.constant 2 : i2
    %ci = comb.icmp ult %i, %c2 : i2
    cf.cond_br %ci, ^pre, ^exit
  ^pre:
    %t = comb.xor %acc, %b : i4
    cf.br ^w(%t : i4)
  ^w(%v: i4):
    %z = hw.constant 0 : i4
    %cw = comb.icmp ne %v, %z : i4
    cf.cond_br %cw, ^wbody, ^latch
  ^wbody:
    %m = comb.and %v, %t : i4
    cf.br ^w(%m : i4)
  ^latch:
    %one = hw.constant 1 : i2
    %in = comb.add %i, %one : i2
    cf.br ^outer(%in, %v : i2, i4)
  ^exit:
    vesk.yield %acc : i4
  }
  hw.output %r : i4
}

// -----

// Two loops one after the other, the first with its body placed before its
// header: both are unrolled, each into one block.
// CHECK-LABEL: hw.module @sequence
// CHECK:         cf.br ^[[FIRST:bb[0-9]+]](%a : i8)
// CHECK-NEXT:  ^[[FIRST]](%[[ACC:.+]]: i8):
// CHECK-NEXT:    %[[I0:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[X0:.+]] = comb.xor %[[ACC]], %[[I0]] : i8
// CHECK-NEXT:    %[[I1:.+]] = hw.constant 1 : i8
// CHECK-NEXT:    %[[X1:.+]] = comb.xor %[[X0]], %[[I1]] : i8
// CHECK-NEXT:    cf.br ^[[MID:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[MID]]:
// CHECK-NEXT:    cf.br ^[[SECOND:bb[0-9]+]](%[[X1]] : i8)
// CHECK-NEXT:  ^[[SECOND]](%[[ACC2:.+]]: i8):
// CHECK-NEXT:    %[[K0:.+]] = hw.constant 0 : i8
// CHECK-NEXT:    %[[Y0:.+]] = comb.and %[[ACC2]], %[[K0]] : i8
// CHECK-NEXT:    %[[K1:.+]] = hw.constant 1 : i8
// CHECK-NEXT:    %[[Y1:.+]] = comb.and %[[Y0]], %[[K1]] : i8
// CHECK-NEXT:    cf.br ^[[EXIT:bb[0-9]+]]{{$}}
// CHECK-NEXT:  ^[[EXIT]]:
// CHECK-NEXT:    vesk.yield %[[Y1]] : i8
hw.module @sequence(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %c0 = hw.constant 0 : i8
    %c1 = hw.constant 1 : i8
    %c2 = hw.constant 2 : i8
    cf.br ^h(%c0, %a : i8, i8)
  ^body:
    %x = comb.xor %acc, %i : i8
    %n = comb.add %i, %c1 : i8
    cf.br ^h(%n, %x : i8, i8)
  ^h(%i: i8, %acc: i8):
    %cond = comb.icmp ult %i, %c2 : i8
    cf.cond_br %cond, ^body, ^mid
  ^mid:
    cf.br ^h2(%c0, %acc : i8, i8)
  ^h2(%k: i8, %acc2: i8):
    %cond2 = comb.icmp ult %k, %c2 : i8
    cf.cond_br %cond2, ^body2, ^exit
  ^body2:
    %y = comb.and %acc2, %k : i8
    %n2 = comb.add %k, %c1 : i8
    cf.br ^h2(%n2, %y : i8, i8)
  ^exit:
    vesk.yield %acc2 : i8
  }
  hw.output %r : i8
}
