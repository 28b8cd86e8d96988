// mismatch after pipeline on @m217_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m217_0 --random 1 --steps 200
// same slot: mismatch at step 2:
// /tmp/tmpbiz5547o/in.mlir: 30 out0=0x9 out1=0x1 out2=0x9 out3=0x1 out4=0x1 out5=0x0 out6=0x0
// /tmp/tmpbiz5547o/pipeline.mlir: 30 out0=0x9 out1=0x1 out2=0x9 out3=0x1 out4=0x0 out5=0x0 out6=0x0
// first pipeline step that differs: vesk-infer-state-machines
func.func @f217_0(%v1: !hw.struct<a: i1, b: i8>, %v2: !hw.array<4xi8>, %v3: !hw.array<4xi8>, %v4: !vesk.ref<i8>) -> i1 {
  %v5 = hw.constant 0 : i32
  %v6 = hw.constant 4 : i32
  %v7 = hw.constant 2 : i32
  %v11 = hw.constant 7 : i8
  %v10 = hw.union_create "b", %v11 : !hw.union<a: i1, b: i8>
  cf.br ^bb1(%v5, %v10 : i32, !hw.union<a: i1, b: i8>)
^bb1(%v8: i32, %v9: !hw.union<a: i1, b: i8>):
  %v12 = comb.icmp sle %v8, %v6 : i32
  cf.cond_br %v12, ^bb3, ^bb2
^bb3:
  %v13 = hw.constant 5 : i3
  %v14 = hw.constant 2 : i3
  %v15 = comb.shl %v13, %v14 : i3
  %v16 = comb.add %v8, %v7 : i32
  cf.br ^bb1(%v16, %v10 : i32, !hw.union<a: i1, b: i8>)
^bb2:
  %v17 = hw.constant 1 : i4
  %v18 = comb.icmp ule %v17, %v17 : i4
  %v19 = hw.constant 0 : i8
  %v20 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  vesk.drv %v4, %v19 after %v20 : i8
  %v21 = hw.struct_extract %v1["a"] : !hw.struct<a: i1, b: i8>
  return %v21 : i1
}
func.func @f217_1(%v22: i4) -> (i4, !hw.struct<a: i1, b: i8>) {
  %v23 = hw.constant true
  %v26 = hw.constant 3 : i2
  cf.cond_br %v23, ^bb4(%v26, %v23 : i2, i1), ^bb5
^bb5:
  %v28 = hw.constant false
  %v29 = hw.constant 2 : i8
  %v27 = hw.struct_create (%v28, %v29) : !hw.struct<a: i1, b: i8>
  %v31 = hw.constant 2 : i8
  %v30 = hw.array_create %v31, %v31, %v29, %v31 : i8
  %v32 = hw.constant 5 : i8
  %v33 = comb.mux %v28, %v32, %v31 : i8
  %v34 = hw.constant 3 : i4
  %v35 = comb.xor %v22, %v34 : i4
  %v36 = hw.constant 1 : i2
  cf.br ^bb4(%v36, %v23 : i2, i1)
^bb4(%v24: i2, %v25: i1):
  %v37 = comb.or %v22 : i4
  %v39 = hw.constant 5 : i8
  %v38 = hw.struct_create (%v25, %v39) : !hw.struct<a: i1, b: i8>
  return %v22, %v38 : i4, !hw.struct<a: i1, b: i8>
}
func.func @f217_2(%v40: !hw.struct<a: i1, b: i8>, %v41: i1, %v42: i1) -> i8 {
  cf.cond_br %v42, ^bb7, ^bb8
^bb7:
  %v45 = hw.constant 3 : i8
  %v46 = hw.constant -1 : i8
  %v44 = hw.array_create %v45, %v45, %v45, %v46 : i8
  %v47 = comb.or %v45, %v45, %v45 : i8
  %v48 = hw.constant false
  %v49 = hw.union_create "b", %v46 : !hw.union<a: i1, b: i8>
  %v50 = hw.union_create "b", %v47 : !hw.union<a: i1, b: i8>
  %v51 = comb.mux %v48, %v49, %v50 : !hw.union<a: i1, b: i8>
  cf.cond_br %v41, ^bb10, ^bb11
^bb8:
  %v85 = hw.constant 0 : i8
  %v86 = comb.xor bin %v85, %v85, %v85 : i8
  %v87 = comb.mux %v41, %v40, %v40 : !hw.struct<a: i1, b: i8>
  %v89 = hw.constant 3 : i8
  %v90 = hw.constant 5 : i8
  %v88 = hw.array_create %v85, %v86, %v89, %v90 : i8
  %v91 = hw.constant 2 : i2
  %v92 = hw.array_slice %v88[%v91] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  %v93 = hw.array_create %v86, %v90, %v90, %v86 : i8
  cf.br ^bb6(%v93 : !hw.array<4xi8>)
^bb10:
  %v52 = hw.constant 8 : i32
  %v53 = hw.constant 8 : i32
  %v54 = hw.constant 1 : i32
  cf.br ^bb12(%v52, %v48, %v50 : i32, i1, !hw.union<a: i1, b: i8>)
^bb11:
  %v69 = hw.constant 1 : i32
  %v70 = hw.constant 0 : i32
  %v71 = hw.constant 1 : i32
  %v74 = hw.constant 5 : i4
  cf.br ^bb15(%v69, %v74 : i32, i4)
^bb12(%v55: i32, %v56: i1, %v57: !hw.union<a: i1, b: i8>):
  %v58 = comb.icmp ult %v53, %v55 : i32
  cf.cond_br %v58, ^bb14, ^bb13
^bb14:
  %v59 = hw.constant -1 : i2
  %v60 = comb.xor %v59, %v59 : i2
  %v61 = hw.constant 0 : i4
  %v62 = comb.icmp sle %v61, %v61 : i4
  %v63 = comb.add %v55, %v54 : i32
  %v64 = hw.union_create "b", %v46 : !hw.union<a: i1, b: i8>
  cf.br ^bb12(%v63, %v48, %v64 : i32, i1, !hw.union<a: i1, b: i8>)
^bb13:
  %v65 = comb.extract %v45 from 3 : (i8) -> i4
  %v66 = hw.constant -1 : i8
  %v67 = hw.struct_create (%v41, %v47) : !hw.struct<a: i1, b: i8>
  %v68 = hw.struct_inject %v67["b"], %v66 : !hw.struct<a: i1, b: i8>
  cf.br ^bb9
^bb15(%v72: i32, %v73: i4):
  %v75 = comb.icmp sle %v72, %v70 : i32
  cf.cond_br %v75, ^bb17, ^bb16
^bb17:
  %v76 = hw.constant 3 : i4
  %v77:2 = func.call @f217_1(%v76) : (i4) -> (i4, !hw.struct<a: i1, b: i8>)
  %v78 = hw.constant false
  cf.cond_br %v78, ^bb18, ^bb19
^bb18:
  %v79 = comb.add %v72, %v71 : i32
  %v80 = hw.constant 10 : i4
  cf.br ^bb15(%v79, %v80 : i32, i4)
^bb19:
  %v81 = comb.add %v72, %v71 : i32
  cf.br ^bb15(%v81, %v74 : i32, i4)
^bb16:
  cf.cond_br %v41, ^bb21, ^bb22
^bb21:
  %v83 = hw.array_create %v46, %v45 : i8
  cf.br ^bb20(%v83 : !hw.array<2xi8>)
^bb22:
  %v84 = hw.array_create %v47, %v47 : i8
  cf.br ^bb20(%v84 : !hw.array<2xi8>)
^bb20(%v82: !hw.array<2xi8>):
  cf.br ^bb9
^bb9:
  cf.br ^bb6(%v44 : !hw.array<4xi8>)
^bb6(%v43: !hw.array<4xi8>):
  %v94 = hw.constant 3 : i8
  return %v94 : i8
}
hw.module @m217_0(%p0: i2, %p1: i1, %p2: i3, %p3: !hw.array<4xi8>, %p4: i4, %clk5: i1) -> (i4, i1, i4, i4, !hw.union<a: i1, b: i8>, i2, i2) {
  %v95 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v96 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v97 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v98 = hw.constant true
  %v99 = vesk.sig name "s0" %v98 : i1
  %v100 = hw.constant 2 : i4
  %v101 = vesk.sig %v100 : i4
  %v102 = hw.constant 1 : i4
  %v103 = vesk.sig name "s2" %v102 : i4
  %v104 = hw.union_create "a", %v98 : !hw.union<a: i1, b: i8>
  %v105 = vesk.sig name "s3" %v104 : !hw.union<a: i1, b: i8>
  %v106 = hw.constant 1 : i2
  %v107 = vesk.sig.extract %v103 from %v106 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  %v108 = hw.constant 2 : i2
  %v109 = vesk.sig.extract %v103 from %v108 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
  vesk.drv %v109, %p0 after %v97 : i2
  %v110 = vesk.prb %v109 : i2
  %v111 = vesk.prb %v103 : i4
  %v112 = vesk.prb %v105 : !hw.union<a: i1, b: i8>
  %v119:2 = vesk.combinational -> !hw.array<4xi8>, i4 {
    %v114 = hw.constant 1 : i8
    %v113 = hw.array_create %v114, %v114 : i8
    %v115 = hw.array_concat %v113, %v113 : !hw.array<2xi8>, !hw.array<2xi8>
    cf.cond_br %p1, ^bb23(%v98, %v98 : i1, i1), ^bb23(%v98, %p1 : i1, i1)
  ^bb23(%v116: i1, %v117: i1):
    %v118 = vesk.prb %v103 : i4
    vesk.yield %v115, %v118 : !hw.array<4xi8>, i4
  }
  %v120 = hw.constant false
  %v121 = vesk.sig name "clk" %v120 : i1
  vesk.drv %v121, %clk5 after %v95 : i1
  vesk.process {
    cf.br ^bb24
  ^bb24:
    %v122 = vesk.prb %v121 : i1
    vesk.wait (%v122 : i1), ^bb27
  ^bb25:
    %v128 = vesk.prb %v121 : i1
    vesk.wait (%v128 : i1), ^bb30
  ^bb26:
    %v144 = vesk.prb %v121 : i1
    vesk.wait (%v144 : i1), ^bb35
  ^bb27:
    %v123 = vesk.prb %v121 : i1
    %v124 = hw.constant true
    %v125 = comb.xor %v122, %v124 : i1
    %v126 = comb.and %v125, %v123 : i1
    cf.cond_br %v126, ^bb28, ^bb24
  ^bb28:
    cf.cond_br %v126, ^bb29, ^bb29
  ^bb29:
    %v127 = comb.and bin %v124, %v123 : i1
    vesk.drv %v101, %p4 after %v96 : i4
    cf.br ^bb25
  ^bb30:
    %v129 = vesk.prb %v121 : i1
    %v130 = hw.constant true
    %v131 = comb.xor %v128, %v130 : i1
    %v132 = comb.and %v131, %v129 : i1
    cf.cond_br %v132, ^bb31, ^bb25
  ^bb31:
    %v133 = vesk.prb %v109 : i2
    %v134 = vesk.prb %v107 : i2
    %v135 = hw.constant 0 : i8
    %v136 = hw.constant 1 : i8
    %v137 = hw.constant 1 : i8
    %v140 = hw.constant 170 : i32
    cf.br ^bb32(%v135, %v140 : i8, i32)
  ^bb32(%v138: i8, %v139: i32):
    %v141 = comb.icmp ult %v138, %v136 : i8
    cf.cond_br %v141, ^bb34, ^bb33
  ^bb34:
    %v142 = comb.add %v140, %v139, %v139 : i32
    %v143 = comb.add %v138, %v137 : i8
    cf.br ^bb32(%v143, %v142 : i8, i32)
  ^bb33:
    vesk.drv %v105, %v104 after %v96 : !hw.union<a: i1, b: i8>
    vesk.drv %v101, %v119#1 after %v96 : i4
    cf.br ^bb26
  ^bb35:
    %v145 = vesk.prb %v121 : i1
    %v146 = hw.constant true
    %v147 = comb.xor %v144, %v146 : i1
    %v148 = comb.and %v147, %v145 : i1
    cf.cond_br %v148, ^bb36, ^bb26
  ^bb36:
    %v149 = vesk.prb %v107 : i2
    cf.cond_br %v146, ^bb38, ^bb39
  ^bb38:
    cf.br ^bb37
  ^bb39:
    cf.br ^bb37
  ^bb37:
    %v151 = hw.constant 1 : i2
    cf.cond_br %v144, ^bb40(%v151 : i2), ^bb40(%p0 : i2)
  ^bb40(%v150: i2):
    vesk.drv %v105, %v104 after %v96 : !hw.union<a: i1, b: i8>
    vesk.drv %v101, %v102 after %v96 : i4
    cf.br ^bb24
  }
  vesk.process {
    cf.br ^bb41
  ^bb41:
    %v152 = hw.constant 3 : i32
    %v153 = hw.constant 3 : i32
    %v154 = hw.constant 2 : i32
    cf.br ^bb42(%v152, %v104, %v106 : i32, !hw.union<a: i1, b: i8>, i2)
  ^bb42(%v155: i32, %v156: !hw.union<a: i1, b: i8>, %v157: i2):
    %v158 = comb.icmp eq %v155, %v153 : i32
    cf.cond_br %v158, ^bb43, ^bb44
  ^bb44:
    cf.cond_br %p1, ^bb46, ^bb47
  ^bb46:
    %v170:2 = scf.if %v98 -> (!hw.struct<a: i1, b: i8>, i32) {
      %v161 = hw.constant 2 : i2
      %v162 = vesk.sig.extract %v101 from %v161 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
      %v163 = vesk.prb %v105 : !hw.union<a: i1, b: i8>
      %v164 = vesk.sig.extract %v101 from %v110 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
      %v166 = hw.constant 2 : i8
      %v165 = hw.struct_create (%v120, %v166) : !hw.struct<a: i1, b: i8>
      scf.yield %v165, %v152 : !hw.struct<a: i1, b: i8>, i32
    } else {
      %v168 = hw.constant 170 : i8
      %v167 = hw.union_create "b", %v168 : !hw.union<a: i1, b: i8>
      %v169 = hw.struct_create (%p1, %v168) : !hw.struct<a: i1, b: i8>
      scf.yield %v169, %v155 : !hw.struct<a: i1, b: i8>, i32
    }
    %v171 = vesk.prb %v101 : i4
    cf.br ^bb45(%v170#0, %v154 : !hw.struct<a: i1, b: i8>, i32)
  ^bb47:
    %v173 = hw.constant -1 : i8
    %v172 = hw.struct_create (%v158, %v173) : !hw.struct<a: i1, b: i8>
    %v174 = hw.array_create %v173, %v173, %v173, %v173 : i8
    %v175 = comb.mux %v120, %p3, %v174 : !hw.array<4xi8>
    cf.br ^bb45(%v172, %v155 : !hw.struct<a: i1, b: i8>, i32)
  ^bb45(%v159: !hw.struct<a: i1, b: i8>, %v160: i32):
    cf.cond_br %v120, ^bb48, ^bb49
  ^bb48:
    %v176 = comb.add %v155, %v154 : i32
    cf.br ^bb42(%v176, %v104, %v108 : i32, !hw.union<a: i1, b: i8>, i2)
  ^bb49:
    %v177 = comb.add %v155, %v154 : i32
    %v178 = hw.constant -1 : i2
    cf.br ^bb42(%v177, %v112, %v178 : i32, !hw.union<a: i1, b: i8>, i2)
  ^bb43:
    %v179 = hw.constant 1024 : i32
    %v180 = hw.constant 1024 : i32
    %v181 = hw.constant 0 : i32
    cf.br ^bb50(%v179, %p3 : i32, !hw.array<4xi8>)
  ^bb50(%v182: i32, %v183: !hw.array<4xi8>):
    %v184 = comb.icmp ne %v182, %v180 : i32
    cf.cond_br %v184, ^bb52, ^bb51
  ^bb52:
    %v185 = hw.constant 0 : i2
    %v186 = vesk.sig.extract %v101 from %v185 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
    cf.cond_br %p1, ^bb54, ^bb55
  ^bb54:
    %v190 = hw.constant 170 : i8
    %v189 = hw.union_create "b", %v190 : !hw.union<a: i1, b: i8>
    %v192 = hw.constant 7 : i8
    %v191 = hw.array_create %v190, %v192 : i8
    cf.br ^bb53(%v189, %v191 : !hw.union<a: i1, b: i8>, !hw.array<2xi8>)
  ^bb55:
    %v193 = hw.constant 0 : i8
    %v194 = comb.or %v193, %v193 : i8
    %v195 = hw.constant 1 : i2
    %v196 = hw.array_slice %v119#0[%v195] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %v197 = comb.xor %v108, %v185 : i2
    %v198 = hw.union_create "a", %v98 : !hw.union<a: i1, b: i8>
    cf.br ^bb53(%v198, %v196 : !hw.union<a: i1, b: i8>, !hw.array<2xi8>)
  ^bb53(%v187: !hw.union<a: i1, b: i8>, %v188: !hw.array<2xi8>):
    vesk.wait (%v154 : i32), ^bb56
  ^bb56:
    %v199 = comb.add %v182, %v181 : i32
    cf.br ^bb50(%v199, %p3 : i32, !hw.array<4xi8>)
  ^bb51:
    %v200 = vesk.prb %v109 : i2
    vesk.drv %v99, %p1 after %v95 if %v120 : i1
    %v201 = vesk.sig.struct_extract %v105["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
    vesk.wait delay %v97, (%v182, %v154, %v153 : i32, i32, i32), ^bb57
  ^bb57:
    vesk.wait delay %v97, ^bb41
  }
  %v221 = vesk.combinational -> !hw.union<a: i1, b: i8> {
    %v202:2 = func.call @f217_1(%v119#1) : (i4) -> (i4, !hw.struct<a: i1, b: i8>)
    %v204 = hw.constant 1 : i8
    %v203 = hw.array_create %v204, %v204, %v204, %v204 : i8
    %v205 = hw.constant 2 : i2
    %v206 = hw.array_slice %v203[%v205] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    %v207 = hw.constant 2 : i2
    %v208 = vesk.sig.extract %v101 from %v207 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
    %v209 = vesk.prb %v107 : i2
    %v210 = vesk.sig.extract %v101 from %v110 : (!vesk.ref<i4>, i2) -> !vesk.ref<i1>
    %v211 = hw.constant true
    %v220 = scf.if %v211 -> (i8) {
      %v212 = hw.constant 85 : i8
      scf.yield %v212 : i8
    } else {
      %v216 = scf.if %v211 -> (i32) {
        %v213 = hw.constant 85 : i32
        scf.yield %v213 : i32
      } else {
        %v214 = comb.shru %p4, %v119#1 : i4
        %v215 = hw.constant 5 : i32
        scf.yield %v215 : i32
      }
      %v217 = hw.constant true
      %v218 = func.call @f217_2(%v202#1, %v217, %v211) : (!hw.struct<a: i1, b: i8>, i1, i1) -> i8
      %v219 = hw.union_create "a", %p1 : !hw.union<a: i1, b: i8>
      scf.yield %v218 : i8
    }
    vesk.yield %v112 : !hw.union<a: i1, b: i8>
  }
  vesk.drv %v99, %v120 after %v95 if %v120 : i1
  %v222 = vesk.prb %v99 : i1
  %v223 = vesk.prb %v101 : i4
  %v224 = vesk.prb %v103 : i4
  %v225 = vesk.prb %v105 : !hw.union<a: i1, b: i8>
  %v226 = vesk.prb %v107 : i2
  %v227 = vesk.prb %v109 : i2
  %v228 = vesk.prb %v103 : i4
  hw.output %p4, %v222, %v223, %v224, %v225, %v226, %v227 : i4, i1, i4, i4, !hw.union<a: i1, b: i8>, i2, i2
}
