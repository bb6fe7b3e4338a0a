#include "conversion/convert_text.h"

#include <cfenv>
#include <cmath>

#include "conversion/number_text.h"

namespace degrees {

std::optional<std::string> ConvertText(std::string_view text, const ConversionDirection& direction,
                                       std::string_view decimalSeparator) {
  // Clearing the flags is slow next to the rest of a conversion, and they are nearly always
  // clear already; only the three the check tests matter.
  constexpr int kCheckedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  if (std::fetestexcept(kCheckedFlags) != 0) {
    std::feclearexcept(kCheckedFlags);
  }
  const std::optional<double> value = ParseNumber(text, decimalSeparator);
  if (!value) {
    return std::nullopt;
  }
  // The compiler knows nothing of the flags and would move the rule's arithmetic past the test;
  // a volatile store holds it in place. The finiteness test catches whatever the flags miss.
  const volatile double heldResult = direction.rule(*value);
  const double result = heldResult;
  if (std::fetestexcept(kCheckedFlags) != 0 || !std::isfinite(result)) {
    return std::nullopt;
  }
  // Room for the longest number and the suffix, so the answer is allocated once.
  constexpr std::size_t kLongestNumber = 32;
  std::string answer;
  answer.reserve(kLongestNumber + direction.suffix.size());
  AppendNumber(answer, result, decimalSeparator);
  answer += direction.suffix;
  return answer;
}

}  // namespace degrees
