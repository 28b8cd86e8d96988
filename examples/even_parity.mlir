// The parity of the even bits of a byte, over a loop counting by two:
//   always @* begin p = 0; for (i = 0; i <= 6; i = i + 2) p = p ^ x[i]; end
hw.module @even_parity(%x_in: i8) -> (i1) {
  %false = hw.constant false
  %c0_8 = hw.constant 0 : i8
  %c0_32 = hw.constant 0 : i32
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0_8 : i8
  %p = vesk.sig name "p" %false : i1
  vesk.drv %x, %x_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %xv = vesk.prb %x : i8
    cf.br ^head(%c0_32, %false : i32, i1)
  ^head(%i: i32, %acc: i1):
    %six = hw.constant 6 : i32
    %more = comb.icmp sle %i, %six : i32
    cf.cond_br %more, ^step, ^exit
  ^step:
    %amount = comb.extract %i from 0 : (i32) -> i8
    %shifted = comb.shru %xv, %amount : i8
    %bit = comb.extract %shifted from 0 : (i8) -> i1
    %next_acc = comb.xor %acc, %bit : i1
    %two = hw.constant 2 : i32
    %next = comb.add %i, %two : i32
    cf.br ^head(%next, %next_acc : i32, i1)
  ^exit:
    vesk.drv %p, %acc after %eps : i1
    vesk.wait (%xv : i8), ^body
  }
  %out = vesk.prb %p : i1
  hw.output %out : i1
}
