// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/stim | FileCheck %s

// A process or combinational region sees its own blocking drives at once,
// and is not woken by them when they land a step later.
// - `always @(x or t) begin t = x; y = t; n = n + 1; end` in the front end's
//   form, its wait observing the probe of t after the drive: one run per
//   change of x, counted in n (one run at time 0).
// - `always @(f) f = ~f;`: one run, f = 1, no oscillation.
// - a combinational region that writes u and reads it back yields x.
// outputs: t, y, n, f, u read back
// CHECK:      10 out0=0x5 out1=0x5 out2=0x2 out3=0x1 out4=0x5
// CHECK-NEXT: 20 out0=0x5 out1=0x5 out2=0x2 out3=0x1 out4=0x5
// CHECK-NEXT: 30 out0=0x3 out1=0x3 out2=0x3 out3=0x1 out4=0x3

//--- stim
10 x=5
20 x=5
30 x=3

//--- design.mlir
hw.module @own(%x: i4) -> (i4, i4, i8, i1, i4) {
  %false = hw.constant false
  %true = hw.constant true
  %z4 = hw.constant 0 : i4
  %z8 = hw.constant 0 : i8
  %one = hw.constant 1 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %t = vesk.sig name "t" %z4 : i4
  %y = vesk.sig name "y" %z4 : i4
  %n = vesk.sig name "n" %z8 : i8
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %t, %x after %eps : i4
    %tv = vesk.prb %t : i4
    vesk.drv %y, %tv after %eps : i4
    %nv = vesk.prb %n : i8
    %n1 = comb.add %nv, %one : i8
    vesk.drv %n, %n1 after %delta : i8
    vesk.wait (%x, %tv : i4, i4), ^body
  }
  %f = vesk.sig name "f" %false : i1
  vesk.process {
    cf.br ^body
  ^body:
    %fv = vesk.prb %f : i1
    %nf = comb.xor %fv, %true : i1
    vesk.drv %f, %nf after %eps : i1
    %fw = vesk.prb %f : i1
    vesk.wait (%fw : i1), ^body
  }
  %u = vesk.sig name "u" %z4 : i4
  %r = vesk.combinational -> i4 {
    vesk.drv %u, %x after %eps : i4
    %uv = vesk.prb %u : i4
    vesk.yield %uv : i4
  }
  %to = vesk.prb %t : i4
  %yo = vesk.prb %y : i4
  %no = vesk.prb %n : i8
  %fo = vesk.prb %f : i1
  hw.output %to, %yo, %no, %fo, %r : i4, i4, i8, i1, i4
}
