// The shift register written with a down-counting loop lowers to structural
// IR: the loop unrolls into the same register as the stage-by-stage
// shift_register example.
// RUN: korvel-opt %korvel_src/examples/shift_loop.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/shift_loop.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// Iterations i = 3, 2, 1: element i takes element i - 1; then element 0
// takes the input.
// CHECK-LABEL: hw.module @shift_loop
// CHECK-DAG: %[[I0:.+]] = hw.constant 0 : i2
// CHECK-DAG: %[[I1:.+]] = hw.constant 1 : i2
// CHECK-DAG: %[[I2:.+]] = hw.constant -2 : i2
// CHECK-DAG: %[[I3:.+]] = hw.constant -1 : i2
// CHECK-DAG: %[[E0:.+]] = hw.array_get %[[SR:.+]][%[[I0]]]
// CHECK-DAG: %[[E1:.+]] = hw.array_get %[[SR]][%[[I1]]]
// CHECK-DAG: %[[E2:.+]] = hw.array_get %[[SR]][%[[I2]]]
// CHECK-DAG: %[[N3:.+]] = hw.array_inject %[[SR]][%[[I3]]], %[[E2]]
// CHECK-DAG: %[[N2:.+]] = hw.array_inject %[[N3]][%[[I2]]], %[[E1]]
// CHECK-DAG: %[[N1:.+]] = hw.array_inject %[[N2]][%[[I1]]], %[[E0]]
// CHECK-DAG: %[[N0:.+]] = hw.array_inject %[[N1]][%[[I0]]], %d_in
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[SR]] = seq.firreg %[[N0]] clock %[[CLK]] {name = "sr"} : !hw.array<4xi8>
// CHECK-DAG: %[[OUT:.+]] = hw.array_get %[[SR]][%[[I3]]]
// CHECK: hw.output %[[OUT]] : i8
