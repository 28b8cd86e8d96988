//===- ProceduralRegion.h - ops holding procedural code --------*- C++ -*-===//
//
// Marks operations whose regions hold procedural code: ordinary SSA control
// flow that runs step by step, as opposed to the graph region of a module.
// Calls are only inlined below an operation with this trait.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_SUPPORT_PROCEDURALREGION_H
#define KORVEL_SUPPORT_PROCEDURALREGION_H

#include "mlir/IR/OpDefinition.h"

namespace korvel {

template <typename ConcreteType>
class ProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralRegion> {};

} // namespace korvel

#endif // KORVEL_SUPPORT_PROCEDURALREGION_H
