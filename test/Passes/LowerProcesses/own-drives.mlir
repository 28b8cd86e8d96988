// RUN: korvel-opt %s --split-input-file --vesk-lower-processes | FileCheck %s

// A process whose drives depend on the value its own drives left behind
// holds state, even when its wait observes that value: it stays a process.

// The partial write `y[0] = a; if (s) y[1] = b;` after mem2reg and signal
// hoisting: the held bit comes from the probe of y that the wait observes.
// CHECK-LABEL: hw.module @hold
// CHECK:         vesk.process -> i2
// CHECK-NOT:     vesk.combinational
hw.module @hold(%a: i1, %b: i1, %s: i1) {
  %c0 = hw.constant 0 : i2
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %y = vesk.sig name "y" %c0 : i2
  %yv = vesk.prb %y : i2
  %r = vesk.process -> i2 {
    cf.br ^body
  ^resume:
    cf.br ^body
  ^body:
    %y1 = comb.extract %yv from 1 : (i2) -> i1
    %held = comb.concat %y1, %a : i1, i1
    cf.cond_br %s, ^then, ^join(%held : i2)
  ^then:
    %set = comb.concat %b, %a : i1, i1
    cf.br ^join(%set : i2)
  ^join(%v: i2):
    vesk.wait yield (%v : i2), (%a, %b, %s, %yv : i1, i1, i1, i2), ^resume
  }
  vesk.drv %y, %r after %eps : i2
}

// -----

// Read through an array element outside, written as a whole inside; read as
// a whole, written through a struct field inside; read only in a branch
// condition. Each is state.
// CHECK-LABEL: hw.module @shapes
// CHECK-COUNT-3: vesk.process
// CHECK-NOT:     vesk.combinational
hw.module @shapes(%a: i4, %f: i1, %k: i1, %ia: !hw.array<2xi4>, %is: !hw.struct<p: i1, q: i1>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %arr = vesk.sig %ia : !hw.array<2xi4>
  %e1 = vesk.sig.array_get %arr[%k] : (!vesk.ref<!hw.array<2xi4>>, i1) -> !vesk.ref<i4>
  %e1v = vesk.prb %e1 : i4
  %r = vesk.process -> !hw.array<2xi4> {
    cf.br ^body
  ^body:
    %n = hw.array_create %e1v, %a : i4
    vesk.wait yield (%n : !hw.array<2xi4>), (%a, %e1v : i4, i4), ^body
  }
  vesk.drv %arr, %r after %eps : !hw.array<2xi4>

  %st = vesk.sig %is : !hw.struct<p: i1, q: i1>
  %stv = vesk.prb %st : !hw.struct<p: i1, q: i1>
  vesk.process {
    cf.br ^body
  ^body:
    %p = hw.struct_extract %stv["p"] : !hw.struct<p: i1, q: i1>
    %q = vesk.sig.struct_extract %st["q"] : !vesk.ref<!hw.struct<p: i1, q: i1>>
    vesk.drv %q, %p after %eps : i1
    vesk.wait (%stv : !hw.struct<p: i1, q: i1>), ^body
  }

  %c0 = hw.constant 0 : i4
  %g = vesk.sig %c0 : i4
  %gv = vesk.prb %g : i4
  %r2 = vesk.process -> i4 {
    cf.br ^body
  ^body:
    %z = hw.constant 0 : i4
    %ne = comb.icmp ne %gv, %z : i4
    cf.cond_br %ne, ^one, ^join(%a : i4)
  ^one:
    cf.br ^join(%z : i4)
  ^join(%v: i4):
    vesk.wait yield (%v : i4), (%a, %gv : i4, i4), ^body
  }
  vesk.drv %g, %r2 after %eps : i4
}

// -----

// Two signals that each take the other's old value: a cycle through the
// process, state as much as a signal reading itself.
// CHECK-LABEL: hw.module @swap
// CHECK:         vesk.process -> i4, i4
// CHECK-NOT:     vesk.combinational
hw.module @swap(%init: i4) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %x = vesk.sig %init : i4
  %y = vesk.sig %init : i4
  %xv = vesk.prb %x : i4
  %yv = vesk.prb %y : i4
  %r:2 = vesk.process -> i4, i4 {
    cf.br ^body
  ^body:
    vesk.wait yield (%yv, %xv : i4, i4), (%xv, %yv : i4, i4), ^body
  }
  vesk.drv %x, %r#0 after %eps : i4
  vesk.drv %y, %r#1 after %eps : i4
}

// -----

// Reading the old value of a signal it drives is fine where no drive depends
// on it: `z = y; y = a;` settles to z = a.
// CHECK-LABEL: hw.module @read_then_write
// CHECK:         vesk.combinational -> i4, i4
// CHECK-NOT:     vesk.process
hw.module @read_then_write(%a: i4, %init: i4) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %y = vesk.sig %init : i4
  %z = vesk.sig %init : i4
  %yv = vesk.prb %y : i4
  %r:2 = vesk.process -> i4, i4 {
    cf.br ^body
  ^body:
    vesk.wait yield (%yv, %a : i4, i4), (%a, %yv : i4, i4), ^body
  }
  vesk.drv %z, %r#0 after %eps : i4
  vesk.drv %y, %r#1 after %eps : i4
}

// -----

// The same hold after signal promotion, when the process's result took the
// place of its signal: the body reads what the process yielded last.
// Lowered, it would be a loop of logic with no storage.
// CHECK-LABEL: hw.module @reads_own_result
// CHECK:         %[[Y:.+]] = vesk.process -> i2
// CHECK:           comb.extract %[[Y]] from 1
// CHECK-NOT:     vesk.combinational
hw.module @reads_own_result(%a_in: i1, %b_in: i1, %s_in: i1) -> (i2) {
  %0 = vesk.process -> i2 {
    cf.br ^bb1
  ^bb1:
    %1 = comb.extract %0 from 1 : (i2) -> i1
    %2 = comb.concat %1, %a_in : i1, i1
    cf.cond_br %s_in, ^bb2, ^bb3(%2 : i2)
  ^bb2:
    %3 = comb.concat %b_in, %a_in : i1, i1
    cf.br ^bb3(%3 : i2)
  ^bb3(%4: i2):
    vesk.wait yield (%4 : i2), (%a_in, %b_in, %s_in, %0 : i1, i1, i1, i2), ^bb1
  }
  hw.output %0 : i2
}

// -----

// The same when the held bit is taken from the result outside the process.
// CHECK-LABEL: hw.module @reads_own_result_outside
// CHECK:         %[[HI:.+]] = comb.extract %[[Y:.+]] from 1
// CHECK:         %[[Y]] = vesk.process -> i2
// CHECK:           comb.concat %[[HI]], %a_in
// CHECK-NOT:     vesk.combinational
hw.module @reads_own_result_outside(%a_in: i1, %b_in: i1, %s_in: i1) -> (i2) {
  %hi = comb.extract %0 from 1 : (i2) -> i1
  %0 = vesk.process -> i2 {
    cf.br ^bb1
  ^bb1:
    %2 = comb.concat %hi, %a_in : i1, i1
    cf.cond_br %s_in, ^bb2, ^bb3(%2 : i2)
  ^bb2:
    %3 = comb.concat %b_in, %a_in : i1, i1
    cf.br ^bb3(%3 : i2)
  ^bb3(%4: i2):
    vesk.wait yield (%4 : i2), (%a_in, %b_in, %s_in, %hi : i1, i1, i1, i1), ^bb1
  }
  hw.output %0 : i2
}
