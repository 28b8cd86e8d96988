// The largest fields and any bare unit read back exactly as printed.
// RUN: korvel-opt %s | FileCheck %s
// RUN: korvel-opt %s | korvel-opt | FileCheck %s

// CHECK-LABEL: hw.module @extremes
// CHECK-NEXT:    vesk.constant_time #vesk.time<18446744073709551615fs, 4294967295d, 4294967295e>
// CHECK-NEXT:    vesk.constant_time #vesk.time<0us, 0d, 0e>
// CHECK-NEXT:    vesk.constant_time #vesk.time<7d, 1d, 2e>
hw.module @extremes() {
  %0 = vesk.constant_time #vesk.time<18446744073709551615fs, 4294967295d, 4294967295e>
  %1 = vesk.constant_time #vesk.time<0 us, 0d, 0e>
  %2 = vesk.constant_time #vesk.time<7d, 1d, 2e>
}
