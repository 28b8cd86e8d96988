//===- PrunerTest.cpp - the unused-operation pruner ----------------------===//
#include "support/UnusedOpPruner.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "vesk/VESKOps.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/Verifier.h"
#include "mlir/Parser/Parser.h"
#include "gtest/gtest.h"

using namespace mlir;
using namespace korvel;

namespace {

// Parses small pieces of IR, queues operations or block arguments on an UnusedOpPruner, lets it
// erase, and checks what is left in the module. The fixture owns the context and the current
// module, and parse has to fill the module before the lookup helpers can walk it. Test IR tags
// operations with unit attributes so that a test can get a pointer to one of them without relying
// on its position. The pruner has two entry points: eraseNow with an operation erases that one at
// once and queues what fed it, while eraseNow without arguments works off the queues until nothing
// more dies.
class PrunerTest : public ::testing::Test {
protected:
  PrunerTest() {
    DialectRegistry registry;
    registry.insert<hw::HWDialect, comb::CombDialect, vesk::VESKDialect,
                    func::FuncDialect, cf::ControlFlowDialect>();
    context.appendDialectRegistry(registry);
    context.loadAllAvailableDialects();
  }

  void parse(StringRef source) {
    module = parseSourceString<ModuleOp>(source, &context);
    ASSERT_TRUE(module) << "test IR does not parse";
  }

  /// The op carrying the unit attribute `name`.
  Operation *find(StringRef name) {
    // Stays null when nothing carries the attribute. The walk does not stop at a match, so with a
    // duplicate tag the last operation visited would win; keep tags unique within one test.
    Operation *found = nullptr;
    module->walk([&](Operation *op) {
      if (op->hasAttr(name))
        found = op;
    });
    return found;
  }

  /// Block `index` (in order) of the first function.
  Block *block(unsigned index) {
    // Index 0 is the entry block, so the first labelled block in the text is block(1).
    auto func = *module->getOps<func::FuncOp>().begin();
    return &*std::next(func.getBody().begin(), index);
  }

  unsigned count(StringRef opName) {
    unsigned n = 0;
    // The comparison adds 0 or 1 for each operation, nested ones included.
    module->walk([&](Operation *op) { n += op->getName().getStringRef() == opName; });
    return n;
  }

  // Must stay ahead of the module: members are destroyed in reverse order, and the operations
  // refer to types and attributes that the context owns.
  MLIRContext context;
  OwningOpRef<ModuleOp> module;
};

TEST_F(PrunerTest, ErasesChainTransitively) {
  parse(R"mlir(
    func.func @f(%a: i8) -> i8 {
      %0 = comb.add %a, %a {first} : i8
      %1 = comb.xor %0, %a {second} : i8
      %2 = comb.and %1, %a {third} : i8
      %k = comb.or %a, %a {kept} : i8
      return %k : i8
    }
  )mlir");
  UnusedOpPruner pruner;
  // Only the and goes here. Its operand %1 has just lost its last user, but the xor is merely
  // queued, which is why the next two counts are still 1.
  pruner.eraseNow(find("third"));
  EXPECT_EQ(count("comb.add"), 1u);
  EXPECT_EQ(count("comb.xor"), 1u);
  // Working off the queue erases the xor, which in turn leaves the add unused and takes it along.
  // The or survives because the return uses it.
  pruner.eraseNow();
  EXPECT_EQ(count("comb.add"), 0u);
  EXPECT_EQ(count("comb.xor"), 0u);
  EXPECT_EQ(count("comb.and"), 0u);
  EXPECT_EQ(count("comb.or"), 1u);
  EXPECT_TRUE(pruner.pendingOps.empty());
  EXPECT_TRUE(pruner.pendingArgs.empty());
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(PrunerTest, OperationTakenBeforeItsUserIsErasedLater) {
  parse(R"mlir(
    func.func @f(%a: i8) {
      %0 = comb.add %a, %a {producer} : i8
      %1 = comb.xor %0, %a {user} : i8
      return
    }
  )mlir");
  UnusedOpPruner pruner;
  // Marked while still used: the first look keeps it, the erasure of its
  // user marks it again.
  pruner.markForPruning(find("producer"));
  // The queue now holds the producer ahead of its user, the reverse of the order in which they can
  // be erased.
  pruner.markForPruning(find("user"));
  pruner.eraseNow();
  EXPECT_EQ(count("comb.add"), 0u);
  EXPECT_EQ(count("comb.xor"), 0u);
}

TEST_F(PrunerTest, KeepsWriteEffectsUnlessErasedExplicitly) {
  parse(R"mlir(
    hw.module @m(%a: i8) {
      %s = vesk.sig %a : i8
      %t = vesk.constant_time #vesk.time<0ns, 1d, 0e>
      vesk.drv %s, %a after %t {drive} : i8
    }
  )mlir");
  UnusedOpPruner pruner;
  // A drive has no results and so is trivially unused; its write to the signal is what has to keep
  // it alive when it is only marked.
  pruner.markForPruning(find("drive"));
  pruner.eraseNow();
  EXPECT_EQ(count("vesk.drv"), 1u);
  // Naming the operation skips the question about effects, since the caller has decided that it
  // must go.
  pruner.eraseNow(find("drive"));
  EXPECT_EQ(count("vesk.drv"), 0u);
  pruner.eraseNow();
  // With the drive gone, the signal (an allocation) and the time are dead.
  EXPECT_EQ(count("vesk.sig"), 0u);
  EXPECT_EQ(count("vesk.constant_time"), 0u);
}

TEST_F(PrunerTest, RemovesArgumentOnEveryEdge) {
  parse(R"mlir(
    func.func @f(%c: i1, %a: i8, %b: i8) {
      %x = comb.add %a, %a {x} : i8
      %y = comb.xor %b, %b {y} : i8
      %z = comb.or %a, %b {z} : i8
      cf.cond_br %c, ^join(%x : i8), ^other
    ^other:
      cf.br ^join(%y : i8)
    ^join(%v: i8):
      cf.cond_br %c, ^last(%z : i8), ^last(%a : i8)
    ^last(%w: i8):
      return
    }
  )mlir");
  UnusedOpPruner pruner;
  // ^join receives %x from the conditional branch and %y from ^other, so two different terminators
  // must each lose an operand.
  pruner.markForPruning(block(2)->getArgument(0));
  // Here both edges leave the same cond_br, once with %z and once with %a, so both of its operand
  // lists have to shrink together with the argument. %a itself stays, being an argument of the
  // entry block.
  pruner.markForPruning(block(3)->getArgument(0));
  pruner.eraseNow();
  EXPECT_EQ(block(2)->getNumArguments(), 0u);
  EXPECT_EQ(block(3)->getNumArguments(), 0u);
  // The operands passed on both edges went, and with them their producers.
  EXPECT_EQ(count("comb.add"), 0u);
  EXPECT_EQ(count("comb.xor"), 0u);
  EXPECT_EQ(count("comb.or"), 0u);
  // The verifier would reject a branch whose operand count no longer matches its target block.
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(PrunerTest, KeepsLoopCarriedArgument) {
  parse(R"mlir(
    func.func @f(%a: i8) {
      cf.br ^loop(%a : i8)
    ^loop(%v: i8):
      cf.br ^loop(%v : i8)
    }
  )mlir");
  UnusedOpPruner pruner;
  // The only use of %v is the back edge that passes it to itself. That still counts as a use, so
  // the argument stays although nothing else reads it.
  pruner.markForPruning(block(1)->getArgument(0));
  pruner.eraseNow();
  EXPECT_EQ(block(1)->getNumArguments(), 1u);
}

TEST_F(PrunerTest, KeepsEntryAndNonBranchSuccessorArguments) {
  parse(R"mlir(
    hw.module @m(%a: i8) {
      vesk.process {
        vesk.wait ^resume(%a : i8)
      ^resume(%v: i8):
        vesk.halt
      }
    }
  )mlir");
  UnusedOpPruner pruner;
  auto hwModule = *module->getOps<hw::HWModuleOp>().begin();
  Block *body = hwModule.getBodyBlock();
  auto process = cast<vesk::ProcessOp>(body->front());
  // The second block of the process, reached from vesk.wait. Its argument is unused, but the
  // terminator that feeds it is not a plain branch, so the argument must stay.
  Block *resume = &*std::next(process.getBody().begin());
  // The port is unused once the process is gone from the picture, but it
  // belongs to the module's interface.
  pruner.markForPruning(resume->getArgument(0));
  pruner.eraseNow();
  EXPECT_EQ(resume->getNumArguments(), 1u);

  // The assignment destroys the first module, so body, process and resume dangle from here on. The
  // same pruner is used again, which also requires that its queues hold nothing from the old
  // module.
  module = parseSourceString<ModuleOp>("hw.module @n(%a: i8) {}", &context);
  hwModule = *module->getOps<hw::HWModuleOp>().begin();
  pruner.markForPruning(hwModule.getBodyBlock()->getArgument(0));
  pruner.eraseNow();
  EXPECT_EQ(hwModule.getBodyBlock()->getNumArguments(), 1u);
  EXPECT_TRUE(succeeded(verify(*module)));
}

TEST_F(PrunerTest, NoStaleEntries) {
  parse(R"mlir(
    func.func @f(%a: i8) {
      %0 = comb.add %a, %a {twice} : i8
      %1 = comb.xor %a, %a {erased} : i8
      return
    }
  )mlir");
  UnusedOpPruner pruner;
  Operation *twice = find("twice");
  pruner.markForPruning(twice);
  // Marking a result queues its defining operation, which is in the set already, so the size stays
  // 1.
  pruner.markForPruning(twice->getResult(0));
  EXPECT_EQ(pruner.pendingOps.size(), 1u);
  Operation *erased = find("erased");
  pruner.markForPruning(erased);
  pruner.eraseNow(erased);
  // The pointer is only compared here, not dereferenced. If it stayed in the set, the next
  // eraseNow would look at a freed operation.
  EXPECT_FALSE(pruner.pendingOps.contains(erased));
  pruner.eraseNow();
  EXPECT_TRUE(pruner.pendingOps.empty());
  EXPECT_TRUE(pruner.pendingArgs.empty());
  EXPECT_EQ(count("comb.add"), 0u);
  // Null values are ignored.
  pruner.markForPruning(Value());
  EXPECT_TRUE(pruner.pendingOps.empty() && pruner.pendingArgs.empty());
}

// The pruner takes every comb op and hw.constant for dead as soon as it is
// unused, without asking for its effects; a comb op with effects, a region
// or a terminator would be erased wrongly.
TEST_F(PrunerTest, OpsTakenForPureAreFreeOfEffects) {
  unsigned combOps = 0;
  for (RegisteredOperationName name : context.getRegisteredOperations()) {
    if (name.getDialectNamespace() != "comb" &&
        name.getStringRef() != "hw.constant")
      continue;
    // Counted so that the test cannot pass by finding no comb operation at all; hw.constant is
    // checked too but left out of the count.
    combOps += name.getDialectNamespace() == "comb";
    SCOPED_TRACE(name.getStringRef().str());
    EXPECT_TRUE(name.hasTrait<OpTrait::ZeroRegions>());
    EXPECT_FALSE(name.hasTrait<OpTrait::IsTerminator>());
    // Speculatable and without memory effects together are what MLIR calls pure, hence this trait
    // and the interface below.
    EXPECT_TRUE(name.hasTrait<OpTrait::AlwaysSpeculatableImplTrait>());
    EXPECT_TRUE(name.hasInterface<MemoryEffectOpInterface>());
    // A symbol can be referenced by name without having any SSA use, so being unused would not
    // prove it dead.
    EXPECT_FALSE(name.hasInterface<SymbolOpInterface>());
  }
  EXPECT_GT(combOps, 0u);
}

} // namespace
