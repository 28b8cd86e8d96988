// sim-error after lower-processes on @m105_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-lower-processes))
// korvel-sim --compare IN OUT --top m105_0 --random 1 --steps 200
// /tmp/tmp_9qlpg6g/lower-processes.mlir:7:3: error: processes keep waking each other in one step (zero-delay oscillation)
func.func @f105_0(%v1: !hw.array<4xi8>, %v2: !vesk.ref<i8>) -> i4 {
  %v3 = vesk.prb %v2 : i8
  %v4 = hw.constant 1 : i4
  return %v4 : i4
}
hw.module @m105_0(%p0: i4, %p1: i8, %p2: i2, %clk3: i1, %zm105_0_1: i8, %zm105_0_8: i8, %zm105_0_9: i8, %zm105_0_18: i8) -> (i4, !hw.struct<a: i1, b: i8>, i1, i1, !hw.array<4xi8>, !hw.array<4xi8>, i1, i4, i26) {
  %v5 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v6 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v7 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v8 = arith.constant 1.5 : f32
  %v9 = vesk.sig name "s0" %v8 : f32
  %v10 = hw.constant false
  %v11 = vesk.sig name "s1" %v10 : i1
  %v12 = hw.constant true
  %v13 = vesk.sig name "s2" %v12 : i1
  %v14 = arith.constant 0.0 : f32
  %v15 = vesk.sig name "s3" %v14 : f32
  %v16 = hw.array_create %p1, %p1, %p1, %p1 : i8
  %v17 = vesk.sig name "s4" %v16 : !hw.array<4xi8>
  %v19 = hw.constant -1 : i8
  %v18 = hw.array_create %p1, %v19, %p1, %p1 : i8
  %v20 = vesk.sig name "s5" %v18 : !hw.array<4xi8>
  vesk.drv %v13, %v12 after %v7 : i1
  %v21 = vesk.prb %v11 : i1
  %v22 = vesk.prb %v20 : !hw.array<4xi8>
  %v37:2 = vesk.combinational -> i3, !hw.array<2xi8> {
    %v23 = hw.constant 0 : i32
    %v24 = hw.constant 1024 : i32
    %v25 = hw.constant -1 : i32
    %v30 = hw.constant false
    %v31 = hw.constant 1 : i8
    %v29 = hw.struct_create (%v30, %v31) : !hw.struct<a: i1, b: i8>
    cf.br ^bb1(%v23, %v29, %p0 : i32, !hw.struct<a: i1, b: i8>, i4)
  ^bb1(%v26: i32, %v27: !hw.struct<a: i1, b: i8>, %v28: i4):
    %v32 = comb.icmp ugt %v26, %v24 : i32
    cf.cond_br %v32, ^bb3, ^bb2
  ^bb3:
    %v33 = comb.mux %v12, %v25, %v23 : i32
    %v34 = comb.add %v26, %v25 : i32
    cf.br ^bb1(%v34, %v29, %v28 : i32, !hw.struct<a: i1, b: i8>, i4)
  ^bb2:
    %v35 = hw.constant 3 : i3
    %v36 = hw.array_create %v19, %p1 : i8
    vesk.yield %v35, %v36 : i3, !hw.array<2xi8>
  }
  %v56:2 = vesk.process -> i8, i8 {
    cf.br ^bb4
  ^bb4:
    %v41 = scf.if %v12 -> (!hw.array<4xi8>) {
      vesk.drv %v13, %v12 after %v7 : i1
      %v38 = hw.constant 2 : i2
      %v39 = hw.array_slice %v22[%v38] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
      scf.yield %v22 : !hw.array<4xi8>
    } else {
      %v40 = vesk.prb %v15 : f32
      scf.yield %v16 : !hw.array<4xi8>
    }
    %v42 = hw.constant 0 : i32
    %v43 = hw.constant 1024 : i32
    %v44 = hw.constant 1 : i32
    %v47 = hw.constant 5 : i4
    cf.br ^bb5(%v42, %v47 : i32, i4)
  ^bb5(%v45: i32, %v46: i4):
    %v48 = comb.icmp ne %v45, %v43 : i32
    cf.cond_br %v48, ^bb6, ^bb7
  ^bb7:
    %v49 = hw.constant true
    %v50 = comb.or bin %v21, %v12, %v49 : i1
    %v51 = hw.union_create "a", %v50 : !hw.union<a: i1, b: i8>
    vesk.wait yield (%p1, %p1 : i8, i8), delay %v7, (%v50 : i1), ^bb8
  ^bb8:
    cf.cond_br %v21, ^bb6, ^bb9
  ^bb9:
    vesk.wait yield (%v19, %v19 : i8, i8), (%v45, %v49 : i32, i1), ^bb10
  ^bb10:
    %v52 = comb.add %v45, %v44 : i32
    cf.br ^bb5(%v52, %v46 : i32, i4)
  ^bb6:
    vesk.drv %v15, %v14 after %v6 : f32
    vesk.wait yield (%p1, %v19 : i8, i8), (%v46 : i4), ^bb11(%p2 : i2)
  ^bb11(%v53: i2):
    %v54 = vesk.prb %v17 : !hw.array<4xi8>
    %v55 = hw.constant -1 : i8
    vesk.wait yield (%v19, %v55 : i8, i8), (%v44, %v46 : i32, i4), ^bb4
  }
  %v57 = hw.constant false
  %v58 = vesk.sig name "clk" %v57 : i1
  vesk.drv %v58, %clk3 after %v5 : i1
  vesk.process {
    cf.br ^bb12
  ^bb12:
    %v59 = vesk.prb %v58 : i1
    vesk.wait (%v59 : i1), ^bb16
  ^bb13:
    %v74 = vesk.prb %v58 : i1
    vesk.wait (%v74 : i1), ^bb21
  ^bb14:
    %v82 = vesk.prb %v58 : i1
    vesk.wait (%v82 : i1), ^bb23
  ^bb15:
    %v98 = vesk.prb %v58 : i1
    vesk.wait (%v98 : i1), ^bb25
  ^bb16:
    %v60 = vesk.prb %v58 : i1
    %v61 = hw.constant true
    %v62 = comb.xor %v59, %v61 : i1
    %v63 = comb.and %v62, %v60 : i1
    cf.cond_br %v63, ^bb17, ^bb12
  ^bb17:
    cf.cond_br %v62, ^bb19, ^bb20
  ^bb19:
    %v65 = comb.extract %p2 from 0 : (i2) -> i1
    %v66 = comb.mux %v61, %v56#0, %v56#0 : i8
    %v67 = hw.constant 1 : i4
    %v68 = comb.mux %v21, %v67, %p0 : i4
    %v69 = hw.constant 5 : i8
    cf.br ^bb18(%v69 : i8)
  ^bb20:
    %v70 = comb.add %p0, %p0, %p0 : i4
    %v71 = comb.xor %v70, %v70 : i4
    %v72 = hw.constant true
    %v73 = comb.mux %v72, %v37#1, %v37#1 : !hw.array<2xi8>
    cf.br ^bb18(%v56#1 : i8)
  ^bb18(%v64: i8):
    vesk.drv %v17, %v18 after %v6 : !hw.array<4xi8>
    vesk.drv %v11, %v57 after %v6 : i1
    cf.br ^bb13
  ^bb21:
    %v75 = vesk.prb %v58 : i1
    %v76 = hw.constant true
    %v77 = comb.xor %v74, %v76 : i1
    %v78 = comb.and %v77, %v75 : i1
    cf.cond_br %v78, ^bb22, ^bb13
  ^bb22:
    %v80 = hw.constant true
    %v79 = hw.struct_create (%v80, %v19) : !hw.struct<a: i1, b: i8>
    %v81 = hw.struct_inject %v79["a"], %v59 : !hw.struct<a: i1, b: i8>
    vesk.drv %v17, %v18 after %v6 : !hw.array<4xi8>
    vesk.drv %v11, %v60 after %v6 : i1
    cf.br ^bb14
  ^bb23:
    %v83 = vesk.prb %v58 : i1
    %v84 = hw.constant true
    %v85 = comb.xor %v82, %v84 : i1
    %v86 = comb.and %v85, %v83 : i1
    cf.cond_br %v86, ^bb24, ^bb14
  ^bb24:
    %v87 = vesk.prb %v13 : i1
    %v96:2 = scf.if %v57 -> (i1, !hw.union<a: i1, b: i8>) {
      %v88 = comb.and %p2, %p2 : i2
      %v89 = comb.xor %p0, %p0 : i4
      %v90 = comb.shl %v64, %v56#1 : i8
      %v91 = hw.union_create "a", %v86 : !hw.union<a: i1, b: i8>
      scf.yield %v12, %v91 : i1, !hw.union<a: i1, b: i8>
    } else {
      %v92 = comb.or %v85 : i1
      %v93 = hw.constant true
      vesk.drv %v13, %v93 after %v6 : i1
      %v94 = comb.and %v57, %v61 : i1
      %v95 = hw.union_create "a", %v80 : !hw.union<a: i1, b: i8>
      scf.yield %v77, %v95 : i1, !hw.union<a: i1, b: i8>
    }
    %v97 = comb.mux %v61, %p2, %p2 : i2
    vesk.drv %v17, %v16 after %v6 : !hw.array<4xi8>
    vesk.drv %v11, %v61 after %v6 : i1
    cf.br ^bb15
  ^bb25:
    %v99 = vesk.prb %v58 : i1
    %v100 = hw.constant true
    %v101 = comb.xor %v98, %v100 : i1
    %v102 = comb.and %v101, %v99 : i1
    cf.cond_br %v102, ^bb26, ^bb15
  ^bb26:
    cf.cond_br %v102, ^bb28, ^bb29
  ^bb28:
    cf.br ^bb27(%v37#1 : !hw.array<2xi8>)
  ^bb29:
    %v104 = hw.constant 3 : i32
    %v105 = comb.xor %v104, %v104 : i32
    %v106 = hw.bitcast %v105 : (i32) -> !hw.array<4xi8>
    %v107 = comb.or %v82, %v77 : i1
    cf.br ^bb27(%v37#1 : !hw.array<2xi8>)
  ^bb27(%v103: !hw.array<2xi8>):
    %v108 = hw.constant false
    %v109 = comb.mux %v108, %p0, %p0 : i4
    vesk.drv %v17, %v18 after %v6 : !hw.array<4xi8>
    vesk.drv %v11, %v84 after %v6 : i1
    cf.br ^bb12
  }
  %v138:2 = vesk.combinational -> i2, i2 {
    %v112 = hw.constant 3 : i2
    cf.cond_br %v57, ^bb30(%v16, %v112 : !hw.array<4xi8>, i2), ^bb31
  ^bb31:
    %v113 = hw.array_concat %v37#1, %v37#1 : !hw.array<2xi8>, !hw.array<2xi8>
    %v117 = hw.constant true
    %v116 = hw.struct_create (%v117, %p1) : !hw.struct<a: i1, b: i8>
    cf.cond_br %v21, ^bb33, ^bb32(%v116, %p2 : !hw.struct<a: i1, b: i8>, i2)
  ^bb33:
    %v118 = hw.constant 5 : i4
    %v119 = comb.add %v118, %p0 : i4
    %v120 = hw.union_create "b", %v56#1 : !hw.union<a: i1, b: i8>
    %v121 = hw.union_extract %v120["b"] : !hw.union<a: i1, b: i8>
    %v122 = hw.union_create "b", %v19 : !hw.union<a: i1, b: i8>
    %v123 = hw.struct_create (%v10, %v121) : !hw.struct<a: i1, b: i8>
    cf.br ^bb32(%v123, %p2 : !hw.struct<a: i1, b: i8>, i2)
  ^bb32(%v114: !hw.struct<a: i1, b: i8>, %v115: i2):
    %v124 = hw.constant 0 : i4
    %v125 = hw.constant 1 : i4
    %v126 = hw.constant 1 : i4
    cf.br ^bb34(%v124 : i4)
  ^bb34(%v127: i4):
    %v128 = comb.icmp ult %v127, %v125 : i4
    cf.cond_br %v128, ^bb36, ^bb35
  ^bb36:
    %v129 = comb.and %v56#1, %v19 : i8
    %v130 = comb.or %v127, %v126, %v124 : i4
    %v132 = hw.constant 170 : i8
    %v131 = hw.union_create "b", %v132 : !hw.union<a: i1, b: i8>
    %v133 = comb.add %v127, %v126 : i4
    cf.br ^bb34(%v133 : i4)
  ^bb35:
    cf.br ^bb30(%v113, %v115 : !hw.array<4xi8>, i2)
  ^bb30(%v110: !hw.array<4xi8>, %v111: i2):
    %v134 = comb.icmp ugt %p0, %p0 : i4
    %v136 = hw.constant true
    %v135 = hw.struct_create (%v136, %v56#0) : !hw.struct<a: i1, b: i8>
    %v137 = comb.mux %v21, %v135, %v135 : !hw.struct<a: i1, b: i8>
    vesk.yield %p2, %v111 : i2, i2
  }
  vesk.drv %v15, %v8 after %v5 : f32
  %v140 = hw.constant 2 : i8
  %v139 = hw.struct_create (%v12, %v140) : !hw.struct<a: i1, b: i8>
  %v141 = vesk.prb %v11 : i1
  %v142 = vesk.prb %v13 : i1
  %v143 = vesk.prb %v17 : !hw.array<4xi8>
  %v144 = vesk.prb %v20 : !hw.array<4xi8>
  %v145 = vesk.prb %v9 : f32
  %zm105_0_2 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %zm105_0_4 = hw.constant 0 : i8
  %zm105_0_3 = vesk.sig %zm105_0_4 : i8
  vesk.drv %zm105_0_3, %zm105_0_1 after %zm105_0_2 : i8
  %zm105_0_5 = hw.constant 0 : i64
  %zm105_0_6 = vesk.sig.extract %zm105_0_3 from %zm105_0_5 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %zm105_0_7 = comb.extract %zm105_0_1 from 0 : (i8) -> i4
  vesk.drv %zm105_0_6, %zm105_0_7 after %zm105_0_2 : i4
  %zm105_0_10 = vesk.sig.extract %zm105_0_3 from %zm105_0_8 : (!vesk.ref<i8>, i8) -> !vesk.ref<i4>
  %zm105_0_11 = vesk.sig.extract %zm105_0_10 from %zm105_0_9 : (!vesk.ref<i4>, i8) -> !vesk.ref<i1>
  %zm105_0_12 = vesk.prb %zm105_0_11 : i1
  %zm105_0_13 = vesk.process -> i4 {
    cf.br ^zm105_0_body
  ^zm105_0_body:
    %zm105_0_14 = hw.constant 4 : i64
    %zm105_0_15 = vesk.sig.extract %zm105_0_3 from %zm105_0_14 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
    %zm105_0_17 = comb.extract %zm105_0_1 from 4 : (i8) -> i4
    vesk.drv %zm105_0_15, %zm105_0_17 after %zm105_0_2 : i4
    %zm105_0_16 = vesk.prb %zm105_0_15 : i4
    vesk.wait yield (%zm105_0_16 : i4), (%zm105_0_1 : i8), ^zm105_0_body
  }
  %zm105_0_19 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %zm105_0_20 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %zm105_0_22 = hw.constant 0 : i26
  %zm105_0_21 = vesk.sig %zm105_0_22 : i26
  %zm105_0_23 = hw.constant 10 : i5
  %zm105_0_24 = vesk.sig.extract %zm105_0_21 from %zm105_0_23 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_25 = comb.extract %zm105_0_18 from 2 : (i8) -> i1
  vesk.drv %zm105_0_24, %zm105_0_25 after %zm105_0_19 : i1
  %zm105_0_26 = hw.constant 15 : i5
  %zm105_0_27 = vesk.sig.extract %zm105_0_21 from %zm105_0_26 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_28 = comb.extract %zm105_0_18 from 7 : (i8) -> i1
  vesk.drv %zm105_0_27, %zm105_0_28 after %zm105_0_19 : i1
  %zm105_0_29 = hw.constant 3 : i5
  %zm105_0_30 = vesk.sig.extract %zm105_0_21 from %zm105_0_29 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_31 = comb.extract %zm105_0_18 from 3 : (i8) -> i1
  vesk.drv %zm105_0_30, %zm105_0_31 after %zm105_0_19 : i1
  %zm105_0_32 = hw.constant 22 : i5
  %zm105_0_33 = vesk.sig.extract %zm105_0_21 from %zm105_0_32 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_34 = comb.extract %zm105_0_18 from 6 : (i8) -> i1
  vesk.drv %zm105_0_33, %zm105_0_34 after %zm105_0_19 : i1
  %zm105_0_35 = hw.constant 19 : i5
  %zm105_0_36 = vesk.sig.extract %zm105_0_21 from %zm105_0_35 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_37 = comb.extract %zm105_0_18 from 3 : (i8) -> i1
  vesk.drv %zm105_0_36, %zm105_0_37 after %zm105_0_19 : i1
  %zm105_0_38 = hw.constant 16 : i5
  %zm105_0_39 = vesk.sig.extract %zm105_0_21 from %zm105_0_38 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_40 = comb.extract %zm105_0_18 from 0 : (i8) -> i1
  vesk.drv %zm105_0_39, %zm105_0_40 after %zm105_0_19 : i1
  %zm105_0_41 = hw.constant 13 : i5
  %zm105_0_42 = vesk.sig.extract %zm105_0_21 from %zm105_0_41 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_43 = comb.extract %zm105_0_18 from 5 : (i8) -> i1
  vesk.drv %zm105_0_42, %zm105_0_43 after %zm105_0_20 : i1
  %zm105_0_44 = hw.constant 4 : i5
  %zm105_0_45 = vesk.sig.extract %zm105_0_21 from %zm105_0_44 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_46 = comb.extract %zm105_0_18 from 4 : (i8) -> i1
  vesk.drv %zm105_0_45, %zm105_0_46 after %zm105_0_19 : i1
  %zm105_0_47 = hw.constant 24 : i5
  %zm105_0_48 = vesk.sig.extract %zm105_0_21 from %zm105_0_47 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_49 = comb.extract %zm105_0_18 from 0 : (i8) -> i1
  vesk.drv %zm105_0_48, %zm105_0_49 after %zm105_0_19 : i1
  %zm105_0_50 = hw.constant 2 : i5
  %zm105_0_51 = vesk.sig.extract %zm105_0_21 from %zm105_0_50 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_52 = comb.extract %zm105_0_18 from 2 : (i8) -> i1
  vesk.drv %zm105_0_51, %zm105_0_52 after %zm105_0_19 : i1
  %zm105_0_53 = hw.constant 18 : i5
  %zm105_0_54 = vesk.sig.extract %zm105_0_21 from %zm105_0_53 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_55 = comb.extract %zm105_0_18 from 2 : (i8) -> i1
  vesk.drv %zm105_0_54, %zm105_0_55 after %zm105_0_19 : i1
  %zm105_0_56 = hw.constant 8 : i5
  %zm105_0_57 = vesk.sig.extract %zm105_0_21 from %zm105_0_56 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_58 = comb.extract %zm105_0_18 from 0 : (i8) -> i1
  vesk.drv %zm105_0_57, %zm105_0_58 after %zm105_0_19 : i1
  %zm105_0_59 = hw.constant 1 : i5
  %zm105_0_60 = vesk.sig.extract %zm105_0_21 from %zm105_0_59 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_61 = comb.extract %zm105_0_18 from 1 : (i8) -> i1
  vesk.drv %zm105_0_60, %zm105_0_61 after %zm105_0_20 : i1
  %zm105_0_62 = hw.constant 17 : i5
  %zm105_0_63 = vesk.sig.extract %zm105_0_21 from %zm105_0_62 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_64 = comb.extract %zm105_0_18 from 1 : (i8) -> i1
  vesk.drv %zm105_0_63, %zm105_0_64 after %zm105_0_19 : i1
  %zm105_0_65 = hw.constant 20 : i5
  %zm105_0_66 = vesk.sig.extract %zm105_0_21 from %zm105_0_65 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_67 = comb.extract %zm105_0_18 from 4 : (i8) -> i1
  vesk.drv %zm105_0_66, %zm105_0_67 after %zm105_0_19 : i1
  %zm105_0_68 = hw.constant 23 : i5
  %zm105_0_69 = vesk.sig.extract %zm105_0_21 from %zm105_0_68 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_70 = comb.extract %zm105_0_18 from 7 : (i8) -> i1
  vesk.drv %zm105_0_69, %zm105_0_70 after %zm105_0_19 : i1
  %zm105_0_71 = hw.constant 9 : i5
  %zm105_0_72 = vesk.sig.extract %zm105_0_21 from %zm105_0_71 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_73 = comb.extract %zm105_0_18 from 1 : (i8) -> i1
  vesk.drv %zm105_0_72, %zm105_0_73 after %zm105_0_19 : i1
  %zm105_0_74 = hw.constant 11 : i5
  %zm105_0_75 = vesk.sig.extract %zm105_0_21 from %zm105_0_74 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_76 = comb.extract %zm105_0_18 from 3 : (i8) -> i1
  vesk.drv %zm105_0_75, %zm105_0_76 after %zm105_0_19 : i1
  %zm105_0_77 = hw.constant 5 : i5
  %zm105_0_78 = vesk.sig.extract %zm105_0_21 from %zm105_0_77 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_79 = comb.extract %zm105_0_18 from 5 : (i8) -> i1
  vesk.drv %zm105_0_78, %zm105_0_79 after %zm105_0_20 : i1
  %zm105_0_80 = hw.constant 6 : i5
  %zm105_0_81 = vesk.sig.extract %zm105_0_21 from %zm105_0_80 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_82 = comb.extract %zm105_0_18 from 6 : (i8) -> i1
  vesk.drv %zm105_0_81, %zm105_0_82 after %zm105_0_19 : i1
  %zm105_0_83 = hw.constant 25 : i5
  %zm105_0_84 = vesk.sig.extract %zm105_0_21 from %zm105_0_83 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_85 = comb.extract %zm105_0_18 from 1 : (i8) -> i1
  vesk.drv %zm105_0_84, %zm105_0_85 after %zm105_0_20 : i1
  %zm105_0_86 = hw.constant 7 : i5
  %zm105_0_87 = vesk.sig.extract %zm105_0_21 from %zm105_0_86 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_88 = comb.extract %zm105_0_18 from 7 : (i8) -> i1
  vesk.drv %zm105_0_87, %zm105_0_88 after %zm105_0_19 : i1
  %zm105_0_89 = hw.constant 21 : i5
  %zm105_0_90 = vesk.sig.extract %zm105_0_21 from %zm105_0_89 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_91 = comb.extract %zm105_0_18 from 5 : (i8) -> i1
  vesk.drv %zm105_0_90, %zm105_0_91 after %zm105_0_19 : i1
  %zm105_0_92 = hw.constant 14 : i5
  %zm105_0_93 = vesk.sig.extract %zm105_0_21 from %zm105_0_92 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_94 = comb.extract %zm105_0_18 from 6 : (i8) -> i1
  vesk.drv %zm105_0_93, %zm105_0_94 after %zm105_0_19 : i1
  %zm105_0_95 = hw.constant 0 : i5
  %zm105_0_96 = vesk.sig.extract %zm105_0_21 from %zm105_0_95 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_97 = comb.extract %zm105_0_18 from 0 : (i8) -> i1
  vesk.drv %zm105_0_96, %zm105_0_97 after %zm105_0_19 : i1
  %zm105_0_98 = hw.constant 12 : i5
  %zm105_0_99 = vesk.sig.extract %zm105_0_21 from %zm105_0_98 : (!vesk.ref<i26>, i5) -> !vesk.ref<i1>
  %zm105_0_100 = comb.extract %zm105_0_18 from 4 : (i8) -> i1
  vesk.drv %zm105_0_99, %zm105_0_100 after %zm105_0_19 : i1
  %zm105_0_101 = vesk.prb %zm105_0_21 : i26
  hw.output %p0, %v139, %v141, %v142, %v143, %v144, %zm105_0_12, %zm105_0_13, %zm105_0_101 : i4, !hw.struct<a: i1, b: i8>, i1, i1, !hw.array<4xi8>, !hw.array<4xi8>, i1, i4, i26
}
