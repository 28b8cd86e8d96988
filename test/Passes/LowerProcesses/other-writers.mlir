// RUN: korvel-opt %s --split-input-file --vesk-lower-processes | FileCheck %s
// RUN: korvel-opt %s --split-input-file --vesk-explain -o /dev/null 2>&1 | FileCheck %s --check-prefix=WHY

// A process drives on every run, even a value it drove before, and so takes
// bits back from any other writer of them; a combinational region asserts
// only what changes. So a process stays one where another drive may write
// its bits (@shared: the continuous drive of z, which the process undoes
// whenever y alone changes), and lowers where the other drive writes other
// bits (@disjoint) or is never enabled (@never).

// CHECK-LABEL: hw.module @shared(
// CHECK-NOT:     vesk.combinational
// CHECK:         vesk.process {
hw.module @shared(%x: i1, %y: i1, %z: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %z after %eps : i1
  // WHY: [[@LINE+1]]:{{[0-9]+}}: remark: {{.*}}another drive may write bits it drives
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : i1
    vesk.wait (%x, %y : i1, i1), ^bb1
  }
  %v = vesk.prb %s : i1
  hw.output %v : i1
}

// -----

// CHECK-LABEL: hw.module @disjoint(
// CHECK-NOT:     vesk.process
// CHECK:         vesk.combinational {
// CHECK:           vesk.drv
// CHECK:           vesk.yield
hw.module @disjoint(%x: i4, %y: i1, %z: i4) -> (i8) {
  %c0 = hw.constant 0 : i8
  %c0_i3 = hw.constant 0 : i3
  %c4_i3 = hw.constant 4 : i3
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %c0 : i8
  %hi = vesk.sig.extract %s from %c4_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %hi, %z after %eps : i4
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %lo = vesk.sig.extract %s from %c0_i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    vesk.drv %lo, %x after %eps : i4
    vesk.wait (%x, %y : i4, i1), ^bb1
  }
  %v = vesk.prb %s : i8
  hw.output %v : i8
}

// -----

// CHECK-LABEL: hw.module @never(
// CHECK-NOT:     vesk.process
// CHECK:         vesk.combinational {
hw.module @never(%x: i1, %y: i1, %z: i1) -> (i1) {
  %false = hw.constant false
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  vesk.drv %s, %z after %eps if %false : i1
  vesk.process {
    cf.br ^bb1
  ^bb1:
    vesk.drv %s, %x after %eps : i1
    vesk.wait (%x, %y : i1, i1), ^bb1
  }
  %v = vesk.prb %s : i1
  hw.output %v : i1
}
