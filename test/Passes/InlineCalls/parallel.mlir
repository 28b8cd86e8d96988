// Modules inlining the same functions, spread over the thread pool: the
// output is the same as on one thread, and the shared bodies stay intact.

// RUN: korvel-opt %s --vesk-inline-calls --mlir-disable-threading | FileCheck %s
// RUN: korvel-opt %s --vesk-inline-calls | FileCheck %s

// CHECK-LABEL: func.func @work(
// CHECK-NEXT:    comb.add
// CHECK-NEXT:    call @pick
// CHECK-NEXT:    return
func.func @work(%c: i1, %a: i8, %b: i8) -> i8 {
  %0 = comb.add %a, %b : i8
  %1 = func.call @pick(%c, %0, %b) : (i1, i8, i8) -> i8
  return %1 : i8
}
// CHECK-LABEL: func.func @pick(
// CHECK-NEXT:    cf.cond_br
// CHECK-NEXT:  ^bb1:
// CHECK-NEXT:    return
// CHECK-NEXT:  ^bb2:
// CHECK-NEXT:    return
func.func @pick(%c: i1, %a: i8, %b: i8) -> i8 {
  cf.cond_br %c, ^t, ^f
^t:
  return %a : i8
^f:
  return %b : i8
}

// CHECK-LABEL: hw.module @m0(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m0(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m1(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m1(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m2(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m2(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m3(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m3(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m4(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m4(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m5(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m5(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m6(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m6(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// CHECK-LABEL: hw.module @m7(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[S0:%.+]] = comb.add %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[S0]] : i8)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b : i8)
// CHECK-NEXT:    ^bb3([[R0:%.+]]: i8):
// CHECK-NEXT:      [[S1:%.+]] = comb.add [[R0]], %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb4, ^bb5
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb6([[S1]] : i8)
// CHECK-NEXT:    ^bb5:
// CHECK-NEXT:      cf.br ^bb6(%b : i8)
// CHECK-NEXT:    ^bb6([[R1:%.+]]: i8):
// CHECK-NEXT:      vesk.yield [[R1]] : i8
// CHECK-NEXT:    }
hw.module @m7(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%c, %a, %b) : (i1, i8, i8) -> i8
    %1 = func.call @work(%c, %0, %b) : (i1, i8, i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}
