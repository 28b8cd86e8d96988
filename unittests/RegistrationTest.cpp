//===- RegistrationTest.cpp - what korvel/Korvel.h registers -------------===//
#include "passes/Korvel.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/DialectRegistry.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Pass/PassRegistry.h"
#include "mlir/Transforms/InliningUtils.h"
#include "gtest/gtest.h"

using namespace mlir;

namespace {

// Calls the registration functions and then asks MLIR's global pass registry, a dialect registry
// and a fresh context whether everything expected has arrived.
TEST(Registration, AllPassesOnceAndAgain) {
  // A second call must not trip MLIR's refusal of a pipeline registered
  // twice.
  korvel::registerAllPasses();
  korvel::registerAllPasses();
  // Pipelines live in a registry of their own, so this name is looked up apart from the passes
  // below.
  EXPECT_NE(PassPipelineInfo::lookup("vesk-to-structural"), nullptr);
  for (const char *argument :
       {"vesk-wrap-procedural-ops", "vesk-inline-calls", "vesk-mem2reg",
        "vesk-hoist-signals", "vesk-deseq", "vesk-lower-processes",
        "vesk-unroll-loops", "vesk-remove-control-flow", "vesk-sig2reg",
        "vesk-combine-drives", "vesk-register-presets",
        "vesk-infer-state-machines",
        "vesk-infer-latches", "vesk-explain",
        "vesk-normalize-loops", "vesk-lower-switch", "vesk-remove-delta-delays",
        "symbol-dce",
        "korvel-lower-scf-where-present", "korvel-symbol-dce-where-present",
        "korvel-simplify-procedural-regions", "korvel-cleanup",
        "korvel-promote-combined-drives"})
    EXPECT_NE(PassInfo::lookup(argument), nullptr) << argument;
}

TEST(Registration, AllDialects) {
  DialectRegistry registry;
  korvel::registerAllDialects(registry);
  // The registry lists its dialects in sorted order, so the expected list has to be alphabetical.
  // The comparison is exact: a dialect too many fails as well as a missing one.
  std::vector<std::string> names;
  for (StringRef name : registry.getDialectNames())
    names.push_back(name.str());
  EXPECT_EQ(names,
            (std::vector<std::string>{"arith", "builtin", "cf", "comb", "func",
                                      "hw", "scf", "seq", "vesk"}));
  // Without func's inliner extension call inlining refuses every call.
  MLIRContext context(registry);
  // Extensions are applied when their dialect is loaded, so func must be loaded before the inliner
  // interface can be seen.
  auto *func = context.getOrLoadDialect<func::FuncDialect>();
  ASSERT_NE(func, nullptr);
  EXPECT_NE(func->getRegisteredInterface<DialectInlinerInterface>(), nullptr);
}

} // namespace
