// Fuzzes the conversion of a box text. The first byte picks the direction and the separator;
// the rest is the box text. Beyond not crashing, every input must satisfy the properties below,
// each checked against something other than the code under test.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/convert_text.h"
#include "conversion/number_text.h"

namespace {

using degrees::ConversionDirection;

constexpr std::array<std::string_view, 4> kSeparators{".", ",", "?", "\u066B"};

[[noreturn]] void Fail(const char* property, std::string_view text, std::string_view separator) {
  std::cerr << "property broken: " << property << "\ntext: \"" << text.substr(0, 200) << "\" ("
            << text.size() << " bytes)\nseparator: \"" << separator << "\"" << std::endl;
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The documented grammar as a state machine, written apart from the parser:
//   blanks* [+|-] (digit+ [sep digit*] | sep digit+) [(e|E) [+|-] digit+] blanks*
bool MatchesGrammar(std::string_view text, std::string_view separator) {
  enum class State {
    LeadingBlanks,
    AfterSign,
    Integer,
    BareSeparator,
    Fraction,
    AfterE,
    AfterExponentSign,
    Exponent,
    TrailingBlanks,
    Rejected
  };
  State state = State::LeadingBlanks;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool digit = IsDigit(c);
    const bool blank = IsBlank(c);
    const bool sign = c == '+' || c == '-';
    const bool exponent = c == 'e' || c == 'E';
    // Digits, signs, blanks and E are never part of a separator, so they are tested first.
    const bool atSeparator =
        !digit && !blank && !sign && !exponent && text.substr(i).starts_with(separator);
    const std::size_t length = atSeparator ? separator.size() : 1;
    switch (state) {
      case State::LeadingBlanks:
        state = blank         ? State::LeadingBlanks
                : sign        ? State::AfterSign
                : digit       ? State::Integer
                : atSeparator ? State::BareSeparator
                              : State::Rejected;
        break;
      case State::AfterSign:
        state = digit ? State::Integer : atSeparator ? State::BareSeparator : State::Rejected;
        break;
      case State::Integer:
        state = digit         ? State::Integer
                : atSeparator ? State::Fraction
                : exponent    ? State::AfterE
                : blank       ? State::TrailingBlanks
                              : State::Rejected;
        break;
      case State::BareSeparator:
        state = digit ? State::Fraction : State::Rejected;
        break;
      case State::Fraction:
        state = digit      ? State::Fraction
                : exponent ? State::AfterE
                : blank    ? State::TrailingBlanks
                           : State::Rejected;
        break;
      case State::AfterE:
        state = sign ? State::AfterExponentSign : digit ? State::Exponent : State::Rejected;
        break;
      case State::AfterExponentSign:
        state = digit ? State::Exponent : State::Rejected;
        break;
      case State::Exponent:
        state = digit ? State::Exponent : blank ? State::TrailingBlanks : State::Rejected;
        break;
      case State::TrailingBlanks:
        state = blank ? State::TrailingBlanks : State::Rejected;
        break;
      case State::Rejected:
        return false;
    }
    if (state == State::Rejected) {
      return false;
    }
    i += length;
  }
  return state == State::Integer || state == State::Fraction || state == State::Exponent ||
         state == State::TrailingBlanks;
}

// The C library's strtod in the "C" locale, which nothing here changes: a parser other than the
// one under test. Only called on texts the grammar accepts.
double ReferenceValue(std::string_view text, std::string_view separator) {
  std::string c;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(separator)) {
      c += '.';
      i += separator.size();
    } else {
      c += text[i];
      ++i;
    }
  }
  return std::strtod(c.c_str(), nullptr);
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The number text of an answer: [-] digit+ [sep digit+] [E (+|-) digit digit+], at most 15
// significant digits, no trailing zero after the separator, never "-0".
bool HasAnswerShape(std::string_view number, std::string_view separator) {
  std::size_t i = 0;
  if (i < number.size() && number[i] == '-') {
    ++i;
  }
  int significant = 0;
  bool seenNonZero = false;
  std::size_t integerDigits = 0;
  for (; i < number.size() && IsDigit(number[i]); ++i, ++integerDigits) {
    seenNonZero = seenNonZero || number[i] != '0';
    significant += seenNonZero ? 1 : 0;
  }
  if (integerDigits == 0) {
    return false;
  }
  if (number.substr(i).starts_with(separator)) {
    i += separator.size();
    const std::size_t fractionStart = i;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      seenNonZero = seenNonZero || number[i] != '0';
      significant += seenNonZero ? 1 : 0;
    }
    if (i == fractionStart || number[i - 1] == '0') {
      return false;
    }
  }
  if (i < number.size() && number[i] == 'E') {
    ++i;
    if (i >= number.size() || (number[i] != '+' && number[i] != '-')) {
      return false;
    }
    ++i;
    const std::size_t exponentStart = i;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
    }
    if (i - exponentStart < 2) {
      return false;
    }
  }
  return i == number.size() && significant <= 15 && number != "-0";
}

std::string SwapStopAndComma(std::string_view text) {
  std::string swapped(text);
  for (char& c : swapped) {
    c = c == '.' ? ',' : c == ',' ? '.' : c;
  }
  return swapped;
}

void CheckOneInput(std::string_view text, const ConversionDirection& direction,
                   std::string_view separator) {
  const std::optional<double> parsed = degrees::ParseNumber(text, separator);
  const bool grammatical = MatchesGrammar(text, separator);
  std::optional<double> reference;
  if (grammatical) {
    const double value = ReferenceValue(text, separator);
    if (std::isfinite(value)) {
      reference = value;
    }
  }
  if (parsed.has_value() != reference.has_value()) {
    Fail("parsing accepts exactly the grammar, less values too large for a double", text,
         separator);
  }
  if (parsed && !SameBits(*parsed, *reference)) {
    Fail("an accepted value is the reference value, bit for bit", text, separator);
  }

  const std::optional<std::string> answer = degrees::ConvertText(text, direction, separator);
  const bool shouldConvert = parsed && std::isfinite(direction.rule(*parsed));
  if (answer.has_value() != shouldConvert) {
    Fail("conversion fails exactly when parsing fails or the result is not finite", text,
         separator);
  }
  if (!answer) {
    return;
  }
  if (!answer->ends_with(direction.suffix)) {
    Fail("the answer ends with the direction's suffix", text, separator);
  }
  const std::string_view number =
      std::string_view(*answer).substr(0, answer->size() - direction.suffix.size());
  if (!HasAnswerShape(number, separator)) {
    Fail("the answer's number has the documented shape", text, separator);
  }
  const std::optional<double> reread = degrees::ParseNumber(number, separator);
  if (!reread || degrees::FormatNumber(*reread, separator) != number) {
    Fail("formatting what parsing gives back from the answer returns the same text", text,
         separator);
  }
  // The C library's printf, in the "C" locale, rounds the rule's result to 15 digits on its own.
  const double exact = direction.rule(*reference);
  std::array<char, 64> printed{};
  const int length = std::snprintf(printed.data(), printed.size(), "%.15G",  // NOLINT: reference
                                   exact == 0.0 ? 0.0 : exact);
  std::string expected;
  for (const char c : std::string_view(printed.data(), static_cast<std::size_t>(length))) {
    if (c == '.') {
      expected += separator;
    } else {
      expected += c;
    }
  }
  if (number != expected) {
    Fail("the answer is the rule's result rounded to 15 digits, as printf rounds it", text,
         separator);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const ConversionDirection& direction =
      (data[0] & 1U) != 0 ? degrees::kFahrenheitToCelsius : degrees::kCelsiusToFahrenheit;
  const std::string_view separator = kSeparators.at((data[0] >> 1U) % kSeparators.size());
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer hands over bytes
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  CheckOneInput(text, direction, separator);

  if (separator == "." || separator == ",") {
    const std::string swappedSeparator = SwapStopAndComma(separator);
    const std::optional<std::string> answer = degrees::ConvertText(text, direction, separator);
    const std::optional<std::string> swapped =
        degrees::ConvertText(SwapStopAndComma(text), direction, swappedSeparator);
    if (answer.has_value() != swapped.has_value() ||
        (answer && SwapStopAndComma(*answer) != *swapped)) {
      Fail("swapping full stop and comma in text and separator swaps them in the answer", text,
           separator);
    }
  }
  return 0;
}
