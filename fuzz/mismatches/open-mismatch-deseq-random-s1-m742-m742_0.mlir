// mismatch after deseq on @m742_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-deseq))
// korvel-sim --compare IN OUT --top m742_0 --random 1 --steps 200
// mismatch at step 1:
// /tmp/tmp8nju_egv/in.mlir: 20 out0=0xff out1=0xffff0000 out2=0xff out3=0x155 out4=0xff55aaaa out5=0x55550055 out6=0x1 out7=0x1 out8=0x3 out9=0x1 out10=0x0
// /tmp/tmp8nju_egv/deseq.mlir: 20 out0=0xaa out1=0xffff0000 out2=0xff out3=0x155 out4=0xff55aaaa out5=0x55550055 out6=0x1 out7=0x1 out8=0x3 out9=0x1 out10=0x0
func.func @f742_0(%v1: !hw.array<4xi8>, %v2: !vesk.ref<i8>) -> !hw.struct<a: i1, b: i8> {
  %v3 = vesk.prb %v2 : i8
  %v4 = hw.constant 3 : i4
  %v5 = comb.xor %v4, %v4 : i4
  %v6 = vesk.prb %v2 : i8
  %v7 = comb.add %v3, %v6 : i8
  %v8 = hw.constant 10 : i4
  %v9 = comb.or %v8, %v4, %v4 : i4
  %v11 = hw.constant true
  %v12 = hw.constant 170 : i8
  %v10 = hw.struct_create (%v11, %v12) : !hw.struct<a: i1, b: i8>
  return %v10 : !hw.struct<a: i1, b: i8>
}
func.func @f742_1(%v13: !hw.struct<a: i1, b: i8>, %v14: i4, %v15: !hw.array<4xi8>, %v16: !vesk.ref<i8>) -> i8 {
  %v17 = hw.constant 1 : i32
  %v18 = comb.add %v17, %v17 : i32
  %v19 = hw.constant false
  scf.if %v19 {
    %v20 = vesk.prb %v16 : i8
    scf.yield
  }
  %v21 = hw.constant 0 : i4
  %v22 = comb.extract %v21 from 1 : (i4) -> i3
  %v23 = hw.constant 3 : i8
  return %v23 : i8
}
func.func @f742_2(%v24: i1, %v25: i1) -> !hw.struct<a: i1, b: i8> {
  cf.cond_br %v24, ^bb2, ^bb3
^bb2:
  %v27 = hw.union_create "a", %v25 : !hw.union<a: i1, b: i8>
  %v29 = hw.constant 170 : i8
  %v28 = hw.array_create %v29, %v29 : i8
  %v30 = hw.array_concat %v28, %v28 : !hw.array<2xi8>, !hw.array<2xi8>
  cf.br ^bb1(%v29 : i8)
^bb3:
  %v31 = hw.constant 0 : i8
  cf.br ^bb1(%v31 : i8)
^bb1(%v26: i8):
  %v32 = hw.union_create "a", %v24 : !hw.union<a: i1, b: i8>
  %v33 = hw.constant 3 : i3
  %v34 = comb.or bin %v33, %v33 : i3
  %v36 = hw.constant 7 : i32
  cf.cond_br %v25, ^bb4(%v36 : i32), ^bb5
^bb5:
  cf.cond_br %v24, ^bb7, ^bb8
^bb7:
  %v39 = hw.struct_create (%v24, %v26) : !hw.struct<a: i1, b: i8>
  %v40 = hw.constant 10 : i4
  cf.br ^bb6(%v39, %v40 : !hw.struct<a: i1, b: i8>, i4)
^bb8:
  %v41 = hw.constant 0 : i4
  %v42 = hw.constant 3 : i4
  %v43 = hw.constant 1 : i4
  cf.br ^bb9(%v41, %v32 : i4, !hw.union<a: i1, b: i8>)
^bb9(%v44: i4, %v45: !hw.union<a: i1, b: i8>):
  %v46 = hw.constant 2 : i4
  %v47 = comb.concat %v46, %v43 : i4, i4
  %v48 = comb.xor %v44, %v44 : i4
  %v49 = comb.add %v44, %v43 : i4
  %v50 = comb.icmp ne %v49, %v42 : i4
  cf.cond_br %v50, ^bb9(%v49, %v32 : i4, !hw.union<a: i1, b: i8>), ^bb10
^bb10:
  %v51 = hw.constant 0 : i8
  %v52 = comb.icmp sgt %v51, %v51 : i8
  cf.cond_br %v24, ^bb12, ^bb13
^bb12:
  %v53 = comb.shru %v34, %v34 : i3
  %v54 = hw.array_create %v26, %v51, %v51, %v51 : i8
  %v55 = hw.constant 0 : i2
  %v56 = hw.array_slice %v54[%v55] : (!hw.array<4xi8>, i2) -> !hw.array<2xi8>
  cf.br ^bb11
^bb13:
  %v57 = hw.constant true
  %v58 = hw.constant 170 : i8
  %v59 = comb.mux %v57, %v58, %v58 : i8
  cf.br ^bb11
^bb11:
  %v60 = hw.struct_create (%v24, %v51) : !hw.struct<a: i1, b: i8>
  cf.br ^bb6(%v60, %v44 : !hw.struct<a: i1, b: i8>, i4)
^bb6(%v37: !hw.struct<a: i1, b: i8>, %v38: i4):
  %v61 = hw.constant 85 : i8
  %v62 = comb.icmp sle %v61, %v26 : i8
  cf.cond_br %v24, ^bb14, ^bb15
^bb15:
  %v63 = hw.constant 0 : i4
  %v64 = hw.constant 0 : i4
  %v65 = hw.constant -1 : i4
  cf.br ^bb16(%v63, %v32 : i4, !hw.union<a: i1, b: i8>)
^bb16(%v66: i4, %v67: !hw.union<a: i1, b: i8>):
  %v68 = comb.icmp ult %v64, %v66 : i4
  cf.cond_br %v68, ^bb18, ^bb17
^bb18:
  %v69 = comb.extract %v34 from 2 : (i3) -> i1
  %v70 = hw.constant true
  %v71 = comb.or %v70, %v69 : i1
  %v72 = comb.extract %v36 from 1 : (i32) -> i4
  %v73 = comb.add %v66, %v65 : i4
  cf.br ^bb16(%v73, %v32 : i4, !hw.union<a: i1, b: i8>)
^bb17:
  cf.br ^bb14
^bb14:
  cf.br ^bb4(%v36 : i32)
^bb4(%v35: i32):
  %v74 = hw.array_create %v26, %v26 : i8
  %v75 = hw.array_create %v26, %v26 : i8
  %v76 = hw.array_concat %v74, %v75 : !hw.array<2xi8>, !hw.array<2xi8>
  %v77 = hw.struct_create (%v25, %v26) : !hw.struct<a: i1, b: i8>
  return %v77 : !hw.struct<a: i1, b: i8>
}
hw.module @m742_0(%p0: !hw.union<a: i1, b: i8>, %p1: !hw.array<4xi8>, %p2: !hw.array<4xi8>, %p3: !hw.array<4xi8>, %zm742_0_1: i8, %zm742_0_2: i1) -> (i8, !hw.array<4xi8>, i8, !hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.array<4xi8>, i1, i1, i2, i1, i8) {
  %v78 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v79 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v80 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v81 = hw.constant -1 : i8
  %v82 = vesk.sig %v81 : i8
  %v84 = hw.constant 0 : i8
  %v83 = hw.array_create %v81, %v81, %v84, %v84 : i8
  %v85 = vesk.sig name "s1" %v83 : !hw.array<4xi8>
  %v86 = hw.constant -1 : i8
  %v87 = vesk.sig name "s2" %v86 : i8
  %v89 = hw.constant true
  %v90 = hw.constant 85 : i8
  %v88 = hw.struct_create (%v89, %v90) : !hw.struct<a: i1, b: i8>
  %v91 = vesk.sig %v88 : !hw.struct<a: i1, b: i8>
  %v93 = hw.constant 170 : i8
  %v92 = hw.array_create %v86, %v90, %v93, %v93 : i8
  %v94 = vesk.sig name "s4" %v92 : !hw.array<4xi8>
  %v95 = hw.array_create %v86, %v86, %v81, %v86 : i8
  %v96 = vesk.sig %v95 : !hw.array<4xi8>
  %v97 = hw.constant true
  %v98 = vesk.sig name "s6" %v97 : i1
  %v99 = vesk.sig.struct_extract %v91["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  %v100 = hw.constant 1 : i3
  %v101 = vesk.sig.extract %v87 from %v100 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  %v102 = vesk.sig.struct_extract %v91["a"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %v91, %v88 after %v79 if %v89 : !hw.struct<a: i1, b: i8>
  vesk.drv %v98, %v89 after %v79 if %v89 : i1
  %v103 = vesk.prb %v98 : i1
  %v104 = vesk.prb %v98 : i1
  %v105 = vesk.prb %v82 : i8
  %v118:2 = vesk.process -> i8, i1 {
    %v106 = hw.constant false
    %v107 = hw.constant true
    cf.br ^bb19(%v90, %v106 : i8, i1)
  ^bb19(%v108: i8, %v109: i1):
    vesk.wait yield (%v108, %v109 : i8, i1), (%v103, %v104 : i1, i1), ^bb20(%v103, %v104 : i1, i1)
  ^bb20(%v110: i1, %v111: i1):
    %v112 = comb.xor %v110, %v107 : i1
    %v113 = comb.and %v112, %v103 : i1
    %v114 = comb.xor %v111, %v107 : i1
    %v115 = comb.and %v114, %v104 : i1
    %v116 = comb.or %v113, %v115 : i1
    cf.cond_br %v116, ^bb21, ^bb19(%v90, %v106 : i8, i1)
  ^bb21:
    cf.cond_br %v104, ^bb22, ^bb23
  ^bb22:
    %v117 = hw.constant 170 : i8
    cf.br ^bb19(%v117, %v107 : i8, i1)
  ^bb23:
    cf.br ^bb19(%v81, %v107 : i8, i1)
  }
  vesk.drv %v82, %v118#0 after %v79 if %v118#1 : i8
  vesk.process {
    vesk.halt
  }
  %v122:2 = scf.if %v89 -> (!hw.struct<a: i1, b: i8>, i32) {
    %v119 = vesk.prb %v101 : i2
    %v120 = hw.constant 85 : i32
    scf.yield %v88, %v120 : !hw.struct<a: i1, b: i8>, i32
  } else {
    %v121 = hw.constant 0 : i32
    scf.yield %v88, %v121 : !hw.struct<a: i1, b: i8>, i32
  }
  vesk.process {
    cf.br ^bb24
  ^bb24:
    %v123 = vesk.prb %v82 : i8
    %v126 = hw.constant 2 : i4
    %v127 = hw.constant 5 : i4
    cf.cond_br %v89, ^bb25(%v126, %v88 : i4, !hw.struct<a: i1, b: i8>), ^bb25(%v127, %v88 : i4, !hw.struct<a: i1, b: i8>)
  ^bb25(%v124: i4, %v125: !hw.struct<a: i1, b: i8>):
    %v128 = hw.constant 5 : i8
    %v129 = comb.or %v128, %v84, %v105 : i8
    %v130 = hw.struct_inject %v88["a"], %v104 : !hw.struct<a: i1, b: i8>
    %v134 = scf.if %v103 -> (i1) {
      vesk.drv %v99, %v97 after %v80 : i1
      %v131 = hw.constant 7 : i32
      %v132 = comb.icmp ule %v131, %v131 : i32
      scf.yield %v103 : i1
    } else {
      %v133 = func.call @f742_2(%v97, %v89) : (i1, i1) -> !hw.struct<a: i1, b: i8>
      scf.yield %v97 : i1
    }
    vesk.wait (%v123 : i8), ^bb24
  }
  %v136 = hw.constant 85 : i8
  %v135 = hw.array_create %v90, %v136, %v84, %v136 : i8
  vesk.drv %v96, %v135 after %v80 : !hw.array<4xi8>
  %v137 = vesk.prb %v82 : i8
  %v138 = vesk.prb %v85 : !hw.array<4xi8>
  %v139 = vesk.prb %v87 : i8
  %v140 = vesk.prb %v91 : !hw.struct<a: i1, b: i8>
  %v141 = vesk.prb %v94 : !hw.array<4xi8>
  %v142 = vesk.prb %v96 : !hw.array<4xi8>
  %v143 = vesk.prb %v98 : i1
  %v144 = vesk.prb %v99 : i1
  %v145 = vesk.prb %v101 : i2
  %v146 = vesk.prb %v102 : i1
  %v147 = vesk.prb %v82 : i8
  %zm742_0_3 = vesk.combinational -> i8 {
    %zm742_0_4 = scf.if %zm742_0_2 -> i8 {
      %zm742_0_5 = scf.if %zm742_0_2 -> i8 {
        %zm742_0_6 = scf.if %zm742_0_2 -> i8 {
          %zm742_0_7 = scf.if %zm742_0_2 -> i8 {
            %zm742_0_8 = scf.if %zm742_0_2 -> i8 {
              %zm742_0_9 = scf.if %zm742_0_2 -> i8 {
                %zm742_0_10 = scf.if %zm742_0_2 -> i8 {
                  %zm742_0_11 = scf.if %zm742_0_2 -> i8 {
                    %zm742_0_12 = scf.if %zm742_0_2 -> i8 {
                      %zm742_0_13 = scf.if %zm742_0_2 -> i8 {
                        %zm742_0_14 = scf.if %zm742_0_2 -> i8 {
                          %zm742_0_15 = scf.if %zm742_0_2 -> i8 {
                            %zm742_0_16 = scf.if %zm742_0_2 -> i8 {
                              %zm742_0_17 = scf.if %zm742_0_2 -> i8 {
                                %zm742_0_18 = scf.if %zm742_0_2 -> i8 {
                                  %zm742_0_19 = scf.if %zm742_0_2 -> i8 {
                                    %zm742_0_20 = scf.if %zm742_0_2 -> i8 {
                                      %zm742_0_21 = scf.if %zm742_0_2 -> i8 {
                                        %zm742_0_22 = scf.if %zm742_0_2 -> i8 {
                                          %zm742_0_23 = scf.if %zm742_0_2 -> i8 {
                                            %zm742_0_24 = scf.if %zm742_0_2 -> i8 {
                                              %zm742_0_25 = scf.if %zm742_0_2 -> i8 {
                                                %zm742_0_26 = scf.if %zm742_0_2 -> i8 {
                                                  %zm742_0_27 = scf.if %zm742_0_2 -> i8 {
                                                    %zm742_0_28 = scf.if %zm742_0_2 -> i8 {
                                                      %zm742_0_29 = scf.if %zm742_0_2 -> i8 {
                                                        %zm742_0_30 = scf.if %zm742_0_2 -> i8 {
                                                          %zm742_0_31 = scf.if %zm742_0_2 -> i8 {
                                                            %zm742_0_32 = scf.if %zm742_0_2 -> i8 {
                                                              %zm742_0_33 = scf.if %zm742_0_2 -> i8 {
                                                                %zm742_0_34 = scf.if %zm742_0_2 -> i8 {
                                                                  %zm742_0_35 = comb.add %zm742_0_1, %zm742_0_1 : i8
                                                                  scf.yield %zm742_0_35 : i8
                                                                } else {
                                                                  scf.yield %zm742_0_1 : i8
                                                                }
                                                                %zm742_0_36 = comb.xor %zm742_0_34, %zm742_0_1 : i8
                                                                scf.yield %zm742_0_36 : i8
                                                              } else {
                                                                scf.yield %zm742_0_1 : i8
                                                              }
                                                              %zm742_0_37 = comb.xor %zm742_0_33, %zm742_0_1 : i8
                                                              scf.yield %zm742_0_37 : i8
                                                            } else {
                                                              scf.yield %zm742_0_1 : i8
                                                            }
                                                            %zm742_0_38 = comb.xor %zm742_0_32, %zm742_0_1 : i8
                                                            scf.yield %zm742_0_38 : i8
                                                          } else {
                                                            scf.yield %zm742_0_1 : i8
                                                          }
                                                          %zm742_0_39 = comb.xor %zm742_0_31, %zm742_0_1 : i8
                                                          scf.yield %zm742_0_39 : i8
                                                        } else {
                                                          scf.yield %zm742_0_1 : i8
                                                        }
                                                        %zm742_0_40 = comb.xor %zm742_0_30, %zm742_0_1 : i8
                                                        scf.yield %zm742_0_40 : i8
                                                      } else {
                                                        scf.yield %zm742_0_1 : i8
                                                      }
                                                      %zm742_0_41 = comb.xor %zm742_0_29, %zm742_0_1 : i8
                                                      scf.yield %zm742_0_41 : i8
                                                    } else {
                                                      scf.yield %zm742_0_1 : i8
                                                    }
                                                    %zm742_0_42 = comb.xor %zm742_0_28, %zm742_0_1 : i8
                                                    scf.yield %zm742_0_42 : i8
                                                  } else {
                                                    scf.yield %zm742_0_1 : i8
                                                  }
                                                  %zm742_0_43 = comb.xor %zm742_0_27, %zm742_0_1 : i8
                                                  scf.yield %zm742_0_43 : i8
                                                } else {
                                                  scf.yield %zm742_0_1 : i8
                                                }
                                                %zm742_0_44 = comb.xor %zm742_0_26, %zm742_0_1 : i8
                                                scf.yield %zm742_0_44 : i8
                                              } else {
                                                scf.yield %zm742_0_1 : i8
                                              }
                                              %zm742_0_45 = comb.xor %zm742_0_25, %zm742_0_1 : i8
                                              scf.yield %zm742_0_45 : i8
                                            } else {
                                              scf.yield %zm742_0_1 : i8
                                            }
                                            %zm742_0_46 = comb.xor %zm742_0_24, %zm742_0_1 : i8
                                            scf.yield %zm742_0_46 : i8
                                          } else {
                                            scf.yield %zm742_0_1 : i8
                                          }
                                          %zm742_0_47 = comb.xor %zm742_0_23, %zm742_0_1 : i8
                                          scf.yield %zm742_0_47 : i8
                                        } else {
                                          scf.yield %zm742_0_1 : i8
                                        }
                                        %zm742_0_48 = comb.xor %zm742_0_22, %zm742_0_1 : i8
                                        scf.yield %zm742_0_48 : i8
                                      } else {
                                        scf.yield %zm742_0_1 : i8
                                      }
                                      %zm742_0_49 = comb.xor %zm742_0_21, %zm742_0_1 : i8
                                      scf.yield %zm742_0_49 : i8
                                    } else {
                                      scf.yield %zm742_0_1 : i8
                                    }
                                    %zm742_0_50 = comb.xor %zm742_0_20, %zm742_0_1 : i8
                                    scf.yield %zm742_0_50 : i8
                                  } else {
                                    scf.yield %zm742_0_1 : i8
                                  }
                                  %zm742_0_51 = comb.xor %zm742_0_19, %zm742_0_1 : i8
                                  scf.yield %zm742_0_51 : i8
                                } else {
                                  scf.yield %zm742_0_1 : i8
                                }
                                %zm742_0_52 = comb.xor %zm742_0_18, %zm742_0_1 : i8
                                scf.yield %zm742_0_52 : i8
                              } else {
                                scf.yield %zm742_0_1 : i8
                              }
                              %zm742_0_53 = comb.xor %zm742_0_17, %zm742_0_1 : i8
                              scf.yield %zm742_0_53 : i8
                            } else {
                              scf.yield %zm742_0_1 : i8
                            }
                            %zm742_0_54 = comb.xor %zm742_0_16, %zm742_0_1 : i8
                            scf.yield %zm742_0_54 : i8
                          } else {
                            scf.yield %zm742_0_1 : i8
                          }
                          %zm742_0_55 = comb.xor %zm742_0_15, %zm742_0_1 : i8
                          scf.yield %zm742_0_55 : i8
                        } else {
                          scf.yield %zm742_0_1 : i8
                        }
                        %zm742_0_56 = comb.xor %zm742_0_14, %zm742_0_1 : i8
                        scf.yield %zm742_0_56 : i8
                      } else {
                        scf.yield %zm742_0_1 : i8
                      }
                      %zm742_0_57 = comb.xor %zm742_0_13, %zm742_0_1 : i8
                      scf.yield %zm742_0_57 : i8
                    } else {
                      scf.yield %zm742_0_1 : i8
                    }
                    %zm742_0_58 = comb.xor %zm742_0_12, %zm742_0_1 : i8
                    scf.yield %zm742_0_58 : i8
                  } else {
                    scf.yield %zm742_0_1 : i8
                  }
                  %zm742_0_59 = comb.xor %zm742_0_11, %zm742_0_1 : i8
                  scf.yield %zm742_0_59 : i8
                } else {
                  scf.yield %zm742_0_1 : i8
                }
                %zm742_0_60 = comb.xor %zm742_0_10, %zm742_0_1 : i8
                scf.yield %zm742_0_60 : i8
              } else {
                scf.yield %zm742_0_1 : i8
              }
              %zm742_0_61 = comb.xor %zm742_0_9, %zm742_0_1 : i8
              scf.yield %zm742_0_61 : i8
            } else {
              scf.yield %zm742_0_1 : i8
            }
            %zm742_0_62 = comb.xor %zm742_0_8, %zm742_0_1 : i8
            scf.yield %zm742_0_62 : i8
          } else {
            scf.yield %zm742_0_1 : i8
          }
          %zm742_0_63 = comb.xor %zm742_0_7, %zm742_0_1 : i8
          scf.yield %zm742_0_63 : i8
        } else {
          scf.yield %zm742_0_1 : i8
        }
        %zm742_0_64 = comb.xor %zm742_0_6, %zm742_0_1 : i8
        scf.yield %zm742_0_64 : i8
      } else {
        scf.yield %zm742_0_1 : i8
      }
      %zm742_0_65 = comb.xor %zm742_0_5, %zm742_0_1 : i8
      scf.yield %zm742_0_65 : i8
    } else {
      scf.yield %zm742_0_1 : i8
    }
    %zm742_0_66 = comb.xor %zm742_0_4, %zm742_0_1 : i8
    vesk.yield %zm742_0_66 : i8
  }
  hw.output %v137, %v138, %v139, %v140, %v141, %v142, %v143, %v144, %v145, %v146, %zm742_0_3 : i8, !hw.array<4xi8>, i8, !hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.array<4xi8>, i1, i1, i2, i1, i8
}
