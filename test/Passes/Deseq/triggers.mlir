// RUN: korvel-opt %s --split-input-file --vesk-deseq | FileCheck %s

// A multi-bit observed value: the bit that the wait passes on to its
// destination is the clock. The bit is taken inside the process, so it is
// taken again outside for the clock. The destination receives the clock's
// past value at the position where the wait passes the bit, and the observed
// value itself where the wait passes that.

// CHECK-LABEL: hw.module @observed_bit
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK-NOT:       comb.extract
// CHECK:           [[SUM:%.+]] = comb.add %v, %d : i8
// CHECK-NEXT:      cf.br ^bb{{[0-9]+}}([[SUM]], {{%.+}} : i8, i1)
// CHECK:           vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    [[BIT:%.+]] = comb.extract %v from 2 : (i8) -> i1
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock [[BIT]]
// CHECK-NEXT:    seq.firreg [[COPY]]#0 clock [[CLK]] {name = "q"} : i8
hw.module @observed_bit(%v: i8, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^wait(%zero, %false : i8, i1)
  ^wait(%x: i8, %en: i1):
    %b = comb.extract %v from 2 : (i8) -> i1
    vesk.wait yield (%x, %en : i8, i1), (%v : i8), ^check(%v, %b : i8, i1)
  ^check(%vp: i8, %b0: i1):
    %true = hw.constant true
    %bnow = comb.extract %v from 2 : (i8) -> i1
    %nb0 = comb.xor %b0, %true : i1
    %rise = comb.and %nb0, %bnow : i1
    %sum = comb.add %vp, %d : i8
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The same with a destination block that is also entered from elsewhere: the
// copy branches to its own copy of the destination, with one operand for
// each argument.

// CHECK-LABEL: hw.module @observed_bit_branch
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational -> i8, i1 {
// CHECK:           [[FALSE:%.+]] = hw.constant false
// CHECK:         ^bb2({{.*}}):
// CHECK-NEXT:      cf.br ^bb3(%v, [[FALSE]] : i8, i1)
// CHECK-NEXT:    ^bb3([[VP:%.+]]: i8, {{%.+}}: i1):
// CHECK-NEXT:      [[SUM:%.+]] = comb.add [[VP]], %d : i8
// CHECK-NEXT:      cf.br ^bb4([[SUM]], {{%.+}} : i8, i1)
// CHECK:           vesk.yield
// CHECK-NEXT:    }
// CHECK-NEXT:    [[BIT:%.+]] = comb.extract %v from 2 : (i8) -> i1
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock [[BIT]]
// CHECK-NEXT:    seq.firreg [[COPY]]#0 clock [[CLK]] {name = "q"} : i8
hw.module @observed_bit_branch(%v: i8, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    cf.br ^check(%v, %false : i8, i1)
  ^wait(%x: i8, %en: i1):
    %b = comb.extract %v from 2 : (i8) -> i1
    vesk.wait yield (%x, %en : i8, i1), (%v : i8), ^check(%v, %b : i8, i1)
  ^check(%vp: i8, %b0: i1):
    %true = hw.constant true
    %bnow = comb.extract %v from 2 : (i8) -> i1
    %nb0 = comb.xor %b0, %true : i1
    %rise = comb.and %nb0, %bnow : i1
    %sum = comb.add %vp, %d : i8
    cf.cond_br %rise, ^wait(%sum, %true : i8, i1), ^wait(%zero, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The wait passes a block argument on to its destination. It receives the
// clock, or a constant true on the true edge of a branch on the clock, which
// is the clock as well: it carries the clock's past value.

// CHECK-LABEL: hw.module @traced
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational
// CHECK:         [[CLK:%.+]] = seq.to_clock %clk
// CHECK-NEXT:    seq.firreg [[COPY]]#0 clock [[CLK]] {name = "q"} : i8
hw.module @traced(%clk: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %zero = hw.constant 0 : i8
    %false = hw.constant false
    %true = hw.constant true
    cf.br ^wait(%zero, %false, %clk : i8, i1, i1)
  ^wait(%v: i8, %en: i1, %c: i1):
    vesk.wait yield (%v, %en : i8, i1), (%clk : i1), ^check(%c : i1)
  ^check(%clk0: i1):
    %nclk0 = comb.xor %clk0, %true : i1
    %rise = comb.and %nclk0, %clk : i1
    %sum = comb.add %d, %d : i8
    cf.cond_br %rise, ^wait(%sum, %true, %clk : i8, i1, i1), ^idle
  ^idle:
    cf.cond_br %clk, ^wait(%zero, %false, %true : i8, i1, i1), ^wait(%zero, %false, %clk : i8, i1, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}

// -----

// The bit passed on to the destination is taken from a block argument that
// receives the observed value on every edge, so it is a bit of the observed
// value; the clock is taken from that value outside the process.

// CHECK-LABEL: hw.module @bit_through_argument
// CHECK-NOT:     vesk.process
// CHECK:         [[COPY:%.+]]:2 = vesk.combinational
// CHECK:         [[BIT:%.+]] = comb.extract %v from 0 : (i8) -> i1
// CHECK-NEXT:    [[CLK:%.+]] = seq.to_clock [[BIT]]
// CHECK-NEXT:    [[NEXT:%.+]] = comb.mux bin [[COPY]]#1, %d, [[REG:%.+]] : i8
// CHECK-NEXT:    [[REG]] = seq.firreg [[NEXT]] clock [[CLK]] {name = "q"} : i8
hw.module @bit_through_argument(%v: i8, %s: i1, %d: i8) {
  %c0 = hw.constant 0 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  %r:2 = vesk.process -> i8, i1 {
    %false = hw.constant false
    cf.br ^pick(%c0, %false : i8, i1)
  ^pick(%pv: i8, %pe: i1):
    cf.cond_br %s, ^wait(%pv, %pe, %v : i8, i1, i8), ^wait(%pv, %pe, %v : i8, i1, i8)
  ^wait(%x: i8, %en: i1, %src: i8):
    %b = comb.extract %src from 0 : (i8) -> i1
    vesk.wait yield (%x, %en : i8, i1), (%v : i8), ^check(%b : i1)
  ^check(%b0: i1):
    %true = hw.constant true
    %bnow = comb.extract %v from 0 : (i8) -> i1
    %nb0 = comb.xor %b0, %true : i1
    %rise = comb.and %nb0, %bnow : i1
    cf.cond_br %rise, ^pick(%d, %true : i8, i1), ^pick(%c0, %false : i8, i1)
  }
  vesk.drv %q, %r#0 after %delta if %r#1 : i8
}
