// The multiplexer tree example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/mux_tree.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/mux_tree.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @mux_tree
// CHECK-NOT: seq.firreg
// CHECK-DAG: %[[HI:.+]] = comb.extract %sel_in from 1 : (i2) -> i1
// CHECK-DAG: %[[LO:.+]] = comb.extract %sel_in from 0 : (i2) -> i1
// CHECK-DAG: %[[ODD:.+]] = comb.mux %[[HI]], %d_in, %b_in : i8
// CHECK-DAG: %[[EVEN:.+]] = comb.mux %[[HI]], %c_in, %a_in : i8
// CHECK-DAG: %[[Y:.+]] = comb.mux %[[LO]], %[[ODD]], %[[EVEN]] : i8
// CHECK: hw.output %[[Y]] : i8
