// A four-stage shift register written with a down-counting loop:
//   always @(posedge clk) begin
//     for (i = 3; i > 0; i = i - 1) sr[i] <= sr[i-1];
//     sr[0] <= d;
//   end
hw.module @shift_loop(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c0_32 = hw.constant 0 : i32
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
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %c3_32 = hw.constant 3 : i32
    cf.br ^head(%c3_32 : i32)
  ^head(%i: i32):
    %zero = hw.constant 0 : i32
    %more = comb.icmp sgt %i, %zero : i32
    cf.cond_br %more, ^body, ^exit
  ^body:
    %cur = vesk.prb %sr : !hw.array<4xi8>
    %minus1 = hw.constant -1 : i32
    %prev_i = comb.add %i, %minus1 : i32
    %prev_idx = comb.extract %prev_i from 0 : (i32) -> i2
    %prev = hw.array_get %cur[%prev_idx] : !hw.array<4xi8>, i2
    %idx = comb.extract %i from 0 : (i32) -> i2
    %slot = vesk.sig.array_get %sr[%idx] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    vesk.drv %slot, %prev after %delta : i8
    %dec = comb.add %i, %minus1 : i32
    cf.br ^head(%dec : i32)
  ^exit:
    %i0 = hw.constant 0 : i2
    %first = vesk.sig.array_get %sr[%i0] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %dv = vesk.prb %d : i8
    vesk.drv %first, %dv after %delta : i8
    cf.br ^wait
  }
  %all = vesk.prb %sr : !hw.array<4xi8>
  %last = hw.constant 3 : i2
  %out = hw.array_get %all[%last] : !hw.array<4xi8>, i2
  hw.output %out : i8
}
