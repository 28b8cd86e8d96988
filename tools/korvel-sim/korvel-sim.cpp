//===- korvel-sim.cpp - run a module of Korvel IR ------------------------===//
//
// Exit status: 0 when the run (or the comparison) succeeded, 1 when two
// designs differ, 2 on any error.
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"
#include "mlir/IR/Diagnostics.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Support/FileUtilities.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/InitLLVM.h"
#include "llvm/Support/MemoryBuffer.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/ToolOutputFile.h"
#include "llvm/Support/raw_ostream.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::sim;
namespace cl = llvm::cl;

// Runs one hw.module on a stimulus and prints its outputs, or runs two modules on the same random
// stimulus and compares them. main sets up the context and picks simulate or compare; both get
// their modules from load and their settings from simOptions and randomOptions, which read the
// command-line globals below. simulate prints each line as soon as it has settled, while compare
// has run collect whole traces and then searches them for the first differing step. The functions
// return the process exit status: 0 for success, 1 for a difference, 2 for an error already
// printed.
static cl::list<std::string> clFiles(cl::Positional, cl::desc("<file>"));
static cl::opt<std::string> clTop("top", cl::desc("The hw.module to run"),
                                  cl::value_desc("name"));
static cl::opt<std::string>
    clStimulus("stimulus", cl::desc("Read the stimulus from a file"),
               cl::value_desc("file"));
// Whether a random stimulus is wanted is decided by getNumOccurrences, not by the value, so seed 0
// is a usable seed.
static cl::opt<uint64_t> clRandom("random",
                                  cl::desc("Generate a random stimulus"),
                                  cl::value_desc("seed"));
// Under --compare this has to exceed the length of the warm-up, or nothing is left to compare and
// the run ends with status 2.
static cl::opt<unsigned> clSteps("steps", cl::desc("Lines of random stimulus"),
                                 cl::init(100));
static cl::opt<uint64_t> clPeriod("period",
                                  cl::desc("ns between random stimulus lines"),
                                  cl::init(10));
static cl::opt<std::string>
    clWriteStimulus("write-stimulus",
                    cl::desc("Write the generated stimulus to a file"),
                    cl::value_desc("file"));
static cl::opt<bool>
    clCompare("compare",
              cl::desc("Run two files on one random stimulus and compare"));
static cl::opt<bool> clSameSlot(
    "same-slot",
    cl::desc("Random stimulus: change every input, clocks included, in the "
             "same slots (race hunting)"));
static cl::opt<bool> clHoldInReset(
    "hold-in-reset",
    cl::desc("Random stimulus: change no other input while an asynchronous "
             "reset is active"));
static cl::opt<bool> clZeroInit(
    "zero-nonconstant-init",
    cl::desc("Signals with a non-constant initial value start at zero"));
static cl::opt<bool> clEdgeResets(
    "edge-resets",
    cl::desc("--compare: asynchronous resets of B act on their rising edge "
             "and on clock edges while active, as a process does, instead "
             "of on their level"));
static cl::opt<bool> clAssumePresets(
    "assume-presets",
    cl::desc("--compare: registers of B without a preset start at the "
             "constant initial value of A's signal of the same name"));
static cl::opt<bool> clRaceOrders(
    "race-orders",
    cl::desc("--compare: B agrees when it matches A with, in every slot, "
             "either the other inputs or the clock-like inputs applied "
             "first"));
static cl::opt<std::string> clVcd("vcd", cl::desc("Write a VCD waveform"),
                                  cl::value_desc("file"));
static cl::opt<uint64_t>
    clStepLimit("step-limit",
                cl::desc("Operations a process may run without suspending"),
                cl::init(1000000));
static cl::opt<uint64_t>
    clDeltaLimit("delta-limit",
                 cl::desc("Delta and epsilon steps one time may take"),
                 cl::init(10000));

static const char *overview = R"(korvel-sim: run a hw.module of Korvel IR

  korvel-sim FILE [--top NAME] --stimulus STIM [--vcd OUT]
  korvel-sim FILE [--top NAME] --random SEED --steps N [--period P]
             [--write-stimulus OUT] [--vcd OUT]
  korvel-sim --compare A B [--top NAME] --random SEED --steps N [--period P]

Prints one line per stimulus line, after applying it and letting its time
settle: `<time> out0=0x<hex> out1=0x<hex> ...`.

Stimulus file: one line per step, `<time> <input>=<value> ...`, time in ns,
strictly increasing; values decimal, 0x hex or 0b binary; `#` starts a
comment. An input not named keeps its value; every input is 0 before the
first line. Processes run their entry code at time 0 before any line; a line
at time 0 applies after that.

Random stimulus discipline: line k is at time k*P. Clock-like inputs (those
the design edge-tests, i.e. a process compares an observed value across its
wait, or uses as a clock or an asynchronous reset) change in slots of their
own, one at a time; the other inputs change together in other slots. So no
input changes in the slot of a clock edge, where the source language races.
A warm-up comes first: every other input changes, then every clock-like
input rises and falls. --compare checks the outputs only after the
warm-up. --same-slot changes every input, clocks included, in the same slots,
to hunt races; differences found only there are races of the source, not
faults of a lowering. --hold-in-reset changes no other input while an
asynchronous reset (as the registers of either design name it) is active,
and --zero-nonconstant-init starts signals with a non-constant initial value
at zero: the two windows in which a register and its process legitimately
differ (docs/semantics.md, "Known differences"). --assume-presets starts the
registers of B without a preset at the constant initial value of A's signal
of the same name, as a register-preset pass would, and --edge-resets makes
the asynchronous resets of B act on their edges as the processes do. --race-orders accepts B
when it matches A run with, in every slot, either the other inputs or the
clock-like inputs applied first (each group settling before the other), the
same group first at every rising edge and the same at every falling one: the
ways a race of the source resolves.

--compare generates the stimulus from A's ports and clock-like inputs and
applies it unchanged to B. Exit 0 when the outputs agree at every compared
step, 1 with the first differing step of both printed, 2 on errors
(including ports that differ).
)";

namespace {
// A parsed file and the module picked from it. `top` is only a handle into the IR that `file`
// owns, so a Loaded must outlive every Simulation built on its `top`.
struct Loaded {
  OwningOpRef<ModuleOp> file;
  hw::HWModuleOp top;
};
} // namespace

/// Every file read, so that diagnostics can quote their lines.
static llvm::SourceMgr sourceMgr;

// Parses `path` and picks the module to run: the one named by --top, or the only one in the file.
// Every failure gives nullopt, which callers turn into exit status 2 without printing anything
// more themselves.
static std::optional<Loaded> load(MLIRContext &context, StringRef path) {
  std::string error;
  auto buffer = openInputFile(path, &error);
  if (!buffer) {
    llvm::errs() << "korvel-sim: " << error << "\n";
    return std::nullopt;
  }
  // The source manager takes the buffer over before parsing. The parser then reads the text from
  // there, and it stays available for diagnostics raised after this function has returned.
  unsigned id = sourceMgr.AddNewSourceBuffer(std::move(buffer), llvm::SMLoc());
  Loaded loaded;
  loaded.file = parseSourceString<ModuleOp>(
      sourceMgr.getMemoryBuffer(id)->getBuffer(), ParserConfig(&context), path);
  if (!loaded.file)
    return std::nullopt;
  SmallVector<hw::HWModuleOp> modules(loaded.file->getOps<hw::HWModuleOp>());
  // Without --top the choice must be unambiguous, so a file with no hw.module is refused just like
  // one with two or more.
  if (clTop.empty()) {
    if (modules.size() != 1) {
      llvm::errs() << "korvel-sim: " << path << " holds " << modules.size()
                   << " modules; name one with --top\n";
      return std::nullopt;
    }
    loaded.top = modules.front();
  } else {
    // A name that matches nothing leaves `top` as the null handle it was default-constructed with,
    // which the test after the loop relies on.
    for (auto m : modules)
      if (m.getSymName() == clTop)
        loaded.top = m;
    if (!loaded.top) {
      llvm::errs() << "korvel-sim: no hw.module @" << clTop << " in " << path
                   << "\n";
      return std::nullopt;
    }
  }
  // Checked here, before any Simulation is built, so both modes refuse an unsuitable module at the
  // same point.
  if (failed(checkSimulatable(loaded.top)))
    return std::nullopt;
  return loaded;
}

// Settings common to every simulation of this process. Those meant for the second design alone,
// registerStart and edgeResets, are added by compare to its own copy.
static SimOptions simOptions() {
  SimOptions options;
  options.stepLimit = clStepLimit;
  options.deltaLimit = clDeltaLimit;
  options.zeroNonConstantInit = clZeroInit;
  return options;
}

// Leaves holdInReset unset, because its value comes from the loaded design; the callers fill it in
// when --hold-in-reset is given.
static RandomOptions randomOptions() {
  RandomOptions options;
  options.seed = clRandom;
  options.steps = clSteps;
  options.periodNs = clPeriod;
  options.sameSlot = clSameSlot;
  return options;
}

/// How the inputs of one stimulus line take effect: all together, or the
/// clock-like and the other inputs one group after the other, each settling
/// before the next, the group first chosen by whether the line's first
/// changing clock-like input rises or falls. These are the ways a race of
/// the source between a clock edge and its data can resolve; a lowering may
/// resolve it one way at rising edges and the other at falling ones.
struct Order {
  // While this is true, `run` looks at neither of the two flags below nor at its `clockLike`
  // argument, which is why both may be left at their defaults.
  bool together = true;
  bool clocksFirstOnRise = false, clocksFirstOnFall = false;
  // An order with the two groups apart; each argument says whether the clock-like group goes first
  // at that direction of edge.
  static Order grouped(bool onRise, bool onFall) {
    return {false, onRise, onFall};
  }
  // Words for the report of --race-orders. grouped(true, true) gives "clocks first in each slot";
  // grouped(false, true) gives "data first at rising edges and clocks first at falling ones".
  std::string describe() const {
    auto first = [](bool clocks) { return clocks ? "clocks" : "data"; };
    if (clocksFirstOnRise == clocksFirstOnFall)
      return std::string(first(clocksFirstOnRise)) + " first in each slot";
    return std::string(first(clocksFirstOnRise)) +
           " first at rising edges and " + first(clocksFirstOnFall) +
           " first at falling ones";
  }
};

/// Runs `stimulus`, collecting one line of outputs per stimulus line, its
/// inputs applied in `order`.
static LogicalResult run(Simulation &sim, const Stimulus &stimulus,
                         SmallVectorImpl<SmallVector<llvm::APInt>> &trace,
                         ArrayRef<bool> clockLike = {}, Order order = {}) {
  if (failed(sim.initialize()))
    return failure();
  // The inputs as they stand, to tell a clock's rising edge from a falling
  // one; every input is zero before the first line.
  SmallVector<std::optional<llvm::APInt>> current(sim.getInputs().size());
  for (auto &line : stimulus.lines) {
    // The simulator counts in femtoseconds and the stimulus in nanoseconds: a line at 10 ns is
    // applied at 10000000 fs.
    uint64_t time = line.timeNs * 1000000;
    if (order.together) {
      for (auto &[index, value] : line.values)
        sim.setInput(index, value);
    } else {
      // A line on which no clock-like input changes level has no edge to go by and uses the order
      // for rising edges.
      bool clocksFirst = order.clocksFirstOnRise;
      for (auto &[index, value] : line.values) {
        if (!clockLike[index])
          continue;
        // An input with no recorded value yet counts as low, in keeping with inputs being zero at
        // the start.
        bool was = current[index] && !current[index]->isZero();
        // Skips an input that keeps its level. With `was` false, a value of 0 is no change, while
        // a value of 1 gets past this test and counts as a rising edge.
        if (was == !value.isZero())
          continue;
        clocksFirst =
            was ? order.clocksFirstOnFall : order.clocksFirstOnRise;
        // Only the first changing clock-like input decides; should several change on one line, the
        // rest follow its order.
        break;
      }
      // Recorded only after the edge has been looked for, since that search needs the values from
      // before this line.
      for (auto &[index, value] : line.values)
        current[index] = value;
      // Two rounds, one for each group. Both advance to the same time, so the second group is
      // applied in the same slot but after the first has settled. With clocksFirst false the data
      // inputs go in first and the clock-like ones then see them already changed.
      for (bool clocks : {clocksFirst, !clocksFirst}) {
        for (auto &[index, value] : line.values)
          if (clockLike[index] == clocks)
            sim.setInput(index, value);
        if (failed(sim.advanceTo(time)))
          return failure();
      }
    }
    // This is what lets the line settle when all inputs were applied together; after the grouped
    // rounds the simulation already stands at this time.
    if (failed(sim.advanceTo(time)))
      return failure();
    // Exactly one entry per stimulus line, so an index into the trace is also an index into
    // stimulus.lines. compare depends on that.
    trace.push_back(sim.getOutputValues());
  }
  return success();
}

// Ports must agree in order as well as in name and width, because stimulus values and output
// traces refer to them by position only.
static bool samePorts(ArrayRef<Port> a, ArrayRef<Port> b) {
  if (a.size() != b.size())
    return false;
  for (auto [x, y] : llvm::zip(a, b))
    if (x.name != y.name || x.width != y.width)
      return false;
  return true;
}

// Runs both files on one random stimulus and returns the exit status. The second design is
// simulated once and its trace is held against one run of the first or, with --race-orders,
// against up to five.
static int compare(MLIRContext &context) {
  if (clFiles.size() != 2) {
    llvm::errs() << "korvel-sim: --compare takes two files\n";
    return 2;
  }
  // The stimulus is always generated here, so --stimulus cannot stand in for a seed.
  if (clRandom.getNumOccurrences() == 0) {
    llvm::errs() << "korvel-sim: --compare needs --random SEED\n";
    return 2;
  }
  auto a = load(context, clFiles[0]);
  if (!a)
    return 2;
  auto b = load(context, clFiles[1]);
  if (!b)
    return 2;
  // These options go to B alone; A is simulated with the plain ones, as the reference.
  SimOptions optionsB = simOptions();
  if (clAssumePresets)
    optionsB.registerStart = findSignalStartValues(a->top);
  optionsB.edgeResets = clEdgeResets;
  Simulation simA(a->top, simOptions()), simB(b->top, optionsB);
  if (!samePorts(simA.getInputs(), simB.getInputs()) ||
      !samePorts(simA.getOutputs(), simB.getOutputs())) {
    llvm::errs() << "korvel-sim: the two modules have different ports\n";
    return 2;
  }
  // Taken from A alone, so the slots in which inputs change do not depend on how B was lowered.
  auto clockLike = findClockLikeInputs(a->top);
  RandomOptions random = randomOptions();
  if (clHoldInReset) {
    // Only the structural side names its resets; take them from either.
    random.holdInReset = findAsyncResetInputs(a->top);
    // The zip yields references, so assigning to `mine` changes random.holdInReset itself. An
    // entry A already has is kept and only negative ones are filled: -1, 2 from A with 0, 1 from B
    // becomes 0, 2.
    for (auto [mine, theirs] :
         llvm::zip(random.holdInReset, findAsyncResetInputs(b->top)))
      if (mine < 0)
        mine = theirs;
  }
  Stimulus stimulus = generateStimulus(simA.getInputs(), clockLike, random);
  // The comparison starts at index warmUp, so a stimulus of exactly that many lines would compare
  // nothing and pass for equal. One line more gives one compared step.
  if (stimulus.lines.size() <= stimulus.warmUp) {
    llvm::errs() << "korvel-sim: " << clSteps
                 << " steps leave nothing to compare after the warm-up of "
                 << stimulus.warmUp << " lines\n";
    return 2;
  }
  SmallVector<SmallVector<llvm::APInt>> traceA, traceB;
  // B runs first because its trace serves every comparison below, whichever order A is run in.
  if (failed(run(simB, stimulus, traceB)))
    return 2;
  // Index of the first line after the warm-up on which `trace` and B's trace differ, or the number
  // of lines when there is none. The APInt comparison needs equal widths, which samePorts has
  // ensured.
  auto firstDifference = [&](ArrayRef<SmallVector<llvm::APInt>> trace) {
    for (unsigned i = stimulus.warmUp; i < stimulus.lines.size(); ++i)
      if (!llvm::all_of_zip(trace[i], traceB[i],
                            [](const llvm::APInt &x, const llvm::APInt &y) {
                              return x == y;
                            }))
        return i;
    return static_cast<unsigned>(stimulus.lines.size());
  };
  if (clRaceOrders) {
    // B may resolve the races of A one way or the other, the same way at
    // every edge of one direction.
    for (Order order :
         {Order::grouped(false, false), Order::grouped(true, true),
          Order::grouped(false, true), Order::grouped(true, false)}) {
      // Each order starts from a fresh simulation, since a finished one has state and time left
      // over from its run.
      Simulation again(a->top, simOptions());
      SmallVector<SmallVector<llvm::APInt>> trace;
      if (failed(run(again, stimulus, trace, clockLike, order)))
        return 2;
      // One order has to explain the whole trace; the first that does ends the search with status
      // 0.
      if (firstDifference(trace) == stimulus.lines.size()) {
        llvm::outs() << "equal to " << clFiles[0] << " with "
                     << order.describe() << "\n";
        return 0;
      }
    }
  }
  // Reached without --race-orders, or when none of the four orders matched. All inputs of a line
  // are then applied together, and this run decides the result and supplies the report.
  if (failed(run(simA, stimulus, traceA)))
    return 2;
  unsigned i = firstDifference(traceA);
  // Anything below the number of lines is a real difference. The notes go to stderr and cover
  // events up to and including the differing line's time, while the mismatch itself goes to
  // stdout.
  if (i < stimulus.lines.size()) {
    // Only a conflict of drivers up to the differing step can explain it.
    for (const auto &[name, timeFs] : simA.getDriverConflicts())
      if (timeFs <= stimulus.lines[i].timeNs * 1000000)
        llvm::errs() << "korvel-sim: note: " << clFiles[0]
                     << " drives bits of signal '" << name
                     << "' from more than one driver\n";
    for (const auto &[name, timeFs] : simA.getReassertions())
      if (timeFs <= stimulus.lines[i].timeNs * 1000000)
        llvm::errs() << "korvel-sim: note: " << clFiles[0]
                     << " asserts an unchanged value of signal '" << name
                     << "' again over another driver\n";
    // The step number is zero-based and counts the warm-up lines too.
    llvm::outs() << "mismatch at step " << i << ":\n" << clFiles[0] << ": ";
    printOutputLine(llvm::outs(), stimulus.lines[i].timeNs, traceA[i]);
    llvm::outs() << clFiles[1] << ": ";
    printOutputLine(llvm::outs(), stimulus.lines[i].timeNs, traceB[i]);
    return 1;
  }
  // With 100 lines and a warm-up of 12, this reports 88 steps.
  llvm::outs() << "equal: " << stimulus.lines.size() - stimulus.warmUp
               << " steps compared after a warm-up of " << stimulus.warmUp
               << "\n";
  return 0;
}

// Runs one file and prints its outputs line by line; returns the exit status.
static int simulate(MLIRContext &context) {
  if (clFiles.size() != 1) {
    llvm::errs() << "korvel-sim: expected one input file\n";
    return 2;
  }
  bool haveRandom = clRandom.getNumOccurrences() > 0;
  // True both when the two options are given together and when neither is, so exactly one gets
  // through.
  if (haveRandom == !clStimulus.empty()) {
    llvm::errs() << "korvel-sim: give either --stimulus or --random\n";
    return 2;
  }
  auto loaded = load(context, clFiles[0]);
  if (!loaded)
    return 2;
  // Built before there is a stimulus, because generating, parsing and writing one all need the
  // input ports it provides.
  Simulation sim(loaded->top, simOptions());
  Stimulus stimulus;
  if (haveRandom) {
    auto clockLike = findClockLikeInputs(loaded->top);
    RandomOptions random = randomOptions();
    if (clHoldInReset)
      random.holdInReset = findAsyncResetInputs(loaded->top);
    stimulus = generateStimulus(sim.getInputs(), clockLike, random);
    if (!clWriteStimulus.empty()) {
      std::string error;
      auto out = openOutputFile(clWriteStimulus, &error);
      if (!out) {
        llvm::errs() << "korvel-sim: " << error << "\n";
        return 2;
      }
      printStimulus(out->os(), stimulus, sim.getInputs(), clockLike);
      // A ToolOutputFile deletes its file on destruction unless told to keep it.
      out->keep();
    }
  } else {
    std::string error;
    auto buffer = openInputFile(clStimulus, &error);
    if (!buffer) {
      llvm::errs() << "korvel-sim: " << error << "\n";
      return 2;
    }
    auto parsed = parseStimulus(buffer->getBuffer(), sim.getInputs(), error);
    if (!parsed) {
      llvm::errs() << "korvel-sim: " << clStimulus << ": " << error << "\n";
      return 2;
    }
    stimulus = std::move(*parsed);
  }

  std::unique_ptr<llvm::ToolOutputFile> vcd;
  if (!clVcd.empty()) {
    std::string error;
    vcd = openOutputFile(clVcd, &error);
    if (!vcd) {
      llvm::errs() << "korvel-sim: " << error << "\n";
      return 2;
    }
    // Attached before initialize, so that the stream is in place when the entry code runs at time
    // 0.
    sim.enableVcd(vcd->os());
  }
  if (failed(sim.initialize()))
    return 2;
  // Prints as it goes, so the lines before a failing one have already been written when status 2
  // is returned.
  for (auto &line : stimulus.lines) {
    for (auto &[index, value] : line.values)
      sim.setInput(index, value);
    if (failed(sim.advanceTo(line.timeNs * 1000000)))
      return 2;
    printOutputLine(llvm::outs(), line.timeNs, sim.getOutputValues());
  }
  // Kept only after a complete run; the error returns above drop the unfinished waveform.
  if (vcd)
    vcd->keep();
  return 0;
}

int main(int argc, char **argv) {
  llvm::InitLLVM init(argc, argv);
  cl::ParseCommandLineOptions(argc, argv, overview);
  DialectRegistry registry;
  registerSimDialects(registry);
  MLIRContext context(registry);
  context.loadAllAvailableDialects();
  // Errors show the source line through the handler below, without the operation printed after
  // them.
  context.printOpOnDiagnostic(false);
  // Holds on to the global source manager, which is still empty here and is filled by load; it
  // must be in place before the first parse for syntax errors to be shown with their source.
  SourceMgrDiagnosticHandler diagnostics(sourceMgr, &context);
  return clCompare ? compare(context) : simulate(context);
}
