//===- Explain.cpp - say what stays behavioural and why -------------------===//
//
// The lowering passes are silent: what they do not understand they leave in
// place. This report, run after them, names every operation left
// behavioural at its location with the reason of the recogniser that
// refused it (each pass exposes its "why not" in support/Refusals.h, and
// uses the same function itself), warns where a register will not behave
// like the process it came from, and sums up each module. It changes
// nothing.
//
//===----------------------------------------------------------------------===//

#include "passes/Passes.h"
#include "support/Refusals.h"

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"

#include "mlir/IR/Matchers.h"
#include "mlir/IR/SymbolTable.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_EXPLAINPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// The name a signal, register or latch was given, or empty.
static StringRef getGivenName(Operation *op) {
  if (auto signal = dyn_cast<SignalOp>(op))
    return signal.getName().value_or("");
  if (auto reg = dyn_cast<seq::FirRegOp>(op))
    return reg.getName();
  if (auto latch = dyn_cast<seq::LatchOp>(op))
    return latch.getName();
  return "";
}

std::string korvel::vesk::describeValue(Value value) {
  if (auto arg = dyn_cast<BlockArgument>(value)) {
    if (auto module = dyn_cast<hw::HWModuleOp>(arg.getOwner()->getParentOp())) {
      if (ArrayAttr names = module.getPortNamesAttr())
        if (arg.getArgNumber() < names.size())
          if (auto name = dyn_cast<StringAttr>(names[arg.getArgNumber()]);
              name && !name.getValue().empty())
            return name.getValue().str();
      return "input " + std::to_string(arg.getArgNumber());
    }
    return "a block argument";
  }
  Operation *op = value.getDefiningOp();
  // A probe, or a projection of a signal, is named by the signal.
  while (isa<ProbeOp, SigExtractOp, SigArrayGetOp, SigArraySliceOp,
             SigStructExtractOp>(op)) {
    Value ref = op->getOperand(0);
    if (!ref.getDefiningOp())
      return describeValue(ref);
    op = ref.getDefiningOp();
  }
  StringRef name = getGivenName(op);
  if (!name.empty())
    return name.str();
  if (isa<SignalOp>(op))
    return "an unnamed signal";
  return "the result of '" + op->getName().getStringRef().str() + "'";
}

namespace {
/// What one module holds once the pipeline is done with it.
struct Summary {
  unsigned registers = 0;
  unsigned latches = 0;
  unsigned combinationals = 0;
  unsigned processes = 0;
  unsigned branchingCombinationals = 0;
  unsigned signals = 0;
  unsigned calls = 0;
};

struct ExplainPass : public vesk::impl::ExplainPassBase<ExplainPass> {
  void runOnOperation() override;
};
} // namespace

static void explainProcess(ProcessOp process) {
  std::optional<std::string> notRegister = getRegisterRefusal(process);
  std::optional<std::string> notLogic = getCombinationalRefusal(process);
  InFlightDiagnostic remark = process.emitRemark("process stays behavioural: ");
  if (!notRegister || !notLogic) {
    // Only met when the report runs without the pipeline before it.
    remark << "the pipeline would lower it";
    return;
  }
  if (*notRegister == *notLogic) {
    remark << *notRegister;
    return;
  }
  remark << "not a register, since " << *notRegister
         << "; not combinational logic, since " << *notLogic;
}

static void explainCombinational(CombinationalOp combinational) {
  std::optional<std::string> reason =
      getUnrollRefusal(combinational, UnrollLoopsPassOptions().maxUnrolledOps);
  if (!reason)
    reason = getFlattenRefusal(combinational);
  InFlightDiagnostic remark =
      combinational.emitRemark("combinational region keeps its control flow: ");
  remark << (reason ? *reason : "the pipeline would flatten it");
}

static void explainSignal(SignalOp signal) {
  InFlightDiagnostic remark = signal.emitRemark("signal ")
                              << describeValue(signal.getResult())
                              << " stays: ";
  std::optional<std::string> notValue = getPromotionRefusal(signal);
  if (!notValue) {
    remark << "the pipeline would replace it by a value";
    return;
  }
  remark << *notValue;
  // An enabled drive is what latch inference looks for.
  bool enabled = llvm::any_of(signal->getUsers(), [](Operation *user) {
    auto drive = dyn_cast<DriveOp>(user);
    return drive && drive.getEnable();
  });
  if (!enabled)
    return;
  if (std::optional<std::string> notLatch = getLatchRefusal(signal))
    remark << "; not a latch, since " << *notLatch;
  else
    remark << "; it describes a latch, which latch inference would build "
              "(infer-latches is off)";
}

void ExplainPass::runOnOperation() {
  hw::HWModuleOp module = getOperation();
  Summary summary;
  // Callees live beside the module; the report only reads them.
  Operation *symbolTableOp = SymbolTable::getNearestSymbolTable(module);
  std::optional<SymbolTable> symbols;
  if (symbolTableOp && symbolTableOp != module.getOperation())
    symbols.emplace(symbolTableOp);

  for (Operation &op : module.getBody().front()) {
    if (auto process = dyn_cast<ProcessOp>(op)) {
      ++summary.processes;
      explainProcess(process);
    } else if (auto combinational = dyn_cast<CombinationalOp>(op)) {
      ++summary.combinationals;
      if (!combinational.getBody().hasOneBlock()) {
        ++summary.branchingCombinationals;
        explainCombinational(combinational);
      }
    } else if (auto signal = dyn_cast<SignalOp>(op)) {
      ++summary.signals;
      explainSignal(signal);
    } else if (isa<seq::LatchOp>(op)) {
      ++summary.latches;
    } else if (auto reg = dyn_cast<seq::FirRegOp>(op)) {
      ++summary.registers;
      if (reg.getReset() && reg.getIsAsync() &&
          !matchPattern(reg.getResetValue(), m_Constant()))
        reg.emitWarning("register ")
            << describeValue(reg.getResult())
            << ": the register follows the value while the reset is held; "
               "the process samples it only at the reset edge";
    }
  }

  module.walk([&](func::CallOp call) {
    ++summary.calls;
    std::optional<std::string> reason =
        symbols ? getCallRefusal(call, *symbols)
                : std::optional<std::string>("its callee cannot be looked up");
    call.emitRemark("call of @")
        << call.getCallee()
        << " stays: " << (reason ? *reason : "the pipeline would inline it");
  });

  auto count = [](unsigned n, StringRef one, StringRef many) {
    return std::to_string(n) + " " + (n == 1 ? one : many).str();
  };
  InFlightDiagnostic remark = module.emitRemark("module ");
  remark << module.getSymName() << ": "
         << count(summary.registers, "register", "registers") << ", "
         << count(summary.latches, "latch", "latches") << ", "
         << count(summary.combinationals, "combinational region",
                  "combinational regions")
         << "; ";
  SmallVector<std::string> stays;
  if (summary.processes)
    stays.push_back(count(summary.processes, "process", "processes"));
  if (summary.branchingCombinationals)
    stays.push_back(count(summary.branchingCombinationals,
                          "combinational region with control flow",
                          "combinational regions with control flow"));
  if (summary.signals)
    stays.push_back(count(summary.signals, "signal", "signals"));
  if (summary.calls)
    stays.push_back(count(summary.calls, "call", "calls"));
  if (stays.empty())
    remark << "nothing stays behavioural";
  else
    remark << "stays behavioural: " << llvm::join(stays, ", ");
  markAllAnalysesPreserved();
}
