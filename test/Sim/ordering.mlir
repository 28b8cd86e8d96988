// RUN: split-file %s %t
// RUN: korvel-sim %t/design.mlir --stimulus %t/stim | FileCheck %s

// Delta and epsilon ordering. On a change of x, the writer drives e2 one
// epsilon later, e1 two epsilons later, d (a non-blocking write) one delta
// later. The recorder wakes on each change of the three and shifts their
// values {d, e1, e2} into h, three bits per wake-up. The trace, worked out
// by hand for x rising at 10:
//   (10,0,1) e2=1           -> h = 0b001
//   (10,0,2) e1=1           -> h = 0b001_011
//   (10,1,0) d=1            -> h = 0b001_011_111 = 0x5f
// and for x falling at 20 (each wake-up shifts h left by three):
//   e2=0 -> {1,1,0}; e1=0 -> {1,0,0}; d=0 -> {0,0,0}
//   h = 0x5f<<9 | 0b110_100_000 = 0xbfa0 (16 bits)
// If epsilons were not ordered, or a delta came before an epsilon, h would
// show fewer wake-ups or another order.
// CHECK:      10 out0=0x5f out1=0x7
// CHECK-NEXT: 20 out0=0xbfa0 out1=0x0
// A line that changes nothing wakes nothing.
// CHECK-NEXT: 30 out0=0xbfa0 out1=0x0

//--- stim
10 x_in=1
20 x_in=0
30 x_in=0

//--- design.mlir
hw.module @ordering(%x_in: i1) -> (i16, i3) {
  %false = hw.constant false
  %z16 = hw.constant 0 : i16
  %three = hw.constant 3 : i16
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %eps2 = vesk.constant_time #vesk.time<0ns, 0d, 2e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %e1 = vesk.sig name "e1" %false : i1
  %e2 = vesk.sig name "e2" %false : i1
  %d = vesk.sig name "d" %false : i1
  %h = vesk.sig name "h" %z16 : i16
  vesk.process {
    cf.br ^body
  ^body:
    vesk.drv %e1, %x_in after %eps2 : i1
    vesk.drv %e2, %x_in after %eps : i1
    vesk.drv %d, %x_in after %delta : i1
    vesk.wait (%x_in : i1), ^body
  }
  vesk.process {
    cf.br ^wait
  ^wait:
    %dv = vesk.prb %d : i1
    %e1v = vesk.prb %e1 : i1
    %e2v = vesk.prb %e2 : i1
    vesk.wait (%dv, %e1v, %e2v : i1, i1, i1), ^wake
  ^wake:
    %dn = vesk.prb %d : i1
    %e1n = vesk.prb %e1 : i1
    %e2n = vesk.prb %e2 : i1
    %hv = vesk.prb %h : i16
    %code = comb.concat %z13, %dn, %e1n, %e2n : i13, i1, i1, i1
    %shifted = comb.shl %hv, %three : i16
    %next = comb.or %shifted, %code : i16
    vesk.drv %h, %next after %eps : i16
    cf.br ^wait
  }
  %z13 = hw.constant 0 : i13
  %hout = vesk.prb %h : i16
  %dout = vesk.prb %d : i1
  %e1out = vesk.prb %e1 : i1
  %e2out = vesk.prb %e2 : i1
  %all = comb.concat %dout, %e1out, %e2out : i1, i1, i1
  hw.output %hout, %all : i16, i3
}
