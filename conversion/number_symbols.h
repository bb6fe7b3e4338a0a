#pragma once

#include <array>
#include <string>
#include <string_view>

namespace degrees {

// How a locale writes a number: its decimal separator, its ten digits and its minus sign, each
// as UTF-8. The window takes them from the user's locale and hands them in; nothing in the
// conversion reads a locale of its own.
class NumberSymbols {
 public:
  // The C locale's: a full stop, the ASCII digits and the hyphen-minus.
  NumberSymbols();

  // `zeroDigit` is the locale's zero; the nine code points after it are its one to nine.
  // `minusSign` is written as the locale writes it, bidi marks included ("\u200E\u2212").
  // An empty separator or minus sign stands for the C locale's, and a zero whose nine
  // successors are not all characters for the ASCII zero.
  NumberSymbols(std::string_view decimalSeparator, char32_t zeroDigit, std::string_view minusSign);

  [[nodiscard]] std::string_view DecimalSeparator() const { return decimalSeparator_; }

  // Where the separator is not ASCII (U+066B), a full stop is read as one too: the C library
  // and many keyboards give it there, and those locales never group digits with it.
  [[nodiscard]] bool ReadsFullStopAsSeparator() const { return readsFullStop_; }

  // Whether the locale's digits are its own rather than the ASCII ones.
  [[nodiscard]] bool HasOwnDigits() const { return zeroDigit_ != U'0'; }
  [[nodiscard]] char32_t ZeroDigit() const { return zeroDigit_; }
  // The UTF-8 text of the locale's digit for `value`, 0 to 9.
  [[nodiscard]] std::string_view Digit(int value) const;

  // The minus sign as the locale writes it, and the same without the bidi marks around it, as
  // a reader compares it.
  [[nodiscard]] std::string_view MinusSign() const { return minusSign_; }
  [[nodiscard]] std::string_view BareMinusSign() const { return bareMinusSign_; }

 private:
  std::string decimalSeparator_;
  bool readsFullStop_;
  char32_t zeroDigit_;
  std::array<std::string, 10> digits_;
  std::string minusSign_;
  std::string bareMinusSign_;
};

}  // namespace degrees
