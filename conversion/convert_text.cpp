#include "conversion/convert_text.h"

#include <cfenv>
#include <cmath>

#include "conversion/number_formatting.h"
#include "conversion/number_parsing.h"

namespace degrees {

std::optional<std::string> ConvertText(std::string_view text, const ConversionDirection& direction,
                                       const NumberSymbols& symbols) {
  // The flags are sticky: cleared before the number is read, so that only this conversion's own
  // arithmetic raises them, and tested after the rule. Clearing saves and loads the whole x87
  // environment, half the time of a conversion, and is needed only when a flag is up; testing
  // reads two status words.
  constexpr int kCheckedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  if (std::fetestexcept(kCheckedFlags) != 0) {
    std::feclearexcept(kCheckedFlags);
  }
  const std::optional<double> value = ParseNumber(text, symbols);
  if (!value) {
    return std::nullopt;
  }
  // The compiler knows nothing of the flags and would move the rule's arithmetic past their
  // test; a volatile store holds it in place.
  const volatile double result = direction.rule(*value);
  if (std::fetestexcept(kCheckedFlags) != 0 || !std::isfinite(result)) {
    return std::nullopt;
  }
  // Room for the longest number and the suffix, so that the answer is allocated once: four bytes,
  // as a locale's own digits may take, for each digit shown and seven characters more (a sign,
  // the separator, "E-" and three exponent digits).
  constexpr auto kLongestNumber = static_cast<std::size_t>(kSignificantDigits + 7) * 4;
  std::string answer;
  answer.reserve(kLongestNumber + direction.suffix.size());
  AppendNumber(answer, result, symbols);
  answer += direction.suffix;
  return answer;
}

}  // namespace degrees
