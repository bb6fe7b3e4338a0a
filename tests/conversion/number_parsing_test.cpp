#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "conversion/number_parsing.h"
#include "row_names.h"
#include "symbol_sets.h"

namespace degrees {
namespace {

using test::AsTyped;
using test::kArabic;
using test::kBengali;
using test::kComma;
using test::kFullStop;
using test::kMadeUp;
using test::kPashto;
using test::kPersian;
using test::kQuestionMark;
using test::kSymbolSets;
using test::SymbolSet;

struct AcceptedRow {
  const char* name;
  std::string text;  // written as the C locale writes numbers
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
    // Pasted from a spreadsheet or a terminal, or typed with a locale's spacing: every Unicode
    // White_Space character, and the bidi marks, are blanks around the number.
    {"line_end_after", "5\n", 5.0},
    {"windows_line_end_after", "212\r\n", 212.0},
    {"line_end_before", "\n100", 100.0},
    {"no_break_space_around", "\u00A05\u00A0", 5.0},
    {"narrow_no_break_space_after", "37.5\u202F", 37.5},
    {"ideographic_space_around", "\u30005\u3000", 5.0},
    {"every_white_space_around",
     "\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007"
     "\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000-12.5"
     "\u3000\u205F\u202F\u2029\u2028\u200A\u2000\u1680\u00A0\u0085 \r\f\v\n\t",
     -12.5},
    {"bidi_marks_around", "\u200F\u061C212\u200E", 212.0},
    {"bidi_marks_after_the_sign", "-\u200E\u200F5", -5.0},
    {"bidi_mark_before_the_exponent_sign", "1e\u200F-2", 0.01},
    {"minus_sign_character", "\u22125", -5.0},
    {"minus_sign_character_in_the_exponent", "1e\u22122", 0.01},
    // What a box draws as nothing, a control or format character, is a blank around the number
    // too, so that what the user sees is what is read.
    {"nul_before",
     std::string("\0"
                 "100",
                 4),
     100.0},
    {"nul_after", std::string("100\0", 4), 100.0},
    {"ascii_controls_around",
     "\x01\x1F"
     "5\x7F\x1B",
     5.0},
    {"c1_controls_around", "\u009B5\u0080", 5.0},
    {"zero_width_space_before", "\u200B5", 5.0},
    {"byte_order_mark_before", "\uFEFF12.5", 12.5},
    {"soft_hyphen_and_word_joiner_around", "\u00AD5\u2060", 5.0},
    {"bidi_isolates_around_a_sign", "\u2066-5\u2069", -5.0},
    {"tag_character_after", "5\U000E0001", 5.0},
    // A full-width input method's plus and minus, wherever a sign is read.
    {"full_width_minus_sign", "\uFF0D5", -5.0},
    {"full_width_plus_sign", "\uFF0B7", 7.0},
    {"full_width_minus_sign_in_the_exponent", "1e\uFF0D2", 0.01},
    {"full_width_plus_sign_in_the_exponent", "1e\uFF0B2", 100.0},
    // What a Japanese input method types for the minus key, wherever a sign is read.
    {"prolonged_sound_mark_as_minus_sign", "\u30FC40", -40.0},
    {"half_width_prolonged_sound_mark_as_minus_sign", "\uFF7040", -40.0},
    {"prolonged_sound_mark_in_the_exponent", "2.5e\u30FC3", 2.5e-3},
    {"prolonged_sound_mark_after_bidi_marks", "\u200E\u30FC\u200E5", -5.0},
};

class AcceptedNumber : public ::testing::TestWithParam<std::tuple<AcceptedRow, SymbolSet>> {};

TEST_P(AcceptedNumber, ReadsTheWholeTextBitForBit) {
  const auto& [row, set] = GetParam();
  const std::optional<double> value = ParseNumber(AsTyped(row.text, set.symbols), set.symbols);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(row.value))
      << *value << " read, " << row.value << " expected";
}

INSTANTIATE_TEST_SUITE_P(Grammar, AcceptedNumber,
                         ::testing::Combine(::testing::ValuesIn(kAccepted),
                                            ::testing::ValuesIn(kSymbolSets)),
                         test::RowAndSymbolsName{});

struct RejectedRow {
  const char* name;
  std::string text;  // written as the C locale writes numbers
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
    {"line_end_inside", "12\n3"},
    {"no_break_space_inside", "1\u00A0000"},
    {"narrow_no_break_space_grouping", "1\u202F000"},
    {"bidi_mark_inside", "1\u200E2"},
    {"bidi_mark_alone", "\u200E"},
    {"zero_width_space_inside", "1\u200B2"},
    {"byte_order_mark_inside", "1\uFEFF2"},
    {"control_character_between_sign_and_digits",
     "-\x01"
     "5"},
    {"format_character_before_the_exponent", "1\u200Be5"},
    {"nul_alone", std::string("\0", 1)},
    {"format_characters_alone", "\u200B\uFEFF"},
    {"two_full_width_minus_signs", "\uFF0D\uFF0D5"},
    {"full_width_minus_sign_alone", "\uFF0D"},
    {"two_prolonged_sound_marks", "\u30FC\u30FC5"},
    {"prolonged_sound_mark_and_minus_sign", "\u30FC-5"},
    {"prolonged_sound_mark_alone", "\u30FC"},
    {"prolonged_sound_mark_after_the_number", "5\u30FC"},
    {"prolonged_sound_mark_inside", "1\u30FC5"},
    {"half_width_prolonged_sound_mark_after_the_exponent", "1e2\uFF70"},
    // Its neighbours, which no input method types for a sign: the katakana middle dot, the
    // hiragana iteration mark and the half-width katakana middle dot.
    {"katakana_middle_dot_as_sign", "\u30FB5"},
    {"iteration_mark_as_sign", "\u309D5"},
    {"half_width_middle_dot_as_sign", "\uFF655"},
    {"blank_between_sign_and_digits", "-\u00A05"},
    {"bidi_mark_without_a_sign_in_the_exponent", "1e\u200E2"},
    {"nul_inside", std::string("5\0"
                               "1",
                               3)},
    {"superscript_digit", "\u00B2"},
    {"malformed_utf8_after", "5\xC2"},
    {"malformed_utf8_before",
     "\xE2\x80"
     "5"},
    {"too_large", "1e400"},
    {"too_large_negative", "-1e400"},
    {"just_past_the_largest_double", "1.7976931348623159e308"},
    {"huge_exponent", "1e99999999999999999999"},
    {"integer_of_400_digits", std::string(400, '9')},
};

class RejectedText : public ::testing::TestWithParam<std::tuple<RejectedRow, SymbolSet>> {};

TEST_P(RejectedText, IsNotANumber) {
  const auto& [row, set] = GetParam();
  EXPECT_EQ(ParseNumber(AsTyped(row.text, set.symbols), set.symbols), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Grammar, RejectedText,
                         ::testing::Combine(::testing::ValuesIn(kRejected),
                                            ::testing::ValuesIn(kSymbolSets)),
                         test::RowAndSymbolsName{});

// Texts written out in full under one locale's symbols: what another locale, another script or
// a mix of the two makes of a number.
struct LocaleTextRow {
  const char* name;
  NumberSymbols symbols;
  std::string text;
  std::optional<double> value;  // nothing: not a number
};

std::ostream& operator<<(std::ostream& out, const LocaleTextRow& row) { return out << row.name; }

const LocaleTextRow kLocaleTexts[] = {
    // Another locale's separator, or digit grouping, must not quietly read as a shorter number.
    {"comma_under_full_stop", kFullStop, "1,25", std::nullopt},
    {"grouping_under_full_stop", kFullStop, "1,000", std::nullopt},
    {"grouping_and_decimal_under_full_stop", kFullStop, "1,000.5", std::nullopt},
    {"full_stop_under_comma", kComma, "98.6", std::nullopt},
    {"grouping_under_comma", kComma, "1.000", std::nullopt},
    {"grouping_and_decimal_under_comma", kComma, "1.000,5", std::nullopt},
    {"full_stop_under_question_mark", kQuestionMark, "98.6", std::nullopt},
    {"comma_under_question_mark", kQuestionMark, "98,6", std::nullopt},
    {"arabic_separator_under_full_stop", kFullStop, "1\u066B5", std::nullopt},
    {"first_byte_of_arabic_separator", kPersian,
     "1\xD9"
     "5",
     std::nullopt},
    {"arabic_grouping_under_persian", kPersian, "\u06F1\u066C\u06F0\u06F0\u06F0", std::nullopt},
    // Where the separator is not ASCII, the full stop that the C library and many keyboards
    // give stands for it.
    {"full_stop_under_persian", kPersian, "37.5", 37.5},
    {"full_stop_with_own_digits_under_persian", kPersian, "\u06F3\u06F7.\u06F5", 37.5},
    {"comma_under_persian", kPersian, "37,5", std::nullopt},
    {"two_kinds_of_separator", kPersian, "1.2\u066B3", std::nullopt},
    // The locale's own digits, or ASCII ones, but never a mix, and never another script's.
    {"persian_digits", kPersian, "\u06F3\u06F7\u066B\u06F5", 37.5},
    {"ascii_digits_under_persian", kPersian, "37\u066B5", 37.5},
    {"arabic_digits", kArabic, "\u0669\u0668\u066B\u0666", 98.6},
    {"bengali_digits", kBengali, "\u09E9\u09ED", 37.0},
    {"ascii_digits_under_bengali", kBengali, "37", 37.0},
    {"full_width_digits", kMadeUp, "\uFF11\uFF10\uFF10", 100.0},
    {"ascii_then_own_digit", kPersian, "3\u06F7", std::nullopt},
    {"own_then_ascii_digit", kPersian, "\u06F37", std::nullopt},
    {"own_digits_then_ascii_fraction", kPersian, "\u06F3\u06F7\u066B5", std::nullopt},
    {"ascii_exponent_after_own_digits", kPersian, "\u06F1e5", std::nullopt},
    {"own_exponent_after_ascii_digits", kPersian, "1e\u06F5", std::nullopt},
    {"own_exponent_after_own_digits", kPersian, "\u06F1e\u06F5", 1e5},
    // Any script's decimal digits, one run of ten to a number, whatever the locale.
    {"arabic_digits_under_persian", kPersian, "\u0663\u0667", 37.0},
    {"persian_digits_under_arabic", kArabic, "\u06F3\u06F7", 37.0},
    {"arabic_digits_under_full_stop", kFullStop, "\u0661\u0662", 12.0},
    {"full_width_digits_under_full_stop", kFullStop, "\uFF11\uFF10\uFF10", 100.0},
    {"devanagari_digits_under_comma", kComma, "\u0969\u096D,\u096B", 37.5},
    {"digits_beyond_the_basic_plane", kFullStop, "\U000104A1\U000104A0", 10.0},
    {"mathematical_bold_digits", kFullStop, "\U0001D7CF\U0001D7CE", 10.0},
    {"exponent_in_the_same_script", kFullStop, "\uFF11e\uFF15", 1e5},
    {"another_script_under_bengali", kBengali, "\u0663\u0667", 37.0},
    {"two_scripts_in_one_number", kFullStop, "\u0661\u06F2", std::nullopt},
    {"two_scripts_across_the_separator", kFullStop, "\u0661.\u06F5", std::nullopt},
    {"exponent_in_another_script", kFullStop, "\uFF11e\u0665", std::nullopt},
    {"ascii_then_another_script", kFullStop, "3\u0667", std::nullopt},
    {"another_script_then_ascii", kFullStop, "\u06673", std::nullopt},
    {"own_digit_then_another_script", kPersian, "\u06F3\u0667", std::nullopt},
    {"two_mathematical_runs_side_by_side", kFullStop, "\U0001D7D7\U0001D7D8", std::nullopt},
    // A full-width full stop is read wherever a full stop is.
    {"full_width_decimal_under_full_stop", kFullStop, "\uFF13\uFF17\uFF0E\uFF15", 37.5},
    {"full_width_negative_under_full_stop", kFullStop, "\uFF0D\uFF14\uFF10", -40.0},
    {"full_width_full_stop_with_ascii_digits", kFullStop, "37\uFF0E5", 37.5},
    {"full_width_full_stop_under_persian", kPersian, "\u06F3\u06F7\uFF0E\u06F5", 37.5},
    {"full_width_full_stop_under_comma", kComma, "37\uFF0E5", std::nullopt},
    {"full_width_full_stop_under_question_mark", kQuestionMark, "37\uFF0E5", std::nullopt},
    {"full_width_digits_with_comma_under_comma", kComma, "\uFF13\uFF17,\uFF15", 37.5},
    {"full_width_full_stop_and_full_stop", kFullStop, "1\uFF0E2.3", std::nullopt},
    // The ideographic full stop, as Chinese and Japanese input methods type it by default, is
    // read wherever a full stop is, and nowhere else.
    {"ideographic_full_stop_under_full_stop", kFullStop, "37\u30025", 37.5},
    {"half_width_ideographic_full_stop_under_full_stop", kFullStop, "37\uFF615", 37.5},
    {"ideographic_full_stop_with_full_width_digits", kFullStop, "\uFF13\uFF17\u3002\uFF15", 37.5},
    {"ideographic_full_stop_before_the_fraction_alone", kFullStop, "\u30025", 0.5},
    {"ideographic_full_stop_under_bengali", kBengali, "\u09E9\u09ED\u3002\u09EB", 37.5},
    {"ideographic_full_stop_under_persian", kPersian, "\u06F3\u06F7\u3002\u06F5", 37.5},
    {"half_width_ideographic_full_stop_under_persian", kPersian, "37\uFF615", 37.5},
    {"ideographic_full_stop_under_comma", kComma, "37\u30025", std::nullopt},
    {"half_width_ideographic_full_stop_under_comma", kComma, "37\uFF615", std::nullopt},
    {"ideographic_full_stop_under_question_mark", kQuestionMark, "37\u30025", std::nullopt},
    {"ideographic_full_stop_under_made_up", kMadeUp, "\uFF13\uFF17\u3002\uFF15", std::nullopt},
    {"ideographic_full_stop_alone", kFullStop, "\u3002", std::nullopt},
    {"two_ideographic_full_stops", kFullStop, "1\u30022\u30023", std::nullopt},
    {"ideographic_full_stop_and_full_stop", kFullStop, "1\u30022.3", std::nullopt},
    {"ideographic_full_stop_in_the_exponent", kFullStop, "1e2\u30025", std::nullopt},
    {"ideographic_comma_under_comma", kComma, "37\u30015", std::nullopt},
    {"full_width_comma_under_comma", kComma, "37\uFF0C5", std::nullopt},
    // As an input method types -40 and 37.5 with its defaults, in a Japanese session.
    {"minus_forty_from_a_japanese_input_method", kFullStop, "\u30FC\uFF14\uFF10", -40.0},
    {"decimal_from_a_japanese_input_method", kFullStop, "\uFF13\uFF17\u3002\uFF15", 37.5},
    {"negative_decimal_from_a_japanese_input_method_under_comma", kComma,
     "\u30FC\uFF13\uFF17\u3002\uFF15", std::nullopt},
    {"digit_past_nine", kPersian, "\u06FA", std::nullopt},
    {"digit_before_zero", kPersian, "\u06EF", std::nullopt},
    // Every minus sign, with the bidi marks the locales put around theirs.
    {"persian_minus_sign", kPersian, "\u200E\u2212\u06F4\u06F0", -40.0},
    {"arabic_minus_sign", kArabic, "\u061C-\u0664\u0660", -40.0},
    {"pashto_minus_sign", kPashto, "\u200E-\u200E\u06F4\u06F0", -40.0},
    {"hyphen_minus_under_persian", kPersian, "-\u06F4\u06F0", -40.0},
    {"minus_of_two_code_points", kMadeUp, "\u2012\u2012\uFF14", -4.0},
    {"half_a_minus_of_two_code_points", kMadeUp, "\u2012\uFF14", std::nullopt},
    {"two_minus_signs", kPersian, "\u200E\u2212\u200E\u2212\u06F4", std::nullopt},
};

class LocaleText : public ::testing::TestWithParam<LocaleTextRow> {};

TEST_P(LocaleText, ReadsAsTheLocaleMeansIt) {
  const LocaleTextRow& row = GetParam();
  EXPECT_EQ(ParseNumber(row.text, row.symbols), row.value);
}

INSTANTIATE_TEST_SUITE_P(Grammar, LocaleText, ::testing::ValuesIn(kLocaleTexts), test::RowName{});

}  // namespace
}  // namespace degrees
