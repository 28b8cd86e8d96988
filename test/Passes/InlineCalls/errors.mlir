// RUN: korvel-opt %s --vesk-inline-calls --split-input-file --verify-diagnostics

// A function that calls itself: the error is on the call in the copy.

func.func @self(%a: i8) -> i8 {
  // expected-error @+1 {{recursive function call cannot be inlined}}
  %0 = func.call @self(%a) : (i8) -> i8
  return %0 : i8
}
hw.module @direct(%a: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = func.call @self(%a) : (i8) -> i8
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}

// -----

// Two functions calling each other: the error is on the innermost call,
// the one in the copy of @pong that reaches @ping again.

func.func @ping(%a: i8) -> i8 {
  %0 = func.call @pong(%a) : (i8) -> i8
  return %0 : i8
}
func.func @pong(%a: i8) -> i8 {
  // expected-error @+1 {{recursive function call cannot be inlined}}
  %0 = func.call @ping(%a) : (i8) -> i8
  return %0 : i8
}
hw.module @mutual(%a: i8) -> (i8) {
  %r = vesk.process -> i8 {
    %0 = func.call @ping(%a) : (i8) -> i8
    vesk.halt %0 : i8
  }
  hw.output %r : i8
}

// -----

// A call in the graph region of a module body is refused.

func.func @id(%a: i8) -> i8 {
  return %a : i8
}
hw.module @moduleBody(%a: i8) -> (i8) {
  // expected-error-re @+1 {{{{^}}function call cannot be inlined{{$}}}}
  %0 = func.call @id(%a) : (i8) -> i8
  hw.output %0 : i8
}

// -----

// So is a call in an SSA region that no procedural op encloses.

func.func @id(%a: i8) -> i8 {
  return %a : i8
}
hw.module @notProcedural(%c: i1, %a: i8) -> (i8) {
  %0 = scf.if %c -> i8 {
    // expected-error-re @+1 {{{{^}}function call cannot be inlined{{$}}}}
    %1 = func.call @id(%a) : (i8) -> i8
    scf.yield %1 : i8
  } else {
    scf.yield %a : i8
  }
  hw.output %0 : i8
}

// -----

// A body with several blocks cannot go into a region that must keep a
// single block; the failure in the nested region fails the pass.

func.func @pick(%c: i1, %a: i8, %b: i8) -> i8 {
  cf.cond_br %c, ^t, ^f
^t:
  return %a : i8
^f:
  return %b : i8
}
hw.module @singleBlockRegion(%c: i1, %a: i8, %b: i8) -> (i8) {
  %r = vesk.combinational -> i8 {
    %0 = scf.if %c -> i8 {
      // expected-error-re @+1 {{{{^}}function call cannot be inlined{{$}}}}
      %1 = func.call @pick(%c, %a, %b) : (i1, i8, i8) -> i8
      scf.yield %1 : i8
    } else {
      scf.yield %a : i8
    }
    vesk.yield %0 : i8
  }
  hw.output %r : i8
}
