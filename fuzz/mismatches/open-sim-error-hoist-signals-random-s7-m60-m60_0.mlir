// sim-error after hoist-signals on @m60_0
// korvel-opt --pass-pipeline=builtin.module(hw.module(vesk-hoist-signals))
// korvel-sim --compare IN OUT --top m60_0 --random 1 --steps 200
// /tmp/tmpc7tbpih7/hoist-signals.mlir:20:3: error: time 0fs did not settle after 10000 delta and epsilon steps (zero-delay oscillation)
func.func @f60_0(%v1: i8, %v2: !hw.struct<a: i1, b: i8>, %v3: i4) -> (i8, i1) {
  %v4 = hw.constant 0 : i32
  %v5 = comb.extract %v4 from 28 : (i32) -> i1
  %v6 = comb.icmp ne %v3, %v3 : i4
  %v9 = hw.constant 3 : i2
  %v10 = hw.constant 5 : i3
  %v11 = hw.constant 2 : i2
  cf.cond_br %v5, ^bb1(%v9, %v10 : i2, i3), ^bb1(%v11, %v10 : i2, i3)
^bb1(%v7: i2, %v8: i3):
  %v12 = comb.icmp eq %v4, %v4 : i32
  cf.cond_br %v5, ^bb3, ^bb2(%v1, %v12 : i8, i1)
^bb3:
  %v15 = hw.constant 7 : i8
  %v16 = comb.add %v1, %v15, %v15 : i8
  cf.br ^bb2(%v15, %v6 : i8, i1)
^bb2(%v13: i8, %v14: i1):
  return %v13, %v6 : i8, i1
}
hw.module @m60_0(%p0: !hw.struct<a: i1, b: i8>, %p1: i3, %p2: i8, %p3: !hw.array<4xi8>, %zm60_0_1: i8, %zm60_0_20: i8, %zm60_0_21: i8) -> (!hw.union<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i1, i8, i2, i1, i1, i1, i4) {
  %v17 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v18 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v19 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v20 = hw.union_create "b", %p2 : !hw.union<a: i1, b: i8>
  %v21 = vesk.sig %v20 : !hw.union<a: i1, b: i8>
  %v23 = hw.constant true
  %v22 = hw.union_create "a", %v23 : !hw.union<a: i1, b: i8>
  %v24 = vesk.sig name "s1" %v22 : !hw.union<a: i1, b: i8>
  %v25 = vesk.sig.struct_extract %v21["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v26 = vesk.sig.struct_extract %v21["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
  %v27 = hw.constant 5 : i3
  %v28 = vesk.sig.extract %v26 from %v27 : (!vesk.ref<i8>, i3) -> !vesk.ref<i2>
  %v29 = hw.union_create "b", %p2 : !hw.union<a: i1, b: i8>
  vesk.drv %v21, %v29 after %v19 : !hw.union<a: i1, b: i8>
  %v59:2 = vesk.combinational -> i1, i1 {
    %v30 = hw.constant 1 : i8
    %v31 = hw.constant 1 : i8
    %v32 = hw.constant 1 : i8
    %v36 = hw.constant 1 : i2
    cf.br ^bb4(%v30, %v20, %v36 : i8, !hw.union<a: i1, b: i8>, i2)
  ^bb4(%v33: i8, %v34: !hw.union<a: i1, b: i8>, %v35: i2):
    cf.cond_br %v23, ^bb7, ^bb6
  ^bb7:
    cf.br ^bb6
  ^bb6:
    %v37 = comb.mux %v23, %v23, %v23 : i1
    %v38 = comb.add %v33, %v32 : i8
    %v39 = hw.union_create "b", %v33 : !hw.union<a: i1, b: i8>
    %v40 = comb.icmp sle %v38, %v31 : i8
    cf.cond_br %v40, ^bb4(%v38, %v39, %v36 : i8, !hw.union<a: i1, b: i8>, i2), ^bb5
  ^bb5:
    cf.cond_br %v23, ^bb9, ^bb10
  ^bb9:
    %v42 = hw.constant true
    %v43 = comb.mux %v42, %p3, %p3 : !hw.array<4xi8>
    %v44 = hw.constant 0 : i32
    %v45 = hw.constant 1 : i32
    %v46 = hw.constant 1 : i32
    %v50 = hw.union_create "a", %v42 : !hw.union<a: i1, b: i8>
    cf.br ^bb11(%v44, %v50, %p2 : i32, !hw.union<a: i1, b: i8>, i8)
  ^bb10:
    cf.cond_br %v23, ^bb15, ^bb14(%p0, %p1 : !hw.struct<a: i1, b: i8>, i3)
  ^bb11(%v47: i32, %v48: !hw.union<a: i1, b: i8>, %v49: i8):
    %v51 = comb.icmp ult %v47, %v45 : i32
    cf.cond_br %v51, ^bb13, ^bb12
  ^bb13:
    %v52 = hw.constant true
    %v53 = comb.mux %v52, %v42, %v23 : i1
    %v54 = comb.icmp ne %v52, %v42 : i1
    %v55 = comb.add %v47, %v46 : i32
    cf.br ^bb11(%v55, %v22, %v32 : i32, !hw.union<a: i1, b: i8>, i8)
  ^bb12:
    cf.br ^bb8(%v23 : i1)
  ^bb15:
    cf.br ^bb14(%p0, %v27 : !hw.struct<a: i1, b: i8>, i3)
  ^bb14(%v56: !hw.struct<a: i1, b: i8>, %v57: i3):
    cf.cond_br %v23, ^bb16, ^bb16
  ^bb16:
    cf.br ^bb8(%v23 : i1)
  ^bb8(%v41: i1):
    %v58 = hw.constant false
    vesk.yield %v23, %v58 : i1, i1
  }
  vesk.process {
    %v60 = vesk.prb %v25 : i1
    %v61 = hw.struct_inject %p0["b"], %p2 : !hw.struct<a: i1, b: i8>
    vesk.halt
  }
  %v80 = vesk.combinational -> !hw.array<2xi8> {
    %v62 = vesk.prb %v25 : i1
    vesk.drv %v25, %v62 after %v19 : i1
    %v63 = comb.add %v27, %p1 : i3
    %v65 = hw.constant true
    %v64 = hw.struct_create (%v65, %p2) : !hw.struct<a: i1, b: i8>
    %v66 = comb.mux %v23, %v64, %p0 : !hw.struct<a: i1, b: i8>
    %v67 = hw.struct_extract %v64["b"] : !hw.struct<a: i1, b: i8>
    %v68 = hw.constant 0 : i8
    %v69 = hw.constant 8 : i8
    %v70 = hw.constant 1 : i8
    cf.br ^bb17(%v68 : i8)
  ^bb17(%v71: i8):
    %v72 = comb.icmp slt %v71, %v69 : i8
    cf.cond_br %v72, ^bb19, ^bb18
  ^bb19:
    %v73 = hw.constant true
    vesk.drv %v25, %v73 after %v17 : i1
    cf.cond_br %v65, ^bb20, ^bb21
  ^bb20:
    %v74 = comb.add %v71, %v70 : i8
    cf.br ^bb17(%v74 : i8)
  ^bb21:
    %v75 = comb.add %v71, %v70 : i8
    cf.br ^bb17(%v75 : i8)
  ^bb18:
    %v76 = hw.constant 10 : i4
    %v77:2 = func.call @f60_0(%v69, %v64, %v76) : (i8, !hw.struct<a: i1, b: i8>, i4) -> (i8, i1)
    cf.cond_br %v77#1, ^bb22, ^bb23
  ^bb22:
    %v78 = hw.array_create %v68, %v69 : i8
    vesk.yield %v78 : !hw.array<2xi8>
  ^bb23:
    %v79 = hw.array_create %v77#0, %p2 : i8
    vesk.yield %v79 : !hw.array<2xi8>
  }
  %v101:2 = vesk.combinational -> !hw.struct<a: i1, b: i8>, i1 {
    vesk.drv %v26, %p2 after %v18 : i8
    %v84 = scf.if %v59#0 -> (i8) {
      %v81 = hw.constant 3 : i8
      scf.yield %v81 : i8
    } else {
      %v82 = vesk.sig.struct_extract %v24["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
      %v83 = vesk.sig.struct_extract %v21["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
      vesk.drv %v25, %v59#0 after %v18 : i1
      scf.yield %p2 : i8
    }
    %v85 = hw.constant 1 : i8
    %v86 = comb.or %p2, %v85 : i8
    %v87 = hw.struct_extract %p0["a"] : !hw.struct<a: i1, b: i8>
    vesk.drv %v21, %v22 after %v17 : !hw.union<a: i1, b: i8>
    %v88 = hw.constant true
    %v91 = scf.if %v88 -> (i2) {
      %v89 = hw.constant 1 : i2
      vesk.drv %v28, %v89 after %v17 : i2
      vesk.drv %v25, %v59#0 after %v17 : i1
      scf.yield %v89 : i2
    } else {
      vesk.drv %v26, %p2 after %v19 if %v88 : i8
      %v90 = hw.constant 1 : i2
      scf.yield %v90 : i2
    }
    scf.if %v23 {
      %v92 = vesk.sig.struct_extract %v21["b"] : !vesk.ref<!hw.union<a: i1, b: i8>>
      %v94 = scf.if %v59#0 -> (i2) {
        scf.yield %v91 : i2
      } else {
        %v93 = vesk.prb %v92 : i8
        scf.yield %v91 : i2
      }
      scf.yield
    } else {
      %v99 = scf.if %v23 -> (!hw.union<a: i1, b: i8>) {
        %v95 = hw.constant true
        vesk.drv %v25, %v95 after %v17 : i1
        scf.yield %v20 : !hw.union<a: i1, b: i8>
      } else {
        %v96 = vesk.sig.struct_extract %v21["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
        %v97 = vesk.prb %v24 : !hw.union<a: i1, b: i8>
        %v98 = vesk.sig.struct_extract %v24["a"] : !vesk.ref<!hw.union<a: i1, b: i8>>
        scf.yield %v29 : !hw.union<a: i1, b: i8>
      }
      vesk.drv %v21, %v99 after %v19 : !hw.union<a: i1, b: i8>
      %v100 = hw.array_inject %p3[%v91], %v85 : !hw.array<4xi8>, i2
      scf.yield
    }
    vesk.yield %p0, %v87 : !hw.struct<a: i1, b: i8>, i1
  }
  vesk.drv %v26, %p2 after %v18 : i8
  vesk.drv %v21, %v20 after %v19 if %v59#1 : !hw.union<a: i1, b: i8>
  %v102 = vesk.prb %v21 : !hw.union<a: i1, b: i8>
  %v103 = vesk.prb %v24 : !hw.union<a: i1, b: i8>
  %v104 = vesk.prb %v25 : i1
  %v105 = vesk.prb %v26 : i8
  %v106 = vesk.prb %v28 : i2
  %v107 = vesk.prb %v28 : i2
  %zm60_0_2 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %zm60_0_4 = hw.constant 0 : i8
  %zm60_0_3 = vesk.sig %zm60_0_4 : i8
  vesk.drv %zm60_0_3, %zm60_0_1 after %zm60_0_2 : i8
  %zm60_0_5 = hw.constant 9223372036854775807 : i64
  %zm60_0_6 = vesk.sig.extract %zm60_0_3 from %zm60_0_5 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %zm60_0_7 = hw.constant 0 : i64
  %zm60_0_8 = vesk.sig.extract %zm60_0_6 from %zm60_0_7 : (!vesk.ref<i4>, i64) -> !vesk.ref<i1>
  %zm60_0_9 = comb.extract %zm60_0_1 from 0 : (i8) -> i1
  vesk.drv %zm60_0_8, %zm60_0_9 after %zm60_0_2 : i1
  %zm60_0_10 = hw.constant -1 : i64
  %zm60_0_11 = vesk.sig.extract %zm60_0_3 from %zm60_0_10 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %zm60_0_12 = hw.constant 0 : i64
  %zm60_0_13 = vesk.sig.extract %zm60_0_11 from %zm60_0_12 : (!vesk.ref<i4>, i64) -> !vesk.ref<i1>
  %zm60_0_14 = vesk.prb %zm60_0_13 : i1
  %zm60_0_15 = hw.constant -1 : i64
  %zm60_0_16 = vesk.sig.extract %zm60_0_3 from %zm60_0_15 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
  %zm60_0_17 = hw.constant 4294967300 : i64
  %zm60_0_18 = vesk.sig.extract %zm60_0_16 from %zm60_0_17 : (!vesk.ref<i4>, i64) -> !vesk.ref<i1>
  %zm60_0_19 = vesk.prb %zm60_0_18 : i1
  %zm60_0_22 = vesk.sig.extract %zm60_0_3 from %zm60_0_20 : (!vesk.ref<i8>, i8) -> !vesk.ref<i4>
  %zm60_0_23 = vesk.sig.extract %zm60_0_22 from %zm60_0_21 : (!vesk.ref<i4>, i8) -> !vesk.ref<i1>
  %zm60_0_24 = vesk.prb %zm60_0_23 : i1
  %zm60_0_25 = vesk.process -> i4 {
    cf.br ^zm60_0_body
  ^zm60_0_body:
    %zm60_0_26 = hw.constant -1 : i64
    %zm60_0_27 = vesk.sig.extract %zm60_0_3 from %zm60_0_26 : (!vesk.ref<i8>, i64) -> !vesk.ref<i4>
    %zm60_0_29 = comb.extract %zm60_0_1 from 4 : (i8) -> i4
    vesk.drv %zm60_0_27, %zm60_0_29 after %zm60_0_2 : i4
    %zm60_0_28 = vesk.prb %zm60_0_27 : i4
    vesk.wait yield (%zm60_0_28 : i4), (%zm60_0_1 : i8), ^zm60_0_body
  }
  hw.output %v102, %v103, %v104, %v105, %v106, %zm60_0_14, %zm60_0_19, %zm60_0_24, %zm60_0_25 : !hw.union<a: i1, b: i8>, !hw.union<a: i1, b: i8>, i1, i8, i2, i1, i1, i1, i4
}
