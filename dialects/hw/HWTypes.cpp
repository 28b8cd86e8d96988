//===- HWTypes.cpp - types of the hw dialect -----------------------------===//
#include "hw/HWTypes.h"
#include "hw/HWDialect.h"
#include "mlir/IR/Builders.h"
#include "mlir/IR/DialectImplementation.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvel;
using namespace korvel::hw;

#define GET_TYPEDEF_CLASSES
#include "hw/HWTypes.cpp.inc"

// Registers the hw types, computes their bit widths and field IDs, and reads, prints and checks
// their text form. Width and field ID queries recurse through element and field types and see
// through aliases on the way. Both array types share one parser, and structs and unions share the
// helpers that parse, print, verify and search field lists. Parsing ends in getChecked, so a field
// list with a repeated name is refused there and lookup by name has at most one match.
void HWDialect::registerTypes() {
  addTypes<
#define GET_TYPEDEF_LIST
#include "hw/HWTypes.cpp.inc"
      >();
}

//===----------------------------------------------------------------------===//
// Widths and field IDs
//===----------------------------------------------------------------------===//

Type hw::getCanonicalType(Type type) {
  // Peels only the outer aliases: an alias of an alias of i8 gives i8, but an array whose element
  // type is an alias comes back unchanged.
  while (auto alias = dyn_cast<TypeAliasType>(type))
    type = alias.getInnerType();
  return type;
}

int64_t hw::getBitWidth(Type type) {
  return TypeSwitch<Type, int64_t>(type)
      .Case<IntegerType>([](IntegerType t) { return t.getWidth(); })
      .Case<ArrayType, UnpackedArrayType>([](auto t) -> int64_t {
        int64_t element = getBitWidth(t.getElementType());
        // An unknown element width has to stop here, since multiplying would turn -1 into -4 for
        // four elements, or into 0 for none. With a known width, 4 elements of i8 give 32.
        if (element < 0)
          return -1;
        return element * static_cast<int64_t>(t.getNumElements());
      })
      .Case<StructType>([](StructType t) -> int64_t {
        // Fields of i1 and i8 add up to 9 bits, with no padding. A struct without fields has width
        // 0, which is a known width and distinct from -1.
        int64_t total = 0;
        for (const FieldInfo &field : t.getElements()) {
          int64_t width = getBitWidth(field.type);
          if (width < 0)
            return -1;
          total += width;
        }
        return total;
      })
      .Case<UnionType>([](UnionType t) -> int64_t {
        int64_t widest = 0;
        for (const FieldInfo &field : t.getElements()) {
          int64_t width = getBitWidth(field.type);
          // Without this check, taking the maximum against 0 would hide the -1 of an unknown
          // field.
          if (width < 0)
            return -1;
          widest = std::max(widest, width);
        }
        return widest;
      })
      .Case<TypeAliasType>(
          [](TypeAliasType t) { return getBitWidth(t.getInnerType()); })
      .Default([](Type) { return -1; });
}

// Each field or element takes one ID for itself plus the IDs nested inside it. For a struct {a:
// i1, b: {c: i2, d: i3}, e: i4} the inner struct gives 2, so the sum is 1 + 3 + 1 = 5.
uint64_t FieldIdImpl::getMaxFieldID(Type type) {
  type = getCanonicalType(type);
  if (auto array = dyn_cast<ArrayType>(type))
    return array.getNumElements() * (getMaxFieldID(array.getElementType()) + 1);
  if (auto array = dyn_cast<UnpackedArrayType>(type))
    return array.getNumElements() * (getMaxFieldID(array.getElementType()) + 1);
  if (auto structType = dyn_cast<StructType>(type)) {
    uint64_t id = 0;
    for (const FieldInfo &field : structType.getElements())
      id += getMaxFieldID(field.type) + 1;
    return id;
  }
  // Types other than arrays and structs, unions among them, hold no nested IDs.
  return 0;
}

// Must step by the same strides as getMaxFieldID, or the IDs of siblings would overlap. In the
// struct example there, a is 1, b is 2 and e is 1 + 1 + 3 = 5, which leaves 3 and 4 for c and d.
// The result is relative to `type`: c is 1 within b, so 2 + 1 = 3 from outside.
uint64_t FieldIdImpl::getFieldID(Type type, unsigned index) {
  type = getCanonicalType(type);
  if (auto array = dyn_cast<ArrayType>(type))
    return 1 + index * (getMaxFieldID(array.getElementType()) + 1);
  if (auto array = dyn_cast<UnpackedArrayType>(type))
    return 1 + index * (getMaxFieldID(array.getElementType()) + 1);
  if (auto structType = dyn_cast<StructType>(type)) {
    uint64_t id = 1;
    auto fields = structType.getElements();
    for (unsigned i = 0; i < index && i < fields.size(); ++i)
      id += getMaxFieldID(fields[i].type) + 1;
    return id;
  }
  return 0;
}

//===----------------------------------------------------------------------===//
// Arrays
//===----------------------------------------------------------------------===//

template <typename ArrayTy>
static Type parseArray(AsmParser &parser) {
  SmallVector<int64_t, 1> dims;
  Type element;
  SMLoc loc = parser.getCurrentLocation();
  if (parser.parseLess() ||
      parser.parseDimensionList(dims, /*allowDynamic=*/false,
                                /*withTrailingX=*/true) ||
      parser.parseType(element) || parser.parseGreater())
    return {};
  // The dimension list takes every leading `Nx` it finds, so `4x2xi8` arrives with two dimensions
  // and a plain `i8` with none. Nested arrays are spelled through the element type.
  if (dims.size() != 1) {
    parser.emitError(loc, "expected exactly one dimension");
    return {};
  }
  return parser.getChecked<ArrayTy>(loc, parser.getContext(), element,
                                    static_cast<uint64_t>(dims[0]));
}

Type ArrayType::parse(AsmParser &parser) { return parseArray<ArrayType>(parser); }
void ArrayType::print(AsmPrinter &p) const {
  p << '<' << getNumElements() << 'x' << getElementType() << '>';
}
Type UnpackedArrayType::parse(AsmParser &parser) {
  return parseArray<UnpackedArrayType>(parser);
}
void UnpackedArrayType::print(AsmPrinter &p) const {
  p << '<' << getNumElements() << 'x' << getElementType() << '>';
}

//===----------------------------------------------------------------------===//
// Structs and unions
//===----------------------------------------------------------------------===//

static LogicalResult parseFields(AsmParser &parser,
                                 SmallVectorImpl<FieldInfo> &fields) {
  return parser.parseCommaSeparatedList(
      AsmParser::Delimiter::LessGreater, [&]() -> ParseResult {
        std::string name;
        Type type;
        // Accepts a bare keyword or a quoted string, to match printKeywordOrString in printFields,
        // so a name with a space in it reads back.
        if (parser.parseKeywordOrString(&name) || parser.parseColon() ||
            parser.parseType(type))
          return failure();
        fields.push_back({StringAttr::get(parser.getContext(), name), type});
        return success();
      });
}

static void printFields(AsmPrinter &p, ArrayRef<FieldInfo> fields) {
  p << '<';
  llvm::interleaveComma(fields, p, [&](const FieldInfo &field) {
    p.printKeywordOrString(field.name.getValue());
    p << ": " << field.type;
  });
  p << '>';
}

static LogicalResult verifyFields(function_ref<InFlightDiagnostic()> emitError,
                                  ArrayRef<FieldInfo> fields) {
  llvm::StringSet<> seen;
  for (const FieldInfo &field : fields)
    if (!seen.insert(field.name.getValue()).second)
      return emitError() << "duplicate field name '" << field.name.getValue()
                         << "'";
  return success();
}

template <typename T>
static std::optional<unsigned> findField(ArrayRef<FieldInfo> fields,
                                         StringRef name) {
  // Scans in declaration order, so for a struct the result is the index that getFieldID expects.
  for (auto [index, field] : llvm::enumerate(fields))
    if (field.name.getValue() == name)
      return index;
  return std::nullopt;
}

Type StructType::parse(AsmParser &parser) {
  SmallVector<FieldInfo> fields;
  SMLoc loc = parser.getCurrentLocation();
  if (failed(parseFields(parser, fields)))
    return {};
  return parser.getChecked<StructType>(loc, parser.getContext(), fields);
}
void StructType::print(AsmPrinter &p) const { printFields(p, getElements()); }
LogicalResult StructType::verify(function_ref<InFlightDiagnostic()> emitError,
                                 ArrayRef<FieldInfo> fields) {
  return verifyFields(emitError, fields);
}
std::optional<unsigned> StructType::getFieldIndex(StringRef name) const {
  return findField<StructType>(getElements(), name);
}
// An unknown name gives a null Type, which callers must test for before use.
Type StructType::getFieldType(StringRef name) const {
  if (auto index = getFieldIndex(name))
    return getElements()[*index].type;
  return {};
}

Type UnionType::parse(AsmParser &parser) {
  SmallVector<FieldInfo> fields;
  SMLoc loc = parser.getCurrentLocation();
  if (failed(parseFields(parser, fields)))
    return {};
  return parser.getChecked<UnionType>(loc, parser.getContext(), fields);
}
void UnionType::print(AsmPrinter &p) const { printFields(p, getElements()); }
LogicalResult UnionType::verify(function_ref<InFlightDiagnostic()> emitError,
                                ArrayRef<FieldInfo> fields) {
  return verifyFields(emitError, fields);
}
std::optional<unsigned> UnionType::getFieldIndex(StringRef name) const {
  return findField<UnionType>(getElements(), name);
}
// As for structs, a null Type stands for an unknown name.
Type UnionType::getFieldType(StringRef name) const {
  if (auto index = getFieldIndex(name))
    return getElements()[*index].type;
  return {};
}
