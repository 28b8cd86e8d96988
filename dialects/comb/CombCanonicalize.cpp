//===- CombCanonicalize.cpp - canonicalization patterns of comb -----------===//
//
// The rewrites --canonicalize applies on top of the folds. The folds stay
// minimal because the passes build logic with createOrFold and rely on what
// it gives; the patterns here clean up what the passes leave behind. Above
// all, the passes assemble values from masks, shifts and ors, and these
// patterns recover the wiring such chains stand for: shifts and masks by
// constants become concats of extracts and zeros, ors of operands whose set
// bits cannot meet become one concat, and concats and extracts of each other
// collapse.
//
// Every pattern erases its root, drops some of its operands, or makes it
// read from further up a chain (a mux arm, an aggregate read); the only op a
// pattern builds of its root's kind is a narrower and. No pattern builds what
// another turns back, so the greedy driver converges. Each pattern looks only
// at its root and the ops defining its operands, and costs time linear in
// their number of operands and bits. Module bodies are graph regions, so an
// op may feed itself: no pattern replaces an op by its own result.
//
//===----------------------------------------------------------------------===//

#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/MapVector.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::comb;

//===----------------------------------------------------------------------===//
// Helpers
//===----------------------------------------------------------------------===//

static unsigned getWidth(Value value) {
  return cast<IntegerType>(value.getType()).getWidth();
}

static std::optional<APInt> getConstantValue(Value value) {
  // Most constants are hw.constant: reading its attribute spares the trait
  // lookup and the fold that the generic matcher goes through.
  if (auto constant = value.getDefiningOp<hw::ConstantOp>())
    return constant.getValue();
  APInt result;
  if (matchPattern(value, m_ConstantInt(&result)))
    return result;
  return std::nullopt;
}

static Value createConstant(PatternRewriter &rewriter, Location loc,
                            const APInt &value) {
  return hw::ConstantOp::create(rewriter, loc, value);
}

static Value createExtract(PatternRewriter &rewriter, Location loc, Value input,
                           unsigned lowBit, unsigned width) {
  return rewriter.createOrFold<ExtractOp>(loc, rewriter.getIntegerType(width),
                                          input, lowBit);
}

/// `parts` (most significant first, at least one) joined into one value.
static Value createConcat(PatternRewriter &rewriter, Location loc,
                          ArrayRef<Value> parts) {
  if (parts.size() == 1)
    return parts.front();
  return rewriter.createOrFold<ConcatOp>(loc, ValueRange(parts));
}

namespace {
/// A maximal run of equal bits in a constant.
struct ConstantRun {
  unsigned lowBit;
  unsigned width;
  bool ones;
};

/// `width` bits of `value` from `lowBit`; a null `value` stands for zeros.
struct BitRun {
  Value value;
  unsigned lowBit = 0;
  unsigned width = 0;
};
} // namespace

/// The runs of equal bits of `value`, least significant first.
static SmallVector<ConstantRun> getConstantRuns(const APInt &value) {
  SmallVector<ConstantRun> runs;
  unsigned width = value.getBitWidth();
  for (unsigned bit = 0; bit < width;) {
    bool ones = value[bit];
    unsigned end = bit + 1;
    while (end < width && value[end] == ones)
      ++end;
    runs.push_back({bit, end - bit, ones});
    bit = end;
  }
  return runs;
}

/// Appends `run` below the last of `runs` (most significant first), joining
/// the two where both are zeros or neighbouring bits of one value.
static void appendRun(SmallVectorImpl<BitRun> &runs, BitRun run) {
  if (run.width == 0)
    return;
  if (!runs.empty()) {
    BitRun &last = runs.back();
    if (last.value == run.value &&
        (!run.value || run.lowBit + run.width == last.lowBit)) {
      last.lowBit = run.lowBit;
      last.width += run.width;
      return;
    }
  }
  runs.push_back(run);
}

/// The value made of `runs` (most significant first, at least one bit).
static Value createFromRuns(PatternRewriter &rewriter, Location loc,
                            ArrayRef<BitRun> runs) {
  SmallVector<Value> parts;
  for (const BitRun &run : runs) {
    if (!run.value)
      parts.push_back(createConstant(rewriter, loc, APInt::getZero(run.width)));
    else
      parts.push_back(
          createExtract(rewriter, loc, run.value, run.lowBit, run.width));
  }
  return createConcat(rewriter, loc, parts);
}

//===----------------------------------------------------------------------===//
// Variadic operations
//===----------------------------------------------------------------------===//

namespace {
/// Several constant operands among other operands become one constant, last.
/// (The fold only computes when every operand is constant.)
template <typename OpTy>
struct MergeConstantOperands : public OpRewritePattern<OpTy> {
  using OpRewritePattern<OpTy>::OpRewritePattern;
  LogicalResult matchAndRewrite(OpTy op,
                                PatternRewriter &rewriter) const override {
    SmallVector<Value> kept;
    std::optional<APInt> merged;
    unsigned numConstants = 0;
    for (Value input : op.getInputs()) {
      auto value = getConstantValue(input);
      if (!value) {
        kept.push_back(input);
        continue;
      }
      ++numConstants;
      merged = merged ? combine(*merged, *value) : *value;
    }
    if (numConstants < 2 || kept.empty())
      return failure();
    kept.push_back(createConstant(rewriter, op.getLoc(), *merged));
    rewriter.modifyOpInPlace(op, [&] { op->setOperands(kept); });
    return success();
  }

  static APInt combine(const APInt &lhs, const APInt &rhs) {
    if constexpr (std::is_same_v<OpTy, AddOp>)
      return lhs + rhs;
    else if constexpr (std::is_same_v<OpTy, AndOp>)
      return lhs & rhs;
    else if constexpr (std::is_same_v<OpTy, OrOp>)
      return lhs | rhs;
    else
      return lhs ^ rhs;
  }
};

/// and and or are idempotent: a repeated operand counts once.
template <typename OpTy>
struct DropRepeatedOperands : public OpRewritePattern<OpTy> {
  using OpRewritePattern<OpTy>::OpRewritePattern;
  LogicalResult matchAndRewrite(OpTy op,
                                PatternRewriter &rewriter) const override {
    SmallVector<Value> kept;
    llvm::SmallDenseSet<Value, 8> seen;
    for (Value input : op.getInputs())
      if (seen.insert(input).second)
        kept.push_back(input);
    if (kept.size() == op.getInputs().size())
      return failure();
    if (kept.size() == 1)
      return hw::replaceOpUnlessSelf(rewriter, op, kept.front());
    rewriter.modifyOpInPlace(op, [&] { op->setOperands(kept); });
    return success();
  }
};

/// x ^ x is zero: operands that occur an even number of times cancel.
struct CancelXorPairs : public OpRewritePattern<XorOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(XorOp op,
                                PatternRewriter &rewriter) const override {
    llvm::SmallMapVector<Value, unsigned, 8> counts;
    for (Value input : op.getInputs())
      ++counts[input];
    SmallVector<Value> kept;
    for (auto [input, count] : counts)
      if (count % 2)
        kept.push_back(input);
    if (kept.size() == op.getInputs().size())
      return failure();
    if (kept.empty())
      return hw::replaceOpUnlessSelf(
          rewriter, op,
          createConstant(rewriter, op.getLoc(), APInt::getZero(getWidth(op))));
    if (kept.size() == 1)
      return hw::replaceOpUnlessSelf(rewriter, op, kept.front());
    rewriter.modifyOpInPlace(op, [&] { op->setOperands(kept); });
    return success();
  }
};

/// (x ^ k) ^ k is x: a negation negated, as the passes build it when they
/// negate a condition that is already a negation.
struct CancelNestedXorConstant : public OpRewritePattern<XorOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(XorOp op,
                                PatternRewriter &rewriter) const override {
    if (op.getInputs().size() != 2)
      return failure();
    for (unsigned i = 0; i < 2; ++i) {
      std::optional<APInt> outer = getConstantValue(op.getInputs()[1 - i]);
      auto inner = op.getInputs()[i].getDefiningOp<XorOp>();
      if (!outer || !inner || inner.getInputs().size() != 2)
        continue;
      for (unsigned j = 0; j < 2; ++j)
        if (getConstantValue(inner.getInputs()[1 - j]) == outer)
          return hw::replaceOpUnlessSelf(rewriter, op, inner.getInputs()[j]);
    }
    return failure();
  }
};

/// An and with a constant mask keeps some bits and clears the others.
/// Over a concat the mask applies part by part, which settles every part
/// the mask keeps or clears whole; a mask of at most two runs of ones over
/// anything else is a concat of extracts and zeros.
struct AndWithMask : public OpRewritePattern<AndOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(AndOp op,
                                PatternRewriter &rewriter) const override {
    if (op.getInputs().size() != 2)
      return failure();
    Value input = op.getInputs()[0];
    std::optional<APInt> mask = getConstantValue(op.getInputs()[1]);
    if (!mask) {
      input = op.getInputs()[1];
      mask = getConstantValue(op.getInputs()[0]);
    }
    if (!mask || mask->isZero() || mask->isAllOnes() || getConstantValue(input))
      return failure();

    if (auto concat = input.getDefiningOp<ConcatOp>())
      if (succeeded(distribute(op, concat, *mask, rewriter)))
        return success();

    auto constantRuns = getConstantRuns(*mask);
    if (llvm::count_if(constantRuns, [](auto &run) { return run.ones; }) > 2)
      return failure();
    SmallVector<BitRun> runs;
    for (const ConstantRun &run : llvm::reverse(constantRuns))
      appendRun(runs, {run.ones ? input : Value(), run.lowBit, run.width});
    return hw::replaceOpUnlessSelf(rewriter, op,
                                   createFromRuns(rewriter, op.getLoc(), runs));
  }

  /// Applies `mask` to each part of `concat`; fails, changing nothing, when
  /// every part would still need an and of its own.
  static LogicalResult distribute(AndOp op, ConcatOp concat, const APInt &mask,
                                  PatternRewriter &rewriter) {
    auto parts = concat.getInputs();
    if (parts.size() < 2)
      return failure();
    SmallVector<APInt> partMasks;
    bool anySettled = false;
    unsigned offset = mask.getBitWidth();
    for (Value part : parts) {
      unsigned width = getWidth(part);
      offset -= width;
      APInt partMask =
          width ? mask.extractBits(width, offset) : APInt::getZero(0);
      if (width == 0 || partMask.isZero() || partMask.isAllOnes() ||
          getConstantValue(part))
        anySettled = true;
      partMasks.push_back(std::move(partMask));
    }
    if (!anySettled)
      return failure();

    Location loc = op.getLoc();
    SmallVector<Value> newParts;
    bool unchanged = true;
    for (auto [part, partMask] : llvm::zip(parts, partMasks)) {
      if (partMask.isAllOnes()) {
        newParts.push_back(part);
        continue;
      }
      if (auto value = getConstantValue(part)) {
        APInt kept = *value & partMask;
        if (kept == *value) {
          newParts.push_back(part);
          continue;
        }
        newParts.push_back(createConstant(rewriter, loc, kept));
      } else if (partMask.isZero()) {
        newParts.push_back(createConstant(rewriter, loc, partMask));
      } else {
        Value maskValue = createConstant(rewriter, loc, partMask);
        newParts.push_back(rewriter.createOrFold<AndOp>(loc, part, maskValue,
                                                        op.getTwoState()));
      }
      unchanged = false;
    }
    if (unchanged)
      return hw::replaceOpUnlessSelf(rewriter, op, concat.getResult());
    return hw::replaceOpUnlessSelf(rewriter, op,
                                   createConcat(rewriter, loc, newParts));
  }
};

/// An or, xor or add of operands no two of which can have a set bit in the
/// same position computes no carries and mixes no bits: it is the concat of
/// the parts that may be set, with zeros between them. What may be set is
/// read off constants and the constant parts of concats.
template <typename OpTy>
struct DisjointToConcat : public OpRewritePattern<OpTy> {
  using OpRewritePattern<OpTy>::OpRewritePattern;
  LogicalResult matchAndRewrite(OpTy op,
                                PatternRewriter &rewriter) const override {
    unsigned width = getWidth(op.getResult());
    if (op.getInputs().size() < 2 || width == 0)
      return failure();
    // Runs that may hold set bits, with their position in the result.
    SmallVector<std::pair<unsigned, BitRun>> mayBeSet;
    for (Value input : op.getInputs())
      collectMayBeSet(input, mayBeSet);
    llvm::stable_sort(mayBeSet, [](const auto &lhs, const auto &rhs) {
      return lhs.first < rhs.first;
    });
    for (unsigned i = 1, e = mayBeSet.size(); i < e; ++i)
      if (mayBeSet[i - 1].first + mayBeSet[i - 1].second.width >
          mayBeSet[i].first)
        return failure();

    SmallVector<BitRun> runs;
    unsigned top = width;
    for (auto &[position, run] : llvm::reverse(mayBeSet)) {
      appendRun(runs, {Value(), 0, top - position - run.width});
      appendRun(runs, run);
      top = position;
    }
    appendRun(runs, {Value(), 0, top});
    return hw::replaceOpUnlessSelf(rewriter, op,
                                   createFromRuns(rewriter, op.getLoc(), runs));
  }

  static void
  collectMayBeSet(Value value,
                  SmallVectorImpl<std::pair<unsigned, BitRun>> &mayBeSet) {
    auto addConstant = [&](Value constant, const APInt &bits,
                           unsigned position) {
      for (const ConstantRun &run : getConstantRuns(bits))
        if (run.ones)
          mayBeSet.push_back(
              {position + run.lowBit, {constant, run.lowBit, run.width}});
    };
    if (auto bits = getConstantValue(value))
      return addConstant(value, *bits, 0);
    unsigned width = getWidth(value);
    auto concat = value.getDefiningOp<ConcatOp>();
    if (!concat) {
      if (width)
        mayBeSet.push_back({0, {value, 0, width}});
      return;
    }
    unsigned position = width;
    for (Value part : concat.getInputs()) {
      unsigned partWidth = getWidth(part);
      position -= partWidth;
      if (partWidth == 0)
        continue;
      if (auto bits = getConstantValue(part))
        addConstant(part, *bits, position);
      else
        mayBeSet.push_back({position, {part, 0, partWidth}});
    }
  }
};
} // namespace

void AddOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                        MLIRContext *context) {
  results.add<MergeConstantOperands<AddOp>, DisjointToConcat<AddOp>>(context);
}

void AndOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                        MLIRContext *context) {
  results.add<MergeConstantOperands<AndOp>, DropRepeatedOperands<AndOp>,
              AndWithMask>(context);
}

void OrOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                       MLIRContext *context) {
  results.add<MergeConstantOperands<OrOp>, DropRepeatedOperands<OrOp>,
              DisjointToConcat<OrOp>>(context);
}

void XorOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                        MLIRContext *context) {
  results.add<MergeConstantOperands<XorOp>, CancelXorPairs,
              CancelNestedXorConstant, DisjointToConcat<XorOp>>(context);
}

//===----------------------------------------------------------------------===//
// Shifts
//===----------------------------------------------------------------------===//

namespace {
/// A shift by a constant is wiring: the bits that stay, next to zeros.
template <typename OpTy, bool isLeft>
struct ShiftByConstant : public OpRewritePattern<OpTy> {
  using OpRewritePattern<OpTy>::OpRewritePattern;
  LogicalResult matchAndRewrite(OpTy op,
                                PatternRewriter &rewriter) const override {
    unsigned width = getWidth(op.getResult());
    std::optional<APInt> amount = getConstantValue(op.getRhs());
    if (width == 0 || !amount || amount->isZero())
      return failure();
    Location loc = op.getLoc();
    if (amount->uge(width))
      return hw::replaceOpUnlessSelf(
          rewriter, op, createConstant(rewriter, loc, APInt::getZero(width)));
    unsigned shift = amount->getZExtValue();
    BitRun kept{op.getLhs(), isLeft ? 0 : shift, width - shift};
    BitRun zeros{Value(), 0, shift};
    SmallVector<BitRun, 2> runs;
    if (isLeft)
      runs = {kept, zeros};
    else
      runs = {zeros, kept};
    return hw::replaceOpUnlessSelf(rewriter, op,
                                   createFromRuns(rewriter, loc, runs));
  }
};
} // namespace

void ShlOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                        MLIRContext *context) {
  results.add<ShiftByConstant<ShlOp, /*isLeft=*/true>>(context);
}

void ShrUOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                         MLIRContext *context) {
  results.add<ShiftByConstant<ShrUOp, /*isLeft=*/false>>(context);
}

//===----------------------------------------------------------------------===//
// MuxOp
//===----------------------------------------------------------------------===//

namespace {
/// A mux nested in an arm of a mux on the same condition is decided by the
/// outer one: mux(c, mux(c, a, b), y) is mux(c, a, y), and
/// mux(c, x, mux(c, a, b)) is mux(c, x, b).
struct MuxOfMuxSameCondition : public OpRewritePattern<MuxOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(MuxOp op,
                                PatternRewriter &rewriter) const override {
    Value cond = op.getCond();
    // A mux feeding itself through a graph-region cycle has nothing to give.
    if (auto inner = op.getTrueValue().getDefiningOp<MuxOp>())
      if (inner.getCond() == cond && inner.getTrueValue() != inner) {
        rewriter.modifyOpInPlace(
            op, [&] { op.getTrueValueMutable().assign(inner.getTrueValue()); });
        return success();
      }
    if (auto inner = op.getFalseValue().getDefiningOp<MuxOp>())
      if (inner.getCond() == cond && inner.getFalseValue() != inner) {
        rewriter.modifyOpInPlace(op, [&] {
          op.getFalseValueMutable().assign(inner.getFalseValue());
        });
        return success();
      }
    return failure();
  }
};

/// A mux nested in an arm of a mux on the negated condition is decided by
/// the outer one too: mux(c, mux(!c, a, b), y) is mux(c, b, y), and
/// mux(c, x, mux(!c, a, b)) is mux(c, x, a). The hold path of an enable
/// leaves such muxes: the value on the path that does not drive is never
/// chosen where the enable holds.
struct MuxOfMuxNegatedCondition : public OpRewritePattern<MuxOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(MuxOp op,
                                PatternRewriter &rewriter) const override {
    Value cond = op.getCond();
    auto isNegated = [&](MuxOp inner) {
      return isNegationOf(inner.getCond(), cond) ||
             isNegationOf(cond, inner.getCond());
    };
    if (auto inner = op.getTrueValue().getDefiningOp<MuxOp>())
      if (inner.getFalseValue() != inner && isNegated(inner)) {
        rewriter.modifyOpInPlace(op, [&] {
          op.getTrueValueMutable().assign(inner.getFalseValue());
        });
        return success();
      }
    if (auto inner = op.getFalseValue().getDefiningOp<MuxOp>())
      if (inner.getTrueValue() != inner && isNegated(inner)) {
        rewriter.modifyOpInPlace(op, [&] {
          op.getFalseValueMutable().assign(inner.getTrueValue());
        });
        return success();
      }
    return failure();
  }
};

/// A one-bit mux between true and false is its condition or its negation.
struct MuxOfBoolConstants : public OpRewritePattern<MuxOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(MuxOp op,
                                PatternRewriter &rewriter) const override {
    if (!op.getType().isInteger(1))
      return failure();
    auto trueValue = getConstantValue(op.getTrueValue());
    auto falseValue = getConstantValue(op.getFalseValue());
    if (!trueValue || !falseValue || *trueValue == *falseValue)
      return failure();
    if (trueValue->isOne())
      return hw::replaceOpUnlessSelf(rewriter, op, op.getCond());
    return hw::replaceOpUnlessSelf(
        rewriter, op,
        createOrFoldNot(rewriter, op.getLoc(), op.getCond(), op.getTwoState()));
  }
};
} // namespace

void MuxOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                        MLIRContext *context) {
  results
      .add<MuxOfMuxSameCondition, MuxOfMuxNegatedCondition, MuxOfBoolConstants>(
          context);
}

//===----------------------------------------------------------------------===//
// ConcatOp
//===----------------------------------------------------------------------===//

namespace {
/// Flattens nested concats, drops zero-width parts, and joins neighbouring
/// constants and neighbouring extracts of contiguous bits of one value.
struct SimplifyConcat : public OpRewritePattern<ConcatOp> {
  using OpRewritePattern::OpRewritePattern;

  /// A part of the result: `original` while it is an operand as it stands;
  /// otherwise a constant, or `width` bits of `input` from `lowBit`.
  struct Part {
    Value original;
    std::optional<APInt> constant;
    Value input;
    unsigned lowBit = 0;
    unsigned width = 0;
  };

  LogicalResult matchAndRewrite(ConcatOp op,
                                PatternRewriter &rewriter) const override {
    SmallVector<Part> parts;
    bool changed = false;
    auto append = [&](Value value) {
      unsigned width = getWidth(value);
      if (width == 0) {
        changed = true;
        return;
      }
      Part part{value, getConstantValue(value), Value(), 0, width};
      if (auto extract = value.getDefiningOp<ExtractOp>()) {
        part.input = extract.getInput();
        part.lowBit = extract.getLowBit();
      }
      if (!parts.empty()) {
        Part &last = parts.back();
        if (last.constant && part.constant) {
          last.constant = last.constant->concat(*part.constant);
          last.original = Value();
          last.width += width;
          changed = true;
          return;
        }
        if (last.input && last.input == part.input &&
            part.lowBit + width == last.lowBit) {
          last.lowBit = part.lowBit;
          last.width += width;
          last.original = Value();
          changed = true;
          return;
        }
      }
      parts.push_back(std::move(part));
    };
    for (Value input : op.getInputs()) {
      if (auto inner = input.getDefiningOp<ConcatOp>()) {
        changed = true;
        for (Value innerInput : inner.getInputs())
          append(innerInput);
        continue;
      }
      append(input);
    }
    if (!changed)
      return failure();

    Location loc = op.getLoc();
    if (parts.empty())
      return hw::replaceOpUnlessSelf(
          rewriter, op, createConstant(rewriter, loc, APInt::getZero(0)));
    SmallVector<Value> values;
    for (const Part &part : parts) {
      if (part.original)
        values.push_back(part.original);
      else if (part.constant)
        values.push_back(createConstant(rewriter, loc, *part.constant));
      else
        values.push_back(
            createExtract(rewriter, loc, part.input, part.lowBit, part.width));
    }
    return hw::replaceOpUnlessSelf(rewriter, op,
                                   createConcat(rewriter, loc, values));
  }
};
} // namespace

void ConcatOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                           MLIRContext *context) {
  results.add<SimplifyConcat>(context);
}

//===----------------------------------------------------------------------===//
// ExtractOp
//===----------------------------------------------------------------------===//

namespace {
/// An extract of an extract is one extract; an extract of a concat takes
/// just the parts it covers; an extract of no bits is the zero-width
/// constant.
struct SimplifyExtract : public OpRewritePattern<ExtractOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(ExtractOp op,
                                PatternRewriter &rewriter) const override {
    Location loc = op.getLoc();
    unsigned width = getWidth(op.getResult());
    unsigned lowBit = op.getLowBit();
    if (width == 0) {
      if (getConstantValue(op.getInput()))
        return failure(); // Left to the fold.
      return hw::replaceOpUnlessSelf(
          rewriter, op, createConstant(rewriter, loc, APInt::getZero(0)));
    }
    if (auto inner = op.getInput().getDefiningOp<ExtractOp>())
      return hw::replaceOpUnlessSelf(
          rewriter, op,
          createExtract(rewriter, loc, inner.getInput(),
                        inner.getLowBit() + lowBit, width));
    auto concat = op.getInput().getDefiningOp<ConcatOp>();
    if (!concat)
      return failure();

    // Walk the parts from the least significant one, keeping the covered
    // bits of each, most significant first.
    SmallVector<Value> covered;
    unsigned highBit = lowBit + width;
    unsigned position = 0;
    for (Value part : llvm::reverse(concat.getInputs())) {
      unsigned partWidth = getWidth(part);
      unsigned partEnd = position + partWidth;
      if (partWidth && partEnd > lowBit) {
        unsigned from = std::max(position, lowBit);
        unsigned to = std::min(partEnd, highBit);
        covered.push_back(
            createExtract(rewriter, loc, part, from - position, to - from));
      }
      position = partEnd;
      if (position >= highBit)
        break;
    }
    std::reverse(covered.begin(), covered.end());
    return hw::replaceOpUnlessSelf(rewriter, op,
                                   createConcat(rewriter, loc, covered));
  }
};
} // namespace

void ExtractOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                            MLIRContext *context) {
  results.add<SimplifyExtract>(context);
}

//===----------------------------------------------------------------------===//
// ICmpOp
//===----------------------------------------------------------------------===//

namespace {
/// A value compared with itself decides the comparison.
struct ICmpOfSameOperands : public OpRewritePattern<ICmpOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(ICmpOp op,
                                PatternRewriter &rewriter) const override {
    if (op.getLhs() != op.getRhs())
      return failure();
    bool result = false;
    switch (op.getPredicate()) {
    case ICmpPredicate::eq:
    case ICmpPredicate::sle:
    case ICmpPredicate::sge:
    case ICmpPredicate::ule:
    case ICmpPredicate::uge:
      result = true;
      break;
    case ICmpPredicate::ne:
    case ICmpPredicate::slt:
    case ICmpPredicate::sgt:
    case ICmpPredicate::ult:
    case ICmpPredicate::ugt:
      result = false;
      break;
    }
    return hw::replaceOpUnlessSelf(
        rewriter, op, createConstant(rewriter, op.getLoc(), APInt(1, result)));
  }
};
} // namespace

void ICmpOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                         MLIRContext *context) {
  results.add<ICmpOfSameOperands>(context);
}
