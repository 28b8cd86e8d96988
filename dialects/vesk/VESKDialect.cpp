//===- VESKDialect.cpp - the vesk dialect --------------------------------===//
#include "vesk/VESKDialect.h"
#include "hw/HWOps.h"
#include "vesk/VESKOps.h"
#include "mlir/IR/DialectImplementation.h"
#include "mlir/Transforms/InliningUtils.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

#include "vesk/VESKDialect.cpp.inc"

#define GET_TYPEDEF_CLASSES
#include "vesk/VESKTypes.cpp.inc"

#define GET_ATTRDEF_CLASSES
#include "vesk/VESKAttrs.cpp.inc"

// Registers the vesk types, attributes and operations, reads and prints the time attribute, and
// turns folded constants back into operations. The attribute parser also hands a type to op
// parsers through a per-thread slot: parseAttribute fills it and takeTrailingAttrType empties it.
// An op parser therefore clears the slot, parses the attribute, then takes the type.
void VESKDialect::initialize() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "vesk/VESKTypes.cpp.inc"
      >();
  addAttributes<
#define GET_ATTRDEF_LIST
#include "vesk/VESKAttrs.cpp.inc"
      >();
  addOperations<
#define GET_OP_LIST
#include "vesk/VESKOps.cpp.inc"
      >();
}

// The type MLIR's parser read after the last dialect attribute (`#vesk.time<..>
// : type`), kept for the op parser that asked for the attribute.
static thread_local Type trailingAttrType;

// Taking the type also clears the slot, so a later op cannot pick up a stale one.
Type vesk::detail::takeTrailingAttrType() {
  Type type = trailingAttrType;
  trailingAttrType = {};
  return type;
}

Attribute VESKDialect::parseAttribute(DialectAsmParser &parser,
                                      Type type) const {
  StringRef mnemonic;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseKeyword(&mnemonic))
    return {};
  if (mnemonic != "time") {
    parser.emitError(loc, "unknown vesk attribute '") << mnemonic << "'";
    return {};
  }
  // For `#vesk.time<1ns, 0d, 0e> : i8` this keeps i8, which TimeAttr::parse itself ignores.
  trailingAttrType = type;
  return TimeAttr::parse(parser, type);
}

void VESKDialect::printAttribute(Attribute attr,
                                 DialectAsmPrinter &printer) const {
  if (auto time = dyn_cast<TimeAttr>(attr)) {
    printer << "time";
    time.print(printer);
  }
}

Operation *VESKDialect::materializeConstant(OpBuilder &builder,
                                            Attribute value, Type type,
                                            Location loc) {
  if (auto time = dyn_cast<TimeAttr>(value))
    return ConstantTimeOp::create(builder, loc, time);
  // The types must agree because the constant is built from the attribute alone. Otherwise the
  // null result reports that no constant could be made.
  if (auto intAttr = dyn_cast<IntegerAttr>(value))
    if (intAttr.getType() == type)
      return hw::ConstantOp::create(builder, loc, intAttr);
  return nullptr;
}
