// The two-step machine of straight-line code lowers to a one-bit state register
// and the register of q, loaded with a on one edge and q + b on the next.
// RUN: korvel-opt %korvel_src/examples/two_steps.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/two_steps.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @two_steps
// CHECK-DAG: %[[FIRST:.+]] = comb.icmp eq %[[STATE:.+]], %false : i1
// CHECK-DAG: %[[SUM:.+]] = comb.add %[[Q:.+]], %b_in : i8
// CHECK-DAG: %[[NEXT:.+]] = comb.mux %[[FIRST]], %a_in, %[[SUM]] : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[STATE]] = seq.firreg %[[FIRST]] clock %[[CLK]] {name = "state"} : i1
// CHECK-DAG: %[[Q]] = seq.firreg %[[NEXT]] clock %[[CLK]] {name = "q"} : i8
// CHECK: hw.output %[[Q]] : i8
