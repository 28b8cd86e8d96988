// mismatch after pipeline on @m3211_0
// korvel-opt --vesk-to-structural
// korvel-sim --compare IN OUT --top m3211_0 --random 1 --steps 200
// same slot: mismatch at step 2:
// /tmp/tmp_m1pry7r/in.mlir: 30 out0=0x8 out1=0xff out2=0x55 out3=0x555555 out4=0x0 out5=0x155 out6=0x55
// /tmp/tmp_m1pry7r/pipeline.mlir: 30 out0=0x8 out1=0xff out2=0x0 out3=0x555555 out4=0x0 out5=0x155 out6=0x55
// korvel-sim: note: /tmp/tmp_m1pry7r/in.mlir drives bits of signal 's0' from more than one driver
// first pipeline step that differs: vesk-infer-state-machines
func.func @f3211_0(%v1: i4, %v2: i4) -> !hw.struct<a: i1, b: i8> {
  %v3 = hw.constant true
  cf.cond_br %v3, ^bb2, ^bb3
^bb2:
  %v5 = comb.and %v3, %v3 : i1
  %v7 = hw.constant 1 : i32
  cf.cond_br %v3, ^bb4(%v7 : i32), ^bb4(%v7 : i32)
^bb3:
  %v14 = scf.if %v3 -> (i8) {
    %v8 = hw.union_create "a", %v3 : !hw.union<a: i1, b: i8>
    %v9 = hw.constant 3 : i8
    scf.yield %v9 : i8
  } else {
    %v10 = hw.constant 3 : i8
    %v11 = hw.struct_create (%v3, %v10) : !hw.struct<a: i1, b: i8>
    %v12 = hw.struct_inject %v11["b"], %v10 : !hw.struct<a: i1, b: i8>
    %v13 = comb.and bin %v3 : i1
    scf.yield %v10 : i8
  }
  %v16 = hw.constant 2 : i8
  %v15 = hw.array_create %v14, %v16 : i8
  %v17 = comb.mux %v3, %v15, %v15 : !hw.array<2xi8>
  %v18 = hw.constant 3 : i32
  cf.br ^bb1(%v18 : i32)
^bb4(%v6: i32):
  cf.br ^bb1(%v6 : i32)
^bb1(%v4: i32):
  %v19 = hw.union_create "a", %v3 : !hw.union<a: i1, b: i8>
  %v21 = hw.constant 1 : i8
  %v20 = hw.struct_create (%v3, %v21) : !hw.struct<a: i1, b: i8>
  return %v20 : !hw.struct<a: i1, b: i8>
}
func.func @f3211_1(%v22: !hw.struct<a: i1, b: i8>, %v23: i4, %v24: i1) -> !hw.struct<a: i1, b: i8> {
  cf.cond_br %v24, ^bb5, ^bb5
^bb5:
  %v25 = hw.constant 3 : i3
  %v26 = comb.and %v25, %v25, %v25 : i3
  return %v22 : !hw.struct<a: i1, b: i8>
}
func.func @f3211_2(%v27: i1, %v28: i8) -> i8 {
  %v29 = hw.struct_create (%v27, %v28) : !hw.struct<a: i1, b: i8>
  %v30 = hw.struct_inject %v29["a"], %v27 : !hw.struct<a: i1, b: i8>
  %v31 = hw.constant 1 : i4
  %v32 = hw.constant -3 : i4
  %v33 = hw.constant 2 : i4
  cf.br ^bb6(%v31 : i4)
^bb6(%v34: i4):
  %v35 = comb.icmp ult %v34, %v32 : i4
  cf.cond_br %v35, ^bb8, ^bb7
^bb8:
  %v36 = hw.struct_create (%v35, %v28) : !hw.struct<a: i1, b: i8>
  %v37 = comb.mux %v27, %v30, %v36 : !hw.struct<a: i1, b: i8>
  %v38 = comb.add %v34, %v33 : i4
  cf.br ^bb6(%v38 : i4)
^bb7:
  %v65 = scf.if %v27 -> (i1) {
    %v47:2 = scf.if %v27 -> (i2, !hw.array<2xi8>) {
      %v39 = hw.constant -1 : i2
      %v40 = hw.array_create %v28, %v28 : i8
      scf.yield %v39, %v40 : i2, !hw.array<2xi8>
    } else {
      %v41 = hw.constant 1 : i2
      %v42 = comb.shru %v41, %v41 : i2
      %v43 = hw.constant 3 : i3
      %v44 = comb.or %v43, %v43 : i3
      %v46 = hw.constant 3 : i8
      %v45 = hw.array_create %v46, %v46 : i8
      scf.yield %v42, %v45 : i2, !hw.array<2xi8>
    }
    %v61 = scf.if %v27 -> (i8) {
      %v48 = hw.constant 2 : i4
      %v49 = func.call @f3211_1(%v29, %v48, %v27) : (!hw.struct<a: i1, b: i8>, i4, i1) -> !hw.struct<a: i1, b: i8>
      %v50 = hw.union_create "a", %v27 : !hw.union<a: i1, b: i8>
      %v51 = hw.union_create "a", %v27 : !hw.union<a: i1, b: i8>
      %v52 = comb.mux %v27, %v50, %v51 : !hw.union<a: i1, b: i8>
      %v60 = scf.if %v27 -> (i4) {
        %v53 = comb.or %v27, %v27 : i1
        %v55 = hw.constant 170 : i8
        %v54 = hw.array_create %v28, %v28, %v55, %v55 : i8
        %v56 = hw.array_get %v54[%v47#0] : !hw.array<4xi8>, i2
        %v57 = hw.constant 5 : i32
        %v58 = hw.constant 170 : i32
        %v59 = comb.xor %v57, %v58 : i32
        scf.yield %v48 : i4
      } else {
        scf.yield %v33 : i4
      }
      scf.yield %v28 : i8
    } else {
      scf.yield %v28 : i8
    }
    %v62 = comb.and %v27, %v27 : i1
    scf.yield %v62 : i1
  } else {
    %v63 = comb.or %v28, %v28 : i8
    %v64 = hw.struct_inject %v30["b"], %v63 : !hw.struct<a: i1, b: i8>
    scf.yield %v27 : i1
  }
  return %v28 : i8
}
hw.module @m3211_0(%p0: i8, %p1: i1, %p2: !hw.struct<a: i1, b: i8>, %p3: i4, %clk4: i1) -> (i4, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8) {
  %v66 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v67 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v68 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v70 = hw.constant 85 : i8
  %v69 = hw.union_create "b", %v70 : !hw.union<a: i1, b: i8>
  %v71 = vesk.sig name "s0" %v69 : !hw.union<a: i1, b: i8>
  %v72 = hw.struct_create (%p1, %v70) : !hw.struct<a: i1, b: i8>
  %v73 = vesk.sig name "s1" %v72 : !hw.struct<a: i1, b: i8>
  %v74 = hw.array_create %p0, %v70, %v70, %v70 : i8
  %v75 = vesk.sig name "s2" %v74 : !hw.array<4xi8>
  %v76 = hw.union_create "b", %p0 : !hw.union<a: i1, b: i8>
  %v77 = vesk.sig name "s3" %v76 : !hw.union<a: i1, b: i8>
  %v78 = hw.struct_create (%p1, %v70) : !hw.struct<a: i1, b: i8>
  %v79 = vesk.sig name "s4" %v78 : !hw.struct<a: i1, b: i8>
  %v80 = arith.constant 0.0 : f32
  %v81 = vesk.sig name "s5" %v80 : f32
  %v82 = vesk.sig.struct_extract %v79["b"] : !vesk.ref<!hw.struct<a: i1, b: i8>>
  vesk.drv %v82, %v70 after %v67 : i8
  %v83 = hw.struct_create (%p1, %v70) : !hw.struct<a: i1, b: i8>
  vesk.drv %v79, %v83 after %v67 : !hw.struct<a: i1, b: i8>
  vesk.drv %v71, %v76 after %v67 : !hw.union<a: i1, b: i8>
  %v86:2 = vesk.process -> !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8> {
    cf.br ^bb9
  ^bb9:
    %v84 = hw.constant 1 : i2
    %v85 = comb.concat %v84, %v84 : i2, i2
    vesk.wait yield (%v72, %p2 : !hw.struct<a: i1, b: i8>, !hw.struct<a: i1, b: i8>), delay %v68, ^bb9
  }
  vesk.process {
    cf.br ^bb10
  ^bb10:
    %v87 = vesk.prb %v77 : !hw.union<a: i1, b: i8>
    %v88 = vesk.prb %v79 : !hw.struct<a: i1, b: i8>
    %v89 = comb.xor %p1, %p1 : i1
    vesk.wait (%v89 : i1), ^bb10
  }
  %v90 = hw.constant false
  %v91 = vesk.sig name "clk" %v90 : i1
  vesk.drv %v91, %clk4 after %v66 : i1
  vesk.process {
    cf.br ^bb11
  ^bb11:
    %v92 = vesk.prb %v91 : i1
    vesk.wait (%v92 : i1), ^bb14
  ^bb12:
    %v99 = vesk.prb %v91 : i1
    vesk.wait (%v99 : i1), ^bb16
  ^bb13:
    %v105 = vesk.prb %v91 : i1
    vesk.wait (%v105 : i1), ^bb18
  ^bb14:
    %v93 = vesk.prb %v91 : i1
    %v94 = hw.constant true
    %v95 = comb.xor %v92, %v94 : i1
    %v96 = comb.and %v95, %v93 : i1
    cf.cond_br %v96, ^bb15, ^bb11
  ^bb15:
    %v97 = hw.constant 3 : i2
    %v98 = hw.array_get %v74[%v97] : !hw.array<4xi8>, i2
    cf.br ^bb12
  ^bb16:
    %v100 = vesk.prb %v91 : i1
    %v101 = hw.constant true
    %v102 = comb.xor %v99, %v101 : i1
    %v103 = comb.and %v102, %v100 : i1
    cf.cond_br %v103, ^bb17, ^bb12
  ^bb17:
    %v104 = comb.add %p3, %p3, %p3 : i4
    vesk.drv %v73, %v86#1 after %v67 : !hw.struct<a: i1, b: i8>
    cf.br ^bb13
  ^bb18:
    %v106 = vesk.prb %v91 : i1
    %v107 = hw.constant true
    %v108 = comb.xor %v105, %v107 : i1
    %v109 = comb.and %v108, %v106 : i1
    cf.cond_br %v109, ^bb19, ^bb13
  ^bb19:
    %v110 = vesk.prb %v75 : !hw.array<4xi8>
    %v111 = vesk.prb %v81 : f32
    %v112 = hw.array_get %v110[%v97] : !hw.array<4xi8>, i2
    %v113 = hw.constant 7 : i8
    %v114 = comb.and bin %v113, %v70 : i8
    vesk.drv %v73, %p2 after %v67 : !hw.struct<a: i1, b: i8>
    cf.br ^bb11
  }
  vesk.drv %v79, %v86#0 after %v68 : !hw.struct<a: i1, b: i8>
  %v116 = hw.constant true
  %v115 = hw.union_create "a", %v116 : !hw.union<a: i1, b: i8>
  vesk.drv %v71, %v115 after %v66 : !hw.union<a: i1, b: i8>
  %v117 = vesk.prb %v71 : !hw.union<a: i1, b: i8>
  %v118 = vesk.prb %v73 : !hw.struct<a: i1, b: i8>
  %v119 = vesk.prb %v75 : !hw.array<4xi8>
  %v120 = vesk.prb %v77 : !hw.union<a: i1, b: i8>
  %v121 = vesk.prb %v79 : !hw.struct<a: i1, b: i8>
  %v122 = vesk.prb %v82 : i8
  hw.output %p3, %v117, %v118, %v119, %v120, %v121, %v122 : i4, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, !hw.array<4xi8>, !hw.union<a: i1, b: i8>, !hw.struct<a: i1, b: i8>, i8
}
