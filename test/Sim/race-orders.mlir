// RUN: korvel-opt --vesk-to-structural %S/../../fuzz/designs/moving_target_register.mlir -o %t.mlir
// RUN: sh -c 'korvel-sim --compare %S/../../fuzz/designs/moving_target_register.mlir %t.mlir --random 1 --steps 120 --same-slot; echo "exit $?"' | FileCheck %s --check-prefix=RACE
// RUN: korvel-sim --compare %S/../../fuzz/designs/moving_target_register.mlir %t.mlir --random 1 --steps 120 --same-slot --race-orders | FileCheck %s --check-prefix=ORDERS

// With every input changing in the clock's slot, the design races its clock
// against its write index. The structure takes the index first at a rising
// edge and the clock first at a falling one: no single order explains it,
// one order per edge direction does.
// RACE:   mismatch at step
// RACE:   exit 1
// ORDERS: equal to {{.*}}moving_target_register.mlir with data first at rising edges and clocks first at falling ones
