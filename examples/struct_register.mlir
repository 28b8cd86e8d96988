// A struct-valued register written field by field:
//   always @(posedge clk) begin st.valid <= v; st.data <= d; end
hw.module @struct_register(%clk_in: i1, %v_in: i1, %d_in: i8) -> (!hw.struct<valid: i1, data: i8>) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %empty = hw.struct_create (%false, %c0) : !hw.struct<valid: i1, data: i8>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %v = vesk.sig name "v" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %st = vesk.sig name "st" %empty : !hw.struct<valid: i1, data: i8>
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %v, %v_in after %eps : i1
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
    cf.cond_br %rise, ^load, ^wait
  ^load:
    %valid = vesk.sig.struct_extract %st["valid"] : !vesk.ref<!hw.struct<valid: i1, data: i8>>
    %vv = vesk.prb %v : i1
    vesk.drv %valid, %vv after %delta : i1
    %data = vesk.sig.struct_extract %st["data"] : !vesk.ref<!hw.struct<valid: i1, data: i8>>
    %dv = vesk.prb %d : i8
    vesk.drv %data, %dv after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %st : !hw.struct<valid: i1, data: i8>
  hw.output %out : !hw.struct<valid: i1, data: i8>
}
