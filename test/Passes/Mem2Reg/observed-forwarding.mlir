// A wait that observes a probe made after the process's own blocking drive
// of that signal. The wake-up test recomputes an observed value from what it
// was computed from, so forwarding a drive value that reads the signal
// (`always @(s or x) s = s + x;`) would observe s + 2x after the drive and
// wake the process for ever. Such a slot keeps its probes and drives; a
// drive value that does not read the signal recomputes to what the drive
// wrote and is still forwarded.
// RUN: korvel-opt %s --vesk-mem2reg --split-input-file | FileCheck %s

// The drive reads the slot: nothing is forwarded into the observed probe.
// CHECK-LABEL: hw.module @self_increment
// CHECK:         vesk.process {
// CHECK:           %[[V:.+]] = vesk.prb %[[S:.+]] : i4
// CHECK:           %[[N:.+]] = comb.add %[[V]], %x : i4
// CHECK:           vesk.drv %[[S]], %[[N]] after
// CHECK:           %[[V2:.+]] = vesk.prb %[[S]] : i4
// CHECK:           vesk.wait (%[[V2]], %x : i4, i4)
hw.module @self_increment(%x: i4) -> (i4) {
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  vesk.process {
    cf.br ^body
  ^body:
    %v = vesk.prb %s : i4
    %n = comb.add %v, %x : i4
    vesk.drv %s, %n after %eps : i4
    cf.br ^wait
  ^wait:
    %v2 = vesk.prb %s : i4
    vesk.wait (%v2, %x : i4, i4), ^body
  }
  %p = vesk.prb %s : i4
  hw.output %p : i4
}

// -----

// The same through a merge and a value computed from the observed probe:
// the drive on one path reads the slot.
// CHECK-LABEL: hw.module @conditional_increment
// CHECK:         vesk.process {
// CHECK:           vesk.drv %[[S:.+]], %{{.+}} after
// CHECK:           %[[V2:.+]] = vesk.prb %[[S]] : i4
// CHECK:           %[[O:.+]] = comb.xor %[[V2]], %x : i4
// CHECK:           vesk.wait (%[[O]], %c : i4, i1)
hw.module @conditional_increment(%x: i4, %c: i1) -> (i4) {
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i4
  vesk.process {
    cf.br ^body
  ^body:
    cf.cond_br %c, ^inc, ^wait
  ^inc:
    %v = vesk.prb %s : i4
    %n = comb.add %v, %x : i4
    vesk.drv %s, %n after %eps : i4
    cf.br ^wait
  ^wait:
    %v2 = vesk.prb %s : i4
    %o = comb.xor %v2, %x : i4
    vesk.wait (%o, %c : i4, i1), ^body
  }
  %p = vesk.prb %s : i4
  hw.output %p : i4
}

// -----

// `always @(x or t) t = x;`: the observed value becomes x, the drive is
// re-emitted once before the wait.
// CHECK-LABEL: hw.module @copy
// CHECK:         vesk.process {
// CHECK-NOT:       vesk.prb
// CHECK:           vesk.drv %{{.+}}, %x after
// CHECK-NEXT:      vesk.wait (%x, %x : i4, i4)
hw.module @copy(%x: i4) -> (i4) {
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %t = vesk.sig name "t" %c0 : i4
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %t, %x after %eps : i4
    cf.br ^wait
  ^wait:
    %v = vesk.prb %t : i4
    vesk.wait (%v, %x : i4, i4), ^body
  }
  %p = vesk.prb %t : i4
  hw.output %p : i4
}

// The simulator agrees: the promoted process settles as its input does.
// RUN: korvel-opt %S/../../../fuzz/designs/observed_self_increment.mlir --vesk-mem2reg -o %t.mlir
// RUN: sh -c 'korvel-sim --compare %S/../../../fuzz/designs/observed_self_increment.mlir %t.mlir --random 1 --steps 50; echo "exit $?"' | FileCheck %s --check-prefix=EXACT
// EXACT:      equal:
// EXACT-NEXT: exit 0
