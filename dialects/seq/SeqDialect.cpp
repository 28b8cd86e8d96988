//===- SeqDialect.cpp - the seq dialect ----------------------------------===//
#include "seq/SeqDialect.h"
#include "seq/SeqOps.h"
#include "hw/HWTypes.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::seq;

#include "seq/SeqDialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "seq/SeqTypes.cpp.inc"

// Registers the seq types and operations and implements the register op's builder, text form and
// checks, plus a fold for the latch. The builder and the parser fill the same properties and must
// keep one operand order: next value, clock, then reset and reset value if there is a reset. The
// printer writes the clauses in the order the parser reads them, and the verifier rejects reset
// combinations that the builder lets through.
void SeqDialect::initialize() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "seq/SeqTypes.cpp.inc"
      >();
  addOperations<
#define GET_OP_LIST
#include "seq/SeqOps.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// FirRegOp
//===----------------------------------------------------------------------===//

void FirRegOp::build(OpBuilder &builder, OperationState &state, Value next,
                     Value clk, StringAttr name, StringAttr innerSym,
                     IntegerAttr preset, Value reset, Value resetValue,
                     bool isAsync) {
  state.addOperands({next, clk});
  if (reset)
    state.addOperands({reset, resetValue});
  auto &props = state.getOrAddProperties<Properties>();
  // The segment sizes tell the accessors which operand is which: {1, 1, 1, 1} with a reset, {1, 1,
  // 0, 0} without. They have to match the operands added above, where a reset value without a
  // reset is dropped.
  props.setOperandSegmentSizes({1, 1, reset ? 1 : 0, reset ? 1 : 0});
  props.name = name ? name : builder.getStringAttr("");
  props.inner_sym = innerSym;
  props.preset = preset;
  // Set even when there is no reset; verify refuses that case.
  if (isAsync)
    props.isAsync = builder.getUnitAttr();
  state.addTypes(next.getType());
}

// %q = seq.firreg %next clock %clk [sym @s] [reset [async] %rst, %value]
//      [preset N] attr-dict : type
ParseResult FirRegOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand next, clk, reset, resetValue;
  auto &props = result.getOrAddProperties<Properties>();
  Builder &b = parser.getBuilder();
  if (parser.parseOperand(next) || parser.parseKeyword("clock") ||
      parser.parseOperand(clk))
    return failure();
  if (succeeded(parser.parseOptionalKeyword("sym"))) {
    StringAttr sym;
    if (parser.parseSymbolName(sym))
      return failure();
    props.inner_sym = sym;
  }
  bool hasReset = false;
  if (succeeded(parser.parseOptionalKeyword("reset"))) {
    hasReset = true;
    if (succeeded(parser.parseOptionalKeyword("async")))
      props.isAsync = b.getUnitAttr();
    if (parser.parseOperand(reset) || parser.parseComma() ||
        parser.parseOperand(resetValue))
      return failure();
  }
  // The literal is kept aside because its final width depends on the type, which comes last in the
  // text.
  APInt preset;
  bool hasPreset = false;
  if (succeeded(parser.parseOptionalKeyword("preset"))) {
    if (parser.parseInteger(preset))
      return failure();
    hasPreset = true;
  }
  Type type;
  if (parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  // The name is written in the attribute dictionary but lives in the properties, so it is moved
  // there and erased, or the op would carry it twice.
  if (Attribute name = result.attributes.get("name")) {
    auto str = dyn_cast<StringAttr>(name);
    if (!str)
      return parser.emitError(parser.getNameLoc(), "'name' must be a string");
    props.name = str;
    result.attributes.erase("name");
  } else {
    props.name = b.getStringAttr("");
  }
  if (hasPreset) {
    // The preset is the register's packed bits, whatever its type; a type
    // without a bit width keeps the 64 bits it always had.
    int64_t width = hw::getBitWidth(type);
    if (width <= 0)
      width = 64;
    // For i8, a preset of -1 becomes the bits of 255. Sign extension matters when the type is
    // wider than the literal: -1 for an i128 sets all 128 bits.
    props.preset = b.getIntegerAttr(b.getIntegerType(width),
                                    preset.sextOrTrunc(width));
  }
  // resolveOperand appends to result.operands, so these calls must keep this order to agree with
  // the segment sizes set below.
  if (parser.resolveOperand(next, type, result.operands) ||
      parser.resolveOperand(clk, ClockType::get(b.getContext()),
                            result.operands))
    return failure();
  if (hasReset &&
      (parser.resolveOperand(reset, b.getI1Type(), result.operands) ||
       parser.resolveOperand(resetValue, type, result.operands)))
    return failure();
  props.setOperandSegmentSizes({1, 1, hasReset ? 1 : 0, hasReset ? 1 : 0});
  result.addTypes(type);
  return success();
}

void FirRegOp::print(OpAsmPrinter &p) {
  p << ' ' << getNext() << " clock " << getClk();
  if (auto sym = getInnerSymAttr()) {
    p << " sym ";
    p.printSymbolName(sym.getValue());
  }
  if (getReset()) {
    p << " reset ";
    // The keyword belongs to the reset clause, the only place where the parser looks for it.
    if (getIsAsync())
      p << "async ";
    p << getReset() << ", " << getResetValue();
  }
  if (auto preset = getPresetAttr()) {
    p << " preset ";
    // Printed unsigned, so an i8 preset with all bits set comes out as 255, and cutting that to 8
    // bits on reading gives the same value again.
    preset.getValue().print(p.getStream(), /*isSigned=*/false);
  }
  p << " {name = ";
  p.printAttributeWithoutType(getNameAttr());
  SmallVector<StringRef> elided = {"name", "inner_sym", "isAsync", "preset",
                                   "operandSegmentSizes"};
  SmallVector<NamedAttribute> rest;
  // Properties are not discardable attributes, so what was printed above does not appear a second
  // time here.
  for (NamedAttribute attr : (*this)->getDiscardableAttrs())
    rest.push_back(attr);
  for (NamedAttribute attr : rest) {
    p << ", " << attr.getName().getValue() << " = ";
    p.printAttribute(attr.getValue());
  }
  p << "} : " << getType();
}

LogicalResult FirRegOp::verify() {
  if (getReset() && !getResetValue())
    return emitOpError("a reset needs a reset value");
  if (getResetValue() && getResetValue().getType() != getType())
    return emitOpError("reset value type ")
           << getResetValue().getType() << " does not match register type "
           << getType();
  if (getIsAsync() && !getReset())
    return emitOpError("an asynchronous register needs a reset");
  return success();
}

//===----------------------------------------------------------------------===//
// LatchOp
//===----------------------------------------------------------------------===//

// A latch that is always open is a wire.
OpFoldResult LatchOp::fold(FoldAdaptor adaptor) {
  // The adaptor holds null for an enable that is not a known constant, hence the null-tolerant
  // cast. A constant 0 falls through to the empty result, which leaves the op as it is.
  if (auto enable = dyn_cast_or_null<IntegerAttr>(adaptor.getEnable()))
    if (enable.getValue().isOne())
      return getData();
  return {};
}

#define GET_OP_CLASSES
#include "seq/SeqOps.cpp.inc"
