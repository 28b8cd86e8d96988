// RUN: korvel-opt %s --split-input-file --vesk-hoist-signals | FileCheck %s
// RUN: korvel-opt %s --split-input-file --pass-pipeline='builtin.module(hw.module(vesk-hoist-signals))' | FileCheck %s

// Probes at the top of the entry block and of a block entered only from a
// wait leave the process; all probes of one signal become one, placed right
// after the signal. A probe of a signal defined in the process stays and
// does not end the walk.

// CHECK-LABEL: hw.module @moved
// CHECK:         %a = vesk.sig name "a"
// CHECK-NEXT:    [[A:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      %l = vesk.sig name "l" %c0_i8 : i8
// CHECK-NEXT:      vesk.wait ([[A]] : i8), ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[L:%.+]] = vesk.prb %l : i8
// CHECK-NEXT:      [[X:%.+]] = comb.add [[L]], [[A]], [[A]] : i8
// CHECK-NEXT:      vesk.wait ([[X]] : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NOT:     vesk.prb
hw.module @moved() {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  vesk.process {
    %p0 = vesk.prb %a : i8
    %l = vesk.sig name "l" %c0 : i8
    vesk.wait (%p0 : i8), ^bb1
  ^bb1:
    %pl = vesk.prb %l : i8
    %p1 = vesk.prb %a : i8
    %p2 = vesk.prb %a : i8
    %x = comb.add %pl, %p1, %p2 : i8
    vesk.wait (%x : i8), ^bb1
  }
}

// -----

// Probes whose values are still needed after a wait stay: used directly,
// through a computed value, or through a block argument. Only the probe
// whose value is used up before the wait moves.

// CHECK-LABEL: hw.module @kept
// CHECK:         %f = vesk.sig name "f"
// CHECK-NEXT:    [[F:%.+]] = vesk.prb %f : i8
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      [[A:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:      [[C:%.+]] = vesk.prb %c : i8
// CHECK-NEXT:      [[D:%.+]] = vesk.prb %d : i8
// CHECK-NEXT:      [[X:%.+]] = comb.add [[C]], [[C]] : i8
// CHECK-NEXT:      cf.br ^bb1([[D]] : i8)
// CHECK-NEXT:    ^bb1([[Y:%.+]]: i8):
// CHECK-NEXT:      vesk.wait ([[F]] : i8), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait ([[A]], [[X]], [[Y]] : i8, i8, i8), ^bb2
hw.module @kept() {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %c = vesk.sig name "c" %c0 : i8
  %d = vesk.sig name "d" %c0 : i8
  %f = vesk.sig name "f" %c0 : i8
  vesk.process {
    %pa = vesk.prb %a : i8
    %pc = vesk.prb %c : i8
    %pd = vesk.prb %d : i8
    %pf = vesk.prb %f : i8
    %x = comb.add %pc, %pc : i8
    cf.br ^bb1(%pd : i8)
  ^bb1(%y: i8):
    vesk.wait (%pf : i8), ^bb2
  ^bb2:
    vesk.wait (%pa, %x, %y : i8, i8, i8), ^bb2
  }
}

// -----

// A probe behind an operation with memory effects stays, and so does the
// rest of the process.

// CHECK-LABEL: hw.module @after_effect
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %a = vesk.sig name "a" %c0_i8 : i8
// CHECK-NEXT:    %s = vesk.sig name "s" %c0_i8 : i8
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<1ns, 0d, 0e>
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      vesk.drv %s, %c0_i8 after [[T]] : i8
// CHECK-NEXT:      [[P:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait ([[P]] : i8), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.halt
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @after_effect() {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.process {
    vesk.drv %s, %c0 after %t : i8
    %p = vesk.prb %a : i8
    cf.br ^bb1
  ^bb1:
    vesk.wait (%p : i8), ^bb2
  ^bb2:
    vesk.halt
  }
}

// -----

// A block that a branch can enter keeps its probes; a block entered from two
// waits does not.

// CHECK-LABEL: hw.module @branch_entered
// CHECK:         %c = vesk.sig name "c"
// CHECK-NEXT:    [[C:%.+]] = vesk.prb %c : i8
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.cond_br %b, ^bb1, ^bb2
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[A:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:      vesk.wait ([[A]] : i8), ^bb3
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait (%b : i1), ^bb3
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      vesk.wait ([[C]] : i8), ^bb1
hw.module @branch_entered(%b: i1) {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %c = vesk.sig name "c" %c0 : i8
  vesk.process {
    cf.cond_br %b, ^bb1, ^bb2
  ^bb1:
    %pa = vesk.prb %a : i8
    vesk.wait (%pa : i8), ^bb3
  ^bb2:
    vesk.wait (%b : i1), ^bb3
  ^bb3:
    %pc = vesk.prb %c : i8
    vesk.wait (%pc : i8), ^bb1
  }
}

// -----

// A probe of the signal that already stands in the module body takes the
// place of the probe in the process.

// CHECK-LABEL: hw.module @reuse
// CHECK:         vesk.process -> i8 {
// CHECK-NEXT:      vesk.wait yield ([[M:%.+]] : i8), ([[M]] : i8), ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.halt %c0_i8 : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    [[M]] = vesk.prb %a : i8
// CHECK-NOT:     vesk.prb
hw.module @reuse() -> (i8, i8) {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %r = vesk.process -> i8 {
    %p = vesk.prb %a : i8
    vesk.wait yield (%p : i8), (%p : i8), ^bb1
  ^bb1:
    vesk.halt %c0 : i8
  }
  %m = vesk.prb %a : i8
  hw.output %r, %m : i8, i8
}

// -----

// An outer probe that only comes after the region cannot stand in for a
// probe inside it; the probe moves out instead.

// CHECK-LABEL: hw.module @reuse_not_dominating
// CHECK:         %a = vesk.sig name "a"
// CHECK-NEXT:    [[P:%.+]] = vesk.prb %a : i8
// CHECK:         vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      scf.if %b {
// CHECK-NEXT:        vesk.drv %s, [[P]] after
// CHECK-NEXT:      }
// CHECK-NEXT:      [[Q:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:      vesk.wait ([[Q]] : i8), ^bb1
hw.module @reuse_not_dominating(%b: i1) {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    scf.if %b {
      %p = vesk.prb %a : i8
      vesk.drv %s, %p after %t : i8
    }
    %q = vesk.prb %a : i8
    vesk.wait (%q : i8), ^bb1
  }
}

// -----

// A probe of a module port goes just in front of the process.

// CHECK-LABEL: hw.module @port
// CHECK-NEXT:    [[P:%.+]] = vesk.prb %port : i8
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      vesk.wait ([[P]] : i8), ^bb1
hw.module @port(%port: !vesk.ref<i8>) {
  vesk.process {
    %p = vesk.prb %port : i8
    vesk.wait (%p : i8), ^bb1
  ^bb1:
    vesk.halt
  }
}

// -----

// Probes at the top of an scf.if region leave it: a probe of a module signal
// goes next to the signal, a probe of a signal of the process goes just in
// front of the scf.if, behind the drive that precedes it.

// CHECK-LABEL: hw.module @scf_if
// CHECK:         %a = vesk.sig name "a"
// CHECK-NEXT:    [[A:%.+]] = vesk.prb %a : i8
// CHECK:         vesk.process {
// CHECK-NEXT:      %l = vesk.sig name "l" %v : i8
// CHECK-NEXT:      vesk.drv %l, %v after [[T:%.+]] : i8
// CHECK-NEXT:      [[L:%.+]] = vesk.prb %l : i8
// CHECK-NEXT:      scf.if %b {
// CHECK-NEXT:        [[X:%.+]] = comb.add [[A]], [[L]] : i8
// CHECK-NEXT:        vesk.drv %a, [[X]] after [[T]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      vesk.wait (%b : i1), ^bb1
hw.module @scf_if(%b: i1, %v: i8) {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.process {
    %l = vesk.sig name "l" %v : i8
    vesk.drv %l, %v after %t : i8
    scf.if %b {
      %pa = vesk.prb %a : i8
      %pl = vesk.prb %l : i8
      %x = comb.add %pa, %pl : i8
      vesk.drv %a, %x after %t : i8
    }
    vesk.wait (%b : i1), ^bb1
  ^bb1:
    vesk.halt
  }
}

// -----

// Combinational and final regions are handled the same way: their entry
// blocks lose their probes, a block entered by a branch keeps them.

// CHECK-LABEL: hw.module @combinational_and_final
// CHECK:         %a = vesk.sig name "a"
// CHECK-NEXT:    [[FA:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:    [[CA:%.+]] = vesk.prb %a : i8
// CHECK-NEXT:    %c = vesk.sig name "c"
// CHECK-NEXT:    vesk.constant_time
// CHECK-NEXT:    vesk.combinational -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[C:%.+]] = vesk.prb %c : i8
// CHECK-NEXT:      [[X:%.+]] = comb.add [[CA]], [[C]] : i8
// CHECK-NEXT:      vesk.yield [[X]] : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.final {
// CHECK-NEXT:      vesk.drv %c, [[FA]] after
// CHECK-NEXT:      vesk.halt
// CHECK-NEXT:    }
hw.module @combinational_and_final() -> (i8) {
  %c0 = hw.constant 0 : i8
  %a = vesk.sig name "a" %c0 : i8
  %c = vesk.sig name "c" %c0 : i8
  %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %r = vesk.combinational -> i8 {
    %pa = vesk.prb %a : i8
    cf.br ^bb1
  ^bb1:
    %pc = vesk.prb %c : i8
    %x = comb.add %pa, %pc : i8
    vesk.yield %x : i8
  }
  vesk.final {
    %pa = vesk.prb %a : i8
    vesk.drv %c, %pa after %t : i8
    vesk.halt
  }
  hw.output %r : i8
}
