// RUN: split-file %s %t
// RUN: korvel-sim %t/false.mlir --stimulus %t/false.stim | FileCheck %s --check-prefix=FALSE
// RUN: sh -c 'korvel-sim %t/live.mlir --stimulus %t/live.stim 2>%t/live.err; echo "exit $?"' | FileCheck %s --check-prefix=LIVE
// RUN: FileCheck %s --check-prefix=LIVE-ERR < %t/live.err

// A mux reads its condition and the arm it picks. Two muxes feeding each
// other under exclusive conditions (y = k < 4 ? x : z, z = k > 3 ? w : y,
// what two `always @*` blocks become) form a loop of structure, never of
// values: it has a value for every k.
// FALSE:      10 out0=0x5 out1=0x5
// FALSE-NEXT: 20 out0=0x9 out1=0x9
// FALSE-NEXT: 30 out0=0x9 out1=0x9

// Under conditions that can hold together, the loop is a zero-delay cycle
// once both pick the other mux (at 30), and not before.
// LIVE:      10 out0=0x5 out1=0x9
// LIVE-NEXT: 20 out0=0x9 out1=0x9
// LIVE-NEXT: exit 2
// LIVE-ERR:  live.mlir:2:8: error: zero-delay cycle: this value depends on itself

//--- false.stim
10 k=1 x=5 w=9
20 k=7
30 x=3

//--- false.mlir
hw.module @false_loop(%k: i4, %x: i8, %w: i8) -> (i8, i8) {
  %c3 = hw.constant 3 : i4
  %c4 = hw.constant 4 : i4
  %lo = comb.icmp ult %k, %c4 : i4
  %y = comb.mux %lo, %x, %z : i8
  %hi = comb.icmp ugt %k, %c3 : i4
  %z = comb.mux %hi, %w, %y : i8
  hw.output %y, %z : i8, i8
}

//--- live.stim
10 x=5 w=9
20 a=1
30 b=1

//--- live.mlir
hw.module @live_loop(%a: i1, %b: i1, %x: i8, %w: i8) -> (i8, i8) {
  %y = arith.select %a, %z, %x : i8
  %z = comb.mux %b, %y, %w : i8
  hw.output %y, %z : i8, i8
}
