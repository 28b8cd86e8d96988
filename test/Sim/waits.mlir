// RUN: split-file %s %t
// RUN: korvel-sim %t/delay.mlir --stimulus %t/ticks | FileCheck %s --check-prefix=DELAY
// RUN: korvel-sim %t/computed.mlir --stimulus %t/ab | FileCheck %s --check-prefix=COMPUTED
// RUN: korvel-sim %t/halt.mlir --stimulus %t/ticks | FileCheck %s --check-prefix=HALT
// RUN: korvel-sim %t/carried.mlir --stimulus %t/xs | FileCheck %s --check-prefix=CARRIED
// RUN: korvel-sim %t/counted.mlir --stimulus %t/xs | FileCheck %s --check-prefix=COUNTED
// RUN: korvel-sim %t/dest.mlir --stimulus %t/ba | FileCheck %s --check-prefix=DEST

//--- ticks
1 t=1
2 t=0
3 t=1
4 t=0
5 t=1
6 t=0
12 t=1
17 t=0

//--- delay.mlir
// q toggles every 3ns from a wait with a delay and no observed value; r
// counts the wake-ups of a wait on the input t with a 4ns delay, which
// restarts on each wake-up: the input wakes it at 1..6, 12 and 17, the
// delay at 10 (6 + 4) and 16 (12 + 4), and not at 5 (1 + 4). At 12 the
// toggle and the line share a time; the line shows the slot settled.
// DELAY:      1 out0=0x0 out1=0x1
// DELAY-NEXT: 2 out0=0x0 out1=0x2
// DELAY-NEXT: 3 out0=0x1 out1=0x3
// DELAY-NEXT: 4 out0=0x1 out1=0x4
// DELAY-NEXT: 5 out0=0x1 out1=0x5
// DELAY-NEXT: 6 out0=0x0 out1=0x6
// DELAY-NEXT: 12 out0=0x0 out1=0x8
// DELAY-NEXT: 17 out0=0x1 out1=0xa
hw.module @delay(%t: i1) -> (i1, i4) {
  %false = hw.constant false
  %true = hw.constant true
  %z4 = hw.constant 0 : i4
  %one = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %three = vesk.constant_time #vesk.time<3ns, 0d, 0e>
  %four = vesk.constant_time #vesk.time<4ns, 0d, 0e>
  %q = vesk.sig name "q" %false : i1
  %r = vesk.sig name "r" %z4 : i4
  vesk.process {
    cf.br ^loop
  ^loop:
    vesk.wait delay %three, ^tick
  ^tick:
    %v = vesk.prb %q : i1
    %n = comb.xor %v, %true : i1
    vesk.drv %q, %n after %eps : i1
    cf.br ^loop
  }
  vesk.process {
    cf.br ^loop
  ^loop:
    vesk.wait delay %four, (%t : i1), ^wake
  ^wake:
    %v = vesk.prb %r : i4
    %n = comb.add %v, %one : i4
    vesk.drv %r, %n after %eps : i4
    cf.br ^loop
  }
  %qo = vesk.prb %q : i1
  %ro = vesk.prb %r : i4
  hw.output %qo, %ro : i1, i4
}

//--- ab
10 a_in=1
20 b_in=1
30 a_in=0
40 b_in=0
50 a_in=1 b_in=1
60 a_in=0 b_in=0

//--- computed.mlir
// The wait observes a value computed inside the process, a & b: it wakes
// when the conjunction changes (at 20, 30, 50, 60), not when a or b alone
// do (at 10 and 40).
// COMPUTED:      10 out0=0x0
// COMPUTED-NEXT: 20 out0=0x1
// COMPUTED-NEXT: 30 out0=0x2
// COMPUTED-NEXT: 40 out0=0x2
// COMPUTED-NEXT: 50 out0=0x3
// COMPUTED-NEXT: 60 out0=0x4
hw.module @computed(%a_in: i1, %b_in: i1) -> (i4) {
  %false = hw.constant false
  %z4 = hw.constant 0 : i4
  %one = hw.constant 1 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %false : i1
  %n = vesk.sig name "n" %z4 : i4
  vesk.drv %a, %a_in after %eps : i1
  vesk.drv %b, %b_in after %eps : i1
  vesk.process {
    cf.br ^loop
  ^loop:
    %av = vesk.prb %a : i1
    %bv = vesk.prb %b : i1
    %x = comb.and %av, %bv : i1
    vesk.wait (%x : i1), ^wake
  ^wake:
    %v = vesk.prb %n : i4
    %next = comb.add %v, %one : i4
    vesk.drv %n, %next after %eps : i4
    cf.br ^loop
  }
  %out = vesk.prb %n : i4
  hw.output %out : i4
}

//--- halt.mlir
// The first process drives 5 and halts, yielding 7 as its result for good;
// the second counts changes of t until it halts after its third wake-up.
// HALT:      1 out0=0x5 out1=0x7 out2=0x1
// HALT-NEXT: 2 out0=0x5 out1=0x7 out2=0x2
// HALT-NEXT: 3 out0=0x5 out1=0x7 out2=0x3
// HALT-NEXT: 4 out0=0x5 out1=0x7 out2=0x3
// HALT:      17 out0=0x5 out1=0x7 out2=0x3
hw.module @halt(%t: i1) -> (i4, i4, i4) {
  %z4 = hw.constant 0 : i4
  %one = hw.constant 1 : i4
  %three = hw.constant 3 : i4
  %five = hw.constant 5 : i4
  %seven = hw.constant 7 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %z4 : i4
  %c = vesk.sig name "c" %z4 : i4
  %r = vesk.process -> i4 {
    vesk.drv %s, %five after %eps : i4
    vesk.halt %seven : i4
  }
  vesk.process {
    cf.br ^loop(%z4 : i4)
  ^loop(%k: i4):
    vesk.wait (%t : i1), ^wake
  ^wake:
    %k1 = comb.add %k, %one : i4
    vesk.drv %c, %k1 after %eps : i4
    %done = comb.icmp eq %k1, %three : i4
    cf.cond_br %done, ^stop, ^loop(%k1 : i4)
  ^stop:
    vesk.halt
  }
  %so = vesk.prb %s : i4
  %co = vesk.prb %c : i4
  hw.output %so, %r, %co : i4, i4, i4
}

//--- xs
10 x_in=1
20 x_in=2
30 x_in=2
40 x_in=3

//--- carried.mlir
// The wait observes a probed value that a loop carried round by passing the
// argument to itself, the form mem2reg gives a probe in a loop header: it
// still wakes whenever x changes (10, 20, 40), not only when the loop's
// entry edge was the last one taken.
// CARRIED:      10 out0=0x1
// CARRIED-NEXT: 20 out0=0x2
// CARRIED-NEXT: 30 out0=0x2
// CARRIED-NEXT: 40 out0=0x3
hw.module @carried(%x_in: i8) -> (i4) {
  %c0 = hw.constant 0 : i8
  %z4 = hw.constant 0 : i4
  %one = hw.constant 1 : i4
  %false = hw.constant false
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0 : i8
  %n = vesk.sig name "n" %z4 : i4
  vesk.drv %x, %x_in after %eps : i8
  vesk.process {
    %x0 = vesk.prb %x : i8
    cf.br ^loop(%x0, %false : i8, i1)
  ^loop(%xv: i8, %again: i1):
    cf.cond_br %again, ^park, ^loop(%xv, %true : i8, i1)
  ^park:
    vesk.wait (%xv : i8), ^wake
  ^wake:
    %v = vesk.prb %n : i4
    %next = comb.add %v, %one : i4
    vesk.drv %n, %next after %eps : i4
    %x1 = vesk.prb %x : i8
    cf.br ^loop(%x1, %false : i8, i1)
  }
  %out = vesk.prb %n : i4
  hw.output %out : i4
}

//--- counted.mlir
// The wait observes what a loop computed from its own argument: a counter
// that reads no signal, and a sum that adds x on every turn. Recomputing
// them from the edge last taken must not count another turn: the counter
// never wakes its process (w stays 1, from its first activation), the sum
// wakes its own whenever x changes (10, 20, 40).
// COUNTED:      10 out0=0x1 out1=0x2
// COUNTED-NEXT: 20 out0=0x1 out1=0x3
// COUNTED-NEXT: 30 out0=0x1 out1=0x3
// COUNTED-NEXT: 40 out0=0x1 out1=0x4
hw.module @counted(%x_in: i8) -> (i4, i4) {
  %c0 = hw.constant 0 : i8
  %z4 = hw.constant 0 : i4
  %one = hw.constant 1 : i4
  %c3 = hw.constant 3 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0 : i8
  %w = vesk.sig name "w" %z4 : i4
  %n = vesk.sig name "n" %z4 : i4
  vesk.drv %x, %x_in after %eps : i8
  vesk.process {
    cf.br ^loop(%z4 : i4)
  ^loop(%i: i4):
    %more = comb.icmp ult %i, %c3 : i4
    cf.cond_br %more, ^body, ^park
  ^body:
    %i1 = comb.add %i, %one : i4
    cf.br ^loop(%i1 : i4)
  ^park:
    %v = vesk.prb %w : i4
    %next = comb.add %v, %one : i4
    vesk.drv %w, %next after %eps : i4
    vesk.wait (%i : i4), ^again
  ^again:
    cf.br ^loop(%z4 : i4)
  }
  vesk.process {
    %c8 = hw.constant 0 : i8
    cf.br ^top
  ^top:
    cf.br ^sum(%c8, %z4 : i8, i4)
  ^sum(%acc: i8, %k: i4):
    %more = comb.icmp ult %k, %c3 : i4
    cf.cond_br %more, ^add, ^park
  ^add:
    %xv = vesk.prb %x : i8
    %acc1 = comb.add %acc, %xv : i8
    %k1 = comb.add %k, %one : i4
    cf.br ^sum(%acc1, %k1 : i8, i4)
  ^park:
    %v = vesk.prb %n : i4
    %next = comb.add %v, %one : i4
    vesk.drv %n, %next after %eps : i4
    vesk.wait (%acc : i8), ^top
  }
  %wo = vesk.prb %w : i4
  %no = vesk.prb %n : i4
  hw.output %wo, %no : i4, i4
}

//--- ba
10 b_in=1
20 a_in=1

//--- dest.mlir
// The wait observes an argument of its own destination block. Until the
// process resumes, that argument is what the edge last taken into the block
// gave it: at first the probe of a from the entry, so a change of b (10)
// does not wake the process and y stays 0. The change of a (20) does; the
// next activation passes on the probe of b taken at time 0 (0), and its
// wait recomputes the probe of b (now 1), so the process runs once more in
// the same step and y ends at 1.
// DEST:      10 out0=0x0
// DEST-NEXT: 20 out0=0x1
hw.module @dest(%a_in: i1, %b_in: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %false : i1
  %y = vesk.sig name "y" %false : i1
  vesk.drv %a, %a_in after %eps : i1
  vesk.drv %b, %b_in after %eps : i1
  vesk.process {
    %a0 = vesk.prb %a : i1
    cf.br ^loop(%a0 : i1)
  ^loop(%v: i1):
    vesk.drv %y, %v after %eps : i1
    %b0 = vesk.prb %b : i1
    vesk.wait (%v : i1), ^loop(%b0 : i1)
  }
  %out = vesk.prb %y : i1
  hw.output %out : i1
}
