#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

#include "conversion/temperature_rules.h"
#include "direction_formulas.h"
#include "row_names.h"

namespace degrees {
namespace {

// The arithmetic a compiler or a tidy-minded reader might put in a rule's place. Each gives the
// same answers as the rules to a dozen digits, and other bits.
double FusedCelsiusToFahrenheit(double celsius) { return std::fma(celsius, 9.0 / 5.0, 32.0); }
double NineFirstCelsiusToFahrenheit(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }
double DividedLastFahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }
double DistributedFahrenheitToCelsius(double fahrenheit) {
  return fahrenheit * (5.0 / 9.0) - 32.0 * (5.0 / 9.0);
}
double FusedDistributedFahrenheitToCelsius(double fahrenheit) {
  return std::fma(fahrenheit, 5.0 / 9.0, -32.0 * (5.0 / 9.0));
}

using RuleFunction = double (*)(double);

struct RuleRow {
  const char* name;
  RuleFunction rule;
  double input;
  // The one double the rule must return, bit for bit.
  double exact;
  // Other arithmetic that returns other bits for this input, if the row is here to rule it out.
  RuleFunction ruledOut = nullptr;
};

std::ostream& operator<<(std::ostream& out, const RuleRow& row) { return out << row.name; }

const RuleRow kRules[] = {
    {"boiling_to_fahrenheit", &CelsiusToFahrenheit, 100.0, 0x1.a8p+7},
    {"freezing_to_fahrenheit", &CelsiusToFahrenheit, 0.0, 0x1p+5},
    {"negative_zero_to_fahrenheit", &CelsiusToFahrenheit, -0.0, 0x1p+5},
    {"minus_forty_to_fahrenheit", &CelsiusToFahrenheit, -40.0, -0x1.4p+5},
    {"absolute_zero_to_fahrenheit", &CelsiusToFahrenheit, -273.15, -0x1.cbab851eb851ep+8},
    {"large_to_fahrenheit", &CelsiusToFahrenheit, 1e15, 0x1.9945ca262008p+50},
    {"not_fused_minus_18", &CelsiusToFahrenheit, -18.0, -0x1.999999999998p-2,
     &FusedCelsiusToFahrenheit},
    {"not_fused_minus_20_1", &CelsiusToFahrenheit, -20.1, -0x1.0b851eb851ecp+2,
     &FusedCelsiusToFahrenheit},
    {"not_fused_minus_17_68", &CelsiusToFahrenheit, -17.68, 0x1.6872b020c498p-3,
     &FusedCelsiusToFahrenheit},
    {"not_fused_minus_23_1", &CelsiusToFahrenheit, -23.1, -0x1.328f5c28f5c2cp+3,
     &FusedCelsiusToFahrenheit},
    // Body heat: x * 9 / 5 + 32 is one bit off, which the written answer does not show.
    {"factor_first_body_heat", &CelsiusToFahrenheit, 37.0, 0x1.8a66666666667p+6,
     &NineFirstCelsiusToFahrenheit},
    {"factor_first_minus_23_33", &CelsiusToFahrenheit, -23.33, -0x1.3fced916872bp+3,
     &NineFirstCelsiusToFahrenheit},
    {"factor_first_451", &CelsiusToFahrenheit, 451.0, 0x1.a5e6666666667p+9,
     &NineFirstCelsiusToFahrenheit},

    {"boiling_to_celsius", &FahrenheitToCelsius, 212.0, 0x1.9p+6},
    {"body_heat_to_celsius", &FahrenheitToCelsius, 98.6, 0x1.28p+5},
    {"freezing_to_celsius_is_positive_zero", &FahrenheitToCelsius, 32.0, 0x0p+0},
    {"zero_fahrenheit_to_celsius", &FahrenheitToCelsius, 0.0, -0x1.1c71c71c71c72p+4},
    {"minus_forty_to_celsius", &FahrenheitToCelsius, -40.0, -0x1.4p+5},
    {"difference_first_25", &FahrenheitToCelsius, 25.0, -0x1.f1c71c71c71c8p+1,
     &DividedLastFahrenheitToCelsius},
    {"difference_first_minus_497_84", &FahrenheitToCelsius, -497.84, -0x1.265b05b05b05ap+8,
     &DividedLastFahrenheitToCelsius},
    // (x - 32) * 5 overflows where (x - 32) * (5 / 9) does not.
    {"difference_first_largest_double", &FahrenheitToCelsius, 0x1.fffffffffffffp+1023,
     0x1.1c71c71c71c71p+1023, &DividedLastFahrenheitToCelsius},
    {"not_distributed_37", &FahrenheitToCelsius, 37.0, 0x1.638e38e38e38ep+1,
     &DistributedFahrenheitToCelsius},
    {"not_distributed_20", &FahrenheitToCelsius, 20.0, -0x1.aaaaaaaaaaaabp+2,
     &DistributedFahrenheitToCelsius},
    {"not_fused_minus_499_71", &FahrenheitToCelsius, -499.71, -0x1.2764fa4fa4fa6p+8,
     &FusedDistributedFahrenheitToCelsius},
};

::testing::AssertionResult SameBits(double actual, double expected) {
  if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hexfloat << actual << " where " << expected << " was expected";
}

class Rule : public ::testing::TestWithParam<RuleRow> {};

TEST_P(Rule, ReturnsExactlyTheExpectedDouble) {
  const RuleRow& row = GetParam();
  EXPECT_TRUE(SameBits(row.rule(row.input), row.exact));
}

INSTANTIATE_TEST_SUITE_P(TemperatureRules, Rule, ::testing::ValuesIn(kRules), test::RowName{});

// Keeps the table honest: a row that is meant to rule other arithmetic out must be a case where
// that arithmetic gives other bits.
class RuledOutArithmetic : public ::testing::TestWithParam<RuleRow> {};

TEST_P(RuledOutArithmetic, GivesOtherBitsThanTheRule) {
  const RuleRow& row = GetParam();
  EXPECT_FALSE(SameBits(row.ruledOut(row.input), row.exact));
}

std::vector<RuleRow> RowsThatRuleSomethingOut() {
  std::vector<RuleRow> rows;
  std::copy_if(std::begin(kRules), std::end(kRules), std::back_inserter(rows),
               [](const RuleRow& row) { return row.ruledOut != nullptr; });
  return rows;
}

INSTANTIATE_TEST_SUITE_P(TemperatureRules, RuledOutArithmetic,
                         ::testing::ValuesIn(RowsThatRuleSomethingOut()), test::RowName{});

// The tests' exact formula of each direction, which digit_boundaries searches with, is the
// rule's arithmetic to a dozen digits, both ways; and each has a name of its own to be listed by.
class DirectionFormulaOf : public ::testing::TestWithParam<test::DirectionFormula> {};

double ValueOf(test::Decimal number) {
  return static_cast<double>(number.mantissa) / std::pow(10.0, number.scale);
}

TEST_P(DirectionFormulaOf, IsItsRuleBothWays) {
  const test::DirectionFormula& formula = GetParam();
  const test::Decimal samples[] = {{100, 0}, {212, 0}, {32, 0},     {-40, 0}, {986, 1},
                                   {5, 0},   {50, 0},  {-27315, 2}, {0, 0},   {37, 0}};
  int compared = 0;
  for (const test::Decimal x : samples) {
    for (const bool inverse : {false, true}) {
      const std::optional<test::Decimal> exact =
          test::Apply(inverse ? test::Inverse(formula) : formula, x);
      if (!exact) {
        continue;  // no finite decimal
      }
      // The answer is the rule's result for x; undone, x is the rule's result for the answer.
      const double input = ValueOf(inverse ? *exact : x);
      const double answer = ValueOf(inverse ? x : *exact);
      EXPECT_NEAR(formula.direction->rule(input), answer, 1e-12 * (1.0 + std::fabs(answer)))
          << formula.name << (inverse ? " undone" : "") << " at " << ValueOf(x);
      ++compared;
    }
  }
  EXPECT_GE(compared, 6) << formula.name << ": too few samples are finite decimals";
}

INSTANTIATE_TEST_SUITE_P(TemperatureRules, DirectionFormulaOf,
                         ::testing::ValuesIn(test::kDirectionFormulas), test::RowName{});

TEST(TemperatureRules, EachDirectionHasANameOfItsOwn) {
  std::set<std::string_view> names;
  for (const test::DirectionFormula& formula : test::kDirectionFormulas) {
    EXPECT_TRUE(names.insert(formula.name).second) << formula.name << " names two directions";
  }
}

}  // namespace
}  // namespace degrees
