// mismatch after sig2reg on @m130_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-sig2reg))
// korvel-sim --compare IN OUT --top m130_0 --random 1 --steps 200
// mismatch at step 1:
// /tmp/tmplsyeuv0i/in.mlir: 20 out0=0x138 out1=0x3 out2=0x3 out3=0x1 out4=0x7 out5=0x1 out6=0x0 out7=0x3
// /tmp/tmplsyeuv0i/sig2reg.mlir: 20 out0=0x138 out1=0x0 out2=0x0 out3=0x1 out4=0x7 out5=0x1 out6=0x0 out7=0x0
func.func @f130_0(%v1: i1, %v2: i8) -> i1 {
  cf.cond_br %v1, ^bb2, ^bb3
^bb2:
  %v4 = hw.union_create "a", %v1 : !hw.union<a: i1, b: i8>
  %v5 = hw.constant 0 : i3
  %v6 = comb.and %v5 : i3
  cf.br ^bb1(%v1 : i1)
^bb3:
  %v7 = hw.constant 2 : i3
  %v8 = comb.xor %v7, %v7 : i3
  %v9 = comb.shru %v1, %v1 : i1
  cf.br ^bb1(%v1 : i1)
^bb1(%v3: i1):
  %v10 = hw.constant 0 : i4
  %v11 = comb.and %v10, %v10 : i4
  return %v1 : i1
}
hw.module @m130_0(%p0: !hw.struct<a: i1, b: i8>) -> (!hw.struct<a: i1, b: i8>, i8, i8, i4, i8, i4, i2, i4) {
  %v12 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v13 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v14 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v15 = arith.constant 1.5 : f32
  %v16 = vesk.sig name "s0" %v15 : f32
  %v17 = arith.constant 1.5 : f32
  %v18 = vesk.sig %v17 : f32
  %v19 = hw.constant 3 : i8
  %v20 = vesk.sig name "s2" %v19 : i8
  %v21 = hw.constant 1 : i4
  %v22 = vesk.sig %v21 : i4
  %v23 = arith.constant 0.0 : f32
  %v24 = vesk.sig name "s4" %v23 : f32
  %v25 = arith.constant 1.5 : f32
  %v26 = vesk.sig name "s5" %v25 : f32
  %v27 = hw.constant 7 : i8
  %v28 = vesk.sig %v27 : i8
  %v29 = hw.constant 2 : i3
  %v30 = vesk.sig.extract %v28 from %v29 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %v31 = hw.constant 6 : i3
  %v32 = vesk.sig.extract %v28 from %v31 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  %v33 = hw.constant 0 : i3
  %v34 = vesk.sig.extract %v20 from %v33 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %v35 = arith.constant 0.0 : f32
  vesk.drv %v24, %v35 after %v13 : f32
  %v36 = vesk.prb %v20 : i8
  %v39:2 = vesk.process -> !hw.struct<a: i1, b: i8>, i4 {
    %v37 = vesk.prb %v26 : f32
    vesk.drv %v22, %v21 after %v14 : i4
    %v38 = hw.constant 7 : i4
    vesk.halt %p0, %v38 : !hw.struct<a: i1, b: i8>, i4
  }
  vesk.drv %v20, %v36 after %v13 : i8
  %v40 = vesk.prb %v20 : i8
  %v41 = vesk.prb %v22 : i4
  %v42 = vesk.prb %v28 : i8
  %v43 = vesk.prb %v30 : i4
  %v44 = vesk.prb %v32 : i2
  %v45 = vesk.prb %v34 : i4
  hw.output %p0, %v36, %v40, %v41, %v42, %v43, %v44, %v45 : !hw.struct<a: i1, b: i8>, i8, i8, i4, i8, i4, i2, i4
}
