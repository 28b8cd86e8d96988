//===- TruthTable.h - Exact logic for register inference --------*- C++ -*-===//
//
// Boolean functions over the past and present values of a process's triggers,
// kept as full truth tables, and tables mapping such conditions to SSA values.
// Input 0 of every table is the unknown input `x`, which stands for anything
// that cannot be expressed in terms of the triggers; a zero-width table is
// poison (the condition could not be analysed at all).
//
//===----------------------------------------------------------------------===//

#ifndef KORVEL_PASSES_TRUTHTABLE_H
#define KORVEL_PASSES_TRUTHTABLE_H

#include "mlir/IR/Value.h"
#include "support/Assert.h"
#include "llvm/ADT/APInt.h"
#include "llvm/ADT/DenseMapInfo.h"
#include "llvm/ADT/Hashing.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdint>
#include <utility>

namespace korvel::vesk::deseq {

struct DNF;

//===----------------------------------------------------------------------===//
// TruthTable
//===----------------------------------------------------------------------===//

/// A Boolean function stored as one bit per row: row r assigns bit k of r to
/// input k. Tables of up to 6 inputs fit in one machine word, which keeps
/// every operation on the common path free of heap allocation.
///
/// The unknown input is kept canonical: two rows that differ only in input 0
/// and whose bits differ always read (0, 1), i.e. the function is `x` there and
/// never `!x`, since the negation of an unknown is just as unknown.
struct TruthTable {
  llvm::APInt bits;

  /// A default table is poison, so that a lattice slot that was never
  /// computed cannot pass for a real condition.
  TruthTable() : bits(llvm::APInt::getZero(0)) {}
  explicit TruthTable(llvm::APInt bits) : bits(std::move(bits)) {}

  /// The constant function over `numInputs` inputs.
  static TruthTable getConst(unsigned numInputs, bool value) {
    unsigned numRows = 1u << numInputs;
    return TruthTable(value ? llvm::APInt::getAllOnes(numRows)
                            : llvm::APInt::getZero(numRows));
  }

  /// The function that is input `index`; index 0 is the unknown input.
  static TruthTable getInput(unsigned numInputs, unsigned index) {
    KORVEL_ASSERT(index < numInputs, "input index out of range");
    unsigned period = 2u << index;
    return TruthTable(llvm::APInt::getSplat(
        1u << numInputs, llvm::APInt::getHighBitsSet(period, period / 2)));
  }

  static TruthTable getPoison() { return TruthTable(); }

  bool isPoison() const { return bits.getBitWidth() == 0; }
  bool isTrue() const { return !isPoison() && bits.isAllOnes(); }
  /// Only the bits are looked at, so poison passes as false too.
  bool isFalse() const { return bits.isZero(); }

  bool operator==(const TruthTable &other) const {
    return bits.getBitWidth() == other.bits.getBitWidth() && bits == other.bits;
  }
  bool operator!=(const TruthTable &other) const { return !(*this == other); }

  /// Negate in place; poison stays poison.
  void invert();
  TruthTable operator~() const {
    TruthTable result(*this);
    result.invert();
    return result;
  }

  TruthTable &operator&=(const TruthTable &other);
  TruthTable &operator|=(const TruthTable &other);
  TruthTable &operator^=(const TruthTable &other);
  TruthTable operator&(const TruthTable &other) const {
    TruthTable result(*this);
    result &= other;
    return result;
  }
  TruthTable operator|(const TruthTable &other) const {
    TruthTable result(*this);
    result |= other;
    return result;
  }
  TruthTable operator^(const TruthTable &other) const {
    TruthTable result(*this);
    result ^= other;
    return result;
  }

  /// Restore the canonical form of the unknown input.
  void fixupUnknown();

  /// A greedy sum-of-products cover of the table, largest cubes first.
  DNF canonicalize() const;
};

//===----------------------------------------------------------------------===//
// DNFTerm and DNF
//===----------------------------------------------------------------------===//

/// A product of literals: bit 2k selects input k, bit 2k+1 its negation.
/// Mask 0 is the empty product (true).
struct DNFTerm {
  uint32_t mask = 0;

  DNFTerm() = default;
  explicit DNFTerm(uint32_t mask) : mask(mask) {}

  /// A term holding both polarities of some input can never be true.
  bool isContradictory() const {
    return ((mask >> 1) & mask & 0x55555555u) != 0;
  }

  bool operator==(const DNFTerm &other) const { return mask == other.mask; }
  bool operator!=(const DNFTerm &other) const { return mask != other.mask; }
};

/// A sum of products; no terms is false. `TruthTable::canonicalize` encodes
/// true as the single term 0 and poison as the single term 0xFFFFFFFF.
struct DNF {
  llvm::SmallVector<DNFTerm, 2> terms;

  bool operator==(const DNF &other) const { return terms == other.terms; }
  bool operator!=(const DNF &other) const { return !(*this == other); }
};

//===----------------------------------------------------------------------===//
// ValueEntry and ValueTable
//===----------------------------------------------------------------------===//

/// An SSA value, or one of two sentinels: null is unknown, and the handle with
/// the integer 1 as its content is poison. The sentinels must never be
/// dereferenced, so use `isKnown` before treating `value` as a real value.
struct ValueEntry {
  mlir::Value value;

  ValueEntry() = default;
  ValueEntry(mlir::Value value) : value(value) {}

  static ValueEntry getUnknown() { return ValueEntry(); }
  static ValueEntry getPoison() {
    return ValueEntry(
        mlir::Value(reinterpret_cast<mlir::detail::ValueImpl *>(uintptr_t(1))));
  }

  bool isUnknown() const { return !value; }
  bool isPoison() const {
    return value.getImpl() ==
           reinterpret_cast<mlir::detail::ValueImpl *>(uintptr_t(1));
  }
  bool isKnown() const { return !isUnknown() && !isPoison(); }

  bool operator==(const ValueEntry &other) const {
    return value == other.value;
  }
  bool operator!=(const ValueEntry &other) const {
    return value != other.value;
  }

  /// Combine with the value reaching the same place along another path.
  void merge(ValueEntry other);
};

/// Under each entry's condition, the described signal has the entry's value.
struct ValueTable {
  llvm::SmallVector<std::pair<TruthTable, ValueEntry>, 1> entries;

  ValueTable() = default;
  ValueTable(TruthTable condition, ValueEntry value) {
    entries.emplace_back(std::move(condition), value);
  }

  /// Restrict every entry to `condition`.
  void addCondition(TruthTable condition);
  /// Add the other table's entries after this table's own.
  void merge(const ValueTable &other);
  /// Drop entries that can never hold and fuse the ones that overlap, so that
  /// no two remaining entries share a row.
  void minimize();
};

//===----------------------------------------------------------------------===//
// ValueField and FixedValue
//===----------------------------------------------------------------------===//

/// One field or bit range of a value.
struct ValueField {
  /// The root aggregate or integer value.
  mlir::Value value;
  /// hw field identifier inside the root; 0 for the whole root. A bit slice
  /// of an integer root starting at bit b has field identifier b+1.
  uint64_t fieldID = 0;
  /// 1-based start of a bit slice inside a non-integer field; 0 for none.
  uint64_t bitOffset = 0;
  /// Width of the bit slice; 0 for none.
  uint64_t bitWidth = 0;
  /// The value that was decomposed into this field, kept so the field can be
  /// rebuilt elsewhere. Not part of the field's identity.
  mlir::Value projection;

  bool operator==(const ValueField &other) const {
    return value == other.value && fieldID == other.fieldID &&
           bitOffset == other.bitOffset && bitWidth == other.bitWidth;
  }
  bool operator!=(const ValueField &other) const { return !(*this == other); }
};

inline llvm::hash_code hash_value(const ValueField &field) {
  return llvm::hash_combine(field.value, field.fieldID, field.bitOffset,
                            field.bitWidth);
}

/// A trigger pinned to given past and present values.
struct FixedValue {
  mlir::Value value;
  bool past = false;
  bool present = false;

  bool operator==(const FixedValue &other) const {
    return value == other.value && past == other.past &&
           present == other.present;
  }
  bool operator!=(const FixedValue &other) const { return !(*this == other); }
};

inline llvm::hash_code hash_value(const FixedValue &fixed) {
  return llvm::hash_combine(fixed.value, fixed.past, fixed.present);
}

//===----------------------------------------------------------------------===//
// Printers
//===----------------------------------------------------------------------===//

llvm::raw_ostream &operator<<(llvm::raw_ostream &os, const DNFTerm &term);
llvm::raw_ostream &operator<<(llvm::raw_ostream &os, const DNF &dnf);
llvm::raw_ostream &operator<<(llvm::raw_ostream &os, const TruthTable &table);
llvm::raw_ostream &operator<<(llvm::raw_ostream &os, const ValueEntry &entry);
llvm::raw_ostream &operator<<(llvm::raw_ostream &os,
                              const std::pair<TruthTable, ValueEntry> &entry);
llvm::raw_ostream &operator<<(llvm::raw_ostream &os, const ValueTable &table);

} // namespace korvel::vesk::deseq

namespace llvm {

template <> struct DenseMapInfo<korvel::vesk::deseq::ValueField> {
  using ValueField = korvel::vesk::deseq::ValueField;
  static ValueField getEmptyKey() {
    ValueField field;
    field.value = DenseMapInfo<mlir::Value>::getEmptyKey();
    return field;
  }
  static ValueField getTombstoneKey() {
    ValueField field;
    field.value = DenseMapInfo<mlir::Value>::getTombstoneKey();
    return field;
  }
  static unsigned getHashValue(const ValueField &field) {
    return static_cast<unsigned>(hash_value(field));
  }
  static bool isEqual(const ValueField &lhs, const ValueField &rhs) {
    return lhs == rhs;
  }
};

template <> struct DenseMapInfo<korvel::vesk::deseq::FixedValue> {
  using FixedValue = korvel::vesk::deseq::FixedValue;
  static FixedValue getEmptyKey() {
    return {DenseMapInfo<mlir::Value>::getEmptyKey(), false, false};
  }
  static FixedValue getTombstoneKey() {
    return {DenseMapInfo<mlir::Value>::getTombstoneKey(), false, false};
  }
  static unsigned getHashValue(const FixedValue &fixed) {
    return static_cast<unsigned>(hash_value(fixed));
  }
  static bool isEqual(const FixedValue &lhs, const FixedValue &rhs) {
    return lhs == rhs;
  }
};

} // namespace llvm

#endif // KORVEL_PASSES_TRUTHTABLE_H
