// mismatch after pipeline on @m43_1
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m43_1 --random 1 --steps 200
// mismatch at step 1:
// /tmp/tmp5gka1d6s/in.mlir: 20 out0=0x138 out1=0x138 out2=0x7 out3=0x0 out4=0xffffffff
// /tmp/tmp5gka1d6s/pipeline.mlir: 20 out0=0x138 out1=0x138 out2=0x0 out3=0x0 out4=0xffffffff
// first pipeline step that differs: vesk-sig2reg
func.func @f43_0(%v1: i4, %v2: !hw.struct<a: i1, b: i8>, %v3: i8) -> (i4, i8) {
  %v4 = comb.icmp ne %v3, %v3 : i8
  %v5 = hw.struct_extract %v2["b"] : !hw.struct<a: i1, b: i8>
  %v6 = hw.constant false
  %v12 = scf.if %v6 -> (i1) {
    %v7 = hw.constant false
    %v8 = comb.xor %v6, %v7 : i1
    %v9 = comb.mux %v7, %v2, %v2 : !hw.struct<a: i1, b: i8>
    %v10 = hw.constant true
    %v11 = comb.concat %v10, %v8 : i1, i1
    scf.yield %v8 : i1
  } else {
    scf.yield %v4 : i1
  }
  return %v1, %v5 : i4, i8
}
hw.module @m43_0(%p0: !hw.array<4xi8>, %p1: !hw.array<4xi8>) -> (!hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8, i1, i4, !hw.array<4xi8>, i1, i1, i1, i4) {
  %v13 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v14 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v15 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v17 = hw.constant true
  %v18 = hw.constant -1 : i8
  %v16 = hw.struct_create (%v17, %v18) : !hw.struct<a: i1, b: i8>
  %v19 = vesk.sig name "s0" %v16 : !hw.struct<a: i1, b: i8>
  %v20 = hw.constant 3 : i8
  %v21 = vesk.sig name "s1" %v20 : i8
  %v22 = hw.constant true
  %v23 = vesk.sig name "s2" %v22 : i1
  %v24 = hw.constant 1 : i4
  %v25 = vesk.sig %v24 : i4
  %v27 = hw.constant 0 : i8
  %v26 = hw.array_create %v27, %v27, %v18, %v27 : i8
  %v28 = vesk.sig name "s4" %v26 : !hw.array<4xi8>
  %v29 = hw.constant false
  %v30 = vesk.sig name "s5" %v29 : i1
  %v31 = vesk.sig.struct_extract %v19["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %v32 = hw.constant 2 : i3
  %v33 = vesk.sig.extract %v21 from %v32 : (!vesk.ref<i8>, i3) -> !vesk.ref<i1>
  %v34 = hw.constant 4 : i3
  %v35 = vesk.sig.extract %v21 from %v34 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  vesk.drv %v21, %v20 after %v14 : i8
  vesk.drv %v35, %v24 after %v13 : i4
  %v36 = hw.constant true
  vesk.drv %v33, %v36 after %v13 if %v22 : i1
  vesk.drv %v21, %v27 after %v15 if %v22 : i8
  %v37 = vesk.prb %v31 : i1
  %v38 = vesk.prb %v31 : i1
  %v39 = vesk.prb %v30 : i1
  %v40 = vesk.prb %v30 : i1
  %v54:2 = vesk.process -> i1, i1 {
    %v41 = hw.constant false
    %v42 = hw.constant true
    cf.br ^bb1(%v37, %v41 : i1, i1)
  ^bb1(%v43: i1, %v44: i1):
    vesk.wait yield (%v43, %v44 : i1, i1), (%v38, %v39 : i1, i1), ^bb2(%v38, %v39 : i1, i1)
  ^bb2(%v45: i1, %v46: i1):
    %v47 = comb.xor %v45, %v42 : i1
    %v48 = comb.and %v47, %v38 : i1
    %v49 = comb.xor %v39, %v42 : i1
    %v50 = comb.and %v46, %v49 : i1
    %v51 = comb.or %v48, %v50 : i1
    cf.cond_br %v51, ^bb3, ^bb1(%v37, %v41 : i1, i1)
  ^bb3:
    %v52 = comb.xor %v39, %v42 : i1
    cf.cond_br %v52, ^bb4, ^bb5
  ^bb4:
    %v53 = hw.constant true
    cf.br ^bb1(%v53, %v42 : i1, i1)
  ^bb5:
    cf.cond_br %v39, ^bb6, ^bb1(%v37, %v41 : i1, i1)
  ^bb6:
    cf.br ^bb1(%v17, %v42 : i1, i1)
  }
  vesk.drv %v30, %v54#0 after %v14 if %v54#1 : i1
  %v64 = vesk.process -> !hw.struct<a: i1, b: i8> {
    cf.br ^bb7
  ^bb7:
    %v55 = vesk.prb %v28 : !hw.array<4xi8>
    %v56 = hw.constant 2 : i2
    %v57 = vesk.sig.array_slice %v28[%v56] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
    %v58 = vesk.prb %v57 : !hw.array<2xi8>
    vesk.wait yield (%v16 : !hw.struct<a: i1, b: i8>), delay %v15, (%v56 : i2), ^bb8(%v24, %v34 : i4, i3)
  ^bb8(%v59: i4, %v60: i3):
    %v61 = comb.mux %v37, %v17, %v38 : i1
    %v63 = hw.struct_create (%v17, %v20) : !hw.struct<a: i1, b: i8>
    vesk.wait yield (%v63 : !hw.struct<a: i1, b: i8>), (%v56, %v60, %v61 : i2, i3, i1), ^bb9(%v60 : i3)
  ^bb9(%v62: i3):
    vesk.wait yield (%v63 : !hw.struct<a: i1, b: i8>), (%v59, %v62, %v56 : i4, i3, i2), ^bb7
  }
  %v65 = vesk.prb %v30 : i1
  %v66 = vesk.prb %v23 : i1
  %v83:4 = vesk.process -> !hw.struct<a: i1, b: i8>, i1, i1, i1 {
    %v67 = hw.constant false
    %v68 = hw.constant true
    cf.br ^bb10(%v16, %v67, %v17, %v67 : !hw.struct<a: i1, b: i8>, i1, i1, i1)
  ^bb10(%v69: !hw.struct<a: i1, b: i8>, %v70: i1, %v71: i1, %v72: i1):
    vesk.wait yield (%v69, %v70, %v71, %v72 : !hw.struct<a: i1, b: i8>, i1, i1, i1), (%v65, %v66 : i1, i1), ^bb11(%v65, %v66 : i1, i1)
  ^bb11(%v73: i1, %v74: i1):
    %v75 = comb.xor %v65, %v68 : i1
    %v76 = comb.and %v73, %v75 : i1
    %v77 = comb.xor %v66, %v68 : i1
    %v78 = comb.and %v74, %v77 : i1
    %v79 = comb.or %v76, %v78 : i1
    cf.cond_br %v79, ^bb12, ^bb10(%v16, %v67, %v17, %v67 : !hw.struct<a: i1, b: i8>, i1, i1, i1)
  ^bb12:
    %v80 = comb.xor %v66, %v68 : i1
    cf.cond_br %v80, ^bb13, ^bb14
  ^bb13:
    %v82 = hw.constant true
    %v81 = hw.struct_create (%v82, %v27) : !hw.struct<a: i1, b: i8>
    cf.br ^bb10(%v81, %v68, %v36, %v68 : !hw.struct<a: i1, b: i8>, i1, i1, i1)
  ^bb14:
    cf.br ^bb10(%v64, %v68, %v29, %v68 : !hw.struct<a: i1, b: i8>, i1, i1, i1)
  }
  vesk.drv %v19, %v83#0 after %v14 if %v83#1 : !hw.struct<a: i1, b: i8>
  vesk.drv %v30, %v83#2 after %v14 if %v83#3 : i1
  vesk.combinational {
    %v86 = hw.constant 2 : i2
    cf.cond_br %v17, ^bb16, ^bb15(%v86, %v34 : i2, i3)
  ^bb16:
    %v87 = hw.constant 1 : i3
    %v88 = comb.xor %v34, %v87 : i3
    cf.br ^bb15(%v86, %v34 : i2, i3)
  ^bb15(%v84: i2, %v85: i3):
    %v89 = comb.shl %v24, %v24 : i4
    %v90 = hw.constant 2 : i2
    %v91 = vesk.sig.extract %v25 from %v90 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
    vesk.yield
  }
  %v92 = hw.constant 3 : i4
  vesk.drv %v25, %v92 after %v14 if %v17 : i4
  vesk.drv %v19, %v16 after %v15 : !hw.struct<a: i1, b: i8>
  %v93 = vesk.prb %v19 : !hw.struct<a: i1, b: i8>
  %v94 = vesk.prb %v21 : i8
  %v95 = vesk.prb %v23 : i1
  %v96 = vesk.prb %v25 : i4
  %v97 = vesk.prb %v28 : !hw.array<4xi8>
  %v98 = vesk.prb %v30 : i1
  %v99 = vesk.prb %v31 : i1
  %v100 = vesk.prb %v33 : i1
  %v101 = vesk.prb %v35 : i4
  hw.output %v16, %v93, %v94, %v95, %v96, %v97, %v98, %v99, %v100, %v101 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8, i1, i4, !hw.array<4xi8>, i1, i1, i1, i4
}
hw.module @m43_1(%p0: !hw.struct<a: i1, b: i8>) -> (!hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i4, !hw.union<a: i1, b: i8>, !hw.array<4xi8>) {
  %v102 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v103 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v104 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v105 = hw.constant 7 : i4
  %v106 = vesk.sig name "s0" %v105 : i4
  %v108 = hw.constant false
  %v107 = hw.union_create "a", %v108 : !hw.union<a: i1, b: i8>
  %v109 = vesk.sig name "s1" %v107 : !hw.union<a: i1, b: i8>
  %v111 = hw.constant -1 : i8
  %v112 = hw.constant -1 : i8
  %v110 = hw.array_create %v111, %v111, %v111, %v112 : i8
  %v113 = vesk.sig name "s2" %v110 : !hw.array<4xi8>
  %v114 = vesk.prb %v106 : i4
  %v115 = vesk.prb %v113 : !hw.array<4xi8>
  %v121:2 = vesk.process -> i4, !hw.struct<a: i1, b: i8> {
    cf.br ^bb17
  ^bb17:
    %v120:2 = scf.if %v108 -> (!hw.array<4xi8>, !hw.union<a: i1, b: i8>) {
      %v116 = vesk.prb %v106 : i4
      vesk.drv %v113, %v110 after %v102 : !hw.array<4xi8>
      vesk.drv %v109, %v107 after %v103 : !hw.union<a: i1, b: i8>
      scf.yield %v115, %v107 : !hw.array<4xi8>, !hw.union<a: i1, b: i8>
    } else {
      %v117 = hw.constant 2 : i3
      %v118 = hw.constant 7 : i3
      %v119 = comb.xor %v117, %v118 : i3
      scf.yield %v110, %v107 : !hw.array<4xi8>, !hw.union<a: i1, b: i8>
    }
    vesk.drv %v106, %v114 after %v104 : i4
    vesk.wait yield (%v114, %p0 : i4, !hw.struct<a: i1, b: i8>), delay %v104, ^bb17
  }
  vesk.process {
    cf.br ^bb18
  ^bb18:
    %v122 = vesk.prb %v113 : !hw.array<4xi8>
    vesk.wait delay %v104, ^bb18
  }
  vesk.process {
    %v123 = vesk.sig.struct_extract %v109["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
    vesk.wait ^bb19
  ^bb19:
    %v126 = hw.array_create %v112, %v112 : i8
    cf.cond_br %v108, ^bb20(%v121#0, %v126 : i4, !hw.array<2xi8>), ^bb21
  ^bb21:
    cf.br ^bb20(%v121#0, %v126 : i4, !hw.array<2xi8>)
  ^bb20(%v124: i4, %v125: !hw.array<2xi8>):
    %v127 = vesk.prb %v123 : i1
    vesk.drv %v113, %v110 after %v102 if %v108 : !hw.array<4xi8>
    vesk.wait (%v124, %v127 : i4, i1), ^bb22
  ^bb22:
    %v128 = hw.constant 1 : i2
    %v129 = hw.array_inject %v110[%v128], %v112 : !hw.array<4xi8>, i2
    %v130 = hw.constant 1 : i32
    %v131 = comb.extract %v130 from 16 : (i32) -> i8
    vesk.halt
  }
  vesk.drv %v113, %v110 after %v103 : !hw.array<4xi8>
  %v132 = vesk.prb %v106 : i4
  %v133 = vesk.prb %v109 : !hw.union<a: i1, b: i8>
  %v134 = vesk.prb %v113 : !hw.array<4xi8>
  hw.output %v121#1, %p0, %v132, %v133, %v134 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i4, !hw.union<a: i1, b: i8>, !hw.array<4xi8>
}
