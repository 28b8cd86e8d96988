//===- TruthTable.cpp - Exact logic for register inference ----------------===//

#include "passes/TruthTable.h"

#include "mlir/IR/Operation.h"
#include "mlir/IR/OperationSupport.h"
#include "llvm/ADT/STLExtras.h"
#include "llvm/ADT/bit.h"
#include "llvm/Support/MathExtras.h"

using namespace mlir;
using namespace korvel::vesk::deseq;
using llvm::APInt;

//===----------------------------------------------------------------------===//
// TruthTable
//===----------------------------------------------------------------------===//

void TruthTable::invert() {
  if (isPoison())
    return;
  bits.flipAllBits();
  fixupUnknown();
}

/// Poison in either operand makes the result poison. Returns true when that
/// decided the result.
static bool poisonDecides(TruthTable &table, const TruthTable &other) {
  if (table.isPoison())
    return true;
  if (other.isPoison()) {
    table.bits = APInt::getZero(0);
    return true;
  }
  return false;
}

TruthTable &TruthTable::operator&=(const TruthTable &other) {
  if (poisonDecides(*this, other))
    return *this;
  KORVEL_ASSERT(bits.getBitWidth() == other.bits.getBitWidth(),
                "tables over different inputs");
  bits &= other.bits;
  return *this;
}

TruthTable &TruthTable::operator|=(const TruthTable &other) {
  if (poisonDecides(*this, other))
    return *this;
  KORVEL_ASSERT(bits.getBitWidth() == other.bits.getBitWidth(),
                "tables over different inputs");
  bits |= other.bits;
  return *this;
}

TruthTable &TruthTable::operator^=(const TruthTable &other) {
  if (poisonDecides(*this, other))
    return *this;
  if (isTrue()) {
    bits = other.bits;
    invert();
    return *this;
  }
  if (isFalse()) {
    bits = other.bits;
    return *this;
  }
  if (other.isTrue()) {
    invert();
    return *this;
  }
  if (other.isFalse())
    return *this;

  // A plain bitwise xor would turn x ^ x into false, although two unknowns
  // need not be the same unknown; going through the canonical negations keeps
  // the unknown input unknown.
  KORVEL_ASSERT(bits.getBitWidth() == other.bits.getBitWidth(),
                "tables over different inputs");
  TruthTable notThis = ~*this;
  TruthTable notOther = ~other;
  notThis.bits &= other.bits;
  bits &= notOther.bits;
  bits |= notThis.bits;
  return *this;
}

void TruthTable::fixupUnknown() {
  unsigned width = bits.getBitWidth();
  if (width < 2)
    return;

  // d marks the odd row of every pair whose two bits differ. Such a pair is
  // rewritten to (0, 1): even row cleared, odd row set.
  if (width <= 64) {
    uint64_t t = bits.getZExtValue();
    uint64_t oddRows = 0xAAAAAAAAAAAAAAAAull >> (64 - width);
    uint64_t d = ((t << 1) ^ t) & oddRows;
    t = (t | d) & ~(d >> 1);
    bits = APInt(width, t);
    return;
  }
  APInt d = (bits.shl(1) ^ bits) & APInt::getSplat(width, APInt(2, 2));
  bits |= d;
  bits &= ~d.lshr(1);
}

DNF TruthTable::canonicalize() const {
  DNF dnf;
  if (isPoison()) {
    dnf.terms.push_back(DNFTerm(0xFFFFFFFFu));
    return dnf;
  }
  if (isTrue()) {
    dnf.terms.push_back(DNFTerm(0));
    return dnf;
  }
  if (isFalse())
    return dnf;

  unsigned width = bits.getBitWidth();
  KORVEL_ASSERT(llvm::isPowerOf2_32(width), "row count must be a power of two");
  unsigned numInputs = llvm::Log2_32(width);
  KORVEL_ASSERT(numInputs <= 16, "a term expresses at most 16 inputs");

  // Rows where input k is 1, and rows where it is 0. The plain complement is
  // wanted here: a cube is a set of rows, not a canonical function.
  llvm::SmallVector<APInt, 6> inputRows, negatedInputRows;
  for (unsigned k = 0; k < numInputs; ++k) {
    APInt rows = getInput(numInputs, k).bits;
    negatedInputRows.push_back(~rows);
    inputRows.push_back(std::move(rows));
  }

  APInt remaining = bits;
  while (!remaining.isZero()) {
    unsigned first = remaining.countr_zero();

    // The cube with the fewest literals through the first uncovered row wins;
    // among equals the lowest subset mask, as subsets are tried in order.
    unsigned bestSize = 32;
    unsigned bestSubset = 0;
    APInt bestCube;
    for (unsigned subset = 0, end = 1u << numInputs; subset < end; ++subset) {
      unsigned size = llvm::popcount(subset);
      if (size >= bestSize)
        continue;
      APInt cube = APInt::getAllOnes(width);
      for (unsigned k = 0; k < numInputs; ++k) {
        if (!(subset & (1u << k)))
          continue;
        cube &= (first & (1u << k)) ? inputRows[k] : negatedInputRows[k];
      }
      if (!cube.isSubsetOf(bits))
        continue;
      bestSize = size;
      bestSubset = subset;
      bestCube = std::move(cube);
    }

    uint32_t mask = 0;
    for (unsigned k = 0; k < numInputs; ++k) {
      if (!(bestSubset & (1u << k)))
        continue;
      mask |= 1u << (2 * k + ((first & (1u << k)) ? 0 : 1));
    }
    dnf.terms.push_back(DNFTerm(mask));
    bestCube.flipAllBits();
    remaining &= bestCube;
  }
  return dnf;
}

//===----------------------------------------------------------------------===//
// ValueEntry
//===----------------------------------------------------------------------===//

void ValueEntry::merge(ValueEntry other) {
  if (isPoison())
    return;
  if (other.isPoison()) {
    *this = getPoison();
    return;
  }
  if (value == other.value || isUnknown())
    return;
  if (other.isUnknown()) {
    value = Value();
    return;
  }

  // Two results are interchangeable only when they are the same result of
  // operations that compute the same thing from the same operands.
  auto lhs = dyn_cast<OpResult>(value);
  auto rhs = dyn_cast<OpResult>(other.value);
  if (!lhs || !rhs || lhs.getResultNumber() != rhs.getResultNumber()) {
    value = Value();
    return;
  }
  if (!OperationEquivalence::isEquivalentTo(
          lhs.getOwner(), rhs.getOwner(),
          OperationEquivalence::Flags::IgnoreLocations))
    value = Value();
}

//===----------------------------------------------------------------------===//
// ValueTable
//===----------------------------------------------------------------------===//

using Entries = llvm::SmallVectorImpl<std::pair<TruthTable, ValueEntry>>;

static void removeEntry(Entries &entries, unsigned index) {
  if (index + 1 != entries.size())
    std::swap(entries[index], entries.back());
  entries.pop_back();
}

/// One sweep over the entries. Returns whether any entries were fused: a
/// fusion moves the last entry into an already visited slot, where it is no
/// longer compared against the entries before it, so a further sweep is
/// needed to catch what it overlaps.
static bool minimizeOnce(Entries &entries) {
  bool fused = false;
  // The union of the conditions of the entries already visited. Its width is
  // taken from the first live entry, so that a leading poison entry (which is
  // dropped) cannot leave it poison and blind to every overlap.
  TruthTable seen;
  unsigned i = 0;
  while (i < entries.size()) {
    if (entries[i].first.isFalse()) {
      removeEntry(entries, i);
      continue;
    }

    TruthTable cur = entries[i].first;
    if (seen.isPoison())
      seen = TruthTable(APInt::getZero(cur.bits.getBitWidth()));
    if ((cur & seen).isFalse()) {
      seen |= cur;
      ++i;
      continue;
    }

    // Fuse into the first entry overlapping this one every later entry, up to
    // this one, that overlaps what has been fused so far.
    unsigned j = 0;
    while ((entries[j].first & cur).isFalse())
      ++j;
    cur |= entries[j].first;
    unsigned p = j;
    while (p + 1 <= i) {
      unsigned k = p + 1;
      if ((entries[k].first & cur).isFalse()) {
        p = k;
        continue;
      }
      cur |= entries[k].first;
      entries[j].first |= entries[k].first;
      ValueEntry value = entries[k].second;
      entries[j].second.merge(value);
      removeEntry(entries, k);
      --i;
      fused = true;
    }
    ++i;
    // Later entries overlapping the fused condition must be fused as well,
    // or a row could end up with two values.
    seen |= cur;
  }
  return fused;
}

void ValueTable::addCondition(TruthTable condition) {
  for (auto &entry : entries)
    entry.first &= condition;
  minimize();
}

void ValueTable::merge(const ValueTable &other) {
  if (&other == this) {
    ValueTable copy = other;
    entries.append(copy.entries.begin(), copy.entries.end());
  } else {
    entries.append(other.entries.begin(), other.entries.end());
  }
  minimize();
}

void ValueTable::minimize() {
  if (entries.empty())
    return;
  while (minimizeOnce(entries)) {
  }
}

//===----------------------------------------------------------------------===//
// Printers
//===----------------------------------------------------------------------===//

llvm::raw_ostream &korvel::vesk::deseq::operator<<(llvm::raw_ostream &os,
                                                   const DNFTerm &term) {
  if (term.mask == 0)
    return os << "(true)";
  if (term.isContradictory())
    return os << "(false)";
  bool first = true;
  for (unsigned bit = 0; bit < 32; ++bit) {
    if (!(term.mask & (1u << bit)))
      continue;
    if (!first)
      os << '&';
    first = false;
    if (bit & 1)
      os << '!';
    unsigned input = bit / 2;
    if (input == 0)
      os << 'x';
    else
      os << 'a' << input;
  }
  return os;
}

llvm::raw_ostream &korvel::vesk::deseq::operator<<(llvm::raw_ostream &os,
                                                   const DNF &dnf) {
  if (dnf.terms.empty())
    return os << "false";
  if (dnf.terms.size() == 1) {
    const DNFTerm &term = dnf.terms.front();
    if (term.isContradictory())
      return os << "poison";
    if (term.mask == 0)
      return os << "true";
    return os << term;
  }
  llvm::interleave(
      dnf.terms, os, [&](const DNFTerm &term) { os << term; }, " | ");
  return os;
}

llvm::raw_ostream &korvel::vesk::deseq::operator<<(llvm::raw_ostream &os,
                                                   const TruthTable &table) {
  return os << table.canonicalize();
}

llvm::raw_ostream &korvel::vesk::deseq::operator<<(llvm::raw_ostream &os,
                                                   const ValueEntry &entry) {
  if (entry.isUnknown())
    return os << "x";
  if (entry.isPoison())
    return os << "poison";
  entry.value.printAsOperand(os, OpPrintingFlags());
  return os;
}

llvm::raw_ostream &korvel::vesk::deseq::operator<<(
    llvm::raw_ostream &os, const std::pair<TruthTable, ValueEntry> &entry) {
  return os << entry.first << " -> " << entry.second;
}

llvm::raw_ostream &korvel::vesk::deseq::operator<<(llvm::raw_ostream &os,
                                                   const ValueTable &table) {
  os << "ValueTable(";
  llvm::interleave(
      table.entries, os,
      [&](const std::pair<TruthTable, ValueEntry> &entry) { os << entry; },
      ", ");
  return os << ")";
}
