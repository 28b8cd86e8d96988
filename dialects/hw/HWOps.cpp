//===- HWOps.cpp - operations of the hw dialect --------------------------===//
#include "hw/HWOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::hw;

//===----------------------------------------------------------------------===//
// HWModuleOp
//===----------------------------------------------------------------------===//

void HWModuleOp::build(OpBuilder &builder, OperationState &state,
                       StringRef name, TypeRange inputs, TypeRange outputs,
                       ArrayRef<StringRef> portNames) {
  state.addAttribute(getSymNameAttrName(state.name),
                     builder.getStringAttr(name));
  state.addAttribute(getModuleTypeAttrName(state.name),
                     TypeAttr::get(builder.getFunctionType(inputs, outputs)));
  // Without names the attribute is left off altogether, which verify accepts; when present, it
  // must hold one name per input.
  if (!portNames.empty())
    state.addAttribute(getPortNamesAttrName(state.name),
                       builder.getStrArrayAttr(portNames));
  Region *body = state.addRegion();
  Block *block = new Block();
  body->push_back(block);
  // The block arguments are created from the same list as the function type, which gives the match
  // between the two that verify demands.
  for (Type input : inputs)
    block->addArgument(input, state.location);
  // Creating the terminator moves the builder into the new block; the guard puts the caller's
  // insertion point back on return.
  OpBuilder::InsertionGuard guard(builder);
  builder.setInsertionPointToEnd(block);
  // Only a module without outputs can be terminated here. For any other, the output values do not
  // exist yet, so the caller must add the OutputOp itself; until then getOutputOp cannot be used.
  if (outputs.empty())
    OutputOp::create(builder, state.location);
}

// In a graph region, operations may use values defined further down, and even form cycles. Folds
// and patterns on ops in a module body must therefore allow for an op that is, directly or not,
// its own operand.
RegionKind HWModuleOp::getRegionKind(unsigned index) {
  return RegionKind::Graph;
}

// Gives the block arguments their port names in printed IR. These are only suggestions to the
// printer, which may alter them to keep names unique; an argument with an empty name keeps its
// number.
void HWModuleOp::getAsmBlockArgumentNames(Region &region,
                                          OpAsmSetValueNameFn setNameFn) {
  auto names = getPortNames();
  if (!names || region.empty())
    return;
  for (auto [arg, name] : llvm::zip(region.front().getArguments(), *names)) {
    StringRef str = cast<StringAttr>(name).getValue();
    if (!str.empty())
      setNameFn(arg, str);
  }
}

// The cast asserts, so the body must already end in an OutputOp. That does not hold between build
// and the caller adding the terminator of a module with outputs.
OutputOp HWModuleOp::getOutputOp() {
  return cast<OutputOp>(getBodyBlock()->getTerminator());
}

// Reads the form that print writes: symbol name, typed arguments, optional result list, optional
// attributes, then the body. The module type is not spelled out in the text; it is put together
// from the argument types and the result list.
ParseResult HWModuleOp::parse(OpAsmParser &parser, OperationState &result) {
  StringAttr name;
  if (parser.parseSymbolName(name, getSymNameAttrName(result.name),
                             result.attributes))
    return failure();

  SmallVector<OpAsmParser::Argument> args;
  if (parser.parseArgumentList(args, OpAsmParser::Delimiter::Paren,
                               /*allowType=*/true))
    return failure();

  SmallVector<Type> outputs;
  if (succeeded(parser.parseOptionalArrow())) {
    if (parser.parseLParen())
      return failure();
    // The closing parenthesis is tried first because a type list needs at least one type. This
    // makes `-> ()` mean the same as no arrow at all.
    if (failed(parser.parseOptionalRParen())) {
      if (parser.parseTypeList(outputs) || parser.parseRParen())
        return failure();
    }
  }
  // The attributes have to be read before the port names are worked out, so that an explicitly
  // written port name attribute can be noticed below.
  if (parser.parseOptionalAttrDictWithKeyword(result.attributes))
    return failure();

  SmallVector<Type> inputs;
  SmallVector<Attribute> portNames;
  bool anyName = false;
  for (auto &arg : args) {
    inputs.push_back(arg.type);
    // The SSA name still carries its leading percent sign: %clk yields clk, and %0 yields 0, which
    // counts as numbered.
    StringRef argName = arg.ssaName.name.drop_front();
    // Numbered names carry no meaning; keep only the ones a user chose.
    bool numbered = !argName.empty() && llvm::all_of(argName, [](char c) { return llvm::isDigit(c); });
    anyName |= !numbered;
    portNames.push_back(parser.getBuilder().getStringAttr(numbered ? "" : argName));
  }
  result.addAttribute(getModuleTypeAttrName(result.name),
                      TypeAttr::get(parser.getBuilder().getFunctionType(
                          inputs, outputs)));
  // An explicit attribute wins over the argument names. If every argument is numbered, no
  // attribute is added, the same state as building the module without names.
  if (anyName && !result.attributes.get(getPortNamesAttrName(result.name)))
    result.addAttribute(getPortNamesAttrName(result.name),
                        parser.getBuilder().getArrayAttr(portNames));

  Region *body = result.addRegion();
  // The parsed arguments become the entry block's arguments, so the body can refer to them by the
  // names used in the header.
  if (parser.parseRegion(*body, args, /*enableNameShadowing=*/false))
    return failure();
  // Adds the OutputOp that print leaves out for a module without outputs. If a module with outputs
  // lacks its terminator, the one added here has no operands, and OutputOp::verify reports the
  // mismatch.
  HWModuleOp::ensureTerminator(*body, parser.getBuilder(), result.location);
  return success();
}

void HWModuleOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printSymbolName(getSymName());
  p << '(';
  Block *block = getBodyBlock();
  // Prints each argument's name along with its type. Parse recovers both the input types and the
  // port names from this list.
  llvm::interleaveComma(block->getArguments(), p, [&](BlockArgument arg) {
    p.printRegionArgument(arg);
  });
  p << ')';
  auto outputs = getModuleType().getResults();
  if (!outputs.empty()) {
    p << " -> (";
    llvm::interleaveComma(outputs, p);
    p << ')';
  }
  // The symbol name, module type and port names are already in the header through the arguments
  // and the result list, so they are kept out of the attribute dictionary.
  p.printOptionalAttrDictWithKeyword(
      (*this)->getAttrs(),
      {getSymNameAttrName(), getModuleTypeAttrName(), getPortNamesAttrName()});
  p << ' ';
  // The entry arguments have been printed in the header and are not repeated. The terminator is
  // shown only if it carries values; otherwise parse puts it back.
  p.printRegion(getBody(), /*printEntryBlockArgs=*/false,
                /*printBlockTerminators=*/!outputs.empty());
}

// The inputs are recorded twice, as block arguments and in the module type. A pass that adds,
// removes or retypes a port must update both, and the port names too if there are any.
LogicalResult HWModuleOp::verify() {
  Block *block = getBodyBlock();
  FunctionType type = getModuleType();
  if (block->getArgumentTypes() != type.getInputs())
    return emitOpError("body arguments do not match the module's input types");
  if (auto names = getPortNames())
    if (names->size() != type.getNumInputs())
      return emitOpError("has ")
             << names->size() << " port names for " << type.getNumInputs()
             << " inputs";
  return success();
}

// The outputs must agree with the enclosing module's result types in number, order and type.
// Changing a module's results therefore means changing its OutputOp in the same step.
LogicalResult OutputOp::verify() {
  auto module = (*this)->getParentOfType<HWModuleOp>();
  auto expected = module.getModuleType().getResults();
  if (getOutputs().getTypes() != expected)
    return emitOpError("operand types do not match the module's output types (")
           << expected << ")";
  return success();
}

//===----------------------------------------------------------------------===//
// ConstantOp
//===----------------------------------------------------------------------===//

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       const APInt &value) {
  // The result type follows from the APInt's own width, so the caller must size the value before
  // passing it in.
  auto type = builder.getIntegerType(value.getBitWidth());
  build(builder, state, type, builder.getIntegerAttr(type, value));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state, Type type,
                       int64_t value) {
  // The number is taken as signed and cut to the width without complaint: -1 as i8 gives 0xFF, and
  // 300 as i8 keeps only the low eight bits, 44. Callers who care about overflow must check
  // beforehand.
  unsigned width = cast<IntegerType>(type).getWidth();
  build(builder, state, type,
        builder.getIntegerAttr(type, APInt(width, value, /*isSigned=*/true,
                                           /*implicitTrunc=*/true)));
}

void ConstantOp::build(OpBuilder &builder, OperationState &state,
                       IntegerAttr value) {
  build(builder, state, value.getType(), value);
}

// Accepts either a bare `true` or `false`, which implies i1, or an integer followed by a colon and
// its type. The attribute dictionary may stand before or after the value; print puts it before.
ParseResult ConstantOp::parse(OpAsmParser &parser, OperationState &result) {
  Builder &b = parser.getBuilder();
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  if (succeeded(parser.parseOptionalKeyword("true"))) {
    result.addAttribute("value", b.getBoolAttr(true));
    result.addTypes(b.getI1Type());
    return parser.parseOptionalAttrDict(result.attributes);
  }
  if (succeeded(parser.parseOptionalKeyword("false"))) {
    result.addAttribute("value", b.getBoolAttr(false));
    result.addTypes(b.getI1Type());
    return parser.parseOptionalAttrDict(result.attributes);
  }
  APInt value;
  Type type;
  // Remembered before the literal is read, so that both errors below point at the number and not
  // at the type after it.
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseInteger(value) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  auto intType = dyn_cast<IntegerType>(type);
  if (!intType || !intType.isSignless())
    return parser.emitError(loc, "expected a signless integer type");
  // For i8, 255 passes because it has 8 active bits, and -128 because it has 8 significant bits.
  // 256 and -129 need more than 8 by either measure and are rejected.
  unsigned width = intType.getWidth();
  // Accept any literal that fits the width as a signed or an unsigned number.
  if (value.getActiveBits() > width && value.getSignificantBits() > width &&
      !(value.isNegative() && value.getSignificantBits() <= width))
    return parser.emitError(loc, "integer constant out of range for ")
           << type;
  // The parsed number has a width of its own, unrelated to the type, and must be brought to the
  // type's width. Sign extension keeps negative literals intact: -1 as i8 is stored as 0xFF.
  result.addAttribute("value", b.getIntegerAttr(type, value.sextOrTrunc(width)));
  result.addTypes(type);
  return success();
}

void ConstantOp::print(OpAsmPrinter &p) {
  p.printOptionalAttrDict((*this)->getAttrs(), {"value"});
  APInt value = getValue();
  // One-bit values are printed as keywords with no type after them, since parse takes i1 for
  // granted there.
  if (value.getBitWidth() == 1) {
    p << (value.isOne() ? " true" : " false");
    return;
  }
  p << ' ';
  // Values print as signed, so an i8 of 0xFF appears as -1. Parse turns that back into the same
  // bits, so the text round-trips.
  value.print(p.getStream(), /*isSigned=*/true);
  p << " : " << getType();
}

// Tying the attribute's type to the result type means that the width of getValue can be relied on
// as the width of the result.
LogicalResult ConstantOp::verify() {
  auto attr = dyn_cast<IntegerAttr>(getValueAttr());
  if (!attr || attr.getType() != getType())
    return emitOpError("value attribute must be an integer of the result type");
  return success();
}

// Suggests readable names: an i8 holding 5 becomes c5_i8, one holding -5 becomes cm5_i8, and i1
// constants are called true and false. The width is part of the name, so equal numbers of
// different widths are told apart.
void ConstantOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  APInt value = getValue();
  if (value.getBitWidth() == 1) {
    setNameFn(getResult(), value.isOne() ? "true" : "false");
    return;
  }
  SmallString<32> name("c");
  // The most negative value is handled too: negating an i8 of -128 wraps to the same bits, which
  // read as unsigned give 128, hence cm128_i8.
  if (value.isNegative() && value.getBitWidth() > 1) {
    name += "m";
    (-value).toStringUnsigned(name);
  } else {
    value.toStringUnsigned(name);
  }
  name += "_i";
  name += std::to_string(value.getBitWidth());
  setNameFn(getResult(), name);
}

// Returning the attribute is how a constant shows its value to folders and matchers such as
// m_ConstantInt. HWDialect::materializeConstant does the reverse and makes an op from an
// attribute.
OpFoldResult ConstantOp::fold(FoldAdaptor) { return getValueAttr(); }

//===----------------------------------------------------------------------===//
// BitcastOp
//===----------------------------------------------------------------------===//

LogicalResult BitcastOp::verify() {
  int64_t in = getBitWidth(getInput().getType());
  int64_t out = getBitWidth(getType());
  // A negative width marks a type whose size is not known. This has to be tested before the
  // comparison, or two unknown widths could compare equal and pass.
  if (in < 0 || out < 0)
    return emitOpError("operand and result types must have a known width");
  // Only the total widths count; how the bits are divided into elements or fields on either side
  // makes no difference.
  if (in != out)
    return emitOpError("input width ")
           << in << " does not match result width " << out;
  return success();
}

// Removes only casts that leave the type unchanged. Chains of casts are left to the
// BitcastOfBitcast pattern, which may bring them to a form that folds here.
OpFoldResult BitcastOp::fold(FoldAdaptor) {
  // In a graph region an op may feed itself; folding to its own result would
  // be taken for an update in place, forever.
  if (getInput().getType() == getType() && getInput() != getResult())
    return getInput();
  return {};
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

LogicalResult ArrayGetOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // The result type depends on the array alone. The index is not looked at, so a constant index
  // past the end is no error at this point.
  auto array = dyn_cast<ArrayType>(operands[0].getType());
  if (!array)
    return emitOptionalError(loc, "expected an array operand");
  results.push_back(array.getElementType());
  return success();
}

// Checks the element type and the length only. From an array of 4 elements, a slice of 4 is
// accepted and a slice of 5 is refused, whatever the low index is.
LogicalResult ArraySliceOp::verify() {
  auto input = cast<ArrayType>(getInput().getType());
  auto result = cast<ArrayType>(getType());
  if (input.getElementType() != result.getElementType())
    return emitOpError("result element type ")
           << result.getElementType() << " does not match input element type "
           << input.getElementType();
  if (result.getNumElements() > input.getNumElements())
    return emitOpError("slice of ")
           << result.getNumElements() << " elements reaches past the end of "
           << input.getNumElements() << " elements";
  // A constant low index past the end is not an error: see the projections
  // in the vesk dialect.
  return success();
}

// %n = hw.array_inject %a[%i], %e : !hw.array<4xi8>, i2
ParseResult ArrayInjectOp::parse(OpAsmParser &parser, OperationState &result) {
  // Two types follow the colon, the array's and the index's. The element's type is not written
  // because it follows from the array type.
  OpAsmParser::UnresolvedOperand input, index, element;
  Type type, indexType;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parser.parseOperand(index) || parser.parseRSquare() ||
      parser.parseComma() || parser.parseOperand(element) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type) || parser.parseComma() ||
      parser.parseType(indexType))
    return failure();
  auto array = dyn_cast<ArrayType>(type);
  if (!array)
    return parser.emitError(loc, "expected an array type, got ") << type;
  // Operands are appended as they are resolved, so this order has to be the op's operand order:
  // array, index, element.
  if (parser.resolveOperand(input, type, result.operands) ||
      parser.resolveOperand(index, indexType, result.operands) ||
      parser.resolveOperand(element, array.getElementType(), result.operands))
    return failure();
  // The result is a whole array of the input's type, not just the element written.
  result.addTypes(type);
  return success();
}

// Must stay in step with parse. The index type is printed because, unlike the element type, it
// cannot be worked out from the array.
void ArrayInjectOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput() << '[' << getIndex() << "], " << getElement();
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : " << getType() << ", " << getIndex().getType();
}

LogicalResult ArrayInjectOp::verify() {
  auto array = cast<ArrayType>(getInput().getType());
  if (getElement().getType() != array.getElementType())
    return emitOpError("element type ")
           << getElement().getType() << " does not match array element type "
           << array.getElementType();
  return success();
}

// The length is the operand count and the element type is that of the first operand, so all
// operands must share it. Operands run from the highest index down: ArrayGetOfCreateOrInject finds
// index 0 of a four-element array in operand 3.
LogicalResult ArrayCreateOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  if (operands.empty())
    return emitOptionalError(loc, "needs at least one element");
  results.push_back(ArrayType::get(operands[0].getType(), operands.size()));
  return success();
}

// Repeats the check for ops created without inference. Print relies on it when it takes the type
// of the first operand.
LogicalResult ArrayCreateOp::verify() {
  if (getInputs().empty())
    return emitOpError("needs at least one element");
  return success();
}

ParseResult ArrayCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  Type element;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseOperandList(operands) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(element))
    return failure();
  // Parsing an operand list succeeds even when it finds none, so the empty case has to be caught
  // here.
  if (operands.empty())
    return parser.emitError(loc, "needs at least one element");
  // The text gives the element type once and it is applied to every operand. Three operands with
  // type i8 therefore produce an array of three i8 elements.
  if (parser.resolveOperands(operands, element, result.operands))
    return failure();
  result.addTypes(ArrayType::get(element, operands.size()));
  return success();
}

void ArrayCreateOp::print(OpAsmPrinter &p) {
  p << ' ' << getInputs();
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : " << getInputs().front().getType();
}

LogicalResult ArrayConcatOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  if (operands.empty())
    return emitOptionalError(loc, "needs at least one array");
  uint64_t total = 0;
  // Stays null until the first array has been seen, which is why the comparison below tests it
  // first. From then on each array is held against the one before it, so all must agree.
  Type element;
  for (Value operand : operands) {
    auto array = dyn_cast<ArrayType>(operand.getType());
    if (!array)
      return emitOptionalError(loc, "expected array operands");
    if (element && array.getElementType() != element)
      return emitOptionalError(loc, "arrays of different element types");
    element = array.getElementType();
    total += array.getNumElements();
  }
  // Lengths add up while the element type is kept: arrays of 2 and 3 i8 elements give one of 5.
  results.push_back(ArrayType::get(element, total));
  return success();
}

// Covers only the operand count. Agreement of the element types is tested in inferReturnTypes, not
// here.
LogicalResult ArrayConcatOp::verify() {
  if (getInputs().empty())
    return emitOpError("needs at least one array");
  return success();
}

//===----------------------------------------------------------------------===//
// Structs
//===----------------------------------------------------------------------===//

/// Parses `%a, %b ... : !hw.struct<...>`-style operand lists whose types
/// come from the struct type.
ParseResult StructCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  // The operands are held unresolved until the struct type at the end of the text has been read,
  // because only that type tells what each of them is.
  SmallVector<OpAsmParser::UnresolvedOperand> operands;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLParen() || parser.parseOperandList(operands) ||
      parser.parseRParen() || parser.parseOptionalAttrDict(result.attributes) ||
      parser.parseColon() || parser.parseType(type))
    return failure();
  auto structType = dyn_cast<StructType>(type);
  if (!structType)
    return parser.emitError(loc, "expected a struct type, got ") << type;
  auto fields = structType.getElements();
  // The counts must agree before the zip below, which stops at the shorter list and would silently
  // ignore the surplus. Operands match fields by position, not by name.
  if (fields.size() != operands.size())
    return parser.emitError(loc, "expected ")
           << fields.size() << " fields, got " << operands.size();
  for (auto [operand, field] : llvm::zip(operands, fields))
    if (parser.resolveOperand(operand, field.type, result.operands))
      return failure();
  result.addTypes(type);
  return success();
}

// Only the struct type is printed; parse gets each operand's type from the field in the same
// position.
void StructCreateOp::print(OpAsmPrinter &p) {
  p << " (" << getFields() << ')';
  p.printOptionalAttrDict((*this)->getAttrs());
  p << " : " << getType();
}

LogicalResult StructCreateOp::verify() {
  auto fields = cast<StructType>(getType()).getElements();
  // As in parse, the count is settled first so that the pairwise loop is sure to see every field
  // and every operand.
  if (fields.size() != getFields().size())
    return emitOpError("expected ")
           << fields.size() << " fields, got " << getFields().size();
  for (auto [index, pair] : llvm::enumerate(llvm::zip(getFields(), fields)))
    if (std::get<0>(pair).getType() != std::get<1>(pair).type)
      return emitOpError("field ")
             << std::get<1>(pair).name << " has type "
             << std::get<0>(pair).getType() << ", expected "
             << std::get<1>(pair).type;
  return success();
}

// Type inference shared by the struct and union extracts, with TypeT choosing which aggregate the
// operand must be. The caller passes the field name separately because it sits in a properties
// struct that differs between the two ops.
template <typename TypeT>
static LogicalResult inferFieldType(std::optional<Location> loc,
                                    ValueRange operands, DictionaryAttr attrs,
                                    OpaqueProperties properties,
                                    SmallVectorImpl<Type> &results,
                                    StringAttr fieldName) {
  auto type = dyn_cast<TypeT>(operands[0].getType());
  if (!type)
    return emitOptionalError(loc, "unexpected operand type");
  // The name is null if the op was set up without it, and must be tested before its value is read.
  if (!fieldName)
    return emitOptionalError(loc, "missing field name");
  // An unknown field comes back as a null type, which is reported here together with the aggregate
  // it was looked up in.
  Type fieldType = type.getFieldType(fieldName.getValue());
  if (!fieldType)
    return emitOptionalError(loc, "unknown field '", fieldName.getValue(),
                             "' in ", type);
  results.push_back(fieldType);
  return success();
}

LogicalResult StructExtractOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr attrs, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // The properties may be absent during inference. An empty StringAttr is then passed on, so the
  // helper reports a missing field name and no null pointer is followed.
  auto *props = properties.as<Properties *>();
  return inferFieldType<StructType>(loc, operands, attrs, properties, results,
                                    props ? props->fieldName : StringAttr());
}

void StructExtractOp::build(OpBuilder &builder, OperationState &state,
                            Value input, unsigned fieldIndex) {
  // The index is used only to look the field up; the op itself stores the name and the field's
  // type. The index is not checked here and must be less than the number of fields.
  auto field = cast<StructType>(input.getType()).getElements()[fieldIndex];
  build(builder, state, field.type, input, field.name);
}

// Looks the name up in the struct type on each call. The optional is dereferenced unchecked, so
// the name must exist in the type, which verify establishes.
unsigned StructExtractOp::getFieldIndex() {
  return *cast<StructType>(getInput().getType()).getFieldIndex(getFieldName());
}

LogicalResult StructExtractOp::verify() {
  auto type = cast<StructType>(getInput().getType());
  // Looked up again because the name, the input type and the result type can each be changed after
  // the op was built, for example by a pass that retypes the input.
  Type fieldType = type.getFieldType(getFieldName());
  if (!fieldType)
    return emitOpError("unknown field '") << getFieldName() << "' in " << type;
  if (fieldType != getType())
    return emitOpError("result type ")
           << getType() << " does not match field type " << fieldType;
  return success();
}

OpFoldResult StructExtractOp::fold(FoldAdaptor) {
  // Reading a field of a struct just created gives the operand at that field's position. The
  // comparison with the op's own result covers cycles in graph regions, where folding to itself
  // would count as an endless update in place. Reads through a StructInjectOp are handled by the
  // StructExtractOfInject pattern.
  if (auto create = getInput().getDefiningOp<StructCreateOp>())
    if (Value field = create.getFields()[getFieldIndex()]; field != getResult())
      return field;
  return {};
}

ParseResult StructInjectOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input, value;
  StringAttr fieldName;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  // The form is the struct, the quoted field name in square brackets, the new value and the struct
  // type, as in %s["a"], %v.
  if (parser.parseOperand(input) || parser.parseLSquare() ||
      parser.parseAttribute(fieldName) || parser.parseRSquare() ||
      parser.parseComma() || parser.parseOperand(value) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  auto structType = dyn_cast<StructType>(type);
  if (!structType)
    return parser.emitError(loc, "expected a struct type, got ") << type;
  // The value's type is not in the text, so the field must be found before the operands can be
  // resolved.
  Type fieldType = structType.getFieldType(fieldName.getValue());
  if (!fieldType)
    return parser.emitError(loc, "unknown field '")
           << fieldName.getValue() << "' in " << type;
  // The name is stored in the op's properties, where getFieldName reads it, and not in the parsed
  // attribute dictionary.
  result.getOrAddProperties<Properties>().fieldName = fieldName;
  if (parser.resolveOperand(input, type, result.operands) ||
      parser.resolveOperand(value, fieldType, result.operands))
    return failure();
  // The op yields a complete struct of the same type, with one field replaced.
  result.addTypes(type);
  return success();
}

void StructInjectOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput() << '[';
  p.printAttributeWithoutType(getFieldNameAttr());
  p << "], " << getNewValue();
  // The field name already stands in the brackets; leaving it in the dictionary as well would
  // print it twice.
  p.printOptionalAttrDict((*this)->getAttrs(), {getFieldNameAttrName()});
  p << " : " << getType();
}

// Has the same precondition as on StructExtractOp: the name must be a field of the input's type,
// or the dereference is invalid.
unsigned StructInjectOp::getFieldIndex() {
  return *cast<StructType>(getInput().getType()).getFieldIndex(getFieldName());
}

LogicalResult StructInjectOp::verify() {
  auto type = cast<StructType>(getInput().getType());
  // The new value has to match the type of the field it replaces exactly; nothing is converted or
  // resized on the way in.
  Type fieldType = type.getFieldType(getFieldName());
  if (!fieldType)
    return emitOpError("unknown field '") << getFieldName() << "' in " << type;
  if (fieldType != getNewValue().getType())
    return emitOpError("value type ")
           << getNewValue().getType() << " does not match field type "
           << fieldType;
  return success();
}

//===----------------------------------------------------------------------===//
// Unions
//===----------------------------------------------------------------------===//

ParseResult UnionCreateOp::parse(OpAsmParser &parser, OperationState &result) {
  // Differs from the struct form in naming a single field: a union is made from one value, and the
  // field name says which member that value is.
  OpAsmParser::UnresolvedOperand value;
  StringAttr fieldName;
  Type type;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseAttribute(fieldName) || parser.parseComma() ||
      parser.parseOperand(value) ||
      parser.parseOptionalAttrDict(result.attributes) || parser.parseColon() ||
      parser.parseType(type))
    return failure();
  auto unionType = dyn_cast<UnionType>(type);
  if (!unionType)
    return parser.emitError(loc, "expected a union type, got ") << type;
  Type fieldType = unionType.getFieldType(fieldName.getValue());
  if (!fieldType)
    return parser.emitError(loc, "unknown field '")
           << fieldName.getValue() << "' in " << type;
  // As for StructInjectOp, the name goes into the properties. The lookup above has shown by now
  // that the union has such a field.
  result.getOrAddProperties<Properties>().fieldName = fieldName;
  if (parser.resolveOperand(value, fieldType, result.operands))
    return failure();
  result.addTypes(type);
  return success();
}

void UnionCreateOp::print(OpAsmPrinter &p) {
  p << ' ';
  // Only the union type is printed at the end; parse derives the operand's type from it and the
  // field name.
  p.printAttributeWithoutType(getFieldNameAttr());
  p << ", " << getInput();
  p.printOptionalAttrDict((*this)->getAttrs(), {getFieldNameAttrName()});
  p << " : " << getType();
}

LogicalResult UnionCreateOp::verify() {
  // There is no union operand to look at, so the field is checked against the result type.
  auto type = cast<UnionType>(getType());
  Type fieldType = type.getFieldType(getFieldName());
  if (!fieldType)
    return emitOpError("unknown field '") << getFieldName() << "' in " << type;
  if (fieldType != getInput().getType())
    return emitOpError("value type ")
           << getInput().getType() << " does not match field type "
           << fieldType;
  return success();
}

LogicalResult UnionExtractOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr attrs, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  // The same null handling as in StructExtractOp; only the expected aggregate type differs.
  auto *props = properties.as<Properties *>();
  return inferFieldType<UnionType>(loc, operands, attrs, properties, results,
                                   props ? props->fieldName : StringAttr());
}

// Only types are compared. Reading a different field from the one the union was created with is
// not an error here, provided that the field exists and its type is the result type.
LogicalResult UnionExtractOp::verify() {
  auto type = cast<UnionType>(getInput().getType());
  Type fieldType = type.getFieldType(getFieldName());
  if (!fieldType)
    return emitOpError("unknown field '") << getFieldName() << "' in " << type;
  if (fieldType != getType())
    return emitOpError("result type ")
           << getType() << " does not match field type " << fieldType;
  return success();
}

#define GET_OP_CLASSES
#include "hw/HWOps.cpp.inc"
