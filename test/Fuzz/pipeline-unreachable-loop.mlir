// RUN: korvel-opt %s --vesk-to-structural | FileCheck %s

// A random module on which the pipeline crashed (and, on other such modules,
// hung): the first cleanup after signal hoisting meets blocks that a constant
// branch made unreachable, holding the rest of a counted loop, and MLIR's
// top-down canonicalization then reads a block argument that
// cf::BranchOp::canonicalize had freed (see
// fuzz/upstream/canonicalize-top-down-use-after-free.mlir). The loop never
// runs past its first test, so the drive in it is never enabled, and the
// process that only probes goes away.

// CHECK-LABEL: hw.module @unreachable_loop
// CHECK-NOT:     vesk.process
// CHECK:         vesk.combinational -> !hw.array<4xi8>, !hw.struct<a: i1, b: i8> {
// CHECK:           [[A:%.+]] = hw.array_create %p3, %p3, %p3, %p3 : i8
// CHECK-NOT:       cf.
// CHECK:           vesk.yield [[A]], %p0 : !hw.array<4xi8>, !hw.struct<a: i1, b: i8>
// CHECK-NOT:     vesk.process
hw.module @unreachable_loop(%p0: !hw.struct<a: i1, b: i8>, %p1: i4, %p2: i2, %p3: i8) {
  %v7 = vesk.constant_time #vesk.time<0ns, 1d, 0e>
  %v8 = vesk.constant_time #vesk.time<1ns, 0d, 0e>
  %v10 = hw.constant true
  %v9 = hw.struct_create (%v10, %p3) : !hw.struct<a: i1, b: i8>
  %v11 = vesk.sig %v9 : !hw.struct<a: i1, b: i8>
  %v12 = hw.constant true
  %v13 = vesk.sig name "s1" %v12 : i1
  %v14 = vesk.sig name "s2" %v12 : i1
  %v15 = hw.union_create "a", %v10 : !hw.union<a: i1, b: i8>
  %v16 = vesk.sig %v15 : !hw.union<a: i1, b: i8>
  %v17 = vesk.prb %v13 : i1
  %v48:2 = vesk.combinational -> !hw.array<4xi8>, !hw.struct<a: i1, b: i8> {
    %v20 = comb.add %v12, %v17, %v17 : i1
    %v21 = hw.constant 0 : i32
    %v22 = hw.constant 8 : i32
    %v23 = hw.constant 1 : i32
    %v26 = hw.constant 5 : i3
    cf.br ^bb1(%v21, %v26 : i32, i3)
  ^bb1(%v24: i32, %v25: i3):
    %v27 = comb.icmp ugt %v24, %v22 : i32
    cf.cond_br %v27, ^bb3, ^bb2
  ^bb3:
    %v28 = hw.constant 1 : i32
    %v29 = hw.constant 1024 : i32
    %v30 = hw.constant 2 : i32
    cf.br ^bb4(%v28 : i32)
  ^bb4(%v31: i32):
    %v32 = comb.icmp eq %v31, %v29 : i32
    cf.cond_br %v32, ^bb6, ^bb5
  ^bb6:
    %v33 = hw.constant 170 : i32
    %v36 = hw.array_create %p3, %p3, %p3, %p3 : i8
    cf.cond_br %v32, ^bb7(%v36 : !hw.array<4xi8>), ^bb7(%v36 : !hw.array<4xi8>)
  ^bb7(%v35: !hw.array<4xi8>):
    %v37 = comb.add %v31, %v30 : i32
    cf.br ^bb4(%v37 : i32)
  ^bb5:
    %v41:2 = scf.if %v20 -> (i8, !hw.struct<a: i1, b: i8>) {
      scf.yield %p3, %p0 : i8, !hw.struct<a: i1, b: i8>
    } else {
      scf.yield %p3, %v9 : i8, !hw.struct<a: i1, b: i8>
    }
    %v42 = hw.constant true
    cf.cond_br %v42, ^bb2, ^bb8
  ^bb8:
    vesk.drv %v13, %v12 after %v7 if %v10 : i1
    %v43 = comb.add %v24, %v23 : i32
    cf.br ^bb1(%v43, %v25 : i32, i3)
  ^bb2:
    %v45 = hw.union_create "a", %v12 : !hw.union<a: i1, b: i8>
    cf.cond_br %v17, ^bb10, ^bb9(%v45 : !hw.union<a: i1, b: i8>)
  ^bb10:
    %v46 = hw.union_create "a", %v12 : !hw.union<a: i1, b: i8>
    cf.br ^bb9(%v46 : !hw.union<a: i1, b: i8>)
  ^bb9(%v44: !hw.union<a: i1, b: i8>):
    %v47 = hw.array_create %p3, %p3, %p3, %p3 : i8
    vesk.yield %v47, %p0 : !hw.array<4xi8>, !hw.struct<a: i1, b: i8>
  }
  vesk.process {
    cf.br ^bb11
  ^bb11:
    %v49 = vesk.prb %v13 : i1
    %v50 = vesk.prb %v14 : i1
    vesk.wait (%v49, %v50 : i1, i1), ^bb12
  ^bb12:
    %v51 = vesk.prb %v13 : i1
    %v52 = hw.constant true
    %v53 = comb.xor %v49, %v52 : i1
    %v54 = comb.and %v53, %v51 : i1
    %v55 = vesk.prb %v14 : i1
    %v56 = comb.xor %v50, %v52 : i1
    %v57 = comb.and %v56, %v55 : i1
    %v58 = comb.or %v54, %v57 : i1
    cf.cond_br %v58, ^bb13, ^bb11
  ^bb13:
    %v59 = vesk.prb %v14 : i1
    cf.cond_br %v59, ^bb14, ^bb15
  ^bb14:
    cf.br ^bb11
  ^bb15:
    %v60 = hw.constant false
    cf.br ^bb11
  }
}
