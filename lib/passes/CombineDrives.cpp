//===- CombineDrives.cpp - merge drives of parts into whole drives --------===//
//
// Front ends often drive a signal piece by piece: a bit range here, an array
// element or struct field there. Later passes want one drive per signal, so
// this pass traces every projection in the module body back to the signal it
// designates, collects the drives of each signal's parts and, where the parts
// driven with the same delay and enable exactly cover the signal, replaces
// them by one drive of a value assembled from the parts. Signals are handled
// bottom-up, so whole drives of elements and fields take part in the drives
// of the enclosing signal.
//
//===----------------------------------------------------------------------===//

#include "Deseq/Deseq.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/IR/ImplicitLocOpBuilder.h"
#include "mlir/IR/Matchers.h"
#include "mlir/Interfaces/SideEffectInterfaces.h"
#include "passes/Passes.h"
#include "support/ConstantIndex.h"
#include "support/TimeInvariant.h"
#include "support/UnusedOpPruner.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/DenseSet.h"
#include "llvm/ADT/MapVector.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallVector.h"
#include "llvm/Support/Allocator.h"
#include "llvm/Support/MathExtras.h"

namespace korvel {
namespace vesk {
#define GEN_PASS_DEF_COMBINEDRIVESPASS
#include "passes/Passes.h.inc"
} // namespace vesk
} // namespace korvel

using namespace mlir;
using namespace korvel;
using namespace korvel::vesk;

/// Number of units of the signal `type` refers to: bits of an integer,
/// elements of an array, fields of a struct. Anything else has no parts this
/// pass knows how to combine.
static uint32_t getLength(Type type) {
  auto ref = dyn_cast<RefType>(type);
  if (!ref)
    return 0;
  Type nested = ref.getNestedType();
  if (auto intType = dyn_cast<IntegerType>(nested))
    return intType.getWidth();
  if (auto arrayType = dyn_cast<hw::ArrayType>(nested))
    return arrayType.getNumElements();
  if (auto structType = dyn_cast<hw::StructType>(nested))
    return structType.getElements().size();
  return 0;
}

/// `base` plus a constant index operand, if the index is constant and the
/// sum is still a unit offset. An index beyond that lies past the end of any
/// signal; cutting it down would alias it with a unit inside.
static std::optional<uint32_t> getUnitOffset(uint32_t base, Value index) {
  std::optional<uint64_t> value = getFoldedConstantIndex(index);
  if (!value || *value > std::numeric_limits<uint32_t>::max() - base)
    return std::nullopt;
  return base + static_cast<uint32_t>(*value);
}

namespace {

struct Signal;

/// A part of a signal designated by a reference value.
struct SignalSlice {
  /// Null when the reference could not be traced to a signal.
  Signal *signal = nullptr;
  uint32_t offset = 0;
  uint32_t length = 0;
};

/// A reference value that designates units [offset, offset + length) of a
/// signal.
struct Projection {
  Value value;
  uint32_t offset;
  uint32_t length;
};

/// A signal, or an element or field of an enclosing signal.
struct Signal {
  Signal(Value value, Signal *parent, uint32_t index)
      : value(value), parent(parent), index(index) {}

  /// The root reference, or the first projection that reached the element or
  /// field.
  Value value;
  Signal *parent;
  /// Element or field index within `parent`.
  uint32_t index;
  SmallVector<Signal *, 6> subsignals;
  SmallVector<Projection, 3> projections;
  /// Drives that write this whole signal.
  SmallVector<DriveOp, 2> completeDrives;
};

/// One contribution to the value of a signal.
struct DriveSlice {
  /// Null for a part taken from the initial value.
  DriveOp drive;
  Value value;
  uint32_t offset;
  /// Zero for a single element or field, whose value has the element's or
  /// field's own type; it then occupies one unit.
  uint32_t length;
};

} // namespace

/// The units a slice occupies when tiling a signal.
static uint32_t getUnits(const DriveSlice &slice) {
  return slice.length == 0 ? 1 : slice.length;
}

static void sortByOffset(SmallVectorImpl<DriveSlice> &slices) {
  llvm::sort(slices, [](const DriveSlice &a, const DriveSlice &b) {
    return a.offset < b.offset;
  });
}

namespace {

/// Per-module state: the signals found so far and what the rewrite left to
/// prune.
struct ModuleContext {
  explicit ModuleContext(hw::HWModuleOp module) : module(module) {}

  SignalSlice traceProjection(Value value);
  Signal *internSignal(Value value, Signal *parent, uint32_t index);
  void aggregateDrives(Signal &signal);
  void addDefaultDriveSlices(Signal &signal,
                             SmallVectorImpl<DriveSlice> &slices);

  hw::HWModuleOp module;
  DenseMap<Value, SignalSlice> sliceCache;
  SmallVector<Signal *, 6> rootSignals;
  UnusedOpPruner pruner;
  llvm::SpecificBumpPtrAllocator<Signal> allocator;
  /// Keyed by (root value, 0) for roots and by (parent, index) for elements
  /// and fields.
  DenseMap<std::pair<const void *, uint32_t>, Signal *> internedSignals;

private:
  SignalSlice traceProjectionUncached(Value value);
  bool isCompletelyKnown(Signal &signal,
                         const SmallPtrSetImpl<Operation *> &collected);
  Value buildWholeValue(ImplicitLocOpBuilder &builder, Signal &signal,
                        ArrayRef<DriveSlice> slices);
};

} // namespace

SignalSlice ModuleContext::traceProjection(Value value) {
  auto it = sliceCache.find(value);
  if (it != sliceCache.end())
    return it->second;
  // The body is a graph region, so projections may form a cycle; the null
  // entry makes such a cycle untraceable instead of recursing forever.
  sliceCache[value] = SignalSlice();
  SignalSlice slice = traceProjectionUncached(value);
  sliceCache[value] = slice;
  return slice;
}

SignalSlice ModuleContext::traceProjectionUncached(Value value) {
  Operation *defOp = value.getDefiningOp();

  if (isa_and_nonnull<SigExtractOp, SigArraySliceOp>(defOp)) {
    SignalSlice input = traceProjection(defOp->getOperand(0));
    if (!input.signal)
      return {};
    std::optional<uint32_t> low =
        getUnitOffset(input.offset, defOp->getOperand(1));
    if (!low)
      return {};
    uint32_t length = getLength(value.getType());
    // An empty slice covers no unit, but a zero length in a drive slice
    // stands for one element; combining it would build a value of the wrong
    // type.
    if (length == 0)
      return {};
    SignalSlice slice{input.signal, *low, length};
    slice.signal->projections.push_back({value, slice.offset, length});
    return slice;
  }

  if (auto get = dyn_cast_or_null<SigArrayGetOp>(defOp)) {
    SignalSlice input = traceProjection(get.getInput());
    if (!input.signal)
      return {};
    std::optional<uint32_t> index = getUnitOffset(input.offset, get.getIndex());
    if (!index)
      return {};
    Signal *element = internSignal(value, input.signal, *index);
    uint32_t length = getLength(value.getType());
    element->projections.push_back({value, 0, length});
    return {element, 0, length};
  }

  if (auto extract = dyn_cast_or_null<SigStructExtractOp>(defOp)) {
    SignalSlice input = traceProjection(extract.getInput());
    if (!input.signal)
      return {};
    // Union fields overlap; they are not parts that could be combined.
    auto structType = dyn_cast<hw::StructType>(
        cast<RefType>(extract.getInput().getType()).getNestedType());
    if (!structType)
      return {};
    std::optional<unsigned> index =
        structType.getFieldIndex(extract.getField());
    if (!index)
      return {};
    Signal *field = internSignal(value, input.signal, *index);
    uint32_t length = getLength(value.getType());
    field->projections.push_back({value, 0, length});
    return {field, 0, length};
  }

  // Anything else is the signal itself.
  Signal *&root = internedSignals[{value.getAsOpaquePointer(), 0}];
  if (!root) {
    root = new (allocator.Allocate()) Signal(value, nullptr, 0);
    rootSignals.push_back(root);
  }
  uint32_t length = getLength(value.getType());
  root->projections.push_back({value, 0, length});
  return {root, 0, length};
}

Signal *ModuleContext::internSignal(Value value, Signal *parent,
                                    uint32_t index) {
  Signal *&signal = internedSignals[{parent, index}];
  if (!signal) {
    signal = new (allocator.Allocate()) Signal(value, parent, index);
    parent->subsignals.push_back(signal);
  }
  return signal;
}

/// Whether every use of the signal, through any projection, is a probe or one
/// of the `collected` drives, so that undriven parts keep their initial value.
bool ModuleContext::isCompletelyKnown(
    Signal &signal, const SmallPtrSetImpl<Operation *> &collected) {
  SmallVector<Value> worklist{signal.value};
  while (!worklist.empty()) {
    Value ref = worklist.pop_back_val();
    for (Operation *user : ref.getUsers()) {
      if (isa<ProbeOp>(user))
        continue;
      if (isa<DriveOp>(user)) {
        if (!collected.contains(user))
          return false;
        continue;
      }
      if (isa<SigArraySliceOp, SigArrayGetOp, SigExtractOp, SigStructExtractOp>(
              user)) {
        worklist.push_back(user->getResult(0));
        continue;
      }
      return false;
    }
  }
  return true;
}

void ModuleContext::addDefaultDriveSlices(Signal &signal,
                                          SmallVectorImpl<DriveSlice> &slices) {
  uint32_t fullLength = getLength(signal.value.getType());
  Type nested = cast<RefType>(signal.value.getType()).getNestedType();
  bool isStruct = isa<hw::StructType>(nested);

  // Gaps as (offset, length) parts; length 0 for a single struct field.
  SmallVector<std::pair<uint32_t, uint32_t>> parts;
  auto addGap = [&](uint32_t begin, uint32_t end) {
    if (begin >= end)
      return;
    if (!isStruct) {
      parts.push_back({begin, end - begin});
      return;
    }
    for (uint32_t field = begin; field < end; ++field)
      parts.push_back({field, 0});
  };

  sortByOffset(slices);
  uint32_t pos = 0;
  for (const DriveSlice &slice : slices) {
    if (slice.offset < pos)
      return;
    addGap(pos, slice.offset);
    pos = slice.offset + getUnits(slice);
  }
  addGap(pos, fullLength);

  auto signalOp = signal.value.getDefiningOp<SignalOp>();
  if (parts.empty() || !signalOp || !isTimeInvariant(signalOp.getInit()))
    return;

  ImplicitLocOpBuilder builder(signal.value.getLoc(), module.getContext());
  builder.setInsertionPointAfter(signalOp);
  Value init = signalOp.getInit();
  for (auto [offset, length] : parts) {
    Value value;
    if (auto arrayType = dyn_cast<hw::ArrayType>(nested)) {
      unsigned indexWidth = llvm::Log2_64_Ceil(arrayType.getNumElements());
      auto index = hw::ConstantOp::create(builder, APInt(indexWidth, offset));
      value = hw::ArraySliceOp::create(
          builder, hw::ArrayType::get(arrayType.getElementType(), length), init,
          index);
    } else if (isStruct) {
      value = hw::StructExtractOp::create(builder, init, offset);
    } else {
      value = comb::ExtractOp::create(builder, builder.getIntegerType(length),
                                      init, offset);
    }
    // Left unused if the group still fails to tile.
    pruner.markForPruning(value);
    slices.push_back({DriveOp(), value, offset, length});
  }
}

/// Assembles the value of the whole signal from slices that tile it, in
/// ascending offset order.
Value ModuleContext::buildWholeValue(ImplicitLocOpBuilder &builder,
                                     Signal &signal,
                                     ArrayRef<DriveSlice> slices) {
  Type nested = cast<RefType>(signal.value.getType()).getNestedType();

  if (isa<IntegerType>(nested)) {
    SmallVector<Value> values;
    for (const DriveSlice &slice : llvm::reverse(slices))
      values.push_back(slice.value);
    return comb::ConcatOp::create(builder, values);
  }

  if (isa<hw::StructType>(nested)) {
    SmallVector<Value> values;
    for (const DriveSlice &slice : slices)
      values.push_back(slice.value);
    return hw::StructCreateOp::create(builder, nested, values);
  }

  // Arrays: runs of single elements become array_create parts, array slices
  // are parts of their own.
  SmallVector<Value> parts;
  SmallVector<Value> run;
  auto closeRun = [&]() {
    if (run.empty())
      return;
    std::reverse(run.begin(), run.end());
    parts.push_back(hw::ArrayCreateOp::create(builder, run));
    run.clear();
  };
  for (const DriveSlice &slice : slices) {
    if (slice.length == 0) {
      run.push_back(slice.value);
      continue;
    }
    closeRun();
    parts.push_back(slice.value);
  }
  closeRun();
  if (parts.size() == 1)
    return parts.front();
  std::reverse(parts.begin(), parts.end());
  return hw::ArrayConcatOp::create(builder, parts);
}

void ModuleContext::aggregateDrives(Signal &signal) {
  SmallPtrSet<Operation *, 8> collected;
  using GroupKey = std::pair<Value, Value>;
  llvm::MapVector<GroupKey, SmallVector<DriveSlice, 2>> groups;

  auto recordDrive = [&](DriveOp drive, uint32_t offset, uint32_t length) {
    collected.insert(drive);
    GroupKey key{drive.getTime(), drive.getEnable()};
    groups[key].push_back({drive, drive.getValue(), offset, length});
  };

  for (Signal *subsignal : signal.subsignals) {
    aggregateDrives(*subsignal);
    for (DriveOp drive : subsignal->completeDrives)
      recordDrive(drive, subsignal->index, 0);
  }

  for (Projection &projection : signal.projections) {
    Block *block = projection.value.getParentBlock();
    for (OpOperand &use : projection.value.getUses()) {
      auto drive = dyn_cast<DriveOp>(use.getOwner());
      if (!drive || use.getOperandNumber() != 0 || drive->getBlock() != block)
        continue;
      recordDrive(drive, projection.offset, projection.length);
    }
  }

  // Default parts exist only for a signal op's own initial value, so the
  // walk over all uses is needed only then.
  if (groups.size() == 1 && signal.value.getDefiningOp<SignalOp>() &&
      isCompletelyKnown(signal, collected))
    addDefaultDriveSlices(signal, groups.front().second);

  uint32_t fullLength = getLength(signal.value.getType());
  for (auto &[key, slices] : groups) {
    sortByOffset(slices);
    uint32_t pos = 0;
    bool tiles = true;
    for (const DriveSlice &slice : slices) {
      if (slice.offset != pos) {
        tiles = false;
        break;
      }
      pos += getUnits(slice);
    }
    if (!tiles || pos != fullLength)
      continue;

    if (slices.size() == 1 && slices.front().length != 0 &&
        slices.front().drive) {
      signal.completeDrives.push_back(slices.front().drive);
      continue;
    }

    // The whole drive asserts every part again whenever any part changes.
    // Where another drive may write some part's bits in between, that
    // takes them back from it, which the separate drives did not do.
    SmallPtrSet<Operation *, 8> own;
    for (const DriveSlice &slice : slices)
      if (slice.drive)
        own.insert(slice.drive);
    if (llvm::any_of(own, [&](Operation *drive) {
          return deseq::detail::mayBeWrittenBesides(cast<DriveOp>(drive), own);
        }))
      continue;

    ImplicitLocOpBuilder builder(signal.value.getLoc(), module.getContext());
    builder.setInsertionPointAfterValue(signal.value);
    Value whole = buildWholeValue(builder, signal, slices);
    auto drive =
        DriveOp::create(builder, signal.value, whole, key.first, key.second);
    signal.completeDrives.push_back(drive);
    for (const DriveSlice &slice : slices)
      if (slice.drive)
        pruner.eraseNow(slice.drive);
  }
}

namespace {
struct CombineDrivesPass
    : public vesk::impl::CombineDrivesPassBase<CombineDrivesPass> {
  void runOnOperation() override;
};
} // namespace

void CombineDrivesPass::runOnOperation() {
  ModuleContext context(getOperation());
  for (Operation &op : *getOperation().getBodyBlock())
    if (isa<SigExtractOp, SigArraySliceOp, SigArrayGetOp, SigStructExtractOp>(
            op))
      context.traceProjection(op.getResult(0));
  for (Signal *signal : context.rootSignals)
    context.aggregateDrives(*signal);
  context.pruner.eraseNow();
}
