//===- HW.td - the hardware structure dialect --------------*- tablegen -*-===//
//
// Modules, constants and the aggregate types (arrays, structs, unions) with
// their constructors and accessors.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_HW_TD
#define KORVEL_HW_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/CommonAttrConstraints.td"
include "mlir/IR/CommonTypeConstraints.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/IR/RegionKindInterface.td"
include "mlir/IR/SymbolInterfaces.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"

def HWDialect : Dialect {
  let name = "hw";
  let cppNamespace = "::korvel::hw";
  let summary = "Hardware modules, constants and aggregate types";
  let useDefaultTypePrinterParser = 1;
  let hasConstantMaterializer = 1;
  let extraClassDeclaration = [{
    void registerTypes();
  }];
}

//===----------------------------------------------------------------------===//
// Types
//===----------------------------------------------------------------------===//

class HWType<string name, string typeMnemonic, list<Trait> traits = []>
    : TypeDef<HWDialect, name, traits> {
  let mnemonic = typeMnemonic;
}

def ArrayType : HWType<"Array", "array"> {
  let summary = "packed array";
  let parameters = (ins "::mlir::Type":$elementType, "uint64_t":$numElements);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "uint64_t":$numElements), [{
      return $_get(elementType.getContext(), elementType, numElements);
    }]>
  ];
  let extraClassDeclaration = [{
    uint64_t getSize() const { return getNumElements(); }
  }];
}

def UnpackedArrayType : HWType<"UnpackedArray", "uarray"> {
  let summary = "unpacked array";
  let parameters = (ins "::mlir::Type":$elementType, "uint64_t":$numElements);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$elementType,
                                        "uint64_t":$numElements), [{
      return $_get(elementType.getContext(), elementType, numElements);
    }]>
  ];
  let extraClassDeclaration = [{
    uint64_t getSize() const { return getNumElements(); }
  }];
}

class HWFieldListType<string name, string typeMnemonic>
    : HWType<name, typeMnemonic> {
  let parameters = (ins
      ArrayRefParameter<"::korvel::hw::FieldInfo", "fields">:$elements);
  let hasCustomAssemblyFormat = 1;
  let genVerifyDecl = 1;
  let extraClassDeclaration = [{
    /// Index of the field called `name`, if there is one.
    std::optional<unsigned> getFieldIndex(::llvm::StringRef name) const;
    std::optional<unsigned> getFieldIndex(::mlir::StringAttr name) const {
      return getFieldIndex(name.getValue());
    }
    /// Type of the field called `name`, or null.
    ::mlir::Type getFieldType(::llvm::StringRef name) const;
  }];
}

def StructType : HWFieldListType<"Struct", "struct"> {
  let summary = "struct with ordered, named fields";
}

def UnionType : HWFieldListType<"Union", "union"> {
  let summary = "union of named fields; as wide as its widest field";
}

def TypeAliasType : HWType<"TypeAlias", "typealias"> {
  let summary = "named alias of another type";
  let parameters = (ins "::mlir::StringAttr":$name, "::mlir::Type":$innerType);
  let assemblyFormat = "`<` $name `,` $innerType `>`";
}

//===----------------------------------------------------------------------===//
// Operations
//===----------------------------------------------------------------------===//

class HWOp<string mnemonic, list<Trait> traits = []>
    : Op<HWDialect, mnemonic, traits>;

def HWModuleOp : HWOp<"module", [
    IsolatedFromAbove, Symbol, SingleBlockImplicitTerminator<"OutputOp">,
    DeclareOpInterfaceMethods<RegionKindInterface>,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmBlockArgumentNames"]>
  ]> {
  let summary = "hardware module";
  let description = [{
    The body is a graph region: values may be used before they are defined.
    Its block arguments are the input ports; `hw.output` gives the outputs.
  }];
  let arguments = (ins SymbolNameAttr:$sym_name,
                       TypeAttrOf<FunctionType>:$module_type,
                       OptionalAttr<StrArrayAttr>:$port_names);
  let regions = (region SizedRegion<1>:$body);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::llvm::StringRef":$name,
                   "::mlir::TypeRange":$inputs,
                   "::mlir::TypeRange":$outputs,
                   CArg<"::llvm::ArrayRef<::llvm::StringRef>", "{}">:$portNames)>
  ];
  let extraClassDeclaration = [{
    ::mlir::Block *getBodyBlock() { return &getBody().front(); }
    OutputOp getOutputOp();
  }];
}

def OutputOp : HWOp<"output", [Terminator, HasParent<"HWModuleOp">, Pure,
                                ReturnLike]> {
  let summary = "the output values of a module";
  let arguments = (ins Variadic<AnyType>:$outputs);
  let builders = [OpBuilder<(ins), "build($_builder, $_state, ::mlir::ValueRange());">];
  let assemblyFormat = "($outputs^ `:` type($outputs))? attr-dict";
  let hasVerifier = 1;
}

def ConstantOp : HWOp<"constant", [
    ConstantLike, Pure,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "integer constant";
  let arguments = (ins APIntAttr:$value);
  let results = (outs AnySignlessInteger:$result);
  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "const ::llvm::APInt &":$value)>,
    OpBuilder<(ins "::mlir::Type":$type, "int64_t":$value)>,
    OpBuilder<(ins "::mlir::IntegerAttr":$value)>
  ];
}

def BitcastOp : HWOp<"bitcast", [Pure]> {
  let summary = "reinterpret the bits of a value as another type";
  let arguments = (ins AnyType:$input);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$input attr-dict `:` functional-type($input, $result)";
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let hasVerifier = 1;
}

def ArrayGetOp : HWOp<"array_get", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "one element of an array";
  let arguments = (ins Type<CPred<"::llvm::isa<::korvel::hw::ArrayType>($_self)">,
                            "array">:$input,
                       AnySignlessInteger:$index);
  let results = (outs AnyType:$result);
  let assemblyFormat =
      "$input `[` $index `]` attr-dict `:` type($input) `,` type($index)";
  let hasCanonicalizer = 1;
}

def ArraySliceOp : HWOp<"array_slice", [Pure]> {
  let summary = "a run of elements of an array, from a low index";
  let arguments = (ins Type<CPred<"::llvm::isa<::korvel::hw::ArrayType>($_self)">,
                            "array">:$input,
                       AnySignlessInteger:$lowIndex);
  let results = (outs Type<CPred<"::llvm::isa<::korvel::hw::ArrayType>($_self)">,
                           "array">:$result);
  let assemblyFormat = "$input `[` $lowIndex `]` attr-dict `:` "
                       "`(` type($input) `,` type($lowIndex) `)` `->` type($result)";
  let hasVerifier = 1;
}

def ArrayInjectOp : HWOp<"array_inject", [Pure,
    AllTypesMatch<["input", "result"]>]> {
  let summary = "an array with one element replaced";
  let arguments = (ins Type<CPred<"::llvm::isa<::korvel::hw::ArrayType>($_self)">,
                            "array">:$input,
                       AnySignlessInteger:$index, AnyType:$element);
  let results = (outs AnyType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def ArrayCreateOp : HWOp<"array_create", [Pure, SameTypeOperands,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "an array from its elements, highest index first";
  let arguments = (ins Variadic<AnyType>:$inputs);
  let results = (outs AnyType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def ArrayConcatOp : HWOp<"array_concat", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "arrays joined, the first operand at the highest indices";
  let arguments = (ins Variadic<Type<
      CPred<"::llvm::isa<::korvel::hw::ArrayType>($_self)">, "array">>:$inputs);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$inputs attr-dict `:` type($inputs)";
  let hasVerifier = 1;
}

def StructCreateOp : HWOp<"struct_create", [Pure]> {
  let summary = "a struct from its fields, in order";
  let arguments = (ins Variadic<AnyType>:$fields);
  let results = (outs Type<CPred<"::llvm::isa<::korvel::hw::StructType>($_self)">,
                           "struct">:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def StructExtractOp : HWOp<"struct_extract", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "one field of a struct";
  let arguments = (ins Type<CPred<"::llvm::isa<::korvel::hw::StructType>($_self)">,
                            "struct">:$input,
                       StrAttr:$fieldName);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$input `[` $fieldName `]` attr-dict `:` type($input)";
  let hasVerifier = 1;
  let hasFolder = 1;
  let hasCanonicalizer = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "unsigned":$fieldIndex)>
  ];
  let extraClassDeclaration = [{
    unsigned getFieldIndex();
  }];
}

def StructInjectOp : HWOp<"struct_inject", [Pure,
    AllTypesMatch<["input", "result"]>]> {
  let summary = "a struct with one field replaced";
  let arguments = (ins Type<CPred<"::llvm::isa<::korvel::hw::StructType>($_self)">,
                            "struct">:$input,
                       StrAttr:$fieldName, AnyType:$newValue);
  let results = (outs AnyType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::llvm::StringRef":$fieldName,
                   "::mlir::Value":$newValue), [{
      build($_builder, $_state, input.getType(), input,
            $_builder.getStringAttr(fieldName), newValue);
    }]>
  ];
  let extraClassDeclaration = [{
    unsigned getFieldIndex();
  }];
}

def UnionCreateOp : HWOp<"union_create", [Pure]> {
  let summary = "a union holding one of its fields";
  let arguments = (ins StrAttr:$fieldName, AnyType:$input);
  let results = (outs Type<CPred<"::llvm::isa<::korvel::hw::UnionType>($_self)">,
                           "union">:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
}

def UnionExtractOp : HWOp<"union_extract", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "one field of a union";
  let arguments = (ins Type<CPred<"::llvm::isa<::korvel::hw::UnionType>($_self)">,
                            "union">:$input,
                       StrAttr:$fieldName);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$input `[` $fieldName `]` attr-dict `:` type($input)";
  let hasVerifier = 1;
}

#endif // KORVEL_HW_TD
