// mismatch after pipeline on @m154_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m154_0 --random 1 --steps 200
// mismatch at step 5:
// /tmp/tmpz9q7124o/in.mlir: 60 out0=0x1ff out1=0xfd out2=0xfd
// /tmp/tmpz9q7124o/pipeline.mlir: 60 out0=0x1ff out1=0xff out2=0xff
// korvel-sim: note: /tmp/tmpz9q7124o/in.mlir drives bits of signal 's0' from more than one driver
// first pipeline step that differs: korvel-simplify-procedural-regions
func.func @f154_0(%v1: i8) -> (!hw.struct<a: i1, b: i8>, i4) {
  %v2 = hw.constant false
  %v3 = hw.array_create %v1, %v1 : i8
  %v4 = comb.mux %v2, %v3, %v3 : !hw.array<2xi8>
  %v5 = hw.constant 2 : i4
  %v6 = comb.and %v5, %v5, %v5 : i4
  %v8 = hw.constant 170 : i8
  %v7 = hw.struct_create (%v2, %v8) : !hw.struct<a: i1, b: i8>
  return %v7, %v5 : !hw.struct<a: i1, b: i8>, i4
}
hw.module @m154_0(%p0: i8, %p1: i3, %p2: !hw.struct<a: i1, b: i8>, %p3: i1, %p4: i3, %clk5: i1, %rst6: i1) -> (!hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>) {
  %v9 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v10 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v11 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v12 = arith.constant 1.5 : f32
  %v13 = vesk.sig name "s0" %v12 : f32
  %v14 = hw.struct_create (%p3, %p0) : !hw.struct<a: i1, b: i8>
  %v15 = vesk.sig name "s1" %v14 : !hw.struct<a: i1, b: i8>
  vesk.drv %v13, %v12 after %v11 : f32
  %v16 = vesk.prb %v15 : !hw.struct<a: i1, b: i8>
  %v17 = vesk.prb %v15 : !hw.struct<a: i1, b: i8>
  %v18 = vesk.prb %v15 : !hw.struct<a: i1, b: i8>
  %v19 = hw.constant false
  %v20 = vesk.sig name "clk" %v19 : i1
  vesk.drv %v20, %clk5 after %v9 : i1
  %v21 = hw.constant false
  %v22 = vesk.sig name "rst" %v21 : i1
  vesk.drv %v22, %rst6 after %v9 : i1
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %v23 = vesk.prb %v20 : i1
    %v24 = vesk.prb %v22 : i1
    vesk.wait (%v23, %v24 : i1, i1), ^bb4
  ^bb2:
    %v37 = vesk.prb %v20 : i1
    %v38 = vesk.prb %v22 : i1
    vesk.wait (%v37, %v38 : i1, i1), ^bb8
  ^bb3:
    %v62 = hw.struct_create (%v21, %p0) : !hw.struct<a: i1, b: i8>
    vesk.drv %v15, %v62 after %v10 : !hw.struct<a: i1, b: i8>
    cf.br ^bb1
  ^bb4:
    %v25 = vesk.prb %v20 : i1
    %v26 = hw.constant true
    %v27 = comb.xor %v23, %v26 : i1
    %v28 = comb.and %v27, %v25 : i1
    %v29 = vesk.prb %v22 : i1
    %v30 = comb.xor %v24, %v26 : i1
    %v31 = comb.and %v30, %v29 : i1
    %v32 = comb.or %v28, %v31 : i1
    cf.cond_br %v32, ^bb5, ^bb1
  ^bb5:
    %v33 = vesk.prb %v22 : i1
    cf.cond_br %v33, ^bb3, ^bb6
  ^bb6:
    %v34 = vesk.prb %v13 : f32
    %v36 = hw.array_create %p0, %p0, %p0, %p0 : i8
    cf.cond_br %v32, ^bb7(%v36 : !hw.array<4xi8>), ^bb7(%v36 : !hw.array<4xi8>)
  ^bb7(%v35: !hw.array<4xi8>):
    vesk.drv %v15, %v16 after %v10 : !hw.struct<a: i1, b: i8>
    cf.br ^bb2
  ^bb8:
    %v39 = vesk.prb %v20 : i1
    %v40 = hw.constant true
    %v41 = comb.xor %v37, %v40 : i1
    %v42 = comb.and %v41, %v39 : i1
    %v43 = vesk.prb %v22 : i1
    %v44 = comb.xor %v38, %v40 : i1
    %v45 = comb.and %v44, %v43 : i1
    %v46 = comb.or %v42, %v45 : i1
    cf.cond_br %v46, ^bb9, ^bb2
  ^bb9:
    %v47 = vesk.prb %v22 : i1
    cf.cond_br %v47, ^bb3, ^bb10
  ^bb10:
    %v48 = hw.constant 1 : i2
    %v49 = hw.array_inject %v35[%v48], %p0 : !hw.array<4xi8>, i2
    %v50 = comb.add bin %p4 : i3
    %v51 = hw.constant 0 : i32
    %v52 = hw.constant 0 : i32
    %v53 = hw.constant 1 : i32
    %v56 = hw.constant false
    cf.br ^bb11(%v51, %v56 : i32, i1)
  ^bb11(%v54: i32, %v55: i1):
    %v57 = comb.icmp ult %v54, %v52 : i32
    cf.cond_br %v57, ^bb13, ^bb12
  ^bb13:
    %v58 = comb.concat %v48, %v48 : i2, i2
    %v59 = hw.constant 5 : i4
    %v60 = comb.concat %v59, %v58 : i4, i4
    %v61 = comb.add %v54, %v53 : i32
    cf.br ^bb11(%v61, %v41 : i32, i1)
  ^bb12:
    cf.br ^bb1
  }
  vesk.process {
    cf.br ^bb14
  ^bb14:
    %v63 = hw.constant 0 : i8
    %v64 = comb.icmp ne %p0, %v63 : i8
    vesk.wait delay %v11, ^bb14
  }
  vesk.process {
    cf.br ^bb15
  ^bb15:
    %v65 = vesk.prb %v13 : f32
    %v66 = arith.constant 0.0 : f32
    vesk.drv %v13, %v66 after %v9 : f32
    %v68 = hw.array_create %p0, %p0, %p0, %p0 : i8
    cf.cond_br %v21, ^bb16(%v68 : !hw.array<4xi8>), ^bb16(%v68 : !hw.array<4xi8>)
  ^bb16(%v67: !hw.array<4xi8>):
    cf.cond_br %v19, ^bb18, ^bb19
  ^bb18:
    vesk.drv %v13, %v12 after %v9 if %v19 : f32
    %v69 = vesk.prb %v15 : !hw.struct<a: i1, b: i8>
    %v70 = vesk.prb %v15 : !hw.struct<a: i1, b: i8>
    cf.br ^bb17
  ^bb19:
    vesk.drv %v13, %v65 after %v10 : f32
    cf.br ^bb17
  ^bb17:
    vesk.wait (%v65 : f32), ^bb15
  }
  %v88:2 = vesk.combinational -> i2, i8 {
    %v71 = hw.constant 10 : i4
    %v72 = hw.constant 2 : i4
    %v73 = comb.xor %v71, %v72 : i4
    %v74 = hw.struct_inject %v17["a"], %v21 : !hw.struct<a: i1, b: i8>
    %v75 = comb.or %v19 : i1
    %v76 = hw.constant -3 : i8
    %v77 = hw.constant -3 : i8
    %v78 = hw.constant 2 : i8
    %v81 = hw.constant 3 : i2
    cf.br ^bb20(%v76, %v81 : i8, i2)
  ^bb20(%v79: i8, %v80: i2):
    %v82 = comb.icmp eq %v79, %v77 : i8
    cf.cond_br %v82, ^bb22, ^bb21
  ^bb22:
    %v83 = hw.struct_create (%v75, %v76) : !hw.struct<a: i1, b: i8>
    vesk.drv %v15, %v83 after %v11 : !hw.struct<a: i1, b: i8>
    %v84 = comb.add %v79, %v78 : i8
    cf.br ^bb20(%v84, %v81 : i8, i2)
  ^bb21:
    %v85:2 = func.call @f154_0(%v78) : (i8) -> (!hw.struct<a: i1, b: i8>, i4)
    cf.cond_br %v19, ^bb23, ^bb24
  ^bb23:
    vesk.yield %v80, %v76 : i2, i8
  ^bb24:
    %v86:2 = func.call @f154_0(%v76) : (i8) -> (!hw.struct<a: i1, b: i8>, i4)
    %v87 = hw.constant 2 : i8
    vesk.yield %v80, %v87 : i2, i8
  }
  %v89 = vesk.prb %v15 : !hw.struct<a: i1, b: i8>
  hw.output %v14, %v16, %v89 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>
}
