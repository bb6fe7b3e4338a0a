#include "conversion/number_formatting.h"

#include <array>
#include <charconv>
#include <cmath>

namespace degrees {

void AppendNumber(std::string& text, double value, const NumberSymbols& symbols) {
  if (!std::isfinite(value)) {
    return;  // no number text: conversions never get here with such a value
  }
  // Room for the longest text: a sign, the first digit, the full stop, the other digits, "e-"
  // and three exponent digits.
  std::array<char, kSignificantDigits + 7> buffer;    // NOLINT(*-member-init): to_chars writes it
  const double written = value == 0.0 ? 0.0 : value;  // negative zero is written "0"
  // The text printf's %.*G writes, with a small e.
  const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), written,
                                        std::chars_format::general, kSignificantDigits)
                              .ptr;
  const bool ownDigits = symbols.HasOwnDigits();
  // Only the number's own sign is the locale's; the exponent's stays ASCII, after the E.
  for (const char* c = buffer.data(); c != end; ++c) {
    if (*c == '.') {
      text += symbols.DecimalSeparator();
    } else if (*c == 'e') {
      text += 'E';
    } else if (ownDigits && *c == '-' && c == buffer.data()) {
      text += symbols.MinusSign();
    } else if (ownDigits && *c >= '0' && *c <= '9') {
      text += symbols.Digit(*c - '0');
    } else {
      text += *c;
    }
  }
}

std::string FormatNumber(double value, const NumberSymbols& symbols) {
  std::string text;
  AppendNumber(text, value, symbols);
  return text;
}

}  // namespace degrees
