// Signals the pass cannot promote are left exactly as they were, together
// with all their users.
// RUN: korvel-opt %s --split-input-file --vesk-sig2reg > %t.out.mlir
// RUN: korvel-opt %s --split-input-file > %t.ref.mlir
// RUN: diff %t.ref.mlir %t.out.mlir
// Where it matters which test refuses a signal, the explain report names it.
// RUN: korvel-opt %s --split-input-file --vesk-explain -o /dev/null 2>&1 | FileCheck %s --check-prefix=WHY

// Front-end style counter: every signal is read or written inside the
// process, even the clock that is driven from its port in the module body.
hw.module @counter(%clk_in: i1, %en_in: i1) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %clk = vesk.sig name "clk" %false : i1
  %en = vesk.sig name "en" %false : i1
  %q = vesk.sig name "q" %c0 : i8
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.drv %en, %en_in after %eps : i1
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
    cf.cond_br %rise, ^edge, ^wait
  ^edge:
    %e = vesk.prb %en : i1
    cf.cond_br %e, ^inc, ^wait
  ^inc:
    %v = vesk.prb %q : i8
    %c1 = hw.constant 1 : i8
    %n = comb.add %v, %c1 : i8
    vesk.drv %q, %n after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

// -----

// Drives at equal offsets conflict, whatever the widths: the whole signal
// twice (also for one bit), one slice through two projections, and a
// dynamic slice whose possible bits reach a later static drive.
hw.module @conflicts(%a: i8, %b: i1, %c: i4, %i: i2) -> (i8, i1, i8, i8) {
  %c0 = hw.constant 0 : i8
  %false = hw.constant false
  %c2_i3 = hw.constant 2 : i3
  %c7_i3 = hw.constant 7 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %whole = vesk.sig %c0 : i8
  vesk.drv %whole, %a after %eps : i8
  vesk.drv %whole, %a after %delta : i8
  %p0 = vesk.prb %whole : i8
  %bit = vesk.sig %false : i1
  vesk.drv %bit, %b after %eps : i1
  vesk.drv %bit, %b after %eps : i1
  %p1 = vesk.prb %bit : i1
  %twice = vesk.sig %c0 : i8
  %x = vesk.sig.extract %twice from %c2_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %y = vesk.sig.extract %twice from %c2_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  vesk.drv %x, %c after %eps : i4
  vesk.drv %y, %i after %eps : i2
  %p2 = vesk.prb %twice : i8
  %dyn = vesk.sig %c0 : i8
  %d = vesk.sig.extract %dyn from %i : (!vesk.ref<i8>, i2) -> !vesk.ref<i1>
  %top = vesk.sig.extract %dyn from %c7_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
  vesk.drv %d, %b after %eps : i1
  vesk.drv %top, %b after %eps : i1
  %p3 = vesk.prb %dyn : i8
  hw.output %p0, %p1, %p2, %p3 : i8, i1, i8, i8
}

// -----

// One unacceptable user keeps the signal: an enabled drive, a drive whose
// delay is not a constant, a probe in a process, a slice probed in a
// process, a user of another kind.
hw.module @bad_users(%a: i8, %en: i1, %t: !vesk.time) -> (i8, i8, i8, i8, !hw.array<8xi1>) {
  %c0 = hw.constant 0 : i8
  %c0_i3 = hw.constant 0 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %enabled = vesk.sig %c0 : i8
  vesk.drv %enabled, %a after %eps if %en : i8
  %p0 = vesk.prb %enabled : i8
  %timed = vesk.sig %c0 : i8
  vesk.drv %timed, %a after %t : i8
  %p1 = vesk.prb %timed : i8
  %inproc = vesk.sig %c0 : i8
  vesk.drv %inproc, %a after %eps : i8
  %p2 = vesk.prb %inproc : i8
  %sliced = vesk.sig %c0 : i8
  %lo = vesk.sig.extract %sliced from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %p3 = vesk.prb %sliced : i8
  vesk.process {
    %v = vesk.prb %inproc : i8
    %w = vesk.prb %lo : i4
    vesk.halt
  }
  %arrinit = hw.bitcast %a : (i8) -> !hw.array<8xi1>
  %arr = vesk.sig %arrinit : !hw.array<8xi1>
  %elem = vesk.sig.array_get %arr[%c0_i3] : (!vesk.ref<!hw.array<8xi1>>, i3) -> !vesk.ref<i1>
  %p4 = vesk.prb %arr : !hw.array<8xi1>
  hw.output %p0, %p1, %p2, %p3, %p4 : i8, i8, i8, i8, !hw.array<8xi1>
}

// -----

// Left alone on purpose: a dynamic index wider than the signal, a signal
// without bits, signals defined by their own value (initialised with it, or
// wholly and immediately driven with it), and a signal inside a process.
hw.module @odd_signals(%a: i4, %i: i9) -> (i4, i8, i8) {
  %c0 = hw.constant 0 : i8
  %c0_i0 = hw.constant 0 : i0
  %c0_i1 = hw.constant 0 : i1
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %wide = vesk.sig %c0 : i8
  %w = vesk.sig.extract %wide from %i : (!vesk.ref<i8>, i9) -> !vesk.ref<i4>
  vesk.drv %w, %a after %eps : i4
  %p0 = vesk.prb %w : i4
  %empty = vesk.sig %c0_i0 : i0
  %e = vesk.sig.extract %empty from %c0_i1 : (!vesk.ref<i0>, i1) -> !vesk.ref<i0>
  %self = vesk.sig %p1 : i8
  %p1 = vesk.prb %self : i8
  %loop = vesk.sig %c0 : i8
  %p2 = vesk.prb %loop : i8
  vesk.drv %loop, %p2 after %eps : i8
  vesk.process {
    %local = vesk.sig %c0 : i8
    vesk.drv %local, %c0 after %eps : i8
    vesk.halt
  }
  hw.output %p0, %p1, %p2 : i4, i8, i8
}

// -----

// Bits past the end, however the start bit is reached, leave the signal as
// it is. A start bit of 2^64 - 1, which adding the width would wrap to
// bit 3:
hw.module @start_bit_wraps(%a: i8) -> (i4) {
  %max = hw.constant -1 : i64
  %s = vesk.sig %a : i8
  %x = vesk.sig.extract %s from %max : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %p = vesk.prb %x : i4
  hw.output %p : i4
}

// -----

// Two nested slices at 2^63 that would add up to bit 0, a constant of 2^64
// whose low 64 bits are 0, and dynamic slices whose start may add up past
// what the signal's width can count (8 + 8 is 0 in four bits, 4 + 252 is 0
// in eight), read and written.
hw.module @indices_past_the_end(%a: i8, %b: i4, %i: i4, %j: i8) -> (i1, i4, i1, i1, i1) {
  %c0 = hw.constant 0 : i8
  %c0_i4 = hw.constant 0 : i4
  %c4 = hw.constant 4 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %min = hw.constant -9223372036854775808 : i64
  %far = hw.constant 18446744073709551616 : i65
  %halves = vesk.sig %a : i8
  %x1 = vesk.sig.extract %halves from %min : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %y1 = vesk.sig.extract %x1 from %min : (!vesk.ref<i4>, i64) -> !vesk.ref<i1>
  %p1 = vesk.prb %y1 : i1
  %wide = vesk.sig %c0 : i8
  vesk.drv %wide, %a after %eps : i8
  %x2 = vesk.sig.extract %wide from %far : (!vesk.ref<i8>, i65) -> !vesk.ref<i4>
  %p2 = vesk.prb %x2 : i4
  %sum = vesk.sig %c0_i4 : i4
  vesk.drv %sum, %b after %eps : i4
  %x3 = vesk.sig.extract %sum from %i : (!vesk.ref<i4>, i4) -> !vesk.ref<i2>
  %y3 = vesk.sig.extract %x3 from %i : (!vesk.ref<i2>, i4) -> !vesk.ref<i1>
  %p3 = vesk.prb %y3 : i1
  %shifted = vesk.sig %c0 : i8
  vesk.drv %shifted, %a after %eps : i8
  %x4 = vesk.sig.extract %shifted from %c4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %y4 = vesk.sig.extract %x4 from %j : (!vesk.ref<i4>, i8) -> !vesk.ref<i1>
  %p4 = vesk.prb %y4 : i1
  %written = vesk.sig %c0_i4 : i4
  %x5 = vesk.sig.extract %written from %i : (!vesk.ref<i4>, i4) -> !vesk.ref<i2>
  %y5 = vesk.sig.extract %x5 from %i : (!vesk.ref<i2>, i4) -> !vesk.ref<i1>
  vesk.drv %y5, %a0 after %eps : i1
  %a0 = comb.extract %a from 0 : (i8) -> i1
  %p5 = vesk.prb %written : i4
  %q5 = comb.extract %p5 from 0 : (i4) -> i1
  hw.output %p1, %p2, %p3, %p4, %q5 : i1, i4, i1, i1, i1
}

// -----

// A drive through an index that moves writes the bits it points at now; the
// bits it wrote at earlier indices keep what it wrote there, which no value
// built from the current index can tell: from 0b0101, i = 1 then i = 2 with
// the drive writing i leaves 0b1010, where initial value and current slice
// give 0b1001. Static drives around a dynamic one do not change that.
hw.module @dynamic_drives(%i: i2, %a: i4, %b: i1, %c: i4) -> (i4, i16) {
  %c5 = hw.constant 5 : i4
  %c0_i16 = hw.constant 0 : i16
  %c0_i4 = hw.constant 0 : i4
  %c4_i4 = hw.constant 4 : i4
  %c12_i4 = hw.constant 12 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes bits chosen at run time
  %moving = vesk.sig %c5 : i4
  %part = vesk.sig.extract %moving from %i : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  vesk.drv %part, %i after %delta : i2
  %p0 = vesk.prb %moving : i4
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes bits chosen at run time
  %between = vesk.sig %c0_i16 : i16
  %lo = vesk.sig.extract %between from %c0_i4 : (!vesk.ref<i16>, i4) -> !vesk.ref<i4>
  %mid = vesk.sig.extract %between from %c4_i4 : (!vesk.ref<i16>, i4) -> !vesk.ref<i4>
  %bit = vesk.sig.extract %mid from %i : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %hi = vesk.sig.extract %between from %c12_i4 : (!vesk.ref<i16>, i4) -> !vesk.ref<i4>
  vesk.drv %hi, %c after %eps : i4
  vesk.drv %bit, %b after %eps : i1
  vesk.drv %lo, %a after %eps : i4
  %p1 = vesk.prb %between : i16
  hw.output %p0, %p1 : i4, i16
}

// -----

// A drive of the signal's own value, by whatever path that follows it in
// the same step, holds the signal at its initial value. Promoted, an
// immediate one is a value computed from itself (here also through a cast
// of a union, which does not fold away, and through a combinational
// region); a delayed one, or one through a process, starts from the zero
// that a delay and a process result start with instead of the initial
// value 3.
hw.module @own_value(%a: i1) -> (!hw.union<a: i1, b: i8>, i8, i8, i8, i8) {
  %c3 = hw.constant 3 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %init = hw.union_create "a", %a : !hw.union<a: i1, b: i8>
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes back its own value at once
  %u = vesk.sig %init : !hw.union<a: i1, b: i8>
  %pu = vesk.prb %u : !hw.union<a: i1, b: i8>
  vesk.drv %u, %pu after %eps : !hw.union<a: i1, b: i8>
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes back its own value at once
  %comb = vesk.sig %c3 : i8
  %pc = vesk.prb %comb : i8
  %next = vesk.combinational -> i8 {
    %n = comb.and %pc, %pc : i8
    vesk.yield %n : i8
  }
  vesk.drv %comb, %next after %eps : i8
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes back its own value, which would start at zero, not at its initial value
  %held = vesk.sig %c3 : i8
  %ph = vesk.prb %held : i8
  vesk.drv %held, %ph after %delta : i8
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes back its own value, which would start at zero, not at its initial value
  %looped = vesk.sig %c3 : i8
  %pl = vesk.prb %looped : i8
  %r = vesk.process -> i8 {
    cf.br ^loop
  ^loop:
    vesk.wait yield (%pl : i8), delay %ns, ^loop
  }
  vesk.drv %looped, %r after %ns : i8
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a drive writes back its own value, which would start at zero, not at its initial value
  %shifted = vesk.sig %c3 : i8
  %ps = vesk.prb %shifted : i8
  %d = vesk.delay %ps by #vesk.time<1ns, 0d, 0e> : i8
  vesk.drv %shifted, %d after %eps : i8
  hw.output %pu, %pc, %ph, %pl, %ps : !hw.union<a: i1, b: i8>, i8, i8, i8, i8
}

// -----

// Bits that no drive writes hold the initial value as it was at time 0,
// with every input 0; an initial value computed from an input, a probe or
// a process result changes after that, and its expression would follow.
hw.module @changing_init(%a: i4, %b: i1) -> (i4, i4, i4, i4) {
  %c0_i2 = hw.constant 0 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: bits no drive writes keep its initial value as it was at time 0
  %undriven = vesk.sig %a : i4
  %p0 = vesk.prb %undriven : i4
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: bits no drive writes keep its initial value as it was at time 0
  %partly = vesk.sig %a : i4
  %low = vesk.sig.extract %partly from %c0_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  vesk.drv %low, %b after %eps : i1
  %p1 = vesk.prb %partly : i4
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: bits no drive writes keep its initial value as it was at time 0
  %copy = vesk.sig %p0 : i4
  %p2 = vesk.prb %copy : i4
  %r = vesk.process -> i4 {
    cf.br ^loop
  ^loop:
    vesk.wait yield (%a : i4), (%a : i4), ^loop
  }
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: bits no drive writes keep its initial value as it was at time 0
  %fromproc = vesk.sig %r : i4
  %p3 = vesk.prb %fromproc : i4
  hw.output %p0, %p1, %p2, %p3 : i4, i4, i4, i4
}

// -----

// Until a drive lands, its bits keep the initial value as it was at time 0.
// A delay can start from a constant initial value, not from one that
// follows an input or a probe; an immediate drive needs that delay where a
// process reads what it first writes at time 0.
hw.module @delayed_changing_init(%a: i4, %b: i4) -> (i4, i4, i4) {
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a delayed drive's bits keep its initial value as it was at time 0 until the drive lands
  %fromport = vesk.sig %a : i4
  vesk.drv %fromport, %b after %ns : i4
  %p0 = vesk.prb %fromport : i4
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a delayed drive's bits keep its initial value as it was at time 0 until the drive lands
  %fromprobe = vesk.sig %p0 : i4
  vesk.drv %fromprobe, %b after %delta : i4
  %p1 = vesk.prb %fromprobe : i4
  %c3 = hw.constant 3 : i4
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: signal an unnamed signal stays: a process may see a drive's bits keep its initial value as it was at time 0 until the drive lands
  %seen = vesk.sig %a : i4
  vesk.drv %seen, %c3 after %eps : i4
  %p2 = vesk.prb %seen : i4
  %r = vesk.process -> i4 {
    vesk.wait yield (%p2 : i4), (%true : i1), ^bb1
  ^bb1:
    vesk.halt %p2 : i4
  }
  hw.output %p0, %p1, %r : i4, i4, i4
}
