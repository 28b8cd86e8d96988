// RUN: korvel-opt %s --split-input-file --vesk-lower-processes | FileCheck %s

// A process's results are zero until it first suspends and change when it
// runs, in its place among the processes. Another process that reads them
// at time 0 sees them from before or after that run, as it comes before or
// after; a combinational region would show it a value at every use, or one
// that changes only after the processes have run. So a process whose
// results some other procedural code reads stays a process:
// - @pure_before: no drives, read (through module-level logic) by a process
//   that comes first and so reads zero at time 0;
// - @driving_after: drives, read by a process that comes after it and so
//   reads its first results at time 0;
// - @driving_region: drives, read by a module-level region with a drive,
//   which may run before it;
// - @pure_through_region: no drives, read by a process through a module-level
//   region that reruns on every use.
// The readers never wake again, so they keep what they read at time 0.

// CHECK-LABEL: hw.module @pure_before(
// CHECK-NOT:     vesk.combinational
// CHECK-COUNT-2: vesk.process -> i4
// CHECK-NOT:     vesk.combinational
hw.module @pure_before(%a: i4) -> (i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %false = hw.constant false
  %t = vesk.sig name "t" %c0 : i4
  %tv = vesk.prb %t : i4
  %x = comb.xor %r, %c1 : i4
  %q = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    vesk.wait yield (%x : i4), (%false : i1), ^bb1
  }
  %r = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    %v = comb.or %tv, %c1 : i4
    vesk.wait yield (%v : i4), (%tv : i4), ^bb1
  }
  hw.output %q : i4
}

// -----

// CHECK-LABEL: hw.module @driving_after(
// CHECK-NOT:     vesk.combinational
// CHECK-COUNT-2: vesk.process -> i4
// CHECK-NOT:     vesk.combinational
hw.module @driving_after(%a: i1) -> (i4) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %false = hw.constant false
  %c1 = hw.constant 1 : i4
  %s = vesk.sig name "s" %false : i1
  %t = vesk.sig name "t" %false : i1
  %r = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    %x = vesk.prb %t : i1
    vesk.drv %s, %false after %delta if %x : i1
    vesk.wait yield (%c1 : i4), (%x : i1), ^bb1
  }
  %q = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    vesk.wait yield (%r : i4), (%false : i1), ^bb1
  }
  hw.output %q : i4
}

// -----

// CHECK-LABEL: hw.module @driving_region(
// CHECK:         vesk.combinational {
// CHECK:         vesk.process -> i1
// CHECK-NOT:     vesk.combinational
hw.module @driving_region(%a: i1) -> (i1) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %false = hw.constant false
  %true = hw.constant true
  %s = vesk.sig name "s" %false : i1
  %u = vesk.sig name "u" %false : i1
  %av = vesk.prb %s : i1
  %n = comb.xor %r, %true : i1
  vesk.combinational {
    vesk.drv %u, %true after %eps if %n : i1
    vesk.yield
  }
  %r = vesk.process -> i1 {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %a after %eps : i1
    vesk.wait yield (%true : i1), (%a : i1), ^bb1
  }
  %uv = vesk.prb %u : i1
  hw.output %uv : i1
}

// -----

// CHECK-LABEL: hw.module @pure_through_region(
// CHECK:         vesk.combinational -> i4
// CHECK-COUNT-2: vesk.process -> i4
// CHECK-NOT:     vesk.combinational
hw.module @pure_through_region(%a: i4) -> (i4) {
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %false = hw.constant false
  %t = vesk.sig name "t" %c0 : i4
  %tv = vesk.prb %t : i4
  %x = vesk.combinational -> i4 {
    %y = comb.add %r, %c1 : i4
    vesk.yield %y : i4
  }
  %q = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    vesk.wait yield (%x : i4), (%false : i1), ^bb1
  }
  %r = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    %v = comb.or %tv, %c1 : i4
    vesk.wait yield (%v : i4), (%tv : i4), ^bb1
  }
  hw.output %q : i4
}

// -----

// Results that only module-level logic, continuous assignments, outputs and
// a region without drives read are values like any other: both processes
// become combinational regions, with and without drives.
// CHECK-LABEL: hw.module @read_by_logic(
// CHECK-NOT:     vesk.process
// CHECK-COUNT-3: vesk.combinational -> i4
// CHECK-NOT:     vesk.process
hw.module @read_by_logic(%a: i4) -> (i4, i4) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c0 = hw.constant 0 : i4
  %c1 = hw.constant 1 : i4
  %s = vesk.sig name "s" %c0 : i4
  %y = vesk.sig name "y" %c0 : i4
  %r = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    %v = comb.add %a, %c1 : i4
    vesk.wait yield (%v : i4), (%a : i4), ^bb1
  }
  %w = vesk.process -> i4 {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %a after %eps : i4
    vesk.wait yield (%a : i4), (%a : i4), ^bb1
  }
  %x = comb.xor %r, %w : i4
  vesk.drv %y, %x after %eps : i4
  %z = vesk.combinational -> i4 {
    %u = comb.add %r, %w : i4
    vesk.yield %u : i4
  }
  %yv = vesk.prb %y : i4
  hw.output %yv, %z : i4, i4
}
