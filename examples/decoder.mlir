// A combinational decoder written as an if/else chain, as a process that
// waits on the input it reads:
//   always_comb if (sel == 0) y = 1; else if (sel == 1) y = 2;
//               else if (sel == 2) y = 4; else y = 8;
hw.module @decoder(%sel_in: i2) -> (i4) {
  %c0_2 = hw.constant 0 : i2
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %sel = vesk.sig name "sel" %c0_2 : i2
  %y = vesk.sig name "y" %c0_4 : i4
  vesk.drv %sel, %sel_in after %eps : i2
  vesk.process {
    cf.br ^body
  ^body:
    %s = vesk.prb %sel : i2
    %k0 = hw.constant 0 : i2
    %is0 = comb.icmp eq %s, %k0 : i2
    cf.cond_br %is0, ^one, ^else1
  ^one:
    %v1 = hw.constant 1 : i4
    vesk.drv %y, %v1 after %eps : i4
    cf.br ^done
  ^else1:
    %k1 = hw.constant 1 : i2
    %is1 = comb.icmp eq %s, %k1 : i2
    cf.cond_br %is1, ^two, ^else2
  ^two:
    %v2 = hw.constant 2 : i4
    vesk.drv %y, %v2 after %eps : i4
    cf.br ^done
  ^else2:
    %k2 = hw.constant 2 : i2
    %is2 = comb.icmp eq %s, %k2 : i2
    cf.cond_br %is2, ^four, ^eight
  ^four:
    %v4 = hw.constant 4 : i4
    vesk.drv %y, %v4 after %eps : i4
    cf.br ^done
  ^eight:
    %v8 = hw.constant 8 : i4
    vesk.drv %y, %v8 after %eps : i4
    cf.br ^done
  ^done:
    vesk.wait (%s : i2), ^body
  }
  %out = vesk.prb %y : i4
  hw.output %out : i4
}
