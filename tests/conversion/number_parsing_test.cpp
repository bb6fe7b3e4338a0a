#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "conversion/number_text.h"
#include "row_names.h"
#include "separators.h"

namespace degrees {
namespace {

using testing::kSeparators;
using testing::Separator;
using testing::WithSeparator;

struct AcceptedRow {
  const char* name;
  std::string text;  // written with a full stop as the separator
  double value;
};

std::ostream& operator<<(std::ostream& out, const AcceptedRow& row) { return out << row.name; }

const AcceptedRow kAccepted[] = {
    {"whole_number", "100", 100.0},
    {"negative_whole_number", "-40", -40.0},
    {"decimal", "98.6", 98.6},
    {"decimal_is_correctly_rounded", "0.1", 0.1},
    {"fraction_without_integer_digits", ".5", 0.5},
    {"separator_without_fraction_digits", "5.", 5.0},
    {"plus_sign", "+7", 7.0},
    {"leading_zeros", "00012.50", 12.5},
    {"blanks_around", " \t 12.5 \t", 12.5},
    {"capital_exponent", "1E5", 1e5},
    {"negative_exponent", "2.5e-3", 2.5e-3},
    {"exponent_with_plus", "1e+2", 100.0},
    {"exponent_after_bare_separator", "5.e3", 5000.0},
    {"negative_zero", "-0", -0.0},
    {"largest_double", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"smallest_normal", "2.2250738585072014e-308", std::numeric_limits<double>::min()},
    {"subnormal", "1e-310", 1e-310},
    {"smallest_subnormal", "4.9e-324", std::numeric_limits<double>::denorm_min()},
    {"tiny_reads_as_zero", "1e-400", 0.0},
    {"negative_tiny_reads_as_negative_zero", "-1e-400", -0.0},
    {"huge_negative_exponent_reads_as_zero", "7e-99999999999999999999", 0.0},
    {"plain_decimal_with_400_zeros_reads_as_zero", "0." + std::string(400, '0') + "1", 0.0},
    {"zero_with_huge_exponent", "0e999999", 0.0},
    {"many_digits_round_correctly", "1" + std::string(300, '0'), 1e300},
    {"digits_past_17_decide_the_rounding", "9007199254740993.00000000000000000001",
     9007199254740994.0},
};

class AcceptedNumber : public ::testing::TestWithParam<std::tuple<AcceptedRow, Separator>> {};

TEST_P(AcceptedNumber, ReadsTheWholeTextBitForBit) {
  const auto& [row, separator] = GetParam();
  const std::optional<double> value =
      ParseNumber(WithSeparator(row.text, separator.text), separator.text);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(row.value))
      << *value << " read, " << row.value << " expected";
}

INSTANTIATE_TEST_SUITE_P(Grammar, AcceptedNumber,
                         ::testing::Combine(::testing::ValuesIn(kAccepted),
                                            ::testing::ValuesIn(kSeparators)),
                         testing::RowAndSeparatorName{});

struct RejectedRow {
  const char* name;
  std::string text;  // written with a full stop as the separator
};

std::ostream& operator<<(std::ostream& out, const RejectedRow& row) { return out << row.name; }

const RejectedRow kRejected[] = {
    {"empty", ""},
    {"blanks_alone", "   "},
    {"letters", "abc"},
    {"number_then_letters", "12abc"},
    {"letters_then_number", "abc12"},
    {"blank_inside", "1 2"},
    {"double_minus", "--5"},
    {"plus_minus", "+-5"},
    {"sign_alone", "-"},
    {"separator_alone", "."},
    {"sign_and_separator", "-."},
    {"two_separators", "1.2.3"},
    {"blank_after_sign", "- 5"},
    {"inf", "inf"},
    {"negative_inf", "-inf"},
    {"infinity", "Infinity"},
    {"nan", "nan"},
    {"hex", "0x10"},
    {"hex_float", "0x1p3"},
    {"exponent_alone", "e5"},
    {"exponent_without_digits", "1e"},
    {"exponent_sign_without_digits", "1e+"},
    {"fractional_exponent", "1e2.5"},
    {"newline_after", "5\n"},
    {"newline_before", "\n5"},
    {"nul_inside", std::string("5\0"
                               "1",
                               3)},
    {"non_breaking_space_around", "\u00A05"},
    {"arabic_indic_digits", "\u0661\u0662"},
    {"full_width_digits", "\uFF11\uFF10\uFF10"},
    {"superscript_digit", "\u00B2"},
    {"too_large", "1e400"},
    {"too_large_negative", "-1e400"},
    {"just_past_the_largest_double", "1.7976931348623159e308"},
    {"huge_exponent", "1e99999999999999999999"},
    {"integer_of_400_digits", std::string(400, '9')},
};

class RejectedText : public ::testing::TestWithParam<std::tuple<RejectedRow, Separator>> {};

TEST_P(RejectedText, IsNotANumber) {
  const auto& [row, separator] = GetParam();
  EXPECT_EQ(ParseNumber(WithSeparator(row.text, separator.text), separator.text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Grammar, RejectedText,
                         ::testing::Combine(::testing::ValuesIn(kRejected),
                                            ::testing::ValuesIn(kSeparators)),
                         testing::RowAndSeparatorName{});

// Another locale's separator, or digit grouping, must not quietly read as a shorter number.
struct ForeignSeparatorRow {
  const char* name;
  const char* separator;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const ForeignSeparatorRow& row) {
  return out << row.name;
}

class ForeignSeparator : public ::testing::TestWithParam<ForeignSeparatorRow> {};

TEST_P(ForeignSeparator, IsNotANumber) {
  EXPECT_EQ(ParseNumber(GetParam().text, GetParam().separator), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ForeignSeparator,
    ::testing::Values(ForeignSeparatorRow{"comma_under_full_stop", ".", "1,25"},
                      ForeignSeparatorRow{"grouping_under_full_stop", ".", "1,000"},
                      ForeignSeparatorRow{"grouping_and_decimal_under_full_stop", ".", "1,000.5"},
                      ForeignSeparatorRow{"full_stop_under_comma", ",", "98.6"},
                      ForeignSeparatorRow{"grouping_under_comma", ",", "1.000"},
                      ForeignSeparatorRow{"grouping_and_decimal_under_comma", ",", "1.000,5"},
                      ForeignSeparatorRow{"full_stop_under_question_mark", "?", "98.6"},
                      ForeignSeparatorRow{"comma_under_question_mark", "?", "98,6"},
                      ForeignSeparatorRow{"full_stop_under_arabic", "\u066B", "1.5"},
                      ForeignSeparatorRow{"arabic_under_full_stop", ".", "1\u066B5"},
                      ForeignSeparatorRow{"first_byte_of_arabic_separator", "\u066B",
                                          "1\xD9"
                                          "5"}),
    testing::RowName{});

}  // namespace
}  // namespace degrees
