// Triage: the pipeline up to mem2reg agrees with the input. A
// vesk.combinational with drives also holds an unused hw.array_slice of a
// port; by docs/semantics.md the region waits on everything it read, so the
// unused read makes it run again (and drive again) whenever the port
// changes. korvel-simplify-procedural-regions erases the unused read and the
// region stops re-running. Either dead reads must not wake a region, or the
// simplification must keep them: a decision of the semantics. Most of the
// 35 pipeline mismatches first seen after the region simplification in the
// seed-1 campaign look like this one.
// mismatch after pipeline on @m390_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m390_0 --random 1 --steps 200
// mismatch at step 5:
// /tmp/tmph3rtpte4/in.mlir: 60 out0=0x101 out1=0x1 out2=0x1010101 out3=0x0 out4=0x0
// /tmp/tmph3rtpte4/pipeline.mlir: 60 out0=0x101 out1=0x1 out2=0xffffffff out3=0x0 out4=0x0
// first pipeline step that differs: korvel-simplify-procedural-regions
func.func private @ext390(i8) -> i8
hw.module @m390_0(%p0: !hw.array<4xi8>, %clk1: i1, %zm390_0_1: i8, %zm390_0_8: i8, %zm390_0_9: i8) -> (!hw.struct<a: i1, b: i8>, i8, !hw.array<4xi8>, i1, i4) {
  %v1 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v2 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v3 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v5 = hw.constant 1 : i8
  %v4 = hw.array_create %v5, %v5, %v5, %v5 : i8
  %v6 = vesk.sig name "s0" %v4 : !hw.array<4xi8>
  %v7 = arith.constant 0.0 : f32
  %v8 = vesk.sig name "s1" %v7 : f32
  %v9 = hw.constant true
  vesk.drv %v6, %v4 after %v3 if %v9 : !hw.array<4xi8>
  vesk.drv %v8, %v7 after %v1 : f32
  vesk.drv %v8, %v7 after %v2 : f32
  vesk.drv %v6, %p0 after %v2 : !hw.array<4xi8>
  %v10 = vesk.prb %v8 : f32
  vesk.process {
    cf.br ^bb1
  ^bb1:
    %v11 = vesk.prb %v6 : !hw.array<4xi8>
    %v12 = hw.constant 0 : i32
    %v13 = hw.constant 1024 : i32
    %v14 = hw.constant -1 : i32
    cf.br ^bb2(%v12, %p0 : i32, !hw.array<4xi8>)
  ^bb2(%v15: i32, %v16: !hw.array<4xi8>):
    %v17 = comb.icmp ugt %v15, %v13 : i32
    cf.cond_br %v17, ^bb4, ^bb3
  ^bb4:
    %v18 = hw.constant 5 : i4
    %v19 = comb.xor %v18, %v18 : i4
    %v20 = hw.constant false
    vesk.drv %v6, %v4 after %v3 if %v20 : !hw.array<4xi8>
    cf.cond_br %v20, ^bb5, ^bb6
  ^bb5:
    %v21 = comb.add %v15, %v14 : i32
    cf.br ^bb2(%v21, %v11 : i32, !hw.array<4xi8>)
  ^bb6:
    %v22 = comb.add %v15, %v14 : i32
    cf.br ^bb2(%v22, %p0 : i32, !hw.array<4xi8>)
  ^bb3:
    %v23 = hw.constant 1 : i4
    %v24 = hw.constant 1 : i4
    %v25 = hw.constant 1 : i4
    %v29 = hw.constant 1 : i3
    cf.br ^bb7(%v23, %v11, %v29 : i4, !hw.array<4xi8>, i3)
  ^bb7(%v26: i4, %v27: !hw.array<4xi8>, %v28: i3):
    %v30 = comb.concat %v9, %v9 : i1, i1
    %v31 = vesk.prb %v8 : f32
    vesk.drv %v8, %v7 after %v3 : f32
    %v32 = comb.add %v26, %v25 : i4
    %v33 = comb.icmp slt %v32, %v24 : i4
    cf.cond_br %v33, ^bb7(%v32, %v16, %v29 : i4, !hw.array<4xi8>, i3), ^bb8
  ^bb8:
    vesk.drv %v6, %v11 after %v3 if %v9 : !hw.array<4xi8>
    vesk.wait (%v24, %v14 : i4, i32), ^bb1
  }
  %v53:2 = vesk.combinational -> !hw.struct<a: i1, b: i8>, i32 {
    cf.cond_br %v9, ^bb10, ^bb11
  ^bb10:
    %v36 = comb.or bin %v9, %v9 : i1
    %v37 = comb.xor %v9, %v36, %v36 : i1
    %v38 = hw.constant 2 : i2
    %v39 = vesk.sig.array_slice %v6[%v38] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<!hw.array<2xi8>>
    %v40 = hw.constant 2 : i4
    cf.br ^bb9(%v40, %v38 : i4, i2)
  ^bb11:
    vesk.drv %v6, %v4 after %v2 : !hw.array<4xi8>
    %v41 = hw.constant 0 : i2
    %v42 = vesk.sig.array_get %v6[%v41] : (!vesk.ref<!hw.array<4xi8>>, i2) -> !vesk.ref<i8>
    %v43 = vesk.prb %v6 : !hw.array<4xi8>
    %v44 = hw.constant 5 : i4
    cf.br ^bb9(%v44, %v41 : i4, i2)
  ^bb9(%v34: i4, %v35: i2):
    %v45 = hw.array_create %v5, %v5, %v5, %v5 : i8
    vesk.drv %v6, %v45 after %v3 : !hw.array<4xi8>
    vesk.drv %v6, %v4 after %v3 : !hw.array<4xi8>
    %v47 = hw.union_create "a", %v9 : !hw.union<a: i1, b: i8>
    cf.cond_br %v9, ^bb12(%v47 : !hw.union<a: i1, b: i8>), ^bb12(%v47 : !hw.union<a: i1, b: i8>)
  ^bb12(%v46: !hw.union<a: i1, b: i8>):
    %v48 = hw.constant 0 : i2
    %v49 = hw.array_slice %p0[%v48] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %v51 = hw.constant true
    %v50 = hw.struct_create (%v51, %v5) : !hw.struct<a: i1, b: i8>
    %v52 = hw.constant -1 : i32
    vesk.yield %v50, %v52 : !hw.struct<a: i1, b: i8>, i32
  }
  %v54 = hw.constant false
  %v55 = vesk.sig name "clk" %v54 : i1
  vesk.drv %v55, %clk1 after %v1 : i1
  vesk.process {
    cf.br ^bb13
  ^bb13:
    %v56 = vesk.prb %v55 : i1
    vesk.wait (%v56 : i1), ^bb15
  ^bb14:
    %v68 = vesk.prb %v55 : i1
    vesk.wait (%v68 : i1), ^bb20
  ^bb15:
    %v57 = vesk.prb %v55 : i1
    %v58 = hw.constant true
    %v59 = comb.xor %v56, %v58 : i1
    %v60 = comb.and %v59, %v57 : i1
    cf.cond_br %v60, ^bb16, ^bb13
  ^bb16:
    cf.cond_br %v57, ^bb18, ^bb19
  ^bb18:
    %v63 = hw.constant 5 : i4
    %v64 = comb.or %v63, %v63, %v63 : i4
    %v65 = hw.constant 0 : i3
    cf.br ^bb17(%v53#1, %v65 : i32, i3)
  ^bb19:
    %v66 = hw.constant 7 : i3
    cf.br ^bb17(%v53#1, %v66 : i32, i3)
  ^bb17(%v61: i32, %v62: i3):
    %v67 = comb.extract %v53#1 from 11 : (i32) -> i8
    cf.br ^bb14
  ^bb20:
    %v69 = vesk.prb %v55 : i1
    %v70 = hw.constant true
    %v71 = comb.xor %v68, %v70 : i1
    %v72 = comb.and %v71, %v69 : i1
    cf.cond_br %v72, ^bb21, ^bb14
  ^bb21:
    %v73 = vesk.prb %v8 : f32
    %v75 = hw.constant 7 : i3
    cf.cond_br %v58, ^bb22(%v75 : i3), ^bb22(%v62 : i3)
  ^bb22(%v74: i3):
    %v77 = hw.constant 3 : i8
    %v76 = hw.array_create %v5, %v77 : i8
    %v78 = hw.array_concat %v76, %v76 : !hw.array<2xi8>, !hw.array<2xi8>
    %v79 = hw.constant 2 : i2
    %v80 = hw.array_slice %v4[%v79] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    cf.br ^bb13
  }
  vesk.process {
    cf.br ^bb23
  ^bb23:
    %v81 = vesk.prb %v6 : !hw.array<4xi8>
    %v82 = vesk.prb %v6 : !hw.array<4xi8>
    %v83 = vesk.prb %v8 : f32
    vesk.drv %v8, %v83 after %v3 : f32
    %v84 = hw.constant 5 : i4
    %v85 = comb.add %v84 : i4
    vesk.wait (%v85, %v83, %v84 : i4, f32, i4), ^bb23
  }
  vesk.drv %v8, %v7 after %v3 if %v54 : f32
  %v86 = vesk.prb %v6 : !hw.array<4xi8>
  %zm390_0_2 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %zm390_0_4 = hw.constant 0 : i8
  %zm390_0_3 = vesk.sig %zm390_0_4 : i8
  vesk.drv %zm390_0_3, %zm390_0_1 after %zm390_0_2 : i8
  %zm390_0_5 = hw.constant -1 : i64
  %zm390_0_6 = vesk.sig.extract %zm390_0_3 from %zm390_0_5 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %zm390_0_7 = comb.extract %zm390_0_1 from 0 : (i8) -> i4
  vesk.drv %zm390_0_6, %zm390_0_7 after %zm390_0_2 : i4
  %zm390_0_10 = vesk.sig.extract %zm390_0_3 from %zm390_0_8 : (!vesk.ref<i8>, i8) -> !vesk.ref<i4>
  %zm390_0_11 = vesk.sig.extract %zm390_0_10 from %zm390_0_9 : (!vesk.ref<i4>, i8) -> !vesk.ref<i1>
  %zm390_0_12 = vesk.prb %zm390_0_11 : i1
  %zm390_0_13 = vesk.process -> i4 {
    cf.br ^zm390_0_body
  ^zm390_0_body:
    %zm390_0_14 = hw.constant 4294967295 : i64
    %zm390_0_15 = vesk.sig.extract %zm390_0_3 from %zm390_0_14 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
    %zm390_0_17 = comb.extract %zm390_0_1 from 4 : (i8) -> i4
    vesk.drv %zm390_0_15, %zm390_0_17 after %zm390_0_2 : i4
    %zm390_0_16 = vesk.prb %zm390_0_15 : i4
    vesk.wait yield (%zm390_0_16 : i4), (%zm390_0_1 : i8), ^zm390_0_body
  }
  hw.output %v53#0, %v5, %v86, %zm390_0_12, %zm390_0_13 : !hw.struct<a: i1, b: i8>, i8, !hw.array<4xi8>, i1, i4
}
hw.module @m390_1(%p0: i8, %p1: !hw.struct<a: i1, b: i8>, %p2: i1, %clk3: i1, %rst4: i1) -> (i8, i8, i1, !hw.array<4xi8>, i1, !hw.union<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i8, i8) {
  %v87 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v88 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v89 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v90 = hw.constant true
  %v91 = vesk.sig %v90 : i1
  %v92 = hw.array_create %p0, %p0, %p0, %p0 : i8
  %v93 = vesk.sig name "s1" %v92 : !hw.array<4xi8>
  %v94 = hw.constant true
  %v95 = vesk.sig name "s2" %v94 : i1
  %v96 = hw.union_create "a", %p2 : !hw.union<a: i1, b: i8>
  %v97 = vesk.sig name "s3" %v96 : !hw.union<a: i1, b: i8>
  %v99 = hw.constant false
  %v98 = hw.union_create "a", %v99 : !hw.union<a: i1, b: i8>
  %v100 = vesk.sig name "s4" %v98 : !hw.union<a: i1, b: i8>
  %v101 = hw.constant 170 : i8
  %v102 = vesk.sig name "s5" %v101 : i8
  %v103 = vesk.sig.struct_extract %v100["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v104 = vesk.prb %v91 : i1
  %v105 = vesk.prb %v93 : !hw.array<4xi8>
  %v106 = vesk.prb %v95 : i1
  %v107 = hw.constant false
  %v108 = vesk.sig name "clk" %v107 : i1
  vesk.drv %v108, %clk3 after %v87 : i1
  %v109 = hw.constant false
  %v110 = vesk.sig name "rst" %v109 : i1
  vesk.drv %v110, %rst4 after %v87 : i1
  vesk.process {
    cf.br ^bb24
  ^bb24:
    %v111 = vesk.prb %v108 : i1
    %v112 = vesk.prb %v110 : i1
    vesk.wait (%v111, %v112 : i1, i1), ^bb29
  ^bb25:
    %v124 = vesk.prb %v108 : i1
    %v125 = vesk.prb %v110 : i1
    vesk.wait (%v124, %v125 : i1, i1), ^bb32
  ^bb26:
    %v150 = vesk.prb %v108 : i1
    %v151 = vesk.prb %v110 : i1
    vesk.wait (%v150, %v151 : i1, i1), ^bb41
  ^bb27:
    %v167 = vesk.prb %v108 : i1
    %v168 = vesk.prb %v110 : i1
    vesk.wait (%v167, %v168 : i1, i1), ^bb44
  ^bb28:
    %v185 = hw.constant true
    vesk.drv %v95, %v185 after %v88 : i1
    %v186 = hw.union_create "a", %v109 : !hw.union<a: i1, b: i8>
    vesk.drv %v97, %v186 after %v88 : !hw.union<a: i1, b: i8>
    cf.br ^bb24
  ^bb29:
    %v113 = vesk.prb %v108 : i1
    %v114 = hw.constant true
    %v115 = comb.xor %v111, %v114 : i1
    %v116 = comb.and %v115, %v113 : i1
    %v117 = vesk.prb %v110 : i1
    %v118 = comb.xor %v117, %v114 : i1
    %v119 = comb.and %v112, %v118 : i1
    %v120 = comb.or %v116, %v119 : i1
    cf.cond_br %v120, ^bb30, ^bb24
  ^bb30:
    %v121 = vesk.prb %v110 : i1
    %v122 = comb.xor %v121, %v114 : i1
    cf.cond_br %v122, ^bb28, ^bb31
  ^bb31:
    %v123 = vesk.prb %v102 : i8
    vesk.drv %v95, %v106 after %v88 : i1
    vesk.drv %v97, %v98 after %v88 : !hw.union<a: i1, b: i8>
    cf.br ^bb25
  ^bb32:
    %v126 = vesk.prb %v108 : i1
    %v127 = hw.constant true
    %v128 = comb.xor %v124, %v127 : i1
    %v129 = comb.and %v128, %v126 : i1
    %v130 = vesk.prb %v110 : i1
    %v131 = comb.xor %v130, %v127 : i1
    %v132 = comb.and %v125, %v131 : i1
    %v133 = comb.or %v129, %v132 : i1
    cf.cond_br %v133, ^bb33, ^bb25
  ^bb33:
    %v134 = vesk.prb %v110 : i1
    %v135 = comb.xor %v134, %v127 : i1
    cf.cond_br %v135, ^bb28, ^bb34
  ^bb34:
    %v136 = hw.constant 0 : i32
    %v137 = hw.constant 8 : i32
    %v138 = hw.constant 1 : i32
    %v141 = hw.constant 3 : i4
    cf.br ^bb35(%v136, %v141 : i32, i4)
  ^bb35(%v139: i32, %v140: i4):
    %v142 = comb.icmp slt %v139, %v137 : i32
    cf.cond_br %v142, ^bb37, ^bb36
  ^bb37:
    %v143 = comb.mux %v112, %v101, %v101 : i8
    %v144 = hw.constant -1 : i8
    %v145 = comb.xor %v144 : i8
    %v146 = comb.add %v139, %v138 : i32
    cf.br ^bb35(%v146, %v140 : i32, i4)
  ^bb36:
    cf.cond_br %v131, ^bb39, ^bb40
  ^bb39:
    %v148 = comb.add %v140, %v140, %v140 : i4
    cf.br ^bb38(%v148 : i4)
  ^bb40:
    cf.br ^bb38(%v140 : i4)
  ^bb38(%v147: i4):
    %v149 = hw.constant true
    vesk.drv %v95, %v149 after %v88 : i1
    cf.br ^bb26
  ^bb41:
    %v152 = vesk.prb %v108 : i1
    %v153 = hw.constant true
    %v154 = comb.xor %v150, %v153 : i1
    %v155 = comb.and %v154, %v152 : i1
    %v156 = vesk.prb %v110 : i1
    %v157 = comb.xor %v156, %v153 : i1
    %v158 = comb.and %v151, %v157 : i1
    %v159 = comb.or %v155, %v158 : i1
    cf.cond_br %v159, ^bb42, ^bb26
  ^bb42:
    %v160 = vesk.prb %v110 : i1
    %v161 = comb.xor %v160, %v153 : i1
    cf.cond_br %v161, ^bb28, ^bb43
  ^bb43:
    %v162 = comb.or %v140, %v140 : i4
    %v163 = hw.constant 0 : i2
    %v164 = hw.array_slice %v92[%v163] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %v165 = hw.constant 0 : i32
    %v166 = comb.xor %v165, %v165 : i32
    vesk.drv %v95, %v151 after %v88 : i1
    vesk.drv %v97, %v98 after %v88 : !hw.union<a: i1, b: i8>
    cf.br ^bb27
  ^bb44:
    %v169 = vesk.prb %v108 : i1
    %v170 = hw.constant true
    %v171 = comb.xor %v167, %v170 : i1
    %v172 = comb.and %v171, %v169 : i1
    %v173 = vesk.prb %v110 : i1
    %v174 = comb.xor %v173, %v170 : i1
    %v175 = comb.and %v168, %v174 : i1
    %v176 = comb.or %v172, %v175 : i1
    cf.cond_br %v176, ^bb45, ^bb27
  ^bb45:
    %v177 = vesk.prb %v110 : i1
    %v178 = comb.xor %v177, %v170 : i1
    cf.cond_br %v178, ^bb28, ^bb46
  ^bb46:
    %v179 = vesk.prb %v100 : !hw.union<a: i1, b: i8>
    %v180 = comb.concat %v163, %v163 : i2, i2
    cf.cond_br %v128, ^bb48, ^bb49
  ^bb48:
    cf.br ^bb47
  ^bb49:
    %v181 = comb.add %v106, %v125 : i1
    %v182 = comb.or %v140, %v162 : i4
    cf.br ^bb47
  ^bb47:
    %v183 = hw.union_create "a", %p2 : !hw.union<a: i1, b: i8>
    vesk.drv %v97, %v183 after %v88 : !hw.union<a: i1, b: i8>
    %v184 = vesk.prb %v91 : i1
    cf.cond_br %v184, ^bb24, ^bb27
  }
  %v212:2 = vesk.process -> !hw.struct<a: i1, b: i8>, i4 {
    cf.br ^bb50
  ^bb50:
    %v187 = vesk.prb %v100 : !hw.union<a: i1, b: i8>
    %v188 = hw.constant 0 : i32
    %v189 = hw.constant 0 : i32
    %v190 = hw.constant 1 : i32
    %v194 = hw.constant 3 : i3
    cf.br ^bb51(%v188, %v194, %v188 : i32, i3, i32)
  ^bb51(%v191: i32, %v192: i3, %v193: i32):
    %v195 = comb.icmp ne %v191, %v189 : i32
    cf.cond_br %v195, ^bb53, ^bb52
  ^bb53:
    %v196 = hw.constant 0 : i4
    %v197 = hw.constant 0 : i4
    %v198 = hw.constant 0 : i4
    %v201 = hw.constant 3 : i2
    cf.br ^bb54(%v196, %v201 : i4, i2)
  ^bb54(%v199: i4, %v200: i2):
    %v202 = comb.icmp ugt %v199, %v197 : i4
    cf.cond_br %v202, ^bb56, ^bb55
  ^bb56:
    %v203 = hw.constant 1 : i8
    %v204 = hw.struct_inject %p1["b"], %v203 : !hw.struct<a: i1, b: i8>
    cf.cond_br %v106, ^bb57, ^bb58
  ^bb57:
    %v205 = comb.add %v199, %v198 : i4
    cf.br ^bb54(%v205, %v201 : i4, i2)
  ^bb58:
    %v206 = comb.add %v199, %v198 : i4
    cf.br ^bb54(%v206, %v200 : i4, i2)
  ^bb55:
    %v207 = vesk.sig.struct_extract %v100["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
    vesk.drv %v93, %v105 after %v87 if %v99 : !hw.array<4xi8>
    %v208 = comb.add %v191, %v190 : i32
    cf.br ^bb51(%v208, %v194, %v188 : i32, i3, i32)
  ^bb52:
    %v210 = hw.constant 170 : i8
    %v209 = hw.struct_create (%v104, %v210) : !hw.struct<a: i1, b: i8>
    %v211 = hw.constant 3 : i4
    vesk.wait yield (%v209, %v211 : !hw.struct<a: i1, b: i8>, i4), ^bb50
  }
  vesk.drv %v103, %p0 after %v88 : i8
  %v213 = vesk.prb %v91 : i1
  %v214 = vesk.prb %v93 : !hw.array<4xi8>
  %v215 = vesk.prb %v95 : i1
  %v216 = vesk.prb %v97 : !hw.union<a: i1, b: i8>
  %v217 = vesk.prb %v100 : !hw.union<a: i1, b: i8>
  %v218 = vesk.prb %v102 : i8
  %v219 = vesk.prb %v103 : i8
  hw.output %v101, %p0, %v213, %v214, %v215, %v216, %v217, %v218, %v219 : i8, i8, i1, !hw.array<4xi8>, i1, !hw.union<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i8, i8
}
