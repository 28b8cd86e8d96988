//===- CombFolds.cpp - folds of comb --------------------------------------===//
//
// Constant folding and the algebraic identities the passes rely on when they
// build logic with createOrFold: identity operands are dropped, absorbing
// constants win, and muxes with a known condition pick an arm.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::comb;

// Computes what comb ops fold to without creating any new op. A fold sees its operands as
// attributes, null where an operand is not a known constant, and answers with a constant
// attribute, an existing value, its own result after an update in place, or an empty result when
// nothing applies. The variadic ops share one routine and the two shifts another, while mux,
// concat, extract and icmp have their own. Answers that name an existing value go through a guard
// against an op folding to itself.
static IntegerAttr getIntAttr(Attribute attr) {
  return dyn_cast_or_null<IntegerAttr>(attr);
}

/// `value` as the fold of `op`, unless it is `op`'s own result. In a graph
/// region an op may feed itself (`%x = comb.or %x, %zero`); MLIR takes a fold
/// to the op's own result for an update in place and would fold it again
/// forever.
static OpFoldResult foldTo(Operation *op, Value value) {
  if (value.getDefiningOp() == op)
    return {};
  return value;
}

/// Folds a commutative, associative integer op. `identity` is the constant
/// whose operands can be dropped, `absorbing` (if any) the constant that
/// decides the result on its own.
template <typename OpTy>
static OpFoldResult
foldVariadic(OpTy op, ArrayRef<Attribute> constants,
             function_ref<APInt(const APInt &, const APInt &)> combine,
             const APInt &identity, std::optional<APInt> absorbing) {
  if (op.getInputs().size() == 1)
    return foldTo(op, op.getInputs()[0]);

  // All constant: compute.
  if (llvm::all_of(constants, [](Attribute a) { return getIntAttr(a); })) {
    // Starting from the first constant fixes the width, and APInt arithmetic wraps at it: adding
    // 200 and 100 in i8 gives 44.
    APInt acc = getIntAttr(constants[0]).getValue();
    for (Attribute attr : constants.drop_front())
      acc = combine(acc, getIntAttr(attr).getValue());
    return IntegerAttr::get(op.getType(), acc);
  }

  // One absorbing constant is enough even when the other operands are unknown: and(x, 0) is 0
  // whatever x holds.
  if (absorbing)
    for (Attribute attr : constants)
      if (auto intAttr = getIntAttr(attr))
        if (intAttr.getValue() == *absorbing)
          return IntegerAttr::get(op.getType(), *absorbing);

  // Drop identity operands in place.
  SmallVector<Value> kept;
  bool changed = false;
  for (auto [value, attr] : llvm::zip(op.getInputs(), constants)) {
    auto intAttr = getIntAttr(attr);
    if (intAttr && intAttr.getValue() == identity) {
      changed = true;
      continue;
    }
    kept.push_back(value);
  }
  // The empty result matters here: returning the op's result without a change would report an
  // update that never happened.
  if (!changed)
    return {};
  if (kept.empty())
    return IntegerAttr::get(op.getType(), identity);
  // With one operand left the op computes nothing, so or(x, 0) becomes x itself rather than a
  // one-operand or.
  if (kept.size() == 1)
    return foldTo(op, kept.front());
  // Returning the op's own result is how a fold tells MLIR that it changed the op in place: or(x,
  // 0, y) stays the same op, now reading x and y.
  op->setOperands(kept);
  return op.getResult();
}

OpFoldResult AddOp::fold(FoldAdaptor adaptor) {
  unsigned width = getType().getIntOrFloatBitWidth();
  return foldVariadic(
      *this, adaptor.getInputs(),
      [](const APInt &a, const APInt &b) { return a + b; },
      APInt::getZero(width), std::nullopt);
}

// All ones keeps every bit and so can be dropped, while zero clears every bit and decides the
// result.
OpFoldResult AndOp::fold(FoldAdaptor adaptor) {
  unsigned width = getType().getIntOrFloatBitWidth();
  return foldVariadic(
      *this, adaptor.getInputs(),
      [](const APInt &a, const APInt &b) { return a & b; },
      APInt::getAllOnes(width), APInt::getZero(width));
}

OpFoldResult OrOp::fold(FoldAdaptor adaptor) {
  unsigned width = getType().getIntOrFloatBitWidth();
  return foldVariadic(
      *this, adaptor.getInputs(),
      [](const APInt &a, const APInt &b) { return a | b; },
      APInt::getZero(width), APInt::getAllOnes(width));
}

// No constant absorbs in xor: all ones inverts the other operand, so it has to stay.
OpFoldResult XorOp::fold(FoldAdaptor adaptor) {
  unsigned width = getType().getIntOrFloatBitWidth();
  return foldVariadic(
      *this, adaptor.getInputs(),
      [](const APInt &a, const APInt &b) { return a ^ b; },
      APInt::getZero(width), std::nullopt);
}

template <typename OpTy>
static OpFoldResult foldShift(OpTy op, Attribute lhsAttr, Attribute rhsAttr,
                              bool left) {
  unsigned width = op.getType().getIntOrFloatBitWidth();
  auto amount = getIntAttr(rhsAttr);
  // A zero amount is handled before the left side is examined, since it gives back that operand
  // even when its value is unknown.
  if (amount && amount.getValue().isZero())
    return foldTo(op, op.getLhs());
  auto lhs = getIntAttr(lhsAttr);
  if (!lhs || !amount)
    return {};
  // The amount is compared as an APInt before it is narrowed to unsigned, so a very wide amount
  // cannot be cut down to a small shift. Shifting an i8 by 9 gives 0 in either direction.
  if (amount.getValue().uge(width))
    return IntegerAttr::get(op.getType(), APInt::getZero(width));
  unsigned shift = amount.getValue().getZExtValue();
  // Both directions fill with zeros: 8-bit 0x96 shifted by 4 gives 0x60 to the left and 0x09 to
  // the right.
  APInt value = left ? lhs.getValue().shl(shift) : lhs.getValue().lshr(shift);
  return IntegerAttr::get(op.getType(), value);
}

OpFoldResult ShlOp::fold(FoldAdaptor adaptor) {
  return foldShift(*this, adaptor.getLhs(), adaptor.getRhs(), /*left=*/true);
}

OpFoldResult ShrUOp::fold(FoldAdaptor adaptor) {
  return foldShift(*this, adaptor.getLhs(), adaptor.getRhs(), /*left=*/false);
}

OpFoldResult MuxOp::fold(FoldAdaptor adaptor) {
  if (auto cond = getIntAttr(adaptor.getCond()))
    return foldTo(*this,
                  cond.getValue().isOne() ? getTrueValue() : getFalseValue());
  // Equal arms make the condition irrelevant, so it need not be constant.
  if (getTrueValue() == getFalseValue())
    return foldTo(*this, getTrueValue());
  // Separate constant ops can carry the same attribute, which the value comparison above misses.
  // The null check is needed because two unknown arms would both be null and compare equal.
  if (adaptor.getTrueValue() &&
      adaptor.getTrueValue() == adaptor.getFalseValue())
    return adaptor.getTrueValue();
  return {};
}

OpFoldResult ConcatOp::fold(FoldAdaptor adaptor) {
  if (getInputs().size() == 1)
    return foldTo(*this, getInputs()[0]);
  auto constants = adaptor.getInputs();
  if (!llvm::all_of(constants, [](Attribute a) { return getIntAttr(a); }))
    return {};
  unsigned width = getType().getIntOrFloatBitWidth();
  APInt result(width, 0);
  // The first operand is the most significant, so the offset counts down from the full width. For
  // 4-bit 0xA and 8-bit 0x5C it goes from 12 to 8 and then 0, giving 0xA5C.
  unsigned offset = width;
  for (Attribute attr : constants) {
    APInt part = getIntAttr(attr).getValue();
    offset -= part.getBitWidth();
    if (part.getBitWidth())
      result.insertBits(part, offset);
  }
  return IntegerAttr::get(getType(), result);
}

OpFoldResult ExtractOp::fold(FoldAdaptor adaptor) {
  unsigned width = getType().getIntOrFloatBitWidth();
  // Equal types with a low bit of 0 mean the extract covers the whole input.
  if (getLowBit() == 0 && getInput().getType() == getType())
    return foldTo(*this, getInput());
  // For example, 4 bits of 0xA5 from bit 4 are 0xA.
  if (auto input = getIntAttr(adaptor.getInput()))
    return IntegerAttr::get(getType(),
                            input.getValue().extractBits(width, getLowBit()));
  return {};
}

// APInt carries no sign, so the predicate alone chooses the reading: 4-bit 0xF is less than 1
// under slt, as -1, but not under ult, as 15. Both sides must have the same width.
bool korvel::comb::applyICmpPredicate(ICmpPredicate predicate, const APInt &lhs,
                                      const APInt &rhs) {
  switch (predicate) {
  case ICmpPredicate::eq:
    return lhs == rhs;
  case ICmpPredicate::ne:
    return lhs != rhs;
  case ICmpPredicate::slt:
    return lhs.slt(rhs);
  case ICmpPredicate::sle:
    return lhs.sle(rhs);
  case ICmpPredicate::sgt:
    return lhs.sgt(rhs);
  case ICmpPredicate::sge:
    return lhs.sge(rhs);
  case ICmpPredicate::ult:
    return lhs.ult(rhs);
  case ICmpPredicate::ule:
    return lhs.ule(rhs);
  case ICmpPredicate::ugt:
    return lhs.ugt(rhs);
  case ICmpPredicate::uge:
    return lhs.uge(rhs);
  }
  llvm_unreachable("unknown predicate");
}

// Only two known constants are decided here; a value compared with itself is left to the
// ICmpOfSameOperands pattern. The result is i1 whatever the operand width.
OpFoldResult ICmpOp::fold(FoldAdaptor adaptor) {
  auto i1 = IntegerType::get(getContext(), 1);
  auto lhs = getIntAttr(adaptor.getLhs());
  auto rhs = getIntAttr(adaptor.getRhs());
  if (!lhs || !rhs)
    return {};
  return IntegerAttr::get(
      i1, applyICmpPredicate(getPredicate(), lhs.getValue(), rhs.getValue()));
}

#define GET_OP_CLASSES
#include "comb/CombOps.cpp.inc"
