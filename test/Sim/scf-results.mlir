// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/stim | FileCheck %s
// RUN: korvel-opt --pass-pipeline='builtin.module(hw.module(korvel-lower-scf-where-present))' %t/design.mlir -o %t/branches.mlir
// RUN: korvel-sim %t/branches.mlir --stimulus %t/stim | FileCheck %s

// A wait observing the result of an scf.if recomputes what the region last
// taken yielded, as the block argument it becomes in branch form does: the
// process wakes when that value changes, not when the other region's value
// or the condition alone does. It copies the result to s.
// 10: else region last taken, b changes: s = b.
// 20, 30: the condition and a change, the region last taken does not: no run.
// 40: b changes, the then region is taken now: s = a.
// 50: a changes: s = a.
// CHECK:      10 out0=0x2
// CHECK-NEXT: 20 out0=0x2
// CHECK-NEXT: 30 out0=0x2
// CHECK-NEXT: 40 out0=0x5
// CHECK-NEXT: 50 out0=0x7

//--- stim
10 b=2
20 c=1
30 a=5
40 b=1
50 a=7

//--- design.mlir
hw.module @observe_if(%c: i1, %a: i4, %b: i4) -> (i4) {
  %zero = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %zero : i4
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %r = scf.if %c -> (i4) {
      scf.yield %a : i4
    } else {
      scf.yield %b : i4
    }
    vesk.drv %s, %r after %eps : i4
    vesk.wait (%r : i4), ^bb1
  }
  %v = vesk.prb %s : i4
  hw.output %v : i4
}
