// The falling-edge register example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/falling_edge.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/falling_edge.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @falling_edge
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[INV:.+]] = seq.clock_inv %[[CLK]]
// CHECK-DAG: %[[Q:.+]] = seq.firreg %d_in clock %[[INV]] {name = "q"} : i4
// CHECK: hw.output %[[Q]] : i4
