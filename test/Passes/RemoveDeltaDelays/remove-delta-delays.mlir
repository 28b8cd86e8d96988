// RUN: korvel-opt %s --split-input-file --vesk-remove-delta-delays | FileCheck %s
// RUN: korvel-opt %s --split-input-file --vesk-remove-delta-delays | FileCheck %s --check-prefix=COUNT

// Zero-time delays read only by outputs and register data, directly or
// through logic, become their input, whatever their deltas and epsilons.

// CHECK-LABEL: hw.module @settled
// CHECK-NOT:     vesk.delay
// CHECK:         [[V:%.+]] = comb.and %a, %b : i8
// CHECK:         [[W:%.+]] = comb.xor [[V]], %a : i8
// CHECK:         [[R:%.+]] = seq.firreg [[V]] clock %clk {{.*}}: i8
// CHECK:         hw.output [[V]], [[W]], [[R]] : i8, i8, i8
hw.module @settled(%a: i8, %b: i8, %clk: !seq.clock) -> (i8, i8, i8) {
  %v = comb.and %a, %b : i8
  %d0 = vesk.delay %v by #vesk.time<0ns, 1d, 0e> : i8
  %d1 = vesk.delay %v by #vesk.time<0ns, 2d, 3e> : i8
  %w = comb.xor %d1, %a : i8
  %d2 = vesk.delay %v by #vesk.time<0ps, 0d, 1e> : i8
  %r = seq.firreg %d2 clock %clk : i8
  hw.output %d0, %w, %r : i8, i8, i8
}

// -----

// What reacts within a time slot keeps its delays: a clock (a delta pulse
// clocks a register), a reset, a drive, a process, another delay (the outer
// one, read by an output, goes); so does a delay of real time and one that
// closes a loop of logic.

// CHECK-LABEL: hw.module @kept
// CHECK:         vesk.halt
// CHECK:         [[DI:%.+]] = vesk.delay %a by #vesk.time<0ns, 1d, 0e> : i8
// CHECK-NEXT:    vesk.delay %a by #vesk.time<1ns, 0d, 0e> : i8
// CHECK:         hw.output %{{.+}}, %{{.+}}, [[DI]], %{{.+}}, %{{.+}} :
// COUNT-LABEL: hw.module @kept
// COUNT-COUNT-7: vesk.delay
// COUNT-NOT:     vesk.delay

hw.module @kept(%c: i1, %a: i8, %s: !vesk.ref<i8>) -> (i8, i8, i8, i8, i1) {
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %dc = vesk.delay %c by #vesk.time<0ns, 1d, 0e> : i1
  %ndc = comb.xor %dc, %true : i1
  %pulse = comb.and %c, %ndc : i1
  %clk = seq.to_clock %pulse
  %dr = vesk.delay %c by #vesk.time<0ns, 1d, 0e> : i1
  %r = seq.firreg %a clock %clk reset async %dr, %a : i8
  %dd = vesk.delay %a by #vesk.time<0ns, 1d, 0e> : i8
  vesk.drv %s, %dd after %eps : i8
  %dp = vesk.delay %a by #vesk.time<0ns, 1d, 0e> : i8
  %p = vesk.process -> i8 {
    vesk.wait yield (%dp : i8), (%dp : i8), ^bb1
  ^bb1:
    vesk.halt %dp : i8
  }
  %di = vesk.delay %a by #vesk.time<0ns, 1d, 0e> : i8
  %do = vesk.delay %di by #vesk.time<0ns, 1d, 0e> : i8
  %dt = vesk.delay %a by #vesk.time<1ns, 0d, 0e> : i8
  %loop = comb.xor %dl, %true : i1
  %dl = vesk.delay %loop by #vesk.time<0ns, 1d, 0e> : i1
  hw.output %r, %p, %do, %dt, %loop : i8, i8, i8, i8, i1
}
