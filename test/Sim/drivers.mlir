// RUN: split-file %s %t
// RUN: sh -c 'korvel-sim --compare %t/same_slot.mlir %t/one.mlir --random 1 --steps 20; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=SAME
// RUN: sh -c 'korvel-sim --compare %t/turns.mlir %t/one.mlir --random 1 --steps 20; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=TURNS

// Two continuous drivers of s, of x and of its inverse, landing in one step:
// the value of s hangs on the order of their updates, and the comparison
// says so.
// SAME: note: {{.*}}same_slot.mlir drives bits of signal 's' from more than one driver
// SAME: mismatch at step
// SAME: exit 1

// The same drivers taking turns, the inverse 1ns after x: the later one
// wins by time, not by order, so dropping one is a plain mismatch.
// TURNS-NOT: more than one driver
// TURNS:     mismatch at step
// TURNS-NOT: more than one driver
// TURNS:     exit 1

//--- same_slot.mlir
hw.module @drivers(%x: i1) -> (i1) {
  %false = hw.constant false
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  %nx = comb.xor %x, %true : i1
  vesk.drv %s, %x after %eps : i1
  vesk.drv %s, %nx after %eps : i1
  %v = vesk.prb %s : i1
  hw.output %v : i1
}

//--- turns.mlir
hw.module @drivers(%x: i1) -> (i1) {
  %false = hw.constant false
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %s = vesk.sig name "s" %false : i1
  %nx = comb.xor %x, %true : i1
  vesk.drv %s, %x after %eps : i1
  vesk.drv %s, %nx after %ns : i1
  %v = vesk.prb %s : i1
  hw.output %v : i1
}

//--- one.mlir
hw.module @drivers(%x: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %x after %eps : i1
  %v = vesk.prb %s : i1
  hw.output %v : i1
}
