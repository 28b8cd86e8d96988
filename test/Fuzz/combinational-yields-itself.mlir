// A combinational region that yields its own result (a zero-delay cycle of
// the graph body) has no value to be inlined as: the clean-up leaves it, and
// the drive it enables keeps a valid operand.
// RUN: korvel-opt %s --korvel-cleanup | FileCheck %s
// RUN: korvel-opt %s --vesk-to-structural | FileCheck %s --check-prefix=PIPE

// CHECK-LABEL: hw.module @yields_itself
// CHECK: %[[C:.+]] = vesk.combinational -> i1 {
// CHECK-NEXT: vesk.yield %[[C]] : i1
// CHECK: vesk.drv %{{.+}}, %a after %{{.+}} if %[[C]] : i8
// PIPE-LABEL: hw.module @yields_itself
// PIPE: %[[C:.+]] = vesk.combinational -> i1 {
// PIPE-NEXT: vesk.yield %[[C]] : i1
// PIPE: seq.latch %a enable %[[C]]
hw.module @yields_itself(%a: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i8
  %c = vesk.combinational -> i1 {
    vesk.yield %c : i1
  }
  vesk.drv %s, %a after %eps if %c : i8
  %p = vesk.prb %s : i8
  hw.output %p : i8
}
