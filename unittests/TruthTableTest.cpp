//===- TruthTableTest.cpp - Truth tables and value tables -----------------===//

#include "passes/TruthTable.h"

#include "mlir/IR/Block.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/BuiltinOps.h"
#include "mlir/IR/MLIRContext.h"
#include "mlir/IR/OwningOpRef.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SetVector.h"

#include "gtest/gtest.h"

#include <random>
#include <string>

using namespace mlir;
using namespace korvel::vesk::deseq;
using llvm::APInt;

namespace {

// Checks truth tables, their reduction to a sum of products, the value tables that map such
// conditions to IR values, and the keys used to store values in maps and sets. A truth table holds
// one bit per combination of its inputs, and input 0 stands for an unknown x. Small tables are
// built by helpers, combined with operators, and compared either bit by bit or through their
// printed form. They then serve as the conditions of value tables, where merging and minimising
// must leave disjoint conditions and degrade conflicting values to unknown. The ValueTableTest
// fixture supplies the block arguments and operations that act as values.
template <typename T> std::string print(const T &object) {
  std::string result;
  llvm::raw_string_ostream os(result);
  os << object;
  return result;
}

// Three inputs: x, then the past (a1) and present (a2) value of one trigger.
TruthTable x3() { return TruthTable::getInput(3, 0); }
TruthTable a1() { return TruthTable::getInput(3, 1); }
TruthTable a2() { return TruthTable::getInput(3, 2); }
TruthTable true3() { return TruthTable::getConst(3, true); }
TruthTable false3() { return TruthTable::getConst(3, false); }
// With a1 = 0xCC and a2 = 0xF0 this is 0x33 & 0xF0 = 0x30, that is rows 4 and 5.
TruthTable rising() { return ~a1() & a2(); }
// 0xCC & 0x0F = 0x0C, that is rows 2 and 3.
TruthTable falling() { return a1() & ~a2(); }
// Bit r of the constant is the result in row r, and input i has the value of bit i of r. Input 0
// therefore alternates from row to row, and rows 2j and 2j + 1 differ only in x.
TruthTable table8(uint64_t bits) { return TruthTable(APInt(8, bits)); }

//===----------------------------------------------------------------------===//
// TruthTable operators
//===----------------------------------------------------------------------===//

TEST(TruthTableTest, Constructors) {
  EXPECT_EQ(x3(), table8(0xAA));
  EXPECT_EQ(a1(), table8(0xCC));
  EXPECT_EQ(a2(), table8(0xF0));
  // Seven inputs need 128 rows, and the last input is true in the upper 64 of them.
  EXPECT_EQ(TruthTable::getInput(7, 6).bits, APInt::getHighBitsSet(128, 64));
  EXPECT_TRUE(true3().isTrue());
  EXPECT_FALSE(true3().isFalse());
  EXPECT_TRUE(false3().isFalse());
  EXPECT_FALSE(false3().isTrue());

  TruthTable poison = TruthTable::getPoison();
  EXPECT_TRUE(poison.isPoison());
  EXPECT_FALSE(poison.isTrue());
  // Poison counts as false as a condition, which is how value tables come to drop entries guarded
  // by it, yet it does not compare equal to false.
  EXPECT_TRUE(poison.isFalse());
  // Poison is not some zero-width spelling of false.
  EXPECT_NE(poison, false3());
  EXPECT_TRUE(TruthTable().isPoison());
}

TEST(TruthTableTest, NegationKeepsUnknownUnknown) {
  // Flipping 0xAA gives 0x55, which would read as "not x". The negation of an unknown is just as
  // unknown, so the result is brought back to 0xAA.
  EXPECT_EQ(~x3(), x3());
  EXPECT_EQ(~a1(), table8(0x33));
  EXPECT_EQ(~true3(), false3());
  // x & a1 is unknown where a1 holds and false elsewhere; its negation is
  // unknown where a1 holds and true elsewhere.
  EXPECT_EQ(~(x3() & a1()), x3() | ~a1());
  // The single-word path at its full 64 bits and the multi-word path.
  EXPECT_EQ(~TruthTable::getInput(6, 0), TruthTable::getInput(6, 0));
  EXPECT_EQ(~TruthTable::getInput(7, 0), TruthTable::getInput(7, 0));
  // Inputs other than x are known, so one of them and its negation do cancel out.
  EXPECT_EQ(~TruthTable::getInput(7, 3) & TruthTable::getInput(7, 3),
            TruthTable::getConst(7, false));

  TruthTable inPlace = a1();
  inPlace.invert();
  EXPECT_EQ(inPlace, ~a1());
  EXPECT_TRUE((~TruthTable::getPoison()).isPoison());
}

TEST(TruthTableTest, FixupUnknown) {
  // Rows are looked at in pairs that differ only in x. Equal bits mean that x does not matter; for
  // unequal bits the set one belongs in the odd row, so that each unknown has a single spelling.
  struct Case {
    uint64_t in, out;
  } cases[] = {
      {0x55, 0xAA}, // !x everywhere becomes x
      {0x12, 0x22}, // only the pair (rows 4, 5) is out of form
      {0xF0, 0xF0}, // pairs with equal bits stay
      {0xAA, 0xAA},
  };
  for (const Case &c : cases) {
    TruthTable table = table8(c.in);
    table.fixupUnknown();
    EXPECT_EQ(table, table8(c.out)) << "input 0x" << std::hex << c.in;
  }

  // Sixteen copies of the byte 0x12 fill two machine words, so the pairs must be put in form
  // beyond the first word too.
  TruthTable wide(APInt::getSplat(128, APInt(8, 0x12)));
  wide.fixupUnknown();
  EXPECT_EQ(wide, TruthTable(APInt::getSplat(128, APInt(8, 0x22))));

  TruthTable poison = TruthTable::getPoison();
  poison.fixupUnknown();
  EXPECT_TRUE(poison.isPoison());
}

TEST(TruthTableTest, PoisonAbsorbsAndOr) {
  TruthTable poison = TruthTable::getPoison();
  // False and true are in the list on purpose: even "false and poison" and "true or poison" give
  // poison, with no short cut for constants.
  for (const TruthTable &t : {false3(), true3(), x3(), a1()}) {
    EXPECT_TRUE((poison & t).isPoison());
    EXPECT_TRUE((t & poison).isPoison());
    EXPECT_TRUE((poison | t).isPoison());
    EXPECT_TRUE((t | poison).isPoison());
    EXPECT_TRUE((poison ^ t).isPoison());
    EXPECT_TRUE((t ^ poison).isPoison());
  }
  TruthTable inPlace = a1();
  inPlace &= poison;
  EXPECT_TRUE(inPlace.isPoison());
}

TEST(TruthTableTest, AndOr) {
  EXPECT_EQ(a1() & a2(), table8(0xC0));
  EXPECT_EQ(a1() | a2(), table8(0xFC));
  EXPECT_EQ(x3() & true3(), x3());
  EXPECT_EQ(x3() | false3(), x3());
  TruthTable t = a1();
  t |= a2();
  // 0xFC & 0x0F leaves 0x0C, the falling edge.
  t &= ~a2();
  EXPECT_EQ(t, falling());
}

TEST(TruthTableTest, Xor) {
  // Plain bitwise xor would give 0 here. Two unknowns need not have the same value, so the result
  // has to stay unknown, while the known a1 below does cancel.
  EXPECT_EQ(x3() ^ x3(), x3());
  EXPECT_TRUE((a1() ^ a1()).isFalse());
  EXPECT_EQ(a1() ^ a2(), table8(0x3C));
  // An unknown xor anything non-constant is still unknown.
  EXPECT_EQ(x3() ^ a1(), x3());
  // Constants are the exception to the rule above: xor with true is negation and xor with false
  // changes nothing, even where the table is partly unknown, as x & a2 is.
  for (const TruthTable &t : {a1(), x3() & a2(), rising()}) {
    EXPECT_EQ(t ^ true3(), ~t);
    EXPECT_EQ(true3() ^ t, ~t);
    EXPECT_EQ(t ^ false3(), t);
    EXPECT_EQ(false3() ^ t, t);
  }
  TruthTable t = a1();
  t ^= a2();
  EXPECT_EQ(t, a1() ^ a2());
  EXPECT_EQ(TruthTable::getInput(7, 1) ^ TruthTable::getInput(7, 1),
            TruthTable::getConst(7, false));
  // Repeats the rule for unknowns on a table of two machine words.
  EXPECT_EQ(TruthTable::getInput(7, 0) ^ TruthTable::getInput(7, 0),
            TruthTable::getInput(7, 0));
}

//===----------------------------------------------------------------------===//
// canonicalize and the DNF printers
//===----------------------------------------------------------------------===//

TEST(TruthTableTest, Canonicalize) {
  // A mask uses two bits per input: bit 2i asks for input i to be true and bit 2i + 1 for it to be
  // false. For !a1&a2 these are bits 3 and 4, so 0x18. A mask of 0 asks for nothing and is true;
  // an empty list of terms is false.
  struct Case {
    TruthTable table;
    std::vector<uint32_t> masks;
    const char *text;
  } cases[] = {
      {TruthTable::getPoison(), {0xFFFFFFFF}, "poison"},
      {true3(), {0}, "true"},
      {false3(), {}, "false"},
      {x3(), {0x1}, "x"},
      {~x3(), {0x1}, "x"},
      {rising(), {0x18}, "!a1&a2"},
      {x3() & rising(), {0x19}, "x&!a1&a2"},
      {falling(), {0x24}, "a1&!a2"},
      {x3() & falling(), {0x25}, "x&a1&!a2"},
      // Cubes may overlap: the second covers rows the first already did.
      {a1() | a2(), {0x04, 0x10}, "a1 | a2"},
      // Among cubes of equal size the lowest subset of inputs wins.
      {~a1() | ~a2(), {0x08, 0x20}, "!a1 | !a2"},
      {a1() ^ a2(), {0x24, 0x18}, "a1&!a2 | !a1&a2"},
      {a1() & (x3() | a2()), {0x05, 0x14}, "x&a1 | a1&a2"},
      // Five inputs, as with two triggers: reset rising, or clock rising
      // while reset is high.
      {(~TruthTable::getInput(5, 3) & TruthTable::getInput(5, 4)) |
           (~TruthTable::getInput(5, 1) & TruthTable::getInput(5, 2) &
            TruthTable::getInput(5, 4)),
       {0x180, 0x118},
       "!a3&a4 | !a1&a2&a4"},
      // More than one machine word of rows.
      {TruthTable::getInput(7, 6) & ~TruthTable::getInput(7, 5),
       {0x1800},
       "!a5&a6"},
  };
  for (const Case &c : cases) {
    DNF dnf = c.table.canonicalize();
    std::vector<uint32_t> masks;
    for (DNFTerm term : dnf.terms)
      masks.push_back(term.mask);
    EXPECT_EQ(masks, c.masks) << c.text;
    EXPECT_EQ(print(dnf), c.text);
    // Printing a table goes by way of its canonical form, so the text must be the same as that of
    // the DNF.
    EXPECT_EQ(print(c.table), c.text);
  }
}

TEST(TruthTableTest, PrintTerms) {
  // Covers terms that canonicalize need not produce, such as 0x2 for !x. Input 15 takes bits 30
  // and 31, the last two of the mask, so 0x40000000 is a15 and 0x80000001 is x&!a15.
  struct Case {
    uint32_t mask;
    const char *text;
  } cases[] = {
      {0x0, "(true)"},        {0x3, "(false)"},      {0xFFFFFFFF, "(false)"},
      {0x19, "x&!a1&a2"},     {0x2, "!x"},           {0x40000000, "a15"},
      {0x80000001, "x&!a15"}, {0x1A0, "!a2&!a3&a4"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(print(DNFTerm(c.mask)), c.text);

  DNF dnf;
  dnf.terms = {DNFTerm(0x3)};
  // The same mask prints as "(false)" when it stands by itself as a term; as the sole term of a
  // DNF it marks poison.
  EXPECT_EQ(print(dnf), "poison");
  // The single-term shorthands do not apply inside a sum.
  dnf.terms = {DNFTerm(0x18), DNFTerm(0)};
  EXPECT_EQ(print(dnf), "!a1&a2 | (true)");
  dnf.terms = {DNFTerm(0x3), DNFTerm(0x24), DNFTerm(0x1)};
  EXPECT_EQ(print(dnf), "(false) | a1&!a2 | x");
}

TEST(TruthTableTest, ContradictoryTerms) {
  EXPECT_FALSE(DNFTerm(0).isContradictory());
  EXPECT_FALSE(DNFTerm(0x19).isContradictory());
  // Bits 0 and 3 are x and !a1: different inputs, so no contradiction.
  EXPECT_FALSE(DNFTerm(0x9).isContradictory());
  // Bits 2 and 3 ask for a1 and !a1 at once; the next line does the same for a15 at the top of the
  // mask.
  EXPECT_TRUE(DNFTerm(0xC).isContradictory());
  EXPECT_TRUE(DNFTerm(0xC0000000).isContradictory());
  // Bits of neighbouring inputs do not pair up.
  EXPECT_FALSE(DNFTerm(0x6).isContradictory());
}

//===----------------------------------------------------------------------===//
// Value entries and value tables
//===----------------------------------------------------------------------===//

class ValueTableTest : public ::testing::Test {
protected:
  // Sets up values for every kind of comparison: plain block arguments, two casts that differ only
  // in location, one with another operand, and one with a single result.
  ValueTableTest() : builder(&context) {
    Type i32 = builder.getI32Type();
    Location loc = builder.getUnknownLoc();
    for (int i = 0; i < 4; ++i)
      args.push_back(argBlock.addArgument(i32, loc));

    module = ModuleOp::create(loc);
    builder.setInsertionPointToEnd(module->getBody());
    Location locA = FileLineColLoc::get(&context, "a.mlir", 1, 1);
    Location locB = FileLineColLoc::get(&context, "b.mlir", 2, 2);
    // Created first in the module, which is why the expected texts print this value as %0.
    single = cast({i32}, args[0], locA)->getResult(0);
    pairA = cast({i32, i32}, args[0], locA);
    pairB = cast({i32, i32}, args[0], locB);
    pairOther = cast({i32, i32}, args[1], locA);
  }

  Operation *cast(ArrayRef<Type> types, Value operand, Location loc) {
    // This cast accepts any operand and result types, so the tests can vary either freely.
    return UnrealizedConversionCastOp::create(builder, loc, types, operand)
        .getOperation();
  }

  // Takes its left side by value because merge changes the entry in place; the case table stays as
  // written.
  static ValueEntry merged(ValueEntry lhs, ValueEntry rhs) {
    lhs.merge(rhs);
    return lhs;
  }

  MLIRContext context;
  OpBuilder builder;
  // Declared before the module so that the operations using its arguments
  // are destroyed first.
  Block argBlock;
  SmallVector<Value> args;
  OwningOpRef<ModuleOp> module;
  Value single;
  Operation *pairA, *pairB, *pairOther;
};

TEST_F(ValueTableTest, EntrySentinels) {
  // A default-constructed entry is unknown, not poison. The three states exclude each other.
  ValueEntry unknown, poison = ValueEntry::getPoison(), known(args[0]);
  EXPECT_TRUE(unknown.isUnknown());
  EXPECT_FALSE(unknown.isPoison() || unknown.isKnown());
  EXPECT_TRUE(poison.isPoison());
  EXPECT_FALSE(poison.isUnknown() || poison.isKnown());
  EXPECT_TRUE(known.isKnown());
  EXPECT_EQ(print(unknown), "x");
  EXPECT_EQ(print(poison), "poison");
  EXPECT_EQ(print(ValueEntry(single)), "%0");
}

TEST_F(ValueTableTest, EntryMerge) {
  ValueEntry unknown, poison = ValueEntry::getPoison();
  // Same operation name, operand and types throughout, so a0 and b0 count as the same value
  // despite their locations, b1 differs by result number and other0 by operand.
  Value a0 = pairA->getResult(0), b0 = pairB->getResult(0),
        b1 = pairB->getResult(1), other0 = pairOther->getResult(0);
  // The cases fix an order of precedence: poison wins over everything, then unknown, and only two
  // known values are compared. If those match, the left one is kept; otherwise the result is
  // unknown.
  struct Case {
    ValueEntry lhs, rhs, expected;
    const char *what;
  } cases[] = {
      {poison, a0, poison, "poison on the left"},
      {a0, poison, poison, "poison on the right"},
      {unknown, poison, poison, "poison beats unknown"},
      {a0, a0, a0, "same value"},
      {unknown, unknown, unknown, "both unknown"},
      {unknown, a0, unknown, "unknown on the left"},
      {a0, unknown, unknown, "unknown on the right"},
      {a0, b0, a0, "operations equal but for location"},
      {b0, a0, b0, "keeps its own side"},
      {a0, b1, unknown, "different result numbers"},
      {a0, args[0], unknown, "block argument on the right"},
      {args[0], a0, unknown, "block argument on the left"},
      {args[0], args[1], unknown, "two block arguments"},
      {a0, other0, unknown, "different operands"},
      {single, a0, unknown, "different result types"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(merged(c.lhs, c.rhs), c.expected) << c.what;
}

TEST_F(ValueTableTest, Print) {
  ValueTable table(rising(), single);
  table.entries.emplace_back(falling(), ValueEntry());
  EXPECT_EQ(print(table), "ValueTable(!a1&a2 -> %0, a1&!a2 -> x)");
  EXPECT_EQ(print(table.entries.front()), "!a1&a2 -> %0");
  EXPECT_EQ(print(ValueTable(true3(), ValueEntry::getPoison())),
            "ValueTable(true -> poison)");
  EXPECT_EQ(print(ValueTable()), "ValueTable()");
}

TEST_F(ValueTableTest, DeadEntriesAreDropped) {
  ValueTable onlyFalse(false3(), args[0]);
  onlyFalse.minimize();
  EXPECT_TRUE(onlyFalse.entries.empty());
  EXPECT_EQ(print(onlyFalse), "ValueTable()");

  ValueTable table(rising(), args[0]);
  table.entries.emplace_back(falling(), args[1]);
  // Each condition is combined with poison and becomes poison, which counts as false, so both
  // entries go.
  table.addCondition(TruthTable::getPoison());
  EXPECT_TRUE(table.entries.empty());

  // A dropped entry is replaced by the last one.
  ValueTable reordered(false3(), args[0]);
  reordered.entries.emplace_back(rising(), ValueEntry::getPoison());
  reordered.entries.emplace_back(falling(), ValueEntry());
  reordered.minimize();
  // Removing entry 0 moves the last entry, falling, into its place, ahead of rising. Code that
  // relies on the order of entries has to allow for this.
  EXPECT_EQ(print(reordered), "ValueTable(a1&!a2 -> x, !a1&a2 -> poison)");

  // A leading poison entry must not stop the overlap of later ones from
  // being noticed.
  ValueTable leadingPoison(TruthTable::getPoison(), args[0]);
  // Poison absorbs whatever is or-ed with it, so a union of conditions that began with the entry
  // above would hide that these two overlap. They must fuse, and their differing values become
  // unknown.
  leadingPoison.entries.emplace_back(rising(), args[1]);
  leadingPoison.entries.emplace_back(rising(), args[2]);
  leadingPoison.minimize();
  EXPECT_EQ(print(leadingPoison), "ValueTable(!a1&a2 -> x)");
}

TEST_F(ValueTableTest, AddCondition) {
  ValueTable table(rising(), args[0]);
  table.entries.emplace_back(falling(), args[1]);
  // Rising implies a2 and is left as it was. Falling needs a2 low, so 0x0C & 0xF0 is 0 and that
  // entry disappears.
  table.addCondition(a2());
  ASSERT_EQ(table.entries.size(), 1u);
  EXPECT_EQ(table.entries[0].first, rising());
  EXPECT_EQ(table.entries[0].second, ValueEntry(args[0]));

  ValueTable withUnknown(true3(), args[0]);
  // A condition may itself be partly unknown; the x then stays in the entry's condition while its
  // value is left alone.
  withUnknown.addCondition(x3() & rising());
  EXPECT_EQ(print(withUnknown.entries[0].first), "x&!a1&a2");
}

TEST_F(ValueTableTest, Merge) {
  // Disjoint conditions keep their order.
  ValueTable table(rising(), args[0]);
  table.merge(ValueTable(falling(), args[1]));
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[0].first, rising());
  EXPECT_EQ(table.entries[1].first, falling());

  // Overlapping conditions fuse, and so do their values.
  ValueTable same(a1(), args[0]);
  // a1 and a2 overlap in rows 6 and 7, where both are high. The values agree, so the fused entry
  // covers 0xFC and keeps the value.
  same.merge(ValueTable(a2(), args[0]));
  ASSERT_EQ(same.entries.size(), 1u);
  EXPECT_EQ(same.entries[0].first, a1() | a2());
  EXPECT_EQ(same.entries[0].second, ValueEntry(args[0]));

  ValueTable equivalent(a1(), pairA->getResult(1));
  // The values come from different operations that are equal but for location. They count as
  // agreeing, and the left one is kept.
  equivalent.merge(ValueTable(a2(), pairB->getResult(1)));
  ASSERT_EQ(equivalent.entries.size(), 1u);
  EXPECT_EQ(equivalent.entries[0].second, ValueEntry(pairA->getResult(1)));

  ValueTable differing(a1(), args[0]);
  differing.merge(ValueTable(a2(), args[1]));
  ASSERT_EQ(differing.entries.size(), 1u);
  // In the overlap either argument could apply, so the value is given up for the whole fused entry
  // and not just for the shared rows.
  EXPECT_TRUE(differing.entries[0].second.isUnknown());

  ValueTable self(rising(), args[0]);
  // The argument is the table being changed, so merge must cope with its source growing or moving
  // while it is read. The doubled entry then fuses back into one.
  self.merge(self);
  ASSERT_EQ(self.entries.size(), 1u);
  EXPECT_EQ(self.entries[0].first, rising());
  EXPECT_EQ(self.entries[0].second, ValueEntry(args[0]));
}

// Conditions over whole pairs of rows, i.e. over the trigger alone.
TruthTable pairs(unsigned mask) {
  uint64_t bits = 0;
  // Bit j of the mask sets rows 2j and 2j + 1, where j is a1 plus twice a2. So 0b0010 gives 0x0C,
  // falling; 0b0100 gives 0x30, rising; and 0b1000 is both high.
  for (unsigned j = 0; j < 4; ++j)
    if (mask & (1u << j))
      bits |= 3ull << (2 * j);
  return table8(bits);
}

// Compares each pair of entries once; two conditions are disjoint when their conjunction is false.
void expectDisjoint(const ValueTable &table) {
  for (size_t i = 0; i < table.entries.size(); ++i)
    for (size_t j = i + 1; j < table.entries.size(); ++j)
      EXPECT_TRUE((table.entries[i].first & table.entries[j].first).isFalse())
          << "entries " << i << " and " << j << " overlap in " << print(table);
}

TEST_F(ValueTableTest, MinimizeFusesIntoDisjointEntries) {
  TruthTable a = rising(), b = falling();

  // The entry fused from the first two overlaps the third.
  ValueTable chained(a, args[0]);
  chained.entries.emplace_back(a | b, args[0]);
  chained.entries.emplace_back(b, args[1]);
  chained.minimize();
  ASSERT_EQ(chained.entries.size(), 1u);
  EXPECT_EQ(chained.entries[0].first, a | b);
  EXPECT_TRUE(chained.entries[0].second.isUnknown());

  // Order after a fusion that moves the last entry forward.
  ValueTable moved(pairs(0b0010), ValueEntry());
  moved.entries.emplace_back(pairs(0b0100), ValueEntry::getPoison());
  moved.entries.emplace_back(pairs(0b1010), ValueEntry());
  moved.minimize();
  // The first and third entries fuse to 0b1010, which is simply a1, and the fused entry stands
  // where the first one was, ahead of the poison entry.
  EXPECT_EQ(print(moved), "ValueTable(a1 -> x, !a1&a2 -> poison)");

  // Two tables of disjoint entries each. Fusing moves the last entry, which
  // overlaps the first, behind entries it was never compared with.
  ValueTable lhs(pairs(0b1000), args[0]);
  lhs.entries.emplace_back(pairs(0b0010), args[1]);
  lhs.entries.emplace_back(pairs(0b0100), args[2]);
  ValueTable rhs(pairs(0b0110), args[1]);
  rhs.entries.emplace_back(pairs(0b1000), args[3]);
  // The two 0b1000 entries clash over args[0] and args[3]. The 0b0110 entry joins 0b0010 with
  // 0b0100, whose values differ, so both resulting entries are unknown.
  lhs.merge(rhs);
  expectDisjoint(lhs);
  EXPECT_EQ(print(lhs), "ValueTable(a1&a2 -> x, a1&!a2 | !a1&a2 -> x)");
}

TEST_F(ValueTableTest, MinimizeInvariants) {
  // Tables built by merging two minimised tables, the way the analysis builds
  // them. A fixed seed keeps the run reproducible.
  std::mt19937 random(42);
  auto randomTable = [&](unsigned size) {
    ValueTable table;
    // Sixteen masks include the empty one, so false conditions turn up as well, and drawing from
    // just three values makes both agreement and conflict frequent.
    for (unsigned i = 0; i < size; ++i)
      table.entries.emplace_back(pairs(random() % 16), args[random() % 3]);
    table.minimize();
    return table;
  };
  for (unsigned round = 0; round < 2000; ++round) {
    ValueTable lhs = randomTable(1 + random() % 4);
    ValueTable rhs = randomTable(1 + random() % 4);
    // The union of all conditions before the merge, compared at the end of the round: merging may
    // neither lose rows nor gain any.
    TruthTable covered = false3();
    for (const auto &entry : lhs.entries)
      covered |= entry.first;
    for (const auto &entry : rhs.entries)
      covered |= entry.first;

    // Merges into a copy, because the untouched lhs is still needed as a source for the comparison
    // below.
    ValueTable result = lhs;
    result.merge(rhs);
    expectDisjoint(result);
    TruthTable resultCovered = false3();
    for (const auto &entry : result.entries) {
      EXPECT_FALSE(entry.first.isFalse()) << print(result);
      resultCovered |= entry.first;
      // A known value survives only if every entry it absorbed agreed.
      if (!entry.second.isKnown())
        continue;
      for (const ValueTable *source : {&lhs, &rhs}) {
        for (const auto &sourceEntry : source->entries) {
          // Only source entries that share a row with the result entry went into it; the others
          // may have any value.
          if (!(sourceEntry.first & entry.first).isFalse()) {
            EXPECT_EQ(sourceEntry.second, entry.second) << print(result);
          }
        }
      }
    }
    EXPECT_EQ(resultCovered, covered);
    // Stops at the first bad round, so that one broken rule does not fill the log with thousands
    // of failures.
    if (HasFailure())
      break;
  }
}

//===----------------------------------------------------------------------===//
// Keys
//===----------------------------------------------------------------------===//

TEST_F(ValueTableTest, ValueFieldKeyIgnoresProjection) {
  // The last member is the projection. It takes no part in equality or hashing, so the lookup with
  // args[2] finds the entry stored with args[1], while a change in any of the other four members
  // misses.
  llvm::DenseMap<ValueField, int> map;
  map[{args[0], 1, 0, 1, args[1]}] = 1;
  EXPECT_EQ(map.lookup({args[0], 1, 0, 1, args[2]}), 1);
  EXPECT_EQ(map.count({args[0], 2, 0, 1, args[1]}), 0u);
  EXPECT_EQ(map.count({args[0], 1, 1, 1, args[1]}), 0u);
  EXPECT_EQ(map.count({args[0], 1, 0, 2, args[1]}), 0u);
  EXPECT_EQ(map.count({args[1], 1, 0, 1, args[1]}), 0u);

  llvm::SmallSetVector<ValueField, 2> set;
  set.insert({args[0], 0, 0, 0, args[0]});
  // Equal to the first key although its projection is null, so the set does not grow; only the
  // third key, with another second member, adds to it.
  set.insert({args[0], 0, 0, 0, Value()});
  set.insert({args[0], 3, 0, 0, args[0]});
  EXPECT_EQ(set.size(), 2u);
}

TEST_F(ValueTableTest, FixedValueVectorKey) {
  using Key = SmallVector<FixedValue, 2>;
  // A whole list of fixed values acts as one key, so both its length and each element's value and
  // flags must count.
  llvm::SmallDenseMap<Key, int, 2> map;
  map[Key{{args[0], false, true}, {args[1], false, false}}] = 1;
  EXPECT_EQ(map.lookup(Key{{args[0], false, true}, {args[1], false, false}}),
            1);
  EXPECT_EQ(map.count(Key{{args[0], false, true}, {args[1], true, false}}), 0u);
  // A proper prefix of the stored key must not match it.
  EXPECT_EQ(map.count(Key{{args[0], false, true}}), 0u);
  EXPECT_EQ(map.count(Key{{args[0], true, true}, {args[1], false, false}}), 0u);
}

} // namespace
