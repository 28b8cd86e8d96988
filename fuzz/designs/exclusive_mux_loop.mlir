// Two combinational processes that read each other's signal under exclusive
// conditions. The source settles for every k; the pipeline makes two muxes
// feeding each other, a loop of structure only, which the simulator once
// rejected as a zero-delay cycle.
hw.module @false_loop2(%k_in: i4, %x_in: i8, %w_in: i8) -> (i8, i8) {
  %c0_4 = hw.constant 0 : i4
  %c3 = hw.constant 3 : i4
  %c4 = hw.constant 4 : i4
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %k = vesk.sig name "k" %c0_4 : i4
  %x = vesk.sig name "x" %c0 : i8
  %w = vesk.sig name "w" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  %z = vesk.sig name "z" %c0 : i8
  vesk.drv %k, %k_in after %eps : i4
  vesk.drv %x, %x_in after %eps : i8
  vesk.drv %w, %w_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %kv = vesk.prb %k : i4
    %xv = vesk.prb %x : i8
    %zv = vesk.prb %z : i8
    %a = comb.icmp ult %kv, %c4 : i4
    %v = comb.mux %a, %xv, %zv : i8
    vesk.drv %y, %v after %eps : i8
    vesk.wait (%kv, %xv, %zv : i4, i8, i8), ^body
  }
  vesk.process {
    cf.br ^body
  ^body:
    %kv = vesk.prb %k : i4
    %yv = vesk.prb %y : i8
    %wv = vesk.prb %w : i8
    %b = comb.icmp ugt %kv, %c3 : i4
    %v = comb.mux %b, %wv, %yv : i8
    vesk.drv %z, %v after %eps : i8
    vesk.wait (%kv, %yv, %wv : i4, i8, i8), ^body
  }
  %yo = vesk.prb %y : i8
  %zo = vesk.prb %z : i8
  hw.output %yo, %zo : i8, i8
}
