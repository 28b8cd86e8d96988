// What the pipeline cannot lower stays behavioural, and the pipeline still
// succeeds; only recursion is an error.
// RUN: korvel-opt %s --vesk-to-structural --split-input-file --verify-diagnostics | FileCheck %s --check-prefixes=CHECK,LATCH
// RUN: korvel-opt %s --vesk-to-structural='infer-latches=false' --split-input-file --verify-diagnostics | FileCheck %s --check-prefixes=CHECK,NOLATCH

// A process with two waits (two clock cycles per pass through its code) is
// not a register and not combinational logic: it stays a process.
// CHECK-LABEL: hw.module @two_waits
// CHECK: vesk.process
// CHECK-COUNT-2: vesk.wait
hw.module @two_waits(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^first
  ^first:
    %c0v = vesk.prb %clk : i1
    vesk.wait (%c0v : i1), ^second
  ^second:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    %c1v = vesk.prb %clk : i1
    vesk.wait (%c1v : i1), ^first
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// A latch (the output keeps its value while the enable is low) is neither a
// clocked register nor combinational logic: it becomes a seq.latch. Without
// latch inference its signal stays, driven only while the enable is high.
// CHECK-LABEL: hw.module @latch
// CHECK-NOT: seq.firreg
// LATCH-NOT: vesk.
// LATCH: seq.latch %d_in enable %en_in {name = "q"} : i8
// NOLATCH: %[[Q:.+]] = vesk.sig name "q"
// NOLATCH: %[[V:.+]] = comb.mux %en_in, %d_in, %{{.+}} : i8
// NOLATCH: vesk.drv %[[Q]], %[[V]] after %{{.+}} if %en_in : i8
hw.module @latch(%en_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %en = vesk.sig name "en" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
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

// -----

func.func @fact(%n: i8) -> i8 {
  %one = hw.constant 1 : i8
  %m = comb.add %n, %one : i8
  // expected-error @below {{recursive function call cannot be inlined}}
  %r = func.call @fact(%m) : (i8) -> i8
  return %r : i8
}

hw.module @recursion(%a: i8) -> (i8) {
  %0 = func.call @fact(%a) : (i8) -> i8
  hw.output %0 : i8
}
