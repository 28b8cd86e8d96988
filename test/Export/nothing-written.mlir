// A file with one module that cannot be exported gives no Verilog at all,
// not even for the modules before it.
// RUN: not korvel-translate %s --export-verilog 2>&1 >%t.out | FileCheck %s
// RUN: count 0 < %t.out

hw.module @fine(%a: i8) -> (i8) {
  hw.output %a : i8
}

hw.module @behavioural(%a: i8) -> (i8) {
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  // CHECK: nothing-written.mlir:[[@LINE-1]]:8: error: cannot export behavioural op 'vesk.constant_time'
  hw.output %a : i8
}

hw.module @fine_too(%a: i8) -> (i8) {
  hw.output %a : i8
}
