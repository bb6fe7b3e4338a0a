#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace degrees::testing {

struct Separator {
  std::string_view name;
  std::string_view text;
};

// The question mark and the two-byte Arabic separator are there so that a hard-coded full stop or
// comma anywhere in the code fails a test.
inline constexpr std::array kSeparators{
    Separator{"full_stop", "."},
    Separator{"comma", ","},
    Separator{"question_mark", "?"},
    Separator{"arabic_decimal_separator", "\u066B"},
};

// Tables are written with a full stop as the separator; this rewrites one for `separator`.
inline std::string WithSeparator(std::string_view fullStopText, std::string_view separator) {
  std::string text;
  for (const char c : fullStopText) {
    if (c == '.') {
      text += separator;
    } else {
      text += c;
    }
  }
  return text;
}

inline std::ostream& operator<<(std::ostream& out, const Separator& separator) {
  return out << separator.name;
}

}  // namespace degrees::testing
