//===- ProceduralRegion.h - ops holding procedural code --------*- C++ -*-===//
//
// The trait korvel::ProceduralRegion belongs to the vesk dialect; this header
// keeps the older include path working.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_SUPPORT_PROCEDURALREGION_H
#define KORVEL_SUPPORT_PROCEDURALREGION_H

#include "vesk/VESKTraits.h"

#endif // KORVEL_SUPPORT_PROCEDURALREGION_H
