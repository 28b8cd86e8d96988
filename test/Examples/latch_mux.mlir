// The latch_mux example lowers to a latch with no signal left.
// RUN: korvel-opt %korvel_src/examples/latch_mux.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/latch_mux.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// The lowering means what the design means, on random stimulus:
// RUN: korvel-opt %korvel_src/examples/latch_mux.mlir --vesk-to-structural -o %t.mlir
// RUN: korvel-sim --compare %korvel_src/examples/latch_mux.mlir %t.mlir --top latch_mux --random 1 --steps 2000
// RUN: korvel-sim --compare %korvel_src/examples/latch_mux.mlir %t.mlir --top latch_mux --random 2 --steps 2000 --same-slot
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @latch_mux
// CHECK-NEXT: %[[D:.+]] = comb.mux %s_in, %a_in, %b_in : i4
// CHECK-NEXT: %[[Q:.+]] = seq.latch %[[D]] enable %en_in {name = "q"} : i4
// CHECK-NEXT: hw.output %[[Q]] : i4
