// RUN: korvel-opt %s --split-input-file --vesk-to-structural | FileCheck %s

// Loops run on the clock edge, written as a front end writes them: ports
// copied into signals, the process waits on the clock, detects the edge itself
// and drives one delta later. One activation runs the loop body several
// times, so what the register loads is the unrolled computation of the loop,
// never the value the loop is entered with.

// always @(posedge clk) begin
//   cnt = 0; for (i = 0; i < 8; i = i + 1) cnt = cnt + d[i]; q <= cnt;
// end

// CHECK-LABEL: hw.module @clocked_popcount
// CHECK-NOT:     vesk.process
// CHECK:         [[B0:%.+]] = comb.extract %d_in from 0 : (i8) -> i1
// CHECK-NEXT:    [[W0:%.+]] = comb.concat %c0_i3, [[B0]] : i3, i1
// CHECK-NEXT:    [[B1:%.+]] = comb.extract %d_in from 1 : (i8) -> i1
// CHECK-NEXT:    [[W1:%.+]] = comb.concat %c0_i3, [[B1]] : i3, i1
// CHECK-NEXT:    [[S1:%.+]] = comb.add [[W0]], [[W1]] : i4
// CHECK-NEXT:    [[B2:%.+]] = comb.extract %d_in from 2 : (i8) -> i1
// CHECK-NEXT:    [[W2:%.+]] = comb.concat %c0_i3, [[B2]] : i3, i1
// CHECK-NEXT:    [[S2:%.+]] = comb.add [[S1]], [[W2]] : i4
// CHECK-NEXT:    [[B3:%.+]] = comb.extract %d_in from 3 : (i8) -> i1
// CHECK-NEXT:    [[W3:%.+]] = comb.concat %c0_i3, [[B3]] : i3, i1
// CHECK-NEXT:    [[S3:%.+]] = comb.add [[S2]], [[W3]] : i4
// CHECK-NEXT:    [[B4:%.+]] = comb.extract %d_in from 4 : (i8) -> i1
// CHECK-NEXT:    [[W4:%.+]] = comb.concat %c0_i3, [[B4]] : i3, i1
// CHECK-NEXT:    [[S4:%.+]] = comb.add [[S3]], [[W4]] : i4
// CHECK-NEXT:    [[B5:%.+]] = comb.extract %d_in from 5 : (i8) -> i1
// CHECK-NEXT:    [[W5:%.+]] = comb.concat %c0_i3, [[B5]] : i3, i1
// CHECK-NEXT:    [[S5:%.+]] = comb.add [[S4]], [[W5]] : i4
// CHECK-NEXT:    [[B6:%.+]] = comb.extract %d_in from 6 : (i8) -> i1
// CHECK-NEXT:    [[W6:%.+]] = comb.concat %c0_i3, [[B6]] : i3, i1
// CHECK-NEXT:    [[S6:%.+]] = comb.add [[S5]], [[W6]] : i4
// CHECK-NEXT:    [[B7:%.+]] = comb.extract %d_in from 7 : (i8) -> i1
// CHECK-NEXT:    [[W7:%.+]] = comb.concat %c0_i3, [[B7]] : i3, i1
// CHECK-NEXT:    [[S7:%.+]] = comb.add [[S6]], [[W7]] : i4
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg [[S7]] clock [[CLK]] {name = "q"} : i4
// CHECK-NEXT:    hw.output [[Q]] : i4
hw.module @clocked_popcount(%clk_in: i1, %d_in: i8) -> (i4) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %z4 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0 : i8
  %q = vesk.sig name "q" %z4 : i4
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
    %n = comb.xor %clk0, %true : i1
    %rise = comb.and %n, %clk1 : i1
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %dv = vesk.prb %d : i8
    %i0 = hw.constant 0 : i4
    cf.br ^head(%i0, %z4 : i4, i4)
  ^head(%i: i4, %acc: i4):
    %eight = hw.constant 8 : i4
    %go = comb.icmp ult %i, %eight : i4
    cf.cond_br %go, ^body, ^done
  ^body:
    %i8 = comb.concat %c0_4, %i : i4, i4
    %sh = comb.shru %dv, %i8 : i8
    %bit = comb.extract %sh from 0 : (i8) -> i1
    %b4 = comb.concat %c0_3, %bit : i3, i1
    %acc2 = comb.add %acc, %b4 : i4
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    cf.br ^head(%i2, %acc2 : i4, i4)
  ^done:
    vesk.drv %q, %acc after %delta : i4
    cf.br ^wait
  }
  %c0_4 = hw.constant 0 : i4
  %c0_3 = hw.constant 0 : i3
  %out = vesk.prb %q : i4
  hw.output %out : i4
}

// -----

// A loop left early through a flag:
//   done = 0;
//   for (i = 0; i < 2 && !done; i = i + 1) begin pos = x[i]; done = 1; end
//   q <= {1'b0, pos};
// The copy of the process keeps the loop with its whole exit test, `!done`
// included, so the loop stops after one pass and q loads {0, x[0]}. The loop
// unroller only takes loops whose exit test is the bound alone, so the loop
// stays in the combinational region.

// CHECK-LABEL: hw.module @early_exit
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:8 = vesk.combinational
// CHECK-NEXT:      cf.br ^bb1(%false, %c0_i32, [[POS:%.+]], %false : i1, i32, i1, i1)
// CHECK-NEXT:    ^bb1([[DONE:%.+]]: i1, [[I:%.+]]: i32, [[P:%.+]]: i1, [[PEN:%.+]]: i1):
// CHECK-NEXT:      [[LT:%.+]] = comb.icmp slt [[I]], %c2_i32 : i32
// CHECK-NEXT:      [[NOTDONE:%.+]] = comb.xor [[DONE]], %true : i1
// CHECK-NEXT:      [[GO:%.+]] = comb.and [[LT]], [[NOTDONE]] : i1
// CHECK-NEXT:      cf.cond_br [[GO]], ^bb2, ^bb3
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      [[SH:%.+]] = comb.extract [[I]] from 0 : (i32) -> i2
// CHECK-NEXT:      [[XS:%.+]] = comb.shru %x_in, [[SH]] : i2
// CHECK-NEXT:      [[XI:%.+]] = comb.extract [[XS]] from 0 : (i2) -> i1
// CHECK-NEXT:      [[INC:%.+]] = comb.add [[I]], %c1_i32 : i32
// CHECK-NEXT:      cf.br ^bb1(%true, [[INC]], [[XI]], %true : i1, i32, i1, i1)
// CHECK-NEXT:    ^bb3:
// CHECK-NEXT:      [[QV:%.+]] = comb.concat %false, [[P]] : i1, i1
// CHECK-NEXT:      vesk.yield [[DONE]], %true, [[I]], %true, [[P]], [[PEN]], [[QV]], %true :
// CHECK-NEXT:    }
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[PNEXT:%.+]] = comb.mux bin [[COPY]]#5, [[COPY]]#4, [[POS]] : i1
// CHECK-NEXT:    [[POS]] = seq.firreg [[PNEXT]] clock [[CLK]] {name = "pos"} : i1
// CHECK-NEXT:    [[QNEXT:%.+]] = comb.mux bin [[COPY]]#7, [[COPY]]#6, [[Q:%.+]] : i2
// CHECK-NEXT:    [[Q]] = seq.firreg [[QNEXT]] clock [[CLK]] {name = "q"} : i2
// CHECK-NEXT:    hw.output [[Q]] : i2
hw.module @early_exit(%clk_in: i1, %x_in: i2) -> (i2) {
  %false = hw.constant false
  %c0_2 = hw.constant 0 : i2
  %c0_32 = hw.constant 0 : i32
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %x = vesk.sig name "x" %c0_2 : i2
  %q = vesk.sig name "q" %c0_2 : i2
  %pos = vesk.sig name "pos" %false : i1
  %done = vesk.sig name "done" %false : i1
  %i = vesk.sig name "i" %c0_32 : i32
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %x, %x_in after %eps : i2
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
    vesk.drv %done, %false after %eps : i1
    vesk.drv %i, %c0_32 after %eps : i32
    cf.br ^head
  ^head:
    %iv = vesk.prb %i : i32
    %two = hw.constant 2 : i32
    %lt = comb.icmp slt %iv, %two : i32
    %dv = vesk.prb %done : i1
    %t1 = hw.constant true
    %nd = comb.xor %dv, %t1 : i1
    %go = comb.and %lt, %nd : i1
    cf.cond_br %go, ^body, ^exit
  ^body:
    %xv = vesk.prb %x : i2
    %iv2 = vesk.prb %i : i32
    %idx = comb.extract %iv2 from 0 : (i32) -> i2
    %sh = comb.shru %xv, %idx : i2
    %bit = comb.extract %sh from 0 : (i2) -> i1
    vesk.drv %pos, %bit after %eps : i1
    %t2 = hw.constant true
    vesk.drv %done, %t2 after %eps : i1
    %iv3 = vesk.prb %i : i32
    %one = hw.constant 1 : i32
    %inc = comb.add %iv3, %one : i32
    vesk.drv %i, %inc after %eps : i32
    cf.br ^head
  ^exit:
    %pv = vesk.prb %pos : i1
    %f = hw.constant false
    %qv = comb.concat %f, %pv : i1, i1
    vesk.drv %q, %qv after %delta : i2
    cf.br ^wait
  }
  %out = vesk.prb %q : i2
  hw.output %out : i2
}

// -----

// An accumulator kept in a signal:
//   acc = 2; for (i = 0; i < 2; i = i + 1) acc = a; q <= acc;
// q loads a, not 2.

// CHECK-LABEL: hw.module @acc_in_signal
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg %a_in clock [[CLK]] {name = "q"} : i8
// CHECK-NEXT:    hw.output [[Q]] : i8
hw.module @acc_in_signal(%clk_in: i1, %a_in: i8) -> (i8) {
  %false = hw.constant false
  %c0_8 = hw.constant 0 : i8
  %c0_32 = hw.constant 0 : i32
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %a = vesk.sig name "a" %c0_8 : i8
  %q = vesk.sig name "q" %c0_8 : i8
  %acc = vesk.sig name "acc" %c0_8 : i8
  %i = vesk.sig name "i" %c0_32 : i32
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %a, %a_in after %eps : i8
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
    %c2 = hw.constant 2 : i8
    vesk.drv %acc, %c2 after %eps : i8
    vesk.drv %i, %c0_32 after %eps : i32
    cf.br ^head
  ^head:
    %iv = vesk.prb %i : i32
    %two = hw.constant 2 : i32
    %lt = comb.icmp slt %iv, %two : i32
    cf.cond_br %lt, ^body, ^exit
  ^body:
    %av = vesk.prb %a : i8
    vesk.drv %acc, %av after %eps : i8
    %iv2 = vesk.prb %i : i32
    %one = hw.constant 1 : i32
    %inc = comb.add %iv2, %one : i32
    vesk.drv %i, %inc after %eps : i32
    cf.br ^head
  ^exit:
    %accv = vesk.prb %acc : i8
    vesk.drv %q, %accv after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// A flag kept in a signal:
//   done = 0; for (i = 0; i < 2; i = i + 1) done = 1; q0 <= done;
// q0 loads 1, not 0.

// CHECK-LABEL: hw.module @flag_in_signal
// CHECK-NEXT:    %true = hw.constant true
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg %true clock [[CLK]] {name = "q0"} : i1
// CHECK-NEXT:    hw.output [[Q]] : i1
hw.module @flag_in_signal(%clk_in: i1) -> (i1) {
  %false = hw.constant false
  %c0_32 = hw.constant 0 : i32
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %q0 = vesk.sig name "q0" %false : i1
  %done = vesk.sig name "done" %false : i1
  %i = vesk.sig name "i" %c0_32 : i32
  vesk.drv %clk, %clk_in after %eps : i1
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
    vesk.drv %done, %false after %eps : i1
    vesk.drv %i, %c0_32 after %eps : i32
    cf.br ^head
  ^head:
    %iv = vesk.prb %i : i32
    %two = hw.constant 2 : i32
    %lt = comb.icmp slt %iv, %two : i32
    cf.cond_br %lt, ^body, ^exit
  ^body:
    %t = hw.constant true
    vesk.drv %done, %t after %eps : i1
    %iv2 = vesk.prb %i : i32
    %one = hw.constant 1 : i32
    %inc = comb.add %iv2, %one : i32
    vesk.drv %i, %inc after %eps : i32
    cf.br ^head
  ^exit:
    %dv = vesk.prb %done : i1
    vesk.drv %q0, %dv after %delta : i1
    cf.br ^wait
  }
  %out = vesk.prb %q0 : i1
  hw.output %out : i1
}

// -----

// A non-blocking write inside a loop, in the else branch of an asynchronous
// reset; the pending write is carried around the loop, entering it with the
// write made before the loop:
//   always @(posedge clk or posedge rst)
//     if (rst) q2 <= 0;
//     else begin q2 <= 1; for (i = 0; i < 2; i = i + 1) q2 <= 885; end
// q2 loads 885 (-139 in 10 bits), not 1.

// CHECK-LABEL: hw.module @nonblocking_in_loop
// CHECK-DAG:     [[V:%.+]] = hw.constant -139 : i10
// CHECK-DAG:     [[ZERO:%.+]] = hw.constant 0 : i10
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg [[V]] clock [[CLK]] reset async %rst_in, [[ZERO]] {name = "q2"} : i10
// CHECK-NEXT:    hw.output [[Q]] : i10
hw.module @nonblocking_in_loop(%clk_in: i1, %rst_in: i1) -> (i10) {
  %false = hw.constant false
  %c0_10 = hw.constant 0 : i10
  %c0_32 = hw.constant 0 : i32
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %rst = vesk.sig name "rst" %false : i1
  %q2 = vesk.sig name "q2" %c0_10 : i10
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %rst, %rst_in after %eps : i1
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    %rst0 = vesk.prb %rst : i1
    vesk.wait (%clk0, %rst0 : i1, i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %rst1 = vesk.prb %rst : i1
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %crise = comb.and %nclk0, %clk1 : i1
    %nrst0 = comb.xor %rst0, %true : i1
    %rrise = comb.and %nrst0, %rst1 : i1
    %edge = comb.or %crise, %rrise : i1
    cf.cond_br %edge, ^run, ^wait
  ^run:
    %r = vesk.prb %rst : i1
    cf.cond_br %r, ^reset, ^start
  ^reset:
    vesk.drv %q2, %c0_10 after %delta : i10
    cf.br ^wait
  ^start:
    %i = vesk.sig name "i" %c0_32 : i32
    %v1 = hw.constant 1 : i10
    vesk.drv %q2, %v1 after %delta : i10
    vesk.drv %i, %c0_32 after %eps : i32
    cf.br ^head
  ^head:
    %iv = vesk.prb %i : i32
    %two = hw.constant 2 : i32
    %lt = comb.icmp slt %iv, %two : i32
    cf.cond_br %lt, ^body, ^wait
  ^body:
    %v = hw.constant 885 : i10
    vesk.drv %q2, %v after %delta : i10
    %iv2 = vesk.prb %i : i32
    %one = hw.constant 1 : i32
    %inc = comb.add %iv2, %one : i32
    vesk.drv %i, %inc after %eps : i32
    cf.br ^head
  }
  %out = vesk.prb %q2 : i10
  hw.output %out : i10
}

// -----

// Two nested loops:
//   acc = 0;
//   for (i = 0; i < 2; i = i + 1)
//     for (j = 0; j < 3; j = j + 1) acc = acc + (x >> (i + j));
//   q <= acc;
// q loads x + x>>1 + x>>2 + x>>1 + x>>2 + x>>3.

// CHECK-LABEL: hw.module @nested_loops
// CHECK-NOT:     vesk.process
// CHECK:         [[X1:%.+]] = comb.extract %x_in from 1 : (i8) -> i7
// CHECK-NEXT:    [[S1:%.+]] = comb.concat %false, [[X1]] : i1, i7
// CHECK-NEXT:    [[A1:%.+]] = comb.add %x_in, [[S1]] : i8
// CHECK-NEXT:    [[X2:%.+]] = comb.extract %x_in from 2 : (i8) -> i6
// CHECK-NEXT:    [[S2:%.+]] = comb.concat %c0_i2, [[X2]] : i2, i6
// CHECK-NEXT:    [[A2:%.+]] = comb.add [[A1]], [[S2]] : i8
// CHECK-NEXT:    [[X3:%.+]] = comb.extract %x_in from 1 : (i8) -> i7
// CHECK-NEXT:    [[S3:%.+]] = comb.concat %false, [[X3]] : i1, i7
// CHECK-NEXT:    [[A3:%.+]] = comb.add [[A2]], [[S3]] : i8
// CHECK-NEXT:    [[X4:%.+]] = comb.extract %x_in from 2 : (i8) -> i6
// CHECK-NEXT:    [[S4:%.+]] = comb.concat %c0_i2, [[X4]] : i2, i6
// CHECK-NEXT:    [[A4:%.+]] = comb.add [[A3]], [[S4]] : i8
// CHECK-NEXT:    [[X5:%.+]] = comb.extract %x_in from 3 : (i8) -> i5
// CHECK-NEXT:    [[S5:%.+]] = comb.concat %c0_i3, [[X5]] : i3, i5
// CHECK-NEXT:    [[A5:%.+]] = comb.add [[A4]], [[S5]] : i8
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg [[A5]] clock [[CLK]] {name = "q"} : i8
// CHECK-NEXT:    hw.output [[Q]] : i8
hw.module @nested_loops(%clk_in: i1, %x_in: i8) -> (i8) {
  %false = hw.constant false
  %c0_8 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %x = vesk.sig name "x" %c0_8 : i8
  %q = vesk.sig name "q" %c0_8 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %x, %x_in after %eps : i8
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
    %xv = vesk.prb %x : i8
    cf.br ^outer(%c0_8, %c0_8 : i8, i8)
  ^outer(%i: i8, %acc: i8):
    %two = hw.constant 2 : i8
    %ilt = comb.icmp ult %i, %two : i8
    cf.cond_br %ilt, ^inner(%c0_8, %acc : i8, i8), ^done
  ^inner(%j: i8, %acc1: i8):
    %three = hw.constant 3 : i8
    %jlt = comb.icmp ult %j, %three : i8
    cf.cond_br %jlt, ^inner_body, ^outer_latch
  ^inner_body:
    %amt = comb.add %i, %j : i8
    %sh = comb.shru %xv, %amt : i8
    %acc2 = comb.add %acc1, %sh : i8
    %one = hw.constant 1 : i8
    %j2 = comb.add %j, %one : i8
    cf.br ^inner(%j2, %acc2 : i8, i8)
  ^outer_latch:
    %one2 = hw.constant 1 : i8
    %i2 = comb.add %i, %one2 : i8
    cf.br ^outer(%i2, %acc1 : i8, i8)
  ^done:
    vesk.drv %q, %acc after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// A loop accumulating into a struct field:
//   s = '{cnt: 0, v: 1};
//   for (i = 0; i < 4; i = i + 1) s.cnt = s.cnt + d[i];
//   q <= s;

// CHECK-LABEL: hw.module @struct_accumulator
// CHECK-NOT:     vesk.process
// CHECK:         [[INIT:%.+]] = hw.struct_create (%c0_i4, %true) : !hw.struct<cnt: i4, v: i1>
// CHECK-NEXT:    [[B0:%.+]] = comb.extract %d_in from 0 : (i4) -> i1
// CHECK-NEXT:    [[W0:%.+]] = comb.concat %c0_i3, [[B0]] : i3, i1
// CHECK-NEXT:    [[S0:%.+]] = hw.struct_inject [[INIT]]["cnt"], [[W0]]
// CHECK-NEXT:    [[B1:%.+]] = comb.extract %d_in from 1 : (i4) -> i1
// CHECK-NEXT:    [[W1:%.+]] = comb.concat %c0_i3, [[B1]] : i3, i1
// CHECK-NEXT:    [[C1:%.+]] = comb.add [[W0]], [[W1]] : i4
// CHECK-NEXT:    [[S1:%.+]] = hw.struct_inject [[S0]]["cnt"], [[C1]]
// CHECK-NEXT:    [[B2:%.+]] = comb.extract %d_in from 2 : (i4) -> i1
// CHECK-NEXT:    [[W2:%.+]] = comb.concat %c0_i3, [[B2]] : i3, i1
// CHECK-NEXT:    [[C2:%.+]] = comb.add [[C1]], [[W2]] : i4
// CHECK-NEXT:    [[S2:%.+]] = hw.struct_inject [[S1]]["cnt"], [[C2]]
// CHECK-NEXT:    [[B3:%.+]] = comb.extract %d_in from 3 : (i4) -> i1
// CHECK-NEXT:    [[W3:%.+]] = comb.concat %c0_i3, [[B3]] : i3, i1
// CHECK-NEXT:    [[C3:%.+]] = comb.add [[C2]], [[W3]] : i4
// CHECK-NEXT:    [[S3:%.+]] = hw.struct_inject [[S2]]["cnt"], [[C3]]
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock %clk_in
// CHECK-NEXT:    [[Q:%.+]] = seq.firreg [[S3]] clock [[CLK]] {name = "q"} : !hw.struct<cnt: i4, v: i1>
// CHECK-NEXT:    hw.output [[Q]]
hw.module @struct_accumulator(%clk_in: i1, %d_in: i4) -> (!hw.struct<cnt: i4, v: i1>) {
  %false = hw.constant false
  %true = hw.constant true
  %c0_4 = hw.constant 0 : i4
  %empty = hw.struct_create (%c0_4, %false) : !hw.struct<cnt: i4, v: i1>
  %init = hw.struct_create (%c0_4, %true) : !hw.struct<cnt: i4, v: i1>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %d = vesk.sig name "d" %c0_4 : i4
  %q = vesk.sig name "q" %empty : !hw.struct<cnt: i4, v: i1>
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %d, %d_in after %eps : i4
  vesk.process {
    cf.br ^wait
  ^wait:
    %clk0 = vesk.prb %clk : i1
    vesk.wait (%clk0 : i1), ^check
  ^check:
    %clk1 = vesk.prb %clk : i1
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk1 : i1
    cf.cond_br %rise, ^start, ^wait
  ^start:
    %dv = vesk.prb %d : i4
    cf.br ^head(%c0_4, %init : i4, !hw.struct<cnt: i4, v: i1>)
  ^head(%i: i4, %s: !hw.struct<cnt: i4, v: i1>):
    %four = hw.constant 4 : i4
    %lt = comb.icmp ult %i, %four : i4
    cf.cond_br %lt, ^body, ^done
  ^body:
    %sh = comb.shru %dv, %i : i4
    %bit = comb.extract %sh from 0 : (i4) -> i1
    %z3 = hw.constant 0 : i3
    %b4 = comb.concat %z3, %bit : i3, i1
    %cnt = hw.struct_extract %s["cnt"] : !hw.struct<cnt: i4, v: i1>
    %ncnt = comb.add %cnt, %b4 : i4
    %s2 = hw.struct_inject %s["cnt"], %ncnt : !hw.struct<cnt: i4, v: i1>
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    cf.br ^head(%i2, %s2 : i4, !hw.struct<cnt: i4, v: i1>)
  ^done:
    vesk.drv %q, %s after %delta : !hw.struct<cnt: i4, v: i1>
    cf.br ^wait
  }
  %out = vesk.prb %q : !hw.struct<cnt: i4, v: i1>
  hw.output %out : !hw.struct<cnt: i4, v: i1>
}
