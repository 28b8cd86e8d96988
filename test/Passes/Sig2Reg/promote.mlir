// RUN: korvel-opt %s --split-input-file --vesk-sig2reg | FileCheck %s

// Front-end wiring: ports copied into signals after one epsilon and an
// assignment through a third signal collapse to the ports themselves, also
// where a combinational region reads them. A signal read by a process
// stays, and so does its module-level drive.
// CHECK-LABEL: hw.module @wiring
// CHECK-NOT:     vesk.{{sig|prb|drv}}
// CHECK:         %[[SUM:.+]] = comb.add %a_in, %b_in : i8
// CHECK:         %[[X:.+]] = vesk.combinational -> i8 {
// CHECK-NEXT:      %[[XOR:.+]] = comb.xor %b_in, %[[SUM]] : i8
// CHECK-NEXT:      vesk.yield %[[XOR]] : i8
// CHECK-NOT:     vesk.{{sig|prb|drv}}
// CHECK:         %[[CLK:.+]] = vesk.sig name "clk" %false : i1
// CHECK-NEXT:    vesk.drv %[[CLK]], %clk_in after %{{.+}} : i1
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      vesk.prb %[[CLK]] : i1
// CHECK-NOT:     vesk.prb
// CHECK-NOT:     vesk.drv
// CHECK:         hw.output %[[SUM]], %[[X]] : i8, i8
hw.module @wiring(%clk_in: i1, %a_in: i8, %b_in: i8) -> (i8, i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %c0 : i8
  %b = vesk.sig name "b" %c0 : i8
  %y = vesk.sig name "y" %c0 : i8
  vesk.drv %a, %a_in after %eps : i8
  vesk.drv %b, %b_in after %eps : i8
  %a0 = vesk.prb %a : i8
  %b0 = vesk.prb %b : i8
  %sum = comb.add %a0, %b0 : i8
  vesk.drv %y, %sum after %eps : i8
  %y0 = vesk.prb %y : i8
  %x = vesk.combinational -> i8 {
    %t = comb.xor %b0, %y0 : i8
    vesk.yield %t : i8
  }
  %clk = vesk.sig name "clk" %false : i1
  vesk.drv %clk, %clk_in after %eps : i1
  vesk.process {
    %c = vesk.prb %clk : i1
    vesk.wait (%c : i1), ^bb1
  ^bb1:
    vesk.halt
  }
  hw.output %y0, %x : i8, i8
}

// -----

// Bits 0-3 and 4-7 driven separately: the driven parts are concatenated in
// offset order and cover the whole signal, so nothing of the initial value
// is left. The probes stand before the drives and still read the final
// value.
// CHECK-LABEL: hw.module @adjacent
// CHECK-NOT:     comb.and
// CHECK:         %[[V1:.+]] = comb.concat %b, %a : i4, i4
// CHECK-NEXT:    %[[HI:.+]] = comb.extract %[[V1]] from 4 : (i8) -> i4
// CHECK-NOT:     vesk.
// CHECK:         hw.output %[[V1]], %[[HI]] : i8, i4
hw.module @adjacent(%init: i8, %a: i4, %b: i4) -> (i8, i4) {
  %c0_i3 = hw.constant 0 : i3
  %c4_i3 = hw.constant 4 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : i8
  %hi = vesk.sig.extract %s from %c4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %p = vesk.prb %s : i8
  %ph = vesk.prb %hi : i4
  %lo = vesk.sig.extract %s from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %a after %eps : i4
  vesk.drv %hi, %b after %eps : i4
  hw.output %p, %ph : i8, i4
}

// -----

// Only a drive that is not one epsilon (whatever the unit) is delayed.
// CHECK-LABEL: hw.module @delays
// CHECK-NOT:     vesk.sig
// CHECK:         %[[DELTA:.+]] = vesk.delay %a by #vesk.time<0ns, 1d, 0e> : i8
// CHECK:         %[[NS:.+]] = vesk.delay %a by #vesk.time<1ns, 0d, 0e> : i8
// CHECK:         %[[EPS2:.+]] = vesk.delay %a by #vesk.time<0ns, 0d, 2e> : i8
// CHECK-NOT:     vesk.delay
// CHECK:         hw.output %a, %[[DELTA]], %[[NS]], %a, %[[EPS2]]
hw.module @delays(%a: i8) -> (i8, i8, i8, i8, i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %eps_ps = vesk.constant_time #vesk.time<0ps, 0d, 1e>
  %eps2 = vesk.constant_time #vesk.time<0ns, 0d, 2e>
  %s0 = vesk.sig %c0 : i8
  %s1 = vesk.sig %c0 : i8
  %s2 = vesk.sig %c0 : i8
  %s3 = vesk.sig %c0 : i8
  %s4 = vesk.sig %c0 : i8
  vesk.drv %s0, %a after %eps : i8
  vesk.drv %s1, %a after %delta : i8
  vesk.drv %s2, %a after %ns : i8
  vesk.drv %s3, %a after %eps_ps : i8
  vesk.drv %s4, %a after %eps2 : i8
  %p0 = vesk.prb %s0 : i8
  %p1 = vesk.prb %s1 : i8
  %p2 = vesk.prb %s2 : i8
  %p3 = vesk.prb %s3 : i8
  %p4 = vesk.prb %s4 : i8
  hw.output %p0, %p1, %p2, %p3, %p4 : i8, i8, i8, i8, i8
}

// -----

// Constant slices of constant slices add up: bit 2 of bits 3-6 is bit 5,
// set between the initial value's bits 0-4 and 6-7. A delayed drive delays
// its own bits. An unused projection goes too.
// CHECK-LABEL: hw.module @static_nested
// CHECK:         %[[LO:.+]] = hw.constant 5 : i5
// CHECK-NEXT:    %[[DL:.+]] = vesk.delay %a by #vesk.time<0ns, 1d, 0e> : i1
// CHECK-NEXT:    %[[HI:.+]] = hw.constant 1 : i2
// CHECK-NEXT:    %[[V:.+]] = comb.concat %[[HI]], %[[DL]], %[[LO]] : i2, i1, i5
// CHECK-NEXT:    %[[BIT:.+]] = comb.extract %[[V]] from 5 : (i8) -> i1
// CHECK-NEXT:    %[[MID:.+]] = comb.extract %[[V]] from 3 : (i8) -> i4
// CHECK-NOT:     vesk.sig
// CHECK:         hw.output %[[MID]], %[[BIT]] : i4, i1
hw.module @static_nested(%a: i1) -> (i4, i1) {
  %init = hw.constant 0x45 : i8
  %c1_i3 = hw.constant 1 : i3
  %c3_i3 = hw.constant 3 : i3
  %c2_i2 = hw.constant 2 : i2
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %init : i8
  %mid = vesk.sig.extract %s from %c3_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %bit = vesk.sig.extract %mid from %c2_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %unused = vesk.sig.extract %s from %c1_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  vesk.drv %bit, %a after %delta : i1
  %pm = vesk.prb %mid : i4
  %pb = vesk.prb %bit : i1
  hw.output %pm, %pb : i4, i1
}

// -----

// Bit 3 of a slice at %i of the upper byte: a dynamic offset keeps its fixed
// part (8) and its index values (%i, then the constant 3, which is no longer
// folded in). Its start may be anything from bit 8 to bit 18, past the end
// of the signal, where a probe reads zeros.
// CHECK-LABEL: hw.module @dynamic_nested
// CHECK:         %[[V:.+]] = comb.concat %b, %a : i8, i8
// CHECK:         %[[PI:.+]] = comb.concat %c0_i13{{(_[0-9]+)?}}, %i : i13, i3
// CHECK-NEXT:    %[[PI8:.+]] = comb.add %[[PI]], %c8_i16{{(_[0-9]+)?}} : i16
// CHECK:         %[[PIDX:.+]] = comb.add %[[PI8]], %c3_i16{{(_[0-9]+)?}} : i16
// CHECK-NEXT:    %[[SH:.+]] = comb.shru %[[V]], %[[PIDX]] : i16
// CHECK-NEXT:    %[[P:.+]] = comb.extract %[[SH]] from 0 : (i16) -> i1
// CHECK-NOT:     vesk.
// CHECK:         hw.output %[[P]] : i1
hw.module @dynamic_nested(%i: i3, %a: i8, %b: i8) -> (i1) {
  %c0 = hw.constant 0 : i16
  %c0_i4 = hw.constant 0 : i4
  %c8_i4 = hw.constant 8 : i4
  %c3_i2 = hw.constant 3 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i16
  %upper = vesk.sig.extract %s from %c8_i4 : (!vesk.ref<i16>, i4) -> !vesk.ref<i8>
  %nib = vesk.sig.extract %upper from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %bit = vesk.sig.extract %nib from %c3_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %lower = vesk.sig.extract %s from %c0_i4 : (!vesk.ref<i16>, i4) -> !vesk.ref<i8>
  vesk.drv %upper, %b after %eps : i8
  vesk.drv %lower, %a after %eps : i8
  %p = vesk.prb %bit : i1
  hw.output %p : i1
}

// -----

// A struct signal goes through the integer of its width and back.
// CHECK-LABEL: hw.module @struct_signal
// CHECK:         %[[D:.+]] = hw.bitcast %v : (!hw.struct<a: i1, b: i7>) -> i8
// CHECK-NEXT:    %[[R:.+]] = hw.bitcast %[[D]] : (i8) -> !hw.struct<a: i1, b: i7>
// CHECK-NOT:     vesk.
// CHECK:         hw.output %[[R]]
hw.module @struct_signal(%init: !hw.struct<a: i1, b: i7>, %v: !hw.struct<a: i1, b: i7>) -> (!hw.struct<a: i1, b: i7>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %init : !hw.struct<a: i1, b: i7>
  vesk.drv %s, %v after %eps : !hw.struct<a: i1, b: i7>
  %p = vesk.prb %s : !hw.struct<a: i1, b: i7>
  hw.output %p : !hw.struct<a: i1, b: i7>
}

// -----

// An index as wide as the signal alone cannot reach 2^8: the slice is
// promoted to a shift by it.
// CHECK-LABEL: hw.module @index_as_wide_as_signal
// CHECK:         %[[I:.+]] = comb.concat %c0_i0{{(_[0-9]+)?}}, %i : i0, i8
// CHECK-NEXT:    %[[SH:.+]] = comb.shru %a, %[[I]] : i8
// CHECK-NEXT:    %[[P:.+]] = comb.extract %[[SH]] from 0 : (i8) -> i2
// CHECK-NOT:     vesk.
// CHECK:         hw.output %[[P]] : i2
hw.module @index_as_wide_as_signal(%a: i8, %i: i8) -> (i2) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i8
  vesk.drv %s, %a after %eps : i8
  %x = vesk.sig.extract %s from %i : (!vesk.ref<i8>, i8) -> !vesk.ref<i2>
  %p = vesk.prb %x : i2
  hw.output %p : i2
}

// -----

// One-bit drives in any order in the block become one concatenation in
// offset order, whatever the signal's width: no mask per drive.
// CHECK-LABEL: hw.module @bit_drives
// CHECK:         %[[V:.+]] = comb.concat %d, %c, %b, %a : i1, i1, i1, i1
// CHECK-NEXT:    hw.output %[[V]] : i4
hw.module @bit_drives(%a: i1, %b: i1, %c: i1, %d: i1) -> (i4) {
  %c0 = hw.constant 0 : i4
  %c0_i2 = hw.constant 0 : i2
  %c1_i2 = hw.constant 1 : i2
  %c2_i2 = hw.constant 2 : i2
  %c3_i2 = hw.constant 3 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig %c0 : i4
  %b2 = vesk.sig.extract %s from %c2_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %b0 = vesk.sig.extract %s from %c0_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %b3 = vesk.sig.extract %s from %c3_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  %b1 = vesk.sig.extract %s from %c1_i2 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
  vesk.drv %b2, %c after %eps : i1
  vesk.drv %b0, %a after %eps : i1
  vesk.drv %b3, %d after %eps : i1
  vesk.drv %b1, %b after %eps : i1
  %p = vesk.prb %s : i4
  hw.output %p : i4
}

// -----

// A drive of the signal's own value stays exact where the signal's start is
// never seen: through a register, which starts where it starts whatever its
// input, and, from a zero initial value, after a delay or through a
// process, which start at zero too. Bits that no drive writes may come from
// an initial value that never changes, however it is built.
// CHECK-LABEL: hw.module @own_value
// CHECK:         %[[INC:.+]] = comb.add %[[Q:.+]], %c1_i8 : i8
// CHECK-NEXT:    %[[Q]] = seq.firreg %[[INC]] clock %{{.+}} : i8
// CHECK-NEXT:    %[[T:.+]] = vesk.delay %[[T1:.+]] by #vesk.time<1ns, 0d, 0e> : i8
// CHECK-NEXT:    %[[T1]] = comb.add %[[T]], %c1_i8 : i8
// CHECK:         %[[H:.+]] = hw.bitcast %{{.+}} : (i9) -> !hw.struct<a: i1, b: i8>
// CHECK-NEXT:    %{{.+}} = vesk.process -> !hw.struct<a: i1, b: i8> {
// CHECK:           vesk.wait yield (%[[H]] : !hw.struct<a: i1, b: i8>), (%[[H]] : !hw.struct<a: i1, b: i8>)
// CHECK:         %[[M:.+]] = comb.concat %{{.+}}, %b : i4, i4
// CHECK-NOT:     vesk.{{sig|prb|drv}}
// CHECK:         hw.output %[[Q]], %[[T]], %[[H]], %[[M]]
hw.module @own_value(%clk: i1, %b: i4) -> (i8, i8, !hw.struct<a: i1, b: i8>, i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %c5 = hw.constant 5 : i8
  %c3_i4 = hw.constant 3 : i4
  %c0_i3 = hw.constant 0 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %k = seq.to_clock %clk
  %count = vesk.sig %c5 : i8
  %pc = vesk.prb %count : i8
  %inc = comb.add %pc, %c1 : i8
  %q = seq.firreg %inc clock %k : i8
  vesk.drv %count, %q after %eps : i8
  %ticks = vesk.sig %c0 : i8
  %pt = vesk.prb %ticks : i8
  %next = comb.add %pt, %c1 : i8
  vesk.drv %ticks, %next after %ns : i8
  %zero = hw.struct_create (%false, %c0) : !hw.struct<a: i1, b: i8>
  %held = vesk.sig %zero : !hw.struct<a: i1, b: i8>
  %ph = vesk.prb %held : !hw.struct<a: i1, b: i8>
  %r = vesk.process -> !hw.struct<a: i1, b: i8> {
    cf.br ^loop
  ^loop:
    vesk.wait yield (%ph : !hw.struct<a: i1, b: i8>), (%ph : !hw.struct<a: i1, b: i8>), ^loop
  }
  vesk.drv %held, %r after %eps : !hw.struct<a: i1, b: i8>
  %x = comb.xor %c3_i4, %c3_i4 : i4
  %init = comb.concat %c3_i4, %x : i4, i4
  %mixed = vesk.sig %init : i8
  %lo = vesk.sig.extract %mixed from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %lo, %b after %eps : i4
  %pm = vesk.prb %mixed : i8
  hw.output %pc, %pt, %ph, %pm : i8, i8, !hw.struct<a: i1, b: i8>, i8
}

// -----

// Until a delayed drive lands, its bits hold the initial value, while a
// delay starts at zero: the delay carries the driven bits' difference from
// the initial value, applied back after it. Bits 0-3 of 0x35 are 5, bits
// 4-7 are 3; an immediate drive needs no such form, and a delayed drive of
// zero bits (bits 0-3 of 0x30) keeps its plain delay.
// CHECK-LABEL: hw.module @delayed_from_init
// CHECK:         %[[C5:.+]] = hw.constant 5 : i4
// CHECK-NEXT:    %[[LX:.+]] = comb.xor %a, %[[C5]] : i4
// CHECK-NEXT:    %[[LD:.+]] = vesk.delay %[[LX]] by #vesk.time<1ns, 0d, 0e> : i4
// CHECK-NEXT:    %[[L:.+]] = comb.xor %[[LD]], %[[C5]] : i4
// CHECK-NEXT:    %[[C3:.+]] = hw.constant 3 : i4
// CHECK-NEXT:    %[[HX:.+]] = comb.xor %b, %[[C3]] : i4
// CHECK-NEXT:    %[[HD:.+]] = vesk.delay %[[HX]] by #vesk.time<0ns, 1d, 0e> : i4
// CHECK-NEXT:    %[[H:.+]] = comb.xor %[[HD]], %[[C3]] : i4
// CHECK-NEXT:    %[[V:.+]] = comb.concat %[[H]], %[[L]] : i4, i4
// CHECK-NEXT:    %[[C3W:.+]] = hw.constant 3 : i4
// CHECK-NEXT:    %[[W:.+]] = comb.concat %[[C3W]], %a : i4, i4
// CHECK-NEXT:    %[[Z:.+]] = vesk.delay %a by #vesk.time<1ns, 0d, 0e> : i4
// CHECK-NEXT:    %[[C3Y:.+]] = hw.constant 3 : i4
// CHECK-NEXT:    %[[Y:.+]] = comb.concat %[[C3Y]], %[[Z]] : i4, i4
// CHECK-NEXT:    hw.output %[[V]], %[[W]], %[[Y]] : i8, i8, i8
hw.module @delayed_from_init(%a: i4, %b: i4) -> (i8, i8, i8) {
  %c35 = hw.constant 0x35 : i8
  %c30 = hw.constant 0x30 : i8
  %c0_i3 = hw.constant 0 : i3
  %c4_i3 = hw.constant 4 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %both = vesk.sig %c35 : i8
  %blo = vesk.sig.extract %both from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %bhi = vesk.sig.extract %both from %c4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %blo, %a after %ns : i4
  vesk.drv %bhi, %b after %delta : i4
  %pb = vesk.prb %both : i8
  %now = vesk.sig %c35 : i8
  %nlo = vesk.sig.extract %now from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %nlo, %a after %eps : i4
  %pn = vesk.prb %now : i8
  %zero = vesk.sig %c30 : i8
  %zlo = vesk.sig.extract %zero from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %zlo, %a after %ns : i4
  %pz = vesk.prb %zero : i8
  hw.output %pb, %pn, %pz : i8, i8, i8
}

// -----

// An immediate drive lands one epsilon after its value changes, and a
// process reads everything else as it stands in the step it wakes in: the
// promoted value it sees lags the drive by that epsilon, from the initial
// value on (0 for @s0, 5 for @s5), also where the driven value starts at
// the initial value (@port, an input, 0 at time 0). A constant equal to the
// initial value never changes and needs no delay (@same, and @copy through
// a probe of a signal starting there). Nor does a value only outputs or
// registers read (@wire).
// CHECK-LABEL: hw.module @immediate_at_start
// CHECK-DAG:     %[[C3:.+]] = hw.constant 3 : i8
// CHECK-DAG:     %[[C5:.+]] = hw.constant 5 : i8
// CHECK-DAG:     %[[C6:.+]] = hw.constant 6 : i8
// CHECK-DAG:     %[[S0:.+]] = vesk.delay %[[C3]] by #vesk.time<0ns, 0d, 1e> : i8
// CHECK-DAG:     %[[S5D:.+]] = vesk.delay %[[C6]] by #vesk.time<0ns, 0d, 1e> : i8
// CHECK-DAG:     %[[S5:.+]] = comb.xor %[[S5D]], %[[C5]] : i8
// CHECK-DAG:     %[[PORT:.+]] = vesk.delay %a by #vesk.time<0ns, 0d, 1e> : i8
// CHECK-DAG:     %[[SAME:.+]] = hw.constant 3 : i8
// CHECK-DAG:     %[[COPY:.+]] = hw.constant 3 : i8
// CHECK-NOT:     vesk.delay
// CHECK-NOT:     vesk.sig
// CHECK:         vesk.wait yield (%{{.+}} : i40), (%[[S0]], %[[S5]], %[[PORT]], %[[SAME]], %[[COPY]] : i8, i8, i8, i8, i8)
// CHECK:         hw.output %{{.+}}, %[[C3]] : i40, i8
hw.module @immediate_at_start(%a: i8) -> (i40, i8) {
  %c0 = hw.constant 0 : i8
  %c3 = hw.constant 3 : i8
  %c5 = hw.constant 5 : i8
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s0 = vesk.sig name "s0" %c0 : i8
  vesk.drv %s0, %c3 after %eps : i8
  %p0 = vesk.prb %s0 : i8
  %s5 = vesk.sig name "s5" %c5 : i8
  vesk.drv %s5, %c3 after %eps : i8
  %p5 = vesk.prb %s5 : i8
  %port = vesk.sig name "port" %c0 : i8
  vesk.drv %port, %a after %eps : i8
  %pp = vesk.prb %port : i8
  %same = vesk.sig name "same" %c3 : i8
  vesk.drv %same, %c3 after %eps : i8
  %ps = vesk.prb %same : i8
  %src = vesk.sig name "src" %c3 : i8
  %psrc = vesk.prb %src : i8
  %copy = vesk.sig name "copy" %c3 : i8
  vesk.drv %copy, %psrc after %eps : i8
  %pc = vesk.prb %copy : i8
  %wire = vesk.sig name "wire" %c0 : i8
  vesk.drv %wire, %c3 after %eps : i8
  %pw = vesk.prb %wire : i8
  %r = vesk.process -> i40 {
    %all = comb.concat %p0, %p5, %pp, %ps, %pc : i8, i8, i8, i8, i8
    vesk.wait yield (%all : i40), (%p0, %p5, %pp, %ps, %pc : i8, i8, i8, i8, i8), ^bb1
  ^bb1:
    vesk.halt %all : i40
  }
  hw.output %r, %pw : i40, i8
}

// -----

// A process sees a value through the drive of another signal: @w lags @v
// by its own epsilon, as @v lags its drive. It does not see through a
// register, which has no edge at time 0 (@g).
// CHECK-LABEL: hw.module @immediate_through
// CHECK:         %[[C3:.+]] = hw.constant 3 : i8
// CHECK:         %[[V:.+]] = vesk.delay %[[C3]] by #vesk.time<0ns, 0d, 1e> : i8
// CHECK-NEXT:    %[[W:.+]] = vesk.delay %[[V]] by #vesk.time<0ns, 0d, 1e> : i8
// CHECK-NOT:     vesk.delay
// CHECK:         %[[R:.+]] = seq.firreg %[[C3]] clock
// CHECK-NOT:     vesk.delay
// CHECK:         vesk.wait yield (%{{.+}} : i16), (%[[W]], %[[R]] : i8, i8)
hw.module @immediate_through(%clk: i1) -> (i16) {
  %c0 = hw.constant 0 : i8
  %c3 = hw.constant 3 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig name "v" %c0 : i8
  vesk.drv %v, %c3 after %eps : i8
  %pv = vesk.prb %v : i8
  %w = vesk.sig name "w" %c0 : i8
  vesk.drv %w, %pv after %eps : i8
  %pw = vesk.prb %w : i8
  %g = vesk.sig name "g" %c0 : i8
  vesk.drv %g, %c3 after %eps : i8
  %pg = vesk.prb %g : i8
  %k = seq.to_clock %clk
  %reg = seq.firreg %pg clock %k : i8
  %r = vesk.process -> i16 {
    %all = comb.concat %pw, %reg : i8, i8
    vesk.wait yield (%all : i16), (%pw, %reg : i8, i8), ^bb1
  ^bb1:
    vesk.halt %all : i16
  }
  hw.output %r : i16
}

// -----

// A process that wakes on a promoted clock reads a union signal that stays
// (a field projection), driven from its port one epsilon later: the clock
// keeps its epsilon too, so the process still reads the field as it stands
// after the port's change in a slot where both change. In @no_lag every
// value the process sees starts at its initial value and none stays a
// signal: nothing lags, nothing is delayed.
// CHECK-LABEL: hw.module @kept_signal_order
// CHECK:         %[[CLK:.+]] = vesk.delay %clk_in by #vesk.time<0ns, 0d, 1e> : i1
// CHECK:         vesk.wait yield (%{{.+}} : i8), (%[[CLK]] : i1)
// CHECK-LABEL: hw.module @no_lag
// CHECK-NOT:     vesk.delay
// CHECK:         vesk.wait yield (%{{.+}} : i8), (%clk_in : i1)
hw.module @kept_signal_order(%clk_in: i1, %u_in: !hw.union<a: i1, b: i8>) -> (i8) {
  %false = hw.constant false
  %c1 = hw.constant 1 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %clk = vesk.sig name "clk" %false : i1
  vesk.drv %clk, %clk_in after %eps : i1
  %pc = vesk.prb %clk : i1
  %init = hw.union_create "b", %c1 : !hw.union<a: i1, b: i8>
  %u = vesk.sig name "u" %init : !hw.union<a: i1, b: i8>
  vesk.drv %u, %u_in after %eps : !hw.union<a: i1, b: i8>
  %b = vesk.sig.struct_extract %u["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %pb = vesk.prb %b : i8
  %r = vesk.process -> i8 {
    cf.br ^wait(%c1 : i8)
  ^wait(%v: i8):
    vesk.wait yield (%v : i8), (%pc : i1), ^woke
  ^woke:
    cf.br ^wait(%pb : i8)
  }
  hw.output %r : i8
}
hw.module @no_lag(%clk_in: i1, %d_in: i8) -> (i8) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %clk = vesk.sig name "clk" %false : i1
  vesk.drv %clk, %clk_in after %eps : i1
  %pc = vesk.prb %clk : i1
  %d = vesk.sig name "d" %c0 : i8
  vesk.drv %d, %d_in after %eps : i8
  %pd = vesk.prb %d : i8
  %r = vesk.process -> i8 {
    cf.br ^wait(%c0 : i8)
  ^wait(%v: i8):
    vesk.wait yield (%v : i8), (%pc : i1), ^woke
  ^woke:
    cf.br ^wait(%pd : i8)
  }
  hw.output %r : i8
}

// -----

// A drive under an enable keeps the value it wrote while enabled, so an
// enable that is on only in the first epsilon of time 0 still writes: the
// promoted enable keeps that epsilon (@enabled_at_start). An enable that
// starts at its signal's initial value needs none (@enabled_from_port).
// CHECK-LABEL: hw.module @enabled_at_start
// CHECK:         %[[D:.+]] = vesk.delay %{{.+}} by #vesk.time<0ns, 0d, 1e> : i1
// CHECK-NEXT:    %[[EN:.+]] = comb.xor %[[D]], %true : i1
// CHECK-NOT:     vesk.sig name "en"
// CHECK:         vesk.drv %out, %a after %{{.+}} if %[[EN]] : i8
// CHECK-LABEL: hw.module @enabled_from_port
// CHECK-NOT:     vesk.delay
// CHECK-NOT:     vesk.sig name "en"
// CHECK:         vesk.drv %out, %a after %{{.+}} if %b : i8
hw.module @enabled_at_start(%a: i8) -> (i8) {
  %true = hw.constant true
  %false = hw.constant false
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %en = vesk.sig name "en" %true : i1
  vesk.drv %en, %false after %eps : i1
  %pen = vesk.prb %en : i1
  %out = vesk.sig name "out" %c5 : i8
  vesk.drv %out, %a after %delta if %pen : i8
  %po = vesk.prb %out : i8
  hw.output %po : i8
}
hw.module @enabled_from_port(%a: i8, %b: i1) -> (i8) {
  %false = hw.constant false
  %c5 = hw.constant 5 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %en = vesk.sig name "en" %false : i1
  vesk.drv %en, %b after %eps : i1
  %pen = vesk.prb %en : i1
  %out = vesk.sig name "out" %c5 : i8
  vesk.drv %out, %a after %delta if %pen : i8
  %po = vesk.prb %out : i8
  hw.output %po : i8
}
