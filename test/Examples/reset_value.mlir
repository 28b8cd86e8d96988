// The computed reset value example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/reset_value.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/reset_value.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @reset_value
// CHECK-DAG: %[[RV:.+]] = comb.concat %init_in, %{{.+}} : i4, i4
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[Q:.+]] = seq.firreg %d_in clock %[[CLK]] reset async %rst_in, %[[RV]] {name = "q"} : i8
// CHECK: hw.output %[[Q]] : i8
