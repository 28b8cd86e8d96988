// The loop counter around the first wait becomes a register of its own; the
// state register says whether the loop is done.
// RUN: korvel-opt %korvel_src/examples/counted_wait.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/counted_wait.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT: hw.module
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// CHECK-LABEL: hw.module @counted_wait
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[INC:.+]] = comb.add %[[I:.+]], %c1_i2 : i2
// CHECK-DAG: %[[MORE:.+]] = comb.icmp ult %[[INC]], %cm1_i2 : i2
// CHECK-DAG: %[[STATE:.+]] = seq.firreg %{{.+}} clock %[[CLK]] {name = "state"} : i1
// CHECK-DAG: %[[I]] = seq.firreg %{{.+}} clock %[[CLK]] {name = ""} : i2
// CHECK-DAG: %[[ACC:.+]] = seq.firreg %{{.+}} clock %[[CLK]] {name = "acc"} : i8
// CHECK: hw.output %[[ACC]] : i8
