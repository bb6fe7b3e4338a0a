#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "conversion/unicode_text.h"
#include "row_names.h"

namespace degrees {
namespace {

struct DigitRow {
  const char* name;
  char32_t character;
  std::optional<char32_t> zero;  // nothing: not a decimal digit
};

std::ostream& operator<<(std::ostream& out, const DigitRow& row) { return out << row.name; }

const DigitRow kDigits[] = {
    {"ascii_zero", U'0', U'0'},
    {"ascii_nine", U'9', U'0'},
    {"arabic_indic_five", U'\u0665', U'\u0660'},
    {"extended_arabic_indic_seven", U'\u06F7', U'\u06F0'},
    {"devanagari_one", U'\u0967', U'\u0966'},
    {"full_width_zero", U'\uFF10', U'\uFF10'},
    {"full_width_nine", U'\uFF19', U'\uFF10'},
    {"beyond_the_basic_plane", U'\U000104A3', U'\U000104A0'},
    // The mathematical digits are five runs side by side: each nine is followed by a zero.
    {"mathematical_bold_nine", U'\U0001D7D7', U'\U0001D7CE'},
    {"mathematical_double_struck_zero", U'\U0001D7D8', U'\U0001D7D8'},
    {"last_digit_there_is", U'\U0001FBF9', U'\U0001FBF0'},
    {"letter", U'a', std::nullopt},
    {"just_before_the_ascii_zero", U'/', std::nullopt},
    {"just_after_the_ascii_nine", U':', std::nullopt},
    {"just_after_the_full_width_nine", U'\uFF1A', std::nullopt},
    {"superscript_two_is_no_decimal_digit", U'\u00B2', std::nullopt},
    {"circled_one_is_no_decimal_digit", U'\u2460', std::nullopt},
    {"ethiopic_one_has_no_zero", U'\u1369', std::nullopt},
    {"last_code_point", U'\U0010FFFF', std::nullopt},
};

class DigitZero : public ::testing::TestWithParam<DigitRow> {};

TEST_P(DigitZero, IsTheZeroOfTheDigitsRun) {
  EXPECT_EQ(DigitZeroOf(GetParam().character), GetParam().zero);
}

INSTANTIATE_TEST_SUITE_P(Unicode, DigitZero, ::testing::ValuesIn(kDigits), test::RowName{});

struct InvisibleRow {
  const char* name;
  char32_t character;
  bool controlOrFormat;
};

std::ostream& operator<<(std::ostream& out, const InvisibleRow& row) { return out << row.name; }

const InvisibleRow kInvisible[] = {
    {"nul", U'\0', true},
    {"unit_separator", U'\x1F', true},
    {"delete", U'\x7F', true},
    {"last_c1_control", U'\u009F', true},
    {"soft_hyphen", U'\u00AD', true},
    {"arabic_letter_mark", U'\u061C', true},
    {"zero_width_space", U'\u200B', true},
    {"right_to_left_mark", U'\u200F', true},
    {"word_joiner", U'\u2060', true},
    {"byte_order_mark", U'\uFEFF', true},
    {"language_tag", U'\U000E0001', true},
    {"last_tag", U'\U000E007F', true},
    {"space", U' ', false},
    {"digit", U'5', false},
    {"no_break_space", U'\u00A0', false},
    {"first_letter_after_the_c1_controls", U'\u00A1', false},
    {"hyphen", U'\u2010', false},
    {"just_after_the_tags", U'\U000E0080', false},
};

class ControlOrFormat : public ::testing::TestWithParam<InvisibleRow> {};

TEST_P(ControlOrFormat, IsCcOrCf) {
  EXPECT_EQ(IsControlOrFormat(GetParam().character), GetParam().controlOrFormat);
}

INSTANTIATE_TEST_SUITE_P(Unicode, ControlOrFormat, ::testing::ValuesIn(kInvisible),
                         test::RowName{});

}  // namespace
}  // namespace degrees
