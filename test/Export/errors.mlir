// RUN: korvel-translate %s --export-verilog --split-input-file --verify-diagnostics

// The first behavioural op of a module is reported, and only that one.
hw.module @process(%clk: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  // expected-error @+1 {{cannot export behavioural op 'vesk.sig' to Verilog; lower the module to structural IR first}}
  %q = vesk.sig name "q" %c0 : i8
  vesk.process {
    vesk.halt
  }
  %v = vesk.prb %q : i8
  hw.output %v : i8
}

// -----

func.func @f(%x: i8) -> i8 {
  return %x : i8
}

hw.module @call(%a: i8) -> (i8) {
  // expected-error @+1 {{cannot export behavioural op 'func.call' to Verilog}}
  %0 = func.call @f(%a) : (i8) -> i8
  hw.output %0 : i8
}

// -----

hw.module @scf(%c: i1, %a: i8) -> (i8) {
  // expected-error @+1 {{cannot export behavioural op 'scf.if' to Verilog}}
  %0 = scf.if %c -> i8 {
    scf.yield %a : i8
  } else {
    scf.yield %a : i8
  }
  hw.output %0 : i8
}

// -----

hw.module @combinational(%a: i8) -> (i8) {
  // expected-error @+1 {{cannot export behavioural op 'vesk.combinational' to Verilog}}
  %0 = vesk.combinational -> i8 {
    vesk.yield %a : i8
  }
  hw.output %0 : i8
}

// -----

hw.module @foreign(%a: i8) -> (i8) {
  // expected-error @+1 {{cannot export op 'arith.addi' to Verilog}}
  %0 = arith.addi %a, %a : i8
  hw.output %0 : i8
}

// -----

// expected-error @+1 {{cannot export input 0 of type '!vesk.ref<i8>': it has no bit width}}
hw.module @ref_port(%s: !vesk.ref<i8>) {
}

// -----

// expected-error @+1 {{cannot export output 0 of type 'f32': it has no bit width}}
hw.module @float_port() -> (f32) {
  %x = arith.constant 1.0 : f32
  hw.output %x : f32
}
