// Signals whose only driver writes back their own probe keep their initial
// value for good. Promoted, the first became a zero-delay cycle of bitcasts
// and the second a delay of itself starting at zero where the signal holds 7
// (found as random modules m83, m231 and m246 of seed 5); signal promotion
// now leaves both signals alone.
hw.module @self_drive_const() -> (!hw.union<a: i1, b: i8>) {
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c = hw.constant 170 : i8
  %init = hw.union_create "b", %c : !hw.union<a: i1, b: i8>
  %s = vesk.sig name "s" %init : !hw.union<a: i1, b: i8>
  %v = vesk.prb %s : !hw.union<a: i1, b: i8>
  vesk.drv %s, %v after %eps : !hw.union<a: i1, b: i8>
  hw.output %v : !hw.union<a: i1, b: i8>
}

hw.module @self_drive_delay(%a: i1) -> (i4, i1) {
  %ns = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %eps = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %c7 = hw.constant 7 : i4
  %s = vesk.sig name "s" %c7 : i4
  %v = vesk.prb %s : i4
  vesk.drv %s, %v after %ns : i4
  %false = hw.constant false
  %true = hw.constant true
  %t = vesk.sig name "t" %false : i1
  %na = comb.xor %a, %true : i1
  vesk.drv %t, %a after %eps : i1
  vesk.drv %t, %na after %eps : i1
  %tv = vesk.prb %t : i1
  hw.output %v, %tv : i4, i1
}

// The module as found:
// sim-error after pipeline on @m83_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m83_0 --random 1 --steps 200
// /tmp/tmp9hp89uaw/pipeline.mlir:26:10: error: zero-delay cycle: this value depends on itself
func.func @f83_0(%v1: !hw.struct<a: i1, b: i8>, %v2: i8, %v3: !vesk.ref<i8>) {
  %v4 = hw.constant true
  %v5 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.drv %v3, %v2 after %v5 if %v4 : i8
  %v6 = hw.constant 7 : i8
  %v7 = comb.or %v2, %v6, %v6 : i8
  return
}
func.func @f83_1(%v8: i1, %v9: !hw.struct<a: i1, b: i8>, %v10: i8) -> (!hw.struct<a: i1, b: i8>, i8) {
  %v11 = hw.struct_create (%v8, %v10) : !hw.struct<a: i1, b: i8>
  %v12 = hw.constant -1 : i2
  %v13 = comb.add %v12, %v12 : i2
  %v14 = hw.constant true
  %v15 = comb.or %v14, %v8, %v8 : i1
  %v16 = hw.constant 2 : i3
  %v17 = comb.xor %v16, %v16 : i3
  %v18 = comb.mux %v14, %v9, %v9 : !hw.struct<a: i1, b: i8>
  return %v18, %v10 : !hw.struct<a: i1, b: i8>, i8
}
func.func private @ext83(i8) -> i8
hw.module @m83_0(%p0: i1) -> (!hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8, !hw.union<a: i1, b: i8>, i8) {
  %v19 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v20 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v21 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v22 = hw.constant 170 : i8
  %v23 = vesk.sig name "s0" %v22 : i8
  %v24 = hw.union_create "b", %v22 : !hw.union<a: i1, b: i8>
  %v25 = vesk.sig name "s1" %v24 : !hw.union<a: i1, b: i8>
  %v26 = hw.constant 2 : i8
  %v27 = vesk.sig name "s2" %v26 : i8
  %v28 = arith.constant 0.0 : f32
  %v29 = vesk.sig name "s3" %v28 : f32
  %v30 = vesk.prb %v29 : f32
  %v31 = vesk.prb %v23 : i8
  %v32 = vesk.prb %v25 : !hw.union<a: i1, b: i8>
  %v39 = vesk.process -> !hw.struct<a: i1, b: i8> {
    %v33 = hw.constant true
    %v34 = comb.or bin %v33 : i1
    %v35 = vesk.prb %v27 : i8
    %v36 = comb.extract %v26 from 3 : (i8) -> i4
    %v37 = vesk.sig.struct_extract %v25["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
    %v38 = hw.struct_create (%v33, %v35) : !hw.struct<a: i1, b: i8>
    vesk.wait yield (%v38 : !hw.struct<a: i1, b: i8>), delay %v21, (%v33, %v35 : i1, i8), ^bb1
  ^bb1:
    vesk.halt %v38 : !hw.struct<a: i1, b: i8>
  }
  vesk.drv %v27, %v31 after %v21 : i8
  vesk.drv %v25, %v32 after %v19 : !hw.union<a: i1, b: i8>
  %v40 = vesk.prb %v23 : i8
  %v41 = vesk.prb %v25 : !hw.union<a: i1, b: i8>
  %v42 = vesk.prb %v27 : i8
  hw.output %v39, %v39, %v40, %v41, %v42 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8, !hw.union<a: i1, b: i8>, i8
}
