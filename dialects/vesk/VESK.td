//===- VESK.td - the behavioural signal dialect ------------*- tablegen -*-===//
//
// Signals, probes and drives, time, and the procedural ops (processes and
// combinational regions) whose bodies hold ordinary control flow.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_VESK_TD
#define KORVEL_VESK_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/CommonAttrConstraints.td"
include "mlir/IR/CommonTypeConstraints.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/IR/OpAsmInterface.td"
include "mlir/Interfaces/SideEffectInterfaces.td"
include "mlir/Interfaces/InferTypeOpInterface.td"
include "mlir/Interfaces/ControlFlowInterfaces.td"

def VESKDialect : Dialect {
  let name = "vesk";
  let cppNamespace = "::korvel::vesk";
  let summary = "Behavioural hardware: signals, processes, probes and drives";
  let useDefaultTypePrinterParser = 1;
  let useDefaultAttributePrinterParser = 0;
  let extraClassDeclaration = [{
    ::mlir::Attribute parseAttribute(::mlir::DialectAsmParser &parser,
                                     ::mlir::Type type) const override;
    void printAttribute(::mlir::Attribute attr,
                        ::mlir::DialectAsmPrinter &printer) const override;
  }];
  let hasConstantMaterializer = 1;
  let dependentDialects = ["::korvel::hw::HWDialect"];
}

// Ops whose bodies hold procedural code (calls may be inlined into them).
def ProceduralRegion : NativeOpTrait<"ProceduralRegion"> {
  let cppNamespace = "::korvel";
}

//===----------------------------------------------------------------------===//
// Types and attributes
//===----------------------------------------------------------------------===//

def RefType : TypeDef<VESKDialect, "Ref"> {
  let mnemonic = "ref";
  let summary = "reference to a signal";
  let parameters = (ins "::mlir::Type":$nestedType);
  let assemblyFormat = "`<` $nestedType `>`";
  let builders = [
    TypeBuilderWithInferredContext<(ins "::mlir::Type":$nestedType), [{
      return $_get(nestedType.getContext(), nestedType);
    }]>
  ];
}

def TimeType : TypeDef<VESKDialect, "Time"> {
  let mnemonic = "time";
  let summary = "a time value";
}

def TimeAttr : AttrDef<VESKDialect, "Time"> {
  let mnemonic = "time";
  let summary = "a time: real time in a unit, delta steps and epsilon steps";
  let parameters = (ins "uint64_t":$time, "::mlir::StringAttr":$timeUnit,
                        "unsigned":$delta, "unsigned":$epsilon);
  let hasCustomAssemblyFormat = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    AttrBuilder<(ins "uint64_t":$time, "::llvm::StringRef":$timeUnit,
                     "unsigned":$delta, "unsigned":$epsilon), [{
      return $_get($_ctxt, time, ::mlir::StringAttr::get($_ctxt, timeUnit),
                   delta, epsilon);
    }]>
  ];
}

def RefTypeConstraint : Type<CPred<"::llvm::isa<::korvel::vesk::RefType>($_self)">,
                              "signal reference">;
def TimeTypeConstraint : Type<CPred<"::llvm::isa<::korvel::vesk::TimeType>($_self)">,
                               "time"> {
  let builderCall = "::korvel::vesk::TimeType::get($_builder.getContext())";
}

class RefOf<string pred, string summary>
    : Type<And<[CPred<"::llvm::isa<::korvel::vesk::RefType>($_self)">,
                CPred<!subst("$_self",
                  "::llvm::cast<::korvel::vesk::RefType>($_self).getNestedType()",
                  pred)>]>,
           summary>;

def IntRef : RefOf<"::llvm::isa<::mlir::IntegerType>($_self)",
                   "reference to an integer signal">;
def ArrayRef : RefOf<"::llvm::isa<::korvel::hw::ArrayType>($_self)",
                     "reference to an array signal">;
def StructOrUnionRef
    : RefOf<"::llvm::isa<::korvel::hw::StructType, ::korvel::hw::UnionType>($_self)",
            "reference to a struct or union signal">;

//===----------------------------------------------------------------------===//
// Signals
//===----------------------------------------------------------------------===//

class VESKOp<string mnemonic, list<Trait> traits = []>
    : Op<VESKDialect, mnemonic, traits>;

def SignalOp : VESKOp<"sig", [
    TypesMatchWith<"the signal carries the initial value's type", "init",
                   "result", "::korvel::vesk::RefType::get($_self)">,
    DeclareOpInterfaceMethods<OpAsmOpInterface, ["getAsmResultNames"]>
  ]> {
  let summary = "a signal with an initial value";
  let arguments = (ins OptionalAttr<StrAttr>:$name, AnyType:$init);
  let results = (outs Res<RefTypeConstraint, "", [MemAlloc]>:$result);
  let assemblyFormat = "(`name` $name^)? $init attr-dict `:` type($init)";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$init,
                   CArg<"::mlir::StringAttr", "{}">:$name), [{
      build($_builder, $_state, ::korvel::vesk::RefType::get(init.getType()),
            name, init);
    }]>
  ];
}

def ProbeOp : VESKOp<"prb", [
    TypesMatchWith<"the signal carries the result type", "result", "signal",
                   "::korvel::vesk::RefType::get($_self)">
  ]> {
  let summary = "read the current value of a signal";
  let arguments = (ins Arg<RefTypeConstraint, "", [MemRead]>:$signal);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$signal attr-dict `:` type($result)";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$signal), [{
      build($_builder, $_state,
            ::llvm::cast<::korvel::vesk::RefType>(signal.getType())
                .getNestedType(),
            signal);
    }]>
  ];
}

def DriveOp : VESKOp<"drv", [
    TypesMatchWith<"the signal carries the driven value's type", "value",
                   "signal", "::korvel::vesk::RefType::get($_self)">
  ]> {
  let summary = "schedule a new value of a signal after a delay";
  let arguments = (ins Arg<RefTypeConstraint, "", [MemWrite]>:$signal,
                       AnyType:$value, TimeTypeConstraint:$time,
                       Optional<I1>:$enable);
  let assemblyFormat =
      "$signal `,` $value `after` $time (`if` $enable^)? attr-dict `:` type($value)";
  let hasCanonicalizer = 1;
}

def ConstantTimeOp : VESKOp<"constant_time", [ConstantLike, Pure]> {
  let summary = "a time constant";
  let arguments = (ins TimeAttr:$value);
  let results = (outs TimeTypeConstraint:$result);
  let hasCustomAssemblyFormat = 1;
  let hasFolder = 1;
  let builders = [
    OpBuilder<(ins "::korvel::vesk::TimeAttr":$value), [{
      build($_builder, $_state,
            ::korvel::vesk::TimeType::get($_builder.getContext()), value);
    }]>,
    OpBuilder<(ins "uint64_t":$time, "::llvm::StringRef":$timeUnit,
                   "unsigned":$delta, "unsigned":$epsilon), [{
      auto attr = ::korvel::vesk::TimeAttr::get($_builder.getContext(), time,
                                                timeUnit, delta, epsilon);
      build($_builder, $_state,
            ::korvel::vesk::TimeType::get($_builder.getContext()), attr);
    }]>
  ];
}

def DelayOp : VESKOp<"delay", [Pure, SameOperandsAndResultType]> {
  let summary = "a value seen after a delay";
  let arguments = (ins AnyType:$input, TimeAttr:$delay);
  let results = (outs AnyType:$result);
  let hasCustomAssemblyFormat = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::korvel::vesk::TimeAttr":$delay), [{
      build($_builder, $_state, input.getType(), input, delay);
    }]>
  ];
}

//===----------------------------------------------------------------------===//
// Signal projections
//===----------------------------------------------------------------------===//

def SigExtractOp : VESKOp<"sig.extract", [Pure]> {
  let summary = "reference to a run of bits of an integer signal";
  let arguments = (ins IntRef:$input, AnySignlessInteger:$lowBit);
  let results = (outs IntRef:$result);
  let assemblyFormat = "$input `from` $lowBit attr-dict `:` "
                       "`(` type($input) `,` type($lowBit) `)` `->` type($result)";
  let hasVerifier = 1;
}

def SigArrayGetOp : VESKOp<"sig.array_get", [Pure]> {
  let summary = "reference to one element of an array signal";
  let arguments = (ins ArrayRef:$input, AnySignlessInteger:$index);
  let results = (outs RefTypeConstraint:$result);
  let assemblyFormat = "$input `[` $index `]` attr-dict `:` "
                       "`(` type($input) `,` type($index) `)` `->` type($result)";
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input, "::mlir::Value":$index)>
  ];
}

def SigArraySliceOp : VESKOp<"sig.array_slice", [Pure]> {
  let summary = "reference to a run of elements of an array signal";
  let arguments = (ins ArrayRef:$input, AnySignlessInteger:$lowIndex);
  let results = (outs ArrayRef:$result);
  let assemblyFormat = "$input `[` $lowIndex `]` attr-dict `:` "
                       "`(` type($input) `,` type($lowIndex) `)` `->` type($result)";
  let hasVerifier = 1;
}

def SigStructExtractOp : VESKOp<"sig.struct_extract", [Pure,
    DeclareOpInterfaceMethods<InferTypeOpInterface>]> {
  let summary = "reference to one field of a struct or union signal";
  let arguments = (ins StructOrUnionRef:$input, StrAttr:$field);
  let results = (outs RefTypeConstraint:$result);
  let assemblyFormat = "$input `[` $field `]` attr-dict `:` type($input)";
  let hasVerifier = 1;
}

//===----------------------------------------------------------------------===//
// Procedural ops
//===----------------------------------------------------------------------===//

def ProcessOp : VESKOp<"process", [ProceduralRegion, RecursiveMemoryEffects]> {
  let summary = "a process: code that runs, waits and runs again";
  let description = [{
    Result i is yield operand i of the `vesk.wait` or `vesk.halt` that last
    suspended the process.
  }];
  let arguments = (ins Variadic<AnyType>:$inputs);
  let results = (outs Variadic<AnyType>:$results);
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "(`(` $inputs^ `:` type($inputs) `)`)? "
                       "(`->` type($results)^)? attr-dict-with-keyword $body";
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes,
                   CArg<"::mlir::ValueRange", "{}">:$inputs,
                   CArg<"::llvm::ArrayRef<::mlir::NamedAttribute>", "{}">:$attributes), [{
      $_state.addOperands(inputs);
      $_state.addTypes(resultTypes);
      $_state.addAttributes(attributes);
      $_state.addRegion();
    }]>
  ];
}

def CombinationalOp : VESKOp<"combinational", [ProceduralRegion,
                                                RecursiveMemoryEffects]> {
  let summary = "combinational logic written as procedural code";
  let description = [{
    The body runs whenever its inputs change; its results are the operands of
    the `vesk.yield` that ends it.
  }];
  let results = (outs Variadic<AnyType>:$results);
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "(`->` type($results)^)? attr-dict-with-keyword $body";
  let hasCanonicalizer = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::TypeRange":$resultTypes), [{
      $_state.addTypes(resultTypes);
      $_state.addRegion();
    }]>
  ];
}

def FinalOp : VESKOp<"final", [ProceduralRegion, RecursiveMemoryEffects]> {
  let summary = "code that runs once at the end of simulation";
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def CoroutineOp : VESKOp<"coroutine", [ProceduralRegion,
                                        RecursiveMemoryEffects]> {
  let summary = "code that may suspend and resume";
  let regions = (region AnyRegion:$body);
  let assemblyFormat = "attr-dict-with-keyword $body";
}

def WaitOp : VESKOp<"wait", [Terminator, AttrSizedOperandSegments,
    ParentOneOf<["ProcessOp", "CoroutineOp"]>]> {
  let summary = "suspend until an observed value changes or a delay passes";
  let arguments = (ins Variadic<AnyType>:$yieldOperands,
                       Optional<TimeTypeConstraint>:$delay,
                       Variadic<AnyType>:$observed,
                       Variadic<AnyType>:$destOperands);
  let successors = (successor AnySuccessor:$dest);
  let assemblyFormat = [{
    (`yield` ` ` `(` $yieldOperands^ `:` type($yieldOperands) `)` `,`)?
    (`delay` $delay^ `,`)?
    (`(` $observed^ `:` type($observed) `)` `,`)?
    $dest (`(` $destOperands^ `:` type($destOperands) `)`)? attr-dict
  }];
  let hasVerifier = 1;
}

def HaltOp : VESKOp<"halt", [Terminator,
    ParentOneOf<["ProcessOp", "FinalOp", "CoroutineOp"]>]> {
  let summary = "stop the process for good";
  let arguments = (ins Variadic<AnyType>:$yieldOperands);
  let assemblyFormat = "($yieldOperands^ `:` type($yieldOperands))? attr-dict";
  let hasVerifier = 1;
}

def YieldOp : VESKOp<"yield", [Terminator, Pure,
    HasParent<"CombinationalOp">]> {
  let summary = "the results of a combinational region";
  let arguments = (ins Variadic<AnyType>:$yieldOperands);
  let assemblyFormat = "($yieldOperands^ `:` type($yieldOperands))? attr-dict";
  let hasVerifier = 1;
  let builders = [
    OpBuilder<(ins), [{ build($_builder, $_state, ::mlir::ValueRange()); }]>
  ];
}

#endif // KORVEL_VESK_TD
