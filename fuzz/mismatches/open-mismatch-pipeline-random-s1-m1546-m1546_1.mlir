// mismatch after pipeline on @m1546_1
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m1546_1 --random 1 --steps 200
// mismatch at step 5:
// /tmp/tmpdx24d2bc/in.mlir: 60 out0=0x1 out1=0x1 out2=0x1 out3=0x2 out4=0x0 out5=0xaa
// /tmp/tmpdx24d2bc/pipeline.mlir: 60 out0=0x0 out1=0x1 out2=0x1 out3=0x2 out4=0x0 out5=0xaa
// first pipeline step that differs: vesk-lower-processes
func.func @f1546_0(%v1: i4, %v2: !hw.array<4xi8>) {
  %v3 = hw.constant 3 : i2
  %v4 = comb.xor %v3, %v3 : i2
  %v5 = hw.constant true
  cf.cond_br %v5, ^bb2, ^bb3
^bb2:
  %v6 = hw.constant 1 : i8
  %v7 = hw.constant 8 : i8
  %v8 = hw.constant 1 : i8
  %v12 = hw.constant 85 : i32
  cf.br ^bb4(%v6, %v12, %v2 : i8, i32, !hw.array<4xi8>)
^bb3:
  %v43 = hw.constant true
  %v44 = hw.constant -1 : i32
  %v45 = comb.mux %v43, %v44, %v44 : i32
  cf.br ^bb1
^bb4(%v9: i8, %v10: i32, %v11: !hw.array<4xi8>):
  %v13 = comb.icmp slt %v9, %v7 : i8
  cf.cond_br %v13, ^bb6, ^bb5
^bb6:
  %v14 = comb.add %v13, %v13 : i1
  %v15 = comb.mux %v5, %v13, %v14 : i1
  %v16 = comb.add %v9, %v8 : i8
  cf.br ^bb4(%v16, %v10, %v11 : i8, i32, !hw.array<4xi8>)
^bb5:
  %v17 = hw.constant 7 : i32
  %v18 = comb.and %v10, %v17 : i32
  cf.cond_br %v5, ^bb8, ^bb9
^bb8:
  %v20 = comb.icmp ne %v5, %v5 : i1
  %v21 = hw.constant 1 : i8
  %v22 = hw.constant 4 : i8
  %v23 = hw.constant 1 : i8
  cf.br ^bb10(%v21 : i8)
^bb9:
  %v30 = hw.constant 1 : i32
  %v31 = hw.constant 0 : i32
  %v32 = hw.constant 1 : i32
  cf.br ^bb13(%v30 : i32)
^bb10(%v24: i8):
  %v25 = comb.icmp eq %v24, %v22 : i8
  cf.cond_br %v25, ^bb12, ^bb11
^bb12:
  %v26 = comb.xor %v25, %v20 : i1
  %v27 = comb.add %v24, %v23 : i8
  cf.br ^bb10(%v27 : i8)
^bb11:
  %v28 = comb.shl %v5, %v20 : i1
  %v29 = hw.array_create %v24, %v23 : i8
  cf.br ^bb7(%v29 : !hw.array<2xi8>)
^bb13(%v33: i32):
  %v34 = comb.icmp ult %v33, %v31 : i32
  cf.cond_br %v34, ^bb15, ^bb14
^bb15:
  %v35 = hw.union_create "b", %v9 : !hw.union<a: i1, b: i8>
  %v36 = hw.constant 1 : i4
  %v37 = comb.xor %v36, %v1 : i4
  %v38 = comb.add %v33, %v32 : i32
  cf.br ^bb13(%v38 : i32)
^bb14:
  %v39 = hw.constant true
  %v40 = comb.and %v39, %v39 : i1
  %v42 = hw.constant 3 : i8
  %v41 = hw.array_create %v6, %v42 : i8
  cf.br ^bb7(%v41 : !hw.array<2xi8>)
^bb7(%v19: !hw.array<2xi8>):
  cf.br ^bb1
^bb1:
  %v46 = hw.constant false
  %v47 = hw.constant false
  %v48 = comb.icmp sgt %v46, %v47 : i1
  return
}
func.func @f1546_1(%v49: !hw.array<4xi8>, %v50: !hw.struct<a: i1, b: i8>) {
  %v51 = hw.constant 3 : i3
  %v52 = comb.or %v51, %v51, %v51 : i3
  %v53 = hw.constant 7 : i8
  %v54 = comb.add %v53, %v53 : i8
  %v55 = hw.constant true
  %v56 = comb.mux %v55, %v55, %v55 : i1
  return
}
hw.module @m1546_0(%p0: i2) -> (i4, !hw.struct<a: i1, b: i8>, i4, !hw.array<4xi8>, i1, i8, i8, !hw.array<2xi8>) {
  %v57 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v58 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v59 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v61 = hw.constant true
  %v62 = hw.constant -1 : i8
  %v60 = hw.struct_create (%v61, %v62) : !hw.struct<a: i1, b: i8>
  %v63 = vesk.sig %v60 : !hw.struct<a: i1, b: i8>
  %v64 = hw.constant 10 : i4
  %v65 = vesk.sig %v64 : i4
  %v67 = hw.constant 2 : i8
  %v66 = hw.array_create %v62, %v62, %v62, %v67 : i8
  %v68 = vesk.sig name "s2" %v66 : !hw.array<4xi8>
  %v69 = hw.constant true
  %v70 = vesk.sig %v69 : i1
  %v71 = vesk.sig.struct_extract %v63["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %v72 = hw.constant 0 : i2
  %v73 = vesk.sig.array_get %v68[%v72] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  %v74 = hw.constant 0 : i2
  %v75 = vesk.sig.array_slice %v68[%v74] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %v76 = vesk.prb %v71 : i8
  %v82:2 = vesk.process -> i1, !hw.struct<a: i1, b: i8> {
    cf.br ^bb16
  ^bb16:
    %v77 = vesk.prb %v65 : i4
    %v78 = vesk.prb %v63 : !hw.struct<a: i1, b: i8>
    %v79 = vesk.prb %v71 : i8
    %v81 = scf.if %v61 -> (!hw.struct<a: i1, b: i8>) {
      scf.yield %v60 : !hw.struct<a: i1, b: i8>
    } else {
      %v80 = hw.struct_inject %v78["a"], %v61 : !hw.struct<a: i1, b: i8>
      scf.yield %v80 : !hw.struct<a: i1, b: i8>
    }
    vesk.wait yield (%v69, %v78 : i1, !hw.struct<a: i1, b: i8>), (%v77, %v79 : i4, i8), ^bb16
  }
  %v85 = scf.if %v61 -> (i32) {
    %v83 = hw.constant -1 : i32
    scf.yield %v83 : i32
  } else {
    %v84 = hw.constant 2 : i32
    scf.yield %v84 : i32
  }
  %v86 = vesk.prb %v63 : !hw.struct<a: i1, b: i8>
  %v87 = vesk.prb %v65 : i4
  %v88 = vesk.prb %v68 : !hw.array<4xi8>
  %v89 = vesk.prb %v70 : i1
  %v90 = vesk.prb %v71 : i8
  %v91 = vesk.prb %v73 : i8
  %v92 = vesk.prb %v75 : !hw.array<2xi8>
  hw.output %v64, %v86, %v87, %v88, %v89, %v90, %v91, %v92 : i4, !hw.struct<a: i1, b: i8>, i4, !hw.array<4xi8>, i1, i8, i8, !hw.array<2xi8>
}
hw.module @m1546_1(%p0: i2, %zm1546_1_1: i8, %zm1546_1_2: i1) -> (i4, i1, i1, !hw.struct<a: i1, b: i8>, i1, i8) {
  %v93 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v94 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v95 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v96 = hw.constant true
  %v97 = vesk.sig name "s0" %v96 : i1
  %v99 = hw.constant false
  %v100 = hw.constant 2 : i8
  %v98 = hw.struct_create (%v99, %v100) : !hw.struct<a: i1, b: i8>
  %v101 = vesk.sig name "s1" %v98 : !hw.struct<a: i1, b: i8>
  %v102 = vesk.sig.struct_extract %v101["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %v101, %v98 after %v94 if %v99 : !hw.struct<a: i1, b: i8>
  vesk.drv %v101, %v98 after %v94 if %v99 : !hw.struct<a: i1, b: i8>
  vesk.drv %v102, %v99 after %v95 if %v99 : i1
  %v103 = vesk.prb %v97 : i1
  %v120 = vesk.process -> i4 {
    cf.br ^bb17
  ^bb17:
    %v104 = vesk.prb %v97 : i1
    cf.cond_br %v99, ^bb19, ^bb20
  ^bb19:
    %v106 = hw.constant -1 : i32
    %v107 = comb.icmp slt %v106, %v106 : i32
    %v108 = hw.array_create %v100, %v100, %v100, %v100 : i8
    %v109 = hw.array_inject %v108[%p0], %v100 : !hw.array<4xi8>, i2
    %v110 = hw.array_create %v100, %v100 : i8
    cf.br ^bb18(%v110 : !hw.array<2xi8>)
  ^bb20:
    %v117 = scf.if %v104 -> (i32) {
      %v111 = hw.struct_inject %v98["a"], %v96 : !hw.struct<a: i1, b: i8>
      %v112 = hw.constant false
      %v113 = hw.constant true
      %v114 = comb.shru %v112, %v113 : i1
      %v115 = hw.constant 85 : i32
      scf.yield %v115 : i32
    } else {
      vesk.drv %v101, %v98 after %v94 if %v103 : !hw.struct<a: i1, b: i8>
      %v116 = hw.constant 5 : i32
      scf.yield %v116 : i32
    }
    %v118 = hw.array_create %v100, %v100 : i8
    cf.br ^bb18(%v118 : !hw.array<2xi8>)
  ^bb18(%v105: !hw.array<2xi8>):
    %v119 = hw.constant 1 : i4
    vesk.wait yield (%v119 : i4), (%v104, %v119 : i1, i4), ^bb17
  }
  %v127 = scf.if %v96 -> (i2) {
    %v121 = vesk.prb %v102 : i1
    %v122 = comb.shl %v96, %v103 : i1
    %v123 = comb.icmp uge %v120, %v120 : i4
    scf.yield %p0 : i2
  } else {
    %v124 = hw.constant 5 : i4
    %v125 = comb.add %v120, %v120, %v124 : i4
    %v126 = vesk.sig.struct_extract %v101["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
    scf.yield %p0 : i2
  }
  %v137:2 = vesk.process -> !hw.struct<a: i1, b: i8>, i4 {
    cf.br ^bb21
  ^bb21:
    %v128 = comb.extract %v100 from 2 : (i8) -> i3
    vesk.drv %v101, %v98 after %v95 if %v96 : !hw.struct<a: i1, b: i8>
    %v129 = vesk.prb %v97 : i1
    vesk.drv %v97, %v103 after %v95 if %v99 : i1
    %v130 = comb.mux %v129, %v98, %v98 : !hw.struct<a: i1, b: i8>
    %v131 = vesk.prb %v102 : i1
    %v132 = comb.and %v129, %v99 : i1
    vesk.wait yield (%v130, %v120 : !hw.struct<a: i1, b: i8>, i4), (%v128, %v129 : i3, i1), ^bb22(%v120, %v120 : i4, i4)
  ^bb22(%v133: i4, %v134: i4):
    %v135 = hw.constant 85 : i8
    %v136 = hw.struct_inject %v98["b"], %v135 : !hw.struct<a: i1, b: i8>
    vesk.halt %v98, %v120 : !hw.struct<a: i1, b: i8>, i4
  }
  vesk.drv %v101, %v137#0 after %v94 : !hw.struct<a: i1, b: i8>
  vesk.drv %v101, %v137#0 after %v93 : !hw.struct<a: i1, b: i8>
  %v138 = vesk.prb %v97 : i1
  %v139 = vesk.prb %v101 : !hw.struct<a: i1, b: i8>
  %v140 = vesk.prb %v102 : i1
  %v141 = vesk.prb %v102 : i1
  %zm1546_1_3 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %zm1546_1_5 = hw.constant 0 : i8
  %zm1546_1_4 = vesk.sig %zm1546_1_5 : i8
  vesk.process {
    cf.br ^zm1546_1_w0
    ^zm1546_1_w0:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c0
    ^zm1546_1_c0:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d0, ^zm1546_1_w0
    ^zm1546_1_d0:
      %zm1546_1_7 = hw.constant 0 : i8
      %zm1546_1_6 = comb.xor %zm1546_1_1, %zm1546_1_7 : i8
      %zm1546_1_8 = hw.constant 0 : i3
      %zm1546_1_9 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_8 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_10 = comb.extract %zm1546_1_6 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_9, %zm1546_1_10 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w0
  }
  vesk.process {
    cf.br ^zm1546_1_w1
    ^zm1546_1_w1:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c1
    ^zm1546_1_c1:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d1, ^zm1546_1_w1
    ^zm1546_1_d1:
      %zm1546_1_12 = hw.constant 1 : i8
      %zm1546_1_11 = comb.xor %zm1546_1_1, %zm1546_1_12 : i8
      %zm1546_1_13 = hw.constant 1 : i3
      %zm1546_1_14 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_13 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_15 = comb.extract %zm1546_1_11 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_14, %zm1546_1_15 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w1
  }
  vesk.process {
    cf.br ^zm1546_1_w2
    ^zm1546_1_w2:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c2
    ^zm1546_1_c2:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d2, ^zm1546_1_w2
    ^zm1546_1_d2:
      %zm1546_1_17 = hw.constant 2 : i8
      %zm1546_1_16 = comb.xor %zm1546_1_1, %zm1546_1_17 : i8
      %zm1546_1_18 = hw.constant 2 : i3
      %zm1546_1_19 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_18 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_20 = comb.extract %zm1546_1_16 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_19, %zm1546_1_20 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w2
  }
  vesk.process {
    cf.br ^zm1546_1_w3
    ^zm1546_1_w3:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c3
    ^zm1546_1_c3:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d3, ^zm1546_1_w3
    ^zm1546_1_d3:
      %zm1546_1_22 = hw.constant 3 : i8
      %zm1546_1_21 = comb.xor %zm1546_1_1, %zm1546_1_22 : i8
      %zm1546_1_23 = hw.constant 3 : i3
      %zm1546_1_24 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_23 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_25 = comb.extract %zm1546_1_21 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_24, %zm1546_1_25 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w3
  }
  vesk.process {
    cf.br ^zm1546_1_w4
    ^zm1546_1_w4:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c4
    ^zm1546_1_c4:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d4, ^zm1546_1_w4
    ^zm1546_1_d4:
      %zm1546_1_27 = hw.constant 4 : i8
      %zm1546_1_26 = comb.xor %zm1546_1_1, %zm1546_1_27 : i8
      %zm1546_1_28 = hw.constant 4 : i3
      %zm1546_1_29 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_28 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_30 = comb.extract %zm1546_1_26 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_29, %zm1546_1_30 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w4
  }
  vesk.process {
    cf.br ^zm1546_1_w5
    ^zm1546_1_w5:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c5
    ^zm1546_1_c5:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d5, ^zm1546_1_w5
    ^zm1546_1_d5:
      %zm1546_1_32 = hw.constant 5 : i8
      %zm1546_1_31 = comb.xor %zm1546_1_1, %zm1546_1_32 : i8
      %zm1546_1_33 = hw.constant 5 : i3
      %zm1546_1_34 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_33 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_35 = comb.extract %zm1546_1_31 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_34, %zm1546_1_35 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w5
  }
  vesk.process {
    cf.br ^zm1546_1_w6
    ^zm1546_1_w6:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c6
    ^zm1546_1_c6:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d6, ^zm1546_1_w6
    ^zm1546_1_d6:
      %zm1546_1_37 = hw.constant 6 : i8
      %zm1546_1_36 = comb.xor %zm1546_1_1, %zm1546_1_37 : i8
      %zm1546_1_38 = hw.constant 6 : i3
      %zm1546_1_39 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_38 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_40 = comb.extract %zm1546_1_36 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_39, %zm1546_1_40 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w6
  }
  vesk.process {
    cf.br ^zm1546_1_w7
    ^zm1546_1_w7:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c7
    ^zm1546_1_c7:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d7, ^zm1546_1_w7
    ^zm1546_1_d7:
      %zm1546_1_42 = hw.constant 7 : i8
      %zm1546_1_41 = comb.xor %zm1546_1_1, %zm1546_1_42 : i8
      %zm1546_1_43 = hw.constant 7 : i3
      %zm1546_1_44 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_43 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_45 = comb.extract %zm1546_1_41 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_44, %zm1546_1_45 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w7
  }
  vesk.process {
    cf.br ^zm1546_1_w8
    ^zm1546_1_w8:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c8
    ^zm1546_1_c8:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d8, ^zm1546_1_w8
    ^zm1546_1_d8:
      %zm1546_1_47 = hw.constant 8 : i8
      %zm1546_1_46 = comb.xor %zm1546_1_1, %zm1546_1_47 : i8
      %zm1546_1_48 = hw.constant 0 : i3
      %zm1546_1_49 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_48 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_50 = comb.extract %zm1546_1_46 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_49, %zm1546_1_50 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w8
  }
  vesk.process {
    cf.br ^zm1546_1_w9
    ^zm1546_1_w9:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c9
    ^zm1546_1_c9:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d9, ^zm1546_1_w9
    ^zm1546_1_d9:
      %zm1546_1_52 = hw.constant 9 : i8
      %zm1546_1_51 = comb.xor %zm1546_1_1, %zm1546_1_52 : i8
      %zm1546_1_53 = hw.constant 1 : i3
      %zm1546_1_54 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_53 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_55 = comb.extract %zm1546_1_51 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_54, %zm1546_1_55 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w9
  }
  vesk.process {
    cf.br ^zm1546_1_w10
    ^zm1546_1_w10:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c10
    ^zm1546_1_c10:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d10, ^zm1546_1_w10
    ^zm1546_1_d10:
      %zm1546_1_57 = hw.constant 10 : i8
      %zm1546_1_56 = comb.xor %zm1546_1_1, %zm1546_1_57 : i8
      %zm1546_1_58 = hw.constant 2 : i3
      %zm1546_1_59 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_58 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_60 = comb.extract %zm1546_1_56 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_59, %zm1546_1_60 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w10
  }
  vesk.process {
    cf.br ^zm1546_1_w11
    ^zm1546_1_w11:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c11
    ^zm1546_1_c11:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d11, ^zm1546_1_w11
    ^zm1546_1_d11:
      %zm1546_1_62 = hw.constant 11 : i8
      %zm1546_1_61 = comb.xor %zm1546_1_1, %zm1546_1_62 : i8
      %zm1546_1_63 = hw.constant 3 : i3
      %zm1546_1_64 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_63 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_65 = comb.extract %zm1546_1_61 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_64, %zm1546_1_65 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w11
  }
  vesk.process {
    cf.br ^zm1546_1_w12
    ^zm1546_1_w12:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c12
    ^zm1546_1_c12:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d12, ^zm1546_1_w12
    ^zm1546_1_d12:
      %zm1546_1_67 = hw.constant 12 : i8
      %zm1546_1_66 = comb.xor %zm1546_1_1, %zm1546_1_67 : i8
      %zm1546_1_68 = hw.constant 4 : i3
      %zm1546_1_69 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_68 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_70 = comb.extract %zm1546_1_66 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_69, %zm1546_1_70 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w12
  }
  vesk.process {
    cf.br ^zm1546_1_w13
    ^zm1546_1_w13:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c13
    ^zm1546_1_c13:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d13, ^zm1546_1_w13
    ^zm1546_1_d13:
      %zm1546_1_72 = hw.constant 13 : i8
      %zm1546_1_71 = comb.xor %zm1546_1_1, %zm1546_1_72 : i8
      %zm1546_1_73 = hw.constant 5 : i3
      %zm1546_1_74 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_73 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_75 = comb.extract %zm1546_1_71 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_74, %zm1546_1_75 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w13
  }
  vesk.process {
    cf.br ^zm1546_1_w14
    ^zm1546_1_w14:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c14
    ^zm1546_1_c14:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d14, ^zm1546_1_w14
    ^zm1546_1_d14:
      %zm1546_1_77 = hw.constant 14 : i8
      %zm1546_1_76 = comb.xor %zm1546_1_1, %zm1546_1_77 : i8
      %zm1546_1_78 = hw.constant 6 : i3
      %zm1546_1_79 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_78 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_80 = comb.extract %zm1546_1_76 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_79, %zm1546_1_80 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w14
  }
  vesk.process {
    cf.br ^zm1546_1_w15
    ^zm1546_1_w15:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c15
    ^zm1546_1_c15:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d15, ^zm1546_1_w15
    ^zm1546_1_d15:
      %zm1546_1_82 = hw.constant 15 : i8
      %zm1546_1_81 = comb.xor %zm1546_1_1, %zm1546_1_82 : i8
      %zm1546_1_83 = hw.constant 7 : i3
      %zm1546_1_84 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_83 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_85 = comb.extract %zm1546_1_81 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_84, %zm1546_1_85 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w15
  }
  vesk.process {
    cf.br ^zm1546_1_w16
    ^zm1546_1_w16:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c16
    ^zm1546_1_c16:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d16, ^zm1546_1_w16
    ^zm1546_1_d16:
      %zm1546_1_87 = hw.constant 16 : i8
      %zm1546_1_86 = comb.xor %zm1546_1_1, %zm1546_1_87 : i8
      %zm1546_1_88 = hw.constant 0 : i3
      %zm1546_1_89 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_88 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_90 = comb.extract %zm1546_1_86 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_89, %zm1546_1_90 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w16
  }
  vesk.process {
    cf.br ^zm1546_1_w17
    ^zm1546_1_w17:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c17
    ^zm1546_1_c17:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d17, ^zm1546_1_w17
    ^zm1546_1_d17:
      %zm1546_1_92 = hw.constant 17 : i8
      %zm1546_1_91 = comb.xor %zm1546_1_1, %zm1546_1_92 : i8
      %zm1546_1_93 = hw.constant 1 : i3
      %zm1546_1_94 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_93 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_95 = comb.extract %zm1546_1_91 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_94, %zm1546_1_95 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w17
  }
  vesk.process {
    cf.br ^zm1546_1_w18
    ^zm1546_1_w18:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c18
    ^zm1546_1_c18:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d18, ^zm1546_1_w18
    ^zm1546_1_d18:
      %zm1546_1_97 = hw.constant 18 : i8
      %zm1546_1_96 = comb.xor %zm1546_1_1, %zm1546_1_97 : i8
      %zm1546_1_98 = hw.constant 2 : i3
      %zm1546_1_99 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_98 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_100 = comb.extract %zm1546_1_96 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_99, %zm1546_1_100 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w18
  }
  vesk.process {
    cf.br ^zm1546_1_w19
    ^zm1546_1_w19:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c19
    ^zm1546_1_c19:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d19, ^zm1546_1_w19
    ^zm1546_1_d19:
      %zm1546_1_102 = hw.constant 19 : i8
      %zm1546_1_101 = comb.xor %zm1546_1_1, %zm1546_1_102 : i8
      %zm1546_1_103 = hw.constant 3 : i3
      %zm1546_1_104 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_103 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_105 = comb.extract %zm1546_1_101 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_104, %zm1546_1_105 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w19
  }
  vesk.process {
    cf.br ^zm1546_1_w20
    ^zm1546_1_w20:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c20
    ^zm1546_1_c20:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d20, ^zm1546_1_w20
    ^zm1546_1_d20:
      %zm1546_1_107 = hw.constant 20 : i8
      %zm1546_1_106 = comb.xor %zm1546_1_1, %zm1546_1_107 : i8
      %zm1546_1_108 = hw.constant 4 : i3
      %zm1546_1_109 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_108 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_110 = comb.extract %zm1546_1_106 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_109, %zm1546_1_110 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w20
  }
  vesk.process {
    cf.br ^zm1546_1_w21
    ^zm1546_1_w21:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c21
    ^zm1546_1_c21:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d21, ^zm1546_1_w21
    ^zm1546_1_d21:
      %zm1546_1_112 = hw.constant 21 : i8
      %zm1546_1_111 = comb.xor %zm1546_1_1, %zm1546_1_112 : i8
      %zm1546_1_113 = hw.constant 5 : i3
      %zm1546_1_114 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_113 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_115 = comb.extract %zm1546_1_111 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_114, %zm1546_1_115 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w21
  }
  vesk.process {
    cf.br ^zm1546_1_w22
    ^zm1546_1_w22:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c22
    ^zm1546_1_c22:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d22, ^zm1546_1_w22
    ^zm1546_1_d22:
      %zm1546_1_117 = hw.constant 22 : i8
      %zm1546_1_116 = comb.xor %zm1546_1_1, %zm1546_1_117 : i8
      %zm1546_1_118 = hw.constant 6 : i3
      %zm1546_1_119 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_118 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_120 = comb.extract %zm1546_1_116 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_119, %zm1546_1_120 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w22
  }
  vesk.process {
    cf.br ^zm1546_1_w23
    ^zm1546_1_w23:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c23
    ^zm1546_1_c23:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d23, ^zm1546_1_w23
    ^zm1546_1_d23:
      %zm1546_1_122 = hw.constant 23 : i8
      %zm1546_1_121 = comb.xor %zm1546_1_1, %zm1546_1_122 : i8
      %zm1546_1_123 = hw.constant 7 : i3
      %zm1546_1_124 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_123 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_125 = comb.extract %zm1546_1_121 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_124, %zm1546_1_125 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w23
  }
  vesk.process {
    cf.br ^zm1546_1_w24
    ^zm1546_1_w24:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c24
    ^zm1546_1_c24:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d24, ^zm1546_1_w24
    ^zm1546_1_d24:
      %zm1546_1_127 = hw.constant 24 : i8
      %zm1546_1_126 = comb.xor %zm1546_1_1, %zm1546_1_127 : i8
      %zm1546_1_128 = hw.constant 0 : i3
      %zm1546_1_129 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_128 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_130 = comb.extract %zm1546_1_126 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_129, %zm1546_1_130 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w24
  }
  vesk.process {
    cf.br ^zm1546_1_w25
    ^zm1546_1_w25:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c25
    ^zm1546_1_c25:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d25, ^zm1546_1_w25
    ^zm1546_1_d25:
      %zm1546_1_132 = hw.constant 25 : i8
      %zm1546_1_131 = comb.xor %zm1546_1_1, %zm1546_1_132 : i8
      %zm1546_1_133 = hw.constant 1 : i3
      %zm1546_1_134 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_133 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_135 = comb.extract %zm1546_1_131 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_134, %zm1546_1_135 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w25
  }
  vesk.process {
    cf.br ^zm1546_1_w26
    ^zm1546_1_w26:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c26
    ^zm1546_1_c26:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d26, ^zm1546_1_w26
    ^zm1546_1_d26:
      %zm1546_1_137 = hw.constant 26 : i8
      %zm1546_1_136 = comb.xor %zm1546_1_1, %zm1546_1_137 : i8
      %zm1546_1_138 = hw.constant 2 : i3
      %zm1546_1_139 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_138 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_140 = comb.extract %zm1546_1_136 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_139, %zm1546_1_140 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w26
  }
  vesk.process {
    cf.br ^zm1546_1_w27
    ^zm1546_1_w27:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c27
    ^zm1546_1_c27:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d27, ^zm1546_1_w27
    ^zm1546_1_d27:
      %zm1546_1_142 = hw.constant 27 : i8
      %zm1546_1_141 = comb.xor %zm1546_1_1, %zm1546_1_142 : i8
      %zm1546_1_143 = hw.constant 3 : i3
      %zm1546_1_144 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_143 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_145 = comb.extract %zm1546_1_141 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_144, %zm1546_1_145 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w27
  }
  vesk.process {
    cf.br ^zm1546_1_w28
    ^zm1546_1_w28:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c28
    ^zm1546_1_c28:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d28, ^zm1546_1_w28
    ^zm1546_1_d28:
      %zm1546_1_147 = hw.constant 28 : i8
      %zm1546_1_146 = comb.xor %zm1546_1_1, %zm1546_1_147 : i8
      %zm1546_1_148 = hw.constant 4 : i3
      %zm1546_1_149 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_148 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_150 = comb.extract %zm1546_1_146 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_149, %zm1546_1_150 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w28
  }
  vesk.process {
    cf.br ^zm1546_1_w29
    ^zm1546_1_w29:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c29
    ^zm1546_1_c29:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d29, ^zm1546_1_w29
    ^zm1546_1_d29:
      %zm1546_1_152 = hw.constant 29 : i8
      %zm1546_1_151 = comb.xor %zm1546_1_1, %zm1546_1_152 : i8
      %zm1546_1_153 = hw.constant 5 : i3
      %zm1546_1_154 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_153 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_155 = comb.extract %zm1546_1_151 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_154, %zm1546_1_155 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w29
  }
  vesk.process {
    cf.br ^zm1546_1_w30
    ^zm1546_1_w30:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c30
    ^zm1546_1_c30:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d30, ^zm1546_1_w30
    ^zm1546_1_d30:
      %zm1546_1_157 = hw.constant 30 : i8
      %zm1546_1_156 = comb.xor %zm1546_1_1, %zm1546_1_157 : i8
      %zm1546_1_158 = hw.constant 6 : i3
      %zm1546_1_159 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_158 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_160 = comb.extract %zm1546_1_156 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_159, %zm1546_1_160 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w30
  }
  vesk.process {
    cf.br ^zm1546_1_w31
    ^zm1546_1_w31:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c31
    ^zm1546_1_c31:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d31, ^zm1546_1_w31
    ^zm1546_1_d31:
      %zm1546_1_162 = hw.constant 31 : i8
      %zm1546_1_161 = comb.xor %zm1546_1_1, %zm1546_1_162 : i8
      %zm1546_1_163 = hw.constant 7 : i3
      %zm1546_1_164 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_163 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_165 = comb.extract %zm1546_1_161 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_164, %zm1546_1_165 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w31
  }
  vesk.process {
    cf.br ^zm1546_1_w32
    ^zm1546_1_w32:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c32
    ^zm1546_1_c32:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d32, ^zm1546_1_w32
    ^zm1546_1_d32:
      %zm1546_1_167 = hw.constant 32 : i8
      %zm1546_1_166 = comb.xor %zm1546_1_1, %zm1546_1_167 : i8
      %zm1546_1_168 = hw.constant 0 : i3
      %zm1546_1_169 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_168 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_170 = comb.extract %zm1546_1_166 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_169, %zm1546_1_170 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w32
  }
  vesk.process {
    cf.br ^zm1546_1_w33
    ^zm1546_1_w33:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c33
    ^zm1546_1_c33:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d33, ^zm1546_1_w33
    ^zm1546_1_d33:
      %zm1546_1_172 = hw.constant 33 : i8
      %zm1546_1_171 = comb.xor %zm1546_1_1, %zm1546_1_172 : i8
      %zm1546_1_173 = hw.constant 1 : i3
      %zm1546_1_174 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_173 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_175 = comb.extract %zm1546_1_171 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_174, %zm1546_1_175 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w33
  }
  vesk.process {
    cf.br ^zm1546_1_w34
    ^zm1546_1_w34:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c34
    ^zm1546_1_c34:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d34, ^zm1546_1_w34
    ^zm1546_1_d34:
      %zm1546_1_177 = hw.constant 34 : i8
      %zm1546_1_176 = comb.xor %zm1546_1_1, %zm1546_1_177 : i8
      %zm1546_1_178 = hw.constant 2 : i3
      %zm1546_1_179 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_178 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_180 = comb.extract %zm1546_1_176 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_179, %zm1546_1_180 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w34
  }
  vesk.process {
    cf.br ^zm1546_1_w35
    ^zm1546_1_w35:
      vesk.wait (%zm1546_1_2, %zm1546_1_1 : i1, i8), ^zm1546_1_c35
    ^zm1546_1_c35:
      cf.cond_br %zm1546_1_2, ^zm1546_1_d35, ^zm1546_1_w35
    ^zm1546_1_d35:
      %zm1546_1_182 = hw.constant 35 : i8
      %zm1546_1_181 = comb.xor %zm1546_1_1, %zm1546_1_182 : i8
      %zm1546_1_183 = hw.constant 3 : i3
      %zm1546_1_184 = vesk.sig.extract %zm1546_1_4 from %zm1546_1_183 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
      %zm1546_1_185 = comb.extract %zm1546_1_181 from 0 : (i8) -> i1
      vesk.drv %zm1546_1_184, %zm1546_1_185 after %zm1546_1_3 : i1
      cf.br ^zm1546_1_w35
  }
  %zm1546_1_186 = vesk.prb %zm1546_1_4 : i8
  hw.output %v137#1, %v96, %v138, %v139, %v140, %zm1546_1_186 : i4, i1, i1, !hw.struct<a: i1, b: i8>, i1, i8
}
