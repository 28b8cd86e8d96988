// mismatch after combine-drives on @m794_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-combine-drives))
// korvel-sim --compare IN OUT --top m794_0 --random 1 --steps 200
// mismatch at step 4:
// /tmp/tmprzuhpq48/in.mlir: 50 out0=0x81 out1=0x0 out2=0x0 out3=0x81 out4=0x0 out5=0x81 out6=0x0
// /tmp/tmprzuhpq48/combine-drives.mlir: 50 out0=0x81 out1=0x0 out2=0x0 out3=0x181 out4=0x0 out5=0x81 out6=0x1
func.func @f794_0(%v1: i4, %v2: i4) -> !hw.struct<a: i1, b: i8> {
  %v4 = hw.constant true
  %v5 = hw.constant 5 : i8
  %v3 = hw.struct_create (%v4, %v5) : !hw.struct<a: i1, b: i8>
  %v6 = hw.struct_extract %v3["b"] : !hw.struct<a: i1, b: i8>
  %v7 = hw.array_create %v5, %v5, %v5, %v6 : i8
  %v8 = hw.constant 1 : i2
  %v9 = hw.constant 5 : i8
  %v10 = hw.array_inject %v7[%v8], %v9 : !hw.array<4xi8>, i2
  %v11 = comb.add %v4, %v4 : i1
  %v12 = comb.and %v11 : i1
  return %v3 : !hw.struct<a: i1, b: i8>
}
func.func @f794_1(%v13: i8, %v14: !hw.array<4xi8>, %v15: i8) -> i4 {
  %v16 = hw.constant true
  cf.cond_br %v16, ^bb2, ^bb3
^bb2:
  %v19 = hw.array_create %v15, %v13 : i8
  %v21 = hw.constant true
  %v20 = hw.union_create "a", %v21 : !hw.union<a: i1, b: i8>
  cf.br ^bb1(%v19, %v20 : !hw.array<2xi8>, !hw.union<a: i1, b: i8>)
^bb3:
  %v22 = hw.constant 0 : i4
  %v23 = comb.xor bin %v22 : i4
  %v24 = hw.constant 1 : i32
  %v25 = hw.constant 8 : i32
  %v26 = hw.constant -1 : i32
  cf.br ^bb4(%v24, %v16 : i32, i1)
^bb4(%v27: i32, %v28: i1):
  %v29 = comb.icmp ugt %v25, %v27 : i32
  cf.cond_br %v29, ^bb5, ^bb6
^bb6:
  %v30 = hw.constant 0 : i4
  %v31 = hw.constant 0 : i4
  %v32 = hw.constant 0 : i4
  %v37 = hw.constant 7 : i8
  %v36 = hw.array_create %v13, %v13, %v37, %v15 : i8
  %v38 = hw.constant 2 : i3
  cf.br ^bb7(%v30, %v36, %v38 : i4, !hw.array<4xi8>, i3)
^bb7(%v33: i4, %v34: !hw.array<4xi8>, %v35: i3):
  %v39 = comb.icmp ne %v33, %v31 : i4
  cf.cond_br %v39, ^bb9, ^bb8
^bb9:
  %v40 = hw.union_create "a", %v28 : !hw.union<a: i1, b: i8>
  %v41 = comb.xor %v29 : i1
  %v42 = comb.add %v33, %v32 : i4
  %v43 = hw.array_create %v15, %v37, %v37, %v37 : i8
  cf.br ^bb7(%v42, %v43, %v35 : i4, !hw.array<4xi8>, i3)
^bb8:
  %v44 = hw.constant 3 : i2
  %v45 = hw.array_get %v34[%v44] : !hw.array<4xi8>, i2
  %v46 = hw.array_create %v13, %v45, %v15, %v13 : i8
  %v47 = comb.mux %v16, %v14, %v46 : !hw.array<4xi8>
  %v48 = comb.add %v27, %v26 : i32
  cf.br ^bb4(%v48, %v29 : i32, i1)
^bb5:
  %v49 = hw.constant -1 : i8
  %v50 = comb.mux %v28, %v49, %v13 : i8
  %v51 = hw.array_create %v50, %v50 : i8
  %v53 = hw.constant true
  %v52 = hw.union_create "a", %v53 : !hw.union<a: i1, b: i8>
  cf.br ^bb1(%v51, %v52 : !hw.array<2xi8>, !hw.union<a: i1, b: i8>)
^bb1(%v17: !hw.array<2xi8>, %v18: !hw.union<a: i1, b: i8>):
  %v54 = hw.constant -1 : i4
  return %v54 : i4
}
hw.module @m794_0(%p0: i4, %p1: !hw.union<a: i1, b: i8>, %p2: i8, %p3: i1) -> (!hw.struct<a: i1, b: i8>, i1, !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i1, i8, i1) {
  %v55 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v56 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v57 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v58 = hw.constant false
  %v59 = vesk.sig name "s0" %v58 : i1
  %v60 = hw.struct_create (%v58, %p2) : !hw.struct<a: i1, b: i8>
  %v61 = vesk.sig name "s1" %v60 : !hw.struct<a: i1, b: i8>
  %v62 = hw.struct_create (%p3, %p2) : !hw.struct<a: i1, b: i8>
  %v63 = vesk.sig name "s2" %v62 : !hw.struct<a: i1, b: i8>
  %v64 = vesk.sig.struct_extract %v61["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %v65 = vesk.sig.struct_extract %v63["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %v66 = vesk.sig.struct_extract %v63["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %v63, %v60 after %v57 : !hw.struct<a: i1, b: i8>
  vesk.drv %v59, %p3 after %v56 : i1
  %v67 = hw.constant false
  %v68 = hw.constant true
  vesk.drv %v59, %v67 after %v56 if %v68 : i1
  vesk.drv %v65, %p2 after %v56 : i8
  %v69 = vesk.prb %v61 : !hw.struct<a: i1, b: i8>
  %v70 = vesk.prb %v65 : i8
  %v71 = vesk.prb %v65 : i8
  %v109:2 = vesk.combinational -> !hw.union<a: i1, b: i8>, i3 {
    %v72 = hw.constant 0 : i4
    %v73 = hw.constant 8 : i4
    %v74 = hw.constant 1 : i4
    cf.br ^bb10(%v72 : i4)
  ^bb10(%v75: i4):
    %v76 = comb.icmp ult %v75, %v73 : i4
    cf.cond_br %v76, ^bb12, ^bb11
  ^bb12:
    %v77 = hw.array_create %v71, %v71, %v71, %v71 : i8
    %v78 = hw.constant 0 : i2
    %v79 = hw.constant 7 : i8
    %v80 = hw.array_inject %v77[%v78], %v79 : !hw.array<4xi8>, i2
    %v81 = hw.array_create %p2, %v79, %v79, %v70 : i8
    %v82 = hw.constant 2 : i2
    %v83 = hw.array_slice %v81[%v82] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %v84 = comb.xor %p2 : i8
    %v85 = comb.add %v75, %v74 : i4
    cf.br ^bb10(%v85 : i4)
  ^bb11:
    %v86 = hw.constant 0 : i4
    %v87 = hw.constant 2 : i4
    %v88 = hw.constant 1 : i4
    cf.br ^bb13(%v86, %v62, %v67 : i4, !hw.struct<a: i1, b: i8>, i1)
  ^bb13(%v89: i4, %v90: !hw.struct<a: i1, b: i8>, %v91: i1):
    %v92 = comb.icmp ult %v89, %v87 : i4
    cf.cond_br %v92, ^bb15, ^bb14
  ^bb15:
    %v93 = comb.or %v92 : i1
    %v94 = hw.constant 0 : i4
    %v95 = hw.constant 3 : i4
    %v96 = hw.constant 1 : i4
    %v99 = hw.constant 7 : i32
    cf.br ^bb16(%v94, %v99 : i4, i32)
  ^bb16(%v97: i4, %v98: i32):
    %v100 = comb.icmp ult %v97, %v95 : i4
    cf.cond_br %v100, ^bb18, ^bb17
  ^bb18:
    %v101 = comb.shl %v99, %v99 : i32
    %v102 = comb.add %v97, %v96 : i4
    cf.br ^bb16(%v102, %v98 : i4, i32)
  ^bb17:
    %v103 = comb.xor %v98, %v98, %v98 : i32
    %v104 = comb.add %v89, %v88 : i4
    %v106 = hw.constant true
    %v105 = hw.struct_create (%v106, %p2) : !hw.struct<a: i1, b: i8>
    cf.br ^bb13(%v104, %v105, %v106 : i4, !hw.struct<a: i1, b: i8>, i1)
  ^bb14:
    %v107 = hw.union_create "a", %p3 : !hw.union<a: i1, b: i8>
    %v108 = hw.constant 7 : i3
    vesk.yield %v107, %v108 : !hw.union<a: i1, b: i8>, i3
  }
  %v137:2 = vesk.combinational -> i8, i1 {
    %v110 = hw.constant 0 : i32
    %v111 = hw.constant 1 : i32
    %v112 = hw.constant 1 : i32
    cf.br ^bb19(%v110, %v67 : i32, i1)
  ^bb19(%v113: i32, %v114: i1):
    %v115 = comb.icmp ult %v113, %v111 : i32
    cf.cond_br %v115, ^bb21, ^bb20
  ^bb21:
    %v116 = comb.icmp ugt %p2, %p2 : i8
    %v117 = hw.constant 2 : i8
    %v118 = comb.or %v70, %v117 : i8
    %v119 = comb.add %v113, %v112 : i32
    cf.br ^bb19(%v119, %v68 : i32, i1)
  ^bb20:
    cf.cond_br %v58, ^bb23, ^bb24
  ^bb23:
    cf.br ^bb22(%p0 : i4)
  ^bb24:
    cf.br ^bb22(%p0 : i4)
  ^bb22(%v120: i4):
    %v121 = hw.constant 0 : i32
    %v122 = hw.constant 2 : i32
    %v123 = hw.constant 1 : i32
    cf.br ^bb25(%v121, %p3 : i32, i1)
  ^bb25(%v124: i32, %v125: i1):
    %v126 = comb.icmp ult %v124, %v122 : i32
    cf.cond_br %v126, ^bb27, ^bb26
  ^bb27:
    %v127 = hw.constant 0 : i32
    %v128 = hw.constant 1 : i32
    %v129 = hw.constant 1 : i32
    cf.br ^bb28(%v127 : i32)
  ^bb28(%v130: i32):
    %v131 = comb.icmp ult %v130, %v128 : i32
    cf.cond_br %v131, ^bb30, ^bb29
  ^bb30:
    %v132 = hw.constant 1 : i2
    %v133 = comb.concat %v132, %v132 : i2, i2
    %v134 = comb.add %v130, %v129 : i32
    cf.br ^bb28(%v134 : i32)
  ^bb29:
    %v135 = comb.add %v124, %v123 : i32
    cf.br ^bb25(%v135, %v67 : i32, i1)
  ^bb26:
    %v136 = hw.constant 7 : i8
    vesk.yield %v136, %p3 : i8, i1
  }
  vesk.drv %v65, %p2 after %v56 if %v67 : i8
  vesk.drv %v66, %v68 after %v56 : i1
  %v138 = vesk.prb %v59 : i1
  %v139 = vesk.prb %v61 : !hw.struct<a: i1, b: i8>
  %v140 = vesk.prb %v63 : !hw.struct<a: i1, b: i8>
  %v141 = vesk.prb %v64 : i1
  %v142 = vesk.prb %v65 : i8
  %v143 = vesk.prb %v66 : i1
  %v144 = vesk.prb %v64 : i1
  hw.output %v60, %v138, %v139, %v140, %v141, %v142, %v143 : !hw.struct<a: i1, b: i8>, i1, !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i1, i8, i1
}
hw.module @m794_1(%p0: !hw.union<a: i1, b: i8>) -> (i1, i8, i1, !hw.union<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i8, i1, i4, i1) {
  %v145 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v146 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v147 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v148 = hw.constant false
  %v149 = vesk.sig name "s0" %v148 : i1
  %v150 = arith.constant 1.5 : f32
  %v151 = vesk.sig name "s1" %v150 : f32
  %v153 = hw.constant true
  %v152 = hw.union_create "a", %v153 : !hw.union<a: i1, b: i8>
  %v154 = vesk.sig name "s2" %v152 : !hw.union<a: i1, b: i8>
  %v156 = hw.constant 0 : i8
  %v155 = hw.union_create "b", %v156 : !hw.union<a: i1, b: i8>
  %v157 = vesk.sig name "s3" %v155 : !hw.union<a: i1, b: i8>
  %v158 = hw.constant 170 : i8
  %v159 = vesk.sig %v158 : i8
  %v160 = vesk.sig.struct_extract %v157["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v161 = hw.constant 4 : i3
  %v162 = vesk.sig.extract %v159 from %v161 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %v163 = vesk.sig.struct_extract %v157["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v164 = vesk.prb %v163 : i1
  %v165 = vesk.prb %v160 : i1
  %v166 = vesk.prb %v149 : i1
  %v167 = vesk.prb %v162 : i4
  %v184:4 = vesk.process -> !hw.union<a: i1, b: i8>, i1, !hw.union<a: i1, b: i8>, i1 {
    %v168 = hw.constant false
    %v169 = hw.constant true
    cf.br ^bb31(%v155, %v168, %v152, %v168 : !hw.union<a: i1, b: i8>, i1, !hw.union<a: i1, b: i8>, i1)
  ^bb31(%v170: !hw.union<a: i1, b: i8>, %v171: i1, %v172: !hw.union<a: i1, b: i8>, %v173: i1):
    vesk.wait yield (%v170, %v171, %v172, %v173 : !hw.union<a: i1, b: i8>, i1, !hw.union<a: i1, b: i8>, i1), (%v164, %v165 : i1, i1), ^bb32(%v164, %v165 : i1, i1)
  ^bb32(%v174: i1, %v175: i1):
    %v176 = comb.xor %v174, %v169 : i1
    %v177 = comb.and %v176, %v164 : i1
    %v178 = comb.xor %v165, %v169 : i1
    %v179 = comb.and %v175, %v178 : i1
    %v180 = comb.or %v177, %v179 : i1
    cf.cond_br %v180, ^bb33, ^bb31(%v155, %v168, %v152, %v168 : !hw.union<a: i1, b: i8>, i1, !hw.union<a: i1, b: i8>, i1)
  ^bb33:
    %v181 = comb.xor %v165, %v169 : i1
    cf.cond_br %v181, ^bb34, ^bb35
  ^bb34:
    %v182 = hw.union_create "b", %v158 : !hw.union<a: i1, b: i8>
    %v183 = hw.union_create "a", %v168 : !hw.union<a: i1, b: i8>
    cf.br ^bb31(%v182, %v169, %v183, %v169 : !hw.union<a: i1, b: i8>, i1, !hw.union<a: i1, b: i8>, i1)
  ^bb35:
    cf.br ^bb31(%v152, %v169, %v152, %v169 : !hw.union<a: i1, b: i8>, i1, !hw.union<a: i1, b: i8>, i1)
  }
  vesk.drv %v157, %v184#0 after %v146 if %v184#1 : !hw.union<a: i1, b: i8>
  vesk.drv %v154, %v184#2 after %v146 if %v184#3 : !hw.union<a: i1, b: i8>
  vesk.process {
    cf.br ^bb36
  ^bb36:
    %v185 = vesk.prb %v163 : i1
    vesk.wait (%v185 : i1), ^bb37
  ^bb37:
    %v186 = vesk.prb %v163 : i1
    %v187 = hw.constant true
    %v188 = comb.xor %v185, %v187 : i1
    %v189 = comb.and %v188, %v186 : i1
    cf.cond_br %v189, ^bb38, ^bb36
  ^bb38:
    %v190 = vesk.prb %v149 : i1
    cf.cond_br %v190, ^bb39, ^bb36
  ^bb39:
    %v192 = scf.if %v188 -> (i1) {
      scf.yield %v165 : i1
    } else {
      vesk.drv %v157, %v152 after %v147 : !hw.union<a: i1, b: i8>
      vesk.drv %v160, %v189 after %v146 : i1
      vesk.drv %v163, %v186 after %v147 : i1
      %v191 = hw.constant false
      scf.yield %v191 : i1
    }
    vesk.drv %v160, %v164 after %v147 if %v188 : i1
    vesk.drv %v149, %v190 after %v146 if %v153 : i1
    cf.br ^bb36
  }
  vesk.drv %v163, %v166 after %v145 if %v165 : i1
  %v193 = hw.constant 170 : i8
  vesk.drv %v159, %v193 after %v145 : i8
  %v194 = vesk.prb %v149 : i1
  %v195 = vesk.prb %v154 : !hw.union<a: i1, b: i8>
  %v196 = vesk.prb %v157 : !hw.union<a: i1, b: i8>
  %v197 = vesk.prb %v159 : i8
  %v198 = vesk.prb %v160 : i1
  %v199 = vesk.prb %v162 : i4
  %v200 = vesk.prb %v163 : i1
  hw.output %v148, %v158, %v194, %v195, %v196, %v197, %v198, %v199, %v200 : i1, i8, i1, !hw.union<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i8, i1, i4, i1
}
