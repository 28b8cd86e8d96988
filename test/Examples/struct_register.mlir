// The struct register example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/struct_register.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/struct_register.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @struct_register
// CHECK-DAG: %[[V:.+]] = hw.struct_inject %[[ST:.+]]["valid"], %v_in
// CHECK-DAG: %[[D:.+]] = hw.struct_inject %[[V]]["data"], %d_in
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[ST]] = seq.firreg %[[D]] clock %[[CLK]] {name = "st"} : !hw.struct<valid: i1, data: i8>
// CHECK: hw.output %[[ST]]
