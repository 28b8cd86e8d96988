// Processes that wait on one clock at several places become a state register,
// registers for the values that live across waits and for the drives, and
// logic for their next values. The transitions are checked once flattened.
//
// RUN: korvel-opt %s --split-input-file --vesk-infer-state-machines | FileCheck %s --check-prefix=PASS
// RUN: korvel-opt %s --split-input-file --vesk-infer-state-machines --vesk-remove-control-flow --korvel-cleanup | FileCheck %s

// Two steps: q <= a on one rising edge, q <= q + b on the next. The drive
// becomes a register driven one epsilon after it changes.
// PASS-LABEL: hw.module @two_steps
// PASS-NOT: vesk.process
// PASS: vesk.combinational -> i1, i8, i1
// PASS: seq.firreg %{{.+}} clock %{{.+}} {name = "state"} : i1
// PASS: %[[EPS:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// PASS: vesk.drv %q, %{{.+}} after %[[EPS]] : i8
// CHECK-LABEL: hw.module @two_steps
// CHECK-DAG: %[[FIRST:.+]] = comb.icmp eq %[[STATE:.+]], %false : i1
// CHECK-DAG: %[[CUR:.+]] = vesk.prb %q : i8
// CHECK-DAG: %[[SUM:.+]] = comb.add %[[CUR]], %b : i8
// CHECK-DAG: %[[NEXT:.+]] = comb.mux %[[FIRST]], %a, %[[SUM]] : i8
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk
// CHECK-DAG: %[[STATE]] = seq.firreg %[[FIRST]] clock %[[CLK]] {name = "state"} : i1
// CHECK-DAG: %[[Q:.+]] = seq.firreg %[[NEXT]] clock %[[CLK]] {name = "q"} : i8
// CHECK-DAG: vesk.drv %q, %[[Q]] after %{{.+}} : i8
hw.module @two_steps(%clk: i1, %a: i8, %b: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %cur = vesk.prb %q : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^w1(%a, %true : i8, i1), ^w0(%zero, %false : i8, i1)
  ^w1(%v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    %sum = comb.add %cur, %b : i8
    cf.cond_br %rise1, ^w0(%sum, %true : i8, i1), ^w1(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The entry code reaches the second wait of the body first, passing it 5, and
// drives the initial value of q: the state register starts at 1, the
// register of the value kept across that wait at 5. On a falling clock.
// Out of the first wait, q is driven only when en is set.
// CHECK-LABEL: hw.module @presets_falling
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk
// CHECK-DAG: %[[FALL:.+]] = seq.clock_inv %[[CLK]]
// CHECK-DAG: seq.firreg %{{.+}} clock %[[FALL]] preset 5 {name = ""} : i8
// CHECK-DAG: %[[FIRST:.+]] = comb.icmp eq %[[STATE:.+]], %false : i1
// CHECK-DAG: %[[STATE]] = seq.firreg %{{.+}} clock %[[FALL]] preset 1 {name = "state"} : i1
// CHECK-DAG: %[[EN:.+]] = comb.mux %[[FIRST]], %en, %true : i1
// CHECK-DAG: %[[QNEXT:.+]] = comb.mux bin %[[EN]], %{{.+}}, %[[Q:.+]] : i8
// CHECK-DAG: %[[Q]] = seq.firreg %[[QNEXT]] clock %[[FALL]] {name = "q"} : i8
hw.module @presets_falling(%clk: i1, %en: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %five = hw.constant 5 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w1(%five, %zero, %true : i8, i8, i1)
  ^w0(%v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %clk, %true : i1
    %fall0 = comb.and %p0, %n0 : i1
    cf.cond_br %fall0, ^step, ^w0(%zero, %false : i8, i1)
  ^step:
    cf.cond_br %en, ^w1(%a, %a, %true : i8, i8, i1), ^w1(%a, %zero, %false : i8, i8, i1)
  ^w1(%x: i8, %v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk : i1), ^r1(%x, %clk : i8, i1)
  ^r1(%kept: i8, %p1: i1):
    %n1 = comb.xor %clk, %true : i1
    %fall1 = comb.and %p1, %n1 : i1
    %sum = comb.add %kept, %a : i8
    cf.cond_br %fall1, ^w0(%sum, %true : i8, i1), ^w1(%kept, %zero, %false : i8, i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// A counted loop inside a transition (the bits of d counted) is unrolled:
// nothing of it is left once control flow is removed.
// CHECK-LABEL: hw.module @counted_transition
// CHECK-NOT: vesk.combinational
// CHECK-NOT: cf.
// CHECK-COUNT-4: comb.extract
// CHECK: seq.firreg %{{.+}} clock %{{.+}} {name = "n"} : i4
hw.module @counted_transition(%clk: i1, %d: i4) {
  %c0 = hw.constant 0 : i4
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %n = vesk.sig name "n" %c0 : i4
  %r:2 = vesk.process -> i4, i1 {
    %zero = hw.constant 0 : i4
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%zero, %false : i4, i1)
  ^w0(%v0: i4, %e0: i1):
    vesk.wait yield (%v0, %e0 : i4, i1), (%clk : i1), ^r0(%clk : i1)
  ^r0(%p0: i1):
    %n0 = comb.xor %p0, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    cf.cond_br %rise0, ^head(%zero, %zero : i4, i4), ^w0(%zero, %false : i4, i1)
  ^head(%i: i4, %acc: i4):
    %four = hw.constant 4 : i4
    %more = comb.icmp ult %i, %four : i4
    cf.cond_br %more, ^body, ^w1(%acc, %true : i4, i1)
  ^body:
    %shifted = comb.shru %d, %i : i4
    %bit = comb.extract %shifted from 0 : (i4) -> i1
    %pad = hw.constant 0 : i3
    %inc = comb.concat %pad, %bit : i3, i1
    %next_acc = comb.add %acc, %inc : i4
    %one = hw.constant 1 : i4
    %next_i = comb.add %i, %one : i4
    cf.br ^head(%next_i, %next_acc : i4, i4)
  ^w1(%v1: i4, %e1: i1):
    vesk.wait yield (%v1, %e1 : i4, i1), (%clk : i1), ^r1(%clk : i1)
  ^r1(%p1: i1):
    %n1 = comb.xor %p1, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    cf.cond_br %rise1, ^w0(%zero, %true : i4, i1), ^w1(%zero, %false : i4, i1)
  }
  vesk.drv %n, %r#0 after %delta if %r#1 : i4
}

// -----

// An active-high asynchronous reset back to the first wait, which it passes
// 3 as the entry code does: the state, the register of that wait's value and q reset. The register
// of the value kept across the other wait needs no reset: the transition
// into that wait loads it.
// CHECK-LABEL: hw.module @reset_values
// CHECK-DAG: %[[CLK:.+]] = seq.to_clock %clk
// CHECK-DAG: %[[THREE:.+]] = hw.constant 3 : i8
// CHECK-DAG: %[[C0:.+]] = hw.constant 0 : i8
// CHECK-DAG: seq.firreg %{{.+}} clock %[[CLK]] reset async %rst, %false {name = "state"} : i1
// CHECK-DAG: seq.firreg %{{.+}} clock %[[CLK]] reset async %rst, %[[THREE]] preset 3 {name = ""} : i8
// CHECK-DAG: seq.firreg %{{.+}} clock %[[CLK]] {name = ""} : i8
// CHECK-DAG: seq.firreg %{{.+}} clock %[[CLK]] reset async %rst, %[[C0]] {name = "q"} : i8
hw.module @reset_values(%clk: i1, %rst: i1, %a: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %three = hw.constant 3 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^w0(%three, %zero, %false : i8, i8, i1)
  ^w0(%x0: i8, %v0: i8, %e0: i1):
    vesk.wait yield (%v0, %e0 : i8, i1), (%clk, %rst : i1, i1), ^r0(%x0, %clk, %rst : i8, i1, i1)
  ^r0(%k0: i8, %c0p: i1, %r0p: i1):
    %n0 = comb.xor %c0p, %true : i1
    %rise0 = comb.and %n0, %clk : i1
    %nr0 = comb.xor %r0p, %true : i1
    %up0 = comb.and %nr0, %rst : i1
    %ev0 = comb.or %rise0, %up0 : i1
    cf.cond_br %ev0, ^t0, ^w0(%k0, %zero, %false : i8, i8, i1)
  ^t0:
    cf.cond_br %rst, ^reset, ^s0
  ^s0:
    %s = comb.add %k0, %a : i8
    cf.br ^w1(%s, %s, %true : i8, i8, i1)
  ^w1(%x1: i8, %v1: i8, %e1: i1):
    vesk.wait yield (%v1, %e1 : i8, i1), (%clk, %rst : i1, i1), ^r1(%x1, %clk, %rst : i8, i1, i1)
  ^r1(%k1: i8, %c1p: i1, %r1p: i1):
    %n1 = comb.xor %c1p, %true : i1
    %rise1 = comb.and %n1, %clk : i1
    %nr1 = comb.xor %r1p, %true : i1
    %up1 = comb.and %nr1, %rst : i1
    %ev1 = comb.or %rise1, %up1 : i1
    cf.cond_br %ev1, ^t1, ^w1(%k1, %zero, %false : i8, i8, i1)
  ^t1:
    cf.cond_br %rst, ^reset, ^s1
  ^s1:
    cf.br ^w0(%k1, %k1, %true : i8, i8, i1)
  ^reset:
    cf.br ^w0(%three, %zero, %true : i8, i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}
