// The gated_latch example lowers to a latch with no signal left.
// RUN: korvel-opt %korvel_src/examples/gated_latch.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/gated_latch.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// The lowering means what the design means, on random stimulus:
// RUN: korvel-opt %korvel_src/examples/gated_latch.mlir --vesk-to-structural -o %t.mlir
// RUN: korvel-sim --compare %korvel_src/examples/gated_latch.mlir %t.mlir --top gated_latch --random 1 --steps 2000
// RUN: korvel-sim --compare %korvel_src/examples/gated_latch.mlir %t.mlir --top gated_latch --random 2 --steps 2000 --same-slot
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// The nested conditions give the enable as `en & gate`.
// CHECK-LABEL: hw.module @gated_latch
// CHECK-NEXT: %[[EN:.+]] = comb.and %gate_in, %en_in : i1
// CHECK-NEXT: %[[Q:.+]] = seq.latch %d_in enable %[[EN]] {name = "q"} : i8
// CHECK-NEXT: hw.output %[[Q]] : i8
