//===- HWCanonicalize.cpp - canonicalization patterns of hw --------------===//
//
// Reads of aggregates the passes have just built or written are forwarded to
// the value written, and casts of casts collapse, so that what the passes
// assemble element by element is left as wiring. As for comb's patterns, no
// pattern replaces an op by its own result: module bodies are graph regions.
//
//===----------------------------------------------------------------------===//

#include "hw/HWOps.h"
#include "mlir/IR/Matchers.h"
#include "mlir/IR/PatternMatch.h"

using namespace mlir;
using namespace korvel;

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

LogicalResult hw::replaceOpUnlessSelf(PatternRewriter &rewriter, Operation *op,
                                      Value value) {
  if (value == op->getResult(0))
    return failure();
  rewriter.replaceOp(op, value);
  return success();
}

namespace {
/// An element read at a constant index from an array just built or just
/// written there is the element itself; an element written at another
/// constant index does not matter to the read.
struct ArrayGetOfCreateOrInject : public OpRewritePattern<hw::ArrayGetOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(hw::ArrayGetOp op,
                                PatternRewriter &rewriter) const override {
    uint64_t size = cast<hw::ArrayType>(op.getInput().getType()).getSize();
    // An index past the end reads nothing defined; leave such reads alone.
    auto index = getConstantValue(op.getIndex());
    if (!index || index->uge(size))
      return failure();
    uint64_t position = index->getZExtValue();
    if (auto create = op.getInput().getDefiningOp<hw::ArrayCreateOp>())
      return hw::replaceOpUnlessSelf(rewriter, op,
                                     create.getInputs()[size - 1 - position]);
    auto inject = op.getInput().getDefiningOp<hw::ArrayInjectOp>();
    if (!inject)
      return failure();
    auto written = getConstantValue(inject.getIndex());
    if (!written || written->uge(size))
      return failure();
    if (written->getZExtValue() == position)
      return hw::replaceOpUnlessSelf(rewriter, op, inject.getElement());
    if (inject.getInput() == inject)
      return failure();
    rewriter.modifyOpInPlace(
        op, [&] { op.getInputMutable().assign(inject.getInput()); });
    return success();
  }
};

/// A field read from a struct just written is the written value, or, for
/// another field, the field of the struct before the write.
struct StructExtractOfInject : public OpRewritePattern<hw::StructExtractOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(hw::StructExtractOp op,
                                PatternRewriter &rewriter) const override {
    auto inject = op.getInput().getDefiningOp<hw::StructInjectOp>();
    if (!inject)
      return failure();
    if (inject.getFieldNameAttr() == op.getFieldNameAttr())
      return hw::replaceOpUnlessSelf(rewriter, op, inject.getNewValue());
    if (inject.getInput() == inject)
      return failure();
    rewriter.modifyOpInPlace(
        op, [&] { op.getInputMutable().assign(inject.getInput()); });
    return success();
  }
};
} // namespace

void hw::ArrayGetOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                 MLIRContext *context) {
  results.add<ArrayGetOfCreateOrInject>(context);
}

void hw::StructExtractOp::getCanonicalizationPatterns(
    RewritePatternSet &results, MLIRContext *context) {
  results.add<StructExtractOfInject>(context);
}

namespace {
/// A cast of a cast is one cast of the original value, or the value itself
/// when the two cancel.
struct BitcastOfBitcast : public OpRewritePattern<hw::BitcastOp> {
  using OpRewritePattern::OpRewritePattern;
  LogicalResult matchAndRewrite(hw::BitcastOp op,
                                PatternRewriter &rewriter) const override {
    auto inner = op.getInput().getDefiningOp<hw::BitcastOp>();
    if (!inner || inner == op)
      return failure();
    Value source = inner.getInput();
    if (source.getType() == op.getType()) {
      if (source == op.getResult())
        return failure();
      rewriter.replaceOp(op, source);
      return success();
    }
    rewriter.modifyOpInPlace(op, [&] { op.getInputMutable().assign(source); });
    return success();
  }
};
} // namespace

void hw::BitcastOp::getCanonicalizationPatterns(RewritePatternSet &results,
                                                MLIRContext *context) {
  results.add<BitcastOfBitcast>(context);
}
