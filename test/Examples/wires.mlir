// The wires example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/wires.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/wires.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @wires
// CHECK-NOT: seq.firreg
// CHECK-DAG: %[[LOW:.+]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-DAG: %[[BUS:.+]] = comb.concat %b, %[[LOW]] : i4, i4
// CHECK: hw.output %a, %[[BUS]] : i8, i8
