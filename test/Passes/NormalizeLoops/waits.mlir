// RUN: korvel-opt %s --vesk-normalize-loops | FileCheck %s

// A counted loop inside a process that cycles round a wait: the process's
// own cycle passes the wait, the loop's only branches, and the loop is
// normalized as in a combinational region: its two back edges meet in a
// latch that steps the new counter.

// CHECK-LABEL: hw.module @loopInWaitLoop
// CHECK:         vesk.wait (%{{.+}} : i8), ^[[PRE:bb[0-9]+]]
// CHECK:       ^[[PRE]]:
// CHECK:         cf.br ^[[HEAD:bb[0-9]+]](%{{.+}}, %{{.+}}, %{{.+}} : i4, i8, i4)
// CHECK:       ^[[HEAD]](%{{.+}}: i4, %{{.+}}: i8, %[[K:.+]]: i4):
// CHECK:         comb.icmp ult %[[K]], %{{.+}} : i4
// CHECK:         cf.cond_br %c, ^[[LATCH:bb[0-9]+]](%{{.+}} : i8), ^[[LATCH]](%{{.+}} : i8)
// CHECK:       ^[[LATCH]](%[[V:.+]]: i8):
// CHECK:         %[[K1:.+]] = comb.add %[[K]], %{{.+}} : i4
// CHECK-NEXT:    cf.br ^[[HEAD]](%{{.+}}, %[[V]], %[[K1]] : i4, i8, i4)
hw.module @loopInWaitLoop(%c: i1, %a: i8, %b: i8) {
  %z8 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %z8 : i8
  %out = vesk.sig name "out" %z8 : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %x = vesk.prb %s : i8
    %z = hw.constant 0 : i4
    vesk.wait (%x : i8), ^pre
  ^pre:
    cf.br ^head(%z, %x : i4, i8)
  ^head(%i: i4, %acc: i8):
    %three = hw.constant 3 : i4
    %lt = comb.icmp ult %i, %three : i4
    cf.cond_br %lt, ^step, ^exit
  ^step:
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    %n = comb.add %acc, %a : i8
    %m = comb.add %acc, %b : i8
    cf.cond_br %c, ^head(%i2, %n : i4, i8), ^head(%i2, %m : i4, i8)
  ^exit:
    vesk.drv %out, %acc after %eps : i8
    cf.br ^wait
  }
}
