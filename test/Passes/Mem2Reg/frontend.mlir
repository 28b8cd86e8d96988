// Processes as a front end writes them: ports copied into signals, the
// process waits on what it reads and drives its outputs.
// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// A counter with an enable, clocked by an edge the process detects itself.
// The clock sampled before the wait reaches the edge check as an argument
// of the wait's destination; every read after the wait is one probe at the
// start of that block; the next count is driven once, before the wait,
// enabled only on the path through the increment.
// CHECK-LABEL: hw.module @counter
// CHECK-DAG:     %[[CLK:.+]] = vesk.sig name "clk"
// CHECK-DAG:     %[[EN:.+]] = vesk.sig name "en"
// CHECK-DAG:     %[[Q:.+]] = vesk.sig name "q"
// CHECK:         vesk.process {
// CHECK-NEXT:      %[[CLK_ENTRY:.+]] = vesk.prb %[[CLK]] : i1
// CHECK-NEXT:      %[[ZERO:.+]] = hw.constant 0 : i8
// CHECK-NEXT:      %[[FALSE:.+]] = hw.constant false
// CHECK-NEXT:      cf.br ^bb1(%[[CLK_ENTRY]], %[[ZERO]], %[[FALSE]] : i1, i8, i1)
// CHECK-NEXT:    ^bb1(%[[CLK0:.+]]: i1, %[[NEXT:.+]]: i8, %[[DRIVEN:.+]]: i1):
// CHECK-NEXT:      %[[D:.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      vesk.drv %[[Q]], %[[NEXT]] after %[[D]] if %[[DRIVEN]] : i8
// CHECK-NEXT:      vesk.wait (%[[CLK0]] : i1), ^bb2(%[[CLK0]] : i1)
// CHECK-NEXT:    ^bb2(%[[OLDCLK:.+]]: i1):
// CHECK-NEXT:      %[[NOT_DRIVEN:.+]] = hw.constant false
// CHECK-NEXT:      %[[QV:.+]] = vesk.prb %[[Q]] : i8
// CHECK-NEXT:      %[[ENV:.+]] = vesk.prb %[[EN]] : i1
// CHECK-NEXT:      %[[CLK1:.+]] = vesk.prb %[[CLK]] : i1
// CHECK-NEXT:      %[[TRUE:.+]] = hw.constant true
// CHECK-NEXT:      %[[NCLK:.+]] = comb.xor %[[OLDCLK]], %[[TRUE]] : i1
// CHECK-NEXT:      %[[RISE:.+]] = comb.and %[[NCLK]], %[[CLK1]] : i1
// CHECK-NEXT:      cf.cond_br %[[RISE]], ^bb3, ^bb1(%[[CLK1]], %[[QV]], %[[NOT_DRIVEN]] : i1, i8, i1)
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      cf.cond_br %[[ENV]], ^bb4, ^bb1(%[[CLK1]], %[[QV]], %[[NOT_DRIVEN]] : i1, i8, i1)
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      %[[ALWAYS:.+]] = hw.constant true
// CHECK-NEXT:      %[[ONE:.+]] = hw.constant 1 : i8
// CHECK-NEXT:      %[[INC:.+]] = comb.add %[[QV]], %[[ONE]] : i8
// CHECK-NEXT:      cf.br ^bb1(%[[CLK1]], %[[INC]], %[[ALWAYS]] : i1, i8, i1)
// CHECK-NEXT:    }
// CHECK-NEXT:    %[[OUT:.+]] = vesk.prb %[[Q]] : i8
// CHECK-NEXT:    hw.output %[[OUT]] : i8
hw.module @counter(%clk_in: i1, %en_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %en = vesk.sig name "en" %false : i1
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %en, %en_in after %eps : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %e = vesk.prb %en : i1
    cf.cond_br %e, ^inc, ^wait
  ^inc:
    %v = vesk.prb %q : i8
    %c1 = hw.constant 1 : i8
    %n = comb.add %v, %c1 : i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// A multiplexer written as a process that waits on its inputs. The body is
// entered from the process start and from the wait, so each of these edges
// probes the inputs and the body merges what they read; both branches drive
// the output, which is driven once, before the wait.
// CHECK-LABEL: hw.module @select
// CHECK-DAG:     %[[A:.+]] = vesk.sig name "a"
// CHECK-DAG:     %[[B:.+]] = vesk.sig name "b"
// CHECK-DAG:     %[[SEL:.+]] = vesk.sig name "sel"
// CHECK-DAG:     %[[Y:.+]] = vesk.sig name "y"
// CHECK:         vesk.process {
// CHECK-NEXT:      %[[B0:.+]] = vesk.prb %[[B]] : i8
// CHECK-NEXT:      %[[A0:.+]] = vesk.prb %[[A]] : i8
// CHECK-NEXT:      %[[S0:.+]] = vesk.prb %[[SEL]] : i1
// CHECK-NEXT:      cf.br ^bb2(%[[S0]], %[[A0]], %[[B0]] : i1, i8, i8)
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      %[[B1:.+]] = vesk.prb %[[B]] : i8
// CHECK-NEXT:      %[[A1:.+]] = vesk.prb %[[A]] : i8
// CHECK-NEXT:      %[[S1:.+]] = vesk.prb %[[SEL]] : i1
// CHECK-NEXT:      cf.br ^bb2(%[[S1]], %[[A1]], %[[B1]] : i1, i8, i8)
// CHECK-NEXT:    ^bb2(%[[SV:.+]]: i1, %[[AV:.+]]: i8, %[[BV:.+]]: i8):
// CHECK-NEXT:      cf.cond_br %[[SV]], ^bb3, ^bb4
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      cf.br ^bb5(%[[AV]] : i8)
// CHECK-NEXT:    ^bb4:
// CHECK-NEXT:      cf.br ^bb5(%[[BV]] : i8)
// CHECK-NEXT:    ^bb5(%[[YV:.+]]: i8):
// CHECK-NEXT:      %[[T:.+]] = vesk.constant_time #vesk.time<0ns, 0d, 1e>
// CHECK-NEXT:      vesk.drv %[[Y]], %[[YV]] after %[[T]] : i8
// CHECK-NEXT:      vesk.wait (%[[SV]], %[[AV]], %[[BV]] : i1, i8, i8), ^bb1
hw.module @select(%a_in: i8, %b_in: i8, %sel_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %sel = vesk.sig name "sel" %false : i1
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.drv %sel, %sel_in after %eps : i1
  vesk.process {
    cf.br ^body
  ^body:
    %s = vesk.prb %sel : i1
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    cf.cond_br %s, ^then, ^else
  ^then:
    vesk.drv %y, %av after %eps : i8
    cf.br ^end
  ^else:
    vesk.drv %y, %bv after %eps : i8
    cf.br ^end
  ^end:
    vesk.wait (%s, %av, %bv : i1, i8, i8), ^body
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}
