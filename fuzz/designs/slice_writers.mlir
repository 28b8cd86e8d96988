// always @* v[3:0] = a ^ b;
// always @(posedge clk) v[7:4] <= v[7:4] + v[3:0];
// Each process drives its own half of v; neither may overwrite the other's.
// The projections stand in the processes, as a front end writes them.
hw.module @slice_writers(%clk_in: i1, %a_in: i4, %b_in: i4) -> (i8) {
  %false = hw.constant false
  %true = hw.constant true
  %z4 = hw.constant 0 : i4
  %z8 = hw.constant 0 : i8
  %lo = hw.constant 0 : i3
  %hi = hw.constant 4 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %a = vesk.sig name "a" %z4 : i4
  %b = vesk.sig name "b" %z4 : i4
  %v = vesk.sig name "v" %z8 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i4
  vesk.drv %b, %b_in after %eps : i4
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i4
    %bv = vesk.prb %b : i4
    %x = comb.xor %av, %bv : i4
    %vlo = vesk.sig.extract %v from %lo : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %vlo, %x after %eps : i4
    vesk.wait (%av, %bv : i4, i4), ^body
  }
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %vhi = vesk.sig.extract %v from %hi : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %vlo2 = vesk.sig.extract %v from %lo : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %h = vesk.prb %vhi : i4
    %l = vesk.prb %vlo2 : i4
    %s = comb.add %h, %l : i4
    vesk.drv %vhi, %s after %delta : i4
    cf.br ^wait
  }
  %out = vesk.prb %v : i8
  hw.output %out : i8
}
