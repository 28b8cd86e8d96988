// Several failing modules. Every module is processed, whatever failed
// before it, and each failing module reports its error, in module order: the
// output is the same on one thread as on several.

// RUN: not korvel-opt %s --vesk-inline-calls --mlir-disable-threading -o /dev/null 2> %t.one
// RUN: not korvel-opt %s --vesk-inline-calls -o /dev/null 2> %t.many
// RUN: diff %t.one %t.many
// RUN: FileCheck %s < %t.one

func.func @work(%a: i8, %b: i8) -> i8 {
  %0 = comb.add %a, %b : i8
  %1 = comb.xor %0, %a : i8
  %2 = comb.and %1, %b : i8
  return %2 : i8
}
func.func @pick(%c: i1, %a: i8, %b: i8) -> i8 {
  cf.cond_br %c, ^t, ^f
^t:
  return %a : i8
^f:
  return %b : i8
}

hw.module @ok1(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    %2 = func.call @work(%1, %b) : (i8, i8) -> i8
    vesk.yield %2 : i8
  }
  hw.output %r : i8
}

hw.module @ok2(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    %2 = func.call @work(%1, %b) : (i8, i8) -> i8
    vesk.yield %2 : i8
  }
  hw.output %r : i8
}

hw.module @bad3(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    vesk.yield %1 : i8
  }
  // CHECK-NOT: error:
  // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
  %s = func.call @work(%r, %b) : (i8, i8) -> i8
  hw.output %s : i8
}

hw.module @bad4(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = scf.if %c -> i8 {
      // CHECK-NOT: error:
      // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
      %2 = func.call @pick(%c, %0, %b) : (i1, i8, i8) -> i8
      scf.yield %2 : i8
    } else {
      scf.yield %0 : i8
    }
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

hw.module @ok5(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    %2 = func.call @work(%1, %b) : (i8, i8) -> i8
    vesk.yield %2 : i8
  }
  hw.output %r : i8
}

hw.module @bad6(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = scf.if %c -> i8 {
    // CHECK-NOT: error:
    // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    scf.yield %0 : i8
  } else {
    scf.yield %a : i8
  }
  hw.output %r : i8
}

hw.module @bad7(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    vesk.yield %1 : i8
  }
  // CHECK-NOT: error:
  // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
  %s = func.call @work(%r, %b) : (i8, i8) -> i8
  hw.output %s : i8
}

hw.module @ok8(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    %2 = func.call @work(%1, %b) : (i8, i8) -> i8
    vesk.yield %2 : i8
  }
  hw.output %r : i8
}

hw.module @bad9(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = scf.if %c -> i8 {
      // CHECK-NOT: error:
      // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
      %2 = func.call @pick(%c, %0, %b) : (i1, i8, i8) -> i8
      scf.yield %2 : i8
    } else {
      scf.yield %0 : i8
    }
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

hw.module @bad10(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = scf.if %c -> i8 {
    // CHECK-NOT: error:
    // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    scf.yield %0 : i8
  } else {
    scf.yield %a : i8
  }
  hw.output %r : i8
}

hw.module @ok11(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    %2 = func.call @work(%1, %b) : (i8, i8) -> i8
    vesk.yield %2 : i8
  }
  hw.output %r : i8
}

hw.module @bad12(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    vesk.yield %1 : i8
  }
  // CHECK-NOT: error:
  // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
  %s = func.call @work(%r, %b) : (i8, i8) -> i8
  hw.output %s : i8
}

hw.module @bad13(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = scf.if %c -> i8 {
      // CHECK-NOT: error:
      // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
      %2 = func.call @pick(%c, %0, %b) : (i1, i8, i8) -> i8
      scf.yield %2 : i8
    } else {
      scf.yield %0 : i8
    }
    vesk.yield %1 : i8
  }
  hw.output %r : i8
}

hw.module @ok14(%a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    %1 = func.call @work(%0, %b) : (i8, i8) -> i8
    %2 = func.call @work(%1, %b) : (i8, i8) -> i8
    vesk.yield %2 : i8
  }
  hw.output %r : i8
}

hw.module @bad15(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = scf.if %c -> i8 {
    // CHECK-NOT: error:
    // CHECK: threads.mlir:[[@LINE+1]]:{{[0-9]+}}: error: function call cannot be inlined{{$}}
    %0 = func.call @work(%a, %b) : (i8, i8) -> i8
    scf.yield %0 : i8
  } else {
    scf.yield %a : i8
  }
  hw.output %r : i8
}
// CHECK-NOT: error:
