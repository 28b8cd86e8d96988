// Every refusal of a pass that leaves something behavioural is reported once,
// at the operation it concerns, in the words of that pass's recogniser, and
// each module gets one summary.
// RUN: korvel-opt %s --vesk-to-structural --vesk-explain --split-input-file --verify-diagnostics -o /dev/null

// Two waits: two clock cycles per pass through its code.
// expected-remark @below {{module two_waits: 0 registers, 0 latches, 0 combinational regions; stays behavioural: 1 process, 1 signal}}
hw.module @two_waits(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  // expected-remark @below {{signal q stays: it is driven under an enable; not a latch, since its drive is fed by 'vesk.process'}}
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  // expected-remark @below {{process stays behavioural: it waits at 2 places}}
  vesk.process {
    cf.br ^first
  ^first:
    %c0v = vesk.prb %clk : i1
    vesk.wait (%c0v : i1), ^second
  ^second:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    %c1v = vesk.prb %clk : i1
    vesk.wait (%c1v : i1), ^first
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// Partial sensitivity: `always @(a) y = a & b;`.
// expected-remark @below {{module partial: 0 registers, 0 latches, 0 combinational regions; stays behavioural: 1 process}}
hw.module @partial(%a_in: i8, %b_in: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  // expected-remark @below {{not combinational logic, since it reads b_in, which its wait does not observe}}
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i8
    %bv = vesk.prb %b : i8
    %v = comb.and %av, %bv : i8
    vesk.drv %y, %v after %eps : i8
    vesk.wait (%av : i8), ^body
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}

// -----

// A drive on every change of the clock, not on one of its edges: the clock
// is not recognised.
// expected-remark @below {{module both_edges: 0 registers}}
hw.module @both_edges(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  // expected-remark @below {{signal q stays: it is driven under an enable}}
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  // expected-remark @below {{not a register, since the drive of q is not on a clock edge}}
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %changed = comb.xor %clk0, %clk1 : i1
    cf.cond_br %changed, ^edge, ^wait
  ^edge:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// Reset polarity mismatch: the process triggers on the rising reset but
// loads data while the reset is high, so the register's reset value is the
// data, which the register follows while the reset is held.
// expected-remark @below {{module polarity: 1 register, 0 latches, 0 combinational regions; nothing stays behavioural}}
hw.module @polarity(%clk_in: i1, %rst_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %true = hw.constant true
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %rst = vesk.sig name "rst" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  // expected-warning @below {{register q: the register follows the value while the reset is held; the process samples it only at the reset edge}}
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %rst, %rst_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    %rst0 = vesk.prb %rst : i1
    vesk.wait (%clk0, %rst0 : i1, i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %rst1 = vesk.prb %rst : i1
    %nclk0 = comb.xor %clk0, %true : i1
    %clkrise = comb.and %nclk0, %clk1 : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rstrise = comb.and %nrst0, %rst1 : i1
    %go = comb.or %clkrise, %rstrise : i1
    cf.cond_br %go, ^edge, ^wait
  ^edge:
    cf.cond_br %rst1, ^load, ^reset
  ^reset:
    vesk.drv %q, %c0 after %delta : i8
    cf.br ^wait
  ^load:
    %v = vesk.prb %d : i8
    vesk.drv %q, %v after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// A loop bound that is an input.
// expected-remark @below {{module dynamic_bound: 0 registers, 0 latches, 1 combinational region; stays behavioural: 1 combinational region with control flow}}
hw.module @dynamic_bound(%x_in: i8, %k_in: i4) -> (i4) {
  %c0_8 = hw.constant 0 : i8
  %c0_4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0_8 : i8
  %k = vesk.sig name "k" %c0_4 : i4
  %n = vesk.sig name "n" %c0_4 : i4
  vesk.drv %x, %x_in after %eps : i8
  vesk.drv %k, %k_in after %eps : i4
  // expected-remark @below {{combinational region keeps its control flow: loop bound is not a constant}}
  vesk.process {
    cf.br ^body
  ^body:
    %xv = vesk.prb %x : i8
    %kv = vesk.prb %k : i4
    %zero = hw.constant 0 : i4
    cf.br ^head(%zero, %zero : i4, i4)
  ^head(%i: i4, %acc: i4):
    %more = comb.icmp ult %i, %kv : i4
    cf.cond_br %more, ^step, ^exit
  ^step:
    %one = hw.constant 1 : i4
    %next_acc = comb.add %acc, %one : i4
    %next_i = comb.add %i, %one : i4
    cf.br ^head(%next_i, %next_acc : i4, i4)
  ^exit:
    vesk.drv %n, %acc after %eps : i4
    vesk.wait (%xv, %kv : i8, i4), ^body
  }
  %out = vesk.prb %n : i4
  hw.output %out : i4
}

// -----

// A trip count over the unroll limit.
// expected-remark @below {{stays behavioural: 1 combinational region with control flow}}
hw.module @long_loop(%x_in: i12) -> (i12) {
  %c0 = hw.constant 0 : i12
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig name "x" %c0 : i12
  %n = vesk.sig name "n" %c0 : i12
  vesk.drv %x, %x_in after %eps : i12
  // expected-remark @below {{combinational region keeps its control flow: trip count 2048 exceeds the unroll limit 1024}}
  vesk.process {
    cf.br ^body
  ^body:
    %xv = vesk.prb %x : i12
    %zero = hw.constant 0 : i12
    cf.br ^head(%zero, %zero : i12, i12)
  ^head(%i: i12, %acc: i12):
    %bound = hw.constant 2048 : i12
    %more = comb.icmp ult %i, %bound : i12
    cf.cond_br %more, ^step, ^exit
  ^step:
    %one = hw.constant 1 : i12
    %next_acc = comb.add %acc, %xv : i12
    %next_i = comb.add %i, %one : i12
    cf.br ^head(%next_i, %next_acc : i12, i12)
  ^exit:
    vesk.drv %n, %acc after %eps : i12
    vesk.wait (%xv : i12), ^body
  }
  %out = vesk.prb %n : i12
  hw.output %out : i12
}

// -----

// A callee without a body.
func.func private @ext(%a: i8) -> i8

// expected-remark @below {{module missing_callee: 0 registers, 0 latches, 1 combinational region; stays behavioural: 1 call}}
hw.module @missing_callee(%a_in: i8) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i8
    // expected-remark @below {{call of @ext stays: callee @ext has no body}}
    %r = func.call @ext(%av) : (i8) -> i8
    vesk.drv %y, %r after %eps : i8
    vesk.wait (%av : i8), ^body
  }
  %out = vesk.prb %y : i8
  hw.output %out : i8
}
