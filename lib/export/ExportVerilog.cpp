//===- ExportVerilog.cpp - structural IR to Verilog-2005 -----------------===//
//
// One Verilog module per hw.module: every value that is not a constant gets a
// named wire (or a reg, for registers and latches) declared up front, since a
// graph region may use a value before the op that defines it; then one
// assignment or always block per op, in the order of the body.
//
// Meaning that Verilog does not give for free, and how it is kept:
// - Every operand and result of an op has the same width as the wire it is
//   assigned to, so Verilog's context-determined widths never widen an
//   intermediate result. Shifts by the width or more give zero in both.
// - Aggregates are flat bit vectors. An array index or slice that reaches
//   past the end reads zero bits there; an inject past the end leaves the
//   array unchanged. Verilog would read x, so such accesses are guarded
//   wherever the index type can hold an out-of-range value.
// - Zero-width values have no Verilog form; they are left out of
//   concatenations and read as the constant they must be.
//
//===----------------------------------------------------------------------===//

#include "export/ExportVerilog.h"
#include "comb/CombOps.h"
#include "hw/HWOps.h"
#include "mlir/Dialect/Arith/IR/Arith.h"
#include "mlir/Dialect/ControlFlow/IR/ControlFlow.h"
#include "mlir/Dialect/Func/IR/FuncOps.h"
#include "mlir/Dialect/SCF/IR/SCF.h"
#include "mlir/Tools/mlir-translate/Translation.h"
#include "seq/SeqOps.h"
#include "vesk/VESKOps.h"
#include "llvm/ADT/DenseMap.h"
#include "llvm/ADT/SmallPtrSet.h"
#include "llvm/ADT/SmallString.h"
#include "llvm/ADT/StringExtras.h"
#include "llvm/ADT/StringSet.h"
#include "llvm/ADT/TypeSwitch.h"

using namespace mlir;
using namespace korvel;

//===----------------------------------------------------------------------===//
// Names
//===----------------------------------------------------------------------===//

/// Reserved words of Verilog-2005 and of SystemVerilog-2017: tools such as
/// Verilator read .v files as SystemVerilog, so its keywords are avoided too.
static const char *const reservedWords[] = {"accept_on",
                                            "alias",
                                            "always",
                                            "always_comb",
                                            "always_ff",
                                            "always_latch",
                                            "and",
                                            "assert",
                                            "assign",
                                            "assume",
                                            "automatic",
                                            "before",
                                            "begin",
                                            "bind",
                                            "bins",
                                            "binsof",
                                            "bit",
                                            "break",
                                            "buf",
                                            "bufif0",
                                            "bufif1",
                                            "byte",
                                            "case",
                                            "casex",
                                            "casez",
                                            "cell",
                                            "chandle",
                                            "checker",
                                            "class",
                                            "clocking",
                                            "cmos",
                                            "config",
                                            "const",
                                            "constraint",
                                            "context",
                                            "continue",
                                            "cover",
                                            "covergroup",
                                            "coverpoint",
                                            "cross",
                                            "deassign",
                                            "default",
                                            "defparam",
                                            "design",
                                            "disable",
                                            "dist",
                                            "do",
                                            "edge",
                                            "else",
                                            "end",
                                            "endcase",
                                            "endchecker",
                                            "endclass",
                                            "endclocking",
                                            "endconfig",
                                            "endfunction",
                                            "endgenerate",
                                            "endgroup",
                                            "endinterface",
                                            "endmodule",
                                            "endpackage",
                                            "endprimitive",
                                            "endprogram",
                                            "endproperty",
                                            "endsequence",
                                            "endspecify",
                                            "endtable",
                                            "endtask",
                                            "enum",
                                            "event",
                                            "eventually",
                                            "expect",
                                            "export",
                                            "extends",
                                            "extern",
                                            "final",
                                            "first_match",
                                            "for",
                                            "force",
                                            "foreach",
                                            "forever",
                                            "fork",
                                            "forkjoin",
                                            "function",
                                            "generate",
                                            "genvar",
                                            "global",
                                            "highz0",
                                            "highz1",
                                            "if",
                                            "iff",
                                            "ifnone",
                                            "ignore_bins",
                                            "illegal_bins",
                                            "implements",
                                            "implies",
                                            "import",
                                            "incdir",
                                            "include",
                                            "initial",
                                            "inout",
                                            "input",
                                            "inside",
                                            "instance",
                                            "int",
                                            "integer",
                                            "interconnect",
                                            "interface",
                                            "intersect",
                                            "join",
                                            "join_any",
                                            "join_none",
                                            "large",
                                            "let",
                                            "liblist",
                                            "library",
                                            "local",
                                            "localparam",
                                            "logic",
                                            "longint",
                                            "macromodule",
                                            "matches",
                                            "medium",
                                            "modport",
                                            "module",
                                            "nand",
                                            "negedge",
                                            "nettype",
                                            "new",
                                            "nexttime",
                                            "nmos",
                                            "nor",
                                            "noshowcancelled",
                                            "not",
                                            "notif0",
                                            "notif1",
                                            "null",
                                            "or",
                                            "output",
                                            "package",
                                            "packed",
                                            "parameter",
                                            "pmos",
                                            "posedge",
                                            "primitive",
                                            "priority",
                                            "program",
                                            "property",
                                            "protected",
                                            "pull0",
                                            "pull1",
                                            "pulldown",
                                            "pullup",
                                            "pulsestyle_ondetect",
                                            "pulsestyle_onevent",
                                            "pure",
                                            "rand",
                                            "randc",
                                            "randcase",
                                            "randsequence",
                                            "rcmos",
                                            "real",
                                            "realtime",
                                            "ref",
                                            "reg",
                                            "reject_on",
                                            "release",
                                            "repeat",
                                            "restrict",
                                            "return",
                                            "rnmos",
                                            "rpmos",
                                            "rtran",
                                            "rtranif0",
                                            "rtranif1",
                                            "s_always",
                                            "s_eventually",
                                            "s_nexttime",
                                            "s_until",
                                            "s_until_with",
                                            "scalared",
                                            "sequence",
                                            "shortint",
                                            "shortreal",
                                            "showcancelled",
                                            "signed",
                                            "small",
                                            "soft",
                                            "solve",
                                            "specify",
                                            "specparam",
                                            "static",
                                            "string",
                                            "strong",
                                            "strong0",
                                            "strong1",
                                            "struct",
                                            "super",
                                            "supply0",
                                            "supply1",
                                            "sync_accept_on",
                                            "sync_reject_on",
                                            "table",
                                            "tagged",
                                            "task",
                                            "this",
                                            "throughout",
                                            "time",
                                            "timeprecision",
                                            "timeunit",
                                            "tran",
                                            "tranif0",
                                            "tranif1",
                                            "tri",
                                            "tri0",
                                            "tri1",
                                            "triand",
                                            "trior",
                                            "trireg",
                                            "type",
                                            "typedef",
                                            "union",
                                            "unique",
                                            "unique0",
                                            "unsigned",
                                            "until",
                                            "until_with",
                                            "untyped",
                                            "use",
                                            "uwire",
                                            "var",
                                            "vectored",
                                            "virtual",
                                            "void",
                                            "wait",
                                            "wait_order",
                                            "wand",
                                            "weak",
                                            "weak0",
                                            "weak1",
                                            "while",
                                            "wildcard",
                                            "wire",
                                            "with",
                                            "within",
                                            "wor",
                                            "xnor",
                                            "xor"};

// The comparison is case-sensitive, so `Module` passes while `module` does not. It is asked about
// names already cleaned by sanitize(), which may have turned a harmless name into a keyword.
static bool isReservedWord(StringRef name) {
  // The set is built on the first call and kept for the life of the process, so later lookups cost
  // one hash instead of a scan of the whole list.
  static const llvm::StringSet<> words = [] {
    llvm::StringSet<> set;
    for (const char *word : reservedWords)
      set.insert(word);
    return set;
  }();
  return words.contains(name);
}

/// A legal simple identifier made from `name`: characters outside
/// [A-Za-z0-9_] become '_', and a leading digit gets a '_' in front. Escaped
/// identifiers are never produced, so no name can end a statement or open a
/// comment or a macro.
static std::string sanitize(StringRef name, StringRef fallback) {
  // The fallback itself must not be empty, because the first character is read just below. Both
  // kinds passed in this code, `_` and `arg<i>`, meet that.
  if (name.empty())
    name = fallback;
  std::string result;
  // One extra character leaves room for the leading underscore.
  result.reserve(name.size() + 1);
  if (llvm::isDigit(name.front()))
    result += '_';
  // Different names can end up equal here: `a.b` and `a-b` both become `a_b`. Keeping them apart
  // is left to Namespace::claim().
  for (char c : name)
    result += (llvm::isAlnum(c) || c == '_') ? c : '_';
  return result;
}

namespace {
/// The identifiers taken in one Verilog scope. A name that is reserved or
/// already taken gets the first free suffix `_1`, `_2`, ...
class Namespace {
public:
  // Returns an identifier that no earlier call on this object returned, and records it. Results
  // depend on the order of calls: the first claimant of a free name keeps it, later ones are
  // suffixed. For example, claiming `reg` twice gives `reg_1` and then `reg_2`, since the bare
  // word is reserved.
  std::string claim(StringRef name, StringRef fallback = "_") {
    std::string base = sanitize(name, fallback);
    std::string candidate = base;
    // The candidate is rebuilt from the base on each round, so suffixes do not pile up. A suffixed
    // name is checked like any other, which matters when the input itself already holds a value
    // called `a_1`.
    for (unsigned suffix = 1;
         isReservedWord(candidate) || used.contains(candidate); ++suffix)
      candidate = base + "_" + std::to_string(suffix);
    // The final spelling is recorded, not the requested one, so a later request for exactly this
    // suffixed name is moved on as well.
    used.insert(candidate);
    return candidate;
  }

private:
  llvm::StringSet<> used;
};
} // namespace

//===----------------------------------------------------------------------===//
// Types and constants
//===----------------------------------------------------------------------===//

/// Width of the flat vector a value of `type` becomes; -1 if it has none.
static int64_t widthOf(Type type) {
  // A clock is carried on an ordinary one-bit wire, so it is given its width here before the
  // general query is asked.
  if (isa<seq::ClockType>(type))
    return 1;
  return hw::getBitWidth(type);
}

// Gives `[7:0]` for width 8 and nothing for width 1, which makes one-bit values scalars. Verilog
// does not allow a bit-select on a scalar, so code that reads bits has to use the bare name when
// it wants the whole value; bits() does this.
static std::string rangeOf(int64_t width) {
  if (width <= 1)
    return "";
  return "[" + std::to_string(width - 1) + ":0]";
}

// The width is always written out, because an unsized literal would be at least 32 bits wide and
// could widen the expression around it. Value 10 in 8 bits gives `8'd10`, value 16 in 40 bits
// gives `40'h10`. Callers keep zero-width values away, as `0'd0` is not legal Verilog.
static std::string literal(const APInt &value) {
  unsigned width = value.getBitWidth();
  if (width == 1)
    return value.isOne() ? "1'b1" : "1'b0";
  SmallString<32> digits;
  // Up to 32 bits the value is printed in decimal, beyond that in hexadecimal.
  bool hex = width > 32;
  value.toString(digits, hex ? 16 : 10, /*Signed=*/false);
  return std::to_string(width) + (hex ? "'h" : "'d") + std::string(digits);
}

// The width must be above zero. Callers that pad test for a positive difference first and pass an
// empty string otherwise, which concat() then drops.
static std::string zeros(int64_t width) {
  return literal(APInt::getZero(width));
}

// Only a value defined directly by a constant op counts. A block argument has no defining op and
// gives nothing, and no folding is tried through other ops.
static std::optional<APInt> getConstant(Value value) {
  if (auto constant = value.getDefiningOp<hw::ConstantOp>())
    return constant.getValue();
  return std::nullopt;
}

// Decides by dialect prefix alone, so a new op in one of these dialects is covered without a
// change here. It only selects the more helpful error message in checkExportable(); the op would
// be refused by isExportable() anyway.
static bool isBehavioural(Operation *op) {
  StringRef dialect = op->getName().getDialectNamespace();
  return dialect == "vesk" || dialect == "cf" || dialect == "scf" ||
         dialect == "func";
}

// This list has to stay in step with the cases of ModuleEmitter::emitOp(). That switch has no
// default, so an op accepted here without a case there would have its wire declared but never
// driven, with no error reported.
static bool isExportable(Operation *op) {
  return isa<hw::ConstantOp, hw::BitcastOp, hw::ArrayGetOp, hw::ArraySliceOp,
             hw::ArrayInjectOp, hw::ArrayCreateOp, hw::ArrayConcatOp,
             hw::StructCreateOp, hw::StructExtractOp, hw::StructInjectOp,
             hw::UnionCreateOp, hw::UnionExtractOp, hw::OutputOp, comb::AddOp,
             comb::AndOp, comb::OrOp, comb::XorOp, comb::ShlOp, comb::ShrUOp,
             comb::MuxOp, comb::ConcatOp, comb::ExtractOp, comb::ICmpOp,
             seq::ToClockOp, seq::ClockInverterOp, seq::FirRegOp, seq::LatchOp>(
      op);
}

/// Checks that every op of `module` has a Verilog form and every value a
/// width; reports the first op that does not.
static LogicalResult checkExportable(hw::HWModuleOp module) {
  // Ports are checked apart from the body because input arguments are not results of any op, so
  // the loop over ops below would not see their types.
  for (auto [index, type] : llvm::enumerate(module.getModuleType().getInputs()))
    if (widthOf(type) < 0)
      return module.emitError("cannot export input ")
             << index << " of type " << type << ": it has no bit width";
  for (auto [index, type] :
       llvm::enumerate(module.getModuleType().getResults()))
    if (widthOf(type) < 0)
      return module.emitError("cannot export output ")
             << index << " of type " << type << ": it has no bit width";
  for (Operation &op : module.getBodyBlock()->getOperations()) {
    // Tested before the general check so that the user is told to lower the module, rather than
    // just that the op is unknown.
    if (isBehavioural(&op))
      return op.emitError("cannot export behavioural op '")
             << op.getName()
             << "' to Verilog; lower the module to structural IR first";
    if (!isExportable(&op))
      return op.emitError("cannot export op '")
             << op.getName() << "' to Verilog";
    // A width of zero passes: such values are dropped during emission. Only -1, meaning no flat
    // vector form, is refused, and the emitter relies on this when it does arithmetic on widths.
    for (Value result : op.getResults())
      if (widthOf(result.getType()) < 0)
        return op.emitError("cannot export a value of type ")
               << result.getType() << ": it has no bit width";
  }
  return success();
}

//===----------------------------------------------------------------------===//
// ModuleEmitter
//===----------------------------------------------------------------------===//

namespace {
/// Where a register's clock comes from: the one-bit value whose edge it
/// samples, and whether that is the falling edge.
struct ClockSource {
  // Either the input of a to-clock op or a clock defined by something else, such as an input port.
  Value root;
  // True after an odd number of inversions, in which case the register samples on `negedge` of the
  // root.
  bool inverted = false;
};

// Writes one module that has passed checkExportable(). emit() first decides which clocks need
// wires, then names the values, then lets emitOp() translate each op. Translation appends to two
// text buffers, one for declarations and one for statements, and the output stream is written only
// once both are complete. An instance holds the state of a single module and is used for a single
// emit() call.
class ModuleEmitter {
public:
  // The name is copied into a member string, because the caller passes a temporary that is gone
  // once the constructor's full expression ends.
  ModuleEmitter(hw::HWModuleOp module, StringRef verilogName)
      : module(module), verilogName(verilogName) {}

  void emit(raw_ostream &os);

private:
  void assignNames();
  void markClockWires();
  std::optional<ClockSource> resolveClock(Value clock,
                                          SmallVectorImpl<Value> *chain);

  int64_t width(Value value) { return widthOf(value.getType()); }
  std::string expr(Value value);
  std::string nameOf(Value value);
  std::string bits(Value value, int64_t low, int64_t count);
  std::string join(ArrayRef<std::string> parts, StringRef separator);
  std::string concat(ArrayRef<std::string> parts);
  std::string concatOf(ValueRange values);
  std::string elementOffset(Value index, int64_t elementWidth);
  std::string inRangeGuard(Value index, uint64_t limit);

  void declare(Value value, StringRef kind);
  void assign(Value result, const std::string &value);
  void emitOp(Operation *op);
  void emitRegister(seq::FirRegOp reg);
  void emitLatch(seq::LatchOp latch);

  hw::HWModuleOp module;
  std::string verilogName;
  Namespace names;
  // Maps a value to its Verilog identifier. Constants enter lazily through nameOf(). Clocks
  // without a wire and zero-width op results are absent, and emit() uses that absence to decide
  // what not to declare.
  llvm::DenseMap<Value, std::string> valueNames;
  // The results of to-clock and inverter ops that need a real wire. Filled by markClockWires() and
  // only read afterwards, by assignNames() and emitOp().
  llvm::SmallPtrSet<Value, 8> clockWires;
  // Kept apart from the statements because translating any op may add a declaration, such as the
  // wire of an indexed constant, and all declarations are to come before the first statement.
  std::string declarations;
  std::string statements;
};
} // namespace

std::string ModuleEmitter::join(ArrayRef<std::string> parts,
                                StringRef separator) {
  std::string result;
  for (auto [index, part] : llvm::enumerate(parts)) {
    if (index)
      result += separator;
    result += part;
  }
  return result;
}

/// `{a, b}` of the non-empty parts, the first most significant; a lone part
/// needs no braces.
std::string ModuleEmitter::concat(ArrayRef<std::string> parts) {
  // Empty strings stand for zero-width parts, so callers can pass expr() and bits() results
  // unchecked. If every part is empty the result is `{}`; that happens only where the target has
  // zero width too, and assign() then discards the text.
  SmallVector<std::string> present;
  for (const std::string &part : parts)
    if (!part.empty())
      present.push_back(part);
  if (present.size() == 1)
    return present.front();
  return "{" + join(present, ", ") + "}";
}

// Operands keep their order, so the first one lands in the most significant bits. The aggregate
// ops depend on this: element 0 of an array is its last operand, at bit 0, and the last field of a
// struct is at bit 0.
std::string ModuleEmitter::concatOf(ValueRange values) {
  SmallVector<std::string> parts;
  for (Value value : values)
    parts.push_back(expr(value));
  return concat(parts);
}

/// The expression that reads `value`: a sized literal for a constant, the
/// wire's name otherwise, nothing for a zero-width value.
std::string ModuleEmitter::expr(Value value) {
  // Tested before the constant case, since a zero-width constant would otherwise be printed as a
  // literal with no legal form.
  if (width(value) == 0)
    return "";
  if (auto constant = getConstant(value))
    return literal(*constant);
  return valueNames.lookup(value);
}

/// A name that can be indexed or put in a sensitivity list. A constant used
/// so gets a wire of its own, created on first use.
std::string ModuleEmitter::nameOf(Value value) {
  // The map is keyed by value, not by number, so one constant op used in many places shares a
  // wire, while two separate ops with the value 5 in 8 bits become `c5_i8` and `c5_i8_1`.
  auto it = valueNames.find(value);
  if (it != valueNames.end())
    return it->second;
  // Every value without a name is a constant: zero-width values and clocks
  // without a wire are never read by name.
  APInt constant = *getConstant(value);
  // toStringUnsigned() appends to the buffer, so the leading `c` stays and keeps the identifier
  // from starting with a digit.
  SmallString<16> base("c");
  constant.toStringUnsigned(base);
  base += "_i" + std::to_string(constant.getBitWidth());
  std::string name = names.claim(base);
  // The name has to be in the map before declare() runs, because declare() looks it up there.
  valueNames[value] = name;
  declare(value, "wire");
  // This call can itself add a statement, so callers fetch their names before they start appending
  // a statement of their own; otherwise this line would land in the middle of theirs.
  statements += "  assign " + name + " = " + literal(constant) + ";\n";
  return name;
}

/// Bits [low, low + count) of `value`; constants are cut at export time.
std::string ModuleEmitter::bits(Value value, int64_t low, int64_t count) {
  // Returns before anything else is computed, so a zero-width read past the top of the value is
  // harmless and needs no name. The inject cases use this when the replaced part touches either
  // end.
  if (count == 0)
    return "";
  // A part-select cannot be applied to a literal in Verilog, so the constant is cut here instead
  // of getting a wire: bits [4, 8) of the 8-bit value 0xA5 give `4'd10`.
  if (auto constant = getConstant(value))
    return literal(constant->extractBits(count, low));
  std::string name = nameOf(value);
  // The bare name is required, not just shorter, when the value is one bit wide, as it is then
  // declared as a scalar.
  if (count == width(value))
    return name;
  if (count == 1)
    return name + "[" + std::to_string(low) + "]";
  return name + "[" + std::to_string(low + count - 1) + ":" +
         std::to_string(low) + "]";
}

/// The low bit of element `index`, as an expression.
std::string ModuleEmitter::elementOffset(Value index, int64_t elementWidth) {
  // The index is read by name, so a constant index would get a wire. Callers deal with constant
  // indices before they come here.
  std::string name = nameOf(index);
  if (elementWidth == 1)
    return name;
  // For 8-bit elements this gives `8*idx`. The unsized factor makes the product at least 32 bits
  // wide, so a 3-bit index of 7 yields 56 rather than being cut to the index's own width.
  return std::to_string(elementWidth) + "*" + name;
}

/// `index < limit`, or nothing when the index type cannot reach the limit.
std::string ModuleEmitter::inRangeGuard(Value index, uint64_t limit) {
  unsigned indexWidth = index.getType().getIntOrFloatBitWidth();
  // An index of n bits reaches 2^n - 1, so no guard is needed if 2^n is at most the limit: 3 bits
  // with limit 8 give nothing, 3 bits with limit 5 give `idx < 3'd5`. The width test comes first
  // because shifting a 64-bit one by 64 or more is undefined in C++.
  if (indexWidth < 64 && (uint64_t(1) << indexWidth) <= limit)
    return "";
  // The limit fits the index width here, since the test above has shown it to be below 2^n for
  // widths under 64. The literal therefore has the same width as the index and the comparison is
  // not widened.
  return nameOf(index) + " < " + literal(APInt(indexWidth, limit));
}

// Needs the value to be named already and its width to be above zero. One-bit values come out
// without a range, as `wire name;`.
void ModuleEmitter::declare(Value value, StringRef kind) {
  std::string range = rangeOf(width(value));
  declarations += "  " + kind.str() + " ";
  if (!range.empty())
    declarations += range + " ";
  declarations += valueNames.lookup(value) + ";\n";
}

// The right-hand side arrives fully built, so any constant wire that nameOf() had to add already
// stands before this statement.
void ModuleEmitter::assign(Value result, const std::string &value) {
  // Cases may hand over malformed text for a zero-width result, such as an operator between two
  // empty operands. It is dropped here, which spares most of them a check of their own.
  if (width(result) == 0)
    return;
  statements += "  assign " + valueNames.lookup(result) + " = " + value + ";\n";
}

/// Follows clock inversions back to the one-bit value a clock is made from.
/// Returns nothing for a ring of inversions, which has no such value; the
/// clocks walked are appended to `chain` when given.
std::optional<ClockSource>
ModuleEmitter::resolveClock(Value clock, SmallVectorImpl<Value> *chain) {
  ClockSource source;
  llvm::SmallPtrSet<Value, 4> seen;
  Value current = clock;
  // Each round either steps through one inverter or returns. Two inverters over a to-clock op of
  // `x` flip the flag twice and end at root `x` on the rising edge.
  while (true) {
    // Meeting a clock again means the inverters form a ring, which a graph region permits. Without
    // this test the walk would not end.
    if (!seen.insert(current).second)
      return std::nullopt;
    if (chain)
      chain->push_back(current);
    if (auto inverter = current.getDefiningOp<seq::ClockInverterOp>()) {
      source.inverted = !source.inverted;
      current = inverter.getInput();
      continue;
    }
    // The walk stops at the op's one-bit input and does not look at how that bit is computed;
    // logic feeding a clock keeps its own wire.
    if (auto toClock = current.getDefiningOp<seq::ToClockOp>()) {
      source.root = toClock.getInput();
      return source;
    }
    // Any other clock, for instance an input port, is its own root.
    source.root = current;
    return source;
  }
}

/// Clocks only consumed as clocks need no wire: a register names the edge of
/// the one-bit value they come from. Any other use, or a ring of inversions,
/// needs one, and so does the clock each such inversion inverts.
void ModuleEmitter::markClockWires() {
  // Runs in three steps: mark clocks with a use other than as a clock, mark the members of
  // inverter rings that drive registers, then spread the marks to the inputs of marked inverters.
  // It has to finish before assignNames(), which names only the marked clocks.
  SmallVector<Value> worklist;
  // Values from other ops and block arguments are ignored, as they are named in any case. A value
  // enters the worklist only when first inserted in the set, so the loop at the end finishes even
  // on a ring.
  auto mark = [&](Value value) {
    Operation *def = value.getDefiningOp();
    if (isa_and_nonnull<seq::ToClockOp, seq::ClockInverterOp>(def) &&
        clockWires.insert(value).second)
      worklist.push_back(value);
  };
  for (Operation &op : module.getBodyBlock()->getOperations()) {
    if (!isa<seq::ToClockOp, seq::ClockInverterOp>(op))
      continue;
    Value clock = op.getResult(0);
    // Each use is judged by itself, because one clock may drive a register's clock operand and
    // also be read as data, perhaps by the same register.
    for (OpOperand &use : clock.getUses()) {
      Operation *user = use.getOwner();
      auto reg = dyn_cast<seq::FirRegOp>(user);
      // The operand number is compared as well as the value: the value test alone would also
      // accept a use of the clock in another operand of the register, such as its next value.
      bool asClock =
          (reg && use.get() == reg.getClk() && use.getOperandNumber() == 1) ||
          isa<seq::ClockInverterOp>(user);
      if (!asClock)
        mark(clock);
    }
  }
  for (Operation &op : module.getBodyBlock()->getOperations())
    if (auto reg = dyn_cast<seq::FirRegOp>(op)) {
      // The chain matters only when no root is found. It then holds every inverter walked, and all
      // of them need wires because emitRegister() falls back to naming the clock itself.
      SmallVector<Value> chain;
      if (!resolveClock(reg.getClk(), &chain))
        for (Value clock : chain)
          mark(clock);
    }
  // A marked inverter is written as an assignment that reads its input by name, so that input
  // needs a wire as well, and so on back to a to-clock op or a port.
  while (!worklist.empty()) {
    Value clock = worklist.pop_back_val();
    if (auto inverter = clock.getDefiningOp<seq::ClockInverterOp>())
      mark(inverter.getInput());
  }
}

// Names are handed out in order of priority: outputs, inputs, registers and latches, then numbered
// wires. Whoever comes first keeps the plain spelling, so reordering these steps would change port
// names, which other designs may refer to.
void ModuleEmitter::assignNames() {
  Block *body = module.getBodyBlock();
  // Outputs are out<i> whatever the inputs are called: an input that wants
  // such a name is the one suffixed.
  for (unsigned index = 0, e = module.getModuleType().getNumResults();
       index != e; ++index)
    names.claim("out" + std::to_string(index));
  // The name list may be missing. The name then stays empty and claim() uses the fallback, for
  // example `arg2` for the third input.
  auto portNames = module.getPortNames();
  for (BlockArgument arg : body->getArguments()) {
    StringRef name;
    if (portNames)
      name = cast<StringAttr>((*portNames)[arg.getArgNumber()]).getValue();
    std::string fallback = "arg" + std::to_string(arg.getArgNumber());
    valueNames[arg] = names.claim(name, fallback);
  }

  // Registers and latches keep their names ahead of the numbered wires.
  for (Operation &op : body->getOperations()) {
    // Stays null for every other kind of op, and the test below skips those.
    StringAttr name;
    if (auto reg = dyn_cast<seq::FirRegOp>(op))
      name = reg.getNameAttr();
    else if (auto latch = dyn_cast<seq::LatchOp>(op))
      name = latch.getNameAttr();
    // Unnamed registers and latches are left out here and get a number in the next loop.
    if (name && !name.getValue().empty() && width(op.getResult(0)) > 0)
      valueNames[op.getResult(0)] = names.claim(name.getValue());
  }

  // Numbered wires follow the numbering of MLIR's printer, so `_3` is the
  // value printed as `%3`.
  unsigned number = 0;
  for (Operation &op : body->getOperations()) {
    if (isa<hw::ConstantOp>(op))
      continue;
    for (Value result : op.getResults()) {
      // The counter moves on before any test, so a result that is skipped still uses up its number
      // and the wires after it keep matching the printed IR.
      std::string name = "_" + std::to_string(number++);
      if (valueNames.count(result) || width(result) == 0)
        continue;
      // A clock without a wire gets no name; emit() and emitOp() then leave out its declaration
      // and assignment.
      if (isa<seq::ToClockOp, seq::ClockInverterOp>(op) &&
          !clockWires.contains(result))
        continue;
      valueNames[result] = names.claim(name);
    }
  }
}

// Declares the register and writes its `always` block, plus an `initial` for a preset. The event
// and reset names are fetched before the block is started, as nameOf() may add statements of its
// own.
void ModuleEmitter::emitRegister(seq::FirRegOp reg) {
  Value result = reg.getResult();
  if (width(result) == 0)
    return;
  std::string name = valueNames.lookup(result);
  declare(result, "reg");

  std::string edge;
  // The block is triggered by the one-bit root rather than by a derived clock wire, so inversions
  // turn into a choice of edge. For an inverter over to-clock of `x` this gives `negedge x`.
  if (auto source = resolveClock(reg.getClk(), nullptr)) {
    std::string root = width(source->root) == 0 ? "1'b0" : nameOf(source->root);
    edge = (source->inverted ? "negedge " : "posedge ") + root;
  } else {
    // Only a ring of inverters gets here, and markClockWires() has given its members wires, so the
    // name exists.
    edge = "posedge " + nameOf(reg.getClk());
  }
  std::string next = name + " <= " + expr(reg.getNext()) + ";";
  if (!reg.hasReset()) {
    statements += "  always @(" + edge + ") " + next + "\n";
  } else {
    // Read by name rather than through expr(), because an asynchronous reset goes into the
    // sensitivity list, where a constant needs a wire.
    std::string reset = nameOf(reg.getReset());
    std::string events = edge;
    // With the reset among the events, the block also runs when it rises between clock edges. A
    // synchronous reset is left out of the list and is only tested at the clock edge. The body is
    // the same in both cases.
    if (reg.getIsAsync())
      events += " or posedge " + reset;
    statements += "  always @(" + events + ")\n";
    statements += "    if (" + reset + ") " + name +
                  " <= " + expr(reg.getResetValue()) + ";\n";
    statements += "    else " + next + "\n";
  }
  // The preset is fitted to the register's width, so a 4-bit preset on an 8-bit register is
  // zero-extended and a wider one loses its upper bits.
  if (auto preset = reg.getPresetAttr())
    statements += "  initial " + name + " = " +
                  literal(preset.getValue().zextOrTrunc(width(result))) + ";\n";
}

void ModuleEmitter::emitLatch(seq::LatchOp latch) {
  Value result = latch.getResult();
  if (width(result) == 0)
    return;
  std::string name = valueNames.lookup(result);
  declare(result, "reg");
  // There is no `else` branch: the variable keeps its value while the enable is low, and that is
  // what makes it a latch. The assignment is blocking, unlike the one of a register.
  statements += "  always @* if (" + expr(latch.getEnable()) + ") " + name +
                " = " + expr(latch.getData()) + ";\n";
}

static const char *icmpOperator(comb::ICmpPredicate predicate) {
  using P = comb::ICmpPredicate;
  // Signed and unsigned predicates share an operator, since Verilog takes signedness from the
  // operands. emitOp() adds the `$signed` casts for the signed ones.
  switch (predicate) {
  case P::eq:
    return "==";
  case P::ne:
    return "!=";
  case P::slt:
  case P::ult:
    return "<";
  case P::sle:
  case P::ule:
    return "<=";
  case P::sgt:
  case P::ugt:
    return ">";
  case P::sge:
  case P::uge:
    return ">=";
  }
  llvm_unreachable("unknown predicate");
}

static bool isSigned(comb::ICmpPredicate predicate) {
  using P = comb::ICmpPredicate;
  // Equality and inequality are left out, as their result does not depend on signedness when both
  // operands have the same width.
  return predicate == P::slt || predicate == P::sle || predicate == P::sgt ||
         predicate == P::sge;
}

/// What a comparison of two zero-width values gives: both are zero.
static bool zeroWidthCompare(comb::ICmpPredicate predicate) {
  using P = comb::ICmpPredicate;
  return predicate == P::eq || predicate == P::sle || predicate == P::sge ||
         predicate == P::ule || predicate == P::uge;
}

// Translates one op into an assignment or a procedural block. Operands are read by name or literal
// only, not by expanding the op that defines them, so the order of ops does not matter and a value
// used before its definition works.
void ModuleEmitter::emitOp(Operation *op) {
  // With a single operand no operator is written, and the result is a plain copy.
  auto variadic = [&](ValueRange inputs, StringRef symbol) {
    SmallVector<std::string> parts;
    for (Value input : inputs)
      parts.push_back(expr(input));
    return join(parts, " " + symbol.str() + " ");
  };

  TypeSwitch<Operation *>(op)
      .Case<hw::ConstantOp>([](auto) {})
      .Case<comb::AddOp>(
          [&](auto add) { assign(add, variadic(add.getInputs(), "+")); })
      .Case<comb::AndOp>(
          [&](auto andOp) { assign(andOp, variadic(andOp.getInputs(), "&")); })
      .Case<comb::OrOp>(
          [&](auto orOp) { assign(orOp, variadic(orOp.getInputs(), "|")); })
      .Case<comb::XorOp>([&](comb::XorOp xorOp) {
        // x ^ all-ones reads better as ~x.
        auto inputs = xorOp.getInputs();
        // Both sides are tried because the constant may come first or second. If both operands are
        // constants, the rewrite is skipped and the plain `^` form is used.
        if (inputs.size() == 2 && width(xorOp) > 0)
          for (unsigned side = 0; side < 2; ++side)
            if (auto constant = getConstant(inputs[side]);
                constant && constant->isAllOnes() &&
                !getConstant(inputs[1 - side]))
              return assign(xorOp, "~" + expr(inputs[1 - side]));
        assign(xorOp, variadic(inputs, "^"));
      })
      .Case<comb::ShlOp>([&](auto shift) {
        assign(shift, expr(shift.getLhs()) + " << " + expr(shift.getRhs()));
      })
      .Case<comb::ShrUOp>([&](auto shift) {
        assign(shift, expr(shift.getLhs()) + " >> " + expr(shift.getRhs()));
      })
      .Case<comb::MuxOp>([&](comb::MuxOp mux) {
        assign(mux, expr(mux.getCond()) + " ? " + expr(mux.getTrueValue()) +
                        " : " + expr(mux.getFalseValue()));
      })
      .Case<comb::ConcatOp>(
          [&](comb::ConcatOp cat) { assign(cat, concatOf(cat.getInputs())); })
      .Case<comb::ExtractOp>([&](comb::ExtractOp extract) {
        // The op's low bit and result width map directly onto the part-select: low bit 4 with a
        // 3-bit result gives `name[6:4]`.
        assign(extract,
               bits(extract.getInput(), extract.getLowBit(), width(extract)));
      })
      .Case<comb::ICmpOp>([&](comb::ICmpOp cmp) {
        comb::ICmpPredicate predicate = cmp.getPredicate();
        // The result is one bit wide even though the operands have no text, so assign() would not
        // drop it. The answer is worked out here instead.
        if (width(cmp.getLhs()) == 0)
          return assign(cmp, zeroWidthCompare(predicate) ? "1'b1" : "1'b0");
        std::string lhs = expr(cmp.getLhs()), rhs = expr(cmp.getRhs());
        // Both sides must be cast: Verilog compares as unsigned as soon as one operand is
        // unsigned. With only one cast, the 4-bit value 15 would count as 15 and not as -1.
        if (isSigned(predicate)) {
          lhs = "$signed(" + lhs + ")";
          rhs = "$signed(" + rhs + ")";
        }
        assign(cmp, lhs + " " + icmpOperator(predicate) + " " + rhs);
      })
      .Case<hw::BitcastOp>(
          [&](hw::BitcastOp cast) { assign(cast, expr(cast.getInput())); })
      .Case<hw::ArrayGetOp>([&](hw::ArrayGetOp get) {
        auto type =
            cast<hw::ArrayType>(hw::getCanonicalType(get.getInput().getType()));
        int64_t element = width(get);
        uint64_t count = type.getNumElements();
        // Leaves early because the multiplications and selects below make sense only for elements
        // that have bits.
        if (element == 0)
          return;
        // A zero-width index has no name to read and can only be 0, so it is treated like a
        // constant.
        if (auto index = getConstant(get.getIndex());
            index || width(get.getIndex()) == 0) {
          // Compared as an APInt before conversion, since getZExtValue() requires the value to fit
          // in 64 bits. After this test it is known to be below the element count.
          if (index && index->uge(count))
            return assign(get, zeros(element));
          uint64_t position = index ? index->getZExtValue() : 0;
          // Element i starts at bit i times the element width: index 2 with 8-bit elements reads
          // `array[23:16]`.
          return assign(get, bits(get.getInput(), position * element, element));
        }
        if (count == 0)
          return assign(get, zeros(element));
        std::string array = nameOf(get.getInput());
        std::string read;
        // A one-element array is read whole, since it may be a scalar that cannot be indexed.
        // One-bit elements use a plain bit-select, wider ones an indexed part-select such as
        // `array[8*idx +: 8]`.
        if (count == 1)
          read = array;
        else if (element == 1)
          read = array + "[" + nameOf(get.getIndex()) + "]";
        else
          read = array + "[" + elementOffset(get.getIndex(), element) +
                 " +: " + std::to_string(element) + "]";
        std::string guard = inRangeGuard(get.getIndex(), count);
        // For five 8-bit elements and a 3-bit index the text becomes `(idx < 3'd5) ? array[8*idx
        // +: 8] : 8'd0`. With eight elements the guard is empty and the bare read stays.
        if (!guard.empty())
          read = "(" + guard + ") ? " + read + " : " + zeros(element);
        assign(get, read);
      })
      .Case<hw::ArraySliceOp>([&](hw::ArraySliceOp slice) {
        auto type = cast<hw::ArrayType>(
            hw::getCanonicalType(slice.getInput().getType()));
        int64_t element = widthOf(type.getElementType());
        int64_t total = width(slice.getInput());
        int64_t result = width(slice);
        uint64_t count = type.getNumElements();
        uint64_t taken = cast<hw::ArrayType>(slice.getType()).getNumElements();
        if (result == 0)
          return;
        if (auto low = getConstant(slice.getLowIndex());
            low || width(slice.getLowIndex()) == 0) {
          // Elements past the end read as zero.
          uint64_t first = low ? low->getLimitedValue() : 0;
          // The number of elements that really exist in the slice. The first test comes before the
          // subtraction, which is unsigned and would wrap if the slice began past the end.
          uint64_t inside = first >= count ? 0 : std::min(taken, count - first);
          int64_t insideBits = int64_t(inside) * element;
          // With four 8-bit elements, taking three from index 2 leaves two inside, giving `{8'd0,
          // array[31:16]}`. The padding goes on top because the missing elements are those with
          // the highest indices. If none is inside, bits() returns nothing and only zeros remain.
          return assign(
              slice,
              concat({result > insideBits ? zeros(result - insideBits)
                                          : std::string(),
                      bits(slice.getInput(), first * element, insideBits)}));
        }
        std::string array = nameOf(slice.getInput());
        std::string offset = elementOffset(slice.getLowIndex(), element);
        std::string read =
            array + "[" + offset + " +: " + std::to_string(result) + "]";
        // The limit is the number of start positions that keep the whole slice inside: eight
        // elements with three taken give 6, the starts 0 to 5. A 2-bit index cannot reach 6, so
        // the plain part-select is enough.
        if (inRangeGuard(slice.getLowIndex(), count - taken + 1).empty())
          return assign(slice, read);
        // The slice may reach past the end: shift the whole array down and
        // keep the low bits, which is zero wherever it reads past the end.
        std::string shiftedName =
            names.claim(valueNames.lookup(slice) + "_shifted");
        declarations += "  wire " + rangeOf(total) + " " + shiftedName + ";\n";
        std::string guard = inRangeGuard(slice.getLowIndex(), count);
        statements += "  assign " + shiftedName + " = (" + guard + ") ? " +
                      array + " >> (" + offset + ") : " + zeros(total) + ";\n";
        // The whole vector is named without a select, which also covers a one-bit vector declared
        // as a scalar.
        assign(slice, result == total ? shiftedName
                                      : shiftedName + "[" +
                                            std::to_string(result - 1) + ":0]");
      })
      .Case<hw::ArrayInjectOp>([&](hw::ArrayInjectOp inject) {
        auto type = cast<hw::ArrayType>(
            hw::getCanonicalType(inject.getInput().getType()));
        int64_t element = width(inject.getElement());
        int64_t total = width(inject);
        uint64_t count = type.getNumElements();
        if (total == 0)
          return;
        if (auto index = getConstant(inject.getIndex());
            index || width(inject.getIndex()) == 0) {
          // An index past the end writes nothing, so the result is a copy of the input array.
          if (index && index->uge(count))
            return assign(inject, expr(inject.getInput()));
          int64_t low = int64_t(index ? index->getZExtValue() : 0) * element;
          // The array is put together from the part above the element, the new element and the
          // part below. For four 8-bit elements and index 1 this is `{array[31:16], element,
          // array[7:0]}`; at either end the empty part is dropped.
          return assign(inject, concat({bits(inject.getInput(), low + element,
                                             total - low - element),
                                        expr(inject.getElement()),
                                        bits(inject.getInput(), 0, low)}));
        }
        std::string array = expr(inject.getInput());
        std::string write;
        if (count == 1) {
          // With one element, the only index in range replaces the whole array. The guard below
          // still handles the others.
          write = expr(inject.getElement());
        } else {
          std::string offset =
              "(" + elementOffset(inject.getIndex(), element) + ")";
          // A Verilog expression cannot assign a variable slice, so the element's bits are cleared
          // with a shifted mask and the new ones put in with OR. For 8-bit elements in a 32-bit
          // array and index 2, the mask 255 moves up by 16 and clears bits 23 to 16.
          APInt mask = APInt::getLowBitsSet(total, element);
          write = "(" + array + " & ~(" + literal(mask) + " << " + offset +
                  ")) | (" +
                  concat({zeros(total - element), expr(inject.getElement())}) +
                  " << " + offset + ")";
        }
        std::string guard = inRangeGuard(inject.getIndex(), count);
        // The condition operator binds more loosely than `|`, so the whole masked write becomes
        // its true branch without further parentheses.
        if (!guard.empty())
          write = "(" + guard + ") ? " + write + " : " + array;
        assign(inject, write);
      })
      .Case<hw::ArrayCreateOp>([&](hw::ArrayCreateOp create) {
        assign(create, concatOf(create.getInputs()));
      })
      .Case<hw::ArrayConcatOp>([&](hw::ArrayConcatOp cat) {
        assign(cat, concatOf(cat.getInputs()));
      })
      .Case<hw::StructCreateOp>([&](hw::StructCreateOp create) {
        assign(create, concatOf(create.getFields()));
      })
      .Case<hw::StructExtractOp>([&](hw::StructExtractOp extract) {
        auto type = cast<hw::StructType>(
            hw::getCanonicalType(extract.getInput().getType()));
        unsigned field = extract.getFieldIndex();
        // Fields are laid out from the most significant end, so a field's low bit is the total
        // width of the fields after it. With widths 4, 3 and 1, the middle field has low bit 1 and
        // is read as `[3:1]`.
        int64_t low = 0;
        for (const hw::FieldInfo &later :
             type.getElements().drop_front(field + 1))
          low += widthOf(later.type);
        assign(extract, bits(extract.getInput(), low, width(extract)));
      })
      .Case<hw::StructInjectOp>([&](hw::StructInjectOp inject) {
        auto type = cast<hw::StructType>(
            hw::getCanonicalType(inject.getInput().getType()));
        unsigned field = inject.getFieldIndex();
        int64_t low = 0;
        for (const hw::FieldInfo &later :
             type.getElements().drop_front(field + 1))
          low += widthOf(later.type);
        int64_t fieldWidth = width(inject.getNewValue());
        int64_t total = width(inject);
        // The neighbouring fields are copied as two runs of bits around the new value. With field
        // widths 4, 3 and 1 and the middle field replaced, this gives `{s[7:4], value, s[0]}`.
        assign(inject, concat({bits(inject.getInput(), low + fieldWidth,
                                    total - low - fieldWidth),
                               expr(inject.getNewValue()),
                               bits(inject.getInput(), 0, low)}));
      })
      .Case<hw::UnionCreateOp>([&](hw::UnionCreateOp create) {
        int64_t total = width(create);
        int64_t fieldWidth = width(create.getInput());
        // A union is as wide as the result type says, with the chosen field in its low bits and
        // zeros above: a 3-bit field in an 8-bit union gives `{5'd0, x}`. The extract case reads
        // from bit 0 to match.
        assign(create, concat({total > fieldWidth ? zeros(total - fieldWidth)
                                                  : std::string(),
                               expr(create.getInput())}));
      })
      .Case<hw::UnionExtractOp>([&](hw::UnionExtractOp extract) {
        assign(extract, bits(extract.getInput(), 0, width(extract)));
      })
      .Case<seq::ToClockOp>([&](seq::ToClockOp toClock) {
        // Without a wire there is nothing to assign; registers on this clock name the op's input
        // in their event list through resolveClock().
        if (clockWires.contains(toClock.getResult()))
          assign(toClock, expr(toClock.getInput()));
      })
      .Case<seq::ClockInverterOp>([&](seq::ClockInverterOp inverter) {
        // The input can be read by name because markClockWires() marks the input of each inverter
        // it marks.
        if (clockWires.contains(inverter.getResult()))
          assign(inverter, "~" + nameOf(inverter.getInput()));
      })
      .Case<seq::FirRegOp>([&](seq::FirRegOp reg) { emitRegister(reg); })
      .Case<seq::LatchOp>([&](seq::LatchOp latch) { emitLatch(latch); })
      .Case<hw::OutputOp>([&](hw::OutputOp output) {
        // The index counts zero-width outputs too, in line with the port list in emit(). If output
        // 0 has no width and output 1 has 8 bits, the only port is `out1`.
        for (auto [index, value] : llvm::enumerate(output.getOutputs()))
          if (width(value) > 0)
            statements += "  assign out" + std::to_string(index) + " = " +
                          expr(value) + ";\n";
      });
}

void ModuleEmitter::emit(raw_ostream &os) {
  // This order is required: assignNames() reads the set of clock wires, and everything after it
  // reads the names.
  markClockWires();
  assignNames();
  Block *body = module.getBodyBlock();

  // Wires first, in the order of their ops, registers and latches as regs.
  for (Operation &op : body->getOperations()) {
    // emitRegister() and emitLatch() declare their own results as `reg`, so declaring them here as
    // well would produce the same name twice.
    if (isa<hw::ConstantOp, seq::FirRegOp, seq::LatchOp, hw::OutputOp>(op))
      continue;
    for (Value result : op.getResults())
      if (valueNames.count(result))
        declare(result, "wire");
  }
  // Must be complete before anything is printed, since even the last op can still add a
  // declaration.
  for (Operation &op : body->getOperations())
    emitOp(&op);

  struct Port {
    const char *direction;
    std::string range;
    std::string name;
  };
  SmallVector<Port> ports;
  // Zero-width inputs are left out of the port list, just as expr() leaves them out of
  // expressions.
  for (BlockArgument arg : body->getArguments())
    if (width(arg) > 0)
      ports.push_back({"input ", rangeOf(width(arg)), valueNames.lookup(arg)});
  // Output names were claimed first, so out<i> is taken by nothing else.
  for (auto [index, type] :
       llvm::enumerate(module.getModuleType().getResults()))
    if (widthOf(type) > 0)
      ports.push_back(
          {"output", rangeOf(widthOf(type)), "out" + std::to_string(index)});

  os << "module " << verilogName;
  // A module without ports is written with no parentheses, as `module name;`.
  if (ports.empty()) {
    os << ";\n";
  } else {
    // The widest range sets the column in which port names start. Next to `[31:0]`, the shorter
    // `[7:0]` is followed by two spaces instead of one, and a scalar port gets blanks. If all
    // ports are scalars, the column is left out.
    size_t rangeWidth = 0;
    for (const Port &port : ports)
      rangeWidth = std::max(rangeWidth, port.range.size());
    os << "(\n";
    for (auto [index, port] : llvm::enumerate(ports)) {
      os << "  " << port.direction << " wire ";
      if (rangeWidth)
        os << port.range
           << std::string(rangeWidth - port.range.size() + 1, ' ');
      // Verilog allows no comma after the last port.
      os << port.name << (index + 1 == ports.size() ? "\n" : ",\n");
    }
    os << ");\n";
  }
  os << declarations;
  if (!declarations.empty() && !statements.empty())
    os << "\n";
  os << statements << "endmodule\n";
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

LogicalResult korvel::exportVerilog(ModuleOp top, raw_ostream &os) {
  SmallVector<hw::HWModuleOp> modules;
  bool anyFailed = false;
  for (Operation &op : top.getBody()->getOperations())
    if (auto module = dyn_cast<hw::HWModuleOp>(op)) {
      // The check stands on the left of no short-circuit: it runs for each module even after one
      // has failed, so a single run reports the first problem of every module that has one.
      anyFailed |= failed(checkExportable(module));
      modules.push_back(module);
    }
  // Nothing is written unless every module can be.
  if (anyFailed)
    return failure();

  // Module names share one scope of their own, separate from the names inside each module. Two
  // symbols that become the same identifier are told apart by a suffix, in the order of the
  // modules.
  Namespace moduleNames;
  for (auto [index, module] : llvm::enumerate(modules)) {
    if (index)
      os << "\n";
    ModuleEmitter(module, moduleNames.claim(module.getSymName())).emit(os);
  }
  return success();
}

void korvel::registerExportVerilogTranslation() {
  // A function-local static, so the translation is registered once, on the first call, however
  // often the function is called.
  static TranslateFromMLIRRegistration registration(
      "export-verilog", "write every hw.module as a Verilog-2005 module",
      [](ModuleOp module, raw_ostream &os) {
        return exportVerilog(module, os);
      },
      [](DialectRegistry &registry) {
        // Dialects that cannot be exported are registered too, so that input containing them can
        // be parsed and then refused by checkExportable() with a message about the op.
        registry.insert<hw::HWDialect, comb::CombDialect, seq::SeqDialect,
                        vesk::VESKDialect, func::FuncDialect,
                        cf::ControlFlowDialect, scf::SCFDialect,
                        arith::ArithDialect>();
      });
}
