//===- VESKTraits.h - traits of vesk operations ----------------*- C++ -*-===//
//
// Marks operations whose regions hold procedural code: ordinary SSA control
// flow that runs step by step, as opposed to the graph region of a module.
// Calls are only inlined below an operation with this trait.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_VESK_VESKTRAITS_H
#define KORVEL_VESK_VESKTRAITS_H

#include "mlir/IR/OpDefinition.h"

namespace korvel {

template <typename ConcreteType>
class ProceduralRegion
    : public mlir::OpTrait::TraitBase<ConcreteType, ProceduralRegion> {};

} // namespace korvel

#endif // KORVEL_VESK_VESKTRAITS_H
