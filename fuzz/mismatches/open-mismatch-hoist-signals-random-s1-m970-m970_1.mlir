// mismatch after hoist-signals on @m970_1
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-hoist-signals))
// korvel-sim --compare IN OUT --top m970_1 --random 1 --steps 200
// mismatch at step 4:
// /tmp/tmppnb3uceo/in.mlir: 50 out0=0x1 out1=0x5 out2=0x105 out3=0x5 out4=0x1 out5=0x0 out6=0x0 out7=0x73
// /tmp/tmppnb3uceo/hoist-signals.mlir: 50 out0=0x1 out1=0x0 out2=0x105 out3=0x0 out4=0x0 out5=0x0 out6=0x0 out7=0x73
func.func @f970_0(%v1: i8, %v2: !hw.struct<a: i1, b: i8>) -> (!hw.struct<a: i1, b: i8>, i1) {
  %v3 = hw.constant false
  %v8 = scf.if %v3 -> (!hw.array<4xi8>) {
    %v5 = hw.constant 170 : i8
    %v4 = hw.array_create %v1, %v1, %v5, %v5 : i8
    scf.yield %v4 : !hw.array<4xi8>
  } else {
    %v7 = hw.constant 5 : i8
    %v6 = hw.array_create %v1, %v1, %v1, %v7 : i8
    scf.yield %v6 : !hw.array<4xi8>
  }
  %v9 = hw.constant false
  return %v2, %v9 : !hw.struct<a: i1, b: i8>, i1
}
func.func @f970_1(%v10: i8) -> i8 {
  %v11 = hw.constant 1 : i4
  %v12 = comb.and bin %v11, %v11 : i4
  %v13 = hw.constant 0 : i32
  %v14 = comb.icmp ult %v13, %v13 : i32
  %v15 = hw.constant 7 : i3
  %v16 = comb.mux %v14, %v15, %v15 : i3
  %v17 = hw.constant 3 : i2
  %v18 = hw.constant 2 : i2
  %v19 = comb.shru %v17, %v18 : i2
  %v20 = hw.constant -1 : i8
  %v22 = hw.constant 170 : i8
  %v21 = hw.struct_create (%v14, %v22) : !hw.struct<a: i1, b: i8>
  %v23 = hw.struct_inject %v21["b"], %v20 : !hw.struct<a: i1, b: i8>
  return %v22 : i8
}
hw.module @m970_0(%p0: i3, %p1: i1, %p2: i8) -> (!hw.struct<a: i1, b: i8>, i4, !hw.array<4xi8>) {
  %v24 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v25 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v26 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v27 = arith.constant 0.0 : f32
  %v28 = vesk.sig name "s0" %v27 : f32
  %v29 = hw.array_create %p2, %p2, %p2, %p2 : i8
  %v30 = vesk.sig name "s1" %v29 : !hw.array<4xi8>
  %v31 = arith.constant 1.5 : f32
  %v32 = vesk.sig name "s2" %v31 : f32
  vesk.drv %v30, %v29 after %v24 if %p1 : !hw.array<4xi8>
  vesk.drv %v28, %v27 after %v25 if %p1 : f32
  vesk.drv %v30, %v29 after %v24 : !hw.array<4xi8>
  %v37 = vesk.process -> i8 {
    cf.br ^bb1
  ^bb1:
    %v33 = vesk.prb %v32 : f32
    %v34 = vesk.prb %v32 : f32
    vesk.drv %v30, %v29 after %v25 : !hw.array<4xi8>
    %v35 = vesk.prb %v32 : f32
    vesk.drv %v32, %v27 after %v24 : f32
    %v36 = vesk.prb %v32 : f32
    vesk.wait yield (%p2 : i8), (%v35, %v34, %v33, %v36 : f32, f32, f32, f32), ^bb1
  }
  vesk.drv %v30, %v29 after %v26 : !hw.array<4xi8>
  %v39 = hw.constant 2 : i8
  %v38 = hw.struct_create (%p1, %v39) : !hw.struct<a: i1, b: i8>
  %v40 = hw.constant 3 : i4
  %v41 = vesk.prb %v30 : !hw.array<4xi8>
  %v42 = vesk.prb %v32 : f32
  hw.output %v38, %v40, %v41 : !hw.struct<a: i1, b: i8>, i4, !hw.array<4xi8>
}
hw.module @m970_1(%p0: i4, %clk1: i1, %zm970_1_1: i8, %zm970_1_175: i8, %zm970_1_176: i1) -> (i1, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8, i1, i1, i56, i8) {
  %v43 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v44 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v45 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v47 = hw.constant 5 : i8
  %v46 = hw.union_create "b", %v47 : !hw.union<a: i1, b: i8>
  %v48 = vesk.sig name "s0" %v46 : !hw.union<a: i1, b: i8>
  %v50 = hw.constant true
  %v49 = hw.struct_create (%v50, %v47) : !hw.struct<a: i1, b: i8>
  %v51 = vesk.sig %v49 : !hw.struct<a: i1, b: i8>
  %v52 = vesk.sig.struct_extract %v48["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v53 = vesk.sig.struct_extract %v48["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v54 = hw.constant 4 : i3
  %v55 = vesk.sig.extract %v52 from %v54 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
  vesk.drv %v51, %v49 after %v43 if %v50 : !hw.struct<a: i1, b: i8>
  vesk.drv %v48, %v46 after %v45 : !hw.union<a: i1, b: i8>
  %v56 = hw.struct_create (%v50, %v47) : !hw.struct<a: i1, b: i8>
  vesk.drv %v51, %v56 after %v44 : !hw.struct<a: i1, b: i8>
  %v57 = vesk.prb %v51 : !hw.struct<a: i1, b: i8>
  %v58 = vesk.prb %v48 : !hw.union<a: i1, b: i8>
  %v59 = vesk.prb %v48 : !hw.union<a: i1, b: i8>
  vesk.final {
    %v60 = hw.constant 2 : i2
    %v61 = comb.xor bin %v60, %v60, %v60 : i2
    %v63 = hw.constant 85 : i8
    %v62 = hw.array_create %v47, %v47, %v47, %v63 : i8
    %v64 = comb.mux %v50, %v62, %v62 : !hw.array<4xi8>
    %v65 = hw.struct_create (%v50, %v63) : !hw.struct<a: i1, b: i8>
    %v66 = hw.struct_extract %v65["b"] : !hw.struct<a: i1, b: i8>
    cf.cond_br %v50, ^bb2(%v54, %v64 : i3, !hw.array<4xi8>), ^bb2(%v54, %v64 : i3, !hw.array<4xi8>)
  ^bb2(%v67: i3, %v68: !hw.array<4xi8>):
    vesk.halt
  }
  %v79 = vesk.combinational -> i32 {
    %v69 = vesk.prb %v53 : i1
    vesk.drv %v48, %v46 after %v45 : !hw.union<a: i1, b: i8>
    %v70 = hw.constant 2 : i32
    %v71 = comb.xor %v70, %v70, %v70 : i32
    %v72 = vesk.prb %v55 : i1
    %v73 = comb.mux %v72, %v56, %v56 : !hw.struct<a: i1, b: i8>
    %v74 = hw.constant 3 : i2
    %v75 = comb.add %v74, %v74 : i2
    %v76 = comb.xor %v70, %v71 : i32
    cf.cond_br %v50, ^bb3, ^bb4
  ^bb3:
    vesk.yield %v70 : i32
  ^bb4:
    %v77 = vesk.prb %v51 : !hw.struct<a: i1, b: i8>
    %v78 = hw.constant -1 : i32
    vesk.yield %v78 : i32
  }
  %v80 = hw.constant false
  %v81 = vesk.sig name "clk" %v80 : i1
  vesk.drv %v81, %clk1 after %v43 : i1
  vesk.process {
    cf.br ^bb5
  ^bb5:
    %v82 = vesk.prb %v81 : i1
    vesk.wait (%v82 : i1), ^bb7
  ^bb6:
    %v90 = vesk.prb %v81 : i1
    vesk.wait (%v90 : i1), ^bb9
  ^bb7:
    %v83 = vesk.prb %v81 : i1
    %v84 = hw.constant true
    %v85 = comb.xor %v82, %v84 : i1
    %v86 = comb.and %v85, %v83 : i1
    cf.cond_br %v86, ^bb8, ^bb5
  ^bb8:
    %v87 = vesk.prb %v52 : i8
    %v88 = vesk.prb %v51 : !hw.struct<a: i1, b: i8>
    vesk.drv %v48, %v59 after %v44 : !hw.union<a: i1, b: i8>
    %v89 = vesk.prb %v53 : i1
    cf.cond_br %v89, ^bb6, ^bb5
  ^bb9:
    %v91 = vesk.prb %v81 : i1
    %v92 = hw.constant true
    %v93 = comb.xor %v90, %v92 : i1
    %v94 = comb.and %v93, %v91 : i1
    cf.cond_br %v94, ^bb10, ^bb6
  ^bb10:
    %v95 = vesk.prb %v55 : i1
    %v96 = vesk.prb %v52 : i8
    %v98 = hw.constant 0 : i8
    %v97 = hw.union_create "b", %v98 : !hw.union<a: i1, b: i8>
    vesk.drv %v48, %v97 after %v44 : !hw.union<a: i1, b: i8>
    cf.br ^bb5
  }
  vesk.process {
    cf.br ^bb11
  ^bb11:
    %v99 = comb.xor %p0, %p0 : i4
    %v100 = comb.extract %v79 from 12 : (i32) -> i8
    vesk.wait delay %v45, ^bb11
  }
  %v101 = hw.constant true
  vesk.drv %v53, %v101 after %v45 : i1
  %v102 = vesk.prb %v48 : !hw.union<a: i1, b: i8>
  %v103 = vesk.prb %v51 : !hw.struct<a: i1, b: i8>
  %v104 = vesk.prb %v52 : i8
  %v105 = vesk.prb %v53 : i1
  %v106 = vesk.prb %v55 : i1
  %zm970_1_2 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %zm970_1_3 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %zm970_1_5 = hw.constant 0 : i56
  %zm970_1_4 = vesk.sig %zm970_1_5 : i56
  %zm970_1_6 = hw.constant 18 : i6
  %zm970_1_7 = vesk.sig.extract %zm970_1_4 from %zm970_1_6 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_8 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_7, %zm970_1_8 after %zm970_1_3 : i1
  %zm970_1_9 = hw.constant 16 : i6
  %zm970_1_10 = vesk.sig.extract %zm970_1_4 from %zm970_1_9 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_11 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_10, %zm970_1_11 after %zm970_1_2 : i1
  %zm970_1_12 = hw.constant 50 : i6
  %zm970_1_13 = vesk.sig.extract %zm970_1_4 from %zm970_1_12 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_14 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_13, %zm970_1_14 after %zm970_1_2 : i1
  %zm970_1_15 = hw.constant 52 : i6
  %zm970_1_16 = vesk.sig.extract %zm970_1_4 from %zm970_1_15 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_17 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_16, %zm970_1_17 after %zm970_1_2 : i1
  %zm970_1_18 = hw.constant 0 : i6
  %zm970_1_19 = vesk.sig.extract %zm970_1_4 from %zm970_1_18 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_20 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_19, %zm970_1_20 after %zm970_1_2 : i1
  %zm970_1_21 = hw.constant 12 : i6
  %zm970_1_22 = vesk.sig.extract %zm970_1_4 from %zm970_1_21 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_23 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_22, %zm970_1_23 after %zm970_1_3 : i1
  %zm970_1_24 = hw.constant 29 : i6
  %zm970_1_25 = vesk.sig.extract %zm970_1_4 from %zm970_1_24 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_26 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_25, %zm970_1_26 after %zm970_1_2 : i1
  %zm970_1_27 = hw.constant 30 : i6
  %zm970_1_28 = vesk.sig.extract %zm970_1_4 from %zm970_1_27 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_29 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_28, %zm970_1_29 after %zm970_1_3 : i1
  %zm970_1_30 = hw.constant 6 : i6
  %zm970_1_31 = vesk.sig.extract %zm970_1_4 from %zm970_1_30 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_32 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_31, %zm970_1_32 after %zm970_1_2 : i1
  %zm970_1_33 = hw.constant 39 : i6
  %zm970_1_34 = vesk.sig.extract %zm970_1_4 from %zm970_1_33 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_35 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_34, %zm970_1_35 after %zm970_1_2 : i1
  %zm970_1_36 = hw.constant 31 : i6
  %zm970_1_37 = vesk.sig.extract %zm970_1_4 from %zm970_1_36 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_38 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_37, %zm970_1_38 after %zm970_1_2 : i1
  %zm970_1_39 = hw.constant 1 : i6
  %zm970_1_40 = vesk.sig.extract %zm970_1_4 from %zm970_1_39 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_41 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_40, %zm970_1_41 after %zm970_1_2 : i1
  %zm970_1_42 = hw.constant 14 : i6
  %zm970_1_43 = vesk.sig.extract %zm970_1_4 from %zm970_1_42 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_44 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_43, %zm970_1_44 after %zm970_1_2 : i1
  %zm970_1_45 = hw.constant 36 : i6
  %zm970_1_46 = vesk.sig.extract %zm970_1_4 from %zm970_1_45 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_47 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_46, %zm970_1_47 after %zm970_1_2 : i1
  %zm970_1_48 = hw.constant 45 : i6
  %zm970_1_49 = vesk.sig.extract %zm970_1_4 from %zm970_1_48 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_50 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_49, %zm970_1_50 after %zm970_1_2 : i1
  %zm970_1_51 = hw.constant 4 : i6
  %zm970_1_52 = vesk.sig.extract %zm970_1_4 from %zm970_1_51 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_53 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_52, %zm970_1_53 after %zm970_1_2 : i1
  %zm970_1_54 = hw.constant 17 : i6
  %zm970_1_55 = vesk.sig.extract %zm970_1_4 from %zm970_1_54 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_56 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_55, %zm970_1_56 after %zm970_1_2 : i1
  %zm970_1_57 = hw.constant 10 : i6
  %zm970_1_58 = vesk.sig.extract %zm970_1_4 from %zm970_1_57 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_59 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_58, %zm970_1_59 after %zm970_1_3 : i1
  %zm970_1_60 = hw.constant 46 : i6
  %zm970_1_61 = vesk.sig.extract %zm970_1_4 from %zm970_1_60 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_62 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_61, %zm970_1_62 after %zm970_1_3 : i1
  %zm970_1_63 = hw.constant 48 : i6
  %zm970_1_64 = vesk.sig.extract %zm970_1_4 from %zm970_1_63 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_65 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_64, %zm970_1_65 after %zm970_1_2 : i1
  %zm970_1_66 = hw.constant 34 : i6
  %zm970_1_67 = vesk.sig.extract %zm970_1_4 from %zm970_1_66 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_68 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_67, %zm970_1_68 after %zm970_1_2 : i1
  %zm970_1_69 = hw.constant 20 : i6
  %zm970_1_70 = vesk.sig.extract %zm970_1_4 from %zm970_1_69 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_71 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_70, %zm970_1_71 after %zm970_1_2 : i1
  %zm970_1_72 = hw.constant 42 : i6
  %zm970_1_73 = vesk.sig.extract %zm970_1_4 from %zm970_1_72 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_74 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_73, %zm970_1_74 after %zm970_1_2 : i1
  %zm970_1_75 = hw.constant 7 : i6
  %zm970_1_76 = vesk.sig.extract %zm970_1_4 from %zm970_1_75 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_77 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_76, %zm970_1_77 after %zm970_1_3 : i1
  %zm970_1_78 = hw.constant 47 : i6
  %zm970_1_79 = vesk.sig.extract %zm970_1_4 from %zm970_1_78 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_80 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_79, %zm970_1_80 after %zm970_1_2 : i1
  %zm970_1_81 = hw.constant 55 : i6
  %zm970_1_82 = vesk.sig.extract %zm970_1_4 from %zm970_1_81 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_83 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_82, %zm970_1_83 after %zm970_1_2 : i1
  %zm970_1_84 = hw.constant 25 : i6
  %zm970_1_85 = vesk.sig.extract %zm970_1_4 from %zm970_1_84 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_86 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_85, %zm970_1_86 after %zm970_1_2 : i1
  %zm970_1_87 = hw.constant 32 : i6
  %zm970_1_88 = vesk.sig.extract %zm970_1_4 from %zm970_1_87 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_89 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_88, %zm970_1_89 after %zm970_1_3 : i1
  %zm970_1_90 = hw.constant 19 : i6
  %zm970_1_91 = vesk.sig.extract %zm970_1_4 from %zm970_1_90 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_92 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_91, %zm970_1_92 after %zm970_1_2 : i1
  %zm970_1_93 = hw.constant 2 : i6
  %zm970_1_94 = vesk.sig.extract %zm970_1_4 from %zm970_1_93 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_95 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_94, %zm970_1_95 after %zm970_1_2 : i1
  %zm970_1_96 = hw.constant 35 : i6
  %zm970_1_97 = vesk.sig.extract %zm970_1_4 from %zm970_1_96 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_98 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_97, %zm970_1_98 after %zm970_1_2 : i1
  %zm970_1_99 = hw.constant 53 : i6
  %zm970_1_100 = vesk.sig.extract %zm970_1_4 from %zm970_1_99 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_101 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_100, %zm970_1_101 after %zm970_1_2 : i1
  %zm970_1_102 = hw.constant 41 : i6
  %zm970_1_103 = vesk.sig.extract %zm970_1_4 from %zm970_1_102 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_104 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_103, %zm970_1_104 after %zm970_1_2 : i1
  %zm970_1_105 = hw.constant 24 : i6
  %zm970_1_106 = vesk.sig.extract %zm970_1_4 from %zm970_1_105 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_107 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_106, %zm970_1_107 after %zm970_1_2 : i1
  %zm970_1_108 = hw.constant 49 : i6
  %zm970_1_109 = vesk.sig.extract %zm970_1_4 from %zm970_1_108 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_110 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_109, %zm970_1_110 after %zm970_1_2 : i1
  %zm970_1_111 = hw.constant 9 : i6
  %zm970_1_112 = vesk.sig.extract %zm970_1_4 from %zm970_1_111 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_113 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_112, %zm970_1_113 after %zm970_1_2 : i1
  %zm970_1_114 = hw.constant 43 : i6
  %zm970_1_115 = vesk.sig.extract %zm970_1_4 from %zm970_1_114 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_116 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_115, %zm970_1_116 after %zm970_1_2 : i1
  %zm970_1_117 = hw.constant 15 : i6
  %zm970_1_118 = vesk.sig.extract %zm970_1_4 from %zm970_1_117 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_119 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_118, %zm970_1_119 after %zm970_1_2 : i1
  %zm970_1_120 = hw.constant 28 : i6
  %zm970_1_121 = vesk.sig.extract %zm970_1_4 from %zm970_1_120 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_122 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_121, %zm970_1_122 after %zm970_1_2 : i1
  %zm970_1_123 = hw.constant 44 : i6
  %zm970_1_124 = vesk.sig.extract %zm970_1_4 from %zm970_1_123 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_125 = comb.extract %zm970_1_1 from 4 : (i8) -> i1
  vesk.drv %zm970_1_124, %zm970_1_125 after %zm970_1_2 : i1
  %zm970_1_126 = hw.constant 33 : i6
  %zm970_1_127 = vesk.sig.extract %zm970_1_4 from %zm970_1_126 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_128 = comb.extract %zm970_1_1 from 1 : (i8) -> i1
  vesk.drv %zm970_1_127, %zm970_1_128 after %zm970_1_2 : i1
  %zm970_1_129 = hw.constant 38 : i6
  %zm970_1_130 = vesk.sig.extract %zm970_1_4 from %zm970_1_129 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_131 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_130, %zm970_1_131 after %zm970_1_2 : i1
  %zm970_1_132 = hw.constant 37 : i6
  %zm970_1_133 = vesk.sig.extract %zm970_1_4 from %zm970_1_132 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_134 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_133, %zm970_1_134 after %zm970_1_2 : i1
  %zm970_1_135 = hw.constant 54 : i6
  %zm970_1_136 = vesk.sig.extract %zm970_1_4 from %zm970_1_135 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_137 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_136, %zm970_1_137 after %zm970_1_2 : i1
  %zm970_1_138 = hw.constant 8 : i6
  %zm970_1_139 = vesk.sig.extract %zm970_1_4 from %zm970_1_138 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_140 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_139, %zm970_1_140 after %zm970_1_2 : i1
  %zm970_1_141 = hw.constant 51 : i6
  %zm970_1_142 = vesk.sig.extract %zm970_1_4 from %zm970_1_141 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_143 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_142, %zm970_1_143 after %zm970_1_2 : i1
  %zm970_1_144 = hw.constant 5 : i6
  %zm970_1_145 = vesk.sig.extract %zm970_1_4 from %zm970_1_144 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_146 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_145, %zm970_1_146 after %zm970_1_2 : i1
  %zm970_1_147 = hw.constant 22 : i6
  %zm970_1_148 = vesk.sig.extract %zm970_1_4 from %zm970_1_147 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_149 = comb.extract %zm970_1_1 from 6 : (i8) -> i1
  vesk.drv %zm970_1_148, %zm970_1_149 after %zm970_1_2 : i1
  %zm970_1_150 = hw.constant 13 : i6
  %zm970_1_151 = vesk.sig.extract %zm970_1_4 from %zm970_1_150 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_152 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_151, %zm970_1_152 after %zm970_1_2 : i1
  %zm970_1_153 = hw.constant 11 : i6
  %zm970_1_154 = vesk.sig.extract %zm970_1_4 from %zm970_1_153 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_155 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_154, %zm970_1_155 after %zm970_1_2 : i1
  %zm970_1_156 = hw.constant 23 : i6
  %zm970_1_157 = vesk.sig.extract %zm970_1_4 from %zm970_1_156 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_158 = comb.extract %zm970_1_1 from 7 : (i8) -> i1
  vesk.drv %zm970_1_157, %zm970_1_158 after %zm970_1_2 : i1
  %zm970_1_159 = hw.constant 3 : i6
  %zm970_1_160 = vesk.sig.extract %zm970_1_4 from %zm970_1_159 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_161 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_160, %zm970_1_161 after %zm970_1_2 : i1
  %zm970_1_162 = hw.constant 26 : i6
  %zm970_1_163 = vesk.sig.extract %zm970_1_4 from %zm970_1_162 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_164 = comb.extract %zm970_1_1 from 2 : (i8) -> i1
  vesk.drv %zm970_1_163, %zm970_1_164 after %zm970_1_2 : i1
  %zm970_1_165 = hw.constant 40 : i6
  %zm970_1_166 = vesk.sig.extract %zm970_1_4 from %zm970_1_165 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_167 = comb.extract %zm970_1_1 from 0 : (i8) -> i1
  vesk.drv %zm970_1_166, %zm970_1_167 after %zm970_1_2 : i1
  %zm970_1_168 = hw.constant 27 : i6
  %zm970_1_169 = vesk.sig.extract %zm970_1_4 from %zm970_1_168 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_170 = comb.extract %zm970_1_1 from 3 : (i8) -> i1
  vesk.drv %zm970_1_169, %zm970_1_170 after %zm970_1_2 : i1
  %zm970_1_171 = hw.constant 21 : i6
  %zm970_1_172 = vesk.sig.extract %zm970_1_4 from %zm970_1_171 : (!vesk.ref<i56>, i6) -> !vesk.ref<i1>
  %zm970_1_173 = comb.extract %zm970_1_1 from 5 : (i8) -> i1
  vesk.drv %zm970_1_172, %zm970_1_173 after %zm970_1_2 : i1
  %zm970_1_174 = vesk.prb %zm970_1_4 : i56
  %zm970_1_177 = vesk.combinational -> i8 {
    cf.cond_br %zm970_1_176, ^zm970_1_t1, ^zm970_1_j1(%zm970_1_175 : i8)
    ^zm970_1_t1:
      %zm970_1_178 = hw.constant 1 : i8
      %zm970_1_179 = comb.add %zm970_1_175, %zm970_1_178 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t2, ^zm970_1_j2(%zm970_1_179 : i8)
    ^zm970_1_t2:
      %zm970_1_180 = hw.constant 2 : i8
      %zm970_1_181 = comb.add %zm970_1_179, %zm970_1_180 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t3, ^zm970_1_j3(%zm970_1_181 : i8)
    ^zm970_1_t3:
      %zm970_1_182 = hw.constant 3 : i8
      %zm970_1_183 = comb.add %zm970_1_181, %zm970_1_182 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t4, ^zm970_1_j4(%zm970_1_183 : i8)
    ^zm970_1_t4:
      %zm970_1_184 = hw.constant 4 : i8
      %zm970_1_185 = comb.add %zm970_1_183, %zm970_1_184 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t5, ^zm970_1_j5(%zm970_1_185 : i8)
    ^zm970_1_t5:
      %zm970_1_186 = hw.constant 5 : i8
      %zm970_1_187 = comb.add %zm970_1_185, %zm970_1_186 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t6, ^zm970_1_j6(%zm970_1_187 : i8)
    ^zm970_1_t6:
      %zm970_1_188 = hw.constant 6 : i8
      %zm970_1_189 = comb.add %zm970_1_187, %zm970_1_188 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t7, ^zm970_1_j7(%zm970_1_189 : i8)
    ^zm970_1_t7:
      %zm970_1_190 = hw.constant 7 : i8
      %zm970_1_191 = comb.add %zm970_1_189, %zm970_1_190 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t8, ^zm970_1_j8(%zm970_1_191 : i8)
    ^zm970_1_t8:
      %zm970_1_192 = hw.constant 8 : i8
      %zm970_1_193 = comb.add %zm970_1_191, %zm970_1_192 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t9, ^zm970_1_j9(%zm970_1_193 : i8)
    ^zm970_1_t9:
      %zm970_1_194 = hw.constant 9 : i8
      %zm970_1_195 = comb.add %zm970_1_193, %zm970_1_194 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t10, ^zm970_1_j10(%zm970_1_195 : i8)
    ^zm970_1_t10:
      %zm970_1_196 = hw.constant 10 : i8
      %zm970_1_197 = comb.add %zm970_1_195, %zm970_1_196 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t11, ^zm970_1_j11(%zm970_1_197 : i8)
    ^zm970_1_t11:
      %zm970_1_198 = hw.constant 11 : i8
      %zm970_1_199 = comb.add %zm970_1_197, %zm970_1_198 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t12, ^zm970_1_j12(%zm970_1_199 : i8)
    ^zm970_1_t12:
      %zm970_1_200 = hw.constant 12 : i8
      %zm970_1_201 = comb.add %zm970_1_199, %zm970_1_200 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t13, ^zm970_1_j13(%zm970_1_201 : i8)
    ^zm970_1_t13:
      %zm970_1_202 = hw.constant 13 : i8
      %zm970_1_203 = comb.add %zm970_1_201, %zm970_1_202 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t14, ^zm970_1_j14(%zm970_1_203 : i8)
    ^zm970_1_t14:
      %zm970_1_204 = hw.constant 14 : i8
      %zm970_1_205 = comb.add %zm970_1_203, %zm970_1_204 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t15, ^zm970_1_j15(%zm970_1_205 : i8)
    ^zm970_1_t15:
      %zm970_1_206 = hw.constant 15 : i8
      %zm970_1_207 = comb.add %zm970_1_205, %zm970_1_206 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t16, ^zm970_1_j16(%zm970_1_207 : i8)
    ^zm970_1_t16:
      %zm970_1_208 = hw.constant 16 : i8
      %zm970_1_209 = comb.add %zm970_1_207, %zm970_1_208 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t17, ^zm970_1_j17(%zm970_1_209 : i8)
    ^zm970_1_t17:
      %zm970_1_210 = hw.constant 17 : i8
      %zm970_1_211 = comb.add %zm970_1_209, %zm970_1_210 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t18, ^zm970_1_j18(%zm970_1_211 : i8)
    ^zm970_1_t18:
      %zm970_1_212 = hw.constant 18 : i8
      %zm970_1_213 = comb.add %zm970_1_211, %zm970_1_212 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t19, ^zm970_1_j19(%zm970_1_213 : i8)
    ^zm970_1_t19:
      %zm970_1_214 = hw.constant 19 : i8
      %zm970_1_215 = comb.add %zm970_1_213, %zm970_1_214 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t20, ^zm970_1_j20(%zm970_1_215 : i8)
    ^zm970_1_t20:
      %zm970_1_216 = hw.constant 20 : i8
      %zm970_1_217 = comb.add %zm970_1_215, %zm970_1_216 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t21, ^zm970_1_j21(%zm970_1_217 : i8)
    ^zm970_1_t21:
      %zm970_1_218 = hw.constant 21 : i8
      %zm970_1_219 = comb.add %zm970_1_217, %zm970_1_218 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t22, ^zm970_1_j22(%zm970_1_219 : i8)
    ^zm970_1_t22:
      %zm970_1_220 = hw.constant 22 : i8
      %zm970_1_221 = comb.add %zm970_1_219, %zm970_1_220 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t23, ^zm970_1_j23(%zm970_1_221 : i8)
    ^zm970_1_t23:
      %zm970_1_222 = hw.constant 23 : i8
      %zm970_1_223 = comb.add %zm970_1_221, %zm970_1_222 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t24, ^zm970_1_j24(%zm970_1_223 : i8)
    ^zm970_1_t24:
      %zm970_1_224 = hw.constant 24 : i8
      %zm970_1_225 = comb.add %zm970_1_223, %zm970_1_224 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t25, ^zm970_1_j25(%zm970_1_225 : i8)
    ^zm970_1_t25:
      %zm970_1_226 = hw.constant 25 : i8
      %zm970_1_227 = comb.add %zm970_1_225, %zm970_1_226 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t26, ^zm970_1_j26(%zm970_1_227 : i8)
    ^zm970_1_t26:
      %zm970_1_228 = hw.constant 26 : i8
      %zm970_1_229 = comb.add %zm970_1_227, %zm970_1_228 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t27, ^zm970_1_j27(%zm970_1_229 : i8)
    ^zm970_1_t27:
      %zm970_1_230 = hw.constant 27 : i8
      %zm970_1_231 = comb.add %zm970_1_229, %zm970_1_230 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t28, ^zm970_1_j28(%zm970_1_231 : i8)
    ^zm970_1_t28:
      %zm970_1_232 = hw.constant 28 : i8
      %zm970_1_233 = comb.add %zm970_1_231, %zm970_1_232 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t29, ^zm970_1_j29(%zm970_1_233 : i8)
    ^zm970_1_t29:
      %zm970_1_234 = hw.constant 29 : i8
      %zm970_1_235 = comb.add %zm970_1_233, %zm970_1_234 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t30, ^zm970_1_j30(%zm970_1_235 : i8)
    ^zm970_1_t30:
      %zm970_1_236 = hw.constant 30 : i8
      %zm970_1_237 = comb.add %zm970_1_235, %zm970_1_236 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t31, ^zm970_1_j31(%zm970_1_237 : i8)
    ^zm970_1_t31:
      %zm970_1_238 = hw.constant 31 : i8
      %zm970_1_239 = comb.add %zm970_1_237, %zm970_1_238 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t32, ^zm970_1_j32(%zm970_1_239 : i8)
    ^zm970_1_t32:
      %zm970_1_240 = hw.constant 32 : i8
      %zm970_1_241 = comb.add %zm970_1_239, %zm970_1_240 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t33, ^zm970_1_j33(%zm970_1_241 : i8)
    ^zm970_1_t33:
      %zm970_1_242 = hw.constant 33 : i8
      %zm970_1_243 = comb.add %zm970_1_241, %zm970_1_242 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t34, ^zm970_1_j34(%zm970_1_243 : i8)
    ^zm970_1_t34:
      %zm970_1_244 = hw.constant 34 : i8
      %zm970_1_245 = comb.add %zm970_1_243, %zm970_1_244 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t35, ^zm970_1_j35(%zm970_1_245 : i8)
    ^zm970_1_t35:
      %zm970_1_246 = hw.constant 35 : i8
      %zm970_1_247 = comb.add %zm970_1_245, %zm970_1_246 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t36, ^zm970_1_j36(%zm970_1_247 : i8)
    ^zm970_1_t36:
      %zm970_1_248 = hw.constant 36 : i8
      %zm970_1_249 = comb.add %zm970_1_247, %zm970_1_248 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t37, ^zm970_1_j37(%zm970_1_249 : i8)
    ^zm970_1_t37:
      %zm970_1_250 = hw.constant 37 : i8
      %zm970_1_251 = comb.add %zm970_1_249, %zm970_1_250 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t38, ^zm970_1_j38(%zm970_1_251 : i8)
    ^zm970_1_t38:
      %zm970_1_252 = hw.constant 38 : i8
      %zm970_1_253 = comb.add %zm970_1_251, %zm970_1_252 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t39, ^zm970_1_j39(%zm970_1_253 : i8)
    ^zm970_1_t39:
      %zm970_1_254 = hw.constant 39 : i8
      %zm970_1_255 = comb.add %zm970_1_253, %zm970_1_254 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t40, ^zm970_1_j40(%zm970_1_255 : i8)
    ^zm970_1_t40:
      %zm970_1_256 = hw.constant 40 : i8
      %zm970_1_257 = comb.add %zm970_1_255, %zm970_1_256 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t41, ^zm970_1_j41(%zm970_1_257 : i8)
    ^zm970_1_t41:
      %zm970_1_258 = hw.constant 41 : i8
      %zm970_1_259 = comb.add %zm970_1_257, %zm970_1_258 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t42, ^zm970_1_j42(%zm970_1_259 : i8)
    ^zm970_1_t42:
      %zm970_1_260 = hw.constant 42 : i8
      %zm970_1_261 = comb.add %zm970_1_259, %zm970_1_260 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t43, ^zm970_1_j43(%zm970_1_261 : i8)
    ^zm970_1_t43:
      %zm970_1_262 = hw.constant 43 : i8
      %zm970_1_263 = comb.add %zm970_1_261, %zm970_1_262 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t44, ^zm970_1_j44(%zm970_1_263 : i8)
    ^zm970_1_t44:
      %zm970_1_264 = hw.constant 44 : i8
      %zm970_1_265 = comb.add %zm970_1_263, %zm970_1_264 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t45, ^zm970_1_j45(%zm970_1_265 : i8)
    ^zm970_1_t45:
      %zm970_1_266 = hw.constant 45 : i8
      %zm970_1_267 = comb.add %zm970_1_265, %zm970_1_266 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t46, ^zm970_1_j46(%zm970_1_267 : i8)
    ^zm970_1_t46:
      %zm970_1_268 = hw.constant 46 : i8
      %zm970_1_269 = comb.add %zm970_1_267, %zm970_1_268 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t47, ^zm970_1_j47(%zm970_1_269 : i8)
    ^zm970_1_t47:
      %zm970_1_270 = hw.constant 47 : i8
      %zm970_1_271 = comb.add %zm970_1_269, %zm970_1_270 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t48, ^zm970_1_j48(%zm970_1_271 : i8)
    ^zm970_1_t48:
      %zm970_1_272 = hw.constant 48 : i8
      %zm970_1_273 = comb.add %zm970_1_271, %zm970_1_272 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t49, ^zm970_1_j49(%zm970_1_273 : i8)
    ^zm970_1_t49:
      %zm970_1_274 = hw.constant 49 : i8
      %zm970_1_275 = comb.add %zm970_1_273, %zm970_1_274 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t50, ^zm970_1_j50(%zm970_1_275 : i8)
    ^zm970_1_t50:
      %zm970_1_276 = hw.constant 50 : i8
      %zm970_1_277 = comb.add %zm970_1_275, %zm970_1_276 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t51, ^zm970_1_j51(%zm970_1_277 : i8)
    ^zm970_1_t51:
      %zm970_1_278 = hw.constant 51 : i8
      %zm970_1_279 = comb.add %zm970_1_277, %zm970_1_278 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t52, ^zm970_1_j52(%zm970_1_279 : i8)
    ^zm970_1_t52:
      %zm970_1_280 = hw.constant 52 : i8
      %zm970_1_281 = comb.add %zm970_1_279, %zm970_1_280 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t53, ^zm970_1_j53(%zm970_1_281 : i8)
    ^zm970_1_t53:
      %zm970_1_282 = hw.constant 53 : i8
      %zm970_1_283 = comb.add %zm970_1_281, %zm970_1_282 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t54, ^zm970_1_j54(%zm970_1_283 : i8)
    ^zm970_1_t54:
      %zm970_1_284 = hw.constant 54 : i8
      %zm970_1_285 = comb.add %zm970_1_283, %zm970_1_284 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t55, ^zm970_1_j55(%zm970_1_285 : i8)
    ^zm970_1_t55:
      %zm970_1_286 = hw.constant 55 : i8
      %zm970_1_287 = comb.add %zm970_1_285, %zm970_1_286 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t56, ^zm970_1_j56(%zm970_1_287 : i8)
    ^zm970_1_t56:
      %zm970_1_288 = hw.constant 56 : i8
      %zm970_1_289 = comb.add %zm970_1_287, %zm970_1_288 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t57, ^zm970_1_j57(%zm970_1_289 : i8)
    ^zm970_1_t57:
      %zm970_1_290 = hw.constant 57 : i8
      %zm970_1_291 = comb.add %zm970_1_289, %zm970_1_290 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t58, ^zm970_1_j58(%zm970_1_291 : i8)
    ^zm970_1_t58:
      %zm970_1_292 = hw.constant 58 : i8
      %zm970_1_293 = comb.add %zm970_1_291, %zm970_1_292 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t59, ^zm970_1_j59(%zm970_1_293 : i8)
    ^zm970_1_t59:
      %zm970_1_294 = hw.constant 59 : i8
      %zm970_1_295 = comb.add %zm970_1_293, %zm970_1_294 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t60, ^zm970_1_j60(%zm970_1_295 : i8)
    ^zm970_1_t60:
      %zm970_1_296 = hw.constant 60 : i8
      %zm970_1_297 = comb.add %zm970_1_295, %zm970_1_296 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t61, ^zm970_1_j61(%zm970_1_297 : i8)
    ^zm970_1_t61:
      %zm970_1_298 = hw.constant 61 : i8
      %zm970_1_299 = comb.add %zm970_1_297, %zm970_1_298 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t62, ^zm970_1_j62(%zm970_1_299 : i8)
    ^zm970_1_t62:
      %zm970_1_300 = hw.constant 62 : i8
      %zm970_1_301 = comb.add %zm970_1_299, %zm970_1_300 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t63, ^zm970_1_j63(%zm970_1_301 : i8)
    ^zm970_1_t63:
      %zm970_1_302 = hw.constant 63 : i8
      %zm970_1_303 = comb.add %zm970_1_301, %zm970_1_302 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t64, ^zm970_1_j64(%zm970_1_303 : i8)
    ^zm970_1_t64:
      %zm970_1_304 = hw.constant 64 : i8
      %zm970_1_305 = comb.add %zm970_1_303, %zm970_1_304 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t65, ^zm970_1_j65(%zm970_1_305 : i8)
    ^zm970_1_t65:
      %zm970_1_306 = hw.constant 65 : i8
      %zm970_1_307 = comb.add %zm970_1_305, %zm970_1_306 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t66, ^zm970_1_j66(%zm970_1_307 : i8)
    ^zm970_1_t66:
      %zm970_1_308 = hw.constant 66 : i8
      %zm970_1_309 = comb.add %zm970_1_307, %zm970_1_308 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t67, ^zm970_1_j67(%zm970_1_309 : i8)
    ^zm970_1_t67:
      %zm970_1_310 = hw.constant 67 : i8
      %zm970_1_311 = comb.add %zm970_1_309, %zm970_1_310 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t68, ^zm970_1_j68(%zm970_1_311 : i8)
    ^zm970_1_t68:
      %zm970_1_312 = hw.constant 68 : i8
      %zm970_1_313 = comb.add %zm970_1_311, %zm970_1_312 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t69, ^zm970_1_j69(%zm970_1_313 : i8)
    ^zm970_1_t69:
      %zm970_1_314 = hw.constant 69 : i8
      %zm970_1_315 = comb.add %zm970_1_313, %zm970_1_314 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t70, ^zm970_1_j70(%zm970_1_315 : i8)
    ^zm970_1_t70:
      %zm970_1_316 = hw.constant 70 : i8
      %zm970_1_317 = comb.add %zm970_1_315, %zm970_1_316 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t71, ^zm970_1_j71(%zm970_1_317 : i8)
    ^zm970_1_t71:
      %zm970_1_318 = hw.constant 71 : i8
      %zm970_1_319 = comb.add %zm970_1_317, %zm970_1_318 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t72, ^zm970_1_j72(%zm970_1_319 : i8)
    ^zm970_1_t72:
      %zm970_1_320 = hw.constant 72 : i8
      %zm970_1_321 = comb.add %zm970_1_319, %zm970_1_320 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t73, ^zm970_1_j73(%zm970_1_321 : i8)
    ^zm970_1_t73:
      %zm970_1_322 = hw.constant 73 : i8
      %zm970_1_323 = comb.add %zm970_1_321, %zm970_1_322 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t74, ^zm970_1_j74(%zm970_1_323 : i8)
    ^zm970_1_t74:
      %zm970_1_324 = hw.constant 74 : i8
      %zm970_1_325 = comb.add %zm970_1_323, %zm970_1_324 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t75, ^zm970_1_j75(%zm970_1_325 : i8)
    ^zm970_1_t75:
      %zm970_1_326 = hw.constant 75 : i8
      %zm970_1_327 = comb.add %zm970_1_325, %zm970_1_326 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t76, ^zm970_1_j76(%zm970_1_327 : i8)
    ^zm970_1_t76:
      %zm970_1_328 = hw.constant 76 : i8
      %zm970_1_329 = comb.add %zm970_1_327, %zm970_1_328 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t77, ^zm970_1_j77(%zm970_1_329 : i8)
    ^zm970_1_t77:
      %zm970_1_330 = hw.constant 77 : i8
      %zm970_1_331 = comb.add %zm970_1_329, %zm970_1_330 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t78, ^zm970_1_j78(%zm970_1_331 : i8)
    ^zm970_1_t78:
      %zm970_1_332 = hw.constant 78 : i8
      %zm970_1_333 = comb.add %zm970_1_331, %zm970_1_332 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t79, ^zm970_1_j79(%zm970_1_333 : i8)
    ^zm970_1_t79:
      %zm970_1_334 = hw.constant 79 : i8
      %zm970_1_335 = comb.add %zm970_1_333, %zm970_1_334 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t80, ^zm970_1_j80(%zm970_1_335 : i8)
    ^zm970_1_t80:
      %zm970_1_336 = hw.constant 80 : i8
      %zm970_1_337 = comb.add %zm970_1_335, %zm970_1_336 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t81, ^zm970_1_j81(%zm970_1_337 : i8)
    ^zm970_1_t81:
      %zm970_1_338 = hw.constant 81 : i8
      %zm970_1_339 = comb.add %zm970_1_337, %zm970_1_338 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t82, ^zm970_1_j82(%zm970_1_339 : i8)
    ^zm970_1_t82:
      %zm970_1_340 = hw.constant 82 : i8
      %zm970_1_341 = comb.add %zm970_1_339, %zm970_1_340 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t83, ^zm970_1_j83(%zm970_1_341 : i8)
    ^zm970_1_t83:
      %zm970_1_342 = hw.constant 83 : i8
      %zm970_1_343 = comb.add %zm970_1_341, %zm970_1_342 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t84, ^zm970_1_j84(%zm970_1_343 : i8)
    ^zm970_1_t84:
      %zm970_1_344 = hw.constant 84 : i8
      %zm970_1_345 = comb.add %zm970_1_343, %zm970_1_344 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t85, ^zm970_1_j85(%zm970_1_345 : i8)
    ^zm970_1_t85:
      %zm970_1_346 = hw.constant 85 : i8
      %zm970_1_347 = comb.add %zm970_1_345, %zm970_1_346 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t86, ^zm970_1_j86(%zm970_1_347 : i8)
    ^zm970_1_t86:
      %zm970_1_348 = hw.constant 86 : i8
      %zm970_1_349 = comb.add %zm970_1_347, %zm970_1_348 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t87, ^zm970_1_j87(%zm970_1_349 : i8)
    ^zm970_1_t87:
      %zm970_1_350 = hw.constant 87 : i8
      %zm970_1_351 = comb.add %zm970_1_349, %zm970_1_350 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t88, ^zm970_1_j88(%zm970_1_351 : i8)
    ^zm970_1_t88:
      %zm970_1_352 = hw.constant 88 : i8
      %zm970_1_353 = comb.add %zm970_1_351, %zm970_1_352 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t89, ^zm970_1_j89(%zm970_1_353 : i8)
    ^zm970_1_t89:
      %zm970_1_354 = hw.constant 89 : i8
      %zm970_1_355 = comb.add %zm970_1_353, %zm970_1_354 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t90, ^zm970_1_j90(%zm970_1_355 : i8)
    ^zm970_1_t90:
      %zm970_1_356 = hw.constant 90 : i8
      %zm970_1_357 = comb.add %zm970_1_355, %zm970_1_356 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t91, ^zm970_1_j91(%zm970_1_357 : i8)
    ^zm970_1_t91:
      %zm970_1_358 = hw.constant 91 : i8
      %zm970_1_359 = comb.add %zm970_1_357, %zm970_1_358 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t92, ^zm970_1_j92(%zm970_1_359 : i8)
    ^zm970_1_t92:
      %zm970_1_360 = hw.constant 92 : i8
      %zm970_1_361 = comb.add %zm970_1_359, %zm970_1_360 : i8
      cf.cond_br %zm970_1_176, ^zm970_1_t93, ^zm970_1_j93(%zm970_1_361 : i8)
    ^zm970_1_t93:
      %zm970_1_362 = hw.constant 93 : i8
      %zm970_1_363 = comb.add %zm970_1_361, %zm970_1_362 : i8
      cf.br ^zm970_1_j93(%zm970_1_363 : i8)
    ^zm970_1_j93(%zm970_1_364: i8):
      %zm970_1_365 = comb.xor %zm970_1_364, %zm970_1_175 : i8
      cf.br ^zm970_1_j92(%zm970_1_365 : i8)
    ^zm970_1_j92(%zm970_1_366: i8):
      %zm970_1_367 = comb.xor %zm970_1_366, %zm970_1_175 : i8
      cf.br ^zm970_1_j91(%zm970_1_367 : i8)
    ^zm970_1_j91(%zm970_1_368: i8):
      %zm970_1_369 = comb.xor %zm970_1_368, %zm970_1_175 : i8
      cf.br ^zm970_1_j90(%zm970_1_369 : i8)
    ^zm970_1_j90(%zm970_1_370: i8):
      %zm970_1_371 = comb.xor %zm970_1_370, %zm970_1_175 : i8
      cf.br ^zm970_1_j89(%zm970_1_371 : i8)
    ^zm970_1_j89(%zm970_1_372: i8):
      %zm970_1_373 = comb.xor %zm970_1_372, %zm970_1_175 : i8
      cf.br ^zm970_1_j88(%zm970_1_373 : i8)
    ^zm970_1_j88(%zm970_1_374: i8):
      %zm970_1_375 = comb.xor %zm970_1_374, %zm970_1_175 : i8
      cf.br ^zm970_1_j87(%zm970_1_375 : i8)
    ^zm970_1_j87(%zm970_1_376: i8):
      %zm970_1_377 = comb.xor %zm970_1_376, %zm970_1_175 : i8
      cf.br ^zm970_1_j86(%zm970_1_377 : i8)
    ^zm970_1_j86(%zm970_1_378: i8):
      %zm970_1_379 = comb.xor %zm970_1_378, %zm970_1_175 : i8
      cf.br ^zm970_1_j85(%zm970_1_379 : i8)
    ^zm970_1_j85(%zm970_1_380: i8):
      %zm970_1_381 = comb.xor %zm970_1_380, %zm970_1_175 : i8
      cf.br ^zm970_1_j84(%zm970_1_381 : i8)
    ^zm970_1_j84(%zm970_1_382: i8):
      %zm970_1_383 = comb.xor %zm970_1_382, %zm970_1_175 : i8
      cf.br ^zm970_1_j83(%zm970_1_383 : i8)
    ^zm970_1_j83(%zm970_1_384: i8):
      %zm970_1_385 = comb.xor %zm970_1_384, %zm970_1_175 : i8
      cf.br ^zm970_1_j82(%zm970_1_385 : i8)
    ^zm970_1_j82(%zm970_1_386: i8):
      %zm970_1_387 = comb.xor %zm970_1_386, %zm970_1_175 : i8
      cf.br ^zm970_1_j81(%zm970_1_387 : i8)
    ^zm970_1_j81(%zm970_1_388: i8):
      %zm970_1_389 = comb.xor %zm970_1_388, %zm970_1_175 : i8
      cf.br ^zm970_1_j80(%zm970_1_389 : i8)
    ^zm970_1_j80(%zm970_1_390: i8):
      %zm970_1_391 = comb.xor %zm970_1_390, %zm970_1_175 : i8
      cf.br ^zm970_1_j79(%zm970_1_391 : i8)
    ^zm970_1_j79(%zm970_1_392: i8):
      %zm970_1_393 = comb.xor %zm970_1_392, %zm970_1_175 : i8
      cf.br ^zm970_1_j78(%zm970_1_393 : i8)
    ^zm970_1_j78(%zm970_1_394: i8):
      %zm970_1_395 = comb.xor %zm970_1_394, %zm970_1_175 : i8
      cf.br ^zm970_1_j77(%zm970_1_395 : i8)
    ^zm970_1_j77(%zm970_1_396: i8):
      %zm970_1_397 = comb.xor %zm970_1_396, %zm970_1_175 : i8
      cf.br ^zm970_1_j76(%zm970_1_397 : i8)
    ^zm970_1_j76(%zm970_1_398: i8):
      %zm970_1_399 = comb.xor %zm970_1_398, %zm970_1_175 : i8
      cf.br ^zm970_1_j75(%zm970_1_399 : i8)
    ^zm970_1_j75(%zm970_1_400: i8):
      %zm970_1_401 = comb.xor %zm970_1_400, %zm970_1_175 : i8
      cf.br ^zm970_1_j74(%zm970_1_401 : i8)
    ^zm970_1_j74(%zm970_1_402: i8):
      %zm970_1_403 = comb.xor %zm970_1_402, %zm970_1_175 : i8
      cf.br ^zm970_1_j73(%zm970_1_403 : i8)
    ^zm970_1_j73(%zm970_1_404: i8):
      %zm970_1_405 = comb.xor %zm970_1_404, %zm970_1_175 : i8
      cf.br ^zm970_1_j72(%zm970_1_405 : i8)
    ^zm970_1_j72(%zm970_1_406: i8):
      %zm970_1_407 = comb.xor %zm970_1_406, %zm970_1_175 : i8
      cf.br ^zm970_1_j71(%zm970_1_407 : i8)
    ^zm970_1_j71(%zm970_1_408: i8):
      %zm970_1_409 = comb.xor %zm970_1_408, %zm970_1_175 : i8
      cf.br ^zm970_1_j70(%zm970_1_409 : i8)
    ^zm970_1_j70(%zm970_1_410: i8):
      %zm970_1_411 = comb.xor %zm970_1_410, %zm970_1_175 : i8
      cf.br ^zm970_1_j69(%zm970_1_411 : i8)
    ^zm970_1_j69(%zm970_1_412: i8):
      %zm970_1_413 = comb.xor %zm970_1_412, %zm970_1_175 : i8
      cf.br ^zm970_1_j68(%zm970_1_413 : i8)
    ^zm970_1_j68(%zm970_1_414: i8):
      %zm970_1_415 = comb.xor %zm970_1_414, %zm970_1_175 : i8
      cf.br ^zm970_1_j67(%zm970_1_415 : i8)
    ^zm970_1_j67(%zm970_1_416: i8):
      %zm970_1_417 = comb.xor %zm970_1_416, %zm970_1_175 : i8
      cf.br ^zm970_1_j66(%zm970_1_417 : i8)
    ^zm970_1_j66(%zm970_1_418: i8):
      %zm970_1_419 = comb.xor %zm970_1_418, %zm970_1_175 : i8
      cf.br ^zm970_1_j65(%zm970_1_419 : i8)
    ^zm970_1_j65(%zm970_1_420: i8):
      %zm970_1_421 = comb.xor %zm970_1_420, %zm970_1_175 : i8
      cf.br ^zm970_1_j64(%zm970_1_421 : i8)
    ^zm970_1_j64(%zm970_1_422: i8):
      %zm970_1_423 = comb.xor %zm970_1_422, %zm970_1_175 : i8
      cf.br ^zm970_1_j63(%zm970_1_423 : i8)
    ^zm970_1_j63(%zm970_1_424: i8):
      %zm970_1_425 = comb.xor %zm970_1_424, %zm970_1_175 : i8
      cf.br ^zm970_1_j62(%zm970_1_425 : i8)
    ^zm970_1_j62(%zm970_1_426: i8):
      %zm970_1_427 = comb.xor %zm970_1_426, %zm970_1_175 : i8
      cf.br ^zm970_1_j61(%zm970_1_427 : i8)
    ^zm970_1_j61(%zm970_1_428: i8):
      %zm970_1_429 = comb.xor %zm970_1_428, %zm970_1_175 : i8
      cf.br ^zm970_1_j60(%zm970_1_429 : i8)
    ^zm970_1_j60(%zm970_1_430: i8):
      %zm970_1_431 = comb.xor %zm970_1_430, %zm970_1_175 : i8
      cf.br ^zm970_1_j59(%zm970_1_431 : i8)
    ^zm970_1_j59(%zm970_1_432: i8):
      %zm970_1_433 = comb.xor %zm970_1_432, %zm970_1_175 : i8
      cf.br ^zm970_1_j58(%zm970_1_433 : i8)
    ^zm970_1_j58(%zm970_1_434: i8):
      %zm970_1_435 = comb.xor %zm970_1_434, %zm970_1_175 : i8
      cf.br ^zm970_1_j57(%zm970_1_435 : i8)
    ^zm970_1_j57(%zm970_1_436: i8):
      %zm970_1_437 = comb.xor %zm970_1_436, %zm970_1_175 : i8
      cf.br ^zm970_1_j56(%zm970_1_437 : i8)
    ^zm970_1_j56(%zm970_1_438: i8):
      %zm970_1_439 = comb.xor %zm970_1_438, %zm970_1_175 : i8
      cf.br ^zm970_1_j55(%zm970_1_439 : i8)
    ^zm970_1_j55(%zm970_1_440: i8):
      %zm970_1_441 = comb.xor %zm970_1_440, %zm970_1_175 : i8
      cf.br ^zm970_1_j54(%zm970_1_441 : i8)
    ^zm970_1_j54(%zm970_1_442: i8):
      %zm970_1_443 = comb.xor %zm970_1_442, %zm970_1_175 : i8
      cf.br ^zm970_1_j53(%zm970_1_443 : i8)
    ^zm970_1_j53(%zm970_1_444: i8):
      %zm970_1_445 = comb.xor %zm970_1_444, %zm970_1_175 : i8
      cf.br ^zm970_1_j52(%zm970_1_445 : i8)
    ^zm970_1_j52(%zm970_1_446: i8):
      %zm970_1_447 = comb.xor %zm970_1_446, %zm970_1_175 : i8
      cf.br ^zm970_1_j51(%zm970_1_447 : i8)
    ^zm970_1_j51(%zm970_1_448: i8):
      %zm970_1_449 = comb.xor %zm970_1_448, %zm970_1_175 : i8
      cf.br ^zm970_1_j50(%zm970_1_449 : i8)
    ^zm970_1_j50(%zm970_1_450: i8):
      %zm970_1_451 = comb.xor %zm970_1_450, %zm970_1_175 : i8
      cf.br ^zm970_1_j49(%zm970_1_451 : i8)
    ^zm970_1_j49(%zm970_1_452: i8):
      %zm970_1_453 = comb.xor %zm970_1_452, %zm970_1_175 : i8
      cf.br ^zm970_1_j48(%zm970_1_453 : i8)
    ^zm970_1_j48(%zm970_1_454: i8):
      %zm970_1_455 = comb.xor %zm970_1_454, %zm970_1_175 : i8
      cf.br ^zm970_1_j47(%zm970_1_455 : i8)
    ^zm970_1_j47(%zm970_1_456: i8):
      %zm970_1_457 = comb.xor %zm970_1_456, %zm970_1_175 : i8
      cf.br ^zm970_1_j46(%zm970_1_457 : i8)
    ^zm970_1_j46(%zm970_1_458: i8):
      %zm970_1_459 = comb.xor %zm970_1_458, %zm970_1_175 : i8
      cf.br ^zm970_1_j45(%zm970_1_459 : i8)
    ^zm970_1_j45(%zm970_1_460: i8):
      %zm970_1_461 = comb.xor %zm970_1_460, %zm970_1_175 : i8
      cf.br ^zm970_1_j44(%zm970_1_461 : i8)
    ^zm970_1_j44(%zm970_1_462: i8):
      %zm970_1_463 = comb.xor %zm970_1_462, %zm970_1_175 : i8
      cf.br ^zm970_1_j43(%zm970_1_463 : i8)
    ^zm970_1_j43(%zm970_1_464: i8):
      %zm970_1_465 = comb.xor %zm970_1_464, %zm970_1_175 : i8
      cf.br ^zm970_1_j42(%zm970_1_465 : i8)
    ^zm970_1_j42(%zm970_1_466: i8):
      %zm970_1_467 = comb.xor %zm970_1_466, %zm970_1_175 : i8
      cf.br ^zm970_1_j41(%zm970_1_467 : i8)
    ^zm970_1_j41(%zm970_1_468: i8):
      %zm970_1_469 = comb.xor %zm970_1_468, %zm970_1_175 : i8
      cf.br ^zm970_1_j40(%zm970_1_469 : i8)
    ^zm970_1_j40(%zm970_1_470: i8):
      %zm970_1_471 = comb.xor %zm970_1_470, %zm970_1_175 : i8
      cf.br ^zm970_1_j39(%zm970_1_471 : i8)
    ^zm970_1_j39(%zm970_1_472: i8):
      %zm970_1_473 = comb.xor %zm970_1_472, %zm970_1_175 : i8
      cf.br ^zm970_1_j38(%zm970_1_473 : i8)
    ^zm970_1_j38(%zm970_1_474: i8):
      %zm970_1_475 = comb.xor %zm970_1_474, %zm970_1_175 : i8
      cf.br ^zm970_1_j37(%zm970_1_475 : i8)
    ^zm970_1_j37(%zm970_1_476: i8):
      %zm970_1_477 = comb.xor %zm970_1_476, %zm970_1_175 : i8
      cf.br ^zm970_1_j36(%zm970_1_477 : i8)
    ^zm970_1_j36(%zm970_1_478: i8):
      %zm970_1_479 = comb.xor %zm970_1_478, %zm970_1_175 : i8
      cf.br ^zm970_1_j35(%zm970_1_479 : i8)
    ^zm970_1_j35(%zm970_1_480: i8):
      %zm970_1_481 = comb.xor %zm970_1_480, %zm970_1_175 : i8
      cf.br ^zm970_1_j34(%zm970_1_481 : i8)
    ^zm970_1_j34(%zm970_1_482: i8):
      %zm970_1_483 = comb.xor %zm970_1_482, %zm970_1_175 : i8
      cf.br ^zm970_1_j33(%zm970_1_483 : i8)
    ^zm970_1_j33(%zm970_1_484: i8):
      %zm970_1_485 = comb.xor %zm970_1_484, %zm970_1_175 : i8
      cf.br ^zm970_1_j32(%zm970_1_485 : i8)
    ^zm970_1_j32(%zm970_1_486: i8):
      %zm970_1_487 = comb.xor %zm970_1_486, %zm970_1_175 : i8
      cf.br ^zm970_1_j31(%zm970_1_487 : i8)
    ^zm970_1_j31(%zm970_1_488: i8):
      %zm970_1_489 = comb.xor %zm970_1_488, %zm970_1_175 : i8
      cf.br ^zm970_1_j30(%zm970_1_489 : i8)
    ^zm970_1_j30(%zm970_1_490: i8):
      %zm970_1_491 = comb.xor %zm970_1_490, %zm970_1_175 : i8
      cf.br ^zm970_1_j29(%zm970_1_491 : i8)
    ^zm970_1_j29(%zm970_1_492: i8):
      %zm970_1_493 = comb.xor %zm970_1_492, %zm970_1_175 : i8
      cf.br ^zm970_1_j28(%zm970_1_493 : i8)
    ^zm970_1_j28(%zm970_1_494: i8):
      %zm970_1_495 = comb.xor %zm970_1_494, %zm970_1_175 : i8
      cf.br ^zm970_1_j27(%zm970_1_495 : i8)
    ^zm970_1_j27(%zm970_1_496: i8):
      %zm970_1_497 = comb.xor %zm970_1_496, %zm970_1_175 : i8
      cf.br ^zm970_1_j26(%zm970_1_497 : i8)
    ^zm970_1_j26(%zm970_1_498: i8):
      %zm970_1_499 = comb.xor %zm970_1_498, %zm970_1_175 : i8
      cf.br ^zm970_1_j25(%zm970_1_499 : i8)
    ^zm970_1_j25(%zm970_1_500: i8):
      %zm970_1_501 = comb.xor %zm970_1_500, %zm970_1_175 : i8
      cf.br ^zm970_1_j24(%zm970_1_501 : i8)
    ^zm970_1_j24(%zm970_1_502: i8):
      %zm970_1_503 = comb.xor %zm970_1_502, %zm970_1_175 : i8
      cf.br ^zm970_1_j23(%zm970_1_503 : i8)
    ^zm970_1_j23(%zm970_1_504: i8):
      %zm970_1_505 = comb.xor %zm970_1_504, %zm970_1_175 : i8
      cf.br ^zm970_1_j22(%zm970_1_505 : i8)
    ^zm970_1_j22(%zm970_1_506: i8):
      %zm970_1_507 = comb.xor %zm970_1_506, %zm970_1_175 : i8
      cf.br ^zm970_1_j21(%zm970_1_507 : i8)
    ^zm970_1_j21(%zm970_1_508: i8):
      %zm970_1_509 = comb.xor %zm970_1_508, %zm970_1_175 : i8
      cf.br ^zm970_1_j20(%zm970_1_509 : i8)
    ^zm970_1_j20(%zm970_1_510: i8):
      %zm970_1_511 = comb.xor %zm970_1_510, %zm970_1_175 : i8
      cf.br ^zm970_1_j19(%zm970_1_511 : i8)
    ^zm970_1_j19(%zm970_1_512: i8):
      %zm970_1_513 = comb.xor %zm970_1_512, %zm970_1_175 : i8
      cf.br ^zm970_1_j18(%zm970_1_513 : i8)
    ^zm970_1_j18(%zm970_1_514: i8):
      %zm970_1_515 = comb.xor %zm970_1_514, %zm970_1_175 : i8
      cf.br ^zm970_1_j17(%zm970_1_515 : i8)
    ^zm970_1_j17(%zm970_1_516: i8):
      %zm970_1_517 = comb.xor %zm970_1_516, %zm970_1_175 : i8
      cf.br ^zm970_1_j16(%zm970_1_517 : i8)
    ^zm970_1_j16(%zm970_1_518: i8):
      %zm970_1_519 = comb.xor %zm970_1_518, %zm970_1_175 : i8
      cf.br ^zm970_1_j15(%zm970_1_519 : i8)
    ^zm970_1_j15(%zm970_1_520: i8):
      %zm970_1_521 = comb.xor %zm970_1_520, %zm970_1_175 : i8
      cf.br ^zm970_1_j14(%zm970_1_521 : i8)
    ^zm970_1_j14(%zm970_1_522: i8):
      %zm970_1_523 = comb.xor %zm970_1_522, %zm970_1_175 : i8
      cf.br ^zm970_1_j13(%zm970_1_523 : i8)
    ^zm970_1_j13(%zm970_1_524: i8):
      %zm970_1_525 = comb.xor %zm970_1_524, %zm970_1_175 : i8
      cf.br ^zm970_1_j12(%zm970_1_525 : i8)
    ^zm970_1_j12(%zm970_1_526: i8):
      %zm970_1_527 = comb.xor %zm970_1_526, %zm970_1_175 : i8
      cf.br ^zm970_1_j11(%zm970_1_527 : i8)
    ^zm970_1_j11(%zm970_1_528: i8):
      %zm970_1_529 = comb.xor %zm970_1_528, %zm970_1_175 : i8
      cf.br ^zm970_1_j10(%zm970_1_529 : i8)
    ^zm970_1_j10(%zm970_1_530: i8):
      %zm970_1_531 = comb.xor %zm970_1_530, %zm970_1_175 : i8
      cf.br ^zm970_1_j9(%zm970_1_531 : i8)
    ^zm970_1_j9(%zm970_1_532: i8):
      %zm970_1_533 = comb.xor %zm970_1_532, %zm970_1_175 : i8
      cf.br ^zm970_1_j8(%zm970_1_533 : i8)
    ^zm970_1_j8(%zm970_1_534: i8):
      %zm970_1_535 = comb.xor %zm970_1_534, %zm970_1_175 : i8
      cf.br ^zm970_1_j7(%zm970_1_535 : i8)
    ^zm970_1_j7(%zm970_1_536: i8):
      %zm970_1_537 = comb.xor %zm970_1_536, %zm970_1_175 : i8
      cf.br ^zm970_1_j6(%zm970_1_537 : i8)
    ^zm970_1_j6(%zm970_1_538: i8):
      %zm970_1_539 = comb.xor %zm970_1_538, %zm970_1_175 : i8
      cf.br ^zm970_1_j5(%zm970_1_539 : i8)
    ^zm970_1_j5(%zm970_1_540: i8):
      %zm970_1_541 = comb.xor %zm970_1_540, %zm970_1_175 : i8
      cf.br ^zm970_1_j4(%zm970_1_541 : i8)
    ^zm970_1_j4(%zm970_1_542: i8):
      %zm970_1_543 = comb.xor %zm970_1_542, %zm970_1_175 : i8
      cf.br ^zm970_1_j3(%zm970_1_543 : i8)
    ^zm970_1_j3(%zm970_1_544: i8):
      %zm970_1_545 = comb.xor %zm970_1_544, %zm970_1_175 : i8
      cf.br ^zm970_1_j2(%zm970_1_545 : i8)
    ^zm970_1_j2(%zm970_1_546: i8):
      %zm970_1_547 = comb.xor %zm970_1_546, %zm970_1_175 : i8
      cf.br ^zm970_1_j1(%zm970_1_547 : i8)
    ^zm970_1_j1(%zm970_1_548: i8):
      %zm970_1_549 = comb.xor %zm970_1_548, %zm970_1_175 : i8
      vesk.yield %zm970_1_549 : i8
  }
  hw.output %v101, %v102, %v103, %v104, %v105, %v106, %zm970_1_174, %zm970_1_177 : i1, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8, i1, i1, i56, i8
}
