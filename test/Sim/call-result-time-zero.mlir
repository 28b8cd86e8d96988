// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/stim | FileCheck %s

// A process that runs once at time 0 drives s with the result of a
// module-level call. Like the logic it stands for, the call has its result
// before the process reads it, so s becomes 1, as it does once the call is
// inlined.
// CHECK: 10 out0=0x1 out1=0x1

//--- stim
10 a=1

//--- design.mlir
func.func @id(%x: i1) -> i1 {
  return %x : i1
}
hw.module @t(%a: i1) -> (i1, i1) {
  %true = hw.constant true
  %false = hw.constant false
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %false : i1
  %r = func.call @id(%true) : (i1) -> i1
  vesk.process {
    vesk.drv %s, %r after %delta : i1
    vesk.halt
  }
  %p = vesk.prb %s : i1
  hw.output %r, %p : i1, i1
}
