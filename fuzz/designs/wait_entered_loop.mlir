// A loop header entered from a wait, with a probe in the header: mem2reg
// carries the probed value round the loop as a block argument, and the wait
// observes that argument. Input and output must wake on the same changes.
hw.module @waitentry(%x_in: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %x, %x_in after %eps : i8
  %c5 = hw.constant 5 : i3
  %z = hw.constant 0 : i8
  vesk.process {
    %xv0 = vesk.prb %x : i8
    vesk.wait (%xv0 : i8), ^head(%c5, %z : i3, i8)
  ^head(%i: i3, %acc: i8):
    %xv = vesk.prb %x : i8
    %one = hw.constant 1 : i3
    %go = comb.icmp ugt %i, %one : i3
    cf.cond_br %go, ^step, ^done
  ^step:
    %acc2 = comb.add %acc, %xv : i8
    %m1 = hw.constant -1 : i3
    %i2 = comb.add %i, %m1 : i3
    cf.br ^head(%i2, %acc2 : i3, i8)
  ^done:
    vesk.drv %y, %acc after %eps : i8
    vesk.wait (%xv : i8), ^head(%c5, %z : i3, i8)
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}
