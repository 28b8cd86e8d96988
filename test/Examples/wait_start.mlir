// The machine waiting for start lowers to a two-bit state register and the
// register of acc, which only the two steps after start load.
// RUN: korvel-opt %korvel_src/examples/wait_start.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/wait_start.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @wait_start
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[STATE:.+]] = seq.firreg %{{.+}} clock %[[CLK]] {name = "state"} : i2
// CHECK-DAG: %[[ACCNEXT:.+]] = comb.mux bin %{{.+}}, %{{.+}}, %[[ACC:.+]] : i8
// CHECK-DAG: %[[ACC]] = seq.firreg %[[ACCNEXT]] clock %[[CLK]] {name = "acc"} : i8
// CHECK-DAG: comb.and %start_in, %{{.+}} : i1
// CHECK: hw.output %[[ACC]] : i8
