// Fuzzes the conversion of a box text. The first byte picks the locale's number symbols; the
// rest is the box text, converted in every direction. Beyond not crashing, every input must satisfy
// the properties below, each checked against something other than the code under test: a grammar
// written apart from the parser, the C library's UTF-8 decoder, strtod, strtold and printf. Which
// characters are digits and which are drawn as nothing it takes from the same Unicode tables as
// the parser, searched here on its own; unicode_tables_test holds the tables to Qt's data.

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cuchar>
#include <cwchar>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/convert_text.h"
#include "conversion/number_formatting.h"
#include "conversion/number_parsing.h"
#include "conversion/number_symbols.h"
#include "conversion/unicode_tables.h"

namespace {

using degrees::ConversionDirection;
using degrees::NumberSymbols;

// The symbols a locale can hand in; the first four have ASCII digits. An input's first byte picks
// a set by its place, and the committed seeds were written for these places: a new set goes at
// the end. Every input runs in every direction, so that a direction added to kEveryDirection is
// fuzzed from every seed and moves none.
const std::array<NumberSymbols, 8> kSymbolSets{
    NumberSymbols(".", U'0', "-"),
    NumberSymbols(",", U'0', "-"),
    NumberSymbols("?", U'0', "-"),
    NumberSymbols("\u066B", U'0', "-"),
    NumberSymbols("\u066B", U'\u06F0', "\u200E\u2212"),
    NumberSymbols("\u066B", U'\u0660', "\u061C-"),
    NumberSymbols(".", U'\u09E6', "-"),
    NumberSymbols("?", U'\uFF10', "\u2012\u2012"),
};

[[noreturn]] void Fail(const char* property, std::string_view text, const NumberSymbols& symbols,
                       const ConversionDirection& direction) {
  std::cerr << "property broken: " << property << "\ntext: \"" << text.substr(0, 200) << "\" ("
            << text.size() << " bytes)\nseparator: \"" << symbols.DecimalSeparator()
            << "\", zero U+" << std::hex << static_cast<std::uint32_t>(symbols.ZeroDigit())
            << ", minus \"" << symbols.MinusSign() << "\"\ndirection: the one to \""
            << direction.suffix << "\"" << std::endl;
  std::abort();
}

// The full stops that input methods type, read where the full stop is.
constexpr std::array<std::string_view, 3> kInputMethodFullStops{"\uFF0E", "\u3002", "\uFF61"};

// What a piece of text is to the grammar.
enum class Token { Blank, Bidi, Sign, Digit, Separator, E, Other };

struct Piece {
  Token token;
  std::size_t length;
  char c;         // the C form of a sign, digit or separator: '-', '+', '0'-'9', '.'
  char32_t zero;  // a digit's zero, which names its run of ten; 0 for anything else
};

// One code point by the C library's UTF-8 decoder, or nothing for a malformed sequence.
std::optional<std::pair<char32_t, std::size_t>> Decode(std::string_view text) {
  std::mbstate_t state{};
  char32_t character = 0;
  const std::size_t length = std::mbrtoc32(&character, text.data(), text.size(), &state);
  if (length == 0) {
    return std::pair<char32_t, std::size_t>{U'\0', 1};  // a NUL byte
  }
  if (length > text.size()) {
    return std::nullopt;
  }
  return std::pair<char32_t, std::size_t>{character, length};
}

bool IsUnicodeWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return false;
  }
}

// A control or format character, by a plain walk through the ranges.
bool IsControlOrFormat(char32_t c) {
  return std::ranges::any_of(
      degrees::unicode_tables::kControlAndFormatCharacters,
      [c](const auto& range) { return c >= range.first && c <= range.last; });
}

// The zero of the run of ten decimal digits that `c` is one of, by a plain walk.
std::optional<char32_t> ScriptZero(char32_t c) {
  for (const char32_t zero : degrees::unicode_tables::kDigitZeros) {
    if (c >= zero && c <= zero + 9) {
      return zero;
    }
  }
  return std::nullopt;
}

std::string_view Bare(std::string_view minus) {
  for (const std::string_view mark : {"\u200E", "\u200F", "\u061C"}) {
    while (minus.starts_with(mark)) {
      minus.remove_prefix(mark.size());
    }
    while (minus.ends_with(mark)) {
      minus.remove_suffix(mark.size());
    }
  }
  return minus;
}

Piece Classify(std::string_view rest, const NumberSymbols& symbols) {
  const std::string_view bareMinus = Bare(symbols.MinusSign());
  const std::string_view separator = symbols.DecimalSeparator();
  if (rest.starts_with(separator)) {
    return {Token::Separator, separator.size(), '.', 0};
  }
  const bool readsFullStop =
      separator == "." || static_cast<unsigned char>(separator.front()) >= 0x80;
  if (rest.front() == '.' && readsFullStop) {
    return {Token::Separator, 1, '.', 0};
  }
  // The full-width and the ideographic full stops, the latter also half-width.
  for (const std::string_view fullStop : kInputMethodFullStops) {
    if (rest.starts_with(fullStop) && readsFullStop) {
      return {Token::Separator, fullStop.size(), '.', 0};
    }
  }
  if (!bareMinus.empty() && rest.starts_with(bareMinus)) {
    return {Token::Sign, bareMinus.size(), '-', 0};
  }
  const auto decoded = Decode(rest);
  if (!decoded) {
    return {Token::Other, 1, 0, 0};
  }
  const auto [c, length] = *decoded;
  const char32_t zero = symbols.ZeroDigit();
  if (c >= zero && c <= zero + 9) {
    return {Token::Digit, length, static_cast<char>('0' + (c - zero)), zero};
  }
  if (const std::optional<char32_t> scriptZero = ScriptZero(c)) {
    return {Token::Digit, length, static_cast<char>('0' + (c - *scriptZero)), *scriptZero};
  }
  // The prolonged sound mark, and its half-width form, that Japanese input methods type.
  if (c == U'-' || c == U'\u2212' || c == U'\uFF0D' || c == U'\u30FC' || c == U'\uFF70') {
    return {Token::Sign, length, '-', 0};
  }
  if (c == U'+' || c == U'\uFF0B') {
    return {Token::Sign, length, '+', 0};
  }
  if (c == U'e' || c == U'E') {
    return {Token::E, 1, 'e', 0};
  }
  if (c == U'\u200E' || c == U'\u200F' || c == U'\u061C') {
    return {Token::Bidi, length, 0, 0};
  }
  if (IsUnicodeWhiteSpace(c) || IsControlOrFormat(c)) {
    return {Token::Blank, length, 0, 0};
  }
  return {Token::Other, length, 0, 0};
}

// The documented grammar as a state machine, written apart from the parser:
//   blank* [sign] (digit+ [sep digit*] | sep digit+) [(e|E) [sign] digit+] blank*
//   sign = bidi* (+|-|U+2212|U+FF0B|U+FF0D|U+30FC|U+FF70|the locale's minus) bidi*,
//   blank = White_Space, Cc or Cf (the bidi marks among them),
// with all digits from one run of ten. The C form of an accepted text, for strtod, or nothing.
std::optional<std::string> MatchGrammar(std::string_view text, const NumberSymbols& symbols) {
  enum class State {
    LeadingBlanks,
    AfterSign,
    Integer,
    BareSeparator,
    Fraction,
    AfterE,
    BidiAfterE,
    AfterExponentSign,
    Exponent,
    TrailingBlanks,
  };
  State state = State::LeadingBlanks;
  std::optional<char32_t> digitSet;
  std::string cForm;
  while (!text.empty()) {
    const Piece piece = Classify(text, symbols);
    text.remove_prefix(piece.length);
    const Token t = piece.token;
    const bool digit = t == Token::Digit;
    const bool blank = t == Token::Blank || t == Token::Bidi;
    if (digit) {
      if (digitSet && *digitSet != piece.zero) {
        return std::nullopt;
      }
      digitSet = piece.zero;
    }
    std::optional<State> next;
    switch (state) {
      case State::LeadingBlanks:
        next = blank                   ? State::LeadingBlanks
               : t == Token::Sign      ? State::AfterSign
               : digit                 ? State::Integer
               : t == Token::Separator ? std::optional(State::BareSeparator)
                                       : std::nullopt;
        break;
      case State::AfterSign:
        next = t == Token::Bidi        ? State::AfterSign
               : digit                 ? State::Integer
               : t == Token::Separator ? std::optional(State::BareSeparator)
                                       : std::nullopt;
        break;
      case State::Integer:
        next = digit                   ? State::Integer
               : t == Token::Separator ? State::Fraction
               : t == Token::E         ? State::AfterE
               : blank                 ? std::optional(State::TrailingBlanks)
                                       : std::nullopt;
        break;
      case State::BareSeparator:
        next = digit ? std::optional(State::Fraction) : std::nullopt;
        break;
      case State::Fraction:
        next = digit           ? State::Fraction
               : t == Token::E ? State::AfterE
               : blank         ? std::optional(State::TrailingBlanks)
                               : std::nullopt;
        break;
      case State::AfterE:
        next = t == Token::Bidi   ? State::BidiAfterE
               : t == Token::Sign ? State::AfterExponentSign
               : digit            ? std::optional(State::Exponent)
                                  : std::nullopt;
        break;
      case State::BidiAfterE:
        next = t == Token::Bidi   ? State::BidiAfterE
               : t == Token::Sign ? std::optional(State::AfterExponentSign)
                                  : std::nullopt;
        break;
      case State::AfterExponentSign:
        next = t == Token::Bidi ? State::AfterExponentSign
               : digit          ? std::optional(State::Exponent)
                                : std::nullopt;
        break;
      case State::Exponent:
        next = digit   ? State::Exponent
               : blank ? std::optional(State::TrailingBlanks)
                       : std::nullopt;
        break;
      case State::TrailingBlanks:
        next = blank ? std::optional(State::TrailingBlanks) : std::nullopt;
        break;
    }
    if (!next) {
      return std::nullopt;
    }
    state = *next;
    if (piece.c != 0) {
      cForm += piece.c;
    }
  }
  const bool accepting = state == State::Integer || state == State::Fraction ||
                         state == State::Exponent || state == State::TrailingBlanks;
  return accepting ? std::optional(cForm) : std::nullopt;
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C form of an answer's number, or nothing where it is not written in the locale's symbols:
// its own digits alone where it has them, its minus sign before a negative number there and the
// hyphen-minus elsewhere, its separator.
std::optional<std::string> AnswerInCForm(std::string_view number, const NumberSymbols& symbols) {
  std::string cForm;
  const bool ownDigits = symbols.ZeroDigit() != U'0';
  const std::string_view minus = ownDigits ? symbols.MinusSign() : "-";
  if (number.starts_with(minus)) {
    cForm += '-';
    number.remove_prefix(minus.size());
  }
  bool afterE = false;
  while (!number.empty()) {
    if (number.starts_with(symbols.DecimalSeparator())) {
      cForm += '.';
      number.remove_prefix(symbols.DecimalSeparator().size());
      continue;
    }
    if (number.front() == 'E' || (afterE && (number.front() == '+' || number.front() == '-'))) {
      afterE = true;
      cForm += number.front();
      number.remove_prefix(1);
      continue;
    }
    const auto decoded = Decode(number);
    if (!decoded) {
      return std::nullopt;
    }
    const auto [c, length] = *decoded;
    const char32_t zero = symbols.ZeroDigit();
    if (c < zero || c > zero + 9) {
      return std::nullopt;
    }
    cForm += static_cast<char>('0' + (c - zero));
    number.remove_prefix(length);
  }
  return cForm;
}

// The C form of an answer's number: [-] digit+ [. digit+] [E (+|-) digit digit+], at most
// kSignificantDigits significant digits, no trailing zero after the full stop, never "-0".
bool HasAnswerShape(std::string_view number) {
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
  if (i < number.size() && number[i] == '.') {
    ++i;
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
  return i == number.size() && significant <= degrees::kSignificantDigits && number != "-0";
}

std::string SwapStopAndComma(std::string_view text) {
  std::string swapped(text);
  for (char& c : swapped) {
    c = c == '.' ? ',' : c == ',' ? '.' : c;
  }
  return swapped;
}

// printf's text in the locale's symbols, as the answer must write it.
std::string InSymbols(std::string_view printed, const NumberSymbols& symbols) {
  const bool ownDigits = symbols.ZeroDigit() != U'0';
  std::string text;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const char c = printed[i];
    if (c == '.') {
      text += symbols.DecimalSeparator();
    } else if (c == '-' && i == 0 && ownDigits) {
      text += symbols.MinusSign();
    } else if (IsDigit(c)) {
      text += symbols.Digit(c - '0');
    } else {
      text += c;
    }
  }
  return text;
}

void CheckOneInput(std::string_view text, const ConversionDirection& direction,
                   const NumberSymbols& symbols) {
  const std::optional<double> parsed = degrees::ParseNumber(text, symbols);
  std::optional<double> reference;
  if (const std::optional<std::string> cForm = MatchGrammar(text, symbols)) {
    // strtod in the "C" locale, whose numbers nothing here changes.
    const double value = std::strtod(cForm->c_str(), nullptr);
    if (std::isfinite(value)) {
      reference = value;
    }
  }
  if (parsed.has_value() != reference.has_value()) {
    Fail("parsing accepts exactly the grammar, less values too large for a double", text, symbols,
         direction);
  }
  if (parsed && !SameBits(*parsed, *reference)) {
    Fail("an accepted value is the reference value, bit for bit", text, symbols, direction);
  }

  const std::optional<std::string> answer = degrees::ConvertText(text, direction, symbols);
  const bool shouldConvert = parsed && std::isfinite(direction.rule(*parsed));
  if (answer.has_value() != shouldConvert) {
    Fail("conversion fails exactly when parsing fails or the result is not finite", text, symbols,
         direction);
  }
  if (!answer) {
    return;
  }
  if (!answer->ends_with(direction.suffix)) {
    Fail("the answer ends with the direction's suffix", text, symbols, direction);
  }
  const std::string_view number =
      std::string_view(*answer).substr(0, answer->size() - direction.suffix.size());
  const std::optional<std::string> numberInCForm = AnswerInCForm(number, symbols);
  if (!numberInCForm || !HasAnswerShape(*numberInCForm)) {
    Fail("the answer's number has the documented shape, in the locale's symbols", text, symbols,
         direction);
  }
  // strtold's long double holds every double and more digits than an answer shows, so it tells
  // whether the answer's text lies above the largest double.
  const bool aboveLargestDouble =
      std::fabs(std::strtold(numberInCForm->c_str(), nullptr)) > std::numeric_limits<double>::max();
  const std::optional<double> reread = degrees::ParseNumber(number, symbols);
  if (aboveLargestDouble ? reread.has_value()
                         : !reread || degrees::FormatNumber(*reread, symbols) != number) {
    Fail(
        "the answer reads back as a number written as the same text, but for a text above the "
        "largest double, which fails to read",
        text, symbols, direction);
  }
  // The C library's printf, in the "C" locale, rounds the rule's result on its own.
  const double exact = direction.rule(*reference);
  std::array<char, 64> printed{};
  const int length = std::snprintf(printed.data(), printed.size(), "%.*G",  // NOLINT: reference
                                   degrees::kSignificantDigits, exact == 0.0 ? 0.0 : exact);
  const std::string expected =
      InSymbols(std::string_view(printed.data(), static_cast<std::size_t>(length)), symbols);
  if (number != expected) {
    Fail("the answer is the rule's result rounded to the digits shown, as printf rounds it", text,
         symbols, direction);
  }
}

}  // namespace

// The C library's UTF-8 decoder is one of the references; numbers stay in the "C" locale.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    std::cerr << "convert_fuzzer: the C.UTF-8 locale is missing\n";
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t setIndex = data[0] % kSymbolSets.size();
  const NumberSymbols& symbols = kSymbolSets.at(setIndex);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer hands over bytes
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  for (const ConversionDirection* direction : degrees::kEveryDirection) {
    CheckOneInput(text, *direction, symbols);
  }

  // The full-stop and the comma symbols: swapping the two in the text swaps them in the answer.
  // An input method's full stop has no comma to swap with; only the full-stop symbols read it.
  if (setIndex <= 1 && std::ranges::none_of(kInputMethodFullStops, [text](std::string_view stop) {
        return text.find(stop) != std::string_view::npos;
      })) {
    const NumberSymbols& swappedSymbols = kSymbolSets.at(1 - setIndex);
    for (const ConversionDirection* direction : degrees::kEveryDirection) {
      const std::optional<std::string> answer = degrees::ConvertText(text, *direction, symbols);
      const std::optional<std::string> swapped =
          degrees::ConvertText(SwapStopAndComma(text), *direction, swappedSymbols);
      if (answer.has_value() != swapped.has_value() ||
          (answer && SwapStopAndComma(*answer) != *swapped)) {
        Fail("swapping full stop and comma in text and separator swaps them in the answer", text,
             symbols, *direction);
      }
    }
  }
  return 0;
}
