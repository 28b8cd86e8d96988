// The popcount example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/popcount.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/popcount.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// Eight copies of the loop body: bit i of the input, widened, added up.
// CHECK-LABEL: hw.module @popcount
// CHECK-NOT: seq.firreg
// CHECK-NOT: comb.icmp
// CHECK: %[[B0:.+]] = comb.extract %x_in from 0 : (i8) -> i1
// CHECK: %[[W0:.+]] = comb.concat %c0_i3, %[[B0]] : i3, i1
// CHECK: %[[B1:.+]] = comb.extract %x_in from 1 : (i8) -> i1
// CHECK: %[[W1:.+]] = comb.concat %c0_i3, %[[B1]] : i3, i1
// CHECK: %[[S1:.+]] = comb.add %[[W0]], %[[W1]] : i4
// CHECK-COUNT-5: comb.add
// CHECK: %[[B7:.+]] = comb.extract %x_in from 7 : (i8) -> i1
// CHECK: %[[W7:.+]] = comb.concat %c0_i3, %[[B7]] : i3, i1
// CHECK: %[[S7:.+]] = comb.add %{{.+}}, %[[W7]] : i4
// CHECK: hw.output %[[S7]] : i4
