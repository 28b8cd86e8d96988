// The decoder example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/decoder.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/decoder.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// sel == 0 gives 1, sel == 1 gives 2, sel == 2 gives 4, anything else 8.
// CHECK-LABEL: hw.module @decoder
// CHECK-NOT: seq.firreg
// CHECK-DAG: %[[IS0:.+]] = comb.icmp eq %sel_in, %c0_i2 : i2
// CHECK-DAG: %[[IS1:.+]] = comb.icmp eq %sel_in, %c1_i2 : i2
// CHECK-DAG: %[[IS2:.+]] = comb.icmp eq %sel_in, %cm2_i2 : i2
// CHECK-DAG: %[[N0:.+]] = comb.xor %[[IS0]], %true : i1
// CHECK-DAG: %[[N1:.+]] = comb.xor %[[IS1]], %true : i1
// CHECK-DAG: %[[NEITHER:.+]] = comb.and %[[N1]], %[[N0]] : i1
// CHECK-DAG: %[[TWO:.+]] = comb.and %[[IS2]], %[[NEITHER]] : i1
// CHECK-DAG: %[[M2:.+]] = comb.mux %[[TWO]], %c4_i4, %cm8_i4 : i4
// CHECK-DAG: %[[ONE:.+]] = comb.and %[[IS1]], %[[N0]] : i1
// CHECK-DAG: %[[M1:.+]] = comb.mux %[[ONE]], %c2_i4, %[[M2]] : i4
// CHECK-DAG: %[[Y:.+]] = comb.mux %[[IS0]], %c1_i4, %[[M1]] : i4
// CHECK: hw.output %[[Y]] : i4
