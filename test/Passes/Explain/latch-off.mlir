// With latch inference off, the latch stays a signal and the report says
// what it is; with it on, the report counts the latch. `explain=true` runs
// the report as the pipeline's last step.
// RUN: korvel-opt %korvel_src/examples/latch.mlir --vesk-to-structural='infer-latches=false explain=true' -o /dev/null 2>&1 | FileCheck %s --check-prefix=OFF
// RUN: korvel-opt %korvel_src/examples/latch.mlir --vesk-to-structural --vesk-explain -o /dev/null 2>&1 | FileCheck %s --check-prefix=ON
// RUN: korvel-opt %s --vesk-to-structural --vesk-explain --verify-diagnostics -o /dev/null

// OFF: latch.mlir:10:8: remark: signal q stays: it is driven under an enable; it describes a latch, which latch inference would build (infer-latches is off)
// OFF: remark: module latch: 0 registers, 0 latches, 0 combinational regions; stays behavioural: 1 signal
// ON-NOT: signal q stays
// ON: remark: module latch: 0 registers, 1 latch, 0 combinational regions; nothing stays behavioural

// A latch that starts at 5 is not a seq.latch, which starts at zero.
// expected-remark @below {{module latch_from_five: 0 registers, 0 latches, 0 combinational regions; stays behavioural: 1 signal}}
hw.module @latch_from_five(%en_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %en = vesk.sig name "en" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  // expected-remark @below {{signal q stays: it is driven under an enable; not a latch, since its initial value is not zero, where a latch starts}}
  %q = vesk.sig name "q" %c5 : i8
  vesk.drv %en, %en_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %e = vesk.prb %en : i1
    %v = vesk.prb %d : i8
    cf.cond_br %e, ^load, ^done
  ^load:
    vesk.drv %q, %v after %eps : i8
    cf.br ^done
  ^done:
    vesk.wait (%e, %v : i1, i8), ^body
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
