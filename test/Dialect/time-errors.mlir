// A time whose unit is not a bare identifier, or whose fields are negative
// or too wide, is refused at the offending field instead of being wrapped or
// printed in a form that does not read back.
// RUN: korvel-opt %s --split-input-file --verify-diagnostics

hw.module @quoted_unit() {
  // expected-error @+1 {{time unit must be a bare identifier}}
  %0 = vesk.constant_time #vesk.time<1"ns x", 0d, 0e>
}

// -----

hw.module @missing_unit() {
  // expected-error @+1 {{expected a time unit}}
  %0 = vesk.constant_time #vesk.time<1, 0d, 0e>
}

// -----

hw.module @negative_time() {
  // expected-error @+1 {{time must not be negative}}
  %0 = vesk.constant_time #vesk.time<-1ns, 0d, 0e>
}

// -----

hw.module @negative_delta() {
  // expected-error @+1 {{delta must not be negative}}
  %0 = vesk.constant_time #vesk.time<0ns, -1d, 0e>
}

// -----

hw.module @negative_epsilon() {
  // expected-error @+1 {{epsilon must not be negative}}
  %0 = vesk.constant_time #vesk.time<0ns, 0d, -1e>
}

// -----

hw.module @wide_time(%a: i8) {
  // expected-error @+1 {{time does not fit in 64 bits}}
  %0 = vesk.delay %a by #vesk.time<18446744073709551616ns, 0d, 0e> : i8
}

// -----

hw.module @wide_delta() {
  // expected-error @+1 {{delta does not fit in 32 bits}}
  %0 = vesk.constant_time #vesk.time<0ns, 4294967296d, 0e>
}
