//===- Comb.td - the combinational logic dialect -----------*- tablegen -*-===//
#ifndef KORVEL_COMB_TD
#define KORVEL_COMB_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/CommonAttrConstraints.td"
include "mlir/IR/CommonTypeConstraints.td"
include "mlir/IR/EnumAttr.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"

def CombDialect : Dialect {
  let name = "comb";
  let cppNamespace = "::korvel::comb";
  let summary = "Combinational logic on integers";
  let hasConstantMaterializer = 1;
  let dependentDialects = ["::korvel::hw::HWDialect"];
}

class CombOp<string mnemonic, list<Trait> traits = []>
    : Op<CombDialect, mnemonic, !listconcat(traits, [Pure])>;

// Variadic bitwise and arithmetic operations. `bin` marks the two-state form.
class VariadicOp<string mnemonic, list<Trait> traits = []>
    : CombOp<mnemonic, !listconcat(traits, [SameOperandsAndResultType])> {
  let arguments = (ins Variadic<AnySignlessInteger>:$inputs, UnitAttr:$twoState);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = "(`bin` $twoState^)? $inputs attr-dict `:` type($result)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$lhs, "::mlir::Value":$rhs,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, lhs.getType(), ::mlir::ValueRange{lhs, rhs},
            twoState);
    }]>,
    OpBuilder<(ins "::mlir::ValueRange":$inputs,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, inputs.front().getType(), inputs, twoState);
    }]>
  ];
}

def AddOp : VariadicOp<"add", [Commutative]>;
def AndOp : VariadicOp<"and", [Commutative]>;
def OrOp : VariadicOp<"or", [Commutative]>;
def XorOp : VariadicOp<"xor", [Commutative]>;

class ShiftOp<string mnemonic> : CombOp<mnemonic, [SameOperandsAndResultType]> {
  let arguments = (ins AnySignlessInteger:$lhs, AnySignlessInteger:$rhs,
                       UnitAttr:$twoState);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat =
      "(`bin` $twoState^)? $lhs `,` $rhs attr-dict `:` type($result)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$lhs, "::mlir::Value":$rhs,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, lhs.getType(), lhs, rhs, twoState);
    }]>
  ];
}

def ShlOp : ShiftOp<"shl">;
def ShrUOp : ShiftOp<"shru">;

def MuxOp : CombOp<"mux", [AllTypesMatch<["trueValue", "falseValue", "result"]>]> {
  let summary = "choose between two values";
  let arguments = (ins I1:$cond, AnyType:$trueValue, AnyType:$falseValue,
                       UnitAttr:$twoState);
  let results = (outs AnyType:$result);
  let assemblyFormat = "(`bin` $twoState^)? $cond `,` $trueValue `,` "
                       "$falseValue attr-dict `:` type($result)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$cond, "::mlir::Value":$trueValue,
                   "::mlir::Value":$falseValue,
                   CArg<"bool", "false">:$twoState), [{
      build($_builder, $_state, trueValue.getType(), cond, trueValue,
            falseValue, twoState);
    }]>
  ];
}

def ConcatOp : CombOp<"concat", [DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "concatenate integers, the first operand most significant";
  let arguments = (ins Variadic<AnySignlessInteger>:$inputs);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let hasVerifier = 1;
}

def ExtractOp : CombOp<"extract"> {
  let summary = "a run of bits of an integer, from a low bit";
  let arguments = (ins AnySignlessInteger:$input, I32Attr:$lowBit);
  let results = (outs AnySignlessInteger:$result);
  let assemblyFormat =
      "$input `from` $lowBit attr-dict `:` functional-type($input, $result)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let hasVerifier = 1;
}

def ICmpPredicateEQ  : I64EnumAttrCase<"eq", 0>;
def ICmpPredicateNE  : I64EnumAttrCase<"ne", 1>;
def ICmpPredicateSLT : I64EnumAttrCase<"slt", 2>;
def ICmpPredicateSLE : I64EnumAttrCase<"sle", 3>;
def ICmpPredicateSGT : I64EnumAttrCase<"sgt", 4>;
def ICmpPredicateSGE : I64EnumAttrCase<"sge", 5>;
def ICmpPredicateULT : I64EnumAttrCase<"ult", 6>;
def ICmpPredicateULE : I64EnumAttrCase<"ule", 7>;
def ICmpPredicateUGT : I64EnumAttrCase<"ugt", 8>;
def ICmpPredicateUGE : I64EnumAttrCase<"uge", 9>;
def ICmpPredicate : I64EnumAttr<"ICmpPredicate", "integer comparison predicate",
    [ICmpPredicateEQ, ICmpPredicateNE, ICmpPredicateSLT, ICmpPredicateSLE,
     ICmpPredicateSGT, ICmpPredicateSGE, ICmpPredicateULT, ICmpPredicateULE,
     ICmpPredicateUGT, ICmpPredicateUGE]> {
  let cppNamespace = "::korvel::comb";
}

def ICmpOp : CombOp<"icmp", [AllTypesMatch<["lhs", "rhs"]>]> {
  let summary = "compare two integers";
  let arguments = (ins ICmpPredicate:$predicate, AnySignlessInteger:$lhs,
                       AnySignlessInteger:$rhs, UnitAttr:$twoState);
  let results = (outs I1:$result);
  let assemblyFormat = "(`bin` $twoState^)? $predicate $lhs `,` $rhs attr-dict "
                       "`:` type($lhs)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let extraClassDeclaration = [{
    /// The predicate that holds exactly when `predicate` does not.
    static ICmpPredicate getNegatedPredicate(ICmpPredicate predicate);
    /// The predicate that holds for (rhs, lhs) when `predicate` holds for
    /// (lhs, rhs).
    static ICmpPredicate getSwappedPredicate(ICmpPredicate predicate);
  }];
}

#endif // KORVEL_COMB_TD
