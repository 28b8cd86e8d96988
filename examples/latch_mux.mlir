// A latch whose data is chosen by a select input while it is transparent:
//   always @* if (en) begin if (s) q = a; else q = b; end
hw.module @latch_mux(%en_in: i1, %s_in: i1, %a_in: i4, %b_in: i4) -> (i4) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %en = vesk.sig name "en" %false : i1
  %s = vesk.sig name "s" %false : i1
  %a = vesk.sig name "a" %c0 : i4
  %b = vesk.sig name "b" %c0 : i4
  %q = vesk.sig name "q" %c0 : i4
  vesk.drv %en, %en_in after %eps : i1
  vesk.drv %s, %s_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  vesk.process {
    cf.br ^body
  ^body:
    %e = vesk.prb %en : i1
    %sv = vesk.prb %s : i1
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    cf.cond_br %e, ^open, ^done
  ^open:
    cf.cond_br %sv, ^takeA, ^takeB
  ^takeA:
    vesk.drv %q, %av after %eps : i4
    cf.br ^done
  ^takeB:
    vesk.drv %q, %bv after %eps : i4
    cf.br ^done
  ^done:
    vesk.wait (%e, %sv, %av, %bv : i1, i1, i4, i4), ^body
  }
  %out = vesk.prb %q : i4
  hw.output %out : i4
}
