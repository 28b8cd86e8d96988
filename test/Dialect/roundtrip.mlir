// Every op, type and attribute in its textual form: printing what was parsed
// gives the same text, and parsing the printed text prints it again unchanged
// (also through the generic form).
// RUN: korvel-opt %s | FileCheck %s
// RUN: korvel-opt %s > %t.1.mlir && korvel-opt %t.1.mlir > %t.2.mlir && diff %t.1.mlir %t.2.mlir
// RUN: korvel-opt %s --mlir-print-op-generic | korvel-opt | diff %t.1.mlir -

hw.module @top(%clk: i1, %d: i8, %rst: i1, %arr: !hw.array<4xi8>, %st: !hw.struct<a: i1, b: i8>, %i2: i2, %i3: i3, %hi: !hw.array<2xi8>) -> (i8, i1) {
  %c = hw.constant 5 : i8
  %t = hw.constant true
  %f = hw.constant false
  %m1 = hw.constant -1 : i8
  %b = hw.bitcast %d : (i8) -> !hw.array<2xi4>
  %e = hw.array_get %arr[%i2] : !hw.array<4xi8>, i2
  %l = hw.array_slice %arr[%i2] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  %n = hw.array_inject %arr[%i2], %e : !hw.array<4xi8>, i2
  %ac = hw.array_create %d, %c, %e, %d : i8
  %cc = hw.array_concat %hi, %l : !hw.array<2xi8>, !hw.array<2xi8>
  %s = hw.struct_create (%t, %d) : !hw.struct<a: i1, b: i8>
  %fa = hw.struct_extract %s["a"] : !hw.struct<a: i1, b: i8>
  %s2 = hw.struct_inject %s["a"], %f : !hw.struct<a: i1, b: i8>
  %u = hw.union_create "a", %t : !hw.union<a: i1, b: i8>
  %g = hw.union_extract %u["a"] : !hw.union<a: i1, b: i8>
  %sum = comb.add %d, %c : i8
  %an = comb.and bin %d, %c : i8
  %or = comb.or %d, %c, %sum : i8
  %xo = comb.xor %d, %c : i8
  %sh = comb.shl %d, %c : i8
  %sr = comb.shru %d, %c : i8
  %mx = comb.mux %clk, %d, %c : i8
  %mb = comb.mux bin %clk, %d, %c : i8
  %k = comb.concat %d, %c : i8, i8
  %x = comb.extract %d from 3 : (i8) -> i4
  %q = comb.icmp eq %d, %c : i8
  %q2 = comb.icmp uge %d, %c : i8
  %ck = seq.to_clock %clk
  %nk = seq.clock_inv %ck
  %r1 = seq.firreg %d clock %ck {name = "q"} : i8
  %r2 = seq.firreg %d clock %ck reset async %rst, %c {name = "q"} : i8
  %r3 = seq.firreg %d clock %ck sym @s reset %rst, %c preset 5 {name = ""} : i8
  %init = hw.constant 0 : i8
  %sig = vesk.sig name "q" %init : i8
  %sig2 = vesk.sig %init : i8
  %v = vesk.prb %sig : i8
  %tm = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  vesk.drv %sig, %v after %tm : i8
  vesk.drv %sig, %v after %tm if %clk : i8
  %dl = vesk.delay %d by #vesk.time<1ns, 0d, 0e> : i8
  %bs = vesk.sig.extract %sig from %i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %asig = vesk.sig %arr : !hw.array<4xi8>
  %ae = vesk.sig.array_get %asig[%i2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  %al = vesk.sig.array_slice %asig[%i2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %ssig = vesk.sig %st : !hw.struct<a: i1, b: i8>
  %sf = vesk.sig.struct_extract %ssig["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %usig = vesk.sig %u : !hw.union<a: i1, b: i8>
  %uf = vesk.sig.struct_extract %usig["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %r:2 = vesk.process -> i8, i1 {
    cf.br ^bb0
  ^bb0:
    vesk.wait yield (%d, %clk : i8, i1), delay %tm, (%clk, %rst : i1, i1), ^bb1(%clk : i1)
  ^bb1(%a: i1):
    vesk.wait yield (%d, %clk : i8, i1), (%clk : i1), ^bb2
  ^bb2:
    vesk.wait yield (%d, %clk : i8, i1), ^bb3
  ^bb3:
    vesk.halt %d, %clk : i8, i1
  }
  vesk.process(%d, %clk : i8, i1) -> i8 {
    vesk.halt %d : i8
  }
  vesk.process {
    vesk.halt
  }
  %cb = vesk.combinational -> i8 {
    vesk.yield %d : i8
  }
  vesk.combinational {
    vesk.yield
  }
  vesk.final {
    vesk.halt
  }
  vesk.coroutine {
    vesk.halt
  }
  %ta = hw.bitcast %d : (i8) -> !hw.typealias<"byte", i8>
  %ua = hw.bitcast %arr : (!hw.array<4xi8>) -> !hw.uarray<4xi8>
  %k2 = seq.firreg %ck2 clock %ck {name = "k"} : !seq.clock
  %ck2 = seq.to_clock %f
  hw.output %d, %clk : i8, i1
}
hw.module @m() {
}

// CHECK: hw.module @top(%clk: i1, %d: i8, %rst: i1, %arr: !hw.array<4xi8>, %st: !hw.struct<a: i1, b: i8>, %i2: i2, %i3: i3, %hi: !hw.array<2xi8>) -> (i8, i1) {
// CHECK-NEXT:   %c5_i8 = hw.constant 5 : i8
// CHECK-NEXT:   %true = hw.constant true
// CHECK-NEXT:   %false = hw.constant false
// CHECK-NEXT:   %cm1_i8 = hw.constant -1 : i8
// CHECK-NEXT:   %0 = hw.bitcast %d : (i8) -> !hw.array<2xi4>
// CHECK-NEXT:   %1 = hw.array_get %arr[%i2] : !hw.array<4xi8>, i2
// CHECK-NEXT:   %2 = hw.array_slice %arr[%i2] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
// CHECK-NEXT:   %3 = hw.array_inject %arr[%i2], %1 : !hw.array<4xi8>, i2
// CHECK-NEXT:   %4 = hw.array_create %d, %c5_i8, %1, %d : i8
// CHECK-NEXT:   %5 = hw.array_concat %hi, %2 : !hw.array<2xi8>, !hw.array<2xi8>
// CHECK-NEXT:   %6 = hw.struct_create (%true, %d) : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:   %7 = hw.struct_extract %6["a"] : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:   %8 = hw.struct_inject %6["a"], %false : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:   %9 = hw.union_create "a", %true : !hw.union<a: i1, b: i8>
// CHECK-NEXT:   %10 = hw.union_extract %9["a"] : !hw.union<a: i1, b: i8>
// CHECK-NEXT:   %11 = comb.add %d, %c5_i8 : i8
// CHECK-NEXT:   %12 = comb.and bin %d, %c5_i8 : i8
// CHECK-NEXT:   %13 = comb.or %d, %c5_i8, %11 : i8
// CHECK-NEXT:   %14 = comb.xor %d, %c5_i8 : i8
// CHECK-NEXT:   %15 = comb.shl %d, %c5_i8 : i8
// CHECK-NEXT:   %16 = comb.shru %d, %c5_i8 : i8
// CHECK-NEXT:   %17 = comb.mux %clk, %d, %c5_i8 : i8
// CHECK-NEXT:   %18 = comb.mux bin %clk, %d, %c5_i8 : i8
// CHECK-NEXT:   %19 = comb.concat %d, %c5_i8 : i8, i8
// CHECK-NEXT:   %20 = comb.extract %d from 3 : (i8) -> i4
// CHECK-NEXT:   %21 = comb.icmp eq %d, %c5_i8 : i8
// CHECK-NEXT:   %22 = comb.icmp uge %d, %c5_i8 : i8
// CHECK-NEXT:   %23 = seq.to_clock %clk
// CHECK-NEXT:   %24 = seq.clock_inv %23
// CHECK-NEXT:   %25 = seq.firreg %d clock %23 {name = "q"} : i8
// CHECK-NEXT:   %26 = seq.firreg %d clock %23 reset async %rst, %c5_i8 {name = "q"} : i8
// CHECK-NEXT:   %27 = seq.firreg %d clock %23 sym @s reset %rst, %c5_i8 preset 5 {name = ""} : i8
// CHECK-NEXT:   %c0_i8 = hw.constant 0 : i8
// CHECK-NEXT:   %q = vesk.sig name "q" %c0_i8 : i8
// CHECK-NEXT:   %28 = vesk.sig %c0_i8 : i8
// CHECK-NEXT:   %29 = vesk.prb %q : i8
// CHECK-NEXT:   %30 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
// CHECK-NEXT:   vesk.drv %q, %29 after %30 : i8
// CHECK-NEXT:   vesk.drv %q, %29 after %30 if %clk : i8
// CHECK-NEXT:   %31 = vesk.delay %d by #vesk.time<1ns, 0d, 0e> : i8
// CHECK-NEXT:   %32 = vesk.sig.extract %q from %i3 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
// CHECK-NEXT:   %33 = vesk.sig %arr : !hw.array<4xi8>
// CHECK-NEXT:   %34 = vesk.sig.array_get %33[%i2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
// CHECK-NEXT:   %35 = vesk.sig.array_slice %33[%i2] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
// CHECK-NEXT:   %36 = vesk.sig %st : !hw.struct<a: i1, b: i8>
// CHECK-NEXT:   %37 = vesk.sig.struct_extract %36["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
// CHECK-NEXT:   %38 = vesk.sig %9 : !hw.union<a: i1, b: i8>
// CHECK-NEXT:   %39 = vesk.sig.struct_extract %38["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
// CHECK-NEXT:   %40:2 = vesk.process -> i8, i1 {
// CHECK-NEXT:     cf.br ^bb1
// CHECK-NEXT:   ^bb1:  // pred: ^bb0
// CHECK-NEXT:     vesk.wait yield (%d, %clk : i8, i1), delay %30, (%clk, %rst : i1, i1), ^bb2(%clk : i1)
// CHECK-NEXT:   ^bb2(%47: i1):  // pred: ^bb1
// CHECK-NEXT:     vesk.wait yield (%d, %clk : i8, i1), (%clk : i1), ^bb3
// CHECK-NEXT:   ^bb3:  // pred: ^bb2
// CHECK-NEXT:     vesk.wait yield (%d, %clk : i8, i1), ^bb4
// CHECK-NEXT:   ^bb4:  // pred: ^bb3
// CHECK-NEXT:     vesk.halt %d, %clk : i8, i1
// CHECK-NEXT:   }
// CHECK-NEXT:   %41 = vesk.process(%d, %clk : i8, i1) -> i8 {
// CHECK-NEXT:     vesk.halt %d : i8
// CHECK-NEXT:   }
// CHECK-NEXT:   vesk.process {
// CHECK-NEXT:     vesk.halt
// CHECK-NEXT:   }
// CHECK-NEXT:   %42 = vesk.combinational -> i8 {
// CHECK-NEXT:     vesk.yield %d : i8
// CHECK-NEXT:   }
// CHECK-NEXT:   vesk.combinational {
// CHECK-NEXT:     vesk.yield
// CHECK-NEXT:   }
// CHECK-NEXT:   vesk.final {
// CHECK-NEXT:     vesk.halt
// CHECK-NEXT:   }
// CHECK-NEXT:   vesk.coroutine {
// CHECK-NEXT:     vesk.halt
// CHECK-NEXT:   }
// CHECK-NEXT:   %43 = hw.bitcast %d : (i8) -> !hw.typealias<"byte", i8>
// CHECK-NEXT:   %44 = hw.bitcast %arr : (!hw.array<4xi8>) -> !hw.uarray<4xi8>
// CHECK-NEXT:   %45 = seq.firreg %46 clock %23 {name = "k"} : !seq.clock
// CHECK-NEXT:   %46 = seq.to_clock %false
// CHECK-NEXT:   hw.output %d, %clk : i8, i1
// CHECK-NEXT: }
// CHECK-NEXT: hw.module @m() {
// CHECK-NEXT: }
// CHECK-NEXT: }
// CHECK-EMPTY:
