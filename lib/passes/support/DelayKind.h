//===- DelayKind.h - what the delay of a drive means -----------*- C++ -*-===//
//
// The passes tell drives apart by their delay: zero time with at most one
// epsilon step is a blocking write that later probes of the same activation
// see, one delta step is a write seen in the next delta cycle, and anything
// else is left alone. They also build two exact constants, the epsilon delay
// of immediate drives and the delta delay of next-cycle drives.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_DELAYKIND_H
#define KORVEL_LIB_PASSES_SUPPORT_DELAYKIND_H

#include "vesk/VESKOps.h"
#include <optional>

namespace korvel {

enum class DelayKind {
  /// Not a constant delay, or one the passes leave alone.
  Other,
  /// Zero time, no delta step, at most one epsilon step. The time unit does
  /// not matter for a zero time.
  Blocking,
  /// Zero time, one delta step, no epsilon step.
  Delta
};

inline DelayKind getDelayKind(vesk::TimeAttr delay) {
  if (!delay || delay.getTime() != 0)
    return DelayKind::Other;
  if (delay.getDelta() == 0 && delay.getEpsilon() <= 1)
    return DelayKind::Blocking;
  if (delay.getDelta() == 1 && delay.getEpsilon() == 0)
    return DelayKind::Delta;
  return DelayKind::Other;
}

/// Zero time, no delta step, exactly one epsilon step: what front ends use
/// for continuous assignments.
inline bool isEpsilonDelay(vesk::TimeAttr delay) {
  return getDelayKind(delay) == DelayKind::Blocking && delay.getEpsilon() == 1;
}

/// Zero time, exactly one delta step, no epsilon step.
inline bool isDeltaDelay(vesk::TimeAttr delay) {
  return getDelayKind(delay) == DelayKind::Delta;
}

/// The delay of `drive` when its time operand is a time constant.
inline std::optional<vesk::TimeAttr> getConstantDelay(vesk::DriveOp drive) {
  auto time = drive.getTime().getDefiningOp<vesk::ConstantTimeOp>();
  if (!time)
    return std::nullopt;
  return time.getValue();
}

} // namespace korvel

#endif // KORVEL_LIB_PASSES_SUPPORT_DELAYKIND_H
