//===- Simulator.cpp - a reference simulator for Korvel IR ---------------===//
//
// An event-driven interpreter. State lives in cells (inputs, signals,
// registers, the hidden signals behind vesk.delay); everything else in the
// module body is recomputed on demand from the cells and the processes'
// results. docs/semantics.md is the contract this file implements.
//
//===----------------------------------------------------------------------===//

#include "Simulator.h"
#include "comb/CombOps.h"
#include "hw/HWTypes.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlowOps.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/SymbolTable.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/SetVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/TypeSwitch.h"
#include <map>

using namespace mlir;
using namespace korvel;
using namespace korvel::sim;
using llvm::APInt;

void sim::registerSimDialects(DialectRegistry &registry) {
  registry.insert<hw::HWDialect, comb::CombDialect, seq::SeqDialect,
                  vesk::VESKDialect, func::FuncDialect, cf::ControlFlowDialect,
                  scf::SCFDialect, arith::ArithDialect>();
}

int64_t sim::getPackedWidth(Type type) {
  if (isa<seq::ClockType>(type))
    return 1;
  if (isa<IndexType>(type))
    return 64;
  if (auto f = dyn_cast<FloatType>(type))
    return f.getWidth();
  if (auto alias = dyn_cast<hw::TypeAliasType>(type))
    return getPackedWidth(alias.getInnerType());
  if (auto array = dyn_cast<hw::ArrayType>(type)) {
    int64_t w = getPackedWidth(array.getElementType());
    return w < 0 ? -1 : w * static_cast<int64_t>(array.getNumElements());
  }
  if (auto array = dyn_cast<hw::UnpackedArrayType>(type)) {
    int64_t w = getPackedWidth(array.getElementType());
    return w < 0 ? -1 : w * static_cast<int64_t>(array.getNumElements());
  }
  if (auto st = dyn_cast<hw::StructType>(type)) {
    int64_t total = 0;
    for (auto &field : st.getElements()) {
      int64_t w = getPackedWidth(field.type);
      if (w < 0)
        return -1;
      total += w;
    }
    return total;
  }
  if (auto un = dyn_cast<hw::UnionType>(type)) {
    int64_t widest = 0;
    for (auto &field : un.getElements()) {
      int64_t w = getPackedWidth(field.type);
      if (w < 0)
        return -1;
      widest = std::max(widest, w);
    }
    return widest;
  }
  if (auto i = dyn_cast<IntegerType>(type))
    return i.getWidth();
  return -1;
}

static Type stripAlias(Type type) {
  while (auto alias = dyn_cast<hw::TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}

/// The first field of a struct sits in the most significant bits, as the
/// first operand of comb.concat does.
static uint64_t structFieldOffset(hw::StructType type, unsigned index) {
  uint64_t offset = 0;
  auto fields = type.getElements();
  for (unsigned i = index + 1; i < fields.size(); ++i)
    offset += getPackedWidth(fields[i].type);
  return offset;
}

/// `width` bits of `value` from bit `low`; bits past the end read as zero.
static APInt extractBits(const APInt &value, uint64_t low, unsigned width) {
  APInt result = APInt::getZero(width);
  unsigned have = value.getBitWidth();
  if (low >= have || width == 0)
    return result;
  unsigned take = std::min<uint64_t>(width, have - low);
  result.insertBits(value.extractBits(take, low), 0);
  return result;
}

/// `value` with the bits from `low` replaced by `bits`; bits past the end
/// are dropped.
static void insertBits(APInt &value, const APInt &bits, uint64_t low) {
  unsigned have = value.getBitWidth();
  if (low >= have || bits.getBitWidth() == 0)
    return;
  unsigned take = std::min<uint64_t>(bits.getBitWidth(), have - low);
  value.insertBits(bits.extractBits(take, 0), low);
}

/// An index operand scaled to a bit offset, without wrapping.
static uint64_t scaledIndex(const APInt &index, uint64_t scale) {
  if (index.getActiveBits() > 32)
    return UINT64_MAX / 2;
  return index.getZExtValue() * scale;
}

static APInt concatBits(ArrayRef<APInt> parts) {
  unsigned total = 0;
  for (auto &p : parts)
    total += p.getBitWidth();
  APInt result = APInt::getZero(total);
  unsigned pos = total;
  for (auto &p : parts) {
    pos -= p.getBitWidth();
    if (p.getBitWidth())
      result.insertBits(p, pos);
  }
  return result;
}

namespace {

//===----------------------------------------------------------------------===//
// Time and values
//===----------------------------------------------------------------------===//

struct SimTime {
  uint64_t real = 0, delta = 0, eps = 0;
  bool operator<(const SimTime &o) const {
    return std::tie(real, delta, eps) < std::tie(o.real, o.delta, o.eps);
  }
  bool operator==(const SimTime &o) const {
    return real == o.real && delta == o.delta && eps == o.eps;
  }
};

/// A delay with real time restarts the delta and epsilon counts; a delay of
/// deltas restarts the epsilon count; a zero delay counts as one epsilon, so
/// that nothing is seen in the step that scheduled it.
static SimTime addDelay(SimTime now, SimTime delay) {
  if (delay.real)
    return {now.real + delay.real, delay.delta, delay.eps};
  if (delay.delta)
    return {now.real, now.delta + delay.delta, delay.eps};
  return {now.real, now.delta, now.eps + std::max<uint64_t>(delay.eps, 1)};
}

static std::optional<uint64_t> unitFs(StringRef unit) {
  return llvm::StringSwitch<std::optional<uint64_t>>(unit)
      .Case("fs", 1)
      .Case("ps", 1000)
      .Case("ns", 1000000)
      .Case("us", 1000000000ull)
      .Case("ms", 1000000000000ull)
      .Case("s", 1000000000000000ull)
      .Default(std::nullopt);
}

/// A reference to `width` bits of a cell from bit `offset` (possibly past
/// its end, when a dynamic index was out of range).
struct RefVal {
  unsigned cell = 0;
  uint64_t offset = 0;
  uint64_t width = 0;
};

struct Val {
  enum Kind : uint8_t { Bits, Time, Ref } kind = Bits;
  APInt bits;
  SimTime time;
  RefVal ref;

  static Val ofBits(APInt b) {
    Val v;
    v.bits = std::move(b);
    return v;
  }
  static Val ofTime(SimTime t) {
    Val v;
    v.kind = Time;
    v.time = t;
    return v;
  }
  static Val ofRef(RefVal r) {
    Val v;
    v.kind = Ref;
    v.ref = r;
    return v;
  }
  bool operator==(const Val &o) const {
    if (kind != o.kind)
      return false;
    switch (kind) {
    case Bits:
      return bits.getBitWidth() == o.bits.getBitWidth() && bits == o.bits;
    case Time:
      return time == o.time;
    case Ref:
      return ref.cell == o.ref.cell && ref.offset == o.ref.offset &&
             ref.width == o.ref.width;
    }
    return false;
  }
  bool operator!=(const Val &o) const { return !(*this == o); }
};

using Env = llvm::DenseMap<Value, Val>;

//===----------------------------------------------------------------------===//
// State
//===----------------------------------------------------------------------===//

struct Cell {
  std::string name;
  APInt value;
  /// Shown in the VCD.
  bool traced = false;
  /// The driver that last wrote each bit, the real time it did and the
  /// value it wrote, to notice bits whose value hangs on the order of
  /// their drivers.
  struct BitWrite {
    Operation *source = nullptr;
    uint64_t timeFs = 0;
    bool value = false;
  };
  std::vector<BitWrite> writes;
};

struct Event {
  enum Kind : uint8_t { Update, Wake } kind = Update;
  unsigned target = 0; // cell or process
  uint64_t offset = 0;
  APInt bits;
  uint64_t generation = 0;
  Operation *source = nullptr; // the drive, for updates of signals
  /// A process's drive asserting again exactly what it scheduled last time.
  bool reassert = false;
};

/// What an observed block argument recomputes: `value`, or, for the
/// induction variable of an `scf.for` after a turn of its loop, `value` (the
/// variable itself) plus `step`, which the branch form computes on its back
/// edge.
struct ArgSource {
  Value value;
  Value step;
};

struct Process {
  vesk::ProcessOp op;
  bool started = false;
  bool halted = false;
  /// Where the next activation starts and the values it sees.
  Block *resumeBlock = nullptr;
  Env env;
  /// The edge of the suspending wait into its destination, taken when the
  /// process resumes: until then the destination's arguments keep the
  /// values (and the sources) of the edge that last entered it, which is
  /// what an observed argument of that block recomputes.
  vesk::WaitOp pendingEdge;
  SmallVector<Val> pendingArgs;
  /// The suspending wait, its observed values as they stood, and whether
  /// its delay has run out.
  vesk::WaitOp wait;
  SmallVector<Val> observedSnapshot;
  uint64_t generation = 0;
  bool delayExpired = false;
  SmallVector<Val> results;
  /// The blocking drives of the activations in the step `ownDrivesAt`: the
  /// process sees them, in its next activation in that step and when it
  /// tests its observed values, until they land.
  SmallVector<Event> ownDrives;
  SimTime ownDrivesAt;
  /// For each block argument of the body, the value passed on the edge last
  /// taken into its block: an observed block argument is recomputed from it.
  /// The results of an `scf.if` are block arguments once it is lowered to
  /// branches, so they are kept here too, with the value its last taken
  /// region yielded; so are the arguments of `scf.for` and `scf.while`
  /// bodies, with the edges their branch form takes.
  llvm::DenseMap<Value, ArgSource> argSource;
  /// For each block argument, the value it held when that edge was taken:
  /// the value its source was computed from when the source reads the
  /// argument itself (a loop counter), so that recomputing the source does
  /// not count one more turn of the loop.
  Env argPrevious;
};

/// A module-level op with a body that drives signals (a combinational
/// region, or an scf op): it runs at time 0 and again whenever a value or
/// signal it read has changed.
struct Reactive {
  Operation *op;
  bool started = false;
  SmallVector<Val> results;
  SmallVector<std::pair<Value, Val>> outerReads;
  SmallVector<std::pair<RefVal, Val>> probeReads;
  /// As for processes: its own blocking drives of this step, until they land.
  SmallVector<Event> ownDrives;
  SimTime ownDrivesAt;
  /// The updates a run scheduled, each with its delay, in order. Like a
  /// continuous assignment whose value has not changed, a run that would
  /// schedule exactly what the last run did asserts nothing again.
  SmallVector<std::pair<SimTime, Event>> lastRun, thisRun;
};

struct ContinuousDrive {
  vesk::DriveOp op;
  bool evaluated = false;
  Val ref, value, time;
  bool enabled = false;
};

struct Register {
  seq::FirRegOp op;
  unsigned cell;
  bool clockKnown = false;
  bool lastClock = false;
  bool resetKnown = false;
  bool lastReset = false;
};

/// The cell holds what the latch passed at the end of the last step in which
/// it was open; while open, the latch reads its data directly.
struct Latch {
  seq::LatchOp op;
  unsigned cell;
};

struct DelayLine {
  vesk::DelayOp op;
  unsigned cell;
  bool evaluated = false;
  APInt last;
  SimTime delay;
};

/// A frame of procedural execution: one activation of a process, or one
/// run of a combinational body, call or scf region.
struct Frame {
  Env *env;
  uint64_t steps = 0;
  /// Drives are allowed (processes, and what they call).
  bool inProcess = false;
  /// What a reactive combinational region read, to know when to rerun it.
  Reactive *reads = nullptr;
  /// The blocking drives of this activation so far: later probes of the
  /// same activation read them, other code only once they land.
  SmallVector<Event> *blocking = nullptr;
  /// The process whose own body runs in this frame (not in what it calls).
  Process *proc = nullptr;
};

enum class Outcome { Suspended, Halted };

/// What one wake-up test has recomputed: values, and the induction
/// variables of `scf.for` loops stepped on their back edges (keyed by the
/// variable), which have no value of their own until the loop is lowered.
struct Recomputed {
  Env values;
  Env stepped;
};

} // namespace

namespace korvel {
namespace sim {

class SimulationImpl {
public:
  SimulationImpl(hw::HWModuleOp module, SimOptions options)
      : module(module), options(options) {
    buildPorts();
  }

  hw::HWModuleOp module;
  SimOptions options;
  SmallVector<Port> inputs, outputs;
  SmallVector<APInt> pendingInputs;
  SmallVector<bool> pendingSet;

  std::vector<Cell> cells;
  llvm::DenseMap<Operation *, unsigned> cellOf; // sig, firreg, delay
  SmallVector<unsigned> inputCells;
  std::vector<Process> processes;
  llvm::DenseMap<Operation *, unsigned> processIndex;
  std::vector<Reactive> reactives;
  llvm::DenseMap<Operation *, unsigned> reactiveIndex;
  std::vector<ContinuousDrive> drives;
  std::vector<Register> registers;
  std::vector<Latch> latches;
  std::vector<DelayLine> delays;

  std::map<SimTime, std::vector<Event>> queue;
  SimTime now;
  bool haveRun = false;

  // Module-level values of the current evaluation round.
  Env memo;
  llvm::DenseSet<Value> inProgress;

  llvm::raw_ostream *vcd = nullptr;
  SmallVector<std::pair<unsigned, std::string>> vcdIds;
  SmallVector<APInt> vcdLast;
  bool vcdHeaderDone = false;
  bool vcdFirst = true;

  void buildPorts();
  LogicalResult initialize();
  LogicalResult advanceTo(uint64_t timeFs);
  SmallVector<APInt> getOutputValues();
  SmallVector<APInt> settledOutputs;

  // Module level.
  FailureOr<Val> evalModule(Value value);
  FailureOr<Val> evalModuleOp(Operation *op, Value value);
  Val readRef(const RefVal &ref);
  Val readRefSeenBy(const RefVal &ref, ArrayRef<Event> ownDrives);
  FailureOr<Val> evalModuleSeenBy(Value value, ArrayRef<Event> ownDrives);
  ArrayRef<Event> pendingOwnDrives(ArrayRef<Event> drives, SimTime at) const {
    return at == now ? drives : ArrayRef<Event>();
  }
  LogicalResult runSlot(SimTime slot, std::vector<Event> events,
                        bool startProcesses);
  LogicalResult updateContinuous();
  /// The signals two drivers wrote different values to in one time slot,
  /// each with the first such slot's time: from there on its value depends
  /// on the order of their updates, which a lowering need not keep. Drivers
  /// that take turns in different slots, or agree, are ordered by time.
  SmallVector<std::pair<std::string, uint64_t>> conflicts;
  llvm::DenseSet<const Cell *> conflicted;
  /// The signals on which a process asserted an unchanged value again over
  /// bits another driver had changed since, each with the first such time:
  /// a continuous assignment or combinational region, which asserts only
  /// what changes, lets the other driver's value stand there.
  SmallVector<std::pair<std::string, uint64_t>> reassertions;
  llvm::DenseSet<const Cell *> reasserted;
  /// What each drive of a process last scheduled, to tell a reassertion.
  struct LastDrive {
    unsigned target;
    uint64_t offset;
    APInt bits;
    SimTime delay;
  };
  llvm::DenseMap<Operation *, LastDrive> lastProcessDrive;
  void noteWriter(Cell &cell, const Event &e) {
    unsigned width = cell.value.getBitWidth();
    if (cell.writes.size() != width)
      cell.writes.assign(width, {});
    uint64_t end = std::min<uint64_t>(width, e.offset + e.bits.getBitWidth());
    for (uint64_t b = e.offset; b < end; ++b) {
      Cell::BitWrite &w = cell.writes[b];
      bool value = e.bits[b - e.offset];
      if (w.source && w.source != e.source && w.timeFs == now.real &&
          w.value != value && conflicted.insert(&cell).second)
        conflicts.push_back(
            {cell.name.empty() ? "(unnamed)" : cell.name, now.real});
      if (e.reassert && w.source && w.source != e.source &&
          w.value != value && reasserted.insert(&cell).second)
        reassertions.push_back(
            {cell.name.empty() ? "(unnamed)" : cell.name, now.real});
      w = {e.source, now.real, value};
    }
  }
  void schedule(SimTime at, Event event) {
    queue[at].push_back(std::move(event));
  }

  // Procedural code.
  FailureOr<Val> lookup(Value value, Frame &frame);
  LogicalResult execOp(Operation &op, Frame &frame);
  FailureOr<SmallVector<Val>> runRegion(Region &region, ArrayRef<Val> args,
                                        Frame &frame);
  FailureOr<SmallVector<Val>> callFunction(func::CallOp call,
                                           ArrayRef<Val> args, Frame &frame);
  LogicalResult bindBlock(Block *block, ArrayRef<Val> args, Frame &frame,
                          Operation *from);
  FailureOr<Outcome> runProcess(Process &proc);
  LogicalResult runReactive(Reactive &r);
  FailureOr<bool> readsChanged(Reactive &r);
  FailureOr<bool> observedChanged(Process &proc);
  FailureOr<Val> reevaluate(Value value, Process &proc, Recomputed &local);
  FailureOr<Val> reevaluateStepped(const ArgSource &source, Process &proc,
                                   Recomputed &local);

  // Pure computation shared by both.
  FailureOr<SmallVector<Val>> compute(Operation *op, ArrayRef<Val> operands);

  FailureOr<SimTime> timeOf(const Val &v, Operation *op);
  LogicalResult countStep(Frame &frame, Operation &op);

  void vcdSample();
};

} // namespace sim
} // namespace korvel

//===----------------------------------------------------------------------===//
// Ports
//===----------------------------------------------------------------------===//

void SimulationImpl::buildPorts() {
  auto type = module.getModuleType();
  auto names = module.getPortNames();
  for (auto [i, t] : llvm::enumerate(type.getInputs())) {
    std::string name;
    if (names && i < names->size())
      name = cast<StringAttr>((*names)[i]).getValue().str();
    if (name.empty())
      name = "arg" + std::to_string(i);
    inputs.push_back(
        {name, t,
         static_cast<unsigned>(std::max<int64_t>(getPackedWidth(t), 0))});
  }
  for (auto [i, t] : llvm::enumerate(type.getResults()))
    outputs.push_back(
        {"out" + std::to_string(i), t,
         static_cast<unsigned>(std::max<int64_t>(getPackedWidth(t), 0))});
  for (auto &port : inputs) {
    pendingInputs.push_back(APInt::getZero(port.width));
    pendingSet.push_back(false);
  }
}

//===----------------------------------------------------------------------===//
// Checking what can run
//===----------------------------------------------------------------------===//

static bool isKnownOp(Operation *op) {
  return isa<
      // hw
      hw::ConstantOp, hw::BitcastOp, hw::ArrayGetOp, hw::ArraySliceOp,
      hw::ArrayInjectOp, hw::ArrayCreateOp, hw::ArrayConcatOp,
      hw::StructCreateOp, hw::StructExtractOp, hw::StructInjectOp,
      hw::UnionCreateOp, hw::UnionExtractOp, hw::OutputOp,
      // comb
      comb::AddOp, comb::AndOp, comb::OrOp, comb::XorOp, comb::ShlOp,
      comb::ShrUOp, comb::MuxOp, comb::ConcatOp, comb::ExtractOp, comb::ICmpOp,
      // seq
      seq::ToClockOp, seq::ClockInverterOp, seq::FirRegOp, seq::LatchOp,
      // vesk
      vesk::SignalOp, vesk::ProbeOp, vesk::DriveOp, vesk::ConstantTimeOp,
      vesk::DelayOp, vesk::SigExtractOp, vesk::SigArrayGetOp,
      vesk::SigArraySliceOp, vesk::SigStructExtractOp, vesk::ProcessOp,
      vesk::CombinationalOp, vesk::FinalOp, vesk::WaitOp, vesk::HaltOp,
      vesk::YieldOp,
      // upstream
      func::CallOp, func::ReturnOp, cf::BranchOp, cf::CondBranchOp,
      cf::SwitchOp, scf::IfOp, scf::ForOp, scf::WhileOp, scf::YieldOp,
      scf::ConditionOp, arith::ConstantOp, arith::AddIOp, arith::SubIOp,
      arith::MulIOp, arith::DivUIOp, arith::DivSIOp, arith::RemUIOp,
      arith::RemSIOp, arith::AndIOp, arith::OrIOp, arith::XOrIOp, arith::ShLIOp,
      arith::ShRUIOp, arith::ShRSIOp, arith::CmpIOp, arith::SelectOp,
      arith::ExtUIOp, arith::ExtSIOp, arith::TruncIOp, arith::IndexCastOp,
      arith::IndexCastUIOp, arith::MaxSIOp, arith::MinSIOp, arith::MaxUIOp,
      arith::MinUIOp>(op);
}

/// Whether the values of `type` are something the simulator can hold.
static bool isKnownType(Type type) {
  return isa<vesk::RefType, vesk::TimeType>(type) || getPackedWidth(type) >= 0;
}

LogicalResult sim::checkSimulatable(hw::HWModuleOp module) {
  llvm::SetVector<Operation *> worklist;
  worklist.insert(module);
  bool ok = true;
  for (unsigned i = 0; i < worklist.size(); ++i) {
    // The worklist holds the module and the functions it calls.
    worklist[i]->walk([&](Operation *op) {
      if (op == worklist[i])
        return;
      if (isa<hw::HWModuleOp, func::FuncOp>(op)) {
        op->emitError("nested ") << op->getName() << " cannot be simulated";
        ok = false;
        return;
      }
      if (isa<vesk::CoroutineOp>(op)) {
        op->emitError("vesk.coroutine has no run-time meaning of its own; "
                      "it cannot be simulated");
        ok = false;
        return;
      }
      if (!isKnownOp(op)) {
        op->emitError("the simulator cannot run '") << op->getName() << "'";
        ok = false;
        return;
      }
      for (Type t : op->getResultTypes())
        if (!isKnownType(t)) {
          op->emitError("the simulator cannot hold values of type ") << t;
          ok = false;
          return;
        }
      if (auto call = dyn_cast<func::CallOp>(op)) {
        auto callee = SymbolTable::lookupNearestSymbolFrom<func::FuncOp>(
            op, call.getCalleeAttr());
        if (!callee || callee.isExternal()) {
          op->emitError("call of '")
              << call.getCallee() << "' has no body to simulate";
          ok = false;
          return;
        }
        worklist.insert(callee);
      }
      if (isa<vesk::DelayOp>(op) && !isa<hw::HWModuleOp>(op->getParentOp())) {
        op->emitError("vesk.delay inside procedural code has no run-time "
                      "meaning");
        ok = false;
      }
    });
  }
  for (Type t : module.getModuleType().getInputs())
    if (getPackedWidth(t) < 0) {
      module.emitError("the simulator cannot drive an input of type ") << t;
      ok = false;
    }
  for (Type t : module.getModuleType().getResults())
    if (getPackedWidth(t) < 0) {
      module.emitError("the simulator cannot show an output of type ") << t;
      ok = false;
    }
  return success(ok);
}

//===----------------------------------------------------------------------===//
// Pure computation
//===----------------------------------------------------------------------===//

/// Whether `value` is a constant or an aggregate, concatenation or bitcast of
/// values built from constants only: an initial value a register preset can
/// hold, so it is not one that --zero-nonconstant-init starts at zero.
static bool isBuiltFromConstants(Value value) {
  if (matchPattern(value, m_Constant()))
    return true;
  Operation *op = value.getDefiningOp();
  if (!op || !isa<hw::ArrayCreateOp, hw::ArrayConcatOp, hw::StructCreateOp,
                  hw::UnionCreateOp, hw::BitcastOp, comb::ConcatOp>(op))
    return false;
  return llvm::all_of(op->getOperands(), isBuiltFromConstants);
}

static APInt boolBits(bool b) { return APInt(1, b ? 1 : 0); }

static APInt shiftLeft(const APInt &v, const APInt &amount) {
  if (amount.uge(v.getBitWidth()))
    return APInt::getZero(v.getBitWidth());
  return v.shl(amount.getZExtValue());
}

static APInt shiftRight(const APInt &v, const APInt &amount, bool arithmetic) {
  unsigned w = v.getBitWidth();
  if (amount.uge(w)) {
    if (arithmetic && w && v.isNegative())
      return APInt::getAllOnes(w);
    return APInt::getZero(w);
  }
  return arithmetic ? v.ashr(amount.getZExtValue())
                    : v.lshr(amount.getZExtValue());
}

FailureOr<SimTime> SimulationImpl::timeOf(const Val &v, Operation *op) {
  if (v.kind != Val::Time)
    return op->emitError("expected a time value");
  return v.time;
}

FailureOr<SmallVector<Val>> SimulationImpl::compute(Operation *op,
                                                    ArrayRef<Val> ops) {
  auto bits = [&](unsigned i) -> const APInt & { return ops[i].bits; };
  auto one = [](APInt v) {
    return SmallVector<Val>{Val::ofBits(std::move(v))};
  };
  auto resultWidth = [&]() {
    return static_cast<unsigned>(getPackedWidth(op->getResult(0).getType()));
  };
  auto variadic = [&](auto fn) {
    APInt acc = bits(0);
    for (unsigned i = 1; i < ops.size(); ++i)
      acc = fn(acc, bits(i));
    return one(acc);
  };

  return llvm::TypeSwitch<Operation *, FailureOr<SmallVector<Val>>>(op)
      .Case([&](hw::ConstantOp c) { return one(c.getValue()); })
      .Case([&](vesk::ConstantTimeOp c) -> FailureOr<SmallVector<Val>> {
        auto attr = c.getValue();
        auto unit = unitFs(attr.getTimeUnit().getValue());
        if (!unit)
          return op->emitError("unknown time unit '")
                 << attr.getTimeUnit().getValue() << "'";
        return SmallVector<Val>{Val::ofTime(
            {attr.getTime() * *unit, attr.getDelta(), attr.getEpsilon()})};
      })
      .Case([&](arith::ConstantOp c) -> FailureOr<SmallVector<Val>> {
        if (auto i = dyn_cast<IntegerAttr>(c.getValue())) {
          APInt v = i.getValue();
          return one(v.zextOrTrunc(resultWidth()));
        }
        if (auto f = dyn_cast<FloatAttr>(c.getValue()))
          return one(f.getValue().bitcastToAPInt());
        return op->emitError("the simulator cannot hold this constant");
      })
      .Case([&](hw::BitcastOp) { return one(bits(0)); })
      .Case([&](comb::AddOp) { return variadic(std::plus<APInt>()); })
      .Case([&](comb::AndOp) {
        return variadic([](const APInt &a, const APInt &b) { return a & b; });
      })
      .Case([&](comb::OrOp) {
        return variadic([](const APInt &a, const APInt &b) { return a | b; });
      })
      .Case([&](comb::XorOp) {
        return variadic([](const APInt &a, const APInt &b) { return a ^ b; });
      })
      .Case([&](comb::ShlOp) { return one(shiftLeft(bits(0), bits(1))); })
      .Case([&](comb::ShrUOp) {
        return one(shiftRight(bits(0), bits(1), false));
      })
      .Case([&](comb::MuxOp) {
        return SmallVector<Val>{bits(0).getBoolValue() ? ops[1] : ops[2]};
      })
      .Case([&](comb::ConcatOp) {
        SmallVector<APInt> parts;
        for (auto &v : ops)
          parts.push_back(v.bits);
        return one(concatBits(parts));
      })
      .Case([&](comb::ExtractOp e) {
        return one(extractBits(bits(0), e.getLowBit(), resultWidth()));
      })
      .Case([&](comb::ICmpOp c) {
        return one(boolBits(
            comb::applyICmpPredicate(c.getPredicate(), bits(0), bits(1))));
      })
      .Case([&](hw::ArrayGetOp g) {
        auto type = cast<hw::ArrayType>(stripAlias(g.getInput().getType()));
        uint64_t w = getPackedWidth(type.getElementType());
        if (bits(1).uge(type.getNumElements()))
          return one(APInt::getZero(w));
        return one(extractBits(bits(0), scaledIndex(bits(1), w), w));
      })
      .Case([&](hw::ArraySliceOp s) {
        auto type = cast<hw::ArrayType>(stripAlias(s.getInput().getType()));
        uint64_t w = getPackedWidth(type.getElementType());
        return one(
            extractBits(bits(0), scaledIndex(bits(1), w), resultWidth()));
      })
      .Case([&](hw::ArrayInjectOp a) {
        auto type = cast<hw::ArrayType>(stripAlias(a.getInput().getType()));
        uint64_t w = getPackedWidth(type.getElementType());
        APInt v = bits(0);
        if (bits(1).ult(type.getNumElements()))
          insertBits(v, bits(2), scaledIndex(bits(1), w));
        return one(v);
      })
      .Case<hw::ArrayCreateOp, hw::ArrayConcatOp, hw::StructCreateOp>(
          [&](Operation *) {
            SmallVector<APInt> parts;
            for (auto &v : ops)
              parts.push_back(v.bits);
            return one(concatBits(parts));
          })
      .Case([&](hw::StructExtractOp e) {
        auto type = cast<hw::StructType>(stripAlias(e.getInput().getType()));
        return one(extractBits(bits(0),
                               structFieldOffset(type, e.getFieldIndex()),
                               resultWidth()));
      })
      .Case([&](hw::StructInjectOp e) {
        auto type = cast<hw::StructType>(stripAlias(e.getInput().getType()));
        APInt v = bits(0);
        insertBits(v, bits(1), structFieldOffset(type, e.getFieldIndex()));
        return one(v);
      })
      .Case([&](hw::UnionCreateOp) { return one(bits(0).zext(resultWidth())); })
      .Case([&](hw::UnionExtractOp) {
        return one(extractBits(bits(0), 0, resultWidth()));
      })
      .Case([&](seq::ToClockOp) { return one(bits(0)); })
      .Case([&](seq::ClockInverterOp) { return one(~bits(0)); })
      // Signal projections: references to part of the same cell.
      .Case([&](vesk::SigExtractOp) {
        RefVal r = ops[0].ref;
        r.offset += scaledIndex(bits(1), 1);
        r.width = getPackedWidth(
            cast<vesk::RefType>(op->getResult(0).getType()).getNestedType());
        return SmallVector<Val>{Val::ofRef(r)};
      })
      .Case([&](vesk::SigArrayGetOp g) {
        auto type = cast<hw::ArrayType>(stripAlias(
            cast<vesk::RefType>(g.getInput().getType()).getNestedType()));
        uint64_t w = getPackedWidth(type.getElementType());
        RefVal r = ops[0].ref;
        // An element past the end is no part of the signal at all.
        r.offset = bits(1).uge(type.getNumElements())
                       ? UINT64_MAX / 2
                       : r.offset + scaledIndex(bits(1), w);
        r.width = w;
        return SmallVector<Val>{Val::ofRef(r)};
      })
      .Case([&](vesk::SigArraySliceOp s) {
        auto type = cast<hw::ArrayType>(stripAlias(
            cast<vesk::RefType>(s.getInput().getType()).getNestedType()));
        uint64_t w = getPackedWidth(type.getElementType());
        RefVal r = ops[0].ref;
        r.offset += scaledIndex(bits(1), w);
        r.width = getPackedWidth(
            cast<vesk::RefType>(op->getResult(0).getType()).getNestedType());
        return SmallVector<Val>{Val::ofRef(r)};
      })
      .Case([&](vesk::SigStructExtractOp s) {
        Type nested = stripAlias(
            cast<vesk::RefType>(s.getInput().getType()).getNestedType());
        RefVal r = ops[0].ref;
        if (auto st = dyn_cast<hw::StructType>(nested))
          r.offset += structFieldOffset(st, *st.getFieldIndex(s.getField()));
        r.width = getPackedWidth(
            cast<vesk::RefType>(op->getResult(0).getType()).getNestedType());
        return SmallVector<Val>{Val::ofRef(r)};
      })
      // arith, on integers.
      .Case([&](arith::AddIOp) { return one(bits(0) + bits(1)); })
      .Case([&](arith::SubIOp) { return one(bits(0) - bits(1)); })
      .Case([&](arith::MulIOp) { return one(bits(0) * bits(1)); })
      .Case<arith::DivUIOp, arith::DivSIOp, arith::RemUIOp, arith::RemSIOp>(
          [&](Operation *) -> FailureOr<SmallVector<Val>> {
            if (bits(1).isZero())
              return op->emitError("division by zero");
            if (isa<arith::DivSIOp, arith::RemSIOp>(op) &&
                bits(0).isMinSignedValue() && bits(1).isAllOnes())
              return op->emitError("signed division overflows");
            if (isa<arith::DivUIOp>(op))
              return one(bits(0).udiv(bits(1)));
            if (isa<arith::DivSIOp>(op))
              return one(bits(0).sdiv(bits(1)));
            if (isa<arith::RemUIOp>(op))
              return one(bits(0).urem(bits(1)));
            return one(bits(0).srem(bits(1)));
          })
      .Case([&](arith::AndIOp) { return one(bits(0) & bits(1)); })
      .Case([&](arith::OrIOp) { return one(bits(0) | bits(1)); })
      .Case([&](arith::XOrIOp) { return one(bits(0) ^ bits(1)); })
      .Case([&](arith::ShLIOp) { return one(shiftLeft(bits(0), bits(1))); })
      .Case([&](arith::ShRUIOp) {
        return one(shiftRight(bits(0), bits(1), false));
      })
      .Case([&](arith::ShRSIOp) {
        return one(shiftRight(bits(0), bits(1), true));
      })
      .Case([&](arith::CmpIOp c) {
        return one(boolBits(
            arith::applyCmpPredicate(c.getPredicate(), bits(0), bits(1))));
      })
      .Case([&](arith::SelectOp) {
        return SmallVector<Val>{bits(0).getBoolValue() ? ops[1] : ops[2]};
      })
      .Case<arith::ExtUIOp, arith::IndexCastUIOp>(
          [&](Operation *) { return one(bits(0).zextOrTrunc(resultWidth())); })
      .Case<arith::ExtSIOp, arith::IndexCastOp>(
          [&](Operation *) { return one(bits(0).sextOrTrunc(resultWidth())); })
      .Case([&](arith::TruncIOp) { return one(bits(0).trunc(resultWidth())); })
      .Case([&](arith::MaxSIOp) {
        return one(bits(0).sge(bits(1)) ? bits(0) : bits(1));
      })
      .Case([&](arith::MinSIOp) {
        return one(bits(0).sle(bits(1)) ? bits(0) : bits(1));
      })
      .Case([&](arith::MaxUIOp) {
        return one(bits(0).uge(bits(1)) ? bits(0) : bits(1));
      })
      .Case([&](arith::MinUIOp) {
        return one(bits(0).ule(bits(1)) ? bits(0) : bits(1));
      })
      .Default([&](Operation *) -> FailureOr<SmallVector<Val>> {
        return op->emitError("the simulator cannot compute '")
               << op->getName() << "' here";
      });
}

/// Ops whose results depend only on their operands.
static bool isPureComputation(Operation *op) {
  return op->getNumRegions() == 0 && op->getNumSuccessors() == 0 &&
         op->getNumResults() > 0 &&
         !isa<vesk::ProbeOp, vesk::SignalOp, vesk::DelayOp, seq::FirRegOp,
              seq::LatchOp, func::CallOp>(op);
}

//===----------------------------------------------------------------------===//
// Module level
//===----------------------------------------------------------------------===//

Val SimulationImpl::readRef(const RefVal &ref) {
  return Val::ofBits(extractBits(cells[ref.cell].value, ref.offset,
                                 static_cast<unsigned>(ref.width)));
}

/// What a process or region reads from `ref` while `ownDrives`, its blocking
/// drives that have not landed yet, are visible to it.
Val SimulationImpl::readRefSeenBy(const RefVal &ref,
                                  ArrayRef<Event> ownDrives) {
  if (llvm::none_of(ownDrives,
                    [&](const Event &e) { return e.target == ref.cell; }))
    return readRef(ref);
  APInt value = cells[ref.cell].value;
  for (const Event &e : ownDrives)
    if (e.target == ref.cell)
      insertBits(value, e.bits, e.offset);
  return Val::ofBits(
      extractBits(value, ref.offset, static_cast<unsigned>(ref.width)));
}

FailureOr<Val> SimulationImpl::evalModule(Value value) {
  auto it = memo.find(value);
  if (it != memo.end())
    return it->second;
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    Val v = Val::ofBits(cells[inputCells[arg.getArgNumber()]].value);
    memo[value] = v;
    return v;
  }
  if (!inProgress.insert(value).second)
    return value.getDefiningOp()->emitError(
        "zero-delay cycle: this value depends on itself");
  auto result = evalModuleOp(value.getDefiningOp(), value);
  inProgress.erase(value);
  if (succeeded(result))
    memo[value] = *result;
  return result;
}

/// A two-way select reads its condition and the arm it picks, nothing else:
/// a loop through the arm it does not pick (a false loop, such as two muxes
/// feeding each other under exclusive conditions) does not make a value
/// depend on itself.
static bool isTwoWaySelect(Operation *op) {
  return isa<comb::MuxOp>(op) ||
         (isa<arith::SelectOp>(op) &&
          op->getOperand(0).getType().isSignlessInteger(1));
}

/// A module-level value as the wake-up test of a process reads it: a probe
/// sees the process's own blocking drives that have not landed, as a probe
/// inside the process does, so that a probe hoisted out of the process still
/// does not wake it by its own drive.
FailureOr<Val> SimulationImpl::evalModuleSeenBy(Value value,
                                                ArrayRef<Event> ownDrives) {
  auto prb = value.getDefiningOp<vesk::ProbeOp>();
  if (!prb || ownDrives.empty())
    return evalModule(value);
  auto ref = evalModule(prb.getSignal());
  if (failed(ref))
    return failure();
  return readRefSeenBy(ref->ref, ownDrives);
}

FailureOr<Val> SimulationImpl::evalModuleOp(Operation *op, Value value) {
  unsigned resultNo = cast<OpResult>(value).getResultNumber();
  if (auto sig = dyn_cast<vesk::SignalOp>(op))
    return Val::ofRef(
        {cellOf.lookup(op), 0,
         static_cast<uint64_t>(getPackedWidth(sig.getInit().getType()))});
  if (isa<seq::FirRegOp, vesk::DelayOp>(op))
    return Val::ofBits(cells[cellOf.lookup(op)].value);
  if (auto latch = dyn_cast<seq::LatchOp>(op)) {
    auto enable = evalModule(latch.getEnable());
    if (failed(enable))
      return failure();
    if (enable->bits.getBoolValue())
      return evalModule(latch.getData());
    return Val::ofBits(cells[cellOf.lookup(op)].value);
  }
  if (auto proc = dyn_cast<vesk::ProcessOp>(op)) {
    Process &p = processes[processIndex.lookup(op)];
    if (resultNo < p.results.size())
      return p.results[resultNo];
    return Val::ofBits(APInt::getZero(getPackedWidth(value.getType())));
  }
  if (auto prb = dyn_cast<vesk::ProbeOp>(op)) {
    auto ref = evalModule(prb.getSignal());
    if (failed(ref))
      return failure();
    return readRef(ref->ref);
  }
  if (auto it = reactiveIndex.find(op); it != reactiveIndex.end()) {
    Reactive &r = reactives[it->second];
    if (resultNo < r.results.size())
      return r.results[resultNo];
    return Val::ofBits(APInt::getZero(getPackedWidth(value.getType())));
  }
  if (isa<vesk::CombinationalOp, func::CallOp, scf::IfOp, scf::ForOp,
          scf::WhileOp>(op)) {
    // Run the op as procedural code whose outer values are module values.
    Env env;
    Frame frame{&env};
    if (failed(execOp(*op, frame)))
      return failure();
    for (Value r : op->getResults())
      memo[r] = env.lookup(r);
    return env.lookup(value);
  }
  if (!isPureComputation(op))
    return op->emitError("the simulator cannot evaluate this op in a "
                         "module body");
  if (isTwoWaySelect(op)) {
    auto condition = evalModule(op->getOperand(0));
    if (failed(condition))
      return failure();
    return evalModule(op->getOperand(condition->bits.getBoolValue() ? 1 : 2));
  }
  SmallVector<Val> operands;
  for (Value operand : op->getOperands()) {
    auto v = evalModule(operand);
    if (failed(v))
      return failure();
    operands.push_back(*v);
  }
  auto results = compute(op, operands);
  if (failed(results))
    return failure();
  for (auto [r, v] : llvm::zip(op->getResults(), *results))
    memo[r] = v;
  return (*results)[resultNo];
}

//===----------------------------------------------------------------------===//
// Procedural code
//===----------------------------------------------------------------------===//

FailureOr<Val> SimulationImpl::lookup(Value value, Frame &frame) {
  auto it = frame.env->find(value);
  if (it != frame.env->end())
    return it->second;
  Region *region = value.getParentRegion();
  if (region && region->getParentOp() == module.getOperation()) {
    auto v = evalModule(value);
    if (succeeded(v) && frame.reads)
      frame.reads->outerReads.push_back({value, *v});
    return v;
  }
  Operation *at = value.getDefiningOp();
  return (at ? at : value.getParentRegion()->getParentOp())
      ->emitError("value used before it was computed");
}

LogicalResult SimulationImpl::countStep(Frame &frame, Operation &op) {
  if (++frame.steps > options.stepLimit)
    return op.emitError("step limit: ")
           << options.stepLimit
           << " operations ran without the process suspending";
  return success();
}

LogicalResult SimulationImpl::bindBlock(Block *block, ArrayRef<Val> args,
                                        Frame &frame, Operation *from) {
  if (block->getNumArguments() != args.size())
    return from->emitError("block expects ")
           << block->getNumArguments() << " values, got " << args.size();
  for (auto [arg, v] : llvm::zip(block->getArguments(), args))
    (*frame.env)[arg] = v;
  return success();
}

FailureOr<SmallVector<Val>> SimulationImpl::callFunction(func::CallOp call,
                                                         ArrayRef<Val> args,
                                                         Frame &frame) {
  auto callee = SymbolTable::lookupNearestSymbolFrom<func::FuncOp>(
      call, call.getCalleeAttr());
  if (!callee || callee.isExternal())
    return call.emitError("call of '")
           << call.getCallee() << "' has no body to simulate";
  Env env;
  Frame inner{&env, frame.steps, frame.inProcess, frame.reads, frame.blocking};
  auto results = runRegion(callee.getBody(), args, inner);
  frame.steps = inner.steps;
  return results;
}

FailureOr<SmallVector<Val>>
SimulationImpl::runRegion(Region &region, ArrayRef<Val> args, Frame &frame) {
  if (region.empty())
    return region.getParentOp()->emitError("empty region cannot run");
  Block *block = &region.front();
  if (failed(bindBlock(block, args, frame, region.getParentOp())))
    return failure();
  while (true) {
    for (Operation &op : *block) {
      if (failed(countStep(frame, op)))
        return failure();
      if (!op.hasTrait<OpTrait::IsTerminator>()) {
        if (failed(execOp(op, frame)))
          return failure();
        continue;
      }
      SmallVector<Val> operands;
      for (Value v : op.getOperands()) {
        auto val = lookup(v, frame);
        if (failed(val))
          return failure();
        operands.push_back(*val);
      }
      Block *next = nullptr;
      SmallVector<Val> nextArgs;
      if (auto br = dyn_cast<cf::BranchOp>(op)) {
        next = br.getDest();
        nextArgs = operands;
      } else if (auto cbr = dyn_cast<cf::CondBranchOp>(op)) {
        bool taken = operands[0].bits.getBoolValue();
        next = taken ? cbr.getTrueDest() : cbr.getFalseDest();
        auto range =
            taken ? cbr.getTrueDestOperands() : cbr.getFalseDestOperands();
        for (Value v : range)
          nextArgs.push_back(*lookup(v, frame));
      } else if (auto sw = dyn_cast<cf::SwitchOp>(op)) {
        APInt flag = operands[0].bits;
        next = sw.getDefaultDestination();
        ValueRange range = sw.getDefaultOperands();
        if (auto cases = sw.getCaseValues()) {
          for (auto [i, c] : llvm::enumerate(cases->getValues<APInt>()))
            if (c == flag) {
              next = sw.getCaseDestinations()[i];
              range = sw.getCaseOperands(i);
              break;
            }
        }
        for (Value v : range)
          nextArgs.push_back(*lookup(v, frame));
      } else if (isa<scf::YieldOp, vesk::YieldOp, func::ReturnOp,
                     scf::ConditionOp>(op)) {
        return operands;
      } else {
        return op.emitError("'")
               << op.getName() << "' cannot end a block run to completion";
      }
      if (failed(bindBlock(next, nextArgs, frame, &op)))
        return failure();
      block = next;
      break;
    }
  }
}

/// Remembers what each of `args` (the arguments of a block being entered, or
/// the results of an `scf.if`) held before the edge is taken.
static void rememberArgValues(Process &proc, ValueRange args) {
  for (Value arg : args) {
    if (auto it = proc.env.find(arg); it != proc.env.end())
      proc.argPrevious[arg] = it->second;
    else
      proc.argPrevious.erase(arg);
  }
}

/// The value an `scf.for` or `scf.while` result is once the loop is lowered
/// to branches: the loop-carried argument of the loop header, or what the
/// while loop's condition forwarded.
static Value loopResultAlias(Value value) {
  auto result = dyn_cast<OpResult>(value);
  if (!result)
    return {};
  unsigned index = result.getResultNumber();
  if (auto forOp = dyn_cast<scf::ForOp>(result.getOwner()))
    return forOp.getRegionIterArgs()[index];
  if (auto whileOp = dyn_cast<scf::WhileOp>(result.getOwner()))
    return whileOp.getConditionOp().getArgs()[index];
  return {};
}

/// What the arguments `args` passed `sources` on an edge recompute from. A
/// block argument passed on is followed to its own source: a loop that
/// carries a probed value round (an argument passed to itself) then still
/// recomputes from the probe. Another argument set by the same edge (one of
/// `edgeArgs`, which defaults to `args`) is not followed: what it held before
/// the edge is what was passed, and that is what recomputing reads for it
/// (a loop passing its counter on).
static SmallVector<ArgSource> resolveSources(Process &proc, ValueRange args,
                                             ValueRange sources,
                                             ValueRange edgeArgs = {}) {
  if (edgeArgs.empty())
    edgeArgs = args;
  SmallVector<ArgSource> resolved;
  for (auto [arg, src] : llvm::zip(args, sources)) {
    while (Value alias = loopResultAlias(src))
      src = alias;
    auto it = proc.argSource.find(src);
    bool sibling = src != arg && llvm::is_contained(edgeArgs, src);
    resolved.push_back(it != proc.argSource.end() && !sibling
                           ? it->second
                           : ArgSource{src, {}});
  }
  return resolved;
}

static void recordArgSources(Process &proc, ValueRange args,
                             ArrayRef<ArgSource> resolved) {
  for (auto [arg, src] : llvm::zip(args, resolved))
    proc.argSource[arg] = src;
}

static void recordArgSources(Process &proc, ValueRange args,
                             ValueRange sources) {
  recordArgSources(proc, args, resolveSources(proc, args, sources));
}

/// Takes an edge into the arguments of an `scf.for` or `scf.while` body as
/// the branch form of the loop does, so that an observed value computed in
/// the loop recomputes as it does there.
static void takeLoopEdge(Process &proc, Block *block, ArrayRef<Val> values,
                         ArrayRef<ArgSource> sources) {
  rememberArgValues(proc, block->getArguments());
  for (auto [arg, v] : llvm::zip(block->getArguments(), values))
    proc.env[arg] = v;
  recordArgSources(proc, block->getArguments(), sources);
}

LogicalResult SimulationImpl::execOp(Operation &op, Frame &frame) {
  SmallVector<Val> operands;
  auto gather = [&](ValueRange values) -> LogicalResult {
    operands.clear();
    for (Value v : values) {
      auto val = lookup(v, frame);
      if (failed(val))
        return failure();
      operands.push_back(*val);
    }
    return success();
  };
  auto setResults = [&](ArrayRef<Val> values) -> LogicalResult {
    if (values.size() != op.getNumResults())
      return op.emitError("region gave ") << values.size() << " values for "
                                          << op.getNumResults() << " results";
    for (auto [r, v] : llvm::zip(op.getResults(), values))
      (*frame.env)[r] = v;
    return success();
  };

  if (auto prb = dyn_cast<vesk::ProbeOp>(op)) {
    auto ref = lookup(prb.getSignal(), frame);
    if (failed(ref))
      return failure();
    Val v = frame.blocking ? readRefSeenBy(ref->ref, *frame.blocking)
                           : readRef(ref->ref);
    if (frame.reads)
      frame.reads->probeReads.push_back({ref->ref, v});
    (*frame.env)[prb.getResult()] = std::move(v);
    return success();
  }
  if (auto drv = dyn_cast<vesk::DriveOp>(op)) {
    if (!frame.inProcess)
      return op.emitError("a drive outside a process has no run-time "
                          "meaning here");
    if (failed(gather(op.getOperands())))
      return failure();
    if (drv.getEnable() && !operands[3].bits.getBoolValue())
      return success();
    auto delay = timeOf(operands[2], &op);
    if (failed(delay))
      return failure();
    Event e;
    e.target = operands[0].ref.cell;
    e.offset = operands[0].ref.offset;
    e.bits = operands[1].bits;
    // Drives of one process (or region) are one driver.
    e.source = &op;
    for (Operation *parent = op.getParentOp(); parent;
         parent = parent->getParentOp())
      if (isa_and_nonnull<hw::HWModuleOp>(parent->getParentOp())) {
        e.source = parent;
        break;
      }
    if (frame.blocking && delay->real == 0 && delay->delta == 0 &&
        delay->eps <= 1)
      frame.blocking->push_back(e);
    if (frame.reads) {
      frame.reads->thisRun.push_back({*delay, std::move(e)});
      return success();
    }
    LastDrive sched{e.target, e.offset, e.bits, *delay};
    auto [last, first] = lastProcessDrive.try_emplace(&op, sched);
    if (!first) {
      LastDrive &l = last->second;
      e.reassert = l.target == sched.target && l.offset == sched.offset &&
                   l.delay == sched.delay &&
                   l.bits.getBitWidth() == sched.bits.getBitWidth() &&
                   l.bits == sched.bits;
      l = std::move(sched);
    }
    schedule(addDelay(now, *delay), std::move(e));
    return success();
  }
  if (auto sig = dyn_cast<vesk::SignalOp>(op)) {
    // A signal inside procedural code is one cell per op, set back to its
    // initial value each time the op runs.
    auto init = lookup(sig.getInit(), frame);
    if (failed(init))
      return failure();
    auto [it, inserted] = cellOf.try_emplace(&op, cells.size());
    if (inserted)
      cells.push_back({sig.getName().value_or("").str(), init->bits, false});
    else
      cells[it->second].value = init->bits;
    (*frame.env)[sig.getResult()] = Val::ofRef(
        {it->second, 0, static_cast<uint64_t>(init->bits.getBitWidth())});
    return success();
  }
  if (auto comb = dyn_cast<vesk::CombinationalOp>(op)) {
    // The body sees the values around it, and runs to its yield.
    auto results = runRegion(comb.getBody(), {}, frame);
    if (failed(results))
      return failure();
    return setResults(*results);
  }
  if (auto call = dyn_cast<func::CallOp>(op)) {
    if (failed(gather(call.getOperands())))
      return failure();
    auto results = callFunction(call, operands, frame);
    if (failed(results))
      return failure();
    return setResults(*results);
  }
  if (auto ifOp = dyn_cast<scf::IfOp>(op)) {
    auto cond = lookup(ifOp.getCondition(), frame);
    if (failed(cond))
      return failure();
    Region &region =
        cond->bits.getBoolValue() ? ifOp.getThenRegion() : ifOp.getElseRegion();
    if (region.empty())
      return setResults({});
    auto results = runRegion(region, {}, frame);
    if (failed(results))
      return failure();
    if (frame.proc) {
      // Observed, a result recomputes from what the region yielded, as the
      // block argument it becomes in branch form does from its edge.
      rememberArgValues(*frame.proc, ifOp.getResults());
      recordArgSources(*frame.proc, ifOp.getResults(),
                       region.front().getTerminator()->getOperands());
    }
    return setResults(*results);
  }
  if (auto forOp = dyn_cast<scf::ForOp>(op)) {
    if (failed(gather(forOp.getOperands())))
      return failure();
    APInt iv = operands[0].bits, ub = operands[1].bits, step = operands[2].bits;
    SmallVector<Val> carried(operands.begin() + 3, operands.end());
    bool isSigned = forOp.getUnsignedCmp() == false;
    // In branch form the body's arguments are those of the loop header,
    // entered from before the loop and then from the end of each turn, the
    // last time on the way out; the results are the carried arguments.
    Block *body = forOp.getBody();
    auto header = [&] {
      SmallVector<Val> args{Val::ofBits(iv)};
      args.append(carried);
      return args;
    };
    if (frame.proc) {
      SmallVector<Value> entry{forOp.getLowerBound()};
      llvm::append_range(entry, forOp.getInitArgs());
      takeLoopEdge(*frame.proc, body, header(),
                   resolveSources(*frame.proc, body->getArguments(), entry));
    }
    while (isSigned ? iv.slt(ub) : iv.ult(ub)) {
      if (failed(countStep(frame, op)))
        return failure();
      auto results = runRegion(forOp.getRegion(), header(), frame);
      if (failed(results))
        return failure();
      carried = *results;
      bool overflow = false;
      iv = isSigned ? iv.sadd_ov(step, overflow) : iv.uadd_ov(step, overflow);
      if (frame.proc) {
        SmallVector<ArgSource> sources{
            {forOp.getInductionVar(), forOp.getStep()}};
        sources.append(resolveSources(*frame.proc, forOp.getRegionIterArgs(),
                                      body->getTerminator()->getOperands(),
                                      body->getArguments()));
        takeLoopEdge(*frame.proc, body, header(), sources);
      }
      if (overflow)
        break;
    }
    return setResults(carried);
  }
  if (auto whileOp = dyn_cast<scf::WhileOp>(op)) {
    if (failed(gather(whileOp.getInits())))
      return failure();
    SmallVector<Val> carried = operands;
    // As in branch form: the before region is entered from before the loop
    // and from the end of the after region, the after region from the
    // condition; the results are what the condition forwarded.
    ValueRange sources = whileOp.getInits();
    while (true) {
      if (failed(countStep(frame, op)))
        return failure();
      if (frame.proc)
        takeLoopEdge(
            *frame.proc, whileOp.getBeforeBody(), carried,
            resolveSources(*frame.proc, whileOp.getBeforeArguments(), sources));
      auto before = runRegion(whileOp.getBefore(), carried, frame);
      if (failed(before))
        return failure();
      SmallVector<Val> forwarded(before->begin() + 1, before->end());
      if (!(*before)[0].bits.getBoolValue())
        return setResults(forwarded);
      if (frame.proc)
        takeLoopEdge(*frame.proc, whileOp.getAfterBody(), forwarded,
                     resolveSources(*frame.proc, whileOp.getAfterArguments(),
                                    whileOp.getConditionOp().getArgs()));
      auto after = runRegion(whileOp.getAfter(), forwarded, frame);
      if (failed(after))
        return failure();
      carried = *after;
      sources = whileOp.getYieldOp().getResults();
    }
  }
  if (isa<vesk::ProcessOp, vesk::FinalOp, seq::FirRegOp, seq::LatchOp,
          vesk::DelayOp>(op))
    return op.emitError("'") << op.getName()
                             << "' has no run-time meaning inside procedural "
                                "code";
  if (!isPureComputation(&op))
    return op.emitError("the simulator cannot run '")
           << op.getName() << "' here";
  if (isTwoWaySelect(&op)) {
    auto condition = lookup(op.getOperand(0), frame);
    if (failed(condition))
      return failure();
    auto picked =
        lookup(op.getOperand(condition->bits.getBoolValue() ? 1 : 2), frame);
    if (failed(picked))
      return failure();
    return setResults({*picked});
  }
  if (failed(gather(op.getOperands())))
    return failure();
  auto results = compute(&op, operands);
  if (failed(results))
    return failure();
  return setResults(*results);
}

FailureOr<Outcome> SimulationImpl::runProcess(Process &proc) {
  // Blocking drives of an earlier activation in this step have not landed
  // yet, but the process already sees them.
  SmallVector<Event> blocking(pendingOwnDrives(proc.ownDrives,
                                               proc.ownDrivesAt));
  llvm::scope_exit keepOwnDrives([&] {
    proc.ownDrives = std::move(blocking);
    proc.ownDrivesAt = now;
  });
  Frame frame{&proc.env, 0, /*inProcess=*/true, nullptr, &blocking, &proc};
  Block *block = proc.resumeBlock;
  if (vesk::WaitOp edge = proc.pendingEdge) {
    proc.pendingEdge = nullptr;
    rememberArgValues(proc, block->getArguments());
    if (failed(bindBlock(block, proc.pendingArgs, frame, edge)))
      return failure();
    recordArgSources(proc, block->getArguments(), edge.getDestOperands());
  }
  while (true) {
    for (Operation &op : *block) {
      if (failed(countStep(frame, op)))
        return failure();
      if (!op.hasTrait<OpTrait::IsTerminator>()) {
        if (failed(execOp(op, frame)))
          return failure();
        continue;
      }
      auto values = [&](ValueRange range) -> FailureOr<SmallVector<Val>> {
        SmallVector<Val> out;
        for (Value v : range) {
          auto val = lookup(v, frame);
          if (failed(val))
            return failure();
          out.push_back(*val);
        }
        return out;
      };
      Block *next = nullptr;
      SmallVector<Val> nextArgs;
      ValueRange nextSources;
      if (auto wait = dyn_cast<vesk::WaitOp>(op)) {
        auto yields = values(wait.getYieldOperands());
        // An observed probe is compared as the wake-up test reads it, with
        // the blocking drives of this activation that have not landed. A
        // probe that ran before such a drive then reads what the drive
        // wrote, as a probe hoisted to module level does: the two forms wake
        // alike, and neither is woken when its own drive lands.
        SmallVector<Val> observed;
        for (Value v : wait.getObserved()) {
          FailureOr<Val> val = failure();
          if (v.getParentRegion()->getParentOp() == module.getOperation()) {
            val = evalModuleSeenBy(v, blocking);
          } else if (auto prb = v.getDefiningOp<vesk::ProbeOp>();
                     prb && !blocking.empty()) {
            auto ref = lookup(prb.getSignal(), frame);
            if (failed(ref))
              return failure();
            val = readRefSeenBy(ref->ref, blocking);
          } else {
            val = lookup(v, frame);
          }
          if (failed(val))
            return failure();
          observed.push_back(*val);
        }
        auto dest = values(wait.getDestOperands());
        if (failed(yields) || failed(dest))
          return failure();
        proc.results = *yields;
        proc.wait = wait;
        proc.observedSnapshot = std::move(observed);
        proc.delayExpired = false;
        ++proc.generation;
        if (Value d = wait.getDelay()) {
          auto dv = lookup(d, frame);
          if (failed(dv))
            return failure();
          auto delay = timeOf(*dv, &op);
          if (failed(delay))
            return failure();
          Event e;
          e.kind = Event::Wake;
          e.target = &proc - processes.data();
          e.generation = proc.generation;
          schedule(addDelay(now, *delay), std::move(e));
        }
        proc.resumeBlock = wait.getDest();
        if (wait.getDest()->getNumArguments() != dest->size())
          return op.emitError("block expects ")
                 << wait.getDest()->getNumArguments() << " values, got "
                 << dest->size();
        proc.pendingEdge = wait;
        proc.pendingArgs = std::move(*dest);
        return Outcome::Suspended;
      }
      if (auto halt = dyn_cast<vesk::HaltOp>(op)) {
        auto yields = values(halt.getYieldOperands());
        if (failed(yields))
          return failure();
        proc.results = *yields;
        proc.halted = true;
        return Outcome::Halted;
      }
      auto operands = values(op.getOperands());
      if (failed(operands))
        return failure();
      if (auto br = dyn_cast<cf::BranchOp>(op)) {
        next = br.getDest();
        nextArgs = *operands;
        nextSources = br.getDestOperands();
      } else if (auto cbr = dyn_cast<cf::CondBranchOp>(op)) {
        bool taken = (*operands)[0].bits.getBoolValue();
        next = taken ? cbr.getTrueDest() : cbr.getFalseDest();
        nextSources =
            taken ? cbr.getTrueDestOperands() : cbr.getFalseDestOperands();
        nextArgs = *values(nextSources);
      } else if (auto sw = dyn_cast<cf::SwitchOp>(op)) {
        APInt flag = (*operands)[0].bits;
        next = sw.getDefaultDestination();
        nextSources = sw.getDefaultOperands();
        if (auto cases = sw.getCaseValues())
          for (auto [i, c] : llvm::enumerate(cases->getValues<APInt>()))
            if (c == flag) {
              next = sw.getCaseDestinations()[i];
              nextSources = sw.getCaseOperands(i);
              break;
            }
        nextArgs = *values(nextSources);
      } else {
        return op.emitError("'")
               << op.getName() << "' cannot end a block of a process";
      }
      rememberArgValues(proc, next->getArguments());
      if (failed(bindBlock(next, nextArgs, frame, &op)))
        return failure();
      recordArgSources(proc, next->getArguments(), nextSources);
      block = next;
      break;
    }
  }
}

LogicalResult SimulationImpl::runReactive(Reactive &r) {
  r.outerReads.clear();
  r.probeReads.clear();
  Env env;
  SmallVector<Event> blocking(pendingOwnDrives(r.ownDrives, r.ownDrivesAt));
  Frame frame{&env, 0, /*inProcess=*/true, &r, &blocking};
  r.thisRun.clear();
  LogicalResult ran = execOp(*r.op, frame);
  r.ownDrives = std::move(blocking);
  r.ownDrivesAt = now;
  if (failed(ran))
    return failure();
  auto sameUpdate = [](const std::pair<SimTime, Event> &a,
                       const std::pair<SimTime, Event> &b) {
    return a.first == b.first && a.second.target == b.second.target &&
           a.second.offset == b.second.offset &&
           a.second.bits.getBitWidth() == b.second.bits.getBitWidth() &&
           a.second.bits == b.second.bits;
  };
  // A run that would assert exactly what the last run did schedules
  // nothing: a read that changed did not reach any drive. Its blocking
  // drives still stand for the region in this step, as they did for its
  // probes, so that its wake-up test does not see them missing and run it
  // again for ever.
  if (!llvm::equal(r.thisRun, r.lastRun, sameUpdate)) {
    for (auto &[delay, e] : r.thisRun)
      schedule(addDelay(now, delay), e);
    std::swap(r.lastRun, r.thisRun);
  }
  r.results.clear();
  for (Value result : r.op->getResults())
    r.results.push_back(env.lookup(result));
  return success();
}

FailureOr<bool> SimulationImpl::readsChanged(Reactive &r) {
  for (auto &[value, old] : r.outerReads) {
    auto v = evalModule(value);
    if (failed(v))
      return failure();
    if (*v != old)
      return true;
  }
  // The region is not woken by its own blocking drives: it read what they
  // wrote, and they land with that value.
  ArrayRef<Event> own = pendingOwnDrives(r.ownDrives, r.ownDrivesAt);
  for (auto &[ref, old] : r.probeReads)
    if (readRefSeenBy(ref, own) != old)
      return true;
  return false;
}

/// An observed value is recomputed from what it was computed from: probes
/// read the signals as they are now, pure ops recompute, a block argument
/// recomputes the value passed on the edge last taken into its block (an
/// `scf.if` result the value its region last taken yielded, an `scf.for` or
/// `scf.while` result the block argument or value it is in branch form), and
/// anything else (results of calls, entry arguments) keeps the value of the
/// activation that suspended.
FailureOr<Val> SimulationImpl::reevaluate(Value value, Process &proc,
                                          Recomputed &local) {
  if (auto it = local.values.find(value); it != local.values.end())
    return it->second;
  Region *region = value.getParentRegion();
  if (region->getParentOp() == module.getOperation())
    return evalModuleSeenBy(value,
                            pendingOwnDrives(proc.ownDrives, proc.ownDrivesAt));
  Operation *op = value.getDefiningOp();
  Val result;
  if (Value alias = loopResultAlias(value); alias && proc.op->isAncestor(op)) {
    auto aliased = reevaluate(alias, proc, local);
    if (failed(aliased))
      return failure();
    result = *aliased;
  } else if (auto it = proc.argSource.find(value);
             (!op || isa<scf::IfOp>(op)) && it != proc.argSource.end()) {
    // The source was computed before the edge last taken, while the
    // arguments that edge set held their values from before it: a cycle of
    // block arguments ends there, and a loop-carried value computed from the
    // loop counter reads the counter of the last turn, not the stepped one.
    ValueRange edgeArgs =
        isa<BlockArgument>(value)
            ? ValueRange(cast<BlockArgument>(value).getOwner()->getArguments())
            : ValueRange(op->getResults());
    SmallVector<std::pair<Value, std::optional<Val>>> outside;
    for (Value arg : edgeArgs) {
      auto known = local.values.find(arg);
      outside.push_back({arg, known != local.values.end()
                                  ? std::optional<Val>(known->second)
                                  : std::nullopt});
      auto previous = proc.argPrevious.find(arg);
      local.values[arg] = previous != proc.argPrevious.end()
                              ? previous->second
                              : proc.env.lookup(arg);
    }
    auto source = it->second.step ? reevaluateStepped(it->second, proc, local)
                                  : reevaluate(it->second.value, proc, local);
    if (failed(source))
      return failure();
    result = *source;
    for (auto &[arg, known] : outside) {
      if (known)
        local.values[arg] = *known;
      else
        local.values.erase(arg);
    }
  } else if (!op || !proc.op->isAncestor(op) ||
             !(isa<vesk::ProbeOp>(op) || isPureComputation(op))) {
    auto it = proc.env.find(value);
    if (it == proc.env.end())
      return proc.wait->emitError("observed value has no value yet");
    result = it->second;
  } else if (auto prb = dyn_cast<vesk::ProbeOp>(op)) {
    auto ref = reevaluate(prb.getSignal(), proc, local);
    if (failed(ref))
      return failure();
    // The process is not woken by its own blocking drives: until they land
    // it reads what they wrote, as its probes did.
    result = readRefSeenBy(ref->ref,
                           pendingOwnDrives(proc.ownDrives, proc.ownDrivesAt));
  } else {
    SmallVector<Val> operands;
    for (Value operand : op->getOperands()) {
      auto v = reevaluate(operand, proc, local);
      if (failed(v))
        return failure();
      operands.push_back(*v);
    }
    auto results = compute(op, operands);
    if (failed(results))
      return failure();
    result = (*results)[cast<OpResult>(value).getResultNumber()];
  }
  local.values[value] = result;
  return result;
}

/// The induction variable of an `scf.for` stepped on the loop's back edge,
/// recomputed once per wake-up test as the step of its branch form is.
FailureOr<Val> SimulationImpl::reevaluateStepped(const ArgSource &source,
                                                 Process &proc,
                                                 Recomputed &local) {
  if (auto it = local.stepped.find(source.value); it != local.stepped.end())
    return it->second;
  auto iv = reevaluate(source.value, proc, local);
  if (failed(iv))
    return failure();
  auto step = reevaluate(source.step, proc, local);
  if (failed(step))
    return failure();
  Val result = Val::ofBits(iv->bits + step->bits);
  local.stepped[source.value] = result;
  return result;
}

FailureOr<bool> SimulationImpl::observedChanged(Process &proc) {
  Recomputed local;
  for (auto [value, old] :
       llvm::zip(proc.wait.getObserved(), proc.observedSnapshot)) {
    auto now = reevaluate(value, proc, local);
    if (failed(now))
      return failure();
    if (*now != old)
      return true;
  }
  return false;
}

//===----------------------------------------------------------------------===//
// Time slots
//===----------------------------------------------------------------------===//

LogicalResult SimulationImpl::runSlot(SimTime slot, std::vector<Event> events,
                                      bool startProcesses) {
  now = slot;
  for (Event &e : events) {
    if (e.kind == Event::Wake) {
      Process &p = processes[e.target];
      if (!p.halted && p.generation == e.generation)
        p.delayExpired = true;
      continue;
    }
    Cell &cell = cells[e.target];
    if (e.source)
      noteWriter(cell, e);
    insertBits(cell.value, e.bits, e.offset);
  }

  for (uint64_t round = 0;; ++round) {
    if (round > options.deltaLimit)
      return module.emitError("processes keep waking each other in one "
                              "step (zero-delay oscillation)");
    memo.clear();
    bool ran = false;
    // Module-level regions and calls first: like the logic they stand for,
    // their results are there for the processes that read them in this
    // round, at time 0 too.
    for (Reactive &r : reactives) {
      bool run = !r.started && startProcesses;
      if (r.started) {
        auto changed = readsChanged(r);
        if (failed(changed))
          return failure();
        run = *changed;
      }
      if (!run)
        continue;
      r.started = true;
      memo.clear();
      if (failed(runReactive(r)))
        return failure();
      memo.clear();
      ran = true;
    }
    for (Process &p : processes) {
      if (p.halted)
        continue;
      bool run = false;
      if (!p.started) {
        if (!startProcesses)
          continue;
        run = true;
        p.started = true;
      } else if (p.delayExpired) {
        run = true;
      } else if (!p.wait.getObserved().empty()) {
        auto changed = observedChanged(p);
        if (failed(changed))
          return failure();
        run = *changed;
      }
      if (!run)
        continue;
      ++p.generation; // cancels a pending delay wake
      p.delayExpired = false;
      memo.clear();
      if (failed(runProcess(p)))
        return failure();
      memo.clear();
      ran = true;
    }
    if (!ran)
      break;
  }
  memo.clear();
  return updateContinuous();
}

LogicalResult SimulationImpl::updateContinuous() {
  for (ContinuousDrive &d : drives) {
    auto ref = evalModule(d.op.getSignal());
    auto value = evalModule(d.op.getValue());
    auto time = evalModule(d.op.getTime());
    if (failed(ref) || failed(value) || failed(time))
      return failure();
    bool enabled = true;
    if (Value en = d.op.getEnable()) {
      auto e = evalModule(en);
      if (failed(e))
        return failure();
      enabled = e->bits.getBoolValue();
    }
    bool changed = !d.evaluated || *ref != d.ref || *value != d.value ||
                   *time != d.time || enabled != d.enabled;
    d.evaluated = true;
    d.ref = *ref;
    d.value = *value;
    d.time = *time;
    d.enabled = enabled;
    if (!changed || !enabled)
      continue;
    auto delay = timeOf(*time, d.op);
    if (failed(delay))
      return failure();
    Event e;
    e.target = ref->ref.cell;
    e.offset = ref->ref.offset;
    e.bits = value->bits;
    e.source = d.op;
    schedule(addDelay(now, *delay), std::move(e));
  }

  for (DelayLine &d : delays) {
    auto value = evalModule(d.op.getInput());
    if (failed(value))
      return failure();
    if (d.evaluated && value->bits == d.last)
      continue;
    d.evaluated = true;
    d.last = value->bits;
    Event e;
    e.target = d.cell;
    e.bits = value->bits;
    schedule(addDelay(now, d.delay), std::move(e));
  }

  // An open latch keeps what it passes as the step settles: that is what it
  // holds once its enable falls.
  for (Latch &l : latches) {
    auto enable = evalModule(l.op.getEnable());
    if (failed(enable))
      return failure();
    if (!enable->bits.getBoolValue())
      continue;
    auto data = evalModule(l.op.getData());
    if (failed(data))
      return failure();
    cells[l.cell].value = data->bits;
  }

  // Registers sample in the step of the edge and change one delta later, so
  // that registers on one clock all see each other's old values.
  SimTime next{now.real, now.delta + 1, 0};
  for (Register &r : registers) {
    auto clock = evalModule(r.op.getClk());
    if (failed(clock))
      return failure();
    bool level = clock->bits.getBoolValue();
    bool edge = r.clockKnown && !r.lastClock && level;
    r.clockKnown = true;
    r.lastClock = level;
    bool resetActive = false;
    if (Value reset = r.op.getReset()) {
      auto rv = evalModule(reset);
      if (failed(rv))
        return failure();
      resetActive = rv->bits.getBoolValue();
    }
    bool resetEdge = r.resetKnown && !r.lastReset && resetActive;
    r.resetKnown = true;
    r.lastReset = resetActive;
    bool resetNow =
        resetActive &&
        (edge || (r.op.getIsAsync() && (!options.edgeResets || resetEdge)));
    std::optional<APInt> newValue;
    if (resetNow) {
      auto v = evalModule(r.op.getResetValue());
      if (failed(v))
        return failure();
      newValue = v->bits;
    } else if (edge) {
      auto v = evalModule(r.op.getNext());
      if (failed(v))
        return failure();
      newValue = v->bits;
    }
    if (!newValue || *newValue == cells[r.cell].value)
      continue;
    Event e;
    e.target = r.cell;
    e.bits = *newValue;
    schedule(next, std::move(e));
  }
  return success();
}

LogicalResult SimulationImpl::initialize() {
  Block *body = module.getBodyBlock();
  for (auto &port : inputs) {
    inputCells.push_back(cells.size());
    cells.push_back({port.name, APInt::getZero(port.width), true});
  }
  // Cells first, so that initial values may read any of them.
  for (Operation &op : *body) {
    if (auto sig = dyn_cast<vesk::SignalOp>(op)) {
      cellOf[&op] = cells.size();
      cells.push_back({sig.getName().value_or("").str(),
                       APInt::getZero(getPackedWidth(sig.getInit().getType())),
                       sig.getName().has_value() && !sig.getName()->empty()});
    } else if (auto reg = dyn_cast<seq::FirRegOp>(op)) {
      unsigned width = getPackedWidth(reg.getType());
      APInt init = APInt::getZero(width);
      if (auto preset = reg.getPreset())
        init = preset->zextOrTrunc(width);
      else if (auto it = options.registerStart.find(reg.getName());
               it != options.registerStart.end() &&
               it->second.getBitWidth() == width)
        init = it->second;
      cellOf[&op] = cells.size();
      Register r;
      r.op = reg;
      r.cell = cells.size();
      registers.push_back(r);
      cells.push_back({reg.getName().str(), init, !reg.getName().empty()});
    } else if (auto latch = dyn_cast<seq::LatchOp>(op)) {
      // Like a register without a preset, a latch starts at zero.
      cellOf[&op] = cells.size();
      latches.push_back({latch, static_cast<unsigned>(cells.size())});
      cells.push_back({latch.getName().str(),
                       APInt::getZero(getPackedWidth(latch.getType())),
                       !latch.getName().empty()});
    } else if (auto delay = dyn_cast<vesk::DelayOp>(op)) {
      auto attr = delay.getDelay();
      auto unit = unitFs(attr.getTimeUnit().getValue());
      if (!unit)
        return op.emitError("unknown time unit '")
               << attr.getTimeUnit().getValue() << "'";
      cellOf[&op] = cells.size();
      DelayLine line;
      line.op = delay;
      line.cell = cells.size();
      line.delay = {attr.getTime() * *unit, attr.getDelta(), attr.getEpsilon()};
      delays.push_back(std::move(line));
      cells.push_back(
          {"", APInt::getZero(getPackedWidth(delay.getType())), false});
    } else if (auto proc = dyn_cast<vesk::ProcessOp>(op)) {
      processIndex[&op] = processes.size();
      Process p;
      p.op = proc;
      if (proc.getBody().empty())
        return op.emitError("a process without a body cannot run");
      p.resumeBlock = &proc.getBody().front();
      processes.push_back(std::move(p));
    } else if (isa<vesk::CombinationalOp, scf::IfOp, scf::ForOp, scf::WhileOp,
                   func::CallOp>(op)) {
      // A call may drive too, through a reference it is given.
      bool drives = false;
      op.walk([&](Operation *inner) {
        drives |= isa<vesk::DriveOp, func::CallOp>(inner);
      });
      if (drives) {
        reactiveIndex[&op] = reactives.size();
        Reactive r;
        r.op = &op;
        reactives.push_back(std::move(r));
      }
    } else if (auto drv = dyn_cast<vesk::DriveOp>(op)) {
      ContinuousDrive d;
      d.op = drv;
      drives.push_back(std::move(d));
    }
  }
  memo.clear();
  for (Operation &op : *body)
    if (auto sig = dyn_cast<vesk::SignalOp>(op)) {
      if (options.zeroNonConstantInit && !isBuiltFromConstants(sig.getInit()))
        continue;
      auto init = evalModule(sig.getInit());
      if (failed(init))
        return failure();
      cells[cellOf[&op]].value = init->bits;
    }
  // Process operands reach the entry block's arguments, once, at the start.
  memo.clear();
  for (Process &p : processes) {
    Block *entry = p.resumeBlock;
    if (entry->getNumArguments() == 0)
      continue;
    if (entry->getNumArguments() != p.op.getInputs().size())
      return p.op.emitError("the entry block's arguments have no values");
    for (auto [arg, input] :
         llvm::zip(entry->getArguments(), p.op.getInputs())) {
      auto v = evalModule(input);
      if (failed(v))
        return failure();
      p.env[arg] = *v;
    }
  }
  if (failed(runSlot({0, 0, 0}, {}, /*startProcesses=*/true)))
    return failure();
  haveRun = true;
  return advanceTo(0);
}

LogicalResult SimulationImpl::advanceTo(uint64_t timeFs) {
  bool anyInput = llvm::any_of(pendingSet, [](bool b) { return b; });
  if (anyInput) {
    SimTime at{timeFs, 0, 0};
    // Inputs take effect after everything already run at this time.
    if (at < now || at == now)
      at = {now.real, now.delta + 1, 0};
    std::vector<Event> &slot = queue[at];
    for (auto [i, set] : llvm::enumerate(pendingSet)) {
      if (!set)
        continue;
      Event e;
      e.target = inputCells[i];
      e.bits = pendingInputs[i];
      slot.push_back(std::move(e));
      set = false;
    }
  }
  uint64_t stepsAtThisTime = 0;
  uint64_t lastReal = now.real;
  while (!queue.empty() && queue.begin()->first.real <= timeFs) {
    auto node = queue.extract(queue.begin());
    if (node.key().real != lastReal) {
      if (vcd)
        vcdSample();
      lastReal = node.key().real;
      stepsAtThisTime = 0;
    }
    if (++stepsAtThisTime > options.deltaLimit)
      return module.emitError("time ")
             << node.key().real << "fs did not settle after "
             << options.deltaLimit
             << " delta and epsilon steps (zero-delay oscillation)";
    if (failed(runSlot(node.key(), std::move(node.mapped()), false)))
      return failure();
  }
  if (now.real < timeFs)
    now = {timeFs, 0, 0};
  // The outputs of the settled slot; an error computing them is an error of
  // the run, not a value.
  memo.clear();
  settledOutputs.clear();
  for (Value v : module.getOutputOp().getOutputs()) {
    auto val = evalModule(v);
    if (failed(val))
      return failure();
    settledOutputs.push_back(val->bits);
  }
  if (vcd)
    vcdSample();
  return success();
}

SmallVector<APInt> SimulationImpl::getOutputValues() { return settledOutputs; }

//===----------------------------------------------------------------------===//
// VCD
//===----------------------------------------------------------------------===//

static std::string vcdIdentifier(unsigned n) {
  std::string id;
  do {
    id.push_back(static_cast<char>('!' + n % 94));
    n /= 94;
  } while (n);
  return id;
}

static std::string vcdName(StringRef name) {
  std::string out;
  for (char c : name)
    out.push_back(llvm::isAlnum(c) || c == '_' ? c : '_');
  return out.empty() ? "_" : out;
}

void SimulationImpl::vcdSample() {
  memo.clear();
  SmallVector<APInt> outs;
  for (auto [i, v] : llvm::enumerate(module.getOutputOp().getOutputs())) {
    auto val = evalModule(v);
    outs.push_back(succeeded(val) ? val->bits
                                  : APInt::getZero(outputs[i].width));
  }
  SmallVector<APInt> current;
  for (auto &[cell, id] : vcdIds) {
    (void)id;
    current.push_back(cells[cell].value);
  }
  for (auto &v : outs)
    current.push_back(v);
  auto &os = *vcd;
  if (!vcdHeaderDone) {
    os << "$timescale 1fs $end\n$scope module " << vcdName(module.getSymName())
       << " $end\n";
    unsigned n = 0;
    for (Cell &c : cells) {
      unsigned index = &c - cells.data();
      if (!c.traced)
        continue;
      vcdIds.push_back({index, vcdIdentifier(n++)});
      os << "$var wire " << std::max(1u, c.value.getBitWidth()) << " "
         << vcdIds.back().second << " " << vcdName(c.name) << " $end\n";
    }
    for (auto &port : outputs)
      os << "$var wire " << std::max(1u, port.width) << " "
         << vcdIdentifier(n++) << " " << port.name << " $end\n";
    os << "$upscope $end\n$enddefinitions $end\n";
    vcdHeaderDone = true;
    current.clear();
    for (auto &[cell, id] : vcdIds) {
      (void)id;
      current.push_back(cells[cell].value);
    }
    for (auto &v : outs)
      current.push_back(v);
    vcdLast.assign(current.size(), APInt());
  }
  bool stamped = false;
  for (unsigned i = 0; i < current.size(); ++i) {
    if (!vcdFirst && vcdLast[i].getBitWidth() == current[i].getBitWidth() &&
        vcdLast[i] == current[i])
      continue;
    if (!stamped) {
      os << "#" << now.real << "\n";
      stamped = true;
    }
    SmallString<64> bin;
    if (current[i].getBitWidth() == 0)
      bin = "0";
    else
      current[i].toStringUnsigned(bin, 2);
    os << "b" << bin << " " << vcdIdentifier(i) << "\n";
    vcdLast[i] = current[i];
  }
  vcdFirst = false;
}

//===----------------------------------------------------------------------===//
// Simulation
//===----------------------------------------------------------------------===//

Simulation::Simulation(hw::HWModuleOp module, SimOptions options)
    : impl(std::make_unique<SimulationImpl>(module, options)) {}
Simulation::~Simulation() = default;
ArrayRef<Port> Simulation::getInputs() const { return impl->inputs; }
ArrayRef<Port> Simulation::getOutputs() const { return impl->outputs; }
LogicalResult Simulation::initialize() { return impl->initialize(); }
void Simulation::setInput(unsigned index, const APInt &value) {
  impl->pendingInputs[index] = value.zextOrTrunc(impl->inputs[index].width);
  impl->pendingSet[index] = true;
}
LogicalResult Simulation::advanceTo(uint64_t timeFs) {
  return impl->advanceTo(timeFs);
}
SmallVector<APInt> Simulation::getOutputValues() {
  return impl->getOutputValues();
}
void Simulation::enableVcd(llvm::raw_ostream &os) { impl->vcd = &os; }
ArrayRef<std::pair<std::string, uint64_t>>
Simulation::getDriverConflicts() const {
  return impl->conflicts;
}

llvm::ArrayRef<std::pair<std::string, uint64_t>>
Simulation::getReassertions() const {
  return impl->reassertions;
}

//===----------------------------------------------------------------------===//
// Clock-like inputs
//===----------------------------------------------------------------------===//

namespace {
/// Finds the inputs a value is computed from, through module-level drives
/// of the signals it probes.
struct InputTracer {
  hw::HWModuleOp module;
  llvm::DenseMap<Operation *, SmallVector<vesk::DriveOp>> drivesOf;
  llvm::DenseSet<Value> seen;
  SmallVector<bool> &found;

  InputTracer(hw::HWModuleOp module, SmallVector<bool> &found)
      : module(module), found(found) {
    module.walk([&](vesk::DriveOp drv) {
      if (Operation *root = rootSignal(drv.getSignal()))
        drivesOf[root].push_back(drv);
    });
  }

  static Operation *rootSignal(Value ref) {
    while (Operation *op = ref.getDefiningOp()) {
      if (isa<vesk::SignalOp>(op))
        return op;
      if (!isa<vesk::SigExtractOp, vesk::SigArrayGetOp, vesk::SigArraySliceOp,
               vesk::SigStructExtractOp>(op))
        return nullptr;
      ref = op->getOperand(0);
    }
    return nullptr;
  }

  void trace(Value value) {
    SmallVector<Value> worklist{value};
    while (!worklist.empty()) {
      Value v = worklist.pop_back_val();
      if (!seen.insert(v).second)
        continue;
      if (auto arg = dyn_cast<BlockArgument>(v)) {
        if (arg.getOwner()->getParentOp() == module.getOperation())
          found[arg.getArgNumber()] = true;
        continue;
      }
      Operation *op = v.getDefiningOp();
      if (auto prb = dyn_cast<vesk::ProbeOp>(op)) {
        if (Operation *root = rootSignal(prb.getSignal()))
          for (vesk::DriveOp drv : drivesOf.lookup(root))
            if (isa<hw::HWModuleOp>(drv->getParentOp())) {
              worklist.push_back(drv.getValue());
              if (drv.getEnable())
                worklist.push_back(drv.getEnable());
            }
        continue;
      }
      if (isa<vesk::ProcessOp, seq::FirRegOp>(op))
        continue;
      for (Value operand : op->getOperands())
        worklist.push_back(operand);
    }
  }
};
} // namespace

/// Whether the value computed before a wait is still used once the process
/// resumes at `dest`, before control reaches its definition again.
static bool isUsedAfter(Value value, Block *dest) {
  Block *defBlock = value.getParentBlock();
  llvm::SmallPtrSet<Block *, 8> users;
  for (Operation *user : value.getUsers())
    users.insert(user->getBlock());
  SmallVector<Block *> worklist{dest};
  llvm::SmallPtrSet<Block *, 16> seen;
  while (!worklist.empty()) {
    Block *block = worklist.pop_back_val();
    if (!seen.insert(block).second || block == defBlock)
      continue;
    if (users.contains(block))
      return true;
    for (Block *succ : block->getSuccessors())
      worklist.push_back(succ);
  }
  return false;
}

SmallVector<bool> sim::findClockLikeInputs(hw::HWModuleOp module) {
  SmallVector<bool> found(module.getModuleType().getNumInputs(), false);
  InputTracer tracer(module, found);
  for (Value arg : module.getBodyBlock()->getArguments())
    if (isa<seq::ClockType>(arg.getType()))
      found[cast<BlockArgument>(arg).getArgNumber()] = true;
  module.walk([&](Operation *op) {
    if (auto clk = dyn_cast<seq::ToClockOp>(op))
      tracer.trace(clk.getInput());
    if (auto reg = dyn_cast<seq::FirRegOp>(op))
      if (reg.getReset() && reg.getIsAsync())
        tracer.trace(reg.getReset());
    auto wait = dyn_cast<vesk::WaitOp>(op);
    if (!wait)
      return;
    // An observed value used after the wait (or handed to its destination)
    // is compared with what the signal became: that is an edge test.
    for (Value observed : wait.getObserved())
      if (llvm::is_contained(wait.getDestOperands(), observed) ||
          isUsedAfter(observed, wait.getDest()))
        tracer.trace(observed);
  });
  return found;
}

SmallVector<int> sim::findAsyncResetInputs(hw::HWModuleOp module) {
  SmallVector<int> level(module.getModuleType().getNumInputs(), -1);
  llvm::DenseMap<Operation *, SmallVector<vesk::DriveOp>> drivesOf;
  module.walk([&](vesk::DriveOp drv) {
    if (Operation *root = InputTracer::rootSignal(drv.getSignal()))
      if (isa<hw::HWModuleOp>(drv->getParentOp()))
        drivesOf[root].push_back(drv);
  });
  module.walk([&](seq::FirRegOp reg) {
    if (!reg.getReset() || !reg.getIsAsync())
      return;
    Value v = reg.getReset();
    bool high = true;
    for (unsigned depth = 0; depth < 64; ++depth) {
      if (auto arg = dyn_cast<BlockArgument>(v)) {
        if (arg.getOwner()->getParentOp() == module.getOperation())
          level[arg.getArgNumber()] = high;
        return;
      }
      Operation *op = v.getDefiningOp();
      if (auto x = dyn_cast<comb::XorOp>(op);
          x && x.getNumOperands() == 2 &&
          matchPattern(x.getOperand(1), m_One())) {
        high = !high;
        v = x.getOperand(0);
        continue;
      }
      if (auto prb = dyn_cast<vesk::ProbeOp>(op)) {
        auto drives = drivesOf.lookup(InputTracer::rootSignal(prb.getSignal()));
        if (drives.size() != 1 || drives.front().getEnable())
          return;
        v = drives.front().getValue();
        continue;
      }
      return;
    }
  });
  return level;
}

/// The bits of `value` when it is built from constants alone, computed as
/// the simulator computes the initial value at time 0.
static std::optional<APInt> getConstantBits(SimulationImpl &impl, Value value) {
  Attribute attr;
  if (matchPattern(value, m_Constant(&attr))) {
    if (auto i = dyn_cast<IntegerAttr>(attr))
      return i.getValue();
    if (auto f = dyn_cast<FloatAttr>(attr))
      return f.getValue().bitcastToAPInt();
    return std::nullopt;
  }
  if (!isBuiltFromConstants(value))
    return std::nullopt;
  Operation *op = value.getDefiningOp();
  SmallVector<Val> operands;
  for (Value operand : op->getOperands()) {
    std::optional<APInt> bits = getConstantBits(impl, operand);
    if (!bits)
      return std::nullopt;
    operands.push_back(Val::ofBits(std::move(*bits)));
  }
  auto results = impl.compute(op, operands);
  if (failed(results))
    return std::nullopt;
  return (*results)[cast<OpResult>(value).getResultNumber()].bits;
}

llvm::StringMap<APInt> sim::findSignalStartValues(hw::HWModuleOp module) {
  SimulationImpl impl(module, SimOptions());
  llvm::StringMap<APInt> values;
  for (auto sig : module.getBodyBlock()->getOps<vesk::SignalOp>()) {
    auto name = sig.getName();
    if (!name || name->empty())
      continue;
    if (std::optional<APInt> bits = getConstantBits(impl, sig.getInit()))
      values[*name] = std::move(*bits);
  }
  return values;
}
