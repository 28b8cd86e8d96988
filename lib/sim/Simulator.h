//===- Simulator.h - a reference simulator for Korvel IR -------*- C++ -*-===//
//
// Runs one hw.module of any stage of the pipeline (behavioural processes,
// the output of a single pass, the structural result) under the semantics of
// docs/semantics.md. Every value is kept as its packed bit vector.
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_SIM_SIMULATOR_H
#define KORVEL_SIM_SIMULATOR_H

#include "hw/HWOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/Support/LogicalResult.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/ADT/StringMap.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"
#include <memory>
#include <optional>
#include <string>

namespace korvel {
namespace sim {

/// The dialects a simulated file may use.
void registerSimDialects(mlir::DialectRegistry &registry);

/// Packed width of a value of `type` (integers, floats, clocks, aggregates),
/// or -1 for types that carry no bits.
int64_t getPackedWidth(mlir::Type type);

struct SimOptions {
  /// Operations one activation of a process (or one evaluation of a
  /// combinational body or call) may execute before it is taken for a loop
  /// that never suspends.
  uint64_t stepLimit = 1000000;
  /// Delta and epsilon steps one real time may take before it is taken for
  /// zero-delay oscillation.
  uint64_t deltaLimit = 10000;
  /// Signals with a non-constant initial value start at zero, as the
  /// registers built from them do.
  bool zeroNonConstantInit = false;
  /// Asynchronous resets act on their rising edge (and on clock edges while
  /// active), as the processes they come from do, instead of on their level.
  bool edgeResets = false;
  /// Start values for registers without a preset, by register name.
  llvm::StringMap<llvm::APInt> registerStart;
};

/// The constant initial values of the named signals of `module` (constants,
/// and aggregates, concatenations and bitcasts built from them only): what
/// the registers inferred from them would start at with a preset.
llvm::StringMap<llvm::APInt> findSignalStartValues(hw::HWModuleOp module);

struct Port {
  std::string name;
  mlir::Type type;
  unsigned width;
};

/// An input the design edge-tests (a process compares its value across a
/// wait) or uses as a clock or an asynchronous reset. The random stimulus
/// changes these apart from the other inputs.
llvm::SmallVector<bool> findClockLikeInputs(hw::HWModuleOp module);

/// For each input, whether it acts as the asynchronous reset of a register
/// and at which level: 1 active high, 0 active low, -1 not a reset.
llvm::SmallVector<int> findAsyncResetInputs(hw::HWModuleOp module);

/// Every op of `module`, and of the functions it calls, that the simulator
/// cannot run is reported with its location.
mlir::LogicalResult checkSimulatable(hw::HWModuleOp module);

class SimulationImpl;

/// One run of one module. Times are in femtoseconds.
class Simulation {
public:
  Simulation(hw::HWModuleOp module, SimOptions options = {});
  ~Simulation();

  llvm::ArrayRef<Port> getInputs() const;
  llvm::ArrayRef<Port> getOutputs() const;

  /// Runs the processes' entry code and settles time 0. Call once, first.
  mlir::LogicalResult initialize();
  /// Sets an input, taking effect at the next `advanceTo`.
  void setInput(unsigned index, const llvm::APInt &value);
  /// Applies the inputs set since the last call at `timeFs` (not earlier
  /// than the current time) after everything scheduled before it, and
  /// settles that time slot.
  mlir::LogicalResult advanceTo(uint64_t timeFs);
  llvm::SmallVector<llvm::APInt> getOutputValues();

  /// Writes a VCD waveform of the ports, named signals and registers, one
  /// sample per settled time.
  void enableVcd(llvm::raw_ostream &os);

  /// The signals of which two drivers wrote different values to one bit in
  /// one time slot, with the first such slot's time in fs, in the order
  /// found: their values depend on the order of their drivers from then on.
  llvm::ArrayRef<std::pair<std::string, uint64_t>> getDriverConflicts() const;

  /// The signals on which a process asserted again a value it had scheduled
  /// unchanged before, over bits another driver had changed since, with the
  /// first such time in fs. Structure asserts only what changes, so there
  /// the other driver's value stands.
  llvm::ArrayRef<std::pair<std::string, uint64_t>> getReassertions() const;

private:
  std::unique_ptr<SimulationImpl> impl;
};

//===----------------------------------------------------------------------===//
// Stimulus
//===----------------------------------------------------------------------===//

struct StimulusLine {
  uint64_t timeNs = 0;
  /// (input index, value) in the order written.
  llvm::SmallVector<std::pair<unsigned, llvm::APInt>> values;
};

struct Stimulus {
  llvm::SmallVector<StimulusLine> lines;
  /// Lines before this index belong to the warm-up (random stimulus only).
  unsigned warmUp = 0;
};

/// Parses a stimulus file against the module's inputs; on error, `error`
/// names the line and what is wrong.
std::optional<Stimulus> parseStimulus(llvm::StringRef text,
                                      llvm::ArrayRef<Port> inputs,
                                      std::string &error);

struct RandomOptions {
  uint64_t seed = 1;
  unsigned steps = 100;
  uint64_t periodNs = 10;
  /// Change every input in the same slot as the clocks (race hunting).
  bool sameSlot = false;
  /// Per input, as findAsyncResetInputs gives it; when set, other inputs
  /// do not change while a reset is active.
  llvm::SmallVector<int> holdInReset;
};

Stimulus generateStimulus(llvm::ArrayRef<Port> inputs,
                          llvm::ArrayRef<bool> clockLike,
                          const RandomOptions &options);

void printStimulus(llvm::raw_ostream &os, const Stimulus &stimulus,
                   llvm::ArrayRef<Port> inputs, llvm::ArrayRef<bool> clockLike);

/// `<time> out0=0x<hex> ...`
void printOutputLine(llvm::raw_ostream &os, uint64_t timeNs,
                     llvm::ArrayRef<llvm::APInt> values);

} // namespace sim
} // namespace korvel

#endif // KORVEL_SIM_SIMULATOR_H
