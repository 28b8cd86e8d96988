// Sixty-four modules reach one recursive function. Each reports its error,
// in module order, and the output does not depend on the threads: repeated
// threaded runs print exactly what one thread prints.

// RUN: not korvel-opt %s --vesk-inline-calls --mlir-disable-threading -o /dev/null 2> %t.one
// RUN: not korvel-opt %s --vesk-inline-calls -o /dev/null 2> %t.many1
// RUN: not korvel-opt %s --vesk-inline-calls -o /dev/null 2> %t.many2
// RUN: not korvel-opt %s --vesk-inline-calls -o /dev/null 2> %t.many3
// RUN: diff %t.one %t.many1
// RUN: diff %t.one %t.many2
// RUN: diff %t.one %t.many3
// RUN: FileCheck %s < %t.one
// Each error names, in its note, the module's call; those come in line order.
// RUN: grep 'note: called from' %t.one | cut -d: -f2 | sort -c -u -n

// CHECK-COUNT-64: error: recursive function call cannot be inlined
// CHECK-NOT: error:

func.func @rec(%a: i8) -> i8 {
  %0 = func.call @rec(%a) : (i8) -> i8
  return %0 : i8
}

hw.module @m0(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m1(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m2(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m3(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m4(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m5(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m6(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m7(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m8(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m9(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m10(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m11(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m12(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m13(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m14(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m15(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m16(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m17(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m18(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m19(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m20(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m21(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m22(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m23(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m24(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m25(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m26(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m27(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m28(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m29(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m30(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m31(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m32(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m33(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m34(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m35(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m36(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m37(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m38(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m39(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m40(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m41(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m42(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m43(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m44(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m45(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m46(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m47(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m48(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m49(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m50(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m51(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m52(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m53(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m54(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m55(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m56(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m57(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m58(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m59(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m60(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m61(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m62(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
hw.module @m63(%a: i8) -> (i8) { %r = vesk.combinational -> i8 { %0 = func.call @rec(%a) : (i8) -> i8 vesk.yield %0 : i8 } hw.output %r : i8 }
