// The call verifier already rejects these callees; parse without it to see
// that the pass refuses them rather than crashing.
// RUN: korvel-opt %s --vesk-inline-calls --split-input-file --verify-diagnostics --mlir-very-unsafe-disable-verifier-on-parsing

// expected-note @+1 {{call target defined here}}
hw.module @other(%a: i8) -> (i8) {
  hw.output %a : i8
}
hw.module @callsModule(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    // expected-error @+1 {{function call cannot be inlined: call target is not a regular function}}
    %0 = func.call @other(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}

// -----

// The name is looked up at the top level; here it names a nested symbol
// table, not the function inside it.

// expected-note @+1 {{call target defined here}}
module @lib {
  func.func @lib(%a: i8) -> i8 {
    return %a : i8
  }
}
hw.module @callsTable(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    // expected-error @+1 {{function call cannot be inlined: call target is not a regular function}}
    %0 = func.call @lib(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}

// -----

// A name that resolves to nothing: no note.

hw.module @callsNothing(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    // expected-error @+1 {{function call cannot be inlined: call target is not a regular function}}
    %0 = func.call @missing(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}

// -----

// Operands that do not match the callee's arguments.

func.func @two(%a: i8, %b: i8) -> i8 {
  return %a : i8
}
hw.module @badSignature(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    // expected-error-re @+1 {{{{^}}function call cannot be inlined{{$}}}}
    %0 = func.call @two(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}
