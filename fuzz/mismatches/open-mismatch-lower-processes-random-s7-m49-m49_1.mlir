// mismatch after lower-processes on @m49_1
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-lower-processes))
// korvel-sim --compare IN OUT --top m49_1 --random 1 --steps 200
// mismatch at step 5:
// /tmp/tmpgz58bg9r/in.mlir: 60 out0=0x0
// /tmp/tmpgz58bg9r/lower-processes.mlir: 60 out0=0x3
func.func @f49_0(%v1: !hw.array<4xi8>, %v2: i4, %v3: i4) {
  %v4 = hw.constant 170 : i8
  %v6 = hw.constant false
  %v5 = hw.struct_create (%v6, %v4) : !hw.struct<a: i1, b: i8>
  %v7 = hw.struct_inject %v5["b"], %v4 : !hw.struct<a: i1, b: i8>
  %v8 = hw.constant 0 : i32
  %v9 = hw.bitcast %v8 : (i32) -> !hw.array<4xi8>
  return
}
hw.module @m49_0(%p0: !hw.struct<a: i1, b: i8>, %p1: i4, %p2: i8) -> (i4, i4, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i1, i1, i8, !hw.array<4xi8>, i4, i8, i8) {
  %v10 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v11 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v12 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v13 = hw.union_create "b", %p2 : !hw.union<a: i1, b: i8>
  %v14 = vesk.sig %v13 : !hw.union<a: i1, b: i8>
  %v15 = arith.constant 0.0 : f32
  %v16 = vesk.sig name "s1" %v15 : f32
  %v18 = hw.constant false
  %v19 = hw.constant 170 : i8
  %v17 = hw.struct_create (%v18, %v19) : !hw.struct<a: i1, b: i8>
  %v20 = vesk.sig name "s2" %v17 : !hw.struct<a: i1, b: i8>
  %v21 = hw.constant true
  %v22 = vesk.sig name "s3" %v21 : i1
  %v23 = hw.constant false
  %v24 = vesk.sig name "s4" %v23 : i1
  %v25 = hw.constant 7 : i8
  %v26 = vesk.sig %v25 : i8
  %v28 = hw.constant -1 : i8
  %v27 = hw.array_create %v19, %v28, %v28, %v19 : i8
  %v29 = vesk.sig %v27 : !hw.array<4xi8>
  %v30 = hw.constant 0 : i3
  %v31 = vesk.sig.extract %v26 from %v30 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %v32 = vesk.sig.struct_extract %v20["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %v33 = vesk.sig.struct_extract %v20["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %v32, %v28 after %v11 : i8
  vesk.drv %v14, %v13 after %v12 : !hw.union<a: i1, b: i8>
  %v34 = vesk.prb %v16 : f32
  %v42:2 = vesk.process -> !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8> {
    cf.br ^bb1
  ^bb1:
    %v35 = comb.or bin %v30, %v30, %v30 : i3
    vesk.drv %v16, %v34 after %v11 if %v23 : f32
    %v36 = vesk.prb %v14 : !hw.union<a: i1, b: i8>
    %v37 = hw.constant 7 : i32
    %v38 = comb.mux %v23, %v37, %v37 : i32
    vesk.drv %v33, %v25 after %v11 if %v23 : i8
    vesk.drv %v32, %v28 after %v11 : i8
    vesk.wait yield (%v17, %v17 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>), delay %v12, (%v35, %v38 : i3, i32), ^bb2(%v27 : !hw.array<4xi8>)
  ^bb2(%v39: !hw.array<4xi8>):
    %v40 = hw.struct_create (%v23, %v25) : !hw.struct<a: i1, b: i8>
    %v41 = hw.struct_create (%v23, %v19) : !hw.struct<a: i1, b: i8>
    vesk.wait yield (%v40, %v41 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>), delay %v12, (%v37 : i32), ^bb1
  }
  vesk.process {
    cf.br ^bb3
  ^bb3:
    %v43 = vesk.prb %v24 : i1
    %v44 = vesk.prb %v24 : i1
    vesk.wait (%v43, %v44 : i1, i1), ^bb4
  ^bb4:
    %v45 = vesk.prb %v24 : i1
    %v46 = hw.constant true
    %v47 = comb.xor %v43, %v46 : i1
    %v48 = comb.and %v47, %v45 : i1
    %v49 = vesk.prb %v24 : i1
    %v50 = comb.xor %v49, %v46 : i1
    %v51 = comb.and %v44, %v50 : i1
    %v52 = comb.or %v48, %v51 : i1
    cf.cond_br %v52, ^bb5, ^bb3
  ^bb5:
    %v53 = vesk.prb %v24 : i1
    %v54 = comb.xor %v53, %v46 : i1
    cf.cond_br %v54, ^bb6, ^bb7
  ^bb6:
    vesk.drv %v14, %v13 after %v11 : !hw.union<a: i1, b: i8>
    cf.br ^bb3
  ^bb7:
    %v55 = hw.constant 1 : i8
    %v56 = hw.constant 8 : i8
    %v57 = hw.constant 0 : i8
    cf.br ^bb8(%v55, %v30, %v30 : i8, i3, i3)
  ^bb8(%v58: i8, %v59: i3, %v60: i3):
    %v61 = comb.icmp ugt %v58, %v56 : i8
    cf.cond_br %v61, ^bb10, ^bb9
  ^bb10:
    vesk.drv %v24, %v23 after %v12 if %v43 : i1
    %v62 = vesk.prb %v16 : f32
    %v63 = hw.constant false
    cf.cond_br %v63, ^bb9, ^bb11
  ^bb11:
    %v64 = hw.constant 0 : i8
    %v65 = comb.and %v57, %p2, %v64 : i8
    %v66 = comb.add %v58, %v57 : i8
    cf.br ^bb8(%v66, %v60, %v59 : i8, i3, i3)
  ^bb9:
    vesk.drv %v14, %v13 after %v11 : !hw.union<a: i1, b: i8>
    cf.br ^bb3
  }
  %v67 = vesk.prb %v14 : !hw.union<a: i1, b: i8>
  %v68 = vesk.prb %v20 : !hw.struct<a: i1, b: i8>
  %v69 = vesk.prb %v22 : i1
  %v70 = vesk.prb %v24 : i1
  %v71 = vesk.prb %v26 : i8
  %v72 = vesk.prb %v29 : !hw.array<4xi8>
  %v73 = vesk.prb %v31 : i4
  %v74 = vesk.prb %v32 : i8
  %v75 = vesk.prb %v33 : i8
  hw.output %p1, %p1, %v67, %v68, %v69, %v70, %v71, %v72, %v73, %v74, %v75 : i4, i4, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i1, i1, i8, !hw.array<4xi8>, i4, i8, i8
}
hw.module @m49_1(%p0: i1, %clk1: i1, %rst2: i1) -> (i4) {
  %v76 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v77 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v78 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v79 = arith.constant 1.5 : f32
  %v80 = vesk.sig name "s0" %v79 : f32
  %v81 = arith.constant 1.5 : f32
  %v82 = vesk.sig %v81 : f32
  %v83 = hw.constant 0 : i4
  %v84 = vesk.sig name "s2" %v83 : i4
  %v85 = vesk.prb %v84 : i4
  %v86 = vesk.prb %v84 : i4
  %v87 = vesk.prb %v82 : f32
  %v107:2 = vesk.process -> i4, i8 {
    cf.br ^bb12
  ^bb12:
    %v88 = vesk.prb %v82 : f32
    %v89 = vesk.prb %v84 : i4
    %v90 = vesk.prb %v82 : f32
    %v105 = scf.if %p0 -> (i2) {
      %v91 = comb.and %v89 : i4
      %v99:2 = scf.if %p0 -> (i1, i2) {
        %v93 = hw.constant 2 : i8
        %v92 = hw.struct_create (%p0, %v93) : !hw.struct<a: i1, b: i8>
        %v94 = hw.struct_extract %v92["b"] : !hw.struct<a: i1, b: i8>
        %v95 = comb.concat %v86, %v85 : i4, i4
        %v96 = hw.struct_extract %v92["a"] : !hw.struct<a: i1, b: i8>
        %v97 = hw.constant 1 : i2
        scf.yield %p0, %v97 : i1, i2
      } else {
        %v98 = hw.constant 1 : i2
        scf.yield %p0, %v98 : i1, i2
      }
      scf.yield %v99#1 : i2
    } else {
      %v100 = vesk.prb %v84 : i4
      %v101 = hw.constant 2 : i8
      %v102 = comb.xor %v101, %v101 : i8
      %v103 = vesk.prb %v82 : f32
      %v104 = hw.constant 3 : i2
      scf.yield %v104 : i2
    }
    %v106 = hw.constant 0 : i8
    vesk.wait yield (%v85, %v106 : i4, i8), ^bb12
  }
  %v108 = hw.constant false
  %v109 = vesk.sig name "clk" %v108 : i1
  vesk.drv %v109, %clk1 after %v76 : i1
  %v110 = hw.constant false
  %v111 = vesk.sig name "rst" %v110 : i1
  vesk.drv %v111, %rst2 after %v76 : i1
  vesk.process {
    cf.br ^bb13
  ^bb13:
    %v112 = vesk.prb %v109 : i1
    %v113 = vesk.prb %v111 : i1
    vesk.wait (%v112, %v113 : i1, i1), ^bb17
  ^bb14:
    %v139 = vesk.prb %v109 : i1
    %v140 = vesk.prb %v111 : i1
    vesk.wait (%v139, %v140 : i1, i1), ^bb23
  ^bb15:
    %v166 = vesk.prb %v109 : i1
    %v167 = vesk.prb %v111 : i1
    vesk.wait (%v166, %v167 : i1, i1), ^bb29
  ^bb16:
    %v184 = hw.constant 3 : i4
    vesk.drv %v84, %v184 after %v77 : i4
    cf.br ^bb13
  ^bb17:
    %v114 = vesk.prb %v109 : i1
    %v115 = hw.constant true
    %v116 = comb.xor %v112, %v115 : i1
    %v117 = comb.and %v116, %v114 : i1
    %v118 = vesk.prb %v111 : i1
    %v119 = comb.xor %v118, %v115 : i1
    %v120 = comb.and %v113, %v119 : i1
    %v121 = comb.or %v117, %v120 : i1
    cf.cond_br %v121, ^bb18, ^bb13
  ^bb18:
    %v122 = vesk.prb %v111 : i1
    %v123 = comb.xor %v122, %v115 : i1
    cf.cond_br %v123, ^bb16, ^bb19
  ^bb19:
    %v124 = comb.xor %v83 : i4
    %v125 = comb.xor %v83 : i4
    %v126 = hw.constant 0 : i8
    %v127 = hw.constant 4 : i8
    %v128 = hw.constant 1 : i8
    %v132 = hw.constant 1 : i2
    cf.br ^bb20(%v126, %v132, %v126 : i8, i2, i8)
  ^bb20(%v129: i8, %v130: i2, %v131: i8):
    %v133 = comb.icmp ult %v129, %v127 : i8
    cf.cond_br %v133, ^bb22, ^bb21
  ^bb22:
    %v134 = hw.union_create "b", %v126 : !hw.union<a: i1, b: i8>
    %v135 = comb.concat %v85, %v85 : i4, i4
    %v136 = hw.constant 1 : i32
    %v137 = comb.mux %v110, %v136, %v136 : i32
    %v138 = comb.add %v129, %v128 : i8
    cf.br ^bb20(%v138, %v132, %v126 : i8, i2, i8)
  ^bb21:
    cf.br ^bb14
  ^bb23:
    %v141 = vesk.prb %v109 : i1
    %v142 = hw.constant true
    %v143 = comb.xor %v139, %v142 : i1
    %v144 = comb.and %v143, %v141 : i1
    %v145 = vesk.prb %v111 : i1
    %v146 = comb.xor %v145, %v142 : i1
    %v147 = comb.and %v140, %v146 : i1
    %v148 = comb.or %v144, %v147 : i1
    cf.cond_br %v148, ^bb24, ^bb14
  ^bb24:
    %v149 = vesk.prb %v111 : i1
    %v150 = comb.xor %v149, %v142 : i1
    cf.cond_br %v150, ^bb16, ^bb25
  ^bb25:
    %v151 = vesk.prb %v82 : f32
    %v152 = vesk.prb %v80 : f32
    cf.cond_br %v141, ^bb27, ^bb28
  ^bb27:
    %v154 = comb.or %v113, %v141 : i1
    %v155 = hw.constant true
    %v156 = hw.constant false
    %v157 = comb.or %v155, %v156 : i1
    %v158 = hw.constant 3 : i8
    %v159 = comb.or bin %v158, %v128 : i8
    %v160 = hw.array_create %v127, %v131, %v158, %v159 : i8
    cf.br ^bb26(%v160 : !hw.array<4xi8>)
  ^bb28:
    %v161 = hw.constant false
    %v163 = hw.constant 5 : i8
    %v162 = hw.struct_create (%v148, %v163) : !hw.struct<a: i1, b: i8>
    %v164 = comb.mux %v161, %v162, %v162 : !hw.struct<a: i1, b: i8>
    %v165 = hw.array_create %v128, %v127, %v128, %v131 : i8
    cf.br ^bb26(%v165 : !hw.array<4xi8>)
  ^bb26(%v153: !hw.array<4xi8>):
    vesk.drv %v84, %v85 after %v77 : i4
    cf.br ^bb15
  ^bb29:
    %v168 = vesk.prb %v109 : i1
    %v169 = hw.constant true
    %v170 = comb.xor %v166, %v169 : i1
    %v171 = comb.and %v170, %v168 : i1
    %v172 = vesk.prb %v111 : i1
    %v173 = comb.xor %v172, %v169 : i1
    %v174 = comb.and %v167, %v173 : i1
    %v175 = comb.or %v171, %v174 : i1
    cf.cond_br %v175, ^bb30, ^bb15
  ^bb30:
    %v176 = vesk.prb %v111 : i1
    %v177 = comb.xor %v176, %v169 : i1
    cf.cond_br %v177, ^bb16, ^bb31
  ^bb31:
    %v178 = vesk.prb %v82 : f32
    %v179 = vesk.prb %v80 : f32
    %v180 = hw.constant 3 : i8
    %v182 = hw.constant -1 : i8
    %v181 = hw.struct_create (%v167, %v182) : !hw.struct<a: i1, b: i8>
    %v183 = hw.struct_inject %v181["b"], %v180 : !hw.struct<a: i1, b: i8>
    cf.br ^bb13
  }
  vesk.process {
    cf.br ^bb32
  ^bb32:
    %v185 = vesk.prb %v82 : f32
    %v186 = vesk.prb %v84 : i4
    vesk.drv %v84, %v83 after %v78 : i4
    %v187 = arith.constant 1.5 : f32
    vesk.drv %v80, %v187 after %v76 : f32
    vesk.wait (%v185, %v187, %v186 : f32, f32, i4), ^bb32
  }
  %v188 = vesk.prb %v84 : i4
  %v189 = vesk.prb %v84 : i4
  hw.output %v188 : i4
}
