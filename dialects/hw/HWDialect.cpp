//===- HWDialect.cpp - the hw dialect ------------------------------------===//
#include "hw/HWDialect.h"
#include "hw/HWOps.h"

using namespace mlir;
using namespace korvel::hw;

#include "hw/HWDialect.cpp.inc"

void HWDialect::initialize() {
  registerTypes();
  addOperations<
#define GET_OP_LIST
#include "hw/HWOps.cpp.inc"
      >();
}

// Turns a folded attribute back into an op. Null means that no constant of this kind can be built,
// and the fold is then dropped.
Operation *HWDialect::materializeConstant(OpBuilder &builder, Attribute value,
                                          Type type, Location loc) {
  auto intAttr = dyn_cast<IntegerAttr>(value);
  if (!intAttr || !isa<IntegerType>(type))
    return nullptr;
  // Widening adds zeros: an i8 255 becomes 255 in i16, not -1.
  if (intAttr.getType() != type)
    intAttr = builder.getIntegerAttr(type, intAttr.getValue().zextOrTrunc(
                                               type.getIntOrFloatBitWidth()));
  return ConstantOp::create(builder, loc, intAttr);
}
