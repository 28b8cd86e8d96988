//===- CombOps.cpp - operations of the comb dialect ----------------------===//
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::comb;

#include "comb/CombEnums.cpp.inc"

//===----------------------------------------------------------------------===//
// Verifiers and type inference
//===----------------------------------------------------------------------===//

template <typename OpTy>
static LogicalResult verifyVariadic(OpTy op) {
  if (op.getInputs().empty())
    return op.emitOpError("needs at least one operand");
  return success();
}

// These four ops take any number of operands and share one check. An empty list is refused because
// it would leave the op with no operand to compute from; a single operand is accepted.
LogicalResult AddOp::verify() { return verifyVariadic(*this); }
LogicalResult AndOp::verify() { return verifyVariadic(*this); }
LogicalResult OrOp::verify() { return verifyVariadic(*this); }
LogicalResult XorOp::verify() { return verifyVariadic(*this); }

// The result width is the plain sum of the operand widths, so an i3 and an i5 give an i8. An empty
// operand list skips the loop and gives i0.
LogicalResult ConcatOp::inferReturnTypes(
    MLIRContext *context, std::optional<Location> loc, ValueRange operands,
    DictionaryAttr, OpaqueProperties, RegionRange,
    SmallVectorImpl<Type> &results) {
  unsigned width = 0;
  for (Value operand : operands) {
    // Inference can run while the op is still being built, before its verifier, so the operand
    // type is tested here and not assumed.
    auto type = dyn_cast<IntegerType>(operand.getType());
    if (!type)
      return emitOptionalError(loc, "operands must be integers");
    width += type.getWidth();
  }
  results.push_back(IntegerType::get(context, width));
  return success();
}

// Adds up the widths again because an op can also be built or parsed with an explicit result type,
// which inference has not produced.
LogicalResult ConcatOp::verify() {
  unsigned width = 0;
  for (Value operand : getInputs())
    width += cast<IntegerType>(operand.getType()).getWidth();
  if (width != getType().getIntOrFloatBitWidth())
    return emitOpError("result width ")
           << getType().getIntOrFloatBitWidth()
           << " does not match the sum of the operand widths " << width;
  return success();
}

LogicalResult ExtractOp::verify() {
  unsigned inWidth = getInput().getType().getIntOrFloatBitWidth();
  unsigned outWidth = getType().getIntOrFloatBitWidth();
  // The sum is taken in 64 bits so that a large low bit cannot wrap around and pass. With an 8-bit
  // input, 3 bits from bit 5 end exactly at 8 and are accepted; from bit 6 they would reach 9 and
  // are refused.
  if (uint64_t(getLowBit()) + outWidth > inWidth)
    return emitOpError("extracting ")
           << outWidth << " bits from bit " << getLowBit()
           << " reaches past the end of the " << inWidth << "-bit input";
  return success();
}

// The predicate that holds exactly when the given one does not, for the same operand order: not (a
// < b) is a >= b, so slt becomes sge. Signedness is kept. Applying it twice gives back the
// original predicate.
ICmpPredicate ICmpOp::getNegatedPredicate(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::eq:
    return ICmpPredicate::ne;
  case ICmpPredicate::ne:
    return ICmpPredicate::eq;
  case ICmpPredicate::slt:
    return ICmpPredicate::sge;
  case ICmpPredicate::sle:
    return ICmpPredicate::sgt;
  case ICmpPredicate::sgt:
    return ICmpPredicate::sle;
  case ICmpPredicate::sge:
    return ICmpPredicate::slt;
  case ICmpPredicate::ult:
    return ICmpPredicate::uge;
  case ICmpPredicate::ule:
    return ICmpPredicate::ugt;
  case ICmpPredicate::ugt:
    return ICmpPredicate::ule;
  case ICmpPredicate::uge:
    return ICmpPredicate::ult;
  }
  // Reached only for a value outside the enum. Having no default case lets the compiler warn when
  // a new predicate is not handled.
  llvm_unreachable("unknown predicate");
}

// The predicate to use once the two operands trade places: a < b is b > a, so slt becomes sgt, not
// sge as under negation. Equality and inequality are symmetric and stay as they are.
ICmpPredicate ICmpOp::getSwappedPredicate(ICmpPredicate predicate) {
  switch (predicate) {
  case ICmpPredicate::eq:
  case ICmpPredicate::ne:
    return predicate;
  case ICmpPredicate::slt:
    return ICmpPredicate::sgt;
  case ICmpPredicate::sle:
    return ICmpPredicate::sge;
  case ICmpPredicate::sgt:
    return ICmpPredicate::slt;
  case ICmpPredicate::sge:
    return ICmpPredicate::sle;
  case ICmpPredicate::ult:
    return ICmpPredicate::ugt;
  case ICmpPredicate::ule:
    return ICmpPredicate::uge;
  case ICmpPredicate::ugt:
    return ICmpPredicate::ult;
  case ICmpPredicate::uge:
    return ICmpPredicate::ule;
  }
  llvm_unreachable("unknown predicate");
}

//===----------------------------------------------------------------------===//
// Builder helpers
//===----------------------------------------------------------------------===//

bool comb::isNegationOf(Value value, Value other) {
  // The check is structural: only a direct two-operand xor counts. An xor with more operands, or a
  // negation expressed in some other way, gives false even where the values would be opposite.
  auto xorOp = value.getDefiningOp<XorOp>();
  if (!xorOp || xorOp.getInputs().size() != 2)
    return false;
  // Tries each operand as `other`, with the one at 1 - i as the candidate mask. The constant must
  // have every bit set, since a partial mask flips only some bits.
  for (unsigned i = 0; i < 2; ++i) {
    APInt ones;
    if (xorOp.getInputs()[i] == other &&
        matchPattern(xorOp.getInputs()[1 - i], m_ConstantInt(&ones)) &&
        ones.isAllOnes())
      return true;
  }
  return false;
}

Value comb::createOrFoldNot(OpBuilder &builder, Location loc, Value value,
                            bool twoState) {
  auto type = cast<IntegerType>(value.getType());
  // The mask needs the exact width of the value: for an i4 holding 0101 it is 1111, and the xor
  // gives 1010.
  Value ones = builder.createOrFold<hw::ConstantOp>(
      loc, APInt::getAllOnes(type.getWidth()));
  return builder.createOrFold<XorOp>(loc, value, ones, twoState);
}

/// `amount` brought to the width of `type`, zero-extended or truncated.
/// Truncation keeps the shift exact as long as the amount is below 2^width,
/// which covers every amount that leaves any bit in place.
static Value matchWidth(OpBuilder &builder, Location loc, Value amount,
                        unsigned width) {
  unsigned amountWidth = amount.getType().getIntOrFloatBitWidth();
  if (amountWidth == width)
    return amount;
  // The zeros come first in the concat because the first operand supplies the high bits; the
  // numeric amount is unchanged.
  if (amountWidth < width) {
    Value zeros = builder.createOrFold<hw::ConstantOp>(
        loc, APInt::getZero(width - amountWidth));
    return builder.createOrFold<ConcatOp>(loc, ValueRange{zeros, amount});
  }
  // A wider amount that does not fit saturates the shift: select all ones
  // (which shifts everything out) when any dropped high bit is set.
  Value low = builder.createOrFold<ExtractOp>(
      loc, builder.getIntegerType(width), amount, 0);
  // The bits that truncation would lose. For an 8-bit amount of 19 and a width of 4, low is 3 and
  // high is 1; shifting by 3 would be wrong, so the mux below selects 15.
  Value high = builder.createOrFold<ExtractOp>(
      loc, builder.getIntegerType(amountWidth - width), amount, width);
  Value zero = builder.createOrFold<hw::ConstantOp>(
      loc, APInt::getZero(amountWidth - width));
  Value overflow = builder.createOrFold<ICmpOp>(loc, ICmpPredicate::ne, high,
                                                zero);
  // For a width w of at least 1, all ones is 2^w - 1, which is never less than w, so it is a large
  // enough amount to empty a w-bit value.
  Value ones =
      builder.createOrFold<hw::ConstantOp>(loc, APInt::getAllOnes(width));
  return builder.createOrFold<MuxOp>(loc, overflow, ones, low);
}

// Shifts the wanted bits down to bit 0 and cuts them off there. For the 8-bit value 10110100, low
// bit 2 and width 3, the shift gives 00101101 and the result is 101. The shift is logical, so
// positions past the top read as zero. `width` must not exceed the width of `value`, or the final
// extract is invalid.
Value comb::createDynamicExtract(OpBuilder &builder, Location loc, Value value,
                                 Value lowBit, unsigned width) {
  unsigned valueWidth = value.getType().getIntOrFloatBitWidth();
  Value amount = matchWidth(builder, loc, lowBit, valueWidth);
  Value shifted = builder.createOrFold<ShrUOp>(loc, value, amount);
  return builder.createOrFold<ExtractOp>(loc, builder.getIntegerType(width),
                                         shifted, 0);
}

// Clears a window in `value` and ors the new bits into it. With value 11111111, new bits 010 and
// low bit 4, the shifted mask is 01110000, kept is 10001111, the shifted bits are 00100000 and the
// result is 10101111.
Value comb::createDynamicInject(OpBuilder &builder, Location loc, Value value,
                                Value lowBit, Value newBits, bool twoState) {
  unsigned valueWidth = value.getType().getIntOrFloatBitWidth();
  unsigned bitsWidth = newBits.getType().getIntOrFloatBitWidth();
  // There is nothing to write, so no ops are created.
  if (bitsWidth == 0)
    return value;
  // Bring the new bits to the full width.
  Value wide = newBits;
  if (bitsWidth < valueWidth) {
    Value zeros = builder.createOrFold<hw::ConstantOp>(
        loc, APInt::getZero(valueWidth - bitsWidth));
    wide = builder.createOrFold<ConcatOp>(loc, ValueRange{zeros, newBits});
  } else if (bitsWidth > valueWidth) {
    // Bits above the width of `value` could not land in it at any low bit, so they can be dropped
    // before the shift.
    wide = builder.createOrFold<ExtractOp>(
        loc, builder.getIntegerType(valueWidth), newBits, 0);
  }
  Value amount = matchWidth(builder, loc, lowBit, valueWidth);
  // The count is capped because getLowBitsSet does not accept more bits than the width it is
  // given.
  APInt maskBits = APInt::getLowBitsSet(valueWidth,
                                        std::min(bitsWidth, valueWidth));
  Value mask = builder.createOrFold<hw::ConstantOp>(loc, maskBits);
  // The mask and the new bits must move by the same amount, so that the cleared window lines up
  // with what is written. Near the top both lose the same bits: a 3-bit mask at bit 6 of 8 leaves
  // only bits 6 and 7. Past the top both become zero and `value` comes through unchanged.
  Value shiftedMask = builder.createOrFold<ShlOp>(loc, mask, amount, twoState);
  Value keepMask = createOrFoldNot(builder, loc, shiftedMask, twoState);
  Value kept = builder.createOrFold<AndOp>(loc, value, keepMask, twoState);
  Value shiftedBits = builder.createOrFold<ShlOp>(loc, wide, amount, twoState);
  // The two sides never have a one in the same position, so the or merges them without disturbing
  // the kept bits.
  return builder.createOrFold<OrOp>(loc, kept, shiftedBits, twoState);
}
