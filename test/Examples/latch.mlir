// The latch example lowers to a latch with no signal left.
// RUN: korvel-opt %korvel_src/examples/latch.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/latch.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// The lowering means what the design means, on random stimulus:
// RUN: korvel-opt %korvel_src/examples/latch.mlir --vesk-to-structural -o %t.mlir
// RUN: korvel-sim --compare %korvel_src/examples/latch.mlir %t.mlir --top latch --random 1 --steps 2000
// RUN: korvel-sim --compare %korvel_src/examples/latch.mlir %t.mlir --top latch --random 2 --steps 2000 --same-slot
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// The hold arm of the value is gone: while closed, the latch passes nothing.
// CHECK-LABEL: hw.module @latch(%en_in: i1, %d_in: i8) -> (i8)
// CHECK-NEXT: %[[Q:.+]] = seq.latch %d_in enable %en_in {name = "q"} : i8
// CHECK-NEXT: hw.output %[[Q]] : i8
