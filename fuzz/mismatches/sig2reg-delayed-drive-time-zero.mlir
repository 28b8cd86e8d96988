// Mismatch after vesk-sig2reg (found by diff.py, random_ir module m233 of
// seed 11, reduced by hand).
//   korvel-opt --pass-pipeline='builtin.module(hw.module(vesk-sig2reg))' THIS -o OUT
//   korvel-sim --compare THIS OUT --random 1 --steps 50
// Until a delayed drive lands, a signal holds its initial value (5); the
// promoted value is a vesk.delay, which starts at zero. A process that
// reads the value at time 0 and holds what it read shows the difference
// for good: 0x5 against 0x0. A sound form would start the delay at the
// initial value (for a constant one, delay(d ^ init) ^ init), or leave
// such a signal alone; open.
hw.module @delayed_drive_time_zero(%a: i1) -> (i8) {
  %c5 = hw.constant 5 : i8
  %c3 = hw.constant 3 : i8
  %true = hw.constant true
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig name "s" %c5 : i8
  vesk.drv %s, %c3 after %delta : i8
  %v = vesk.prb %s : i8
  %r = vesk.process -> i8 {
    vesk.wait yield (%v : i8), (%true : i1), ^bb1
  ^bb1:
    vesk.halt %v : i8
  }
  hw.output %r : i8
}
