#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <tuple>

#include "conversion/convert_text.h"
#include "row_names.h"
#include "symbol_sets.h"

namespace degrees {
namespace {

using test::AsTyped;
using test::AsWritten;
using test::kArabic;
using test::kBengali;
using test::kComma;
using test::kFullStop;
using test::kPersian;
using test::kSymbolSets;
using test::SymbolSet;

struct AnswerRow {
  const char* name;
  const ConversionDirection* direction;
  const char* text;    // written as the C locale writes numbers
  const char* answer;  // likewise
};

std::ostream& operator<<(std::ostream& out, const AnswerRow& row) { return out << row.name; }

const AnswerRow kAnswers[] = {
    {"boiling_to_fahrenheit", &kCelsiusToFahrenheit, "100", "212 degrees fahrenheit"},
    {"body_to_fahrenheit", &kCelsiusToFahrenheit, "37", "98.6 degrees fahrenheit"},
    {"freezing_to_fahrenheit", &kCelsiusToFahrenheit, "0", "32 degrees fahrenheit"},
    {"minus_forty_to_fahrenheit", &kCelsiusToFahrenheit, "-40", "-40 degrees fahrenheit"},
    {"absolute_zero_to_fahrenheit", &kCelsiusToFahrenheit, "-273.15", "-459.67 degrees fahrenheit"},
    {"boiling_to_celsius", &kFahrenheitToCelsius, "212", "100 degrees Celsius"},
    {"body_to_celsius", &kFahrenheitToCelsius, "98.6", "37 degrees Celsius"},
    {"freezing_to_celsius", &kFahrenheitToCelsius, "32", "0 degrees Celsius"},
    {"zero_fahrenheit_to_celsius", &kFahrenheitToCelsius, "0", "-17.7777777777778 degrees Celsius"},
    {"minus_forty_to_celsius", &kFahrenheitToCelsius, "-40", "-40 degrees Celsius"},

    // Everyday answers whose rounding noise reaches the digits shown, each rounded from the
    // rule's exact result. The rules' bits for these inputs are checked in
    // temperature_rules_test.cpp; these rows check how the answer writes them.
    {"noise_in_the_last_digit_shows", &kCelsiusToFahrenheit, "-18",
     "-0.399999999999999 degrees fahrenheit"},
    {"noise_rounds_up_into_the_last_digit", &kCelsiusToFahrenheit, "-20.1",
     "-4.18000000000001 degrees fahrenheit"},
    {"negative_input_gives_a_positive_answer_below_one", &kCelsiusToFahrenheit, "-17.68",
     "0.175999999999998 degrees fahrenheit"},
    {"noise_rounds_away_through_the_nines", &kCelsiusToFahrenheit, "-23.33",
     "-9.994 degrees fahrenheit"},
    // The shortest digits that read back as each of these results end in a 5 just past the
    // last digit shown; the exact result lies above or below that tie and decides.
    {"result_above_a_tie_of_its_shortest_digits_to_fahrenheit", &kCelsiusToFahrenheit, "-23.1",
     "-9.58000000000001 degrees fahrenheit"},
    {"result_above_a_tie_of_its_shortest_digits_to_celsius", &kFahrenheitToCelsius, "-499.71",
     "-295.394444444445 degrees Celsius"},
    {"result_below_a_tie_of_its_shortest_digits_to_celsius", &kFahrenheitToCelsius, "-497.84",
     "-294.355555555555 degrees Celsius"},

    {"answer_rounded_to_a_whole_number_has_no_separator", &kFahrenheitToCelsius, "999999999999999",
     "555555555555537 degrees Celsius"},
    {"large_answer_is_scientific", &kCelsiusToFahrenheit, "1e15",
     "1.80000000000003E+15 degrees fahrenheit"},
    {"small_answer_stays_plain", &kFahrenheitToCelsius, "32.0002",
     "0.000111111111110852 degrees Celsius"},
    {"smaller_answer_is_scientific", &kCelsiusToFahrenheit, "-17.77776",
     "3.19999999973675E-05 degrees fahrenheit"},
    {"negative_zero_in", &kCelsiusToFahrenheit, "-0", "32 degrees fahrenheit"},
    {"tiny_input_reads_as_zero", &kCelsiusToFahrenheit, "1e-400", "32 degrees fahrenheit"},
    {"subnormal_input", &kFahrenheitToCelsius, "4.9e-324", "-17.7777777777778 degrees Celsius"},
    {"largest_double_to_celsius", &kFahrenheitToCelsius, "1.7976931348623157e308",
     "9.98718408256842E+307 degrees Celsius"},
    // The largest answer, from the largest Celsius value that converts.
    {"largest_answer_to_fahrenheit", &kCelsiusToFahrenheit, "9.98718408256842e307",
     "1.79769313486232E+308 degrees fahrenheit"},
    {"large_but_in_range_to_fahrenheit", &kCelsiusToFahrenheit, "1e307",
     "1.8E+307 degrees fahrenheit"},
    {"blanks_around_are_allowed", &kFahrenheitToCelsius, "  212  ", "100 degrees Celsius"},
};

class Answer : public ::testing::TestWithParam<std::tuple<AnswerRow, SymbolSet>> {};

TEST_P(Answer, IsTheNumberTextFollowedByTheSuffix) {
  const auto& [row, set] = GetParam();
  EXPECT_EQ(ConvertText(AsTyped(row.text, set.symbols), *row.direction, set.symbols),
            AsWritten(row.answer, set.symbols));
}

INSTANTIATE_TEST_SUITE_P(Conversion, Answer,
                         ::testing::Combine(::testing::ValuesIn(kAnswers),
                                            ::testing::ValuesIn(kSymbolSets)),
                         test::RowAndSymbolsName{});

struct FailureRow {
  const char* name;
  const ConversionDirection* direction;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const FailureRow& row) { return out << row.name; }

// The release build is where the compiler would move the arithmetic past the flag test, so this
// table matters most in the ci preset.
const FailureRow kFailures[] = {
    {"overflow_to_fahrenheit", &kCelsiusToFahrenheit, "1e308"},
    {"negative_overflow_to_fahrenheit", &kCelsiusToFahrenheit, "-1e308"},
    {"largest_double_to_fahrenheit", &kCelsiusToFahrenheit, "1.7976931348623157e308"},
    {"too_large_to_read", &kFahrenheitToCelsius, "1e400"},
    {"letters_to_fahrenheit", &kCelsiusToFahrenheit, "abc"},
    {"letters_to_celsius", &kFahrenheitToCelsius, "abc"},
    {"blanks_to_fahrenheit", &kCelsiusToFahrenheit, "   "},
    {"blanks_to_celsius", &kFahrenheitToCelsius, "   "},
    {"empty_to_celsius", &kFahrenheitToCelsius, ""},
    {"trailing_letters", &kCelsiusToFahrenheit, "12abc"},
    {"infinity", &kFahrenheitToCelsius, "inf"},
    {"not_a_number", &kCelsiusToFahrenheit, "nan"},
};

class Failure : public ::testing::TestWithParam<std::tuple<FailureRow, SymbolSet>> {};

TEST_P(Failure, GivesNoText) {
  const auto& [row, set] = GetParam();
  EXPECT_EQ(ConvertText(AsTyped(row.text, set.symbols), *row.direction, set.symbols), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Conversion, Failure,
                         ::testing::Combine(::testing::ValuesIn(kFailures),
                                            ::testing::ValuesIn(kSymbolSets)),
                         test::RowAndSymbolsName{});

// Whole answers as the locales' users type and read them, written out in full.
struct LocaleAnswerRow {
  const char* name;
  const NumberSymbols* symbols;
  const ConversionDirection* direction;
  const char* text;
  const char* answer;
};

std::ostream& operator<<(std::ostream& out, const LocaleAnswerRow& row) { return out << row.name; }

const LocaleAnswerRow kLocaleAnswers[] = {
    {"persian_typed_on_a_persian_keyboard", &kPersian, &kCelsiusToFahrenheit,
     "\u06F3\u06F7\u066B\u06F5", "\u06F9\u06F9\u066B\u06F5 degrees fahrenheit"},
    {"persian_typed_with_ascii_digits_and_a_full_stop", &kPersian, &kCelsiusToFahrenheit, "37.5",
     "\u06F9\u06F9\u066B\u06F5 degrees fahrenheit"},
    {"persian_negative_answer", &kPersian, &kFahrenheitToCelsius, "-40",
     "\u200E\u2212\u06F4\u06F0 degrees Celsius"},
    {"persian_scientific_answer", &kPersian, &kCelsiusToFahrenheit, "1e15",
     "\u06F1\u066B\u06F8\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0"
     "\u06F0\u06F3E+\u06F1\u06F5 degrees fahrenheit"},
    {"arabic_answer", &kArabic, &kCelsiusToFahrenheit, "\u0663\u0667",
     "\u0669\u0668\u066B\u0666 degrees fahrenheit"},
    {"bengali_answer", &kBengali, &kCelsiusToFahrenheit, "\u09E9\u09ED.\u09EB",
     "\u09EF\u09EF.\u09EB degrees fahrenheit"},
    // Digits as another script's keyboard or a full-width input method types them; the answer
    // is in the locale's own.
    {"full_width_typed_in_a_full_stop_locale", &kFullStop, &kCelsiusToFahrenheit,
     "\uFF0D\uFF12\uFF17\uFF13\uFF0E\uFF11\uFF15", "-459.67 degrees fahrenheit"},
    {"full_width_typed_in_a_comma_locale", &kComma, &kFahrenheitToCelsius, "\uFF19\uFF18,\uFF16",
     "37 degrees Celsius"},
    {"arabic_digits_typed_in_a_persian_locale", &kPersian, &kCelsiusToFahrenheit,
     "\u0663\u0667\u066B\u0665", "\u06F9\u06F9\u066B\u06F5 degrees fahrenheit"},
    {"persian_digits_typed_in_an_arabic_locale", &kArabic, &kFahrenheitToCelsius,
     "\u200E\u2212\u06F4\u06F0", "\u061C-\u0664\u0660 degrees Celsius"},
    {"pasted_with_a_line_end", &kFullStop, &kFahrenheitToCelsius, "212\r\n", "100 degrees Celsius"},
    {"french_narrow_no_break_space_after", &kComma, &kCelsiusToFahrenheit, "37,5\u202F",
     "99,5 degrees fahrenheit"},
};

class LocaleAnswer : public ::testing::TestWithParam<LocaleAnswerRow> {};

TEST_P(LocaleAnswer, IsWrittenAsTheLocaleWritesIt) {
  const LocaleAnswerRow& row = GetParam();
  EXPECT_EQ(ConvertText(row.text, *row.direction, *row.symbols), row.answer);
}

INSTANTIATE_TEST_SUITE_P(Conversion, LocaleAnswer, ::testing::ValuesIn(kLocaleAnswers),
                         test::RowName{});

// The flags are sticky: what earlier work on the thread left raised must not decide.
TEST(Conversion, FlagsLeftRaisedByEarlierWorkDoNotFailTheNextConversion) {
  EXPECT_EQ(ConvertText("1e308", kCelsiusToFahrenheit, kFullStop), std::nullopt);
  EXPECT_EQ(ConvertText("100", kCelsiusToFahrenheit, kFullStop), "212 degrees fahrenheit");
  for (const int flag : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW}) {
    std::feraiseexcept(flag);
    EXPECT_EQ(ConvertText("212", kFahrenheitToCelsius, kFullStop), "100 degrees Celsius");
  }
}

// A rule that raises one flag and gives its input back, finite: only the flag can fail it.
template <int Flag>
double RaisesFlag(double value) {
  std::feraiseexcept(Flag);
  return value;
}

struct FlagRow {
  const char* name;
  double (*rule)(double);
  bool fails;
};

std::ostream& operator<<(std::ostream& out, const FlagRow& row) { return out << row.name; }

const FlagRow kFlags[] = {
    {"invalid_operation_fails", &RaisesFlag<FE_INVALID>, true},
    {"division_by_zero_fails", &RaisesFlag<FE_DIVBYZERO>, true},
    {"overflow_fails", &RaisesFlag<FE_OVERFLOW>, true},
    {"underflow_does_not_fail", &RaisesFlag<FE_UNDERFLOW>, false},
    {"inexact_does_not_fail", &RaisesFlag<FE_INEXACT>, false},
};

class FlagRaisedByTheRule : public ::testing::TestWithParam<FlagRow> {};

TEST_P(FlagRaisedByTheRule, DecidesEvenWithAFiniteResult) {
  const ConversionDirection direction{Box::Text1, GetParam().rule, " degrees"};
  const std::optional<std::string> answer = ConvertText("1", direction, kFullStop);
  if (GetParam().fails) {
    EXPECT_EQ(answer, std::nullopt);
  } else {
    EXPECT_EQ(answer, "1 degrees");
  }
}

INSTANTIATE_TEST_SUITE_P(Conversion, FlagRaisedByTheRule, ::testing::ValuesIn(kFlags),
                         test::RowName{});

}  // namespace
}  // namespace degrees
