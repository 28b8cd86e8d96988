//===- Seq.td - the sequential logic dialect ---------------*- tablegen -*-===//
#ifndef KORVEL_SEQ_TD
#define KORVEL_SEQ_TD

include "mlir/IR/OpBase.td"
include "mlir/IR/CommonAttrConstraints.td"
include "mlir/IR/CommonTypeConstraints.td"
include "mlir/IR/AttrTypeBase.td"
include "mlir/Interfaces/SideEffectInterfaces.td"

def SeqDialect : Dialect {
  let name = "seq";
  let cppNamespace = "::korvel::seq";
  let summary = "Clocks and registers";
  let useDefaultTypePrinterParser = 1;
}

def ClockType : TypeDef<SeqDialect, "Clock"> {
  let mnemonic = "clock";
  let summary = "a clock signal";
}

class SeqOp<string mnemonic, list<Trait> traits = []>
    : Op<SeqDialect, mnemonic, traits>;

def ToClockOp : SeqOp<"to_clock", [Pure]> {
  let summary = "use a one-bit value as a clock";
  let arguments = (ins I1:$input);
  let results = (outs ClockType:$result);
  let assemblyFormat = "$input attr-dict";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input), [{
      build($_builder, $_state, ClockType::get($_builder.getContext()), input);
    }]>
  ];
}

def ClockInverterOp : SeqOp<"clock_inv", [Pure]> {
  let summary = "the inverted clock";
  let arguments = (ins ClockType:$input);
  let results = (outs ClockType:$result);
  let assemblyFormat = "$input attr-dict";
  let builders = [
    OpBuilder<(ins "::mlir::Value":$input), [{
      build($_builder, $_state, input.getType(), input);
    }]>
  ];
}

def FirRegOp : SeqOp<"firreg", [Pure,
    AllTypesMatch<["next", "result"]>, AttrSizedOperandSegments]> {
  let summary = "a register updated on the rising edge of its clock";
  let description = [{
    With a reset, the register takes the reset value while the reset is high
    (asynchronously with `async`, otherwise on the clock edge).
  }];
  let arguments = (ins AnyType:$next, ClockType:$clk, StrAttr:$name,
                       OptionalAttr<SymbolNameAttr>:$inner_sym,
                       Optional<I1>:$reset, Optional<AnyType>:$resetValue,
                       UnitAttr:$isAsync, OptionalAttr<APIntAttr>:$preset);
  let results = (outs AnyType:$result);
  let hasCustomAssemblyFormat = 1;
  let hasVerifier = 1;
  let skipDefaultBuilders = 1;
  let builders = [
    OpBuilder<(ins "::mlir::Value":$next, "::mlir::Value":$clk,
                   "::mlir::StringAttr":$name,
                   CArg<"::mlir::StringAttr", "{}">:$innerSym,
                   CArg<"::mlir::IntegerAttr", "{}">:$preset,
                   CArg<"::mlir::Value", "{}">:$reset,
                   CArg<"::mlir::Value", "{}">:$resetValue,
                   CArg<"bool", "false">:$isAsync)>
  ];
  let extraClassDeclaration = [{
    bool hasReset() { return static_cast<bool>(getReset()); }
  }];
}

def LatchOp : SeqOp<"latch", [Pure, AllTypesMatch<["data", "result"]>]> {
  let summary = "a level-sensitive latch";
  let description = [{
    Transparent while `enable` is 1: the result follows `data`. While
    `enable` is 0 the result holds the value it had when the enable fell.

    ```mlir
    %q = seq.latch %d enable %en {name = "q"} : i8
    ```
  }];
  let arguments = (ins AnyType:$data, I1:$enable,
                       DefaultValuedStrAttr<StrAttr, "">:$name);
  let results = (outs AnyType:$result);
  let assemblyFormat = "$data `enable` $enable attr-dict `:` type($data)";
  let hasFolder = 1;
}

#endif // KORVEL_SEQ_TD
