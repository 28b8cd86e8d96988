//===- InlineCallsTest.cpp - call inlining on deeply nested regions ------===//
//
// Hosts build IR in memory and may nest regions far deeper than a parser
// would accept on the same stack. The walk over nested regions must not use
// native stack in proportion to the depth, which IR syntax cannot show: the
// parser itself needs more stack per level than the pass may.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/Extensions/InlinerExtension.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/Parser/Parser.h"
#include "mlir/Pass/PassManager.h"
#include "passes/Passes.h"
#include "vesk/VESKOps.h"
#include "llvm/Support/thread.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace korvel;

namespace {

/// A combinational region holding `depth` nested scf.if operations, with a
/// call in the innermost.
std::string nestedCall(unsigned depth) {
  std::string text = "func.func @id(%a: i8) -> i8 {\n  return %a : i8\n}\n"
                     "hw.module @deep(%c: i1, %a: i8) -> (i8) {\n"
                     "  %r = vesk.combinational -> i8 {\n";
  for (unsigned i = 0; i < depth; ++i)
    text += "%v" + std::to_string(i) + " = scf.if %c -> i8 {\n";
  text += "%x = func.call @id(%a) : (i8) -> i8\nscf.yield %x : i8\n";
  for (unsigned i = depth; i-- > 0;) {
    text += "} else {\nscf.yield %a : i8\n}\n";
    text += i ? "scf.yield %v" + std::to_string(i) + " : i8\n"
              : "vesk.yield %v0 : i8\n";
  }
  text += "  }\n  hw.output %r : i8\n}\n";
  return text;
}

TEST(InlineCalls, DeepNestingNeedsNoDeepStack) {
  DialectRegistry registry;
  registry.insert<hw::HWDialect, comb::CombDialect, vesk::VESKDialect,
                  func::FuncDialect, cf::ControlFlowDialect, scf::SCFDialect>();
  func::registerInlinerExtension(registry);
  MLIRContext context(registry);
  context.loadAllAvailableDialects();

  // Parsed on the main thread, whose stack the parser's recursion needs.
  OwningOpRef<ModuleOp> module =
      parseSourceString<ModuleOp>(nestedCall(2000), &context);
  ASSERT_TRUE(module);

  // A stack far smaller than one frame per level of nesting would need; the
  // pass manager verifies the result on it as well.
  const std::optional<unsigned> smallStack = 256 * 1024;
  LogicalResult result = failure();
  llvm::thread worker(smallStack, [&] {
    PassManager pm(&context);
    pm.addPass(vesk::createInlineCallsPass());
    result = pm.run(*module);
  });
  worker.join();
  ASSERT_TRUE(succeeded(result));

  unsigned calls = 0;
  module->walk([&](func::CallOp) { ++calls; });
  EXPECT_EQ(calls, 0u);
}

} // namespace
