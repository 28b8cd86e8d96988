//===- OperandSegments.h - append to one operand segment cheaply -*- C++ -*-===//
//
// MutableOperandRange::append on an op with several operand segments builds
// and uniques the segment-size attribute twice per call and sets it back by
// name. Passes that append to many terminators pay that on every call; the
// segment sizes are a property of the op, which can be updated in place.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_OPERANDSEGMENTS_H
#define KORVEL_LIB_PASSES_SUPPORT_OPERANDSEGMENTS_H

#include "mlir/IR/Operation.h"
#include "mlir/IR/ValueRange.h"

namespace korvel {

/// Appends `values` to operand segment `segment` of `op`, whose segment
/// sizes are held in its properties: the same operands in the same places
/// as the op's mutable range for that segment would give.
template <typename OpT>
void appendToOperandSegment(OpT op, unsigned segment, mlir::ValueRange values) {
  if (values.empty())
    return;
  auto [start, length] = op.getODSOperandIndexAndLength(segment);
  op->insertOperands(start + length, values);
  op.getProperties().operandSegmentSizes[segment] += values.size();
}

} // namespace korvel

#endif // KORVEL_LIB_PASSES_SUPPORT_OPERANDSEGMENTS_H
