// The step-2 loop example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/even_parity.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/even_parity.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// Four copies of the body, for i = 0, 2, 4 and 6: no odd bit, no test left.
// CHECK-LABEL: hw.module @even_parity
// CHECK-NOT: comb.icmp
// CHECK:      %[[B0:.+]] = comb.extract %x_in from 0 : (i8) -> i1
// CHECK-NEXT: %[[B2:.+]] = comb.extract %x_in from 2 : (i8) -> i1
// CHECK-NEXT: %[[P2:.+]] = comb.xor %[[B0]], %[[B2]] : i1
// CHECK-NEXT: %[[B4:.+]] = comb.extract %x_in from 4 : (i8) -> i1
// CHECK-NEXT: %[[P4:.+]] = comb.xor %[[P2]], %[[B4]] : i1
// CHECK-NEXT: %[[B6:.+]] = comb.extract %x_in from 6 : (i8) -> i1
// CHECK-NEXT: %[[P6:.+]] = comb.xor %[[P4]], %[[B6]] : i1
// CHECK-NEXT: hw.output %[[P6]] : i1
