// A preset holds the register's packed bits, all of them, whatever its type.
// RUN: korvel-opt %s | FileCheck %s
// RUN: korvel-opt %s | korvel-opt | FileCheck %s

// CHECK-LABEL: hw.module @wide_presets
// CHECK: seq.firreg %w clock %{{.+}} preset 1180591620717411303424 {name = "w"} : !hw.array<2xi40>
// CHECK: seq.firreg %s clock %{{.+}} preset 261 {name = "s"} : !hw.struct<a: i1, b: i8>
// CHECK: seq.firreg %i clock %{{.+}} preset 255 {name = "i"} : i8
hw.module @wide_presets(%clk: i1, %w: !hw.array<2xi40>, %s: !hw.struct<a: i1, b: i8>, %i: i8) {
  %k = seq.to_clock %clk
  %rw = seq.firreg %w clock %k preset 1180591620717411303424 {name = "w"} : !hw.array<2xi40>
  %rs = seq.firreg %s clock %k preset 261 {name = "s"} : !hw.struct<a: i1, b: i8>
  %ri = seq.firreg %i clock %k preset -1 {name = "i"} : i8
}
