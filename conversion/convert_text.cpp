#include "conversion/convert_text.h"

#include <cfenv>
#include <cmath>

#include "conversion/number_formatting.h"
#include "conversion/number_parsing.h"

namespace degrees {
namespace {

// The direction's rule applied to the number in the text, or nothing when the text is not one.
std::optional<double> ApplyRule(std::string_view text, const ConversionDirection& direction,
                                const NumberSymbols& symbols) {
  const std::optional<double> value = ParseNumber(text, symbols);
  if (!value) {
    return std::nullopt;
  }
  // The compiler knows nothing of the flags and would move the rule's arithmetic past their
  // test; a volatile store holds it in place.
  const volatile double result = direction.rule(*value);
  return result;
}

}  // namespace

std::optional<std::string> ConvertText(std::string_view text, const ConversionDirection& direction,
                                       const NumberSymbols& symbols) {
  // Only the conversion's own flags may decide, but the flags are sticky, and clearing or testing
  // them costs as much as reading the number. A result that is not finite fails whatever the
  // flags say. Otherwise they are nearly always clear, so they are tested once, after the rule;
  // when one is raised, by this conversion or by earlier work, they are cleared and the
  // conversion runs again on clear flags.
  constexpr int kCheckedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  std::optional<double> result = ApplyRule(text, direction, symbols);
  if (!result || !std::isfinite(*result)) {
    return std::nullopt;
  }
  if (std::fetestexcept(kCheckedFlags) != 0) {
    std::feclearexcept(kCheckedFlags);
    result = ApplyRule(text, direction, symbols);
    if (std::fetestexcept(kCheckedFlags) != 0) {
      return std::nullopt;
    }
  }
  // Room for the longest number and the suffix, so that the answer is allocated once: four bytes,
  // as a locale's own digits may take, for each digit shown and seven characters more (a sign,
  // the separator, "E-" and three exponent digits).
  constexpr auto kLongestNumber = static_cast<std::size_t>(kSignificantDigits + 7) * 4;
  std::string answer;
  answer.reserve(kLongestNumber + direction.suffix.size());
  AppendNumber(answer, *result, symbols);
  answer += direction.suffix;
  return answer;
}

}  // namespace degrees
