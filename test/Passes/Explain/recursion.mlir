// The pipeline fails on a recursive call; the report run on the input alone
// names the call that would make it fail.
// RUN: korvel-opt %s --vesk-explain --verify-diagnostics -o /dev/null

func.func @fact(%n: i8) -> i8 {
  %one = hw.constant 1 : i8
  %m = comb.add %n, %one : i8
  %r = func.call @fact(%m) : (i8) -> i8
  return %r : i8
}

// expected-remark @below {{module recursion: 0 registers, 0 latches, 0 combinational regions; stays behavioural: 1 call}}
hw.module @recursion(%a: i8) -> (i8) {
  // expected-remark @below {{call of @fact stays: recursive call: @fact calls itself}}
  %0 = func.call @fact(%a) : (i8) -> i8
  hw.output %0 : i8
}
