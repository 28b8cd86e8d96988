//===- Refusals.h - why a pass leaves an operation behavioural -*- C++ -*-===//
//
// Each pass that leaves what it does not understand in place can say why.
// The pass and the explain report call the same function, so the report
// gives the recogniser's own reason, never a guess of its own. Each function
// returns none where its pass would transform the operation.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_LIB_PASSES_SUPPORT_REFUSALS_H
#define KORVEL_LIB_PASSES_SUPPORT_REFUSALS_H

#include "vesk/VESKOps.h"

#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/SymbolTable.h"

#include <optional>
#include <string>

namespace korvel::vesk {

/// How the reasons name a value: by the signal it probes or is, by its
/// port, or by what computes it.
std::string describeValue(mlir::Value value);

/// Why register inference does not turn `process` into registers.
std::optional<std::string> getRegisterRefusal(ProcessOp process);

/// Why process lowering does not turn `process` into a combinational region.
std::optional<std::string> getCombinationalRefusal(ProcessOp process);

/// Why signal promotion leaves the module-level `signal` a signal.
std::optional<std::string> getPromotionRefusal(SignalOp signal);

/// Why loop unrolling leaves a loop of `op` in place, with at most
/// `maxUnrolledOps` operations created.
std::optional<std::string> getUnrollRefusal(CombinationalOp op,
                                            uint64_t maxUnrolledOps);

/// Why control-flow removal does not flatten `op` into one block.
std::optional<std::string> getFlattenRefusal(CombinationalOp op);

/// Why call inlining leaves `call` in place.
std::optional<std::string> getCallRefusal(mlir::func::CallOp call,
                                          const mlir::SymbolTable &symbols);

/// Why latch inference leaves the module-level `signal` a signal.
std::optional<std::string> getLatchRefusal(SignalOp signal);

} // namespace korvel::vesk

#endif // KORVEL_LIB_PASSES_SUPPORT_REFUSALS_H
