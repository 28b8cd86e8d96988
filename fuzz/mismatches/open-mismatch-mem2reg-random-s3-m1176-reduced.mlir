// Triage: vesk-mem2reg alone differs from its input (random_ir seed 3,
// module m1176, reduced). In mem2reg's output the process wakes from its
// wait on (%v33, %v35, %v23) where the input does not, and then drives
// %s4 from %p1. The observed value that matters is %v35, a counter-loop
// block argument that mem2reg routes across the earlier delayed wait of the
// loop; the wait then observes the routed argument. Either the routing
// across waits or the simulator's recomputation of a block argument around
// that cycle is wrong; not settled.
// korvel-opt --pass-pipeline='builtin.module(hw.module(vesk-mem2reg))' IN -o OUT
// korvel-sim --compare IN OUT --top m1176_0 --random 1 --steps 20
hw.module @m1176_0(%p0: i3, %p1: !hw.struct<a: i1, b: i8>, %p2: i2, %p3: i4, %p4: i1) -> (i1, i8, i1, !hw.struct<a: i1, b: i8>, i1, !hw.struct<a: i1, b: i8>, i4) {
  %v1 = vesk.constant_time #vesk.time<0ns, 0d, 1e>
  %v2 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v3 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v4 = hw.constant false
  %v5 = vesk.sig name "s0" %v4 : i1
  %v6 = arith.constant 0.0 : f32
  %v7 = vesk.sig name "s1" %v6 : f32
  %v9 = hw.constant 3 : i8
  %v8 = hw.struct_create (%v4, %v9) : !hw.struct<a: i1, b: i8>
  %v10 = vesk.sig name "s2" %v8 : !hw.struct<a: i1, b: i8>
  %v11 = vesk.sig %p4 : i1
  %v12 = hw.struct_create (%v4, %v9) : !hw.struct<a: i1, b: i8>
  %v13 = vesk.sig name "s4" %v12 : !hw.struct<a: i1, b: i8>
  %v14 = arith.constant 0.0 : f32
  %v15 = vesk.sig name "s5" %v14 : f32
  %v16 = hw.constant 2 : i4
  %v17 = vesk.sig name "s6" %v16 : i4
  %v18 = hw.constant true
  %v19 = vesk.prb %v11 : i1
  vesk.process {
    %v22 = hw.constant -3 : i32
    %v23 = hw.constant -3 : i32
    %v24 = hw.constant 2 : i32
    cf.br ^bb1(%v22 : i32)
  ^bb1(%v25: i32):
    %v26 = comb.icmp ne %v25, %v23 : i32
    cf.cond_br %v26, ^bb3, ^bb2
  ^bb3:
    %v29 = hw.constant true
    cf.cond_br %v29, ^bb4, ^bb5
  ^bb4:
    %v30 = comb.add %v25, %v24 : i32
    cf.br ^bb1(%v30 : i32)
  ^bb5:
    %v31 = comb.add %v25, %v24 : i32
    cf.br ^bb1(%v31 : i32)
  ^bb2:
    %v32 = hw.constant 1 : i8
    %v33 = hw.constant 4 : i8
    %v34 = hw.constant -1 : i8
    cf.br ^bb6(%v32, %v23 : i8, i32)
  ^bb6(%v35: i8, %v36: i32):
    %v37 = comb.icmp sle %v35, %v33 : i8
    cf.cond_br %v37, ^bb8, ^bb7
  ^bb8:
    %v39 = comb.add %v35, %v34 : i8
    cf.br ^bb6(%v39, %v25 : i8, i32)
  ^bb7:
    %v40 = hw.constant 0 : i32
    %v41 = hw.constant 1024 : i32
    %v42 = hw.constant -1 : i32
    %v46 = hw.constant 5 : i8
    %v45 = hw.array_create %v46, %v33 : i8
    cf.br ^bb9(%v40, %v45 : i32, !hw.array<2xi8>)
  ^bb9(%v43: i32, %v44: !hw.array<2xi8>):
    %v47 = comb.icmp ugt %v43, %v41 : i32
    cf.cond_br %v47, ^bb10, ^bb11
  ^bb11:
    vesk.wait delay %v3, (%v46 : i8), ^bb12
  ^bb12:
    %v49 = hw.constant 0 : i2
    %v51 = comb.add %v43, %v42 : i32
    cf.br ^bb9(%v51, %v45 : i32, !hw.array<2xi8>)
  ^bb10:
    vesk.wait (%v35 : i8), ^bb13
  ^bb13:
    vesk.drv %v13, %p1 after %v2 : !hw.struct<a: i1, b: i8>
    cf.cond_br %v4, ^bb15, ^bb16
  ^bb15:
    %v54 = scf.if %v18 -> (!hw.struct<a: i1, b: i8>) {
      scf.yield %v12 : !hw.struct<a: i1, b: i8>
    } else {
      scf.yield %v8 : !hw.struct<a: i1, b: i8>
    }
    %v55 = hw.union_create "b", %v32 : !hw.union<a: i1, b: i8>
    cf.br ^bb14(%v55 : !hw.union<a: i1, b: i8>)
  ^bb16:
    %v56 = hw.union_create "b", %v9 : !hw.union<a: i1, b: i8>
    cf.br ^bb14(%v56 : !hw.union<a: i1, b: i8>)
  ^bb14(%v52: !hw.union<a: i1, b: i8>):
    vesk.halt
  }
  %v57 = vesk.prb %v5 : i1
  %v58 = vesk.prb %v10 : !hw.struct<a: i1, b: i8>
  %v59 = vesk.prb %v11 : i1
  %v60 = vesk.prb %v13 : !hw.struct<a: i1, b: i8>
  %v61 = vesk.prb %v17 : i4
  hw.output %v19, %v9, %v57, %v58, %v59, %v60, %v61 : i1, i8, i1, !hw.struct<a: i1, b: i8>, i1, !hw.struct<a: i1, b: i8>, i4
}
