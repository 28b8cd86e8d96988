// After the pipeline, every example is structure: the report gives its
// summary and nothing else, apart from the one register whose asynchronous
// reset value is not a constant.
// RUN: for f in async_reset calls counter decoder falling_edge gated_latch latch latch_mux mux_tree popcount shift_register struct_register two_clocks wires; do korvel-opt %korvel_src/examples/$f.mlir --vesk-to-structural --vesk-explain -o /dev/null; done 2>&1 | FileCheck %s --implicit-check-not=remark: --implicit-check-not=warning: --implicit-check-not=error:
// RUN: korvel-opt %korvel_src/examples/reset_value.mlir --vesk-to-structural --vesk-explain -o /dev/null 2>&1 | FileCheck %s --check-prefix=RESET --implicit-check-not=remark: --implicit-check-not=warning:

// CHECK-COUNT-14: remark: module {{[a-z_]+}}: {{.*}}; nothing stays behavioural

// RESET: warning: register q: the register follows the value while the reset is held; the process samples it only at the reset edge
// RESET: remark: module reset_value: 1 register, 0 latches, 0 combinational regions; nothing stays behavioural
