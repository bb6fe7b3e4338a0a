#include "conversion/convert_text.h"

#include <cfenv>
#include <cmath>

#include "conversion/number_text.h"

namespace degrees {

std::optional<std::string> ConvertText(std::string_view text, const ConversionDirection& direction,
                                       std::string_view decimalSeparator) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const std::optional<double> value = ParseNumber(text, decimalSeparator);
  if (!value) {
    return std::nullopt;
  }
  // The compiler knows nothing of the flags and would move the rule's arithmetic past the test;
  // a volatile store holds it in place. The finiteness test catches whatever the flags miss.
  const volatile double heldResult = direction.rule(*value);
  const double result = heldResult;
  if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0 || !std::isfinite(result)) {
    return std::nullopt;
  }
  std::string answer = FormatNumber(result, decimalSeparator);
  answer += direction.suffix;
  return answer;
}

}  // namespace degrees
