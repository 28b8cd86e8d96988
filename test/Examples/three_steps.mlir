// The three-step machine keeps the a sampled by its first step in a register
// of each wait it lives across, and adds it to b in its third.
// RUN: korvel-opt %korvel_src/examples/three_steps.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/three_steps.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @three_steps
// CHECK-DAG: %[[IN0:.+]] = comb.icmp eq %[[STATE:.+]], %c0_i2 : i2
// CHECK-DAG: %[[SUM:.+]] = comb.add %[[X2:.+]], %b_in : i8
// CHECK-DAG: %[[X1NEXT:.+]] = comb.mux %[[IN0]], %a_in, %[[X1:.+]] : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[STATE]] = seq.firreg %{{.+}} clock %[[CLK]] {name = "state"} : i2
// CHECK-DAG: %[[X1]] = seq.firreg %[[X1NEXT]] clock %[[CLK]] {name = ""} : i8
// CHECK-DAG: %[[X2]] = seq.firreg %{{.+}} clock %[[CLK]] {name = ""} : i8
// CHECK-DAG: %[[Q:.+]] = seq.firreg %{{.+}} clock %[[CLK]] {name = "q"} : i8
// CHECK: hw.output %[[Q]] : i8
