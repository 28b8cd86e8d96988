// The canonicalization patterns of vesk.
// RUN: korvel-opt %s --canonicalize="test-convergence" | FileCheck %s

// A drive under an enable drops a mux on the enable or its negation (negated
// either way): the arm it drops is chosen only where nothing is driven.
// Without an enable, or with a mux on something else, the drive stays.
// CHECK-LABEL: hw.module @drive_of_hold_mux
// CHECK: %[[T:.+]] = vesk.constant_time
// CHECK-DAG: %[[NEN:.+]] = comb.xor %en, %true : i1
// CHECK-DAG: vesk.drv %s0, %a after %[[T]] if %en : i8
// CHECK-DAG: vesk.drv %s1, %b after %[[T]] if %en : i8
// CHECK-DAG: vesk.drv %s2, %b after %[[T]] if %[[NEN]] : i8
// CHECK-DAG: %[[M:.+]] = comb.mux %en, %a, %b : i8
// CHECK-DAG: vesk.drv %s3, %[[M]] after %[[T]] : i8
// CHECK-DAG: %[[OTHER:.+]] = comb.mux %c, %a, %b : i8
// CHECK-DAG: vesk.drv %s4, %[[OTHER]] after %[[T]] if %en : i8
hw.module @drive_of_hold_mux(%en: i1, %c: i1, %a: i8, %b: i8,
                             %s0: !vesk.ref<i8>, %s1: !vesk.ref<i8>,
                             %s2: !vesk.ref<i8>, %s3: !vesk.ref<i8>,
                             %s4: !vesk.ref<i8>) {
  %true = hw.constant true
  %t = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %nen = comb.xor %en, %true : i1
  %on = comb.mux %en, %a, %b : i8
  vesk.drv %s0, %on after %t if %en : i8
  %off = comb.mux %nen, %a, %b : i8
  vesk.drv %s1, %off after %t if %en : i8
  vesk.drv %s2, %on after %t if %nen : i8
  vesk.drv %s3, %on after %t : i8
  %other = comb.mux %c, %a, %b : i8
  vesk.drv %s4, %other after %t if %en : i8
}
