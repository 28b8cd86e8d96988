// The counter example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/counter.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/counter.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @counter(%clk_in: i1, %en_in: i1) -> (i8)
// CHECK-DAG: %[[ONE:.+]] = hw.constant 1 : i8
// CHECK-DAG: %[[INC:.+]] = comb.add %[[Q:.+]], %[[ONE]] : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[NEXT:.+]] = comb.mux bin %en_in, %[[INC]], %[[Q]] : i8
// CHECK-DAG: %[[Q]] = seq.firreg %[[NEXT]] clock %[[CLK]] {name = "q"} : i8
// CHECK: hw.output %[[Q]] : i8
