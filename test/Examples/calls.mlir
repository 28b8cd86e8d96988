// The function call example lowers to structural IR.
// RUN: korvel-opt %korvel_src/examples/calls.mlir --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %korvel_src/examples/calls.mlir --vesk-to-structural | FileCheck %s --check-prefix=STRUCT
// STRUCT-NOT: func.func
// STRUCT: hw.module
// STRUCT-NOT: func.func
// STRUCT-NOT: vesk.
// STRUCT-NOT: cf.br
// STRUCT-NOT: cf.cond_br

// Both calls are inlined: the parity of the input from the module body, and
// a saturating increment in the clocked process. The functions are private
// helpers and go once nothing calls them.
// CHECK-LABEL: hw.module @calls
// CHECK-NOT: func.call
// CHECK-DAG: %[[LO:.+]] = comb.extract %a from 0 : (i8) -> i4
// CHECK-DAG: %[[HI:.+]] = comb.extract %a from 4 : (i8) -> i4
// CHECK-DAG: %[[F:.+]] = comb.xor %[[LO]], %[[HI]] : i4
// CHECK-DAG: %[[P:.+]] = comb.xor %{{.+}}, %{{.+}}, %{{.+}}, %{{.+}} : i1
// CHECK-DAG: %[[FULL:.+]] = comb.icmp eq %[[Q:.+]], %cm1_i8 : i8
// CHECK-DAG: %[[INC:.+]] = comb.add %[[Q]], %c1_i8 : i8
// CHECK-DAG: %[[NOTFULL:.+]] = comb.xor %[[FULL]], %true : i1
// CHECK-DAG: %[[NEXT:.+]] = comb.mux %[[NOTFULL]], %[[INC]], %[[Q]] : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk_in
// CHECK-DAG: %[[Q]] = seq.firreg %[[NEXT]] clock %[[CLK]] {name = "q"} : i8
// CHECK: hw.output %[[P]], %[[Q]] : i1, i8
