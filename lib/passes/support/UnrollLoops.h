//===- UnrollLoops.h - unrolling the counted loops of a region -*- C++ -*-===//
//
// Loop unrolling as `vesk-unroll-loops` does it, for passes that build
// combinational regions of their own and need them free of loops.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_UNROLLLOOPS_H
#define KORVEL_LIB_PASSES_SUPPORT_UNROLLLOOPS_H

#include "vesk/VESKOps.h"

namespace korvel::vesk {

/// Unrolls the counted loops in the body of `op`, creating at most
/// `maxUnrolledOps` operations. Returns whether the body is free of cycles
/// afterwards; loops of any other shape are left as they are.
bool unrollCountedLoops(CombinationalOp op, uint64_t maxUnrolledOps);

} // namespace korvel::vesk

#endif // KORVEL_LIB_PASSES_SUPPORT_UNROLLLOOPS_H
