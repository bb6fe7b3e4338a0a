#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string_view>

#include "conversion/conversion_direction.h"

namespace degrees::test {

// A decimal number, mantissa / 10^scale.
struct Decimal {
  std::int64_t mantissa;
  int scale;
};

// Each way of converting as the tests know it: a name for what lists the directions, and its
// rule in exact arithmetic, answer = (x + before) * numerator / denominator + after. A new
// direction needs a row here, in kEveryDirection's order; the check below says so.
struct DirectionFormula {
  const ConversionDirection* direction;
  std::string_view name;
  Decimal before;
  std::int64_t numerator;
  std::int64_t denominator;
  Decimal after;
};

inline constexpr std::array kDirectionFormulas{
    DirectionFormula{&kCelsiusToFahrenheit, "celsius_to_fahrenheit", {0, 0}, 9, 5, {32, 0}},
    DirectionFormula{&kFahrenheitToCelsius, "fahrenheit_to_celsius", {-32, 0}, 5, 9, {0, 0}},
};

inline std::ostream& operator<<(std::ostream& out, const DirectionFormula& formula) {
  return out << formula.name;
}

consteval bool FormulasFollowEveryDirection() {
  if (kDirectionFormulas.size() != kEveryDirection.size()) {
    return false;
  }
  for (std::size_t i = 0; i < kEveryDirection.size(); ++i) {
    if (kDirectionFormulas.at(i).direction != kEveryDirection.at(i)) {
      return false;
    }
  }
  return true;
}
static_assert(FormulasFollowEveryDirection(),
              "kDirectionFormulas needs a row for each of kEveryDirection, in its order");

inline const DirectionFormula& FormulaOf(const ConversionDirection& direction) {
  for (const DirectionFormula& formula : kDirectionFormulas) {
    if (formula.direction == &direction) {
      return formula;
    }
  }
  return kDirectionFormulas.front();  // never: the check above lists every direction
}

// The formula that undoes `formula`: x = (answer - after) * denominator / numerator - before.
inline DirectionFormula Inverse(const DirectionFormula& formula) {
  return {formula.direction,   formula.name,      {-formula.after.mantissa, formula.after.scale},
          formula.denominator, formula.numerator, {-formula.before.mantissa, formula.before.scale}};
}

// Exact decimal arithmetic, or nothing where the result does not fit or is no finite decimal.
inline std::optional<Decimal> AtScale(Decimal number, int scale) {
  for (; number.scale < scale; ++number.scale) {
    if (__builtin_mul_overflow(number.mantissa, 10, &number.mantissa)) {
      return std::nullopt;
    }
  }
  return number;
}

inline std::optional<Decimal> Add(Decimal a, Decimal b) {
  const int scale = a.scale > b.scale ? a.scale : b.scale;
  const std::optional<Decimal> x = AtScale(a, scale);
  const std::optional<Decimal> y = AtScale(b, scale);
  std::int64_t sum = 0;
  if (!x || !y || __builtin_add_overflow(x->mantissa, y->mantissa, &sum)) {
    return std::nullopt;
  }
  return Decimal{sum, scale};
}

// number * numerator / denominator, where that is a finite decimal.
inline std::optional<Decimal> Scale(Decimal number, std::int64_t numerator,
                                    std::int64_t denominator) {
  if (__builtin_mul_overflow(number.mantissa, numerator, &number.mantissa)) {
    return std::nullopt;
  }
  const std::int64_t common = std::gcd(number.mantissa, denominator);
  number.mantissa /= common;
  // What is left of the denominator must be twos and fives, each undone by one more decimal.
  for (std::int64_t rest = denominator / common; rest != 1;) {
    const std::int64_t factor = rest % 2 == 0 ? 2 : rest % 5 == 0 ? 5 : 0;
    if (factor == 0 || __builtin_mul_overflow(number.mantissa, 10 / factor, &number.mantissa)) {
      return std::nullopt;
    }
    rest /= factor;
    ++number.scale;
  }
  return number;
}

inline std::optional<Decimal> Apply(const DirectionFormula& formula, Decimal x) {
  const std::optional<Decimal> shifted = Add(x, formula.before);
  if (!shifted) {
    return std::nullopt;
  }
  const std::optional<Decimal> scaled = Scale(*shifted, formula.numerator, formula.denominator);
  if (!scaled) {
    return std::nullopt;
  }
  return Add(*scaled, formula.after);
}

}  // namespace degrees::test
