//===- Stimulus.cpp - stimulus files and random stimulus -----------------===//

#include "Simulator.h"
#include "llvm/ADT/StringExtras.h"
#include <random>

using namespace korvel;
using namespace korvel::sim;
using llvm::APInt;
using llvm::StringRef;

// Reads an unsigned value in decimal, 0x hex or 0b binary. `value` is written only on success, so
// a failed parse leaves the caller's value alone.
static bool parseValue(StringRef text, unsigned width, APInt &value) {
  unsigned radix = 10;
  if (text.consume_front("0x") || text.consume_front("0X"))
    radix = 16;
  else if (text.consume_front("0b") || text.consume_front("0B"))
    radix = 2;
  if (text.empty())
    return false;
  // Digits are checked first because the APInt string constructor asserts on a character outside
  // its radix. This also rejects a sign.
  for (char c : text)
    if (!(radix == 16  ? llvm::isHexDigit(c)
          : radix == 2 ? (c == '0' || c == '1')
                       : llvm::isDigit(c)))
      return false;
  // Four bits per digit is enough for the largest radix, 16, so the parse cannot overflow before
  // the width check. For width 8, "255" is parsed in 13 bits with 8 active and fits; "256" has 9
  // active and is rejected rather than truncated.
  APInt parsed(std::max(1u, static_cast<unsigned>(text.size()) * 4 + 1), text,
               radix);
  if (parsed.getActiveBits() > width)
    return false;
  value = parsed.zextOrTrunc(width);
  return true;
}

// Stops at the first bad line with `error` set and no partial result. `warmUp` stays 0 for parsed
// files.
std::optional<Stimulus> sim::parseStimulus(StringRef text,
                                           llvm::ArrayRef<Port> inputs,
                                           std::string &error) {
  Stimulus stimulus;
  unsigned lineNo = 0;
  // Lets the first line use time 0, which would otherwise fail the strictly-increasing test
  // against the initial `lastTime`.
  bool haveTime = false;
  uint64_t lastTime = 0;
  llvm::SmallVector<StringRef> lines;
  text.split(lines, '\n');
  for (StringRef line : lines) {
    ++lineNo;
    auto fail = [&](const llvm::Twine &what) {
      error = ("stimulus line " + llvm::Twine(lineNo) + ": " + what).str();
      return std::nullopt;
    };
    // The comment goes before the trim, so a line holding only a comment becomes empty and is
    // skipped. A line that survives has at least one field, which makes `fields[0]` below valid.
    line = line.split('#').first.trim();
    if (line.empty())
      continue;
    llvm::SmallVector<StringRef> fields;
    line.split(fields, ' ', -1, /*KeepEmpty=*/false);
    StimulusLine entry;
    if (fields[0].getAsInteger(10, entry.timeNs))
      return fail("expected a time in ns, got '" + fields[0] + "'");
    if (haveTime && entry.timeNs <= lastTime)
      return fail("time " + llvm::Twine(entry.timeNs) +
                  " is not after the previous line's " + llvm::Twine(lastTime));
    haveTime = true;
    lastTime = entry.timeNs;
    for (StringRef field : llvm::drop_begin(fields)) {
      field = field.trim("\t\r");
      auto [name, valueText] = field.split('=');
      if (!field.contains('='))
        return fail("expected <input>=<value>, got '" + field + "'");
      auto it =
          llvm::find_if(inputs, [&](const Port &p) { return p.name == name; });
      if (it == inputs.end())
        return fail("no input named '" + name + "'");
      APInt value;
      if (!parseValue(valueText, it->width, value))
        return fail("'" + valueText + "' is not a value of " +
                    llvm::Twine(it->width) + " bits for '" + name + "'");
      entry.values.push_back(
          {static_cast<unsigned>(it - inputs.begin()), std::move(value)});
    }
    stimulus.lines.push_back(std::move(entry));
  }
  return stimulus;
}

namespace {
// Draws come straight from the engine with a modulo instead of a standard distribution, whose
// results vary between library implementations. Adding or reordering a draw changes the stimulus a
// given seed produces.
class Random {
public:
  explicit Random(uint64_t seed) : engine(seed) {}
  uint64_t next() { return engine(); }
  unsigned below(unsigned n) { return n ? next() % n : 0; }
  bool chance(unsigned percent) { return below(100) < percent; }
  /// A value of `width` bits, often one of the edge values.
  APInt value(unsigned width) {
    if (width == 0)
      return APInt::getZero(0);
    // Three of the eight outcomes are the edge values 0, all ones and 1; the other five fall
    // through to random bits.
    switch (below(8)) {
    case 0:
      return APInt::getZero(width);
    case 1:
      return APInt::getAllOnes(width);
    case 2:
      return APInt(width, 1);
    default:
      break;
    }
    APInt v = APInt::getZero(width);
    // Fills 64 bits per draw. A width of 100 takes 64 bits at position 0, then 36 at position 64,
    // where the draw has to be truncated to fit.
    for (unsigned low = 0; low < width; low += 64) {
      unsigned take = std::min(64u, width - low);
      v.insertBits(
          APInt(take, next(), /*isSigned=*/false, /*implicitTrunc=*/true), low);
    }
    return v;
  }

private:
  std::mt19937_64 engine;
};
} // namespace

// Lines are built by `dataLine` and `toggle` and appended by `emit`, which also records the new
// values in `current`. Since `toggle` inverts what `current` holds, a line must be emitted before
// the next one is built.
Stimulus sim::generateStimulus(llvm::ArrayRef<Port> inputs,
                               llvm::ArrayRef<bool> clockLike,
                               const RandomOptions &options) {
  Random random(options.seed);
  Stimulus stimulus;
  llvm::SmallVector<unsigned> clocks, data;
  for (unsigned i = 0; i < inputs.size(); ++i)
    (clockLike[i] ? clocks : data).push_back(i);
  llvm::SmallVector<APInt> current;
  for (auto &port : inputs)
    current.push_back(APInt::getZero(port.width));

  uint64_t time = options.periodNs;
  auto emit = [&](StimulusLine line) {
    line.timeNs = time;
    time += options.periodNs;
    for (auto &[index, value] : line.values)
      current[index] = value;
    stimulus.lines.push_back(std::move(line));
  };
  // With `all` set, each data input gets a value; otherwise each is included with a 50% chance.
  auto dataLine = [&](bool all) {
    StimulusLine line;
    for (unsigned i : data)
      if (all || random.chance(50)) {
        APInt v = random.value(inputs[i].width);
        // The warm-up must really change every input.
        if (all && inputs[i].width && v == current[i])
          v = ~v;
        line.values.push_back({i, v});
      }
    // A data slot that changes nothing would waste a step.
    if (line.values.empty() && !data.empty()) {
      unsigned i = data[random.below(data.size())];
      line.values.push_back({i, random.value(inputs[i].width)});
    }
    return line;
  };
  auto toggle = [&](unsigned i) {
    StimulusLine line;
    line.values.push_back({i, ~current[i]});
    return line;
  };

  // Finds the first reset at its active level. Inputs start at zero, so an active-low reset (level
  // 0) counts as active from the start, while -1 entries are passed over.
  auto activeReset = [&]() -> std::optional<unsigned> {
    for (auto [i, level] : llvm::enumerate(options.holdInReset))
      if (level >= 0 && current[i].getBoolValue() == (level == 1))
        return i;
    return std::nullopt;
  };

  // Warm-up: every data input changes, every clock-like input rises and
  // falls, each in a slot of its own.
  if (options.sameSlot) {
    StimulusLine first = dataLine(true);
    for (unsigned i : clocks)
      first.values.push_back({i, APInt::getAllOnes(inputs[i].width)});
    // Clock-like values were appended after the data, so sorting restores input order within the
    // line.
    llvm::sort(first.values,
               [](auto &a, auto &b) { return a.first < b.first; });
    if (!first.values.empty())
      emit(std::move(first));
    if (!clocks.empty()) {
      StimulusLine second = dataLine(false);
      for (unsigned i : clocks)
        second.values.push_back({i, APInt::getZero(inputs[i].width)});
      llvm::sort(second.values,
                 [](auto &a, auto &b) { return a.first < b.first; });
      emit(std::move(second));
    }
  } else {
    if (!data.empty())
      emit(dataLine(true));
    // The two toggles return the input to zero. One data input and two clock-like ones give 1 + 2
    // * 2 = 5 warm-up lines.
    for (unsigned i : clocks) {
      emit(toggle(i));
      emit(toggle(i));
    }
  }
  stimulus.warmUp = stimulus.lines.size();

  bool clockTurn = true;
  // Each pass emits exactly one line, even an empty one when there are no inputs, so the loop
  // ends. Outside same-slot mode, turns alternate between clock-like and data inputs; an active
  // reset takes over the data turn, while clock turns continue so that clocks can still tick
  // during reset.
  while (stimulus.lines.size() < options.steps) {
    StimulusLine line;
    if (options.sameSlot) {
      line = dataLine(false);
      for (unsigned i : clocks)
        if (random.chance(50))
          line.values.push_back({i, ~current[i]});
      llvm::sort(line.values,
                 [](auto &a, auto &b) { return a.first < b.first; });
    } else if (auto held = activeReset(); held && !clockTurn) {
      // Release the reset rather than change what it holds.
      line = toggle(*held);
    } else if (clocks.empty() || (!clockTurn && !data.empty())) {
      line = dataLine(false);
    } else {
      // The first clock-like input is most often the clock itself; the
      // others (resets, second clocks) toggle less often.
      unsigned pick = clocks.size() == 1 || random.chance(60)
                          ? clocks.front()
                          : clocks[1 + random.below(clocks.size() - 1)];
      line = toggle(pick);
    }
    clockTurn = !clockTurn;
    emit(std::move(line));
  }
  // The warm-up ignores `steps`, so 5 warm-up lines with `steps` at 3 are cut to 3 here.
  if (stimulus.lines.size() > options.steps)
    stimulus.lines.resize(options.steps);
  return stimulus;
}

// Writes the format `parseStimulus` reads: the header lines start with '#' and are skipped there,
// and the 0x prefix keeps hex digits from being read as decimal.
void sim::printStimulus(llvm::raw_ostream &os, const Stimulus &stimulus,
                        llvm::ArrayRef<Port> inputs,
                        llvm::ArrayRef<bool> clockLike) {
  os << "# clock-like inputs:";
  bool any = false;
  for (unsigned i = 0; i < inputs.size(); ++i)
    if (clockLike[i]) {
      os << " " << inputs[i].name;
      any = true;
    }
  if (!any)
    os << " none";
  os << "\n# warm-up: the first " << stimulus.warmUp << " lines\n";
  for (auto &line : stimulus.lines) {
    os << line.timeNs;
    for (auto &[index, value] : line.values) {
      llvm::SmallString<32> hex;
      value.toStringUnsigned(hex, 16);
      os << " " << inputs[index].name << "=0x" << llvm::StringRef(hex).lower();
    }
    os << "\n";
  }
}

// Outputs are labelled by position, not port name: an 8-bit 255 at time 20 prints as `20
// out0=0xff`. A zero-width output prints as 0x0.
void sim::printOutputLine(llvm::raw_ostream &os, uint64_t timeNs,
                          llvm::ArrayRef<APInt> values) {
  os << timeNs;
  for (auto [i, value] : llvm::enumerate(values)) {
    llvm::SmallString<32> hex;
    if (value.getBitWidth() == 0)
      hex = "0";
    else
      value.toStringUnsigned(hex, 16);
    os << " out" << i << "=0x" << llvm::StringRef(hex).lower();
  }
  os << "\n";
}
