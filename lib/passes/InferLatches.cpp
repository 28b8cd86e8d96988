//===- InferLatches.cpp - signals held while their enable is low ----------===//
//
// A combinational process that assigns a signal on some paths only
// (`always @* if (en) q = d;`) lowers to plain logic plus one module-level
// drive of the signal under an enable. Signal promotion leaves that signal
// alone, since between the enabled drives it keeps what it was last given:
// it is storage, and the storage is a latch. This pass replaces such a
// signal by a `seq.latch` of the drive's value and enable.
//
// The latch must mean what the signal meant at every time step:
// - one writer only. A drive schedules its value when its inputs change, so
//   with several enabled drivers the signal keeps whichever wrote last,
//   which is not a function of the drivers' present values;
// - a latch starts at zero, so the signal must start at zero too;
// - a delay on the drive delays the data and the enable alike;
// - the value and the enable are logic, not the results of a process that
//   stays behavioural.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "support/DelayKind.h"
#include "support/Refusals.h"
#include "support/UnusedOpPruner.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"

#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "mlir/Transforms/RegionUtils.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_INFERLATCHESPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// Whether `value` is a constant whose bits are all zero.
static bool isZeroConstant(Value value) {
  while (auto cast = value.getDefiningOp<hw::BitcastOp>())
    value = cast.getInput();
  APInt constant;
  return matchPattern(value, m_ConstantInt(&constant)) && constant.isZero();
}

/// The operation in the cone of `roots` that is not logic: a process, a
/// region that writes signals, or a probe of `signal` itself, which a latch
/// would close into a loop without storage. Other probes, registers and
/// latches read state that structure has too and end the search.
static Operation *findBehaviouralSource(SignalOp signal,
                                        ArrayRef<Value> roots) {
  SmallVector<Value> worklist(roots.begin(), roots.end());
  SmallPtrSet<Operation *, 16> seen;
  while (!worklist.empty()) {
    Operation *op = worklist.pop_back_val().getDefiningOp();
    if (!op || !seen.insert(op).second)
      continue;
    if (auto probe = dyn_cast<ProbeOp>(op)) {
      if (probe.getSignal() == signal.getResult())
        return op;
      continue;
    }
    if (isa<seq::FirRegOp, seq::LatchOp>(op))
      continue;
    if (isa<ProcessOp>(op))
      return op;
    bool writes = false;
    op->walk([&](Operation *nested) {
      if (isa<DriveOp>(nested))
        writes = true;
      return writes ? WalkResult::interrupt() : WalkResult::advance();
    });
    if (writes || (op->getNumRegions() == 0 && !isMemoryEffectFree(op)))
      return op;
    llvm::append_range(worklist, op->getOperands());
    // A combinational region also reads what its body uses from around it.
    SetVector<Value> captured;
    getUsedValuesDefinedAbove(op->getRegions(), captured);
    llvm::append_range(worklist, captured);
  }
  return nullptr;
}

namespace {
/// A signal that becomes a latch: its one drive and its probes.
struct LatchCandidate {
  SignalOp signal;
  DriveOp drive;
  SmallVector<ProbeOp, 2> probes;
};
} // namespace

/// Matches `signal` as a latch. On refusal, says why in `reason` if given.
static std::optional<LatchCandidate> matchLatch(SignalOp signal,
                                                std::string *reason) {
  auto refuse = [&](const Twine &why) -> std::optional<LatchCandidate> {
    if (reason)
      *reason = why.str();
    return std::nullopt;
  };

  LatchCandidate candidate{signal, {}, {}};
  Block *block = signal->getBlock();
  unsigned numDrives = 0;
  for (OpOperand &use : signal->getUses()) {
    Operation *user = use.getOwner();
    if (auto drive = dyn_cast<DriveOp>(user);
        drive && use.getOperandNumber() == 0) {
      ++numDrives;
      candidate.drive = drive;
      if (drive->getBlock() != block)
        return refuse("it is driven inside a procedural region");
      continue;
    }
    if (auto probe = dyn_cast<ProbeOp>(user)) {
      if (probe->getBlock() != block)
        return refuse("it is probed inside a procedural region");
      candidate.probes.push_back(probe);
      continue;
    }
    return refuse("it is used by '" + user->getName().getStringRef() +
                  "', not only probed and driven");
  }
  if (numDrives == 0)
    return refuse("nothing drives it");
  if (numDrives > 1)
    return refuse("it has " + Twine(numDrives) +
                  " drivers; with several, it keeps whichever wrote last");

  DriveOp drive = candidate.drive;
  Value enable = drive.getEnable();
  if (!enable || matchPattern(enable, m_One()))
    return refuse("its drive is not conditional");
  if (!getConstantDelay(drive))
    return refuse("the delay of its drive is not a constant");
  if (!isZeroConstant(signal.getInit()))
    return refuse("its initial value is not zero, where a latch starts");
  if (Operation *source =
          findBehaviouralSource(signal, {drive.getValue(), enable})) {
    if (isa<ProbeOp>(source))
      return refuse("its drive depends on its own value");
    return refuse("its drive is fed by '" + source->getName().getStringRef() +
                  "', which is not logic");
  }
  return candidate;
}

std::optional<std::string> korvel::vesk::getLatchRefusal(SignalOp signal) {
  std::string reason;
  if (matchLatch(signal, &reason))
    return std::nullopt;
  return reason;
}

//===----------------------------------------------------------------------===//
// Simplification under the enable
//===----------------------------------------------------------------------===//

namespace {
/// The literals an i1 value is the conjunction of: `and` operands, and the
/// condition of a mux with a constant false arm (`mux(c, false, t)` is
/// `!c & t`), each with its polarity.
class Conjunction {
public:
  explicit Conjunction(Value value) { add(value, /*positive=*/true); }

  /// Whether the conjunction being true makes `value` true (`polarity`) or
  /// false (`!polarity`).
  bool implies(Value value, bool polarity, unsigned depth = 0) const {
    if (contains(value, polarity))
      return true;
    // A graph region may hold cycles of logic; they prove nothing.
    if (depth > 8)
      return false;
    // Through a negation, and through the conjuncts of an `and`: one of them
    // known false makes it false, all of them known true make it true.
    if (Value inner = getNegated(value))
      return implies(inner, !polarity, depth + 1);
    if (auto andOp = value.getDefiningOp<comb::AndOp>()) {
      if (polarity)
        return llvm::all_of(andOp.getOperands(), [&](Value v) {
          return implies(v, true, depth + 1);
        });
      return llvm::any_of(andOp.getOperands(), [&](Value v) {
        return implies(v, false, depth + 1);
      });
    }
    return false;
  }

private:
  static Value getNegated(Value value) {
    auto xorOp = value.getDefiningOp<comb::XorOp>();
    if (!xorOp || xorOp.getNumOperands() != 2)
      return {};
    if (matchPattern(xorOp.getOperand(1), m_One()))
      return xorOp.getOperand(0);
    return {};
  }

  bool contains(Value value, bool polarity) const {
    return llvm::is_contained(literals, std::make_pair(value, polarity));
  }

  void add(Value value, bool positive) {
    if (contains(value, positive) || literals.size() > 64)
      return;
    literals.push_back({value, positive});
    if (Value inner = getNegated(value)) {
      add(inner, !positive);
      return;
    }
    if (!positive)
      return;
    if (auto andOp = value.getDefiningOp<comb::AndOp>()) {
      for (Value operand : andOp.getOperands())
        add(operand, true);
      return;
    }
    if (auto mux = value.getDefiningOp<comb::MuxOp>()) {
      if (matchPattern(mux.getTrueValue(), m_Zero())) {
        add(mux.getCond(), false);
        add(mux.getFalseValue(), true);
      } else if (matchPattern(mux.getFalseValue(), m_Zero())) {
        add(mux.getCond(), true);
        add(mux.getTrueValue(), true);
      }
    }
  }

  SmallVector<std::pair<Value, bool>, 8> literals;
};
} // namespace

/// The data a latch opened by `enable` passes: `data` with every mux whose
/// condition the enable decides replaced by the arm it picks. Process
/// lowering builds the hold value of the closed latch into the data; it is
/// never seen.
static Value simplifyData(Value data, const Conjunction &open) {
  // Bounded: a mux may select itself in a graph region.
  for (unsigned step = 0; step < 64; ++step) {
    auto mux = data.getDefiningOp<comb::MuxOp>();
    if (!mux)
      break;
    if (open.implies(mux.getCond(), true))
      data = mux.getTrueValue();
    else if (open.implies(mux.getCond(), false))
      data = mux.getFalseValue();
    else
      break;
  }
  return data;
}

/// `mux(c, false, t)` is `t` when `t` already rules out `c`: the form that
/// nested conditions give an enable.
static Value simplifyEnable(Value enable) {
  auto mux = enable.getDefiningOp<comb::MuxOp>();
  if (!mux || !matchPattern(mux.getTrueValue(), m_Zero()))
    return enable;
  if (Conjunction(mux.getFalseValue()).implies(mux.getCond(), false))
    return mux.getFalseValue();
  return enable;
}

//===----------------------------------------------------------------------===//
// InferLatchesPass
//===----------------------------------------------------------------------===//

static void replaceByLatch(LatchCandidate &candidate, UnusedOpPruner &pruner) {
  DriveOp drive = candidate.drive;
  OpBuilder builder(drive);
  Location loc = drive.getLoc();
  Value enable = simplifyEnable(drive.getEnable());
  Value data = simplifyData(drive.getValue(), Conjunction(enable));

  // A delayed drive writes what data and enable were one delay earlier.
  TimeAttr delay = *getConstantDelay(drive);
  if (!isEpsilonDelay(delay)) {
    data = builder.createOrFold<DelayOp>(loc, data, delay);
    enable = builder.createOrFold<DelayOp>(loc, enable, delay);
  }

  StringAttr name = candidate.signal.getNameAttr();
  auto latch = seq::LatchOp::create(builder, loc, data.getType(), data, enable,
                                    name ? name : builder.getStringAttr(""));
  for (ProbeOp probe : candidate.probes) {
    probe.replaceAllUsesWith(latch.getResult());
    probe.erase();
  }
  // The hold value the simplification dropped, the delay and the initial
  // value may have had no other user.
  pruner.eraseNow(drive);
  pruner.eraseNow(candidate.signal);
}

namespace {
struct InferLatchesPass
    : public vesk::impl::InferLatchesPassBase<InferLatchesPass> {
  void runOnOperation() override {
    SmallVector<LatchCandidate> candidates;
    for (auto signal : getOperation().getBodyBlock()->getOps<SignalOp>())
      if (std::optional<LatchCandidate> candidate =
              matchLatch(signal, /*reason=*/nullptr))
        candidates.push_back(std::move(*candidate));
    UnusedOpPruner pruner;
    for (LatchCandidate &candidate : candidates) {
      replaceByLatch(candidate, pruner);
      ++numLatchesInferred;
    }
    pruner.eraseNow();
  }
};
} // namespace
