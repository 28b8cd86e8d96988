// The two-step machine with an active-low asynchronous reset: the state and q
// reset to the first step and zero.
// RUN: korvel-opt %korvel_src/examples/reset_steps.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/reset_steps.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @reset_steps
// CHECK-DAG: %[[FIRST:.+]] = comb.icmp eq %[[STATE:.+]], %false : i1
// CHECK-DAG: %[[NEXT:.+]] = comb.mux %[[FIRST]], %a_in, %{{.+}} : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[RST:.+]] = comb.xor %rst_n_in, %true : i1
// CHECK-DAG: %[[STATE]] = seq.firreg %[[FIRST]] clock %[[CLK]] reset async %[[RST]], %false {name = "state"} : i1
// CHECK-DAG: %[[Q:.+]] = seq.firreg %[[NEXT]] clock %[[CLK]] reset async %[[RST]], %c0_i8 {name = "q"} : i8
// CHECK: hw.output %[[Q]] : i8
