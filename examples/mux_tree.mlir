// A four-way multiplexer written as a branch tree on the two select bits,
// as a process that waits on everything it reads:
//   always_comb case (sel) 0: y = a; 1: y = b; 2: y = c; default: y = d;
hw.module @mux_tree(%sel_in: i2, %a_in: i8, %b_in: i8, %c_in: i8, %d_in: i8) -> (i8) {
  %c0_2 = hw.constant 0 : i2
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %sel = vesk.sig name "sel" %c0_2 : i2
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %c = vesk.sig name "c" %c0 : i8
  %d = vesk.sig name "d" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %sel, %sel_in after %eps : i2
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.drv %c, %c_in after %eps : i8
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %s = vesk.prb %sel : i2
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    %cv = vesk.prb %c : i8
    %dv = vesk.prb %d : i8
    %hi = comb.extract %s from 1 : (i2) -> i1
    %lo = comb.extract %s from 0 : (i2) -> i1
    cf.cond_br %hi, ^high, ^low
  ^low:
    cf.cond_br %lo, ^pick_b, ^pick_a
  ^high:
    cf.cond_br %lo, ^pick_d, ^pick_c
  ^pick_a:
    cf.br ^done(%av : i8)
  ^pick_b:
    cf.br ^done(%bv : i8)
  ^pick_c:
    cf.br ^done(%cv : i8)
  ^pick_d:
    cf.br ^done(%dv : i8)
  ^done(%v: i8):
    vesk.drv %y, %v after %eps : i8
    vesk.wait (%s, %av, %bv, %cv, %dv : i2, i8, i8, i8, i8), ^body
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}
