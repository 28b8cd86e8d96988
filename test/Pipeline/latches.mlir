// Two conditional assignments in one process give one enabled drive, and one
// latch that the later assignment wins: the enable is `b | a`, the data
// `b ? y : (a ? x : _)`.
// RUN: korvel-opt %s --vesk-to-structural | FileCheck %s
// RUN: korvel-opt %s --vesk-to-structural -o %t.mlir
// RUN: korvel-sim --compare %s %t.mlir --top two_assign --random 1 --steps 2000
// RUN: korvel-sim --compare %s %t.mlir --top two_assign --random 2 --steps 2000 --same-slot

// CHECK-LABEL: hw.module @two_assign
// CHECK-NOT: vesk.
// CHECK-DAG: %[[X:.+]] = comb.mux %a_in, %x_in, %{{.+}} : i4
// CHECK-DAG: %[[D:.+]] = comb.mux %b_in, %y_in, %[[X]] : i4
// CHECK-DAG: %[[E:.+]] = comb.mux %b_in, %true, %a_in : i1
// CHECK: seq.latch %[[D]] enable %[[E]] {name = "q"} : i4
// always @* begin if (a) q = x; if (b) q = y; end
hw.module @two_assign(%a_in: i1, %b_in: i1, %x_in: i4, %y_in: i4) -> (i4) {
  %false = hw.constant false
  %c0 = hw.constant 0 : i4
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %a = vesk.sig name "a" %false : i1
  %b = vesk.sig name "b" %false : i1
  %x = vesk.sig name "x" %c0 : i4
  %y = vesk.sig name "y" %c0 : i4
  %q = vesk.sig name "q" %c0 : i4
  vesk.drv %a, %a_in after %eps : i1
  vesk.drv %b, %b_in after %eps : i1
  vesk.drv %x, %x_in after %eps : i4
  vesk.drv %y, %y_in after %eps : i4
  vesk.process {
    cf.br ^body
  ^body:
    %av = vesk.prb %a : i1
    %bv = vesk.prb %b : i1
    %xv = vesk.prb %x : i4
    %yv = vesk.prb %y : i4
    cf.cond_br %av, ^t1, ^j1
  ^t1:
    vesk.drv %q, %xv after %eps : i4
    cf.br ^j1
  ^j1:
    cf.cond_br %bv, ^t2, ^j2
  ^t2:
    vesk.drv %q, %yv after %eps : i4
    cf.br ^j2
  ^j2:
    vesk.wait (%av, %bv, %xv, %yv : i1, i1, i4, i4), ^body
  }
  %out = vesk.prb %q : i4
  hw.output %out : i4
}
