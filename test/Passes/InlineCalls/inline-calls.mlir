// RUN: korvel-opt %s --vesk-inline-calls --split-input-file --allow-unregistered-dialect | FileCheck %s

// A single-block body replaces the call in place, in a combinational region
// and in a process; the function itself is left as it was.

// CHECK-LABEL: func.func @add(
// CHECK-NEXT:    comb.add
// CHECK-NEXT:    return
func.func @add(%a: i8, %b: i8) -> i8 {
  %0 = comb.add %a, %b : i8
  return %0 : i8
}

// CHECK-LABEL: hw.module @singleBlock(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[X:%.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:      [[S:%.+]] = comb.add [[X]], %b : i8
// CHECK-NEXT:      [[M:%.+]] = comb.and [[S]], %a : i8
// CHECK-NEXT:      vesk.yield [[M]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.process -> i8 {
// CHECK-NEXT:      [[P:%.+]] = comb.add %a, %a : i8
// CHECK-NEXT:      vesk.halt [[P]] : i8
// CHECK-NEXT:    }
hw.module @singleBlock(%a: i8, %b: i8) -> (i8, i8) {
  %r = vesk.combinational -> i8 {
    %x = comb.xor %a, %b : i8
    %s = func.call @add(%x, %b) : (i8, i8) -> i8
    %m = comb.and %s, %a : i8
    vesk.yield %m : i8
  }
  %p = vesk.process -> i8 {
    %s = func.call @add(%a, %a) : (i8, i8) -> i8
    vesk.halt %s : i8
  }
  hw.output %r, %p : i8, i8
}

// -----

// A body with several blocks splits the call's block: the entry block joins
// the call's block, each return branches to the continuation block, whose
// arguments replace the call's results.

func.func @select(%c: i1, %a: i8, %b: i8) -> (i8, i1) {
  cf.cond_br %c, ^t, ^f
^t:
  return %a, %c : i8, i1
^f:
  return %b, %c : i8, i1
}

// CHECK-LABEL: hw.module @multiBlock(
// CHECK-NEXT:    vesk.combinational -> i8, i1 {
// CHECK-NEXT:      [[N:%.+]] = comb.xor %a, %b : i8
// CHECK-NEXT:      cf.cond_br %c, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb3([[N]], %c : i8, i1)
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      cf.br ^bb3(%b, %c : i8, i1)
// CHECK-NEXT:    ^bb3([[V:%.+]]: i8, [[K:%.+]]: i1):
// CHECK-NEXT:      [[W:%.+]] = comb.add [[V]], %a : i8
// CHECK-NEXT:      vesk.yield [[W]], [[K]] : i8, i1
// CHECK-NEXT:    }
hw.module @multiBlock(%c: i1, %a: i8, %b: i8) -> (i8, i1) {
  %r:2 = vesk.combinational -> i8, i1 {
    %n = comb.xor %a, %b : i8
    %v:2 = func.call @select(%c, %n, %b) : (i1, i8, i8) -> (i8, i1)
    %w = comb.add %v#0, %a : i8
    vesk.yield %w, %v#1 : i8, i1
  }
  hw.output %r#0, %r#1 : i8, i1
}

// -----

// A callee that calls a second function, called twice in a row: each copy
// holds its own copies of the inner function, and neither the repeated
// call nor the inner repeated call is taken for recursion. Calls inside
// function bodies stay there.

// CHECK-LABEL: func.func @incTwice(
// CHECK-NEXT:    call @inc
// CHECK-NEXT:    call @inc
// CHECK-NEXT:    return
func.func @inc(%a: i8) -> i8 {
  %c1 = hw.constant 1 : i8
  %0 = comb.add %a, %c1 : i8
  return %0 : i8
}
func.func @incTwice(%a: i8) -> i8 {
  %0 = func.call @inc(%a) : (i8) -> i8
  %1 = func.call @inc(%0) : (i8) -> i8
  return %1 : i8
}

// CHECK-LABEL: hw.module @nested(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[C1:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:      [[A1:%.+]] = comb.add %a, [[C1]] : i8
// CHECK-NEXT:      [[C2:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:      [[A2:%.+]] = comb.add [[A1]], [[C2]] : i8
// CHECK-NEXT:      [[C3:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:      [[A3:%.+]] = comb.add [[A2]], [[C3]] : i8
// CHECK-NEXT:      [[C4:%.+]] = hw.constant 1 : i8
// CHECK-NEXT:      [[A4:%.+]] = comb.add [[A3]], [[C4]] : i8
// CHECK-NEXT:      vesk.yield [[A4]] : i8
// CHECK-NEXT:    }
hw.module @nested(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @incTwice(%a) : (i8) -> i8
    %1 = func.call @incTwice(%0) : (i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// -----

// A call to a declaration is kept, and the calls after it are still inlined.

func.func private @ext(i8) -> i8
func.func @neg(%a: i8) -> i8 {
  %0 = comb.xor %a, %a : i8
  return %0 : i8
}

// CHECK-LABEL: hw.module @external(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[E:%.+]] = func.call @ext(%a) : (i8) -> i8
// CHECK-NEXT:      [[N:%.+]] = comb.xor [[E]], [[E]] : i8
// CHECK-NEXT:      vesk.yield [[N]] : i8
// CHECK-NEXT:    }
hw.module @external(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @ext(%a) : (i8) -> i8
    %1 = func.call @neg(%0) : (i8) -> i8
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

// -----

// Calls in regions nested in procedural code are found, also inside the
// nested regions of a copied body.

func.func @neg(%a: i8) -> i8 {
  %0 = comb.xor %a, %a : i8
  return %0 : i8
}
func.func @negIf(%c: i1, %a: i8) -> i8 {
  %0 = scf.if %c -> i8 {
    %1 = func.call @neg(%a) : (i8) -> i8
    scf.yield %1 : i8
  } else {
    scf.yield %a : i8
  }
  return %0 : i8
}

// CHECK-LABEL: hw.module @nestedRegions(
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      [[O:%.+]] = scf.if %c -> (i8) {
// CHECK-NEXT:        [[X:%.+]] = comb.xor %a, %a : i8
// CHECK-NEXT:        scf.yield [[X]] : i8
// CHECK-NEXT:      } else {
// CHECK-NEXT:        [[I:%.+]] = scf.if %c -> (i8) {
// CHECK-NEXT:          [[Y:%.+]] = comb.xor %a, %a : i8
// CHECK-NEXT:          scf.yield [[Y]] : i8
// CHECK-NEXT:        } else {
// CHECK-NEXT:          scf.yield %a : i8
// CHECK-NEXT:        }
// CHECK-NEXT:        scf.yield [[I]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      vesk.yield [[O]] : i8
// CHECK-NEXT:    }
hw.module @nestedRegions(%c: i1, %a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = scf.if %c -> i8 {
      %1 = func.call @neg(%a) : (i8) -> i8
      scf.yield %1 : i8
    } else {
      %1 = func.call @negIf(%c, %a) : (i1, i8) -> i8
      scf.yield %1 : i8
    }
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}

// -----

// A call that ends a block without terminator leaves its copy behind when
// its region ends: the same function called in a later region is no
// recursion. (Two regions, so that the unregistered op is not taken for a
// symbol table.)

func.func @neg(%a: i8) -> i8 {
  %0 = comb.xor %a, %a : i8
  return %0 : i8
}

// CHECK-LABEL: hw.module @endOfBlock(
// CHECK-NEXT:    vesk.combinational {
// CHECK-NEXT:      "test.region"() ({
// CHECK-NEXT:        comb.xor %a, %a : i8
// CHECK-NEXT:      }, {
// CHECK-NEXT:      }) : () -> ()
// CHECK-NEXT:      "test.region"() ({
// CHECK-NEXT:        comb.xor %a, %a : i8
// CHECK-NEXT:      }, {
// CHECK-NEXT:      }) : () -> ()
// CHECK-NEXT:      vesk.yield
// CHECK-NEXT:    }
hw.module @endOfBlock(%a: i8) {
  vesk.combinational {
    "test.region"() ({
      %0 = func.call @neg(%a) : (i8) -> i8
    }, {
    }) : () -> ()
    "test.region"() ({
      %0 = func.call @neg(%a) : (i8) -> i8
    }, {
    }) : () -> ()
    vesk.yield
  }
}

// -----

// Only the modules directly in the top-level module are visited. (The
// function beside @inner keeps the parser from taking @inner for the
// top-level module.)

func.func @unused() {
  return
}

// CHECK-LABEL: module @inner
// CHECK:         hw.module @deep(
// CHECK-NEXT:      vesk.combinational -> i8 {
// CHECK-NEXT:        func.call @neg(%a) : (i8) -> i8
module @inner {
  func.func @neg(%a: i8) -> i8 {
    %0 = comb.xor %a, %a : i8
    return %0 : i8
  }
  hw.module @deep(%a: i8) -> (i8) {
    %r = vesk.combinational -> i8 {
      %0 = func.call @neg(%a) : (i8) -> i8
      vesk.yield %0 : i8
    }
    hw.output %r : i8
  }
}
