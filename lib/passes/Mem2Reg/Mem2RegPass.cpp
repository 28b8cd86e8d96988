//===- Mem2RegPass.cpp - promote signal slots inside process bodies ------===//
//
// Inside every process-like body, the probes and the immediate (blocking) or
// next-delta drives of suitable signals are replaced by SSA values that flow
// through the body's control flow. Only the drives that are observable from
// outside the body are kept: at most one blocking and one delta drive of each
// signal at every point where the body suspends, ends, or enters a block that
// cannot carry the pending value. Values that live across a wait are routed
// into block arguments of the wait's destination first, so that later passes
// see everything a process carries across a suspension as block arguments.
//
// Each signal (a "slot") is promoted on its own dataflow lattice: a chain of
// points per block, linked by block entries and exits along the control flow.
// A backward sweep finds where the slot's current value is needed, probes are
// placed where that value enters the body, and a forward sweep computes which
// definition a probe at each point reads (the blocking side) and which one is
// pending for the next delta cycle (the delta side).
//
//===----------------------------------------------------------------------===//

#include "Mem2Reg.h"
#include "passes/Passes.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_MEM2REGPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;
using namespace korvel::vesk::mem2reg;

//===----------------------------------------------------------------------===//
// Pass
//===----------------------------------------------------------------------===//

/// Chooses the slots of the promoter's body and promotes them.
static void promoteBody(Promoter &promoter) {
  Region &body = *promoter.region;
  promoter.findPromotableSlots();
  if (!body.hasOneBlock())
    routeValuesAcrossWaits(body, promoter.promotable);
  if (promoter.slots.empty())
    return;

  for (Block &block : body) {
    Operation *terminator = getTerminatorOrNull(&block);
    for (Operation &op : block) {
      if (&op == terminator)
        continue;
      Value key;
      if (auto probe = dyn_cast<ProbeOp>(op)) {
        if (promoter.promotable.contains(probe.getSignal()))
          key = probe.getSignal();
      } else if (auto drive = dyn_cast<DriveOp>(op)) {
        if (promoter.promotable.contains(drive.getSignal()))
          key = drive.getSignal();
      } else if (auto signal = dyn_cast<SignalOp>(op)) {
        key = signal.getResult();
      }
      if (!key)
        continue;
      auto it = promoter.projections.find(key);
      if (it != promoter.projections.end())
        key = it->second;
      promoter.slotOps[key].push_back(&op);
    }
  }

  for (Value slot : promoter.slots) {
    promoter.slot = slot;
    promoter.promoteSlot();
  }
  promoter.slot = Value();
  promoter.pruner.eraseNow();
}

namespace {
struct Mem2RegPass : public vesk::impl::Mem2RegPassBase<Mem2RegPass> {
  void runOnOperation() override;
};
} // namespace

void Mem2RegPass::runOnOperation() {
  SmallVector<Region *, 6> bodies;
  getOperation()->walk<WalkOrder::PreOrder>([&](Operation *op) {
    if (!isa<CoroutineOp, CombinationalOp, ProcessOp, FinalOp>(op))
      return WalkResult::advance();
    if (!op->getRegion(0).empty())
      bodies.push_back(&op->getRegion(0));
    // Process-like ops nested in a body belong to that body.
    return WalkResult::skip();
  });

  Lattice lattice;
  // The bodies are promoted one after another; what they ask about the
  // signals they share is gathered once for all of them.
  SignalUses signalUses(bodies);
  for (Region *body : bodies) {
    Promoter promoter(*body, lattice, signalUses);
    promoteBody(promoter);
    signalUses.updateWriters(promoter.bodyWriters,
                             signalUses.countWriters(*body));
  }
}
