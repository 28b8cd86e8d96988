// RUN: korvel-opt %s --split-input-file --vesk-remove-control-flow | FileCheck %s
// Every flattened body computes what its branches did:
// RUN: korvel-opt %s --vesk-remove-control-flow -o %t.mlir
// RUN: korvel-sim --compare %s %t.mlir --top ladder --random 1 --steps 300
// RUN: korvel-sim --compare %s %t.mlir --top early_yield --random 1 --steps 300
// RUN: korvel-sim --compare %s %t.mlir --top dead_predecessor --random 1 --steps 300
// RUN: korvel-sim --compare %s %t.mlir --top deep_ladder --random 1 --steps 400
// RUN: korvel-sim --compare %s %t.mlir --top two_ladders --random 1 --steps 400
// RUN: korvel-sim --compare %s %t.mlir --top cascade --random 1 --steps 400

// Control flow that is not nested ifs: merges whose dominator is not among
// their predecessors, and blocks that do not post-dominate their dominator.

// Every rung of the ladder leaves for the same merge, whose dominator (the
// entry) lies a different number of levels above each predecessor. Each
// edge is selected on the whole path to it from the entry.
// CHECK-LABEL: hw.module @ladder(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[L2:%.+]] = comb.and %c1, %c0 : i1
// CHECK-NEXT:      [[L3:%.+]] = comb.and %c2, [[L2]] : i1
// CHECK-NEXT:      [[M3:%.+]] = comb.mux [[L3]], %e, %a : i8
// CHECK:           [[NC2:%.+]] = comb.xor %c2, %true : i1
// CHECK-NEXT:      [[E2:%.+]] = comb.and [[NC2]], {{%.+}} : i1
// CHECK-NEXT:      [[M2:%.+]] = comb.mux [[E2]], %d, [[M3]] : i8
// CHECK:           [[NC1:%.+]] = comb.xor %c1, %true{{.*}} : i1
// CHECK-NEXT:      [[E1:%.+]] = comb.and [[NC1]], %c0 : i1
// CHECK-NEXT:      [[M1:%.+]] = comb.mux [[E1]], %b, [[M2]] : i8
// CHECK-NEXT:      vesk.yield [[M1]] : i8
// CHECK-NEXT:    }
hw.module @ladder(%c0: i1, %c1: i1, %c2: i1, %a: i8, %b: i8, %d: i8, %e: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^l1, ^m(%a : i8)
  ^l1:
    cf.cond_br %c1, ^l2, ^m(%b : i8)
  ^l2:
    cf.cond_br %c2, ^l3, ^m(%d : i8)
  ^l3:
    cf.br ^m(%e : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// An early yield in one arm: the join ^m of the two arms does not
// post-dominate their branch, so reaching it is a condition of its own
// (`!c0 | c1 & c0`), on which the value computed below it is selected over
// the early yield's.
// CHECK-LABEL: hw.module @early_yield(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      %true = hw.constant true
// CHECK-NEXT:      [[NC0:%.+]] = comb.xor %c0, %true : i1
// CHECK-NEXT:      [[T:%.+]] = comb.and %c1, %c0 : i1
// CHECK-NEXT:      [[REACH:%.+]] = comb.or [[NC0]], [[T]] : i1
// CHECK-NEXT:      [[X:%.+]] = comb.mux %c2, %b, %a : i8
// CHECK-NEXT:      [[Y:%.+]] = comb.xor [[X]], %a : i8
// CHECK-NEXT:      [[R:%.+]] = comb.mux [[REACH]], [[Y]], %d : i8
// CHECK-NEXT:      vesk.yield [[R]] : i8
// CHECK-NEXT:    }
hw.module @early_yield(%c0: i1, %c1: i1, %c2: i1, %a: i8, %b: i8, %d: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t, ^f
  ^t:
    cf.cond_br %c1, ^m, ^out
  ^f:
    cf.br ^m
  ^m:
    cf.cond_br %c2, ^x, ^j(%a : i8)
  ^x:
    cf.br ^j(%b : i8)
  ^j(%v: i8):
    %y = comb.xor %v, %a : i8
    vesk.yield %y : i8
  ^out:
    vesk.yield %d : i8
  }
  hw.output %r : i8
}

// -----

// A predecessor no path from the entry reaches plays no part in the
// merge's dominator or in its multiplexers.
// CHECK-LABEL: hw.module @dead_predecessor(
// CHECK-NEXT:    %0 = vesk.combinational -> i8 {
// CHECK-NEXT:      [[U:%.+]] = comb.and %c1, %c0 : i1
// CHECK-NEXT:      [[MU:%.+]] = comb.mux [[U]], %e, %a : i8
// CHECK-NEXT:      %true = hw.constant true
// CHECK-NEXT:      [[NC1:%.+]] = comb.xor %c1, %true : i1
// CHECK-NEXT:      [[T:%.+]] = comb.and [[NC1]], %c0 : i1
// CHECK-NEXT:      [[MT:%.+]] = comb.mux [[T]], %b, [[MU]] : i8
// CHECK-NEXT:      vesk.yield [[MT]] : i8
// CHECK-NEXT:    }
hw.module @dead_predecessor(%c0: i1, %c1: i1, %a: i8, %b: i8, %d: i8, %e: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c0, ^t, ^j(%a : i8)
  ^dead:
    cf.br ^j(%d : i8)
  ^t:
    cf.cond_br %c1, ^u, ^j(%b : i8)
  ^u:
    cf.br ^j(%e : i8)
  ^j(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// Deeper trees, where a merge's dominator or a branch's post-dominator lies
// many levels above the blocks it is found from. The thresholds on %a make
// every exit of the ladders likely under random stimulus.

// Twelve rungs written deepest first, so the merge meets its predecessors
// from the shallowest up: one mux per rung.
// CHECK-LABEL: hw.module @deep_ladder(
// CHECK-NOT:     cf.
// CHECK-COUNT-12: comb.mux
// CHECK-NOT:     {{cf\.|comb\.mux}}
// CHECK:         vesk.yield
hw.module @deep_ladder(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.br ^r0
  ^r11:
    %t11 = hw.constant 52 : i8
    %q11 = comb.icmp ult %a, %t11 : i8
    %x11 = comb.xor %b, %t11 : i8
    cf.cond_br %q11, ^m(%b : i8), ^m(%x11 : i8)
  ^r10:
    %t10 = hw.constant 70 : i8
    %q10 = comb.icmp ult %a, %t10 : i8
    %x10 = comb.xor %b, %t10 : i8
    cf.cond_br %q10, ^r11, ^m(%x10 : i8)
  ^r9:
    %t9 = hw.constant 88 : i8
    %q9 = comb.icmp ult %a, %t9 : i8
    %x9 = comb.xor %b, %t9 : i8
    cf.cond_br %q9, ^r10, ^m(%x9 : i8)
  ^r8:
    %t8 = hw.constant 106 : i8
    %q8 = comb.icmp ult %a, %t8 : i8
    %x8 = comb.xor %b, %t8 : i8
    cf.cond_br %q8, ^r9, ^m(%x8 : i8)
  ^r7:
    %t7 = hw.constant 124 : i8
    %q7 = comb.icmp ult %a, %t7 : i8
    %x7 = comb.xor %b, %t7 : i8
    cf.cond_br %q7, ^r8, ^m(%x7 : i8)
  ^r6:
    %t6 = hw.constant 142 : i8
    %q6 = comb.icmp ult %a, %t6 : i8
    %x6 = comb.xor %b, %t6 : i8
    cf.cond_br %q6, ^r7, ^m(%x6 : i8)
  ^r5:
    %t5 = hw.constant 160 : i8
    %q5 = comb.icmp ult %a, %t5 : i8
    %x5 = comb.xor %b, %t5 : i8
    cf.cond_br %q5, ^r6, ^m(%x5 : i8)
  ^r4:
    %t4 = hw.constant 178 : i8
    %q4 = comb.icmp ult %a, %t4 : i8
    %x4 = comb.xor %b, %t4 : i8
    cf.cond_br %q4, ^r5, ^m(%x4 : i8)
  ^r3:
    %t3 = hw.constant 196 : i8
    %q3 = comb.icmp ult %a, %t3 : i8
    %x3 = comb.xor %b, %t3 : i8
    cf.cond_br %q3, ^r4, ^m(%x3 : i8)
  ^r2:
    %t2 = hw.constant 214 : i8
    %q2 = comb.icmp ult %a, %t2 : i8
    %x2 = comb.xor %b, %t2 : i8
    cf.cond_br %q2, ^r3, ^m(%x2 : i8)
  ^r1:
    %t1 = hw.constant 232 : i8
    %q1 = comb.icmp ult %a, %t1 : i8
    %x1 = comb.xor %b, %t1 : i8
    cf.cond_br %q1, ^r2, ^m(%x1 : i8)
  ^r0:
    %t0 = hw.constant 250 : i8
    %q0 = comb.icmp ult %a, %t0 : i8
    %x0 = comb.xor %b, %t0 : i8
    cf.cond_br %q0, ^r1, ^m(%x0 : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// Two ladders under one branch leave for one merge, whose dominator is
// the entry above both.
// CHECK-LABEL: hw.module @two_ladders(
// CHECK-NOT:     cf.
// CHECK-COUNT-17: comb.mux
// CHECK-NOT:     {{cf\.|comb\.mux}}
// CHECK:         vesk.yield
hw.module @two_ladders(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.cond_br %c, ^p0, ^q0
  ^p0:
    %pt0 = hw.constant 250 : i8
    %pq0 = comb.icmp ult %a, %pt0 : i8
    %px0 = comb.add %a, %pt0 : i8
    cf.cond_br %pq0, ^p1, ^m(%px0 : i8)
  ^p1:
    %pt1 = hw.constant 222 : i8
    %pq1 = comb.icmp ult %a, %pt1 : i8
    %px1 = comb.add %a, %pt1 : i8
    cf.cond_br %pq1, ^p2, ^m(%px1 : i8)
  ^p2:
    %pt2 = hw.constant 194 : i8
    %pq2 = comb.icmp ult %a, %pt2 : i8
    %px2 = comb.add %a, %pt2 : i8
    cf.cond_br %pq2, ^p3, ^m(%px2 : i8)
  ^p3:
    %pt3 = hw.constant 166 : i8
    %pq3 = comb.icmp ult %a, %pt3 : i8
    %px3 = comb.add %a, %pt3 : i8
    cf.cond_br %pq3, ^p4, ^m(%px3 : i8)
  ^p4:
    %pt4 = hw.constant 138 : i8
    %pq4 = comb.icmp ult %a, %pt4 : i8
    %px4 = comb.add %a, %pt4 : i8
    cf.cond_br %pq4, ^p5, ^m(%px4 : i8)
  ^p5:
    %pt5 = hw.constant 110 : i8
    %pq5 = comb.icmp ult %a, %pt5 : i8
    %px5 = comb.add %a, %pt5 : i8
    cf.cond_br %pq5, ^p6, ^m(%px5 : i8)
  ^p6:
    %pt6 = hw.constant 82 : i8
    %pq6 = comb.icmp ult %a, %pt6 : i8
    %px6 = comb.add %a, %pt6 : i8
    cf.cond_br %pq6, ^p7, ^m(%px6 : i8)
  ^p7:
    %pt7 = hw.constant 54 : i8
    %pq7 = comb.icmp ult %a, %pt7 : i8
    %px7 = comb.add %a, %pt7 : i8
    cf.cond_br %pq7, ^m(%a : i8), ^m(%px7 : i8)
  ^q0:
    %qt0 = hw.constant 250 : i8
    %qq0 = comb.icmp ult %b, %qt0 : i8
    %qx0 = comb.add %b, %qt0 : i8
    cf.cond_br %qq0, ^q1, ^m(%qx0 : i8)
  ^q1:
    %qt1 = hw.constant 222 : i8
    %qq1 = comb.icmp ult %b, %qt1 : i8
    %qx1 = comb.add %b, %qt1 : i8
    cf.cond_br %qq1, ^q2, ^m(%qx1 : i8)
  ^q2:
    %qt2 = hw.constant 194 : i8
    %qq2 = comb.icmp ult %b, %qt2 : i8
    %qx2 = comb.add %b, %qt2 : i8
    cf.cond_br %qq2, ^q3, ^m(%qx2 : i8)
  ^q3:
    %qt3 = hw.constant 166 : i8
    %qq3 = comb.icmp ult %b, %qt3 : i8
    %qx3 = comb.add %b, %qt3 : i8
    cf.cond_br %qq3, ^q4, ^m(%qx3 : i8)
  ^q4:
    %qt4 = hw.constant 138 : i8
    %qq4 = comb.icmp ult %b, %qt4 : i8
    %qx4 = comb.add %b, %qt4 : i8
    cf.cond_br %qq4, ^q5, ^m(%qx4 : i8)
  ^q5:
    %qt5 = hw.constant 110 : i8
    %qq5 = comb.icmp ult %b, %qt5 : i8
    %qx5 = comb.add %b, %qt5 : i8
    cf.cond_br %qq5, ^q6, ^m(%qx5 : i8)
  ^q6:
    %qt6 = hw.constant 82 : i8
    %qq6 = comb.icmp ult %b, %qt6 : i8
    %qx6 = comb.add %b, %qt6 : i8
    cf.cond_br %qq6, ^q7, ^m(%qx6 : i8)
  ^q7:
    %qt7 = hw.constant 54 : i8
    %qq7 = comb.icmp ult %b, %qt7 : i8
    %qx7 = comb.add %b, %qt7 : i8
    cf.cond_br %qq7, ^m(%b : i8), ^m(%qx7 : i8)
  ^m(%v: i8):
    vesk.yield %v : i8
  }
  hw.output %r : i8
}

// -----

// Each rung enters a shared tail at its own point: every block of the tail
// post-dominates the rungs above it.
// CHECK-LABEL: hw.module @cascade(
// CHECK-NOT:     cf.
// CHECK-COUNT-12: comb.mux
// CHECK-NOT:     {{cf\.|comb\.mux}}
// CHECK:         vesk.yield
hw.module @cascade(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    cf.br ^r0
  ^r0:
    %t0 = hw.constant 250 : i8
    %q0 = comb.icmp ult %a, %t0 : i8
    %x0 = comb.xor %b, %t0 : i8
    cf.cond_br %q0, ^r1, ^z0(%x0 : i8)
  ^r1:
    %t1 = hw.constant 232 : i8
    %q1 = comb.icmp ult %a, %t1 : i8
    %x1 = comb.xor %b, %t1 : i8
    cf.cond_br %q1, ^r2, ^z1(%x1 : i8)
  ^r2:
    %t2 = hw.constant 214 : i8
    %q2 = comb.icmp ult %a, %t2 : i8
    %x2 = comb.xor %b, %t2 : i8
    cf.cond_br %q2, ^r3, ^z2(%x2 : i8)
  ^r3:
    %t3 = hw.constant 196 : i8
    %q3 = comb.icmp ult %a, %t3 : i8
    %x3 = comb.xor %b, %t3 : i8
    cf.cond_br %q3, ^r4, ^z3(%x3 : i8)
  ^r4:
    %t4 = hw.constant 178 : i8
    %q4 = comb.icmp ult %a, %t4 : i8
    %x4 = comb.xor %b, %t4 : i8
    cf.cond_br %q4, ^r5, ^z4(%x4 : i8)
  ^r5:
    %t5 = hw.constant 160 : i8
    %q5 = comb.icmp ult %a, %t5 : i8
    %x5 = comb.xor %b, %t5 : i8
    cf.cond_br %q5, ^r6, ^z5(%x5 : i8)
  ^r6:
    %t6 = hw.constant 142 : i8
    %q6 = comb.icmp ult %a, %t6 : i8
    %x6 = comb.xor %b, %t6 : i8
    cf.cond_br %q6, ^r7, ^z6(%x6 : i8)
  ^r7:
    %t7 = hw.constant 124 : i8
    %q7 = comb.icmp ult %a, %t7 : i8
    %x7 = comb.xor %b, %t7 : i8
    cf.cond_br %q7, ^r8, ^z7(%x7 : i8)
  ^r8:
    %t8 = hw.constant 106 : i8
    %q8 = comb.icmp ult %a, %t8 : i8
    %x8 = comb.xor %b, %t8 : i8
    cf.cond_br %q8, ^r9, ^z8(%x8 : i8)
  ^r9:
    %t9 = hw.constant 88 : i8
    %q9 = comb.icmp ult %a, %t9 : i8
    %x9 = comb.xor %b, %t9 : i8
    cf.cond_br %q9, ^r10, ^z9(%x9 : i8)
  ^r10:
    %t10 = hw.constant 70 : i8
    %q10 = comb.icmp ult %a, %t10 : i8
    %x10 = comb.xor %b, %t10 : i8
    cf.cond_br %q10, ^r11, ^z10(%x10 : i8)
  ^r11:
    %t11 = hw.constant 52 : i8
    %q11 = comb.icmp ult %a, %t11 : i8
    %x11 = comb.xor %b, %t11 : i8
    cf.cond_br %q11, ^z11(%b : i8), ^z11(%x11 : i8)
  ^z0(%w0: i8):
    %s0 = hw.constant 1 : i8
    %y0 = comb.add %w0, %s0 : i8
    cf.br ^z1(%y0 : i8)
  ^z1(%w1: i8):
    %s1 = hw.constant 2 : i8
    %y1 = comb.add %w1, %s1 : i8
    cf.br ^z2(%y1 : i8)
  ^z2(%w2: i8):
    %s2 = hw.constant 3 : i8
    %y2 = comb.add %w2, %s2 : i8
    cf.br ^z3(%y2 : i8)
  ^z3(%w3: i8):
    %s3 = hw.constant 4 : i8
    %y3 = comb.add %w3, %s3 : i8
    cf.br ^z4(%y3 : i8)
  ^z4(%w4: i8):
    %s4 = hw.constant 5 : i8
    %y4 = comb.add %w4, %s4 : i8
    cf.br ^z5(%y4 : i8)
  ^z5(%w5: i8):
    %s5 = hw.constant 6 : i8
    %y5 = comb.add %w5, %s5 : i8
    cf.br ^z6(%y5 : i8)
  ^z6(%w6: i8):
    %s6 = hw.constant 7 : i8
    %y6 = comb.add %w6, %s6 : i8
    cf.br ^z7(%y6 : i8)
  ^z7(%w7: i8):
    %s7 = hw.constant 8 : i8
    %y7 = comb.add %w7, %s7 : i8
    cf.br ^z8(%y7 : i8)
  ^z8(%w8: i8):
    %s8 = hw.constant 9 : i8
    %y8 = comb.add %w8, %s8 : i8
    cf.br ^z9(%y8 : i8)
  ^z9(%w9: i8):
    %s9 = hw.constant 10 : i8
    %y9 = comb.add %w9, %s9 : i8
    cf.br ^z10(%y9 : i8)
  ^z10(%w10: i8):
    %s10 = hw.constant 11 : i8
    %y10 = comb.add %w10, %s10 : i8
    cf.br ^z11(%y10 : i8)
  ^z11(%w11: i8):
    %s11 = hw.constant 12 : i8
    %y11 = comb.add %w11, %s11 : i8
    vesk.yield %y11 : i8
  }
  hw.output %r : i8
}
