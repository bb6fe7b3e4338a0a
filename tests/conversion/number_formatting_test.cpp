#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "conversion/number_formatting.h"
#include "conversion/number_parsing.h"
#include "decimal_digits.h"
#include "row_names.h"
#include "symbol_sets.h"

namespace degrees {
namespace {

using test::AsWritten;
using test::ExponentText;
using test::kArabic;
using test::kBengali;
using test::kCommaAndMinusSign;
using test::kPersian;
using test::kSymbolSets;
using test::PlaceAgainstTie;
using test::SymbolSet;
using test::TiePlace;

struct FormatRow {
  const char* name;
  double value;
  std::string text;  // written as the C locale writes numbers
  // For a row whose point is a tie one past the last digit shown: where its value lies.
  std::optional<TiePlace> tie = std::nullopt;
};

std::ostream& operator<<(std::ostream& out, const FormatRow& row) { return out << row.name; }

const FormatRow kFormats[] = {
    {"whole_value_has_no_separator", 212.0, "212"},
    {"rounding_noise_is_hidden", 98.60000000000001, "98.6"},
    {"sum_noise_is_hidden", 0.1 + 0.2, "0.3"},
    {"negative_value", -459.67, "-459.67"},
    {"last_digit_shown_is_rounded", -17.77777777777778, "-17.7777777777778"},
    {"zero", 0.0, "0"},
    {"negative_zero_has_no_sign", -0.0, "0"},
    {"no_grouping", 100000.0, "100000"},
    {"three_digit_exponent", 1e100, "1E+100"},
    {"largest_double", std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    {"negative_large_value", -2.5e20, "-2.5E+20"},
    {"smallest_plain_value", 0.0001, "0.0001"},
    {"exponent_has_two_digits", 1.5e-7, "1.5E-07"},
    {"negative_small_value", -1e-5, "-1E-05"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"subnormal_keeps_every_digit_shown", 2.5e-323, "2.47032822920623E-323"},
    // The shortest digits that read back as these values end in a 5 just past the last digit
    // shown, but the values lie above and below that tie: rounding those digits again would
    // round the wrong way.
    {"value_above_a_tie_of_its_shortest_digits_rounds_up", -9.580000000000005, "-9.58000000000001",
     TiePlace::AboveTheTie},
    {"value_below_a_tie_of_its_shortest_digits_rounds_down", 1.890878930705775, "1.89087893070577",
     TiePlace::BelowTheTie},
    {"noise_past_the_last_digit_is_hidden", 123456.78901234567, "123456.789012346"},
    {"rounding_carries_through_nines", 0.9999999999999999, "1"},
};

double Read(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// `digits` in scientific form, the first before the separator.
std::string Scientific(const std::string& digits, int exponent) {
  const std::string rest = digits.substr(1);
  return digits.substr(0, 1) + (rest.empty() ? "" : "." + rest) + "E" + ExponentText(exponent);
}

// The rows on the edges of what kSignificantDigits digits write, built from that count so that
// they stay on those edges at another: the longest plain values, the switches to scientific
// form, the carries across them, every digit shown, and exact ties.
std::vector<FormatRow> EdgeRows() {
  constexpr int kShown = kSignificantDigits;
  const std::string nines(kShown, '9');
  const std::string fewerNines(kShown - 1, '9');
  // A tie's digits before its last digit shown; an odd last digit rounds up, an even one stays.
  const std::string tieStart = std::string("12345678901234").substr(0, kShown - 1);
  return {
      {"largest_plain_whole_value", Read(nines), nines},
      {"whole_value_longer_than_the_digits_shown_is_scientific",
       Read("1e" + std::to_string(kShown)), Scientific("1", kShown)},
      {"rounding_carries_into_scientific", Read(nines + ".9"), Scientific("1", kShown)},
      {"rounding_carries_into_a_new_digit", Read(fewerNines + ".99"),
       "1" + std::string(kShown - 1, '0')},
      {"large_value_keeps_every_digit_shown", Read(std::string(17, '6')),
       Scientific(std::string(kShown - 1, '6') + "7", 16)},
      {"plain_small_value_keeps_every_digit_shown", Read("0.000" + std::string(20, '6')),
       "0.000" + std::string(kShown - 1, '6') + "7"},
      {"below_ten_to_the_minus_fourth_is_scientific", Read("9." + fewerNines + "e-5"),
       Scientific(nines, -5)},
      {"rounding_carries_out_of_scientific", Read("9." + nines + "e-5"), "0.0001"},
      {"exact_tie_past_the_last_digit_rounds_up_to_even", Read(tieStart + "55"),
       Scientific(tieStart + "6", kShown), TiePlace::OnTheTie},
      {"exact_tie_past_the_last_digit_rounds_down_to_even", Read(tieStart + "65"),
       Scientific(tieStart + "6", kShown), TiePlace::OnTheTie},
  };
}

std::vector<FormatRow> EveryFormatRow() {
  std::vector<FormatRow> rows(std::begin(kFormats), std::end(kFormats));
  const std::vector<FormatRow> edges = EdgeRows();
  rows.insert(rows.end(), edges.begin(), edges.end());
  return rows;
}

class FormattedNumber : public ::testing::TestWithParam<std::tuple<FormatRow, SymbolSet>> {};

TEST_P(FormattedNumber, IsWrittenWithTheGivenSymbols) {
  const auto& [row, set] = GetParam();
  EXPECT_EQ(FormatNumber(row.value, set.symbols), AsWritten(row.text, set.symbols));
}

// The text read back gives a number written as the same text again, but for a text above the
// largest double: that is a number too large for a double, and reading it fails.
TEST_P(FormattedNumber, ReadsBackAsTheSameTextUnlessAboveTheLargestDouble) {
  const auto& [row, set] = GetParam();
  const std::string text = FormatNumber(row.value, set.symbols);
  const std::optional<double> reread = ParseNumber(text, set.symbols);
  if (test::WrittenAboveTheLargestDouble(row.value, kSignificantDigits)) {
    EXPECT_EQ(reread, std::nullopt);
  } else {
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(FormatNumber(*reread, set.symbols), text);
  }
}

INSTANTIATE_TEST_SUITE_P(Spelling, FormattedNumber,
                         ::testing::Combine(::testing::ValuesIn(EveryFormatRow()),
                                            ::testing::ValuesIn(kSymbolSets)),
                         test::RowAndSymbolsName{});

// A tie row keeps its point only while its value lies where the row says against the tie one
// past the last digit shown. Digit counts move ties: digit_boundaries lists values that lie there.
class TieValue : public ::testing::TestWithParam<FormatRow> {};

TEST_P(TieValue, LiesWhereItsNameSaysAgainstTheLastDigitShown) {
  EXPECT_EQ(PlaceAgainstTie(GetParam().value, kSignificantDigits), *GetParam().tie)
      << "at " << kSignificantDigits << " digits; build/dev/tests/conversion/digit_boundaries "
      << "lists values that keep the row's point";
}

std::vector<FormatRow> RowsAtATie() {
  std::vector<FormatRow> rows;
  for (const FormatRow& row : EveryFormatRow()) {
    if (row.tie) {
      rows.push_back(row);
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Spelling, TieValue, ::testing::ValuesIn(RowsAtATie()), test::RowName{});

// Whole answers as the locales' users read them, written out in full.
struct LocaleFormatRow {
  const char* name;
  NumberSymbols symbols;
  double value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const LocaleFormatRow& row) { return out << row.name; }

const LocaleFormatRow kLocaleFormats[] = {
    {"persian_negative", kPersian, -40.0, "\u200E\u2212\u06F4\u06F0"},
    {"persian_scientific_keeps_e_and_an_ascii_sign", kPersian, 1.8e15,
     "\u06F1\u066B\u06F8E+\u06F1\u06F5"},
    {"persian_negative_exponent", kPersian, -1.5e-7,
     "\u200E\u2212\u06F1\u066B\u06F5E-\u06F0\u06F7"},
    {"arabic_decimal", kArabic, 98.6, "\u0669\u0668\u066B\u0666"},
    {"arabic_negative", kArabic, -459.67, "\u061C-\u0664\u0665\u0669\u066B\u0666\u0667"},
    {"bengali_decimal", kBengali, 99.5, "\u09EF\u09EF.\u09EB"},
    {"burmese_whole", NumberSymbols(".", U'\u1040', "-"), 212.0, "\u1042\u1041\u1042"},
    // With ASCII digits the answer stays as the C library writes it, minus sign and all.
    {"ascii_digits_keep_the_hyphen_minus", kCommaAndMinusSign, -40.5, "-40,5"},
    {"ascii_digits_keep_the_hyphen_minus_without_bidi_marks", NumberSymbols(",", U'0', "\u200E-"),
     -40.5, "-40,5"},
};

class LocaleFormat : public ::testing::TestWithParam<LocaleFormatRow> {};

TEST_P(LocaleFormat, IsWrittenInTheLocalesOwnDigits) {
  EXPECT_EQ(FormatNumber(GetParam().value, GetParam().symbols), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Spelling, LocaleFormat, ::testing::ValuesIn(kLocaleFormats),
                         test::RowName{});

TEST(Spelling, ValueThatIsNotFiniteHasNoText) {
  for (const SymbolSet& set : kSymbolSets) {
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), set.symbols), "");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), set.symbols), "");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), set.symbols), "");
  }
}

}  // namespace
}  // namespace degrees
