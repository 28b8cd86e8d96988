// MLIR 22's canonicalizer reads a freed block argument on this function,
// which holds only upstream ops; Debian's mlir-opt crashes on it:
//
//   mlir-opt-22 --canonicalize canonicalize-top-down-use-after-free.mlir
//
// valgrind: an invalid read in Value::getDefiningOp under
// RewriterBase::eraseOp, of a block argument freed by Block::erase under
// RewriterBase::inlineBlockBefore in cf::BranchOp::canonicalize. The same
// fault crashes or hangs the vesk-to-structural pipeline's canonicalize on
// some valid modules (blocks made unreachable by a constant branch, holding
// a counted loop). With canonicalize{top-down=false} it does not occur on
// any of the reproducers.
func.func @f(%p0: i4, %p4: i4, %m: memref<i4>) -> i4 {
  %9 = memref.load %m[] : memref<i4>
  %true = arith.constant true
  cf.br ^bb3
^bb3:
  cf.br ^bb4
^bb4:
  cf.cond_br %true, ^bb5, ^bb6
^bb5:
  cf.br ^bb7
^bb6:
  cf.br ^bb7
^bb7:
  %false_0 = arith.constant false
  cf.br ^bb8(%false_0 : i1)
^bb8(%26: i1):
  cf.cond_br %26, ^bb9, ^bb10
^bb9:
  %c0_i32 = arith.constant 0 : i32
  %c3_i32 = arith.constant 3 : i32
  cf.br ^bb11(%c0_i32 : i32)
^bb10:
  return %9 : i4
^bb11(%29: i32):
  %30 = arith.cmpi ne, %29, %c3_i32 : i32
  cf.cond_br %30, ^bb12, ^bb15
^bb12:
  memref.store %p4, %m[] : memref<i4>
  %34 = arith.addi %29, %c0_i32 : i32
  cf.br ^bb11(%34 : i32)
^bb15:
  return %p0 : i4
}
