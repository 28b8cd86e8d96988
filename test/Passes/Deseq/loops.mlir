// RUN: korvel-opt %s --split-input-file --vesk-deseq | FileCheck %s

// Loops that one activation runs on the clock edge, as signal hoisting hands
// them over. The loop's blocks run several times per activation, so a value
// carried around the loop is known only if every edge gives it the same
// value; the register then takes what the copy of the process computes, and
// the copy keeps the loop with its whole exit test.

// A counted loop accumulating into a block argument that enters the loop with
// a constant from outside the process: the register loads the copy's sum, not
// the constant.

// CHECK-LABEL: hw.module @popcount
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational -> i4, i1 {
// CHECK:           cf.br ^[[HEAD:bb[0-9]+]](%c0_i4, %c0_i4 : i4, i4)
// CHECK-NEXT:    ^[[HEAD]]([[I:%.+]]: i4, [[ACC:%.+]]: i4):
// CHECK-NEXT:      [[EIGHT:%.+]] = hw.constant -8 : i4
// CHECK-NEXT:      [[GO:%.+]] = comb.icmp ult [[I]], [[EIGHT]] : i4
// CHECK-NEXT:      cf.cond_br [[GO]], ^[[BODY:bb[0-9]+]], ^[[DONE:bb[0-9]+]]
// CHECK-NEXT:    ^[[BODY]]:
// CHECK:           [[SUM:%.+]] = comb.add [[ACC]], {{%.+}} : i4
// CHECK:           cf.br ^[[HEAD]]({{%.+}}, [[SUM]] : i4, i4)
// CHECK-NEXT:    ^[[DONE]]:
// CHECK-NEXT:      cf.br ^[[EXIT:bb[0-9]+]]([[ACC]], %true : i4, i1)
// CHECK-NEXT:    ^[[EXIT]]([[V:%.+]]: i4, [[E:%.+]]: i1):
// CHECK-NEXT:      vesk.yield [[V]], [[E]] : i4, i1
// CHECK:         [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[REG:%.+]] : i4
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock {{%.+}} {name = "q"} : i4
hw.module @popcount(%clk: i1, %d: i8) {
  %c0_i4 = hw.constant 0 : i4
  %c0_i3 = hw.constant 0 : i3
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0_i4 : i4
  %r:2 = vesk.process -> i4, i1 {
    %false = hw.constant false
    cf.br ^wait(%c0_i4, %false : i4, i1)
  ^wait(%v: i4, %en: i1):
    vesk.wait yield (%v, %en : i4, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %true = hw.constant true
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^start, ^wait(%c0_i4, %false : i4, i1)
  ^start:
    cf.br ^head(%c0_i4, %c0_i4 : i4, i4)
  ^head(%i: i4, %acc: i4):
    %eight = hw.constant 8 : i4
    %go = comb.icmp ult %i, %eight : i4
    cf.cond_br %go, ^body, ^done
  ^body:
    %i8 = comb.concat %c0_i4, %i : i4, i4
    %sh = comb.shru %d, %i8 : i8
    %bit = comb.extract %sh from 0 : (i8) -> i1
    %b4 = comb.concat %c0_i3, %bit : i3, i1
    %acc2 = comb.add %acc, %b4 : i4
    %one = hw.constant 1 : i4
    %i2 = comb.add %i, %one : i4
    cf.br ^head(%i2, %acc2 : i4, i4)
  ^done:
    cf.br ^wait(%acc, %true : i4, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i4
}

// -----

// A loop left early through a flag carried around it: the copy keeps `!done`
// in the exit test instead of folding the flag to its value on entry.

// CHECK-LABEL: hw.module @early_exit
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational -> i2, i1 {
// CHECK:         ^[[HEAD:bb[0-9]+]]([[DONE:%.+]]: i1, [[I:%.+]]: i32, [[POS:%.+]]: i1):
// CHECK-NEXT:      [[TWO:%.+]] = hw.constant 2 : i32
// CHECK-NEXT:      [[LT:%.+]] = comb.icmp slt [[I]], [[TWO]] : i32
// CHECK-NEXT:      [[NOTDONE:%.+]] = comb.xor [[DONE]], %true : i1
// CHECK-NEXT:      [[GO:%.+]] = comb.and [[LT]], [[NOTDONE]] : i1
// CHECK-NEXT:      cf.cond_br [[GO]], ^[[BODY:bb[0-9]+]], ^[[EXIT:bb[0-9]+]]
// CHECK:           cf.br ^[[HEAD]](%true, {{%.+}}, {{%.+}} : i1, i32, i1)
// CHECK:         [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[REG:%.+]] : i2
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock {{%.+}} {name = "q"} : i2
hw.module @early_exit(%clk: i1, %x: i2, %pos0: i1) {
  %c0_i2 = hw.constant 0 : i2
  %c0_i32 = hw.constant 0 : i32
  %false = hw.constant false
  %true = hw.constant true
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0_i2 : i2
  %r:2 = vesk.process -> i2, i1 {
    cf.br ^wait(%c0_i2, %false : i2, i1)
  ^wait(%v: i2, %en: i1):
    vesk.wait yield (%v, %en : i2, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^head(%false, %c0_i32, %pos0 : i1, i32, i1), ^wait(%c0_i2, %false : i2, i1)
  ^head(%done: i1, %i: i32, %pos: i1):
    %c2 = hw.constant 2 : i32
    %lt = comb.icmp slt %i, %c2 : i32
    %notdone = comb.xor %done, %true : i1
    %go = comb.and %lt, %notdone : i1
    cf.cond_br %go, ^body, ^exit
  ^body:
    %idx = comb.extract %i from 0 : (i32) -> i2
    %sh = comb.shru %x, %idx : i2
    %bit = comb.extract %sh from 0 : (i2) -> i1
    %c1 = hw.constant 1 : i32
    %inc = comb.add %i, %c1 : i32
    cf.br ^head(%true, %inc, %bit : i1, i32, i1)
  ^exit:
    %qv = comb.concat %false, %pos : i1, i1
    cf.br ^wait(%qv, %true : i2, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i2
}

// -----

// A flag set inside the loop, and a non-blocking write inside the loop whose
// pending value and enable are carried around it after a write before the
// loop. Neither register takes the value the loop is entered with: the flag
// register is not the constant false, and the pending write is not the
// constant 1.

// CHECK-LABEL: hw.module @carried_flag_and_write
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:4 = vesk.combinational -> i1, i1, i10, i1 {
// CHECK:         [[FNEXT:%.+]] = comb.mux bin [[COPY]]#1, [[COPY]]#0, [[FREG:%.+]] : i1
// CHECK-NEXT:    [[FREG]] = seq.firreg [[FNEXT]] clock {{%.+}} {name = "q0"} : i1
// CHECK:         [[WNEXT:%.+]] = comb.mux bin [[COPY]]#3, [[COPY]]#2, [[WREG:%.+]] : i10
// CHECK-NEXT:    [[WREG]] = seq.firreg [[WNEXT]] clock {{%.+}} {name = "q2"} : i10
hw.module @carried_flag_and_write(%clk: i1) {
  %false = hw.constant false
  %true = hw.constant true
  %c0_i10 = hw.constant 0 : i10
  %c1_i10 = hw.constant 1 : i10
  %c885_i10 = hw.constant 885 : i10
  %c0_i32 = hw.constant 0 : i32
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q0 = vesk.sig name "q0" %false : i1
  %q2 = vesk.sig name "q2" %c0_i10 : i10
  %r:4 = vesk.process -> i1, i1, i10, i1 {
    cf.br ^wait(%false, %false, %c0_i10, %false : i1, i1, i10, i1)
  ^wait(%f: i1, %fen: i1, %w: i10, %wen: i1):
    vesk.wait yield (%f, %fen, %w, %wen : i1, i1, i10, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^head(%c0_i32, %false, %c1_i10, %true : i32, i1, i10, i1), ^wait(%false, %false, %c0_i10, %false : i1, i1, i10, i1)
  ^head(%i: i32, %done: i1, %pw: i10, %pen: i1):
    %c2 = hw.constant 2 : i32
    %lt = comb.icmp slt %i, %c2 : i32
    cf.cond_br %lt, ^body, ^exit
  ^body:
    %c1 = hw.constant 1 : i32
    %inc = comb.add %i, %c1 : i32
    cf.br ^head(%inc, %true, %c885_i10, %true : i32, i1, i10, i1)
  ^exit:
    cf.br ^wait(%done, %true, %pw, %pen : i1, i1, i10, i1)
  }
  vesk.drv %q0, %r#0 after %delta if %r#1 : i1
  vesk.drv %q2, %r#2 after %delta if %r#3 : i10
}

// -----

// Two nested loops, and a loop accumulating into a struct field: each value
// around a loop comes from the copy.

// CHECK-LABEL: hw.module @nested_and_struct
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:3 = vesk.combinational -> i8, !hw.struct<cnt: i4, v: i1>, i1 {
// CHECK:           comb.add
// CHECK:           hw.struct_inject
// CHECK:         [[ANEXT:%.+]] = comb.mux bin [[COPY]]#2, [[COPY]]#0, [[AREG:%.+]] : i8
// CHECK-NEXT:    [[AREG]] = seq.firreg [[ANEXT]] clock {{%.+}} {name = "a"} : i8
// CHECK:         [[SNEXT:%.+]] = comb.mux bin [[COPY]]#2, [[COPY]]#1, [[SREG:%.+]] : !hw.struct<cnt: i4, v: i1>
// CHECK-NEXT:    [[SREG]] = seq.firreg [[SNEXT]] clock {{%.+}} {name = "s"} : !hw.struct<cnt: i4, v: i1>
hw.module @nested_and_struct(%clk: i1, %x: i8, %d: i4) {
  %false = hw.constant false
  %true = hw.constant true
  %c0_i8 = hw.constant 0 : i8
  %c0_i4 = hw.constant 0 : i4
  %c0_i3 = hw.constant 0 : i3
  %init = hw.struct_create (%c0_i4, %true) : !hw.struct<cnt: i4, v: i1>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %a = vesk.sig name "a" %c0_i8 : i8
  %s = vesk.sig name "s" %init : !hw.struct<cnt: i4, v: i1>
  %r:3 = vesk.process -> i8, !hw.struct<cnt: i4, v: i1>, i1 {
    cf.br ^wait(%c0_i8, %init, %false : i8, !hw.struct<cnt: i4, v: i1>, i1)
  ^wait(%av: i8, %sv: !hw.struct<cnt: i4, v: i1>, %en: i1):
    vesk.wait yield (%av, %sv, %en : i8, !hw.struct<cnt: i4, v: i1>, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^outer(%c0_i8, %c0_i8 : i8, i8), ^wait(%c0_i8, %init, %false : i8, !hw.struct<cnt: i4, v: i1>, i1)
  ^outer(%i: i8, %acc: i8):
    %c2 = hw.constant 2 : i8
    %ilt = comb.icmp ult %i, %c2 : i8
    cf.cond_br %ilt, ^inner(%c0_i8, %acc : i8, i8), ^fields(%c0_i4, %init : i4, !hw.struct<cnt: i4, v: i1>)
  ^inner(%j: i8, %acc1: i8):
    %c3 = hw.constant 3 : i8
    %jlt = comb.icmp ult %j, %c3 : i8
    cf.cond_br %jlt, ^inner_body, ^outer_latch
  ^inner_body:
    %amt = comb.add %i, %j : i8
    %sh = comb.shru %x, %amt : i8
    %acc2 = comb.add %acc1, %sh : i8
    %c1 = hw.constant 1 : i8
    %j2 = comb.add %j, %c1 : i8
    cf.br ^inner(%j2, %acc2 : i8, i8)
  ^outer_latch:
    %c1b = hw.constant 1 : i8
    %i2 = comb.add %i, %c1b : i8
    cf.br ^outer(%i2, %acc1 : i8, i8)
  ^fields(%k: i4, %st: !hw.struct<cnt: i4, v: i1>):
    %c4 = hw.constant 4 : i4
    %klt = comb.icmp ult %k, %c4 : i4
    cf.cond_br %klt, ^fields_body, ^exit
  ^fields_body:
    %dsh = comb.shru %d, %k : i4
    %bit = comb.extract %dsh from 0 : (i4) -> i1
    %b4 = comb.concat %c0_i3, %bit : i3, i1
    %cnt = hw.struct_extract %st["cnt"] : !hw.struct<cnt: i4, v: i1>
    %ncnt = comb.add %cnt, %b4 : i4
    %st2 = hw.struct_inject %st["cnt"], %ncnt : !hw.struct<cnt: i4, v: i1>
    %c1c = hw.constant 1 : i4
    %k2 = comb.add %k, %c1c : i4
    cf.br ^fields(%k2, %st2 : i4, !hw.struct<cnt: i4, v: i1>)
  ^exit:
    cf.br ^wait(%acc, %st, %true : i8, !hw.struct<cnt: i4, v: i1>, i1)
  }
  vesk.drv %a, %r#0 after %delta if %r#2 : i8
  vesk.drv %s, %r#1 after %delta if %r#2 : !hw.struct<cnt: i4, v: i1>
}

// -----

// A loop whose every pass gives the carried value the same value from outside
// the process: that value is known, and the register loads it directly. Only
// whether the loop's exit is reached is left to the copy.

// CHECK-LABEL: hw.module @same_value_every_pass
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK:         [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, %d, [[REG:%.+]] : i8
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock {{%.+}} {name = "q"} : i8
hw.module @same_value_every_pass(%clk: i1, %d: i8, %k: i8) {
  %c0 = hw.constant 0 : i8
  %false = hw.constant false
  %true = hw.constant true
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^wait(%c0, %false : i8, i1)
  ^wait(%v: i8, %en: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%clk : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    cf.cond_br %rise, ^loop(%c0, %d : i8, i8), ^wait(%c0, %false : i8, i1)
  ^loop(%i: i8, %same: i8):
    %c1 = hw.constant 1 : i8
    %i2 = comb.add %i, %c1 : i8
    %more = comb.icmp ult %i2, %k : i8
    cf.cond_br %more, ^loop(%i2, %d : i8, i8), ^wait(%same, %true : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}
