// The design of the README's "Why did my process stay behavioural?": a
// process missing an input from its sensitivity list, a latch, which becomes
// structure and is only counted, and a call of a function without a body.
// RUN: korvel-opt %s --vesk-to-structural --vesk-explain --verify-diagnostics | FileCheck %s
// CHECK: seq.latch %a_in enable %en_in {name = "q"} : i8

func.func private @scramble(%x: i8) -> i8

// expected-remark @below {{module why: 0 registers, 1 latch, 1 combinational region; stays behavioural: 1 process, 1 call}}
hw.module @why(%a_in: i8, %b_in: i8, %en_in: i1) -> (i8, i8, i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %en = vesk.sig name "en" %false : i1
  %y = vesk.sig name "y" %c0 : i8
  %q = vesk.sig name "q" %c0 : i8
  %z = vesk.sig name "z" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  vesk.drv %en, %en_in after %eps : i1
  // always @(a) y = a & b;   -- b is missing from the sensitivity list
  // expected-remark @below {{process stays behavioural: not a register, since its wait observes no clock; not combinational logic, since it reads b_in, which its wait does not observe}}
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    %v = comb.and %av, %bv : i8
    vesk.drv %y, %v after %eps : i8
    vesk.wait (%av : i8), ^body
  }
  // always @* if (en) q = a;
  vesk.process {
    cf.br ^body
  ^body:
    %e = vesk.prb %en : i1
    %av = vesk.prb %a : i8
    cf.cond_br %e, ^load, ^done
  ^load:
    vesk.drv %q, %av after %eps : i8
    cf.br ^done
  ^done:
    vesk.wait (%e, %av : i1, i8), ^body
  }
  // always @* z = scramble(b);   -- an external function
  vesk.process {
    cf.br ^body
  ^body:
    %bv = vesk.prb %b : i8
    // expected-remark @below {{call of @scramble stays: callee @scramble has no body}}
    %r = func.call @scramble(%bv) : (i8) -> i8
    vesk.drv %z, %r after %eps : i8
    vesk.wait (%bv : i8), ^body
  }
  %yo = vesk.prb %y : i8
  %qo = vesk.prb %q : i8
  %zo = vesk.prb %z : i8
  hw.output %yo, %qo, %zo : i8, i8, i8
}
