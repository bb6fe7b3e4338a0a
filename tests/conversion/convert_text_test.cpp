#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "conversion/convert_text.h"
#include "conversion/number_formatting.h"
#include "decimal_digits.h"
#include "row_names.h"
#include "symbol_sets.h"
#include "tests/expected_answers.h"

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
using test::PlaceAgainstTie;
using test::SymbolSet;
using test::TiePlace;

// A direction and the suffix its answers end in, as the user reads it.
struct Way {
  const ConversionDirection* direction;
  std::string_view suffix;
};

const Way kToFahrenheit{&kCelsiusToFahrenheit, test::kFahrenheitSuffix};
const Way kToCelsius{&kFahrenheitToCelsius, test::kCelsiusSuffix};

struct AnswerRow {
  const char* name;
  Way way;
  std::string text;    // written as the C locale writes numbers
  std::string number;  // the answer's number, likewise
  // For a row whose point is the rule's rounding noise: the answer in exact arithmetic, which
  // fits in the digits shown and is not the answer written.
  const char* exact = nullptr;
  // For a row whose point is a tie one past the last digit shown: where the rule's result lies.
  std::optional<TiePlace> tie = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const AnswerRow& row) { return out << row.name; }

const AnswerRow kAnswers[] = {
    {"boiling_to_fahrenheit", kToFahrenheit, "100", "212"},
    {"body_to_fahrenheit", kToFahrenheit, "37", "98.6"},
    {"freezing_to_fahrenheit", kToFahrenheit, "0", "32"},
    {"minus_forty_to_fahrenheit", kToFahrenheit, "-40", "-40"},
    {"absolute_zero_to_fahrenheit", kToFahrenheit, "-273.15", "-459.67"},
    {"boiling_to_celsius", kToCelsius, "212", "100"},
    {"body_to_celsius", kToCelsius, "98.6", "37"},
    {"freezing_to_celsius", kToCelsius, "32", "0"},
    {"zero_fahrenheit_to_celsius", kToCelsius, "0", "-17.7777777777778"},
    {"minus_forty_to_celsius", kToCelsius, "-40", "-40"},
    {"negative_input_gives_a_positive_answer_below_one", kToFahrenheit, "-17.68",
     "0.175999999999998"},

    // Answers whose rounding noise reaches the digits shown, each rounded from the rule's exact
    // result (`exact`); these rows check how the answer writes them. At another digit count,
    // digit_boundaries lists inputs whose noise shows.
    {"noise_in_the_last_digit_shows", kToFahrenheit, "-18", "-0.399999999999999", "-0.4"},
    {"noise_rounds_up_into_the_last_digit", kToFahrenheit, "-20.1", "-4.18000000000001", "-4.18"},
    {"noise_rounds_away_through_the_nines", kToFahrenheit, "-23.33", "-9.994"},
    // The shortest digits that read back as each of these results end in a 5 just past the
    // last digit shown; the exact result lies above or below that tie and decides.
    {"result_above_a_tie_of_its_shortest_digits_to_fahrenheit", kToFahrenheit, "-23.1",
     "-9.58000000000001", nullptr, TiePlace::AboveTheTie},
    {"result_above_a_tie_of_its_shortest_digits_to_celsius", kToCelsius, "-499.71",
     "-295.394444444445", nullptr, TiePlace::AboveTheTie},
    {"result_below_a_tie_of_its_shortest_digits_to_celsius", kToCelsius, "-497.84",
     "-294.355555555555", nullptr, TiePlace::BelowTheTie},

    {"small_answer_stays_plain", kToCelsius, "32.0002", "0.000111111111110852"},
    {"smaller_answer_is_scientific", kToFahrenheit, "-17.77776", "3.19999999973675E-05"},
    {"negative_zero_in", kToFahrenheit, "-0", "32"},
    {"tiny_input_reads_as_zero", kToFahrenheit, "1e-400", "32"},
    {"subnormal_input", kToCelsius, "4.9e-324", "-17.7777777777778"},
    {"largest_double_to_celsius", kToCelsius, "1.7976931348623157e308", "9.98718408256842E+307"},
    // The largest answer, from the largest Celsius value that converts.
    {"largest_answer_to_fahrenheit", kToFahrenheit, "9.98718408256842e307",
     "1.79769313486232E+308"},
    {"large_but_in_range_to_fahrenheit", kToFahrenheit, "1e307", "1.8E+307"},
    {"blanks_around_are_allowed", kToCelsius, "  212  ", "100"},
};

// The rows below need three digits, as "212" above does.
static_assert(kSignificantDigits >= 3);

// The rows on the edges of what kSignificantDigits digits write, built from that count so that
// they stay on those edges at another: as many nines typed, whose answer rounds to a whole
// number of as many digits, and ten to the power of that count, whose answer is scientific and
// shows the 3 of its 32 as its last digit.
std::vector<AnswerRow> EdgeRows() {
  constexpr int kShown = kSignificantDigits;
  return {
      {"answer_rounded_to_a_whole_number_has_no_separator", kToCelsius, std::string(kShown, '9'),
       std::string(kShown - 2, '5') + "37"},
      {"large_answer_is_scientific", kToFahrenheit, "1e" + std::to_string(kShown),
       "1.8" + std::string(kShown - 3, '0') + "3E" + test::ExponentText(kShown)},
  };
}

std::vector<AnswerRow> EveryAnswerRow() {
  std::vector<AnswerRow> rows(std::begin(kAnswers), std::end(kAnswers));
  const std::vector<AnswerRow> edges = EdgeRows();
  rows.insert(rows.end(), edges.begin(), edges.end());
  return rows;
}

class Answer : public ::testing::TestWithParam<std::tuple<AnswerRow, SymbolSet>> {};

TEST_P(Answer, IsTheNumberTextFollowedByTheSuffix) {
  const auto& [row, set] = GetParam();
  EXPECT_EQ(ConvertText(AsTyped(row.text, set.symbols), *row.way.direction, set.symbols),
            AsWritten(row.number, set.symbols) + std::string(row.way.suffix));
}

INSTANTIATE_TEST_SUITE_P(Conversion, Answer,
                         ::testing::Combine(::testing::ValuesIn(EveryAnswerRow()),
                                            ::testing::ValuesIn(kSymbolSets)),
                         test::RowAndSymbolsName{});

// What keeps a noise or tie row's point, checked apart: a row that lost it at another digit count
// still passes, and no arithmetic fault could fail it. digit_boundaries lists inputs that keep it.
constexpr const char* kFindAnother =
    "; build/dev/tests/conversion/digit_boundaries lists inputs that keep the row's point";

std::vector<AnswerRow> RowsWith(bool (*keeps)(const AnswerRow&)) {
  std::vector<AnswerRow> rows;
  std::copy_if(std::begin(kAnswers), std::end(kAnswers), std::back_inserter(rows), keeps);
  return rows;
}

class NoisyAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(NoisyAnswer, ShowsTheRulesRoundingNoise) {
  const AnswerRow& row = GetParam();
  EXPECT_LE(test::SignificantDigits(row.exact), kSignificantDigits)
      << row.exact << " does not fit in the digits shown" << kFindAnother;
  const std::string answer = ConvertText(row.text, *row.way.direction, kFullStop).value_or("");
  EXPECT_NE(std::strtod(answer.c_str(), nullptr), std::strtod(row.exact, nullptr))
      << "at " << kSignificantDigits << " digits the answer " << answer
      << " shows no noise any more" << kFindAnother;
}

INSTANTIATE_TEST_SUITE_P(Conversion, NoisyAnswer,
                         ::testing::ValuesIn(RowsWith([](const AnswerRow& row) {
                           return row.exact != nullptr;
                         })),
                         test::RowName{});

class TieResult : public ::testing::TestWithParam<AnswerRow> {};

// The rule's result, whose bits the rules' own table checks, only places the row.
TEST_P(TieResult, LiesWhereItsNameSaysAgainstTheLastDigitShown) {
  const AnswerRow& row = GetParam();
  const double result = row.way.direction->rule(std::strtod(row.text.c_str(), nullptr));
  EXPECT_EQ(PlaceAgainstTie(result, kSignificantDigits), *row.tie)
      << "at " << kSignificantDigits << " digits" << kFindAnother;
}

INSTANTIATE_TEST_SUITE_P(Conversion, TieResult,
                         ::testing::ValuesIn(RowsWith([](const AnswerRow& row) {
                           return row.tie.has_value();
                         })),
                         test::RowName{});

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
  Way way;
  const char* text;
  const char* number;
};

std::ostream& operator<<(std::ostream& out, const LocaleAnswerRow& row) { return out << row.name; }

const LocaleAnswerRow kLocaleAnswers[] = {
    {"persian_typed_on_a_persian_keyboard", &kPersian, kToFahrenheit, "\u06F3\u06F7\u066B\u06F5",
     "\u06F9\u06F9\u066B\u06F5"},
    {"persian_typed_with_ascii_digits_and_a_full_stop", &kPersian, kToFahrenheit, "37.5",
     "\u06F9\u06F9\u066B\u06F5"},
    {"persian_negative_answer", &kPersian, kToCelsius, "-40", "\u200E\u2212\u06F4\u06F0"},
    {"persian_scientific_answer", &kPersian, kToFahrenheit, "1e15",
     "\u06F1\u066B\u06F8\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0\u06F0"
     "\u06F0\u06F3E+\u06F1\u06F5"},
    {"arabic_answer", &kArabic, kToFahrenheit, "\u0663\u0667", "\u0669\u0668\u066B\u0666"},
    {"bengali_answer", &kBengali, kToFahrenheit, "\u09E9\u09ED.\u09EB", "\u09EF\u09EF.\u09EB"},
    // Digits as another script's keyboard or a full-width input method types them; the answer
    // is in the locale's own.
    {"full_width_typed_in_a_full_stop_locale", &kFullStop, kToFahrenheit,
     "\uFF0D\uFF12\uFF17\uFF13\uFF0E\uFF11\uFF15", "-459.67"},
    {"full_width_typed_in_a_comma_locale", &kComma, kToCelsius, "\uFF19\uFF18,\uFF16", "37"},
    // A Japanese or Chinese input method's defaults: the prolonged sound mark for the minus
    // key, the ideographic full stop for the full stop.
    {"japanese_input_method_typed_in_a_full_stop_locale", &kFullStop, kToFahrenheit,
     "\u30FC\uFF12\uFF17\uFF13\u3002\uFF11\uFF15", "-459.67"},
    {"half_width_kana_signs_typed_in_a_full_stop_locale", &kFullStop, kToCelsius,
     "\uFF70\uFF14\uFF10\uFF61\uFF10", "-40"},
    {"japanese_input_method_typed_in_a_persian_locale", &kPersian, kToFahrenheit,
     "\uFF13\uFF17\u3002\uFF15", "\u06F9\u06F9\u066B\u06F5"},
    {"arabic_digits_typed_in_a_persian_locale", &kPersian, kToFahrenheit,
     "\u0663\u0667\u066B\u0665", "\u06F9\u06F9\u066B\u06F5"},
    {"persian_digits_typed_in_an_arabic_locale", &kArabic, kToCelsius, "\u200E\u2212\u06F4\u06F0",
     "\u061C-\u0664\u0660"},
    {"pasted_with_a_line_end", &kFullStop, kToCelsius, "212\r\n", "100"},
    {"french_narrow_no_break_space_after", &kComma, kToFahrenheit, "37,5\u202F", "99,5"},
};

class LocaleAnswer : public ::testing::TestWithParam<LocaleAnswerRow> {};

TEST_P(LocaleAnswer, IsWrittenAsTheLocaleWritesIt) {
  const LocaleAnswerRow& row = GetParam();
  EXPECT_EQ(ConvertText(row.text, *row.way.direction, *row.symbols),
            row.number + std::string(row.way.suffix));
}

INSTANTIATE_TEST_SUITE_P(Conversion, LocaleAnswer, ::testing::ValuesIn(kLocaleAnswers),
                         test::RowName{});

// The flags are sticky: what earlier work on the thread left raised must not decide.
TEST(Conversion, FlagsLeftRaisedByEarlierWorkDoNotFailTheNextConversion) {
  EXPECT_EQ(ConvertText("1e308", kCelsiusToFahrenheit, kFullStop), std::nullopt);
  EXPECT_EQ(ConvertText("100", kCelsiusToFahrenheit, kFullStop),
            "212" + std::string(test::kFahrenheitSuffix));
  for (const int flag : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW}) {
    std::feraiseexcept(flag);
    EXPECT_EQ(ConvertText("212", kFahrenheitToCelsius, kFullStop),
              "100" + std::string(test::kCelsiusSuffix));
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
