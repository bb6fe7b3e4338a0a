#include "conversion/number_symbols.h"

#include <cstddef>

#include "conversion/unicode_text.h"

namespace degrees {
namespace {

constexpr int kDigitCount = 10;

// A run of ten digits must be ten characters: not past the last code point, not into the
// surrogates.
bool IsDigitRun(char32_t zero) {
  const char32_t nine = zero + kDigitCount - 1;
  const bool touchesSurrogates = nine >= 0xD800 && zero <= 0xDFFF;
  return zero <= 0x10FFFF - (kDigitCount - 1) && !touchesSurrogates;
}

std::string_view WithoutBidiMarks(std::string_view text) {
  text = SkipBidiMarks(text);
  while (!text.empty()) {
    const CodePoint last = LastCodePoint(text);
    if (!IsBidiMark(last.value)) {
      break;
    }
    text.remove_suffix(last.length);
  }
  return text;
}

}  // namespace

NumberSymbols::NumberSymbols() : NumberSymbols(".", U'0', "-") {}

NumberSymbols::NumberSymbols(std::string_view decimalSeparator, char32_t zeroDigit,
                             std::string_view minusSign)
    : decimalSeparator_(decimalSeparator.empty() ? "." : decimalSeparator),
      readsFullStop_(static_cast<unsigned char>(decimalSeparator_.front()) >= 0x80),
      zeroDigit_(IsDigitRun(zeroDigit) ? zeroDigit : U'0'),
      minusSign_(minusSign.empty() ? "-" : minusSign),
      bareMinusSign_(WithoutBidiMarks(minusSign_)) {
  for (int value = 0; value < kDigitCount; ++value) {
    AppendUtf8(digits_.at(static_cast<std::size_t>(value)),
               zeroDigit_ + static_cast<char32_t>(value));
  }
}

std::string_view NumberSymbols::Digit(int value) const {
  return digits_.at(static_cast<std::size_t>(value));
}

}  // namespace degrees
