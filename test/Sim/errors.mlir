// RUN: split-file %s %t
// Every error exits 2 and names the op's location where there is one.
// RUN: sh -c 'korvel-sim %t/unknown.mlir --stimulus %t/ok.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=UNKNOWN
// RUN: sh -c 'korvel-sim %t/coroutine.mlir --stimulus %t/ok.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=COROUTINE
// RUN: sh -c 'korvel-sim %t/endless.mlir --stimulus %t/ok.stim --step-limit 1000; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=ENDLESS
// RUN: sh -c 'korvel-sim %t/oscillate.mlir --stimulus %t/ok.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=OSCILLATE
// RUN: sh -c 'korvel-sim %t/cycle.mlir --stimulus %t/ok.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=CYCLE
// RUN: sh -c 'korvel-sim %t/ok.mlir --stimulus %t/late.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=LATE
// RUN: sh -c 'korvel-sim %t/ok.mlir --stimulus %t/name.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=NAME
// RUN: sh -c 'korvel-sim %t/ok.mlir --stimulus %t/wide.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=WIDE
// RUN: sh -c 'korvel-sim %t/ok.mlir --stimulus %t/field.stim; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=FIELD

// UNKNOWN: unknown.mlir:3:8: error: the simulator cannot run 'arith.addf'
// UNKNOWN: exit 2
// COROUTINE: coroutine.mlir:2:3: error: vesk.coroutine has no run-time meaning
// COROUTINE: exit 2
// ENDLESS: endless.mlir:{{[5-7]}}:{{[0-9]+}}: error: step limit: 1000 operations ran without the process suspending
// ENDLESS: exit 2
// OSCILLATE: error: time 0fs did not settle after 10000 delta and epsilon steps (zero-delay oscillation)
// OSCILLATE: exit 2
// CYCLE: cycle.mlir:2:8: error: zero-delay cycle: this value depends on itself
// CYCLE: exit 2
// LATE: late.stim: stimulus line 2: time 10 is not after the previous line's 10
// LATE: exit 2
// NAME: name.stim: stimulus line 1: no input named 'b'
// NAME: exit 2
// WIDE: wide.stim: stimulus line 2: '0x1f' is not a value of 4 bits for 'a'
// WIDE: exit 2
// FIELD: field.stim: stimulus line 1: expected <input>=<value>, got 'a'
// FIELD: exit 2

//--- ok.stim
# a comment line, then one at time 0
0 a=0b1   # values may be binary,
10 a=0xf  # hex
20 a=3    # or decimal

//--- late.stim
10 a=1
10 a=2

//--- name.stim
10 b=1

//--- wide.stim
10 a=15
20 a=0x1f

//--- field.stim
10 a

//--- ok.mlir
hw.module @ok(%a: i4) -> (i4) {
  hw.output %a : i4
}

//--- unknown.mlir
hw.module @unknown(%a: i4) -> (i4) {
  %c = arith.constant 1.0 : f32
  %d = arith.addf %c, %c : f32
  hw.output %a : i4
}

//--- coroutine.mlir
hw.module @coroutine(%a: i4) -> (i4) {
  vesk.coroutine {
    vesk.halt
  }
  hw.output %a : i4
}

//--- endless.mlir
hw.module @endless(%a: i4) -> (i4) {
  vesk.process {
    cf.br ^loop
  ^loop:
    %one = hw.constant 1 : i4
    %x = comb.add %a, %one : i4
    cf.br ^loop
  }
  hw.output %a : i4
}

//--- oscillate.mlir
hw.module @oscillate(%a: i4) -> (i1) {
  %false = hw.constant false
  %true = hw.constant true
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %s = vesk.sig name "s" %false : i1
  %v = vesk.prb %s : i1
  %n = comb.xor %v, %true : i1
  vesk.drv %s, %n after %eps : i1
  hw.output %v : i1
}

//--- cycle.mlir
hw.module @cycle(%a: i4) -> (i4) {
  %x = comb.add %x, %a : i4
  hw.output %x : i4
}
