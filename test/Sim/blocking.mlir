// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/stim | FileCheck %s

// A blocking drive (one epsilon) is read back by the later probes of the
// same activation: b takes the x just written to a. A delta drive is not:
// d takes c as it was before the activation wrote it. The watcher, another
// process woken in the same step as the writer, reads a as it was.
// outputs: a, b, c, d, seen-by-watcher
// CHECK:      10 out0=0x1 out1=0x1 out2=0x1 out3=0x0 out4=0x0
// CHECK-NEXT: 20 out0=0x0 out1=0x0 out2=0x0 out3=0x1 out4=0x1

//--- stim
10 x=1
20 x=0

//--- design.mlir
hw.module @blocking(%x: i1) -> (i1, i1, i1, i1, i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %false : i1
  %c = vesk.sig name "c" %false : i1
  %d = vesk.sig name "d" %false : i1
  %w = vesk.sig name "w" %false : i1
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %a, %x after %eps : i1
    %av = vesk.prb %a : i1
    vesk.drv %b, %av after %delta : i1
    vesk.drv %c, %x after %delta : i1
    %cv = vesk.prb %c : i1
    vesk.drv %d, %cv after %delta : i1
    vesk.wait (%x : i1), ^body
  }
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i1
    vesk.drv %w, %av after %delta : i1
    vesk.wait (%x : i1), ^body
  }
  %ao = vesk.prb %a : i1
  %bo = vesk.prb %b : i1
  %co = vesk.prb %c : i1
  %do = vesk.prb %d : i1
  %wo = vesk.prb %w : i1
  hw.output %ao, %bo, %co, %do, %wo : i1, i1, i1, i1, i1
}
