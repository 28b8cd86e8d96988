//===- VESKOps.cpp - operations of the vesk dialect ----------------------===//
#include "vesk/VESKOps.h"
#include "comb/CombOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

//===----------------------------------------------------------------------===//
// TimeAttr: #vesk.time<3ns, 1d, 0e>
//===----------------------------------------------------------------------===//

/// Parses a field that counts up from zero. A minus sign is refused rather
/// than wrapped to a huge count, and so is a value that does not fit.
static ParseResult parseTimeField(AsmParser &parser, unsigned width,
                                  StringRef what, uint64_t &value) {
  SMLoc loc = parser.getCurrentLocation();
  APInt parsed;
  if (parser.parseInteger(parsed))
    return failure();
  if (parsed.isNegative())
    return parser.emitError(loc) << what << " must not be negative";
  if (parsed.getActiveBits() > width)
    return parser.emitError(loc)
           << what << " does not fit in " << width << " bits";
  value = parsed.getZExtValue();
  return success();
}

Attribute TimeAttr::parse(AsmParser &parser, Type) {
  uint64_t time, delta, epsilon;
  if (parser.parseLess() || parseTimeField(parser, 64, "time", time))
    return {};
  // The printer writes the unit bare, right after the number; anything else
  // (a quoted string with spaces, say) would not read back.
  SMLoc unitLoc = parser.getCurrentLocation();
  StringRef unit;
  if (failed(parser.parseOptionalKeyword(&unit))) {
    std::string quoted;
    if (succeeded(parser.parseOptionalString(&quoted)))
      parser.emitError(unitLoc, "time unit must be a bare identifier");
    else
      parser.emitError(unitLoc, "expected a time unit");
    return {};
  }
  if (parser.parseComma() || parseTimeField(parser, 32, "delta", delta) ||
      parser.parseKeyword("d") || parser.parseComma() ||
      parseTimeField(parser, 32, "epsilon", epsilon) ||
      parser.parseKeyword("e") || parser.parseGreater())
    return {};
  return TimeAttr::get(parser.getContext(), time, unit, delta, epsilon);
}

void TimeAttr::print(AsmPrinter &p) const {
  // A unit built through the API that is no bare identifier comes out quoted,
  // so that the text is refused where it is read instead of misread.
  p << '<' << getTime();
  p.printKeywordOrString(getTimeUnit().getValue());
  p << ", " << getDelta() << "d, " << getEpsilon() << "e>";
}

//===----------------------------------------------------------------------===//
// Signals and time
//===----------------------------------------------------------------------===//

void SignalOp::getAsmResultNames(OpAsmSetValueNameFn setNameFn) {
  if (auto name = getName())
    if (!name->empty())
      setNameFn(getResult(), *name);
}

OpFoldResult ConstantTimeOp::fold(FoldAdaptor) { return getValueAttr(); }

// %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
ParseResult ConstantTimeOp::parse(OpAsmParser &parser,
                                  OperationState &result) {
  Attribute value;
  SMLoc loc = parser.getCurrentLocation();
  detail::takeTrailingAttrType();
  if (parser.parseAttribute(value))
    return failure();
  detail::takeTrailingAttrType();
  auto time = dyn_cast<TimeAttr>(value);
  if (!time)
    return parser.emitError(loc, "expected a time attribute");
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  result.getOrAddProperties<Properties>().value = time;
  result.addTypes(TimeType::get(parser.getContext()));
  return success();
}

void ConstantTimeOp::print(OpAsmPrinter &p) {
  p << ' ';
  p.printAttribute(getValueAttr());
  p.printOptionalAttrDict((*this)->getAttrs(), {getValueAttrName()});
}

// %d = vesk.delay %x by #vesk.time<1ns, 0d, 0e> : i8
//
// MLIR's attribute parser takes the `: i8` after a dialect attribute as that
// attribute's type, so the op's type may arrive through the attribute parser
// (see VESKDialect::parseAttribute) rather than after it.
ParseResult DelayOp::parse(OpAsmParser &parser, OperationState &result) {
  OpAsmParser::UnresolvedOperand input;
  Attribute delay;
  if (parser.parseOperand(input) || parser.parseKeyword("by"))
    return failure();
  SMLoc delayLoc = parser.getCurrentLocation();
  detail::takeTrailingAttrType();
  if (parser.parseAttribute(delay))
    return failure();
  Type type = detail::takeTrailingAttrType();
  auto time = dyn_cast<TimeAttr>(delay);
  if (!time)
    return parser.emitError(delayLoc, "expected a time attribute");
  if (parser.parseOptionalAttrDict(result.attributes))
    return failure();
  if (!type && (parser.parseColon() || parser.parseType(type)))
    return failure();
  result.getOrAddProperties<Properties>().delay = time;
  if (parser.resolveOperand(input, type, result.operands))
    return failure();
  result.addTypes(type);
  return success();
}

void DelayOp::print(OpAsmPrinter &p) {
  p << ' ' << getInput() << " by ";
  p.printAttribute(getDelayAttr());
  p.printOptionalAttrDict((*this)->getAttrs(), {getDelayAttrName()});
  p << " : " << getType();
}

//===----------------------------------------------------------------------===//
// Projections
//===----------------------------------------------------------------------===//

// The verifiers below check types only. An index operand is a value like any
// other: a pass may turn a dynamic index into a constant one that lies past
// the end (in a branch that never runs, or a loop iteration that only the
// unrolled copy makes explicit), and that IR is as valid as before.
static Type nested(Value ref) {
  return cast<RefType>(ref.getType()).getNestedType();
}

LogicalResult SigExtractOp::verify() {
  unsigned inWidth = nested(getInput()).getIntOrFloatBitWidth();
  unsigned outWidth = nested(getResult()).getIntOrFloatBitWidth();
  if (outWidth > inWidth)
    return emitOpError("extracting ")
           << outWidth << " bits reaches past the end of the " << inWidth
           << "-bit signal";
  return success();
}

void SigArrayGetOp::build(OpBuilder &builder, OperationState &state,
                          Value input, Value index) {
  auto array = cast<hw::ArrayType>(nested(input));
  build(builder, state, RefType::get(array.getElementType()), input, index);
}

LogicalResult SigArrayGetOp::verify() {
  auto array = cast<hw::ArrayType>(nested(getInput()));
  if (nested(getResult()) != array.getElementType())
    return emitOpError("result must reference the element type ")
           << array.getElementType();
  return success();
}

LogicalResult SigArraySliceOp::verify() {
  auto input = cast<hw::ArrayType>(nested(getInput()));
  auto result = cast<hw::ArrayType>(nested(getResult()));
  if (input.getElementType() != result.getElementType())
    return emitOpError("result element type ")
           << result.getElementType() << " does not match input element type "
           << input.getElementType();
  if (result.getNumElements() > input.getNumElements())
    return emitOpError("slice of ")
           << result.getNumElements() << " elements reaches past the end of "
           << input.getNumElements() << " elements";
  return success();
}

static Type getFieldType(Type type, StringRef field) {
  if (auto structType = dyn_cast<hw::StructType>(type))
    return structType.getFieldType(field);
  if (auto unionType = dyn_cast<hw::UnionType>(type))
    return unionType.getFieldType(field);
  return {};
}

LogicalResult SigStructExtractOp::inferReturnTypes(
    MLIRContext *, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties properties, RegionRange,
    SmallVectorImpl<Type> &results) {
  auto ref = dyn_cast<RefType>(operands[0].getType());
  auto *props = properties.as<Properties *>();
  if (!ref || !props || !props->field)
    return emitOptionalError(loc, "expected a struct or union reference");
  Type fieldType = getFieldType(ref.getNestedType(), props->field.getValue());
  if (!fieldType)
    return emitOptionalError(loc, "unknown field '", props->field.getValue(),
                             "' in ", ref.getNestedType());
  results.push_back(RefType::get(fieldType));
  return success();
}

LogicalResult SigStructExtractOp::verify() {
  Type fieldType = getFieldType(nested(getInput()), getField());
  if (!fieldType)
    return emitOpError("unknown field '")
           << getField() << "' in " << nested(getInput());
  if (nested(getResult()) != fieldType)
    return emitOpError("result must reference the field type ") << fieldType;
  return success();
}

//===----------------------------------------------------------------------===//
// Terminators
//===----------------------------------------------------------------------===//

/// Checks that the values a terminator yields match the results of the
/// procedural op it belongs to.
static LogicalResult verifyYieldedValues(Operation *op, ValueRange values) {
  Operation *parent = op->getParentOp();
  TypeRange expected = parent->getResultTypes();
  if (values.getTypes() == expected)
    return success();
  return op->emitOpError("yields ")
         << values.size() << " value(s) of type(s) (" << values.getTypes()
         << ") but the enclosing '" << parent->getName() << "' has "
         << expected.size() << " result(s) of type(s) (" << expected << ")";
}

LogicalResult WaitOp::verify() {
  if (failed(verifyYieldedValues(*this, getYieldOperands())))
    return failure();
  Block *dest = getDest();
  if (dest->getNumArguments() != getDestOperands().size())
    return emitOpError("passes ")
           << getDestOperands().size() << " operand(s) to a destination with "
           << dest->getNumArguments() << " argument(s)";
  for (auto [index, pair] :
       llvm::enumerate(llvm::zip(getDestOperands(), dest->getArguments())))
    if (std::get<0>(pair).getType() != std::get<1>(pair).getType())
      return emitOpError("destination operand #")
             << index << " has type " << std::get<0>(pair).getType()
             << " but the destination argument has type "
             << std::get<1>(pair).getType();
  return success();
}

LogicalResult HaltOp::verify() {
  return verifyYieldedValues(*this, getYieldOperands());
}

LogicalResult YieldOp::verify() {
  return verifyYieldedValues(*this, getYieldOperands());
}

//===----------------------------------------------------------------------===//
// CombinationalOp canonicalization
//===----------------------------------------------------------------------===//

namespace {
/// A combinational region of one block whose operations have no memory
/// effects is plain logic: move it into the enclosing block and use the
/// yielded values directly.
struct InlineSideEffectFreeCombinational
    : public OpRewritePattern<CombinationalOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(CombinationalOp op,
                                PatternRewriter &rewriter) const override {
    Region &body = op.getBody();
    if (!llvm::hasSingleElement(body))
      return failure();
    Block &block = body.front();
    // Nothing passes values into the entry block, so arguments there have no
    // replacement; leave such a region alone rather than drop their uses.
    if (block.getNumArguments() != 0 || !block.mightHaveTerminator())
      return failure();
    auto yield = dyn_cast<YieldOp>(block.getTerminator());
    if (!yield)
      return failure();
    for (Operation &inner : block.without_terminator())
      if (!isMemoryEffectFree(&inner))
        return failure();
    SmallVector<Value> results(yield.getYieldOperands());
    // A region of the graph body that yields its own result is a cycle with
    // no value to replace it by.
    for (Value result : results)
      if (result.getDefiningOp() == op.getOperation())
        return failure();
    rewriter.eraseOp(yield);
    rewriter.inlineBlockBefore(&block, op);
    rewriter.replaceOp(op, results);
    return success();
  }
};
} // namespace

void CombinationalOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                  MLIRContext *context) {
  results.add<InlineSideEffectFreeCombinational>(context);
}

namespace {
/// A drive under an enable takes its value only where the enable holds, so
/// a mux deciding on the enable, or on its negation, is decided: the value
/// placed on the path that does not drive never reaches the signal.
struct DriveOfHoldMux : public OpRewritePattern<DriveOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(DriveOp op,
                                PatternRewriter &rewriter) const override {
    Value enable = op.getEnable();
    auto mux = op.getValue().getDefiningOp<comb::MuxOp>();
    if (!enable || !mux)
      return failure();
    Value cond = mux.getCond();
    Value chosen;
    if (cond == enable)
      chosen = mux.getTrueValue();
    else if (comb::isNegationOf(cond, enable) ||
             comb::isNegationOf(enable, cond))
      chosen = mux.getFalseValue();
    // A mux of a graph-region cycle that chooses itself gives nothing.
    if (!chosen || chosen == mux.getResult())
      return failure();
    rewriter.modifyOpInPlace(op,
                             [&] { op.getValueMutable().assign(chosen); });
    return success();
  }
};
} // namespace

void DriveOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                          MLIRContext *context) {
  results.add<DriveOfHoldMux>(context);
}

#define GET_OP_CLASSES
#include "vesk/VESKOps.cpp.inc"
