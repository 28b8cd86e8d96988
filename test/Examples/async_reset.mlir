// The active-low asynchronous reset example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/async_reset.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/async_reset.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @async_reset
// CHECK-DAG: %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[RST:.+]] = comb.xor %rst_n_in, %true : i1
// CHECK-DAG: %[[Q:.+]] = seq.firreg %d_in clock %[[CLK]] reset async %[[RST]], %[[ZERO]] {name = "q"} : i8
// CHECK: hw.output %[[Q]] : i8
