// RUN: korvel-opt %s --split-input-file --vesk-hoist-signals | FileCheck %s

// The drive before the only wait becomes one process result, the value; the
// constant delay and the missing enable stay out of the results. The old
// delay constant is dead once the drive is gone.

// CHECK-LABEL: hw.module @one_wait
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %s = vesk.sig name "s" %c0_i8 : i8
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<1ns, 0d, 0e>
// CHECK-NEXT:    [[R:%.+]] = vesk.process -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      [[X:%.+]] = comb.add %v, %v : i8
// CHECK-NEXT:      vesk.wait yield ([[X]] : i8), (%v : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.drv %s, [[R]] after [[T]] : i8
// CHECK-NEXT:  }
hw.module @one_wait(%v: i8) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %t = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %x = comb.add %v, %v : i8
    vesk.drv %s, %x after %t : i8
    vesk.wait (%v : i8), ^bb1
  }
}

// -----

// A wait that does not drive the signal yields a zero and a false enable.

// CHECK-LABEL: hw.module @two_waits
// CHECK:         %s = vesk.sig name "s"
// CHECK-NEXT:    [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:    [[ZERO:%.+]] = hw.constant 0 : i8
// CHECK-NEXT:    [[FALSE:%.+]] = hw.constant false
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[R:%.+]]:2 = vesk.process -> i8, i1 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait yield (%a, [[TRUE]] : i8, i1), (%b : i1), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait yield ([[ZERO]], [[FALSE]] : i8, i1), (%a : i8), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.drv %s, [[R]]#0 after [[T]] if [[R]]#1 : i8
// CHECK-NEXT:  }
hw.module @two_waits(%a: i8, %b: i1) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
    vesk.drv %s, %a after %t : i8
    vesk.wait (%b : i1), ^bb2
  ^bb2:
    vesk.wait (%a : i8), ^bb1
  }
}

// -----

// The same constant value at every suspension, and a true enable (explicit
// at the wait, missing at the halt), give no results: the new drive uses the
// constant and has no enable. Existing results keep their place.

// CHECK-LABEL: hw.module @uniform
// CHECK:         %s = vesk.sig name "s"
// CHECK-NEXT:    [[C5:%.+]] = hw.constant 5 : i8
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[R:%.+]] = vesk.process -> i8 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      hw.constant 5 : i8
// CHECK-NEXT:      vesk.wait yield (%a : i8), (%b : i1), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      hw.constant 5 : i8
// CHECK-NEXT:      vesk.halt %a : i8
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.drv %s, [[C5]] after [[T]] : i8
// CHECK-NEXT:    hw.output [[R]] : i8
hw.module @uniform(%a: i8, %b: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %r = vesk.process -> i8 {
    cf.br ^bb1
  ^bb1:
    %c5 = hw.constant 5 : i8
    %true = hw.constant true
    vesk.drv %s, %c5 after %t if %true : i8
    vesk.wait yield (%a : i8), (%b : i1), ^bb2
  ^bb2:
    %c5b = hw.constant 5 : i8
    vesk.drv %s, %c5b after %t : i8
    vesk.halt %a : i8
  }
  hw.output %r : i8
}

// -----

// Placeholders of float and time signals are 0.0 and a zero time. Results
// follow the signals in the order of their first drive.

// CHECK-LABEL: hw.module @float_and_time
// CHECK:         [[TRUE:%.+]] = hw.constant true
// CHECK-NEXT:    [[FZERO:%.+]] = arith.constant 0.000000e+00 : f32
// CHECK-NEXT:    [[FALSE:%.+]] = hw.constant false
// CHECK-NEXT:    [[TZERO:%.+]] = vesk.constant_time #vesk.time<0ns, 0d, 0e>
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[R:%.+]]:4 = vesk.process -> f32, i1, !vesk.time, i1 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.wait yield (%a, [[TRUE]], %d, [[TRUE]] : f32, i1, !vesk.time, i1), (%b : i1), ^bb2
// CHECK-NEXT:    ^bb2:
// CHECK-NEXT:      vesk.wait yield ([[FZERO]], [[FALSE]], [[TZERO]], [[FALSE]] : f32, i1, !vesk.time, i1), (%b : i1), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.drv %f, [[R]]#0 after [[T]] if [[R]]#1 : f32
// CHECK-NEXT:    vesk.drv %tm, [[R]]#2 after [[T]] if [[R]]#3 : !vesk.time
hw.module @float_and_time(%a: f32, %d: !vesk.time, %b: i1) {
  %f0 = arith.constant 1.0 : f32
  %t0 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %f = vesk.sig name "f" %f0 : f32
  %tm = vesk.sig name "tm" %t0 : !vesk.time
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %f, %a after %t : f32
    vesk.drv %tm, %d after %t : !vesk.time
    vesk.wait (%b : i1), ^bb2
  ^bb2:
    vesk.wait (%b : i1), ^bb1
  }
}

// -----

// Integer zeros are made per suspension; a type that is not an integer gets
// its zero through a bitcast.

// CHECK-LABEL: hw.module @struct_zero
// CHECK:         [[Z0:%.+]] = hw.constant 0 : i9
// CHECK-NEXT:    [[B0:%.+]] = hw.bitcast [[Z0]] : (i9) -> !hw.struct<x: i1, y: i8>
// CHECK-NEXT:    [[FALSE:%.+]] = hw.constant false
// CHECK-NEXT:    [[Z1:%.+]] = hw.constant 0 : i9
// CHECK-NEXT:    [[B1:%.+]] = hw.bitcast [[Z1]] : (i9) -> !hw.struct<x: i1, y: i8>
// CHECK-NEXT:    [[TRUE:%.+]] = hw.constant true
// CHECK:         vesk.wait yield ([[B0]], [[FALSE]] : !hw.struct<x: i1, y: i8>, i1), ^bb2
// CHECK:         vesk.wait yield ([[B1]], [[FALSE]] : !hw.struct<x: i1, y: i8>, i1), ^bb3
// CHECK:         vesk.wait yield (%v, [[TRUE]] : !hw.struct<x: i1, y: i8>, i1), ^bb1
hw.module @struct_zero(%v: !hw.struct<x: i1, y: i8>) {
  %s = vesk.sig name "s" %v : !hw.struct<x: i1, y: i8>
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.wait ^bb2
  ^bb2:
    vesk.wait ^bb3
  ^bb3:
    vesk.drv %s, %v after %t : !hw.struct<x: i1, y: i8>
    vesk.wait ^bb1
  }
}

// -----

// A call between the drive and the wait keeps the drive in the process.

// CHECK-LABEL: hw.module @effect_after
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %s = vesk.sig name "s" %c0_i8 : i8
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.drv %s, %a after [[T]] : i8
// CHECK-NEXT:      func.call @effect() : () -> ()
// CHECK-NEXT:      vesk.wait (%b : i1), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:  }
func.func private @effect()
hw.module @effect_after(%a: i8, %b: i1) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %a after %t : i8
    func.call @effect() : () -> ()
    vesk.wait (%b : i1), ^bb1
  }
}

// -----

// Two drives of one signal before a wait: with different time values (even
// equal constants) the signal stays; with the same time and enable the later
// drive is hoisted and the overridden one is dropped.

// CHECK-LABEL: hw.module @two_drives
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %s = vesk.sig name "s" %c0_i8 : i8
// CHECK-NEXT:    %r = vesk.sig name "r" %c0_i8 : i8
// CHECK-NEXT:    [[T1:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[T2:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    [[R:%.+]]:2 = vesk.process -> i8, i1 {
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      vesk.drv %s, %a after [[T1]] : i8
// CHECK-NEXT:      vesk.drv %s, %c0_i8 after [[T2]] : i8
// CHECK-NEXT:      [[X:%.+]] = comb.add %a, %a : i8
// CHECK-NEXT:      vesk.wait yield ([[X]], %b : i8, i1), (%b : i1), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:    vesk.drv %r, [[R]]#0 after [[T]] if [[R]]#1 : i8
// CHECK-NEXT:  }
hw.module @two_drives(%a: i8, %b: i1) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %r = vesk.sig name "r" %c0 : i8
  %t1 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %t2 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %a after %t1 : i8
    vesk.drv %r, %a after %t1 if %b : i8
    vesk.drv %s, %c0 after %t2 : i8
    %x = comb.add %a, %a : i8
    vesk.drv %r, %x after %t1 if %b : i8
    vesk.wait (%b : i1), ^bb1
  }
}

// -----

// A signal with a drive the collection does not reach stays entirely in the
// process: %s is also driven in a block that ends in a branch, %r also in a
// nested region. %p is reached through a projection and %u has no width;
// neither is a candidate.

// CHECK-LABEL: hw.module @not_hoisted
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %c0_i3 = hw.constant 0 : i3
// CHECK-NEXT:    %s = vesk.sig name "s" %c0_i8 : i8
// CHECK-NEXT:    %r = vesk.sig name "r" %c0_i8 : i8
// CHECK-NEXT:    %p = vesk.sig name "p" %c0_i8 : i8
// CHECK-NEXT:    %u = vesk.sig name "u" %i : index
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      vesk.drv %s, %a after [[T]] : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      scf.if %b {
// CHECK-NEXT:        vesk.drv %r, %c0_i8 after [[T]] : i8
// CHECK-NEXT:      }
// CHECK-NEXT:      [[LO:%.+]] = vesk.sig.extract %p from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT:      vesk.drv %s, %a after [[T]] : i8
// CHECK-NEXT:      vesk.drv %r, %a after [[T]] : i8
// CHECK-NEXT:      vesk.drv %p, %a after [[T]] : i8
// CHECK-NEXT:      vesk.drv %u, %i after [[T]] : index
// CHECK-NEXT:      vesk.wait (%b : i1), ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @not_hoisted(%a: i8, %b: i1, %i: index) {
  %c0 = hw.constant 0 : i8
  %c0_i3 = hw.constant 0 : i3
  %s = vesk.sig name "s" %c0 : i8
  %r = vesk.sig name "r" %c0 : i8
  %p = vesk.sig name "p" %c0 : i8
  %u = vesk.sig name "u" %i : index
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.process {
    vesk.drv %s, %a after %t : i8
    cf.br ^bb1
  ^bb1:
    scf.if %b {
      vesk.drv %r, %c0 after %t : i8
    }
    %lo = vesk.sig.extract %p from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %s, %a after %t : i8
    vesk.drv %r, %a after %t : i8
    vesk.drv %p, %a after %t : i8
    vesk.drv %u, %i after %t : index
    vesk.wait (%b : i1), ^bb1
  }
}

// -----

// A process that never suspends is left alone.

// CHECK-LABEL: hw.module @no_suspension
// CHECK-NEXT:    %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:    %s = vesk.sig name "s" %c0_i8 : i8
// CHECK-NEXT:    [[T:%.+]] = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:    vesk.process {
// CHECK-NEXT:      vesk.drv %s, %a after [[T]] : i8
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    ^bb1:
// CHECK-NEXT:      cf.br ^bb1
// CHECK-NEXT:    }
// CHECK-NEXT:  }
hw.module @no_suspension(%a: i8) {
  %c0 = hw.constant 0 : i8
  %s = vesk.sig name "s" %c0 : i8
  %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.process {
    vesk.drv %s, %a after %t : i8
    cf.br ^bb1
  ^bb1:
    cf.br ^bb1
  }
}

// -----

// A fixed part of a signal, defined outside the process, is hoisted like a
// signal: its drive moves out, fed by one result per operand that is not
// the same constant everywhere.

// CHECK-LABEL: hw.module @part
// CHECK:         [[HI:%.+]] = vesk.sig.extract %v
// CHECK:         [[R:%.+]]:2 = vesk.process -> i4, i1 {
// CHECK-NOT:       vesk.drv
// CHECK:           vesk.wait yield (%x, %c : i4, i1)
// CHECK:         vesk.drv [[HI]], [[R]]#0 after {{%.+}} if [[R]]#1 : i4
hw.module @part(%x: i4, %c: i1) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig name "v" %c0 : i8
  %i4 = hw.constant 4 : i3
  %hi = vesk.sig.extract %v from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %hi, %x after %eps if %c : i4
    vesk.wait (%x, %c : i4, i1), ^bb1
  }
}

// -----

// Drives of one signal through two references overwrite each other in the
// order they stand; outside the process that order would be lost, so
// neither moves.

// CHECK-LABEL: hw.module @two_refs
// CHECK:         vesk.process {
// CHECK:           vesk.drv %v, %y
// CHECK-NEXT:      vesk.drv {{%.+}}, %x
// CHECK-NEXT:      vesk.wait (%x, %y : i4, i8), ^bb1
hw.module @two_refs(%x: i4, %y: i8) {
  %c0 = hw.constant 0 : i8
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v = vesk.sig name "v" %c0 : i8
  %i4 = hw.constant 4 : i3
  %hi = vesk.sig.extract %v from %i4 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %v, %y after %eps : i8
    vesk.drv %hi, %x after %eps : i4
    vesk.wait (%x, %y : i4, i8), ^bb1
  }
}

// -----

// A drive in a process writes the bits its index selects when it runs; a
// drive outside would follow the index and write the same value again where
// the index moves to. So a part chosen at run time stays in the process, and
// with it every other drive of that signal, whose order against it counts,
// as does the order against a drive through a slice.

// CHECK-LABEL: hw.module @moving_parts
// CHECK:         vesk.process {
// CHECK-NEXT:      vesk.drv [[BITS:%.+]], %x after {{%.+}} : i4
// CHECK-NEXT:      vesk.halt
// CHECK-NEXT:    }
// CHECK-NOT:     vesk.drv [[BITS]]
// CHECK:         vesk.process {
// CHECK:           vesk.drv %w, %y
// CHECK-NEXT:      vesk.drv {{%.+}}, %x
// CHECK-NEXT:      vesk.wait (%x, %y : i4, i8), ^bb1
// CHECK:         vesk.process {
// CHECK:           vesk.drv %a, %arr
// CHECK-NEXT:      vesk.drv {{%.+}}, %y
// CHECK-NEXT:      vesk.wait (%arr, %y : !hw.array<4xi8>, i8), ^bb1
// CHECK:         vesk.process {
// CHECK:           vesk.drv %b, %arr
// CHECK-NEXT:      vesk.drv {{%.+}}, %pair
// CHECK-NEXT:      vesk.wait (%arr, %pair : !hw.array<4xi8>, !hw.array<2xi8>), ^bb1
// CHECK:         vesk.prb
hw.module @moving_parts(%x: i4, %y: i8, %i: i3, %j: i2, %arr: !hw.array<4xi8>, %pair: !hw.array<2xi8>) -> (i8) {
  %c0 = hw.constant 0 : i8
  %c0_32 = hw.constant 0 : i32
  %zero = hw.bitcast %c0_32 : (i32) -> !hw.array<4xi8>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  // written once, at time 0, at the bits %i selects then
  %v = vesk.sig name "v" %c0 : i8
  %bits = vesk.sig.extract %v from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.process {
    vesk.drv %bits, %x after %ns : i4
    vesk.halt
  }
  // a whole signal and a part of it at a bit chosen at run time
  %w = vesk.sig name "w" %c0 : i8
  %wbits = vesk.sig.extract %w from %i : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %w, %y after %eps : i8
    vesk.drv %wbits, %x after %eps : i4
    vesk.wait (%x, %y : i4, i8), ^bb1
  }
  // a whole array and an element chosen at run time
  %a = vesk.sig name "a" %zero : !hw.array<4xi8>
  %elem = vesk.sig.array_get %a[%j] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %a, %arr after %eps : !hw.array<4xi8>
    vesk.drv %elem, %y after %eps : i8
    vesk.wait (%arr, %y : !hw.array<4xi8>, i8), ^bb1
  }
  // a whole array and a slice of it
  %b = vesk.sig name "b" %zero : !hw.array<4xi8>
  %c1_2 = hw.constant 1 : i2
  %mid = vesk.sig.array_slice %b[%c1_2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %b, %arr after %eps : !hw.array<4xi8>
    vesk.drv %mid, %pair after %eps : !hw.array<2xi8>
    vesk.wait (%arr, %pair : !hw.array<4xi8>, !hw.array<2xi8>), ^bb1
  }
  %o = vesk.prb %v : i8
  hw.output %o : i8
}
