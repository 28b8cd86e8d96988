// A latch opened by two inputs together, written as nested conditions:
//   always @* if (en) begin if (gate) q = d; end
hw.module @gated_latch(%en_in: i1, %gate_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %en = vesk.sig name "en" %false : i1
  %gate = vesk.sig name "gate" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %en, %en_in after %eps : i1
  vesk.drv %gate, %gate_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %e = vesk.prb %en : i1
    %g = vesk.prb %gate : i1
    %v = vesk.prb %d : i8
    cf.cond_br %e, ^enabled, ^done
  ^enabled:
    cf.cond_br %g, ^load, ^done
  ^load:
    vesk.drv %q, %v after %eps : i8
    cf.br ^done
  ^done:
    vesk.wait (%e, %g, %v : i1, i1, i8), ^body
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}
