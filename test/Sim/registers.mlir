// RUN: split-file %s %t
// RUN: korvel-sim %t/regs.mlir --stimulus %t/regs.stim | FileCheck %s --check-prefix=REGS
// RUN: korvel-sim %t/enable.mlir --stimulus %t/enable.stim | FileCheck %s --check-prefix=ENABLE

//--- regs.stim
10 d=5
20 clk=1
30 clk=0
40 d=6 rst=1
50 clk=1
60 clk=0
65 d=8
70 rst=0
80 clk=1
90 d=7
100 clk=0

//--- regs.mlir
// out0 r:  asynchronous reset to 9, acting on the level (40, and held
//          through the edge at 50 and after 70 until the edge at 80);
// out1 f:  falling edge (30, 60, 100);
// out2 p:  preset 3, rising edge;
// out3 s:  synchronous reset: only the edge at 50 resets it;
// out4 r2: asynchronous reset to the input d, following it while held (65).
// REGS:      10 out0=0x0 out1=0x0 out2=0x3 out3=0x0 out4=0x0
// REGS-NEXT: 20 out0=0x5 out1=0x0 out2=0x5 out3=0x5 out4=0x5
// REGS-NEXT: 30 out0=0x5 out1=0x5 out2=0x5 out3=0x5 out4=0x5
// REGS-NEXT: 40 out0=0x9 out1=0x5 out2=0x5 out3=0x5 out4=0x6
// REGS-NEXT: 50 out0=0x9 out1=0x5 out2=0x6 out3=0x9 out4=0x6
// REGS-NEXT: 60 out0=0x9 out1=0x6 out2=0x6 out3=0x9 out4=0x6
// REGS-NEXT: 65 out0=0x9 out1=0x6 out2=0x6 out3=0x9 out4=0x8
// REGS-NEXT: 70 out0=0x9 out1=0x6 out2=0x6 out3=0x9 out4=0x8
// REGS-NEXT: 80 out0=0x8 out1=0x6 out2=0x8 out3=0x8 out4=0x8
// REGS-NEXT: 90 out0=0x8 out1=0x6 out2=0x8 out3=0x8 out4=0x8
// REGS-NEXT: 100 out0=0x8 out1=0x7 out2=0x8 out3=0x8 out4=0x8
hw.module @regs(%clk: i1, %rst: i1, %d: i4) -> (i4, i4, i4, i4, i4) {
  %c9 = hw.constant 9 : i4
  %k = seq.to_clock %clk
  %ki = seq.clock_inv %k
  %r = seq.firreg %d clock %k reset async %rst, %c9 {name = "r"} : i4
  %f = seq.firreg %d clock %ki {name = "f"} : i4
  %p = seq.firreg %d clock %k preset 3 {name = "p"} : i4
  %s = seq.firreg %d clock %k reset %rst, %c9 {name = "s"} : i4
  %r2 = seq.firreg %d clock %k reset async %rst, %d {name = "r2"} : i4
  hw.output %r, %f, %p, %s, %r2 : i4, i4, i4, i4, i4
}

//--- enable.stim
10 d=3
20 en=1
30 clk=1
40 clk=0 d=4
50 en=0
60 d=5
70 clk=1
80 en=1
90 clk=0
100 clk=1

//--- enable.mlir
// out0: a continuous assignment with an enable holds while the enable is 0
// and takes the value again when the enable returns (80).
// out1: a drive with an enable in a clocked process loads only on edges
// with the enable set (30 and 100, not 70).
// ENABLE:      10 out0=0x0 out1=0x0
// ENABLE-NEXT: 20 out0=0x3 out1=0x0
// ENABLE-NEXT: 30 out0=0x3 out1=0x3
// ENABLE-NEXT: 40 out0=0x4 out1=0x3
// ENABLE-NEXT: 50 out0=0x4 out1=0x3
// ENABLE-NEXT: 60 out0=0x4 out1=0x3
// ENABLE-NEXT: 70 out0=0x4 out1=0x3
// ENABLE-NEXT: 80 out0=0x5 out1=0x3
// ENABLE-NEXT: 90 out0=0x5 out1=0x3
// ENABLE-NEXT: 100 out0=0x5 out1=0x5
hw.module @enable(%clk: i1, %en: i1, %d: i4) -> (i4, i4) {
  %true = hw.constant true
  %z4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %z4 : i4
  %q = vesk.sig name "q" %z4 : i4
  vesk.drv %s, %d after %eps if %en : i4
  vesk.process {
    cf.br ^wait
  ^wait:
    vesk.wait (%clk : i1), ^check(%clk : i1)
  ^check(%old: i1):
    %n = comb.xor %old, %true : i1
    %rise = comb.and %n, %clk : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    vesk.drv %q, %d after %delta if %en : i4
    cf.br ^wait
  }
  %so = vesk.prb %s : i4
  %qo = vesk.prb %q : i4
  hw.output %so, %qo : i4, i4
}
