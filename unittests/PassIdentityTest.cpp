//===- PassIdentityTest.cpp - the identities of the ten passes -----------===//
#include "passes/Passes.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "llvm/ADT/Statistic.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace korvel;

namespace {

// Pins down what the passes show to the outside: names, command-line arguments, descriptions,
// statistics, anchors and dependent dialects. The first tests build each pass from a table of
// factories and compare its properties with literal values, without running anything. The
// PassScheduling tests then run a few passes on a tiny module, to check that an anchor is enforced
// and that cloning a pass gives it statistics of its own. A deliberate change to a pass's identity
// therefore has to be made in these tables as well.
struct Identity {
  // A plain function pointer, so a factory must be callable without arguments to be listed.
  std::unique_ptr<Pass> (*factory)();
  const char *name;
  const char *argument;
  const char *description;
  unsigned numStatistics;
  const char *anchor; // null for passes that run on any operation
};

// Strings are compared exactly, down to capitals and the final period in the text of Mem2RegPass.
// The order of entries does not matter, since each is tested by itself.
const Identity identities[] = {
    {vesk::createCombineDrivesPass, "CombineDrivesPass", "vesk-combine-drives",
     "Combine scalar drives into aggregate drives", 0, "hw.module"},
    {vesk::createDeseqPass, "DeseqPass", "vesk-deseq",
     "Convert sequential processes to registers", 0, "hw.module"},
    {vesk::createHoistSignalsPass, "HoistSignalsPass", "vesk-hoist-signals",
     "Hoist probes and promote drives to process results", 0, nullptr},
    {vesk::createInlineCallsPass, "InlineCallsPass", "vesk-inline-calls",
     "Inline all function calls in HW modules", 1, "builtin.module"},
    {vesk::createLowerProcessesPass, "LowerProcessesPass",
     "vesk-lower-processes",
     "Convert process ops to combinational ops where possible", 0,
     "hw.module"},
    {vesk::createMem2RegPass, "Mem2RegPass", "vesk-mem2reg",
     "Promotes memory and signal slots into values.", 0, nullptr},
    {vesk::createRemoveControlFlowPass, "RemoveControlFlowPass",
     "vesk-remove-control-flow",
     "Remove acyclic control flow and replace block args with muxes", 0,
     "hw.module"},
    {vesk::createSig2Reg, "Sig2Reg", "vesk-sig2reg",
     "promote VESK signals to SSA values", 0, "hw.module"},
    {vesk::createUnrollLoopsPass, "UnrollLoopsPass", "vesk-unroll-loops",
     "Unroll control flow loops with static bounds", 0, "hw.module"},
    {vesk::createWrapProceduralOpsPass, "WrapProceduralOpsPass",
     "vesk-wrap-procedural-ops",
     "Wrap procedural ops in modules to make them inlinable", 1, "hw.module"},
    // Beyond the catalogue.
    {vesk::createRegisterPresetsPass, "RegisterPresetsPass",
     "vesk-register-presets",
     "Start registers at the constant initial value of the signal they drive",
     1, "hw.module"},
    {vesk::createInferStateMachinesPass, "InferStateMachinesPass",
     "vesk-infer-state-machines",
     "Convert processes that wait on one clock at several places to state "
     "machines",
     1, "hw.module"},
    {vesk::createInferLatchesPass, "InferLatchesPass", "vesk-infer-latches",
     "Replace signals held while their enable is low by latches", 1,
     "hw.module"},
    {vesk::createExplainPass, "ExplainPass", "vesk-explain",
     "Report what stays behavioural and why", 0, "hw.module"},
    {vesk::createLowerSwitchPass, "LowerSwitchPass", "vesk-lower-switch",
     "Lower cf.switch to a chain of comparisons and conditional branches", 0,
     "hw.module"},
    {vesk::createNormalizeLoopsPass, "NormalizeLoopsPass",
     "vesk-normalize-loops",
     "Count counted loops from 0 by 1 so that unrolling takes them", 0,
     "hw.module"},
    {vesk::createRemoveDeltaDelaysPass, "RemoveDeltaDelaysPass",
     "vesk-remove-delta-delays",
     "Replace zero-time delays read only where a time slot has settled by "
     "their input",
     0, "hw.module"},
    // The pipeline's own steps.
    {vesk::createLowerSCFWherePresent, "LowerSCFWherePresent",
     "korvel-lower-scf-where-present",
     "Run convert-scf-to-cf on operations that hold scf operations", 0,
     nullptr},
    {vesk::createRemoveDeadSymbolsWherePresent,
     "RemoveDeadSymbolsWherePresent", "korvel-symbol-dce-where-present",
     "Run symbol-dce on modules that hold a symbol it could remove", 0,
     "builtin.module"},
    {vesk::createSimplifyProceduralRegions, "SimplifyProceduralRegions",
     "korvel-simplify-procedural-regions",
     "Remove dead code, unreachable blocks and redundant block arguments "
     "inside procedural regions",
     0, nullptr},
    {vesk::createPromoteCombinedDrives, "PromoteCombinedDrives",
     "korvel-promote-combined-drives",
     "Combine drives and promote signals once more where signals are still "
     "driven in parts",
     0, "hw.module"},
    {vesk::createCleanup, "Cleanup", "korvel-cleanup",
     "Canonicalize, walking top-down where no region has several blocks", 0,
     nullptr},
};

// Uses EXPECT throughout, so one wrong property does not hide the others, of the same pass or of
// later ones.
TEST(PassIdentity, NamesArgumentsDescriptionsStatistics) {
  for (const Identity &id : identities) {
    std::unique_ptr<Pass> pass = id.factory();
    // Adds the pass name to any failure in this round; without it a failure would not say which
    // table entry it came from.
    SCOPED_TRACE(id.name);
    EXPECT_EQ(pass->getName(), id.name);
    EXPECT_EQ(pass->getArgument(), id.argument);
    EXPECT_EQ(pass->getDescription(), id.description);
    EXPECT_EQ(pass->getStatistics().size(), id.numStatistics);
    // getOpName is an optional: it holds the operation name for an anchored pass and is empty for
    // one that can run on any operation. The null pointer is therefore tested first and never
    // turned into a StringRef.
    if (id.anchor)
      EXPECT_EQ(pass->getOpName(), llvm::StringRef(id.anchor));
    else
      EXPECT_FALSE(pass->getOpName().has_value());
  }
}

#if LLVM_ENABLE_STATS
// Statistics keep their names only where LLVM counts statistics at all.
TEST(PassIdentity, StatisticNames) {
  auto inliner = vesk::createInlineCallsPass();
  // ASSERT rather than EXPECT, because the lines below index element 0 and must not run on an
  // empty list.
  ASSERT_EQ(inliner->getStatistics().size(), 1u);
  // The names are C strings, so EXPECT_STREQ is needed to compare their characters and not their
  // addresses.
  EXPECT_STREQ(inliner->getStatistics()[0]->getName(), "calls-inlined");
  EXPECT_STREQ(inliner->getStatistics()[0]->getDesc(),
               "Number of call ops that were inlined");
  auto wrapper = vesk::createWrapProceduralOpsPass();
  ASSERT_EQ(wrapper->getStatistics().size(), 1u);
  EXPECT_STREQ(wrapper->getStatistics()[0]->getName(), "ops-wrapped");
  EXPECT_STREQ(wrapper->getStatistics()[0]->getDesc(),
               "Number of procedural ops wrapped");
}
#endif

// Compares whole lists, so a dialect too many fails the test just as a missing one does. An empty
// list states that the pass declares none.
TEST(PassIdentity, DependentDialectsInOrder) {
  struct Expected {
    // Same kind of pointer as in Identity; the names beside it must be in alphabetical order to
    // equal what the registry returns.
    std::unique_ptr<Pass> (*factory)();
    std::vector<std::string> dialects;
  };
  // The registry keeps its dialects sorted by name, so this checks which
  // dialects each pass declares.
  Expected expected[] = {
      {vesk::createCombineDrivesPass, {"comb", "hw"}},
      {vesk::createDeseqPass, {"comb", "hw", "seq"}},
      {vesk::createHoistSignalsPass, {"arith"}},
      {vesk::createInlineCallsPass, {}},
      {vesk::createLowerProcessesPass, {}},
      {vesk::createMem2RegPass, {"arith", "cf", "comb", "hw"}},
      {vesk::createRemoveControlFlowPass, {"cf", "comb", "hw"}},
      {vesk::createSig2Reg, {"comb", "hw"}},
      {vesk::createUnrollLoopsPass, {}},
      {vesk::createWrapProceduralOpsPass, {"vesk"}},
      {vesk::createRegisterPresetsPass, {}},
      {vesk::createInferStateMachinesPass, {"cf", "comb", "hw", "seq"}},
      {vesk::createInferLatchesPass, {"seq"}},
      {vesk::createExplainPass, {}},
      {vesk::createLowerSCFWherePresent, {"cf"}},
      {vesk::createRemoveDeadSymbolsWherePresent, {}},
      {vesk::createSimplifyProceduralRegions, {}},
      {vesk::createCleanup, {}},
  };
  for (const Expected &e : expected) {
    auto pass = e.factory();
    SCOPED_TRACE(pass->getName().str());
    // A new registry for each pass, so that dialects declared by an earlier one cannot leak into
    // this result.
    DialectRegistry registry;
    pass->getDependentDialects(registry);
    std::vector<std::string> names;
    // A registry always holds the builtin dialect.
    for (StringRef name : registry.getDialectNames())
      if (name != "builtin")
        names.push_back(name.str());
    // For DeseqPass the registry holds builtin, comb, hw and seq; with builtin left out, comb, hw
    // and seq remain to be compared.
    EXPECT_EQ(names, e.dialects);
  }
}

// Gives each test a context with the dialects loaded and a module holding one empty hw.module. The
// member order matters: members are destroyed in reverse, so the module goes before the context
// that its operations live in.
class PassScheduling : public ::testing::Test {
protected:
  PassScheduling() {
    registry.insert<hw::HWDialect, comb::CombDialect, seq::SeqDialect,
                    vesk::VESKDialect, func::FuncDialect,
                    cf::ControlFlowDialect, arith::ArithDialect>();
    // The context takes over the registry's present contents, so the dialects have to be inserted
    // before this call, and loaded before the text below is parsed.
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
    // A constructor cannot use ASSERT_TRUE, so a failed parse just leaves `module` null and the
    // tests check it before use.
    module = parseSourceString<ModuleOp>("hw.module @m(%a: i8) {}", &context);
  }
  DialectRegistry registry;
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
};

// The same pass is refused on the builtin.module and accepted on the hw.module inside it, so the
// failure comes from where it is scheduled and not from the pass itself.
TEST_F(PassScheduling, AnchoredPassRefusedOnOtherOperation) {
  ASSERT_TRUE(module);
  // Swallows the error that the refused run is expected to emit, which would otherwise clutter the
  // test output.
  context.getDiagEngine().registerHandler([](Diagnostic &) {});
  PassManager direct(&context);
  direct.addPass(vesk::createCombineDrivesPass());
  // Running directly on the top-level module offers the pass a builtin.module, while its anchor is
  // hw.module.
  EXPECT_TRUE(failed(direct.run(*module)));

  PassManager nested(&context);
  // Nesting makes the pass manager visit the hw.module operations within the module, which is what
  // the anchor asks for.
  nested.addNestedPass<hw::HWModuleOp>(vesk::createCombineDrivesPass());
  EXPECT_TRUE(succeeded(nested.run(*module)));
}

// Both passes have a null anchor in the table above, so the builtin.module itself is an acceptable
// target and no nesting is needed.
TEST_F(PassScheduling, AnyOperationPassRunsAnywhere) {
  ASSERT_TRUE(module);
  PassManager direct(&context);
  direct.addPass(vesk::createMem2RegPass());
  direct.addPass(vesk::createHoistSignalsPass());
  EXPECT_TRUE(succeeded(direct.run(*module)));
}

TEST_F(PassScheduling, CloneHasItsOwnStatistics) {
  // Copying a pass manager clones its passes.
  PassManager pm(&context);
  // Chosen because it has a statistic and is anchored on builtin.module, so it can be added
  // without nesting.
  pm.addPass(vesk::createInlineCallsPass());
  ASSERT_TRUE(succeeded(pm.run(*module)));
  OpPassManager copy(pm);
  Pass &pass = *pm.getPasses().begin();
  Pass &clone = *copy.getPasses().begin();
  // Different objects, yet the same name, type and anchor: the clone has to be schedulable exactly
  // where the original is.
  EXPECT_NE(&pass, &clone);
  EXPECT_EQ(clone.getName(), pass.getName());
  EXPECT_EQ(clone.getTypeID(), pass.getTypeID());
  EXPECT_EQ(clone.getOpName(), pass.getOpName());
  ASSERT_EQ(clone.getStatistics().size(), 1u);
  // Compares the addresses of the two statistics. A shared one would mix the counts of both
  // passes, and could be left dangling once either pass was destroyed.
  EXPECT_NE(clone.getStatistics()[0], pass.getStatistics()[0]);
  // The copied pass manager has not been run, so the clone's own counter must still stand at zero.
  EXPECT_EQ(clone.getStatistics()[0]->getValue(), 0u);
}

} // namespace
