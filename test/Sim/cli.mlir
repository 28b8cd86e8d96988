// RUN: split-file %s %t
// A generated stimulus written out and replayed gives the same trace, and
// the same seed gives the same stimulus.
// RUN: korvel-sim %t/counter.mlir --random 7 --steps 40 --period 5 --write-stimulus %t/gen.stim > %t/random.out
// RUN: korvel-sim %t/counter.mlir --stimulus %t/gen.stim > %t/replay.out
// RUN: diff %t/random.out %t/replay.out
// RUN: FileCheck %s --check-prefix=STIM < %t/gen.stim
// STIM:      # clock-like inputs: clk
// STIM-NEXT: # warm-up: the first 3 lines
// The warm-up changes the data input, then gives the clock an edge each way,
// each in a slot of its own; the first line is at the period.
// STIM-NEXT: 5 en=0x1
// STIM-NEXT: 10 clk=0x1
// STIM-NEXT: 15 clk=0x0
// After it, clock and data lines alternate and never share a slot.
// STIM-NEXT: 20 clk=0x1
// STIM-NEXT: 25 en=
// STIM-NEXT: 30 clk=0x0
// STIM-NOT:  clk={{.*}} en=
// RUN: FileCheck %s --check-prefix=RANDOM < %t/random.out
// RANDOM:      5 out0=0x0
// RANDOM-NEXT: 10 out0=0x1
// RANDOM-NEXT: 15 out0=0x1
// RANDOM-COUNT-37: {{^[0-9]+ out0=0x[0-9a-f]+$}}

// With --same-slot, data and clocks change together.
// RUN: korvel-sim %t/counter.mlir --random 7 --steps 40 --same-slot --write-stimulus - > %t/same.out
// RUN: FileCheck %s --check-prefix=SAME < %t/same.out
// SAME: clk=0x1 en=

// Comparison: 0 when equal, 1 with the first differing step of both, 2 when
// the ports differ.
// RUN: sh -c 'korvel-sim --compare %t/counter.mlir %t/counter_reg.mlir --top counter --random 3 --steps 100; echo "exit $?"' | FileCheck %s --check-prefix=EQUAL
// EQUAL: equal: 97 steps compared after a warm-up of 3
// EQUAL: exit 0
// RUN: sh -c 'korvel-sim --compare %t/counter.mlir %t/broken.mlir --random 3 --steps 100; echo "exit $?"' | FileCheck %s --check-prefix=DIFFER
// DIFFER:      mismatch at step 3:
// DIFFER-NEXT: counter.mlir: 40 out0=0x2
// DIFFER-NEXT: broken.mlir: 40 out0=0x0
// DIFFER-NEXT: exit 1
// RUN: sh -c 'korvel-sim --compare %t/counter.mlir %t/ports.mlir --random 3 --steps 100; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=PORTS
// PORTS: korvel-sim: the two modules have different ports
// PORTS: exit 2

// --top is needed only when a file holds several modules.
// RUN: sh -c 'korvel-sim %t/counter_reg.mlir --random 1 --steps 4; echo "exit $?"' 2>&1 | FileCheck %s --check-prefix=TOP
// TOP: holds 2 modules; name one with --top
// TOP: exit 2

// The waveform has the ports, the named signals and the registers.
// RUN: korvel-sim %t/counter_reg.mlir --top counter --random 1 --steps 6 --vcd %t/wave.vcd > /dev/null
// RUN: FileCheck %s --check-prefix=VCD < %t/wave.vcd
// VCD:      $timescale 1fs $end
// VCD-NEXT: $scope module counter $end
// VCD-NEXT: $var wire 1 ! clk $end
// VCD-NEXT: $var wire 1 " en $end
// VCD-NEXT: $var wire 8 # q $end
// VCD-NEXT: $var wire 8 $ out0 $end
// VCD-NEXT: $upscope $end
// VCD-NEXT: $enddefinitions $end
// VCD-NEXT: #0
// VCD-NEXT: b0 !
// VCD-NEXT: b0 "
// VCD-NEXT: b0 #
// VCD-NEXT: b0 $
// VCD-NEXT: #10000000
// VCD-NEXT: b1 "
// VCD-NEXT: #20000000
// VCD-NEXT: b1 !
// VCD-NEXT: b1 #
// VCD-NEXT: b1 $

//--- counter.mlir
hw.module @counter(%clk: i1, %en: i1) -> (i8) {
  %true = hw.constant true
  %c0 = hw.constant 0 : i8
  %c1 = hw.constant 1 : i8
  %delta = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %q = vesk.sig name "q" %c0 : i8
  vesk.process {
    cf.br ^wait
  ^wait:
    vesk.wait (%clk : i1), ^check(%clk : i1)
  ^check(%old: i1):
    %n = comb.xor %old, %true : i1
    %rise = comb.and %n, %clk : i1
    %go = comb.and %rise, %en : i1
    cf.cond_br %go, ^inc, ^wait
  ^inc:
    %v = vesk.prb %q : i8
    %next = comb.add %v, %c1 : i8
    vesk.drv %q, %next after %delta : i8
    cf.br ^wait
  }
  %out = vesk.prb %q : i8
  hw.output %out : i8
}

//--- counter_reg.mlir
hw.module @counter(%clk: i1, %en: i1) -> (i8) {
  %c1 = hw.constant 1 : i8
  %k = seq.to_clock %clk
  %n = comb.add %q, %c1 : i8
  %next = comb.mux bin %en, %n, %q : i8
  %q = seq.firreg %next clock %k {name = "q"} : i8
  hw.output %q : i8
}
hw.module @other(%a: i1) -> (i1) {
  hw.output %a : i1
}

//--- broken.mlir
// The register loads its old value: a hand-broken lowering.
hw.module @counter(%clk: i1, %en: i1) -> (i8) {
  %c1 = hw.constant 1 : i8
  %k = seq.to_clock %clk
  %next = comb.mux bin %en, %q, %q : i8
  %q = seq.firreg %next clock %k {name = "q"} : i8
  hw.output %q : i8
}

//--- ports.mlir
hw.module @counter(%clk: i1, %enable: i1) -> (i8) {
  %c0 = hw.constant 0 : i8
  hw.output %c0 : i8
}
