// mismatch after pipeline on @m1799_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m1799_0 --random 1 --steps 200
// mismatch at step 1:
// /tmp/tmpe228hl1y/in.mlir: 20 out0=0x1 out1=0x2 out2=0x1 out3=0xff out4=0x2020200 out5=0x1 out6=0x0 out7=0x0 out8=0x0 out9=0x0
// /tmp/tmpe228hl1y/pipeline.mlir: 20 out0=0x1 out1=0x2 out2=0x1 out3=0xff out4=0x2020200 out5=0xd out6=0x3 out7=0x0 out8=0x3 out9=0x0
// first pipeline step that differs: vesk-inline-calls
func.func @f1799_0(%v1: !hw.struct<a: i1, b: i8>, %v2: !hw.array<4xi8>, %v3: !hw.array<4xi8>, %v4: !vesk.ref<i8>) -> i4 {
  %v5 = hw.constant 1 : i8
  %v6 = vesk.constant_time #vesk.time<2ns, 1d, 3e>
  vesk.drv %v4, %v5 after %v6 : i8
  %v7 = hw.constant 1 : i4
  return %v7 : i4
}
func.func @f1799_1(%v8: !hw.array<4xi8>, %v9: !hw.struct<a: i1, b: i8>, %v10: !vesk.ref<i8>) -> (i1, i8) {
  %v11 = hw.constant 0 : i32
  %v12 = hw.constant 1024 : i32
  %v13 = hw.constant 1 : i32
  cf.br ^bb1(%v11 : i32)
^bb1(%v14: i32):
  %v15 = comb.icmp ult %v14, %v12 : i32
  cf.cond_br %v15, ^bb3, ^bb2
^bb3:
  %v16 = hw.constant -3 : i32
  %v17 = hw.constant -3 : i32
  %v18 = hw.constant 1 : i32
  %v21 = hw.constant 3 : i4
  cf.br ^bb4(%v16, %v21 : i32, i4)
^bb4(%v19: i32, %v20: i4):
  %v22 = comb.icmp ule %v19, %v17 : i32
  cf.cond_br %v22, ^bb6, ^bb5
^bb6:
  cf.cond_br %v22, ^bb7(%v20 : i4), ^bb8
^bb8:
  cf.br ^bb7(%v21 : i4)
^bb7(%v23: i4):
  %v24 = comb.add %v19, %v18 : i32
  cf.br ^bb4(%v24, %v21 : i32, i4)
^bb5:
  %v25 = hw.constant 0 : i32
  %v26 = hw.constant 1024 : i32
  %v27 = hw.constant 2 : i32
  cf.br ^bb9(%v25, %v15, %v20 : i32, i1, i4)
^bb9(%v28: i32, %v29: i1, %v30: i4):
  %v37 = scf.if %v29 -> (i8) {
    %v31 = hw.constant 3 : i8
    scf.yield %v31 : i8
  } else {
    %v32 = hw.constant 170 : i8
    %v33 = vesk.constant_time #vesk.time<2ns, 1d, 3e>
    vesk.drv %v10, %v32 after %v33 : i8
    %v34 = hw.struct_create (%v29, %v32) : !hw.struct<a: i1, b: i8>
    %v35 = func.call @f1799_0(%v34, %v8, %v8, %v10) : (!hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.array<4xi8>, !vesk.ref<i8>) -> i4
    %v36 = vesk.prb %v10 : i8
    scf.yield %v32 : i8
  }
  %v38 = hw.constant 0 : i8
  %v39 = comb.icmp uge %v38, %v38 : i8
  %v40 = func.call @f1799_0(%v9, %v8, %v8, %v10) : (!hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.array<4xi8>, !vesk.ref<i8>) -> i4
  %v41 = comb.add %v28, %v27 : i32
  %v42 = comb.icmp slt %v41, %v26 : i32
  cf.cond_br %v42, ^bb9(%v41, %v15, %v40 : i32, i1, i4), ^bb10
^bb10:
  %v43 = hw.constant 0 : i32
  %v44 = hw.constant -3 : i32
  %v45 = hw.constant -1 : i32
  cf.br ^bb11(%v43 : i32)
^bb11(%v46: i32):
  %v47 = vesk.prb %v10 : i8
  %v48 = comb.add %v47, %v47 : i8
  %v49 = comb.add %v46, %v45 : i32
  %v50 = comb.icmp ule %v49, %v44 : i32
  cf.cond_br %v50, ^bb11(%v49 : i32), ^bb12
^bb12:
  %v51 = comb.add %v14, %v13 : i32
  cf.br ^bb1(%v51 : i32)
^bb2:
  %v52 = func.call @f1799_0(%v9, %v8, %v8, %v10) : (!hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.array<4xi8>, !vesk.ref<i8>) -> i4
  %v53 = hw.constant true
  scf.if %v53 {
    %v54 = comb.shru %v52, %v52 : i4
    %v66:2 = scf.if %v53 -> (i1, i4) {
      %v55 = comb.extract %v52 from 1 : (i4) -> i1
      %v57 = hw.constant 0 : i8
      %v56 = hw.array_create %v57, %v57 : i8
      %v58 = comb.mux %v53, %v56, %v56 : !hw.array<2xi8>
      %v59 = vesk.prb %v10 : i8
      scf.yield %v55, %v54 : i1, i4
    } else {
      %v60 = comb.icmp sgt %v52, %v52 : i4
      %v61 = hw.constant false
      %v63 = hw.constant 170 : i8
      %v62 = hw.union_create "b", %v63 : !hw.union<a: i1, b: i8>
      %v64 = comb.mux %v61, %v62, %v62 : !hw.union<a: i1, b: i8>
      %v65 = vesk.prb %v10 : i8
      scf.yield %v61, %v54 : i1, i4
    }
    scf.yield
  }
  %v67 = hw.constant false
  %v68 = hw.constant 1 : i8
  return %v67, %v68 : i1, i8
}
func.func @f1799_2(%v69: i8, %v70: i1) -> i1 {
  cf.cond_br %v70, ^bb14, ^bb15
^bb14:
  cf.cond_br %v70, ^bb17, ^bb18
^bb15:
  %v101 = hw.constant true
  %v102 = hw.constant 7 : i8
  %v100 = hw.struct_create (%v101, %v102) : !hw.struct<a: i1, b: i8>
  %v104 = hw.constant 1 : i8
  %v103 = hw.array_create %v104, %v104, %v104, %v104 : i8
  %v105 = hw.array_create %v102, %v102, %v102, %v69 : i8
  %v106 = hw.constant -1 : i4
  %v107 = comb.concat %v106, %v106 : i4, i4
  %v108 = hw.constant 0 : i32
  %v109 = hw.constant 4 : i32
  %v110 = hw.constant -1 : i32
  %v113 = hw.array_create %v107, %v107 : i8
  cf.br ^bb22(%v108, %v113 : i32, !hw.array<2xi8>)
^bb17:
  %v74 = hw.constant 8 : i32
  %v75 = hw.constant 8 : i32
  %v76 = hw.constant -1 : i32
  cf.br ^bb19(%v74 : i32)
^bb18:
  %v88 = hw.array_create %v69, %v69 : i8
  %v89 = hw.array_concat %v88, %v88 : !hw.array<2xi8>, !hw.array<2xi8>
  %v90 = hw.constant 3 : i3
  %v91 = comb.add %v90 : i3
  %v93 = hw.constant 85 : i8
  %v92 = hw.union_create "b", %v93 : !hw.union<a: i1, b: i8>
  %v95 = hw.constant true
  %v94 = hw.struct_create (%v95, %v93) : !hw.struct<a: i1, b: i8>
  cf.br ^bb16(%v92, %v94 : !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>)
^bb19(%v77: i32):
  %v78 = comb.icmp ult %v77, %v75 : i32
  cf.cond_br %v78, ^bb21, ^bb20
^bb21:
  %v79 = hw.constant 170 : i8
  %v80 = comb.and %v79, %v79 : i8
  %v81 = hw.array_create %v79, %v80, %v69, %v79 : i8
  %v82 = hw.struct_create (%v70, %v69) : !hw.struct<a: i1, b: i8>
  %v83 = hw.constant 3 : i2
  %v84 = comb.concat %v83, %v83 : i2, i2
  %v85 = comb.add %v77, %v76 : i32
  cf.br ^bb19(%v85 : i32)
^bb20:
  %v86 = hw.union_create "a", %v70 : !hw.union<a: i1, b: i8>
  %v87 = hw.struct_create (%v70, %v69) : !hw.struct<a: i1, b: i8>
  cf.br ^bb16(%v86, %v87 : !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>)
^bb16(%v72: !hw.union<a: i1, b: i8>, %v73: !hw.struct<a: i1, b: i8>):
  %v97 = hw.constant 170 : i8
  %v96 = hw.array_create %v69, %v69, %v69, %v97 : i8
  %v98 = hw.constant 0 : i2
  %v99 = hw.array_slice %v96[%v98] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  cf.br ^bb13(%v99 : !hw.array<2xi8>)
^bb22(%v111: i32, %v112: !hw.array<2xi8>):
  %v114 = comb.or %v101, %v70, %v101 : i1
  %v115 = comb.add %v111, %v110 : i32
  %v116 = hw.array_create %v107, %v102 : i8
  %v117 = comb.icmp sle %v115, %v109 : i32
  cf.cond_br %v117, ^bb22(%v115, %v116 : i32, !hw.array<2xi8>), ^bb23
^bb23:
  %v118 = hw.constant 5 : i8
  %v119 = comb.and %v118, %v118 : i8
  cf.br ^bb13(%v112 : !hw.array<2xi8>)
^bb13(%v71: !hw.array<2xi8>):
  %v120 = hw.union_create "a", %v70 : !hw.union<a: i1, b: i8>
  %v121 = hw.constant 2 : i4
  %v122 = comb.concat %v121, %v121 : i4, i4
  %v123 = comb.or bin %v70, %v70 : i1
  return %v70 : i1
}
hw.module @m1799_0(%p0: i2, %p1: i8, %p2: i2, %p3: i1, %zm1799_0_1: i8, %zm1799_0_2: i1) -> (i4, i8, i1, i8, !hw.array<4xi8>, i8, i4, i2, i2, i8) {
  %v124 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v125 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v126 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v127 = hw.constant 2 : i8
  %v128 = vesk.sig name "s0" %v127 : i8
  %v129 = hw.constant true
  %v130 = vesk.sig name "s1" %v129 : i1
  %v131 = hw.constant -1 : i8
  %v132 = vesk.sig %v131 : i8
  %v133 = hw.array_create %v127, %v127, %v127, %p1 : i8
  %v134 = vesk.sig name "s3" %v133 : !hw.array<4xi8>
  %v135 = hw.constant 170 : i8
  %v136 = vesk.sig name "s4" %v135 : i8
  %v137 = hw.constant 2 : i3
  %v138 = vesk.sig.extract %v136 from %v137 : (!vesk.ref<i8>, i3) -> !vesk.ref<i4>
  %v139 = hw.constant 4 : i3
  %v140 = vesk.sig.extract %v128 from %v139 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  %v141 = hw.constant 2 : i3
  %v142 = vesk.sig.extract %v136 from %v141 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  vesk.drv %v142, %p0 after %v126 : i2
  %v143 = vesk.prb %v130 : i1
  %v144 = vesk.prb %v140 : i2
  %v145 = vesk.prb %v136 : i8
  %v148:2 = vesk.process -> i4, i4 {
    cf.br ^bb24
  ^bb24:
    %v146 = vesk.prb %v130 : i1
    vesk.drv %v134, %v133 after %v124 if %v129 : !hw.array<4xi8>
    vesk.drv %v130, %v129 after %v124 if %p3 : i1
    %v147 = hw.constant 0 : i4
    vesk.wait yield (%v147, %v147 : i4, i4), (%v146 : i1), ^bb24
  }
  %v156 = vesk.process -> i8 {
    cf.br ^bb25
  ^bb25:
    %v149 = vesk.prb %v130 : i1
    vesk.wait yield (%v145 : i8), (%v149 : i1), ^bb26
  ^bb26:
    %v150 = vesk.prb %v130 : i1
    %v151 = hw.constant true
    %v152 = comb.xor %v149, %v151 : i1
    %v153 = comb.and %v152, %v150 : i1
    cf.cond_br %v153, ^bb27, ^bb25
  ^bb27:
    %v154 = vesk.prb %v138 : i4
    %v155 = hw.constant 0 : i2
    vesk.drv %v140, %v155 after %v126 if %v150 : i2
    cf.br ^bb25
  }
  vesk.final {
    %v157 = comb.mux %p3, %v143, %p3 : i1
    vesk.halt
  }
  %v158 = hw.struct_create (%p3, %v145) : !hw.struct<a: i1, b: i8>
  %v159 = hw.array_create %v135, %v145, %v145, %v131 : i8
  %v161 = hw.constant 1 : i8
  %v162 = hw.constant 0 : i8
  %v160 = hw.array_create %v161, %v135, %v131, %v162 : i8
  %v163 = func.call @f1799_0(%v158, %v159, %v160, %v136) : (!hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.array<4xi8>, !vesk.ref<i8>) -> i4
  %v164 = vesk.prb %v128 : i8
  %v165 = vesk.prb %v130 : i1
  %v166 = vesk.prb %v132 : i8
  %v167 = vesk.prb %v134 : !hw.array<4xi8>
  %v168 = vesk.prb %v136 : i8
  %v169 = vesk.prb %v138 : i4
  %v170 = vesk.prb %v140 : i2
  %v171 = vesk.prb %v142 : i2
  %v172 = vesk.prb %v130 : i1
  %zm1799_0_3 = vesk.combinational -> i8 {
    %zm1799_0_4 = scf.if %zm1799_0_2 -> i8 {
      %zm1799_0_5 = scf.if %zm1799_0_2 -> i8 {
        %zm1799_0_6 = scf.if %zm1799_0_2 -> i8 {
          %zm1799_0_7 = scf.if %zm1799_0_2 -> i8 {
            %zm1799_0_8 = scf.if %zm1799_0_2 -> i8 {
              %zm1799_0_9 = scf.if %zm1799_0_2 -> i8 {
                %zm1799_0_10 = scf.if %zm1799_0_2 -> i8 {
                  %zm1799_0_11 = scf.if %zm1799_0_2 -> i8 {
                    %zm1799_0_12 = scf.if %zm1799_0_2 -> i8 {
                      %zm1799_0_13 = scf.if %zm1799_0_2 -> i8 {
                        %zm1799_0_14 = scf.if %zm1799_0_2 -> i8 {
                          %zm1799_0_15 = scf.if %zm1799_0_2 -> i8 {
                            %zm1799_0_16 = scf.if %zm1799_0_2 -> i8 {
                              %zm1799_0_17 = scf.if %zm1799_0_2 -> i8 {
                                %zm1799_0_18 = scf.if %zm1799_0_2 -> i8 {
                                  %zm1799_0_19 = scf.if %zm1799_0_2 -> i8 {
                                    %zm1799_0_20 = scf.if %zm1799_0_2 -> i8 {
                                      %zm1799_0_21 = scf.if %zm1799_0_2 -> i8 {
                                        %zm1799_0_22 = scf.if %zm1799_0_2 -> i8 {
                                          %zm1799_0_23 = scf.if %zm1799_0_2 -> i8 {
                                            %zm1799_0_24 = scf.if %zm1799_0_2 -> i8 {
                                              %zm1799_0_25 = scf.if %zm1799_0_2 -> i8 {
                                                %zm1799_0_26 = scf.if %zm1799_0_2 -> i8 {
                                                  %zm1799_0_27 = scf.if %zm1799_0_2 -> i8 {
                                                    %zm1799_0_28 = scf.if %zm1799_0_2 -> i8 {
                                                      %zm1799_0_29 = scf.if %zm1799_0_2 -> i8 {
                                                        %zm1799_0_30 = scf.if %zm1799_0_2 -> i8 {
                                                          %zm1799_0_31 = scf.if %zm1799_0_2 -> i8 {
                                                            %zm1799_0_32 = scf.if %zm1799_0_2 -> i8 {
                                                              %zm1799_0_33 = scf.if %zm1799_0_2 -> i8 {
                                                                %zm1799_0_34 = scf.if %zm1799_0_2 -> i8 {
                                                                  %zm1799_0_35 = scf.if %zm1799_0_2 -> i8 {
                                                                    %zm1799_0_36 = scf.if %zm1799_0_2 -> i8 {
                                                                      %zm1799_0_37 = scf.if %zm1799_0_2 -> i8 {
                                                                        %zm1799_0_38 = scf.if %zm1799_0_2 -> i8 {
                                                                          %zm1799_0_39 = scf.if %zm1799_0_2 -> i8 {
                                                                            %zm1799_0_40 = scf.if %zm1799_0_2 -> i8 {
                                                                              %zm1799_0_41 = scf.if %zm1799_0_2 -> i8 {
                                                                                %zm1799_0_42 = scf.if %zm1799_0_2 -> i8 {
                                                                                  %zm1799_0_43 = scf.if %zm1799_0_2 -> i8 {
                                                                                    %zm1799_0_44 = scf.if %zm1799_0_2 -> i8 {
                                                                                      %zm1799_0_45 = scf.if %zm1799_0_2 -> i8 {
                                                                                        %zm1799_0_46 = scf.if %zm1799_0_2 -> i8 {
                                                                                          %zm1799_0_47 = scf.if %zm1799_0_2 -> i8 {
                                                                                            %zm1799_0_48 = scf.if %zm1799_0_2 -> i8 {
                                                                                              %zm1799_0_49 = scf.if %zm1799_0_2 -> i8 {
                                                                                                %zm1799_0_50 = scf.if %zm1799_0_2 -> i8 {
                                                                                                  %zm1799_0_51 = scf.if %zm1799_0_2 -> i8 {
                                                                                                    %zm1799_0_52 = scf.if %zm1799_0_2 -> i8 {
                                                                                                      %zm1799_0_53 = scf.if %zm1799_0_2 -> i8 {
                                                                                                        %zm1799_0_54 = scf.if %zm1799_0_2 -> i8 {
                                                                                                          %zm1799_0_55 = scf.if %zm1799_0_2 -> i8 {
                                                                                                            %zm1799_0_56 = scf.if %zm1799_0_2 -> i8 {
                                                                                                              %zm1799_0_57 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                %zm1799_0_58 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                  %zm1799_0_59 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                    %zm1799_0_60 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                      %zm1799_0_61 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                        %zm1799_0_62 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                          %zm1799_0_63 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                            %zm1799_0_64 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                              %zm1799_0_65 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                                %zm1799_0_66 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                                  %zm1799_0_67 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                                    %zm1799_0_68 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                                      %zm1799_0_69 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                                        %zm1799_0_70 = scf.if %zm1799_0_2 -> i8 {
                                                                                                                                          %zm1799_0_71 = comb.add %zm1799_0_1, %zm1799_0_1 : i8
                                                                                                                                          scf.yield %zm1799_0_71 : i8
                                                                                                                                        } else {
                                                                                                                                          scf.yield %zm1799_0_1 : i8
                                                                                                                                        }
                                                                                                                                        %zm1799_0_72 = comb.xor %zm1799_0_70, %zm1799_0_1 : i8
                                                                                                                                        scf.yield %zm1799_0_72 : i8
                                                                                                                                      } else {
                                                                                                                                        scf.yield %zm1799_0_1 : i8
                                                                                                                                      }
                                                                                                                                      %zm1799_0_73 = comb.xor %zm1799_0_69, %zm1799_0_1 : i8
                                                                                                                                      scf.yield %zm1799_0_73 : i8
                                                                                                                                    } else {
                                                                                                                                      scf.yield %zm1799_0_1 : i8
                                                                                                                                    }
                                                                                                                                    %zm1799_0_74 = comb.xor %zm1799_0_68, %zm1799_0_1 : i8
                                                                                                                                    scf.yield %zm1799_0_74 : i8
                                                                                                                                  } else {
                                                                                                                                    scf.yield %zm1799_0_1 : i8
                                                                                                                                  }
                                                                                                                                  %zm1799_0_75 = comb.xor %zm1799_0_67, %zm1799_0_1 : i8
                                                                                                                                  scf.yield %zm1799_0_75 : i8
                                                                                                                                } else {
                                                                                                                                  scf.yield %zm1799_0_1 : i8
                                                                                                                                }
                                                                                                                                %zm1799_0_76 = comb.xor %zm1799_0_66, %zm1799_0_1 : i8
                                                                                                                                scf.yield %zm1799_0_76 : i8
                                                                                                                              } else {
                                                                                                                                scf.yield %zm1799_0_1 : i8
                                                                                                                              }
                                                                                                                              %zm1799_0_77 = comb.xor %zm1799_0_65, %zm1799_0_1 : i8
                                                                                                                              scf.yield %zm1799_0_77 : i8
                                                                                                                            } else {
                                                                                                                              scf.yield %zm1799_0_1 : i8
                                                                                                                            }
                                                                                                                            %zm1799_0_78 = comb.xor %zm1799_0_64, %zm1799_0_1 : i8
                                                                                                                            scf.yield %zm1799_0_78 : i8
                                                                                                                          } else {
                                                                                                                            scf.yield %zm1799_0_1 : i8
                                                                                                                          }
                                                                                                                          %zm1799_0_79 = comb.xor %zm1799_0_63, %zm1799_0_1 : i8
                                                                                                                          scf.yield %zm1799_0_79 : i8
                                                                                                                        } else {
                                                                                                                          scf.yield %zm1799_0_1 : i8
                                                                                                                        }
                                                                                                                        %zm1799_0_80 = comb.xor %zm1799_0_62, %zm1799_0_1 : i8
                                                                                                                        scf.yield %zm1799_0_80 : i8
                                                                                                                      } else {
                                                                                                                        scf.yield %zm1799_0_1 : i8
                                                                                                                      }
                                                                                                                      %zm1799_0_81 = comb.xor %zm1799_0_61, %zm1799_0_1 : i8
                                                                                                                      scf.yield %zm1799_0_81 : i8
                                                                                                                    } else {
                                                                                                                      scf.yield %zm1799_0_1 : i8
                                                                                                                    }
                                                                                                                    %zm1799_0_82 = comb.xor %zm1799_0_60, %zm1799_0_1 : i8
                                                                                                                    scf.yield %zm1799_0_82 : i8
                                                                                                                  } else {
                                                                                                                    scf.yield %zm1799_0_1 : i8
                                                                                                                  }
                                                                                                                  %zm1799_0_83 = comb.xor %zm1799_0_59, %zm1799_0_1 : i8
                                                                                                                  scf.yield %zm1799_0_83 : i8
                                                                                                                } else {
                                                                                                                  scf.yield %zm1799_0_1 : i8
                                                                                                                }
                                                                                                                %zm1799_0_84 = comb.xor %zm1799_0_58, %zm1799_0_1 : i8
                                                                                                                scf.yield %zm1799_0_84 : i8
                                                                                                              } else {
                                                                                                                scf.yield %zm1799_0_1 : i8
                                                                                                              }
                                                                                                              %zm1799_0_85 = comb.xor %zm1799_0_57, %zm1799_0_1 : i8
                                                                                                              scf.yield %zm1799_0_85 : i8
                                                                                                            } else {
                                                                                                              scf.yield %zm1799_0_1 : i8
                                                                                                            }
                                                                                                            %zm1799_0_86 = comb.xor %zm1799_0_56, %zm1799_0_1 : i8
                                                                                                            scf.yield %zm1799_0_86 : i8
                                                                                                          } else {
                                                                                                            scf.yield %zm1799_0_1 : i8
                                                                                                          }
                                                                                                          %zm1799_0_87 = comb.xor %zm1799_0_55, %zm1799_0_1 : i8
                                                                                                          scf.yield %zm1799_0_87 : i8
                                                                                                        } else {
                                                                                                          scf.yield %zm1799_0_1 : i8
                                                                                                        }
                                                                                                        %zm1799_0_88 = comb.xor %zm1799_0_54, %zm1799_0_1 : i8
                                                                                                        scf.yield %zm1799_0_88 : i8
                                                                                                      } else {
                                                                                                        scf.yield %zm1799_0_1 : i8
                                                                                                      }
                                                                                                      %zm1799_0_89 = comb.xor %zm1799_0_53, %zm1799_0_1 : i8
                                                                                                      scf.yield %zm1799_0_89 : i8
                                                                                                    } else {
                                                                                                      scf.yield %zm1799_0_1 : i8
                                                                                                    }
                                                                                                    %zm1799_0_90 = comb.xor %zm1799_0_52, %zm1799_0_1 : i8
                                                                                                    scf.yield %zm1799_0_90 : i8
                                                                                                  } else {
                                                                                                    scf.yield %zm1799_0_1 : i8
                                                                                                  }
                                                                                                  %zm1799_0_91 = comb.xor %zm1799_0_51, %zm1799_0_1 : i8
                                                                                                  scf.yield %zm1799_0_91 : i8
                                                                                                } else {
                                                                                                  scf.yield %zm1799_0_1 : i8
                                                                                                }
                                                                                                %zm1799_0_92 = comb.xor %zm1799_0_50, %zm1799_0_1 : i8
                                                                                                scf.yield %zm1799_0_92 : i8
                                                                                              } else {
                                                                                                scf.yield %zm1799_0_1 : i8
                                                                                              }
                                                                                              %zm1799_0_93 = comb.xor %zm1799_0_49, %zm1799_0_1 : i8
                                                                                              scf.yield %zm1799_0_93 : i8
                                                                                            } else {
                                                                                              scf.yield %zm1799_0_1 : i8
                                                                                            }
                                                                                            %zm1799_0_94 = comb.xor %zm1799_0_48, %zm1799_0_1 : i8
                                                                                            scf.yield %zm1799_0_94 : i8
                                                                                          } else {
                                                                                            scf.yield %zm1799_0_1 : i8
                                                                                          }
                                                                                          %zm1799_0_95 = comb.xor %zm1799_0_47, %zm1799_0_1 : i8
                                                                                          scf.yield %zm1799_0_95 : i8
                                                                                        } else {
                                                                                          scf.yield %zm1799_0_1 : i8
                                                                                        }
                                                                                        %zm1799_0_96 = comb.xor %zm1799_0_46, %zm1799_0_1 : i8
                                                                                        scf.yield %zm1799_0_96 : i8
                                                                                      } else {
                                                                                        scf.yield %zm1799_0_1 : i8
                                                                                      }
                                                                                      %zm1799_0_97 = comb.xor %zm1799_0_45, %zm1799_0_1 : i8
                                                                                      scf.yield %zm1799_0_97 : i8
                                                                                    } else {
                                                                                      scf.yield %zm1799_0_1 : i8
                                                                                    }
                                                                                    %zm1799_0_98 = comb.xor %zm1799_0_44, %zm1799_0_1 : i8
                                                                                    scf.yield %zm1799_0_98 : i8
                                                                                  } else {
                                                                                    scf.yield %zm1799_0_1 : i8
                                                                                  }
                                                                                  %zm1799_0_99 = comb.xor %zm1799_0_43, %zm1799_0_1 : i8
                                                                                  scf.yield %zm1799_0_99 : i8
                                                                                } else {
                                                                                  scf.yield %zm1799_0_1 : i8
                                                                                }
                                                                                %zm1799_0_100 = comb.xor %zm1799_0_42, %zm1799_0_1 : i8
                                                                                scf.yield %zm1799_0_100 : i8
                                                                              } else {
                                                                                scf.yield %zm1799_0_1 : i8
                                                                              }
                                                                              %zm1799_0_101 = comb.xor %zm1799_0_41, %zm1799_0_1 : i8
                                                                              scf.yield %zm1799_0_101 : i8
                                                                            } else {
                                                                              scf.yield %zm1799_0_1 : i8
                                                                            }
                                                                            %zm1799_0_102 = comb.xor %zm1799_0_40, %zm1799_0_1 : i8
                                                                            scf.yield %zm1799_0_102 : i8
                                                                          } else {
                                                                            scf.yield %zm1799_0_1 : i8
                                                                          }
                                                                          %zm1799_0_103 = comb.xor %zm1799_0_39, %zm1799_0_1 : i8
                                                                          scf.yield %zm1799_0_103 : i8
                                                                        } else {
                                                                          scf.yield %zm1799_0_1 : i8
                                                                        }
                                                                        %zm1799_0_104 = comb.xor %zm1799_0_38, %zm1799_0_1 : i8
                                                                        scf.yield %zm1799_0_104 : i8
                                                                      } else {
                                                                        scf.yield %zm1799_0_1 : i8
                                                                      }
                                                                      %zm1799_0_105 = comb.xor %zm1799_0_37, %zm1799_0_1 : i8
                                                                      scf.yield %zm1799_0_105 : i8
                                                                    } else {
                                                                      scf.yield %zm1799_0_1 : i8
                                                                    }
                                                                    %zm1799_0_106 = comb.xor %zm1799_0_36, %zm1799_0_1 : i8
                                                                    scf.yield %zm1799_0_106 : i8
                                                                  } else {
                                                                    scf.yield %zm1799_0_1 : i8
                                                                  }
                                                                  %zm1799_0_107 = comb.xor %zm1799_0_35, %zm1799_0_1 : i8
                                                                  scf.yield %zm1799_0_107 : i8
                                                                } else {
                                                                  scf.yield %zm1799_0_1 : i8
                                                                }
                                                                %zm1799_0_108 = comb.xor %zm1799_0_34, %zm1799_0_1 : i8
                                                                scf.yield %zm1799_0_108 : i8
                                                              } else {
                                                                scf.yield %zm1799_0_1 : i8
                                                              }
                                                              %zm1799_0_109 = comb.xor %zm1799_0_33, %zm1799_0_1 : i8
                                                              scf.yield %zm1799_0_109 : i8
                                                            } else {
                                                              scf.yield %zm1799_0_1 : i8
                                                            }
                                                            %zm1799_0_110 = comb.xor %zm1799_0_32, %zm1799_0_1 : i8
                                                            scf.yield %zm1799_0_110 : i8
                                                          } else {
                                                            scf.yield %zm1799_0_1 : i8
                                                          }
                                                          %zm1799_0_111 = comb.xor %zm1799_0_31, %zm1799_0_1 : i8
                                                          scf.yield %zm1799_0_111 : i8
                                                        } else {
                                                          scf.yield %zm1799_0_1 : i8
                                                        }
                                                        %zm1799_0_112 = comb.xor %zm1799_0_30, %zm1799_0_1 : i8
                                                        scf.yield %zm1799_0_112 : i8
                                                      } else {
                                                        scf.yield %zm1799_0_1 : i8
                                                      }
                                                      %zm1799_0_113 = comb.xor %zm1799_0_29, %zm1799_0_1 : i8
                                                      scf.yield %zm1799_0_113 : i8
                                                    } else {
                                                      scf.yield %zm1799_0_1 : i8
                                                    }
                                                    %zm1799_0_114 = comb.xor %zm1799_0_28, %zm1799_0_1 : i8
                                                    scf.yield %zm1799_0_114 : i8
                                                  } else {
                                                    scf.yield %zm1799_0_1 : i8
                                                  }
                                                  %zm1799_0_115 = comb.xor %zm1799_0_27, %zm1799_0_1 : i8
                                                  scf.yield %zm1799_0_115 : i8
                                                } else {
                                                  scf.yield %zm1799_0_1 : i8
                                                }
                                                %zm1799_0_116 = comb.xor %zm1799_0_26, %zm1799_0_1 : i8
                                                scf.yield %zm1799_0_116 : i8
                                              } else {
                                                scf.yield %zm1799_0_1 : i8
                                              }
                                              %zm1799_0_117 = comb.xor %zm1799_0_25, %zm1799_0_1 : i8
                                              scf.yield %zm1799_0_117 : i8
                                            } else {
                                              scf.yield %zm1799_0_1 : i8
                                            }
                                            %zm1799_0_118 = comb.xor %zm1799_0_24, %zm1799_0_1 : i8
                                            scf.yield %zm1799_0_118 : i8
                                          } else {
                                            scf.yield %zm1799_0_1 : i8
                                          }
                                          %zm1799_0_119 = comb.xor %zm1799_0_23, %zm1799_0_1 : i8
                                          scf.yield %zm1799_0_119 : i8
                                        } else {
                                          scf.yield %zm1799_0_1 : i8
                                        }
                                        %zm1799_0_120 = comb.xor %zm1799_0_22, %zm1799_0_1 : i8
                                        scf.yield %zm1799_0_120 : i8
                                      } else {
                                        scf.yield %zm1799_0_1 : i8
                                      }
                                      %zm1799_0_121 = comb.xor %zm1799_0_21, %zm1799_0_1 : i8
                                      scf.yield %zm1799_0_121 : i8
                                    } else {
                                      scf.yield %zm1799_0_1 : i8
                                    }
                                    %zm1799_0_122 = comb.xor %zm1799_0_20, %zm1799_0_1 : i8
                                    scf.yield %zm1799_0_122 : i8
                                  } else {
                                    scf.yield %zm1799_0_1 : i8
                                  }
                                  %zm1799_0_123 = comb.xor %zm1799_0_19, %zm1799_0_1 : i8
                                  scf.yield %zm1799_0_123 : i8
                                } else {
                                  scf.yield %zm1799_0_1 : i8
                                }
                                %zm1799_0_124 = comb.xor %zm1799_0_18, %zm1799_0_1 : i8
                                scf.yield %zm1799_0_124 : i8
                              } else {
                                scf.yield %zm1799_0_1 : i8
                              }
                              %zm1799_0_125 = comb.xor %zm1799_0_17, %zm1799_0_1 : i8
                              scf.yield %zm1799_0_125 : i8
                            } else {
                              scf.yield %zm1799_0_1 : i8
                            }
                            %zm1799_0_126 = comb.xor %zm1799_0_16, %zm1799_0_1 : i8
                            scf.yield %zm1799_0_126 : i8
                          } else {
                            scf.yield %zm1799_0_1 : i8
                          }
                          %zm1799_0_127 = comb.xor %zm1799_0_15, %zm1799_0_1 : i8
                          scf.yield %zm1799_0_127 : i8
                        } else {
                          scf.yield %zm1799_0_1 : i8
                        }
                        %zm1799_0_128 = comb.xor %zm1799_0_14, %zm1799_0_1 : i8
                        scf.yield %zm1799_0_128 : i8
                      } else {
                        scf.yield %zm1799_0_1 : i8
                      }
                      %zm1799_0_129 = comb.xor %zm1799_0_13, %zm1799_0_1 : i8
                      scf.yield %zm1799_0_129 : i8
                    } else {
                      scf.yield %zm1799_0_1 : i8
                    }
                    %zm1799_0_130 = comb.xor %zm1799_0_12, %zm1799_0_1 : i8
                    scf.yield %zm1799_0_130 : i8
                  } else {
                    scf.yield %zm1799_0_1 : i8
                  }
                  %zm1799_0_131 = comb.xor %zm1799_0_11, %zm1799_0_1 : i8
                  scf.yield %zm1799_0_131 : i8
                } else {
                  scf.yield %zm1799_0_1 : i8
                }
                %zm1799_0_132 = comb.xor %zm1799_0_10, %zm1799_0_1 : i8
                scf.yield %zm1799_0_132 : i8
              } else {
                scf.yield %zm1799_0_1 : i8
              }
              %zm1799_0_133 = comb.xor %zm1799_0_9, %zm1799_0_1 : i8
              scf.yield %zm1799_0_133 : i8
            } else {
              scf.yield %zm1799_0_1 : i8
            }
            %zm1799_0_134 = comb.xor %zm1799_0_8, %zm1799_0_1 : i8
            scf.yield %zm1799_0_134 : i8
          } else {
            scf.yield %zm1799_0_1 : i8
          }
          %zm1799_0_135 = comb.xor %zm1799_0_7, %zm1799_0_1 : i8
          scf.yield %zm1799_0_135 : i8
        } else {
          scf.yield %zm1799_0_1 : i8
        }
        %zm1799_0_136 = comb.xor %zm1799_0_6, %zm1799_0_1 : i8
        scf.yield %zm1799_0_136 : i8
      } else {
        scf.yield %zm1799_0_1 : i8
      }
      %zm1799_0_137 = comb.xor %zm1799_0_5, %zm1799_0_1 : i8
      scf.yield %zm1799_0_137 : i8
    } else {
      scf.yield %zm1799_0_1 : i8
    }
    %zm1799_0_138 = comb.xor %zm1799_0_4, %zm1799_0_1 : i8
    vesk.yield %zm1799_0_138 : i8
  }
  hw.output %v163, %v164, %v165, %v166, %v167, %v168, %v169, %v170, %v171, %zm1799_0_3 : i4, i8, i1, i8, !hw.array<4xi8>, i8, i4, i2, i2, i8
}
