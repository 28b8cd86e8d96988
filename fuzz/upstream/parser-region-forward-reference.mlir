// MLIR 22's parser frees the region of an op whose declarative-format
// parser fails, while a forward reference from outside that region still
// points at a value defined inside it; the ops that hold the reference then
// write to freed memory when they are destroyed. Upstream ops only:
//
//   valgrind mlir-opt-22 --allow-unregistered-dialect parser-region-forward-reference.mlir
//
// reports invalid writes in Operation::dropAllReferences; without valgrind
// glibc sometimes aborts at exit ("malloc(): unsorted double linked list
// corrupted"). The input is invalid (an undefined block), so this needs a
// malformed file; vesk.process, vesk.combinational and vesk.final, whose
// parsers are generated the same way, show it too.
"test.use"(%a) : (i8) -> ()
%t = tensor.generate {
^bb0(%i: index):
  %s = "test.use2"(%a) : (i8) -> i8
^low:
  %a = arith.constant 0 : i8
  cf.br ^body
} : tensor<4xi8>
