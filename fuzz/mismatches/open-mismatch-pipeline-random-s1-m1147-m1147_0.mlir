// mismatch after pipeline on @m1147_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m1147_0 --random 1 --steps 200
// mismatch at step 1:
// /tmp/tmpmv8d5k0k/in.mlir: 20 out0=0xa out1=0x0 out2=0xff01 out3=0x0
// /tmp/tmpmv8d5k0k/pipeline.mlir: 20 out0=0xa out1=0x1 out2=0xff01 out3=0x0
// first pipeline step that differs: korvel-lower-scf-where-present
hw.module @m1147_0(%p0: !hw.struct<a: i1, b: i8>, %p1: i4, %p2: i4, %p3: i1, %p4: !hw.struct<a: i1, b: i8>) -> (i4, !hw.union<a: i1, b: i8>, !hw.array<4xi8>, i1) {
  %v1 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v2 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v3 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v4 = hw.union_create "a", %p3 : !hw.union<a: i1, b: i8>
  %v5 = vesk.sig name "s0" %v4 : !hw.union<a: i1, b: i8>
  %v7 = hw.constant 0 : i8
  %v8 = hw.constant -1 : i8
  %v6 = hw.array_create %v7, %v8, %v7, %v8 : i8
  %v9 = vesk.sig %v6 : !hw.array<4xi8>
  %v10 = hw.constant false
  %v11 = vesk.sig name "s2" %v10 : i1
  vesk.drv %v5, %v4 after %v3 if %v10 : !hw.union<a: i1, b: i8>
  %v13 = hw.constant 1 : i8
  %v12 = hw.array_create %v7, %v7, %v8, %v13 : i8
  vesk.drv %v9, %v12 after %v1 : !hw.array<4xi8>
  vesk.drv %v9, %v12 after %v1 : !hw.array<4xi8>
  %v14 = vesk.prb %v9 : !hw.array<4xi8>
  vesk.process {
    vesk.drv %v11, %v10 after %v3 : i1
    %v15 = vesk.prb %v11 : i1
    %v16 = comb.concat %p2, %p1 : i4, i4
    vesk.drv %v5, %v4 after %v3 if %p3 : !hw.union<a: i1, b: i8>
    %v17 = vesk.prb %v5 : !hw.union<a: i1, b: i8>
    vesk.wait ^bb1
  ^bb1:
    %v18 = comb.shru %p3, %v10 : i1
    vesk.halt
  }
  %v72 = vesk.process -> i1 {
    cf.br ^bb2
  ^bb2:
    %v19 = vesk.prb %v11 : i1
    %v20 = vesk.prb %v11 : i1
    cf.cond_br %v19, ^bb4, ^bb5
  ^bb4:
    %v22 = hw.constant 0 : i32
    %v23 = hw.constant 1024 : i32
    %v24 = hw.constant 1 : i32
    %v28 = hw.constant true
    %v27 = hw.union_create "a", %v28 : !hw.union<a: i1, b: i8>
    cf.br ^bb6(%v22, %v27 : i32, !hw.union<a: i1, b: i8>)
  ^bb5:
    %v39 = hw.constant 1024 : i32
    %v40 = hw.constant 1024 : i32
    %v41 = hw.constant -1 : i32
    cf.br ^bb11(%v39 : i32)
  ^bb6(%v25: i32, %v26: !hw.union<a: i1, b: i8>):
    %v29 = comb.icmp ugt %v25, %v23 : i32
    cf.cond_br %v29, ^bb8, ^bb7
  ^bb8:
    %v30 = hw.constant 2 : i2
    %v31 = vesk.sig.array_get %v9[%v30] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %v32 = hw.constant 2 : i4
    %v33 = comb.xor %v32, %p1 : i4
    %v34 = hw.constant false
    cf.cond_br %v34, ^bb9, ^bb10
  ^bb9:
    %v35 = comb.add %v25, %v24 : i32
    %v36 = hw.union_create "b", %v8 : !hw.union<a: i1, b: i8>
    cf.br ^bb6(%v35, %v36 : i32, !hw.union<a: i1, b: i8>)
  ^bb10:
    %v37 = comb.add %v25, %v24 : i32
    cf.br ^bb6(%v37, %v4 : i32, !hw.union<a: i1, b: i8>)
  ^bb7:
    %v38 = hw.constant 5 : i3
    cf.br ^bb3(%v38 : i3)
  ^bb11(%v42: i32):
    %v43 = comb.icmp eq %v42, %v40 : i32
    cf.cond_br %v43, ^bb13, ^bb12
  ^bb13:
    %v44 = comb.extract %v39 from 9 : (i32) -> i4
    vesk.drv %v5, %v4 after %v1 if %p3 : !hw.union<a: i1, b: i8>
    %v45 = comb.add %v42, %v41 : i32
    cf.br ^bb11(%v45 : i32)
  ^bb12:
    %v46 = hw.constant 2 : i3
    cf.br ^bb3(%v46 : i3)
  ^bb3(%v21: i3):
    scf.if %v20 {
      %v47 = hw.constant 2 : i32
      %v48 = hw.bitcast %v47 : (i32) -> !hw.array<4xi8>
      vesk.drv %v11, %v19 after %v1 if %v10 : i1
      scf.yield
    } else {
      %v49 = hw.constant true
      %v50 = comb.and %p3, %v20, %v49 : i1
      scf.yield
    }
    %v51 = hw.constant 0 : i8
    %v52 = hw.constant -3 : i8
    %v53 = hw.constant 1 : i8
    %v56 = hw.array_create %v7, %v13 : i8
    cf.br ^bb14(%v51, %v56 : i8, !hw.array<2xi8>)
  ^bb14(%v54: i8, %v55: !hw.array<2xi8>):
    %v57 = comb.icmp ne %v54, %v52 : i8
    cf.cond_br %v57, ^bb16, ^bb15
  ^bb16:
    cf.cond_br %v20, ^bb18, ^bb19
  ^bb18:
    %v59 = comb.and bin %v52, %v8 : i8
    %v60 = vesk.prb %v5 : !hw.union<a: i1, b: i8>
    cf.br ^bb17(%p1 : i4)
  ^bb19:
    %v61 = vesk.prb %v5 : !hw.union<a: i1, b: i8>
    cf.br ^bb17(%p2 : i4)
  ^bb17(%v58: i4):
    %v62 = vesk.prb %v5 : !hw.union<a: i1, b: i8>
    cf.cond_br %v57, ^bb20, ^bb21
  ^bb20:
    %v63 = comb.add %v54, %v53 : i8
    cf.br ^bb14(%v63, %v55 : i8, !hw.array<2xi8>)
  ^bb21:
    %v64 = comb.add %v54, %v53 : i8
    cf.br ^bb14(%v64, %v55 : i8, !hw.array<2xi8>)
  ^bb15:
    %v65 = vesk.prb %v5 : !hw.union<a: i1, b: i8>
    %v71 = scf.if %p3 -> (i4) {
      %v66 = hw.constant true
      %v67 = comb.mux %v10, %p3, %v66 : i1
      scf.yield %p1 : i4
    } else {
      %v68 = comb.xor %v10 : i1
      %v69 = hw.constant 3 : i32
      %v70 = comb.xor bin %v69, %v69 : i32
      scf.yield %p1 : i4
    }
    vesk.wait yield (%v20 : i1), (%v53, %v71, %v20, %v52 : i8, i4, i1, i8), ^bb2
  }
  %v73 = vesk.prb %v11 : i1
  %v74 = vesk.prb %v9 : !hw.array<4xi8>
  %v83:2 = vesk.process -> !hw.array<4xi8>, i1 {
    %v75 = hw.constant false
    %v76 = hw.constant true
    cf.br ^bb22(%v14, %v75 : !hw.array<4xi8>, i1)
  ^bb22(%v77: !hw.array<4xi8>, %v78: i1):
    vesk.wait yield (%v77, %v78 : !hw.array<4xi8>, i1), (%v73 : i1), ^bb23(%v73 : i1)
  ^bb23(%v79: i1):
    %v80 = comb.xor %v79, %v76 : i1
    %v81 = comb.and %v80, %v73 : i1
    cf.cond_br %v81, ^bb24, ^bb22(%v14, %v75 : !hw.array<4xi8>, i1)
  ^bb24:
    cf.cond_br %v75, ^bb25, ^bb25
  ^bb25:
    %v82 = comb.mux %v76, %v72, %v76 : i1
    cf.br ^bb22(%v6, %v76 : !hw.array<4xi8>, i1)
  }
  vesk.drv %v9, %v83#0 after %v2 if %v83#1 : !hw.array<4xi8>
  %v84 = vesk.prb %v5 : !hw.union<a: i1, b: i8>
  %v85 = vesk.prb %v9 : !hw.array<4xi8>
  %v86 = vesk.prb %v11 : i1
  %v87 = vesk.prb %v11 : i1
  hw.output %p1, %v84, %v85, %v86 : i4, !hw.union<a: i1, b: i8>, !hw.array<4xi8>, i1
}
hw.module @m1147_1(%p0: !hw.union<a: i1, b: i8>, %p1: !hw.union<a: i1, b: i8>, %p2: !hw.union<a: i1, b: i8>) -> (i1, !hw.array<4xi8>, !hw.array<2xi8>, i8) {
  %v88 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v89 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v90 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v91 = hw.constant false
  %v92 = vesk.sig name "s0" %v91 : i1
  %v94 = hw.constant 170 : i8
  %v93 = hw.array_create %v94, %v94, %v94, %v94 : i8
  %v95 = vesk.sig name "s1" %v93 : !hw.array<4xi8>
  %v96 = hw.constant 2 : i2
  %v97 = vesk.sig.array_slice %v95[%v96] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
  %v98 = hw.constant 1 : i2
  %v99 = vesk.sig.array_get %v95[%v98] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
  %v100 = hw.array_create %v94, %v94 : i8
  vesk.drv %v97, %v100 after %v89 : !hw.array<2xi8>
  %v101 = hw.constant true
  vesk.drv %v99, %v94 after %v90 if %v101 : i8
  %v104:2 = vesk.process -> i1, i1 {
    cf.br ^bb26
  ^bb26:
    %v102 = comb.xor %v101 : i1
    %v103 = comb.shru %v94, %v94 : i8
    vesk.wait yield (%v102, %v91 : i1, i1), delay %v90, ^bb26
  }
  %v133 = vesk.combinational -> i32 {
    %v105 = hw.constant 7 : i32
    %v106 = comb.add %v105, %v105 : i32
    %v107 = hw.constant 0 : i32
    %v108 = hw.constant 3 : i32
    %v109 = hw.constant 1 : i32
    cf.br ^bb27(%v107, %v93 : i32, !hw.array<4xi8>)
  ^bb27(%v110: i32, %v111: !hw.array<4xi8>):
    %v112 = comb.icmp ult %v110, %v108 : i32
    cf.cond_br %v112, ^bb29, ^bb28
  ^bb29:
    %v113 = hw.constant 0 : i4
    %v114 = hw.constant 2 : i4
    %v115 = hw.constant 1 : i4
    cf.br ^bb30(%v113, %v100 : i4, !hw.array<2xi8>)
  ^bb30(%v116: i4, %v117: !hw.array<2xi8>):
    %v118 = comb.icmp ult %v116, %v114 : i4
    cf.cond_br %v118, ^bb32, ^bb31
  ^bb32:
    %v119 = comb.xor %v114, %v116 : i4
    %v120 = hw.constant 0 : i2
    %v121 = hw.array_slice %v93[%v120] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %v122 = comb.add %v116, %v115 : i4
    cf.br ^bb30(%v122, %v100 : i4, !hw.array<2xi8>)
  ^bb31:
    %v123 = comb.add %v110, %v109 : i32
    %v124 = hw.array_create %v94, %v94, %v94, %v94 : i8
    cf.br ^bb27(%v123, %v124 : i32, !hw.array<4xi8>)
  ^bb28:
    %v125 = hw.constant 0 : i32
    %v126 = hw.constant 1 : i32
    %v127 = hw.constant 1 : i32
    cf.br ^bb33(%v125, %v94 : i32, i8)
  ^bb33(%v128: i32, %v129: i8):
    %v130 = comb.icmp ult %v128, %v126 : i32
    cf.cond_br %v130, ^bb35, ^bb34
  ^bb35:
    %v131 = comb.shru %v94, %v94 : i8
    %v132 = comb.add %v128, %v127 : i32
    cf.br ^bb33(%v132, %v131 : i32, i8)
  ^bb34:
    vesk.yield %v106 : i32
  }
  vesk.drv %v99, %v94 after %v90 : i8
  %v134 = vesk.prb %v92 : i1
  %v135 = vesk.prb %v95 : !hw.array<4xi8>
  %v136 = vesk.prb %v97 : !hw.array<2xi8>
  %v137 = vesk.prb %v99 : i8
  hw.output %v134, %v135, %v136, %v137 : i1, !hw.array<4xi8>, !hw.array<2xi8>, i8
}
