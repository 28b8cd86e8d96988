// RUN: korvel-opt %s --split-input-file --vesk-mem2reg | FileCheck %s

// Two processes drive the two halves of one signal. Each writes back the
// half it drives, through a projection rebuilt in front of it, so that
// neither overwrites the other's half; reads still see the whole signal.
// CHECK-LABEL: hw.module @bits
// CHECK:         %v = vesk.sig name "v"
// CHECK:         [[LO:%.+]] = vesk.sig.extract %v from %c0_i3
// CHECK-NEXT:    [[R:%.+]] = vesk.process -> i8 {
// CHECK:         ^bb2([[OLD:%.+]]: i8):
// CHECK:           [[NEW:%.+]] = comb.or
// CHECK-NOT:       vesk.drv %v
// CHECK:           vesk.drv [[LO]], %x after {{%.+}} : i4
// CHECK-NEXT:      vesk.wait yield ([[NEW]] : i8)
// CHECK:         [[HI:%.+]] = vesk.sig.extract %v from %cm4_i3
// CHECK-NEXT:    vesk.process {
// CHECK:           [[P:%.+]] = vesk.prb %v : i8
// CHECK:           [[M:%.+]] = comb.mux %c, %x, {{%.+}} : i4
// CHECK-NOT:       vesk.drv %v
// CHECK:           vesk.drv [[HI]], [[M]] after {{%.+}} if %c : i4
// CHECK-NEXT:      vesk.halt
hw.module @bits(%x: i4, %c: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig name "v" %c0 : i8
  %r = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %i0 = hw.constant 0 : i3
    %lo = vesk.sig.extract %v from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %lo, %x after %eps : i4
    %w = vesk.prb %v : i8
    vesk.wait yield (%w : i8), (%x : i4), ^body
  }
  vesk.process {
    %i4 = hw.constant 4 : i3
    %hi = vesk.sig.extract %v from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %hi, %x after %eps if %c : i4
    vesk.halt
  }
  hw.output %r : i8
}

// -----

// A struct field driven on one path, beside a module-level drive of the
// other field: the field is written back from the merged whole value, with
// the merged condition as enable.
// CHECK-LABEL: hw.module @field
// CHECK:         [[B:%.+]] = vesk.sig.struct_extract %{{.+}}["b"]
// CHECK-NEXT:    vesk.process {
// CHECK:         ^bb4([[S:%.+]]: !hw.struct<a: i1, b: i8>, [[EN:%.+]]: i1):
// CHECK-NEXT:      [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:      [[F:%.+]] = hw.struct_extract [[S]]["b"]
// CHECK-NEXT:      vesk.drv [[B]], [[F]] after [[T]] if [[EN]] : i8
// CHECK-NEXT:      vesk.wait
hw.module @field(%x: i8, %c: i1, %f: i1, %init: !hw.struct<a: i1, b: i8>) {
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %s = vesk.sig %init : !hw.struct<a: i1, b: i8>
  %sa = vesk.sig.struct_extract %s["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %sa, %f after %delta : i1
  vesk.process {
    cf.br ^body
  ^body:
    cf.cond_br %c, ^write, ^done
  ^write:
    %sb = vesk.sig.struct_extract %s["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    vesk.drv %sb, %x after %delta : i8
    cf.br ^done
  ^done:
    vesk.wait (%c, %x : i1, i8), ^body
  }
}

// -----

// One array element driven through two projections with equal constant
// indices is one part.
// CHECK-LABEL: hw.module @elements
// CHECK:         [[E0:%.+]] = vesk.sig.array_get %{{.+}}[%false]
// CHECK-NEXT:    vesk.process {
// CHECK:         ^bb4([[A:%.+]]: !hw.array<2xi4>):
// CHECK:           [[E:%.+]] = hw.array_get [[A]][%false]
// CHECK-NEXT:      vesk.drv [[E0]], [[E]] after {{%.+}} : i4
// CHECK-NEXT:      vesk.wait
hw.module @elements(%x: i4, %y: i4, %c: i1, %init: !hw.array<2xi4>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig %init : !hw.array<2xi4>
  %k1 = hw.constant 1 : i1
  %e1 = vesk.sig.array_get %v[%k1] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
  vesk.drv %e1, %y after %eps : i4
  vesk.process {
    cf.br ^body
  ^body:
    %i = hw.constant 0 : i1
    %e0 = vesk.sig.array_get %v[%i] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %e0, %x after %eps : i4
    cf.cond_br %c, ^again, ^done
  ^again:
    %j = hw.constant 0 : i1
    %e0b = vesk.sig.array_get %v[%j] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
    vesk.drv %e0b, %y after %eps : i4
    cf.br ^done
  ^done:
    vesk.wait (%c, %x, %y : i1, i4, i4), ^body
  }
}

// -----

// Signals driven elsewhere and driven here in two parts (v), in a part and
// as a whole (w), or in a part whose index the body computes (u) keep their
// accesses: no single part can be written back.
// CHECK-LABEL: hw.module @refused
// CHECK:         vesk.process {
// CHECK-NOT:       vesk.prb
// CHECK:           vesk.drv %{{.+}}, %x after %{{.+}} : i4
// CHECK-NEXT:      %{{.+}} = vesk.sig.extract %v
// CHECK-NEXT:      vesk.drv %{{.+}}, %x after %{{.+}} : i4
// CHECK-NEXT:      vesk.drv %w, %z after %{{.+}} : i8
// CHECK-NEXT:      %{{.+}} = vesk.sig.extract %w
// CHECK-NEXT:      vesk.drv %{{.+}}, %x after %{{.+}} : i4
// CHECK-NEXT:      hw.constant 1
// CHECK-NEXT:      %{{.+}} = comb.add %k
// CHECK-NEXT:      %{{.+}} = vesk.sig.extract %u
// CHECK-NEXT:      vesk.drv %{{.+}}, %x after %{{.+}} : i4
// CHECK-NEXT:      vesk.wait
hw.module @refused(%x: i4, %z: i8, %k: i3) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig name "v" %c0 : i8
  %w = vesk.sig name "w" %c0 : i8
  %u = vesk.sig name "u" %c0 : i8
  vesk.drv %v, %z after %eps : i8
  vesk.drv %w, %z after %eps : i8
  vesk.drv %u, %z after %eps : i8
  vesk.process {
    cf.br ^body
  ^body:
    %i0 = hw.constant 0 : i3
    %i4 = hw.constant 4 : i3
    %lo = vesk.sig.extract %v from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %lo, %x after %eps : i4
    %hi = vesk.sig.extract %v from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %hi, %x after %eps : i4
    vesk.drv %w, %z after %eps : i8
    %wlo = vesk.sig.extract %w from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %wlo, %x after %eps : i4
    %one = hw.constant 1 : i3
    %i = comb.add %k, %one : i3
    %p = vesk.sig.extract %u from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %p, %x after %eps : i4
    vesk.wait (%x : i4), ^body
  }
}

// -----

// Whether another body still writes a signal is asked as each body comes:
// the first process never suspends, so its drive is never seen and goes
// with its promotion. The second then has no other writer left and writes
// back the whole signal, not only the part it drives.
// CHECK-LABEL: hw.module @writer_gone
// CHECK:         %[[V:.+]] = vesk.sig %{{.+}} : i8
// CHECK-NEXT:    vesk.process {
// CHECK-NOT:       vesk.drv
// CHECK:         vesk.process -> i8 {
// CHECK-NOT:       vesk.sig.extract
// CHECK:           vesk.drv %[[V]], %[[NEW:.+]] after %{{.+}} : i8
// CHECK-NEXT:      vesk.wait yield (%[[NEW]] : i8)
hw.module @writer_gone(%x: i8, %y: i4) -> (i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig %c0 : i8
  vesk.process {
    cf.br ^spin
  ^spin:
    vesk.drv %v, %x after %eps : i8
    cf.br ^spin
  }
  %r = vesk.process -> i8 {
    cf.br ^body
  ^body:
    %i0 = hw.constant 0 : i3
    %lo = vesk.sig.extract %v from %i0 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %lo, %y after %eps : i4
    %w = vesk.prb %v : i8
    vesk.wait yield (%w : i8), (%y : i4), ^body
  }
  hw.output %r : i8
}
