// A four-stage shift register held in an array signal:
//   always @(posedge clk) begin sr[3] <= sr[2]; sr[2] <= sr[1];
//                               sr[1] <= sr[0]; sr[0] <= d; end
hw.module @shift_register(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %zeros = hw.array_create %c0, %c0, %c0, %c0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %sr = vesk.sig name "sr" %zeros : !hw.array<4xi8>
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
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
    cf.cond_br %rise, ^shift, ^wait
  ^shift:
    %i0 = hw.constant 0 : i2
    %i1 = hw.constant 1 : i2
    %i2 = hw.constant 2 : i2
    %i3 = hw.constant 3 : i2
    %cur = vesk.prb %sr : !hw.array<4xi8>
    %e0 = hw.array_get %cur[%i0] : !hw.array<4xi8>, i2
    %e1 = hw.array_get %cur[%i1] : !hw.array<4xi8>, i2
    %e2 = hw.array_get %cur[%i2] : !hw.array<4xi8>, i2
    %s3 = vesk.sig.array_get %sr[%i3] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    vesk.drv %s3, %e2 after %delta : i8
    %s2 = vesk.sig.array_get %sr[%i2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    vesk.drv %s2, %e1 after %delta : i8
    %s1 = vesk.sig.array_get %sr[%i1] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    vesk.drv %s1, %e0 after %delta : i8
    %s0 = vesk.sig.array_get %sr[%i0] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %v = vesk.prb %d : i8
    vesk.drv %s0, %v after %delta : i8
    cf.br ^wait
  }
  %all = vesk.prb %sr : !hw.array<4xi8>
  %last_index = hw.constant 3 : i2
  %out = hw.array_get %all[%last_index] : !hw.array<4xi8>, i2
  hw.output %out : i8
}
