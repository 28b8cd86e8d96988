// The two clock domains example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/two_clocks.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/two_clocks.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @two_clocks
// CHECK-DAG: %[[INC:.+]] = comb.add %[[CNT:.+]], %c1_i8 : i8
// CHECK-DAG: %[[CA:.+]] = seq.to_clock %clk_a_in
// CHECK-DAG: %[[CNT]] = seq.firreg %[[INC]] clock %[[CA]] {name = "cnt"} : i8
// CHECK-DAG: %[[CB:.+]] = seq.to_clock %clk_b_in
// CHECK-DAG: %[[CAP:.+]] = seq.firreg %[[CNT]] clock %[[CB]] {name = "cap"} : i8
// CHECK: hw.output %[[CAP]] : i8
