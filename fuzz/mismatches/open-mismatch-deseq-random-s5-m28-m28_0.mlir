// mismatch after deseq on @m28_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-deseq))
// korvel-sim --compare IN OUT --top m28_0 --random 1 --steps 200
// mismatch at step 1:
// /tmp/tmp3nrhpu11/in.mlir: 20 out0=0x3 out1=0x2 out2=0x2 out3=0x2 out4=0x1 out5=0x0 out6=0x0
// /tmp/tmp3nrhpu11/deseq.mlir: 20 out0=0x3 out1=0x0 out2=0x0 out3=0x2 out4=0x1 out5=0x0 out6=0x0
func.func @f28_0(%v1: i8, %v2: !hw.array<4xi8>, %v3: i8) -> !hw.struct<a: i1, b: i8> {
  %v4 = hw.constant true
  cf.cond_br %v4, ^bb2, ^bb3
^bb2:
  %v7 = hw.constant 5 : i3
  %v8 = comb.xor %v7, %v7 : i3
  %v9 = hw.constant 7 : i32
  %v11 = hw.constant 1 : i8
  %v10 = hw.array_create %v11, %v11, %v1, %v1 : i8
  cf.br ^bb1(%v9, %v10 : i32, !hw.array<4xi8>)
^bb3:
  %v12 = hw.constant 2 : i32
  cf.br ^bb1(%v12, %v2 : i32, !hw.array<4xi8>)
^bb1(%v5: i32, %v6: !hw.array<4xi8>):
  %v13 = hw.constant 5 : i4
  %v14 = comb.or bin %v13, %v13 : i4
  %v15 = hw.array_create %v3, %v3 : i8
  %v16 = hw.array_concat %v15, %v15 : !hw.array<2xi8>, !hw.array<2xi8>
  %v18 = hw.constant true
  %v17 = hw.struct_create (%v18, %v3) : !hw.struct<a: i1, b: i8>
  return %v17 : !hw.struct<a: i1, b: i8>
}
func.func @f28_1(%v19: !hw.array<4xi8>, %v20: i1) -> !hw.struct<a: i1, b: i8> {
  %v21 = hw.constant 1 : i8
  %v22 = comb.and %v21 : i8
  %v23 = comb.and %v21, %v22 : i8
  %v24 = hw.struct_create (%v20, %v22) : !hw.struct<a: i1, b: i8>
  return %v24 : !hw.struct<a: i1, b: i8>
}
hw.module @m28_0(%p0: !hw.union<a: i1, b: i8>, %p1: !hw.struct<a: i1, b: i8>, %p2: i2, %p3: i3) -> (i8, i4, !hw.union<a: i1, b: i8>, i8, !hw.union<a: i1, b: i8>, i1, i2) {
  %v25 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v26 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v27 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v28 = hw.constant 2 : i4
  %v29 = vesk.sig %v28 : i4
  %v31 = hw.constant 2 : i8
  %v30 = hw.union_create "b", %v31 : !hw.union<a: i1, b: i8>
  %v32 = vesk.sig name "s1" %v30 : !hw.union<a: i1, b: i8>
  %v33 = hw.constant 3 : i8
  %v34 = vesk.sig name "s2" %v33 : i8
  %v36 = hw.constant true
  %v35 = hw.union_create "a", %v36 : !hw.union<a: i1, b: i8>
  %v37 = vesk.sig name "s3" %v35 : !hw.union<a: i1, b: i8>
  %v38 = vesk.sig.struct_extract %v32["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v39 = hw.constant 3 : i3
  %v40 = vesk.sig.extract %v34 from %v39 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  vesk.process {
    %v41 = hw.union_create "b", %v33 : !hw.union<a: i1, b: i8>
    %v43 = hw.constant -1 : i8
    %v44 = hw.constant 1 : i8
    %v42 = hw.array_create %v43, %v44 : i8
    %v45 = hw.array_concat %v42, %v42 : !hw.array<2xi8>, !hw.array<2xi8>
    %v46 = hw.constant 0 : i4
    %v47 = hw.constant 3 : i4
    %v48 = hw.constant 1 : i4
    cf.br ^bb4(%v46 : i4)
  ^bb4(%v49: i4):
    %v50 = comb.icmp sle %v49, %v47 : i4
    cf.cond_br %v50, ^bb6, ^bb5
  ^bb6:
    %v51 = hw.constant true
    cf.cond_br %v51, ^bb7, ^bb7
  ^bb7:
    %v53 = hw.constant 3 : i32
    cf.cond_br %v51, ^bb8(%v53 : i32), ^bb8(%v53 : i32)
  ^bb8(%v52: i32):
    cf.cond_br %v36, ^bb9, ^bb10
  ^bb9:
    %v54 = comb.add %v49, %v48 : i4
    cf.br ^bb4(%v54 : i4)
  ^bb10:
    %v55 = comb.add %v49, %v48 : i4
    cf.br ^bb4(%v55 : i4)
  ^bb5:
    %v56 = hw.constant 0 : i4
    %v57 = hw.constant 0 : i4
    %v58 = hw.constant 1 : i4
    cf.br ^bb11(%v56, %v58 : i4, i4)
  ^bb11(%v59: i4, %v60: i4):
    %v61 = vesk.prb %v40 : i2
    %v62 = comb.add %v59, %v58 : i4
    %v63 = hw.constant -1 : i4
    %v64 = comb.icmp ne %v62, %v57 : i4
    cf.cond_br %v64, ^bb11(%v62, %v63 : i4, i4), ^bb12
  ^bb12:
    vesk.halt
  }
  %v65 = vesk.prb %v38 : i1
  %v66 = vesk.prb %v38 : i1
  %v80:4 = vesk.process -> i4, i1, !hw.union<a: i1, b: i8>, i1 {
    %v67 = hw.constant false
    %v68 = hw.constant true
    cf.br ^bb13(%v28, %v67, %v30, %v67 : i4, i1, !hw.union<a: i1, b: i8>, i1)
  ^bb13(%v69: i4, %v70: i1, %v71: !hw.union<a: i1, b: i8>, %v72: i1):
    vesk.wait yield (%v69, %v70, %v71, %v72 : i4, i1, !hw.union<a: i1, b: i8>, i1), (%v65 : i1), ^bb14(%v65 : i1)
  ^bb14(%v73: i1):
    %v74 = comb.xor %v73, %v68 : i1
    %v75 = comb.and %v74, %v65 : i1
    cf.cond_br %v75, ^bb15, ^bb13(%v28, %v67, %v30, %v67 : i4, i1, !hw.union<a: i1, b: i8>, i1)
  ^bb15:
    cf.cond_br %v36, ^bb16, ^bb13(%v28, %v67, %v30, %v67 : i4, i1, !hw.union<a: i1, b: i8>, i1)
  ^bb16:
    cf.cond_br %v74, ^bb17, ^bb18
  ^bb18:
    %v76 = hw.constant 170 : i32
    %v77 = comb.extract %v76 from 9 : (i32) -> i1
    cf.br ^bb17
  ^bb17:
    cf.cond_br %v36, ^bb20, ^bb21
  ^bb20:
    %v78 = comb.xor %v28, %v28 : i4
    cf.br ^bb19
  ^bb21:
    cf.br ^bb19
  ^bb19:
    %v79 = hw.constant 5 : i4
    cf.br ^bb13(%v79, %v68, %v35, %v68 : i4, i1, !hw.union<a: i1, b: i8>, i1)
  }
  vesk.drv %v29, %v80#0 after %v26 if %v80#1 : i4
  vesk.drv %v32, %v80#2 after %v26 if %v80#3 : !hw.union<a: i1, b: i8>
  %v85 = vesk.combinational -> i8 {
    %v83 = hw.constant 3 : i8
    %v82 = hw.struct_create (%v65, %v83) : !hw.struct<a: i1, b: i8>
    cf.cond_br %v66, ^bb22(%v82 : !hw.struct<a: i1, b: i8>), ^bb22(%p1 : !hw.struct<a: i1, b: i8>)
  ^bb22(%v81: !hw.struct<a: i1, b: i8>):
    %v84 = comb.xor %v28, %v28 : i4
    vesk.yield %v31 : i8
  }
  vesk.drv %v34, %v31 after %v27 : i8
  %v86 = vesk.prb %v29 : i4
  %v87 = vesk.prb %v32 : !hw.union<a: i1, b: i8>
  %v88 = vesk.prb %v34 : i8
  %v89 = vesk.prb %v37 : !hw.union<a: i1, b: i8>
  %v90 = vesk.prb %v38 : i1
  %v91 = vesk.prb %v40 : i2
  hw.output %v33, %v86, %v87, %v88, %v89, %v90, %v91 : i8, i4, !hw.union<a: i1, b: i8>, i8, !hw.union<a: i1, b: i8>, i1, i2
}
