// The case statement example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/case_decoder.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/case_decoder.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.
// STRUCT-NOT: func.

// One test per case in the order of the cases; each case's value is chosen
// where its test holds and no earlier one did, the default where none holds.
// CHECK-LABEL: hw.module @case_decoder
// CHECK-NOT: seq.firreg
// CHECK-DAG: %[[IS0:.+]] = comb.icmp eq %op_in, %c0_i3 : i3
// CHECK-DAG: %[[IS1:.+]] = comb.icmp eq %op_in, %c1_i3 : i3
// CHECK-DAG: %[[IS2:.+]] = comb.icmp eq %op_in, %c2_i3 : i3
// CHECK-DAG: %[[IS5:.+]] = comb.icmp eq %op_in, %cm3_i3 : i3
// CHECK-DAG: %[[ADD:.+]] = comb.add %a_in, %b_in : i8
// CHECK-DAG: %[[AND:.+]] = comb.and %a_in, %b_in : i8
// CHECK-DAG: %[[OR:.+]] = comb.or %a_in, %b_in : i8
// CHECK-DAG: %[[XOR:.+]] = comb.xor %a_in, %b_in : i8
// CHECK-DAG: %[[N0:.+]] = comb.xor %[[IS0]], %true : i1
// CHECK-DAG: %[[N1:.+]] = comb.xor %[[IS1]], %true : i1
// CHECK-DAG: %[[N01:.+]] = comb.and %[[N1]], %[[N0]] : i1
// CHECK-DAG: %[[N2:.+]] = comb.xor %[[IS2]], %true : i1
// CHECK-DAG: %[[N012:.+]] = comb.and %[[N2]], %[[N01]] : i1
// CHECK-DAG: %[[ON5:.+]] = comb.and %[[IS5]], %[[N012]] : i1
// CHECK-DAG: %[[M5:.+]] = comb.mux %[[ON5]], %[[XOR]], %c0_i8 : i8
// CHECK-DAG: %[[N01B:.+]] = comb.and %[[N1]], %[[N0]] : i1
// CHECK-DAG: %[[ON2:.+]] = comb.and %[[IS2]], %[[N01B]] : i1
// CHECK-DAG: %[[M2:.+]] = comb.mux %[[ON2]], %[[OR]], %[[M5]] : i8
// CHECK-DAG: %[[ON1:.+]] = comb.and %[[IS1]], %[[N0]] : i1
// CHECK-DAG: %[[M1:.+]] = comb.mux %[[ON1]], %[[AND]], %[[M2]] : i8
// CHECK-DAG: %[[Y:.+]] = comb.mux %[[IS0]], %[[ADD]], %[[M1]] : i8
// CHECK: hw.output %[[Y]] : i8
