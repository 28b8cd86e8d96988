// A population count over a counted loop in a combinational process:
//   always_comb begin n = 0; for (i = 0; i < 8; i++) n += x[i]; end
hw.module @popcount(%x_in: i8) -> (i4) {
  %c0_8 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0_8 : i8
  %n = vesk.sig name "n" %c0_4 : i4
  vesk.drv %x, %x_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %xv = vesk.prb %x : i8
    %zero = hw.constant 0 : i4
    cf.br ^head(%zero, %zero : i4, i4)
  ^head(%i: i4, %acc: i4):
    %eight = hw.constant 8 : i4
    %more = comb.icmp ult %i, %eight : i4
    cf.cond_br %more, ^step, ^exit
  ^step:
    %pad = hw.constant 0 : i4
    %wide = comb.concat %pad, %i : i4, i4
    %shifted = comb.shru %xv, %wide : i8
    %bit = comb.extract %shifted from 0 : (i8) -> i1
    %pad3 = hw.constant 0 : i3
    %inc = comb.concat %pad3, %bit : i3, i1
    %next_acc = comb.add %acc, %inc : i4
    %one = hw.constant 1 : i4
    %next_i = comb.add %i, %one : i4
    cf.br ^head(%next_i, %next_acc : i4, i4)
  ^exit:
    vesk.drv %n, %acc after %eps : i4
    vesk.wait (%xv : i8), ^body
  }
  %out = vesk.prb %n : i4
  hw.output %out : i4
}
