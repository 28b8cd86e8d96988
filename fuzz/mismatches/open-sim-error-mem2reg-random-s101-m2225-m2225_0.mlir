// sim-error after mem2reg on @m2225_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-mem2reg))
// korvel-sim --compare IN OUT --top m2225_0 --random 1 --steps 200
// /tmp/tmpqipqdtzu/mem2reg.mlir:51:3: error: processes keep waking each other in one step (zero-delay oscillation)
func.func @f2225_0(%v1: i1) -> i8 {
  cf.cond_br %v1, ^bb1, ^bb2
^bb2:
  %v2 = hw.constant 170 : i8
  %v3 = comb.xor %v2, %v2 : i8
  cf.br ^bb1
^bb1:
  %v5 = hw.constant 1 : i8
  cf.cond_br %v1, ^bb4, ^bb3(%v5 : i8)
^bb4:
  cf.br ^bb3(%v5 : i8)
^bb3(%v4: i8):
  return %v4 : i8
}
func.func @f2225_1(%v6: i1, %v7: i8) -> (i4, i4) {
  %v9 = hw.constant 170 : i8
  %v8 = hw.array_create %v7, %v7, %v7, %v9 : i8
  %v10 = hw.constant 1 : i2
  %v11 = hw.array_slice %v8[%v10] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  %v12 = hw.constant 5 : i4
  return %v12, %v12 : i4, i4
}
func.func @f2225_2(%v13: !hw.struct<a: i1, b: i8>, %v14: i8) -> i8 {
  %v15 = hw.constant false
  %v16 = hw.constant 5 : i3
  %v17 = comb.mux %v15, %v16, %v16 : i3
  %v18 = hw.struct_extract %v13["a"] : !hw.struct<a: i1, b: i8>
  %v19 = hw.constant 0 : i8
  %v20 = hw.constant 4 : i8
  %v21 = hw.constant -1 : i8
  cf.br ^bb5(%v19 : i8)
^bb5(%v22: i8):
  %v23 = comb.icmp eq %v20, %v22 : i8
  cf.cond_br %v23, ^bb6, ^bb7
^bb7:
  %v24 = hw.constant 10 : i4
  %v25 = comb.shru %v24, %v24 : i4
  %v26 = func.call @f2225_0(%v23) : (i1) -> i8
  %v27 = comb.xor %v23, %v23 : i1
  %v28 = hw.constant true
  cf.cond_br %v28, ^bb6, ^bb8
^bb8:
  %v29 = comb.xor %v25, %v25 : i4
  %v30 = comb.add %v22, %v21 : i8
  cf.br ^bb5(%v30 : i8)
^bb6:
  %v31 = hw.constant 2 : i8
  return %v31 : i8
}
hw.module @m2225_0(%p0: !hw.array<4xi8>, %p1: !hw.array<4xi8>, %p2: i8, %p3: i3, %clk4: i1, %rst5: i1, %zm2225_0_1: i8, %zm2225_0_2: i1) -> (i4, !hw.struct<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i1, i1, i4, i8, i8) {
  %v32 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v33 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v34 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v36 = hw.constant false
  %v35 = hw.struct_create (%v36, %p2) : !hw.struct<a: i1, b: i8>
  %v37 = vesk.sig %v35 : !hw.struct<a: i1, b: i8>
  %v38 = hw.union_create "a", %v36 : !hw.union<a: i1, b: i8>
  %v39 = vesk.sig name "s1" %v38 : !hw.union<a: i1, b: i8>
  %v40 = hw.constant true
  %v41 = vesk.sig name "s2" %v40 : i1
  %v42 = hw.constant false
  %v43 = vesk.sig name "s3" %v42 : i1
  %v44 = hw.constant 7 : i4
  %v45 = vesk.sig name "s4" %v44 : i4
  %v46 = vesk.sig.struct_extract %v37["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %v43, %v36 after %v32 if %v40 : i1
  %v47 = vesk.prb %v41 : i1
  %v48 = vesk.prb %v39 : !hw.union<a: i1, b: i8>
  %v49 = vesk.prb %v45 : i4
  vesk.final {
    %v50 = hw.constant 1 : i3
    %v51 = vesk.sig.extract %v46 from %v50 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
    %v52 = hw.constant 0 : i8
    %v53 = func.call @f2225_2(%v35, %v52) : (!hw.struct<a: i1, b: i8>, i8) -> i8
    %v54 = vesk.prb %v37 : !hw.struct<a: i1, b: i8>
    cf.cond_br %v42, ^bb10, ^bb11
  ^bb10:
    cf.cond_br %v42, ^bb13, ^bb14
  ^bb11:
    vesk.drv %v45, %v44 after %v33 : i4
    vesk.drv %v43, %v42 after %v33 : i1
    %v62 = vesk.prb %v45 : i4
    cf.br ^bb9
  ^bb13:
    %v57 = hw.constant 170 : i8
    %v56 = hw.union_create "b", %v57 : !hw.union<a: i1, b: i8>
    vesk.drv %v39, %v56 after %v33 if %v42 : !hw.union<a: i1, b: i8>
    %v58 = vesk.prb %v41 : i1
    %v59 = vesk.sig.struct_extract %v39["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
    cf.br ^bb12(%p1 : !hw.array<4xi8>)
  ^bb14:
    %v60 = hw.constant 1 : i2
    %v61 = vesk.sig.extract %v45 from %v60 : (!vesk.ref<i4>, i2) -> !vesk.ref<i2>
    cf.br ^bb12(%p0 : !hw.array<4xi8>)
  ^bb12(%v55: !hw.array<4xi8>):
    cf.br ^bb9
  ^bb9:
    vesk.halt
  }
  %v63 = hw.constant false
  %v64 = vesk.sig name "clk" %v63 : i1
  vesk.drv %v64, %clk4 after %v32 : i1
  %v65 = hw.constant false
  %v66 = vesk.sig name "rst" %v65 : i1
  vesk.drv %v66, %rst5 after %v32 : i1
  vesk.process {
    cf.br ^bb15
  ^bb15:
    %v67 = vesk.prb %v64 : i1
    %v68 = vesk.prb %v66 : i1
    vesk.wait (%v67, %v68 : i1, i1), ^bb20
  ^bb16:
    %v86 = vesk.prb %v64 : i1
    %v87 = vesk.prb %v66 : i1
    vesk.wait (%v86, %v87 : i1, i1), ^bb26
  ^bb17:
    %v102 = vesk.prb %v64 : i1
    %v103 = vesk.prb %v66 : i1
    vesk.wait (%v102, %v103 : i1, i1), ^bb29
  ^bb18:
    %v116 = vesk.prb %v64 : i1
    %v117 = vesk.prb %v66 : i1
    vesk.wait (%v116, %v117 : i1, i1), ^bb32
  ^bb19:
    %v127 = hw.constant 5 : i4
    vesk.drv %v45, %v127 after %v33 : i4
    %v128 = hw.constant true
    vesk.drv %v41, %v128 after %v33 : i1
    cf.br ^bb15
  ^bb20:
    %v69 = vesk.prb %v64 : i1
    %v70 = hw.constant true
    %v71 = comb.xor %v69, %v70 : i1
    %v72 = comb.and %v67, %v71 : i1
    %v73 = vesk.prb %v66 : i1
    %v74 = comb.xor %v68, %v70 : i1
    %v75 = comb.and %v74, %v73 : i1
    %v76 = comb.or %v72, %v75 : i1
    cf.cond_br %v76, ^bb21, ^bb15
  ^bb21:
    %v77 = vesk.prb %v66 : i1
    cf.cond_br %v77, ^bb19, ^bb22
  ^bb22:
    %v78 = comb.extract %v49 from 0 : (i4) -> i3
    %v79 = hw.constant false
    cf.cond_br %v79, ^bb24, ^bb25
  ^bb24:
    %v80 = hw.union_create "b", %p2 : !hw.union<a: i1, b: i8>
    %v81 = hw.constant 7 : i32
    %v82 = comb.xor %v81, %v81 : i32
    cf.br ^bb23
  ^bb25:
    %v83 = hw.constant 2 : i2
    %v84 = hw.array_slice %p0[%v83] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
    cf.br ^bb23
  ^bb23:
    vesk.drv %v45, %v49 after %v33 : i4
    %v85 = hw.constant true
    vesk.drv %v41, %v85 after %v33 : i1
    cf.br ^bb16
  ^bb26:
    %v88 = vesk.prb %v64 : i1
    %v89 = hw.constant true
    %v90 = comb.xor %v88, %v89 : i1
    %v91 = comb.and %v86, %v90 : i1
    %v92 = vesk.prb %v66 : i1
    %v93 = comb.xor %v87, %v89 : i1
    %v94 = comb.and %v93, %v92 : i1
    %v95 = comb.or %v91, %v94 : i1
    cf.cond_br %v95, ^bb27, ^bb16
  ^bb27:
    %v96 = vesk.prb %v66 : i1
    cf.cond_br %v96, ^bb19, ^bb28
  ^bb28:
    %v97 = hw.constant 7 : i32
    %v98 = comb.icmp eq %v97, %v97 : i32
    %v99 = comb.xor %v78, %p3 : i3
    %v100 = hw.constant 170 : i32
    %v101 = comb.icmp sge %v97, %v100 : i32
    vesk.drv %v45, %v49 after %v33 : i4
    vesk.drv %v41, %v70 after %v33 : i1
    cf.br ^bb17
  ^bb29:
    %v104 = vesk.prb %v64 : i1
    %v105 = hw.constant true
    %v106 = comb.xor %v104, %v105 : i1
    %v107 = comb.and %v102, %v106 : i1
    %v108 = vesk.prb %v66 : i1
    %v109 = comb.xor %v103, %v105 : i1
    %v110 = comb.and %v109, %v108 : i1
    %v111 = comb.or %v107, %v110 : i1
    cf.cond_br %v111, ^bb30, ^bb17
  ^bb30:
    %v112 = vesk.prb %v66 : i1
    cf.cond_br %v112, ^bb19, ^bb31
  ^bb31:
    %v113 = vesk.prb %v46 : i8
    %v114 = vesk.prb %v37 : !hw.struct<a: i1, b: i8>
    %v115 = hw.constant 5 : i4
    vesk.drv %v45, %v115 after %v33 : i4
    vesk.drv %v41, %v77 after %v33 : i1
    cf.br ^bb18
  ^bb32:
    %v118 = vesk.prb %v64 : i1
    %v119 = hw.constant true
    %v120 = comb.xor %v118, %v119 : i1
    %v121 = comb.and %v116, %v120 : i1
    %v122 = vesk.prb %v66 : i1
    %v123 = comb.xor %v117, %v119 : i1
    %v124 = comb.and %v123, %v122 : i1
    %v125 = comb.or %v121, %v124 : i1
    cf.cond_br %v125, ^bb33, ^bb18
  ^bb33:
    %v126 = vesk.prb %v66 : i1
    cf.cond_br %v126, ^bb19, ^bb34
  ^bb34:
    cf.br ^bb15
  }
  vesk.process {
    %v129 = hw.constant 0 : i32
    %v130 = hw.constant 0 : i32
    %v131 = hw.constant 1 : i32
    cf.br ^bb35(%v129, %v44, %p3 : i32, i4, i3)
  ^bb35(%v132: i32, %v133: i4, %v134: i3):
    %v135 = comb.icmp sle %v132, %v130 : i32
    cf.cond_br %v135, ^bb37, ^bb36
  ^bb37:
    vesk.drv %v43, %v47 after %v33 if %v65 : i1
    %v136 = hw.constant false
    %v137 = func.call @f2225_0(%v136) : (i1) -> i8
    %v138 = comb.add %v132, %v131 : i32
    cf.br ^bb35(%v138, %v49, %v134 : i32, i4, i3)
  ^bb36:
    vesk.drv %v37, %v35 after %v34 : !hw.struct<a: i1, b: i8>
    vesk.wait (%v132, %v130, %v133 : i32, i32, i4), ^bb38
  ^bb38:
    %v139 = comb.xor bin %p2, %p2 : i8
    %v140 = hw.constant 0 : i32
    %v141 = hw.constant 0 : i32
    %v142 = hw.constant 0 : i32
    %v145 = hw.array_create %v139, %p2 : i8
    cf.br ^bb39(%v140, %v145 : i32, !hw.array<2xi8>)
  ^bb39(%v143: i32, %v144: !hw.array<2xi8>):
    %v146 = comb.icmp sle %v143, %v141 : i32
    cf.cond_br %v146, ^bb41, ^bb40
  ^bb41:
    %v147 = vesk.prb %v46 : i8
    %v150 = hw.constant 5 : i8
    vesk.wait (%v132, %v129, %v146 : i32, i32, i1), ^bb42(%v150, %v139 : i8, i8)
  ^bb42(%v148: i8, %v149: i8):
    %v151 = hw.constant 7 : i4
    vesk.drv %v45, %v151 after %v32 : i4
    %v152 = comb.add %v143, %v142 : i32
    %v154 = hw.constant 0 : i8
    %v153 = hw.array_create %v154, %v150 : i8
    cf.br ^bb39(%v152, %v153 : i32, !hw.array<2xi8>)
  ^bb40:
    %v155 = comb.extract %p2 from 1 : (i8) -> i4
    vesk.wait (%v141 : i32), ^bb43
  ^bb43:
    %v156 = hw.constant 0 : i32
    %v157 = hw.constant 4 : i32
    %v158 = hw.constant 2 : i32
    %v161 = hw.constant 1 : i4
    cf.br ^bb44(%v156, %v161 : i32, i4)
  ^bb44(%v159: i32, %v160: i4):
    %v162 = comb.icmp sle %v159, %v157 : i32
    cf.cond_br %v162, ^bb46, ^bb45
  ^bb46:
    %v164 = hw.constant 0 : i2
    cf.cond_br %v36, ^bb48, ^bb47(%v164 : i2)
  ^bb48:
    cf.br ^bb47(%v164 : i2)
  ^bb47(%v163: i2):
    %v165 = comb.add %v159, %v158 : i32
    %v166 = hw.constant -1 : i4
    cf.br ^bb44(%v165, %v166 : i32, i4)
  ^bb45:
    vesk.halt
  }
  vesk.drv %v41, %v47 after %v33 if %v40 : i1
  %v167 = hw.constant true
  vesk.drv %v43, %v167 after %v33 : i1
  %v168 = vesk.prb %v37 : !hw.struct<a: i1, b: i8>
  %v169 = vesk.prb %v39 : !hw.union<a: i1, b: i8>
  %v170 = vesk.prb %v41 : i1
  %v171 = vesk.prb %v43 : i1
  %v172 = vesk.prb %v45 : i4
  %v173 = vesk.prb %v46 : i8
  %v174 = vesk.prb %v46 : i8
  %zm2225_0_3 = vesk.combinational -> i8 {
    %zm2225_0_4 = scf.if %zm2225_0_2 -> i8 {
      %zm2225_0_5 = scf.if %zm2225_0_2 -> i8 {
        %zm2225_0_6 = scf.if %zm2225_0_2 -> i8 {
          %zm2225_0_7 = scf.if %zm2225_0_2 -> i8 {
            %zm2225_0_8 = scf.if %zm2225_0_2 -> i8 {
              %zm2225_0_9 = scf.if %zm2225_0_2 -> i8 {
                %zm2225_0_10 = scf.if %zm2225_0_2 -> i8 {
                  %zm2225_0_11 = scf.if %zm2225_0_2 -> i8 {
                    %zm2225_0_12 = scf.if %zm2225_0_2 -> i8 {
                      %zm2225_0_13 = scf.if %zm2225_0_2 -> i8 {
                        %zm2225_0_14 = scf.if %zm2225_0_2 -> i8 {
                          %zm2225_0_15 = scf.if %zm2225_0_2 -> i8 {
                            %zm2225_0_16 = scf.if %zm2225_0_2 -> i8 {
                              %zm2225_0_17 = scf.if %zm2225_0_2 -> i8 {
                                %zm2225_0_18 = scf.if %zm2225_0_2 -> i8 {
                                  %zm2225_0_19 = scf.if %zm2225_0_2 -> i8 {
                                    %zm2225_0_20 = scf.if %zm2225_0_2 -> i8 {
                                      %zm2225_0_21 = scf.if %zm2225_0_2 -> i8 {
                                        %zm2225_0_22 = scf.if %zm2225_0_2 -> i8 {
                                          %zm2225_0_23 = scf.if %zm2225_0_2 -> i8 {
                                            %zm2225_0_24 = scf.if %zm2225_0_2 -> i8 {
                                              %zm2225_0_25 = scf.if %zm2225_0_2 -> i8 {
                                                %zm2225_0_26 = scf.if %zm2225_0_2 -> i8 {
                                                  %zm2225_0_27 = scf.if %zm2225_0_2 -> i8 {
                                                    %zm2225_0_28 = scf.if %zm2225_0_2 -> i8 {
                                                      %zm2225_0_29 = scf.if %zm2225_0_2 -> i8 {
                                                        %zm2225_0_30 = scf.if %zm2225_0_2 -> i8 {
                                                          %zm2225_0_31 = scf.if %zm2225_0_2 -> i8 {
                                                            %zm2225_0_32 = scf.if %zm2225_0_2 -> i8 {
                                                              %zm2225_0_33 = scf.if %zm2225_0_2 -> i8 {
                                                                %zm2225_0_34 = scf.if %zm2225_0_2 -> i8 {
                                                                  %zm2225_0_35 = scf.if %zm2225_0_2 -> i8 {
                                                                    %zm2225_0_36 = scf.if %zm2225_0_2 -> i8 {
                                                                      %zm2225_0_37 = scf.if %zm2225_0_2 -> i8 {
                                                                        %zm2225_0_38 = scf.if %zm2225_0_2 -> i8 {
                                                                          %zm2225_0_39 = scf.if %zm2225_0_2 -> i8 {
                                                                            %zm2225_0_40 = scf.if %zm2225_0_2 -> i8 {
                                                                              %zm2225_0_41 = scf.if %zm2225_0_2 -> i8 {
                                                                                %zm2225_0_42 = scf.if %zm2225_0_2 -> i8 {
                                                                                  %zm2225_0_43 = scf.if %zm2225_0_2 -> i8 {
                                                                                    %zm2225_0_44 = scf.if %zm2225_0_2 -> i8 {
                                                                                      %zm2225_0_45 = scf.if %zm2225_0_2 -> i8 {
                                                                                        %zm2225_0_46 = scf.if %zm2225_0_2 -> i8 {
                                                                                          %zm2225_0_47 = scf.if %zm2225_0_2 -> i8 {
                                                                                            %zm2225_0_48 = scf.if %zm2225_0_2 -> i8 {
                                                                                              %zm2225_0_49 = scf.if %zm2225_0_2 -> i8 {
                                                                                                %zm2225_0_50 = scf.if %zm2225_0_2 -> i8 {
                                                                                                  %zm2225_0_51 = scf.if %zm2225_0_2 -> i8 {
                                                                                                    %zm2225_0_52 = scf.if %zm2225_0_2 -> i8 {
                                                                                                      %zm2225_0_53 = scf.if %zm2225_0_2 -> i8 {
                                                                                                        %zm2225_0_54 = scf.if %zm2225_0_2 -> i8 {
                                                                                                          %zm2225_0_55 = scf.if %zm2225_0_2 -> i8 {
                                                                                                            %zm2225_0_56 = scf.if %zm2225_0_2 -> i8 {
                                                                                                              %zm2225_0_57 = scf.if %zm2225_0_2 -> i8 {
                                                                                                                %zm2225_0_58 = scf.if %zm2225_0_2 -> i8 {
                                                                                                                  %zm2225_0_59 = comb.add %zm2225_0_1, %zm2225_0_1 : i8
                                                                                                                  scf.yield %zm2225_0_59 : i8
                                                                                                                } else {
                                                                                                                  scf.yield %zm2225_0_1 : i8
                                                                                                                }
                                                                                                                %zm2225_0_60 = comb.xor %zm2225_0_58, %zm2225_0_1 : i8
                                                                                                                scf.yield %zm2225_0_60 : i8
                                                                                                              } else {
                                                                                                                scf.yield %zm2225_0_1 : i8
                                                                                                              }
                                                                                                              %zm2225_0_61 = comb.xor %zm2225_0_57, %zm2225_0_1 : i8
                                                                                                              scf.yield %zm2225_0_61 : i8
                                                                                                            } else {
                                                                                                              scf.yield %zm2225_0_1 : i8
                                                                                                            }
                                                                                                            %zm2225_0_62 = comb.xor %zm2225_0_56, %zm2225_0_1 : i8
                                                                                                            scf.yield %zm2225_0_62 : i8
                                                                                                          } else {
                                                                                                            scf.yield %zm2225_0_1 : i8
                                                                                                          }
                                                                                                          %zm2225_0_63 = comb.xor %zm2225_0_55, %zm2225_0_1 : i8
                                                                                                          scf.yield %zm2225_0_63 : i8
                                                                                                        } else {
                                                                                                          scf.yield %zm2225_0_1 : i8
                                                                                                        }
                                                                                                        %zm2225_0_64 = comb.xor %zm2225_0_54, %zm2225_0_1 : i8
                                                                                                        scf.yield %zm2225_0_64 : i8
                                                                                                      } else {
                                                                                                        scf.yield %zm2225_0_1 : i8
                                                                                                      }
                                                                                                      %zm2225_0_65 = comb.xor %zm2225_0_53, %zm2225_0_1 : i8
                                                                                                      scf.yield %zm2225_0_65 : i8
                                                                                                    } else {
                                                                                                      scf.yield %zm2225_0_1 : i8
                                                                                                    }
                                                                                                    %zm2225_0_66 = comb.xor %zm2225_0_52, %zm2225_0_1 : i8
                                                                                                    scf.yield %zm2225_0_66 : i8
                                                                                                  } else {
                                                                                                    scf.yield %zm2225_0_1 : i8
                                                                                                  }
                                                                                                  %zm2225_0_67 = comb.xor %zm2225_0_51, %zm2225_0_1 : i8
                                                                                                  scf.yield %zm2225_0_67 : i8
                                                                                                } else {
                                                                                                  scf.yield %zm2225_0_1 : i8
                                                                                                }
                                                                                                %zm2225_0_68 = comb.xor %zm2225_0_50, %zm2225_0_1 : i8
                                                                                                scf.yield %zm2225_0_68 : i8
                                                                                              } else {
                                                                                                scf.yield %zm2225_0_1 : i8
                                                                                              }
                                                                                              %zm2225_0_69 = comb.xor %zm2225_0_49, %zm2225_0_1 : i8
                                                                                              scf.yield %zm2225_0_69 : i8
                                                                                            } else {
                                                                                              scf.yield %zm2225_0_1 : i8
                                                                                            }
                                                                                            %zm2225_0_70 = comb.xor %zm2225_0_48, %zm2225_0_1 : i8
                                                                                            scf.yield %zm2225_0_70 : i8
                                                                                          } else {
                                                                                            scf.yield %zm2225_0_1 : i8
                                                                                          }
                                                                                          %zm2225_0_71 = comb.xor %zm2225_0_47, %zm2225_0_1 : i8
                                                                                          scf.yield %zm2225_0_71 : i8
                                                                                        } else {
                                                                                          scf.yield %zm2225_0_1 : i8
                                                                                        }
                                                                                        %zm2225_0_72 = comb.xor %zm2225_0_46, %zm2225_0_1 : i8
                                                                                        scf.yield %zm2225_0_72 : i8
                                                                                      } else {
                                                                                        scf.yield %zm2225_0_1 : i8
                                                                                      }
                                                                                      %zm2225_0_73 = comb.xor %zm2225_0_45, %zm2225_0_1 : i8
                                                                                      scf.yield %zm2225_0_73 : i8
                                                                                    } else {
                                                                                      scf.yield %zm2225_0_1 : i8
                                                                                    }
                                                                                    %zm2225_0_74 = comb.xor %zm2225_0_44, %zm2225_0_1 : i8
                                                                                    scf.yield %zm2225_0_74 : i8
                                                                                  } else {
                                                                                    scf.yield %zm2225_0_1 : i8
                                                                                  }
                                                                                  %zm2225_0_75 = comb.xor %zm2225_0_43, %zm2225_0_1 : i8
                                                                                  scf.yield %zm2225_0_75 : i8
                                                                                } else {
                                                                                  scf.yield %zm2225_0_1 : i8
                                                                                }
                                                                                %zm2225_0_76 = comb.xor %zm2225_0_42, %zm2225_0_1 : i8
                                                                                scf.yield %zm2225_0_76 : i8
                                                                              } else {
                                                                                scf.yield %zm2225_0_1 : i8
                                                                              }
                                                                              %zm2225_0_77 = comb.xor %zm2225_0_41, %zm2225_0_1 : i8
                                                                              scf.yield %zm2225_0_77 : i8
                                                                            } else {
                                                                              scf.yield %zm2225_0_1 : i8
                                                                            }
                                                                            %zm2225_0_78 = comb.xor %zm2225_0_40, %zm2225_0_1 : i8
                                                                            scf.yield %zm2225_0_78 : i8
                                                                          } else {
                                                                            scf.yield %zm2225_0_1 : i8
                                                                          }
                                                                          %zm2225_0_79 = comb.xor %zm2225_0_39, %zm2225_0_1 : i8
                                                                          scf.yield %zm2225_0_79 : i8
                                                                        } else {
                                                                          scf.yield %zm2225_0_1 : i8
                                                                        }
                                                                        %zm2225_0_80 = comb.xor %zm2225_0_38, %zm2225_0_1 : i8
                                                                        scf.yield %zm2225_0_80 : i8
                                                                      } else {
                                                                        scf.yield %zm2225_0_1 : i8
                                                                      }
                                                                      %zm2225_0_81 = comb.xor %zm2225_0_37, %zm2225_0_1 : i8
                                                                      scf.yield %zm2225_0_81 : i8
                                                                    } else {
                                                                      scf.yield %zm2225_0_1 : i8
                                                                    }
                                                                    %zm2225_0_82 = comb.xor %zm2225_0_36, %zm2225_0_1 : i8
                                                                    scf.yield %zm2225_0_82 : i8
                                                                  } else {
                                                                    scf.yield %zm2225_0_1 : i8
                                                                  }
                                                                  %zm2225_0_83 = comb.xor %zm2225_0_35, %zm2225_0_1 : i8
                                                                  scf.yield %zm2225_0_83 : i8
                                                                } else {
                                                                  scf.yield %zm2225_0_1 : i8
                                                                }
                                                                %zm2225_0_84 = comb.xor %zm2225_0_34, %zm2225_0_1 : i8
                                                                scf.yield %zm2225_0_84 : i8
                                                              } else {
                                                                scf.yield %zm2225_0_1 : i8
                                                              }
                                                              %zm2225_0_85 = comb.xor %zm2225_0_33, %zm2225_0_1 : i8
                                                              scf.yield %zm2225_0_85 : i8
                                                            } else {
                                                              scf.yield %zm2225_0_1 : i8
                                                            }
                                                            %zm2225_0_86 = comb.xor %zm2225_0_32, %zm2225_0_1 : i8
                                                            scf.yield %zm2225_0_86 : i8
                                                          } else {
                                                            scf.yield %zm2225_0_1 : i8
                                                          }
                                                          %zm2225_0_87 = comb.xor %zm2225_0_31, %zm2225_0_1 : i8
                                                          scf.yield %zm2225_0_87 : i8
                                                        } else {
                                                          scf.yield %zm2225_0_1 : i8
                                                        }
                                                        %zm2225_0_88 = comb.xor %zm2225_0_30, %zm2225_0_1 : i8
                                                        scf.yield %zm2225_0_88 : i8
                                                      } else {
                                                        scf.yield %zm2225_0_1 : i8
                                                      }
                                                      %zm2225_0_89 = comb.xor %zm2225_0_29, %zm2225_0_1 : i8
                                                      scf.yield %zm2225_0_89 : i8
                                                    } else {
                                                      scf.yield %zm2225_0_1 : i8
                                                    }
                                                    %zm2225_0_90 = comb.xor %zm2225_0_28, %zm2225_0_1 : i8
                                                    scf.yield %zm2225_0_90 : i8
                                                  } else {
                                                    scf.yield %zm2225_0_1 : i8
                                                  }
                                                  %zm2225_0_91 = comb.xor %zm2225_0_27, %zm2225_0_1 : i8
                                                  scf.yield %zm2225_0_91 : i8
                                                } else {
                                                  scf.yield %zm2225_0_1 : i8
                                                }
                                                %zm2225_0_92 = comb.xor %zm2225_0_26, %zm2225_0_1 : i8
                                                scf.yield %zm2225_0_92 : i8
                                              } else {
                                                scf.yield %zm2225_0_1 : i8
                                              }
                                              %zm2225_0_93 = comb.xor %zm2225_0_25, %zm2225_0_1 : i8
                                              scf.yield %zm2225_0_93 : i8
                                            } else {
                                              scf.yield %zm2225_0_1 : i8
                                            }
                                            %zm2225_0_94 = comb.xor %zm2225_0_24, %zm2225_0_1 : i8
                                            scf.yield %zm2225_0_94 : i8
                                          } else {
                                            scf.yield %zm2225_0_1 : i8
                                          }
                                          %zm2225_0_95 = comb.xor %zm2225_0_23, %zm2225_0_1 : i8
                                          scf.yield %zm2225_0_95 : i8
                                        } else {
                                          scf.yield %zm2225_0_1 : i8
                                        }
                                        %zm2225_0_96 = comb.xor %zm2225_0_22, %zm2225_0_1 : i8
                                        scf.yield %zm2225_0_96 : i8
                                      } else {
                                        scf.yield %zm2225_0_1 : i8
                                      }
                                      %zm2225_0_97 = comb.xor %zm2225_0_21, %zm2225_0_1 : i8
                                      scf.yield %zm2225_0_97 : i8
                                    } else {
                                      scf.yield %zm2225_0_1 : i8
                                    }
                                    %zm2225_0_98 = comb.xor %zm2225_0_20, %zm2225_0_1 : i8
                                    scf.yield %zm2225_0_98 : i8
                                  } else {
                                    scf.yield %zm2225_0_1 : i8
                                  }
                                  %zm2225_0_99 = comb.xor %zm2225_0_19, %zm2225_0_1 : i8
                                  scf.yield %zm2225_0_99 : i8
                                } else {
                                  scf.yield %zm2225_0_1 : i8
                                }
                                %zm2225_0_100 = comb.xor %zm2225_0_18, %zm2225_0_1 : i8
                                scf.yield %zm2225_0_100 : i8
                              } else {
                                scf.yield %zm2225_0_1 : i8
                              }
                              %zm2225_0_101 = comb.xor %zm2225_0_17, %zm2225_0_1 : i8
                              scf.yield %zm2225_0_101 : i8
                            } else {
                              scf.yield %zm2225_0_1 : i8
                            }
                            %zm2225_0_102 = comb.xor %zm2225_0_16, %zm2225_0_1 : i8
                            scf.yield %zm2225_0_102 : i8
                          } else {
                            scf.yield %zm2225_0_1 : i8
                          }
                          %zm2225_0_103 = comb.xor %zm2225_0_15, %zm2225_0_1 : i8
                          scf.yield %zm2225_0_103 : i8
                        } else {
                          scf.yield %zm2225_0_1 : i8
                        }
                        %zm2225_0_104 = comb.xor %zm2225_0_14, %zm2225_0_1 : i8
                        scf.yield %zm2225_0_104 : i8
                      } else {
                        scf.yield %zm2225_0_1 : i8
                      }
                      %zm2225_0_105 = comb.xor %zm2225_0_13, %zm2225_0_1 : i8
                      scf.yield %zm2225_0_105 : i8
                    } else {
                      scf.yield %zm2225_0_1 : i8
                    }
                    %zm2225_0_106 = comb.xor %zm2225_0_12, %zm2225_0_1 : i8
                    scf.yield %zm2225_0_106 : i8
                  } else {
                    scf.yield %zm2225_0_1 : i8
                  }
                  %zm2225_0_107 = comb.xor %zm2225_0_11, %zm2225_0_1 : i8
                  scf.yield %zm2225_0_107 : i8
                } else {
                  scf.yield %zm2225_0_1 : i8
                }
                %zm2225_0_108 = comb.xor %zm2225_0_10, %zm2225_0_1 : i8
                scf.yield %zm2225_0_108 : i8
              } else {
                scf.yield %zm2225_0_1 : i8
              }
              %zm2225_0_109 = comb.xor %zm2225_0_9, %zm2225_0_1 : i8
              scf.yield %zm2225_0_109 : i8
            } else {
              scf.yield %zm2225_0_1 : i8
            }
            %zm2225_0_110 = comb.xor %zm2225_0_8, %zm2225_0_1 : i8
            scf.yield %zm2225_0_110 : i8
          } else {
            scf.yield %zm2225_0_1 : i8
          }
          %zm2225_0_111 = comb.xor %zm2225_0_7, %zm2225_0_1 : i8
          scf.yield %zm2225_0_111 : i8
        } else {
          scf.yield %zm2225_0_1 : i8
        }
        %zm2225_0_112 = comb.xor %zm2225_0_6, %zm2225_0_1 : i8
        scf.yield %zm2225_0_112 : i8
      } else {
        scf.yield %zm2225_0_1 : i8
      }
      %zm2225_0_113 = comb.xor %zm2225_0_5, %zm2225_0_1 : i8
      scf.yield %zm2225_0_113 : i8
    } else {
      scf.yield %zm2225_0_1 : i8
    }
    %zm2225_0_114 = comb.xor %zm2225_0_4, %zm2225_0_1 : i8
    vesk.yield %zm2225_0_114 : i8
  }
  hw.output %v49, %v168, %v169, %v170, %v171, %v172, %v173, %zm2225_0_3 : i4, !hw.struct<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i1, i1, i4, i8, i8
}
