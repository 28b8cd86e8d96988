//===- CombDialect.cpp - the comb dialect --------------------------------===//
#include "comb/CombDialect.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"

using namespace mlir;
using namespace korvel::comb;

#include "comb/CombDialect.cpp.inc"

void CombDialect::initialize() {
  addOperations<
#define GET_OP_LIST
#include "comb/CombOps.cpp.inc"
      >();
}

// Constants of the comb dialect are hw constants.
Operation *CombDialect::materializeConstant(OpBuilder &builder,
                                            Attribute value, Type type,
                                            Location loc) {
  auto intAttr = dyn_cast<IntegerAttr>(value);
  if (!intAttr || !isa<IntegerType>(type))
    return nullptr;
  // A differing type is reconciled by zero-extending or truncating the value: 8-bit 0xFF requested
  // as i4 becomes 0xF.
  if (intAttr.getType() != type)
    intAttr = builder.getIntegerAttr(
        type, intAttr.getValue().zextOrTrunc(type.getIntOrFloatBitWidth()));
  return korvel::hw::ConstantOp::create(builder, loc, intAttr);
}
