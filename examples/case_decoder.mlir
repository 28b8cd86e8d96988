// An opcode decoder written as a case statement:
//   always @* case (op)
//     3'd0: y = a + b;  3'd1: y = a & b;  3'd2: y = a | b;  3'd5: y = a ^ b;
//     default: y = 8'd0;
//   endcase
hw.module @case_decoder(%op_in: i3, %a_in: i8, %b_in: i8) -> (i8) {
  %c0_3 = hw.constant 0 : i3
  %c0_8 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %op = vesk.sig name "op" %c0_3 : i3
  %a = vesk.sig name "a" %c0_8 : i8
  %b = vesk.sig name "b" %c0_8 : i8
  %y = vesk.sig name "y" %c0_8 : i8
  vesk.drv %op, %op_in after %eps : i3
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %opv = vesk.prb %op : i3
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    cf.switch %opv : i3, [
      default: ^other,
      0: ^add,
      1: ^and,
      2: ^or,
      5: ^xor
    ]
  ^add:
    %sum = comb.add %av, %bv : i8
    vesk.drv %y, %sum after %eps : i8
    cf.br ^done
  ^and:
    %conj = comb.and %av, %bv : i8
    vesk.drv %y, %conj after %eps : i8
    cf.br ^done
  ^or:
    %disj = comb.or %av, %bv : i8
    vesk.drv %y, %disj after %eps : i8
    cf.br ^done
  ^xor:
    %diff = comb.xor %av, %bv : i8
    vesk.drv %y, %diff after %eps : i8
    cf.br ^done
  ^other:
    %zero = hw.constant 0 : i8
    vesk.drv %y, %zero after %eps : i8
    cf.br ^done
  ^done:
    vesk.wait (%opv, %av, %bv : i3, i8, i8), ^body
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}
