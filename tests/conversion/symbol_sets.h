#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "conversion/number_symbols.h"

namespace degrees::test {

// A locale's number symbols, by a name for test rows.
struct SymbolSet {
  std::string_view name;
  NumberSymbols symbols;
};

inline std::ostream& operator<<(std::ostream& out, const SymbolSet& set) { return out << set.name; }

// Locales' number symbols, as Qt gives them, and one that no locale has.
inline const NumberSymbols kFullStop(".", U'0', "-");
inline const NumberSymbols kComma(",", U'0', "-");
// Swedish writes a minus sign, U+2212, with ASCII digits.
inline const NumberSymbols kCommaAndMinusSign(",", U'0', "\u2212");
inline const NumberSymbols kQuestionMark("?", U'0', "-");
inline const NumberSymbols kArabicSeparator("\u066B", U'0', "-");
// Persian: Extended Arabic-Indic digits, U+066B, and a minus sign after a left-to-right mark.
inline const NumberSymbols kPersian("\u066B", U'\u06F0', "\u200E\u2212");
// Arabic: Arabic-Indic digits, U+066B, and a hyphen-minus after an Arabic letter mark.
inline const NumberSymbols kArabic("\u066B", U'\u0660', "\u061C-");
// Pashto: Persian's digits, and a hyphen-minus between two left-to-right marks.
inline const NumberSymbols kPashto("\u066B", U'\u06F0', "\u200E-\u200E");
// Bengali: its own digits with a full stop.
inline const NumberSymbols kBengali(".", U'\u09E6', "-");
// No locale's: full-width digits, a question mark and a minus of two figure dashes.
inline const NumberSymbols kMadeUp("?", U'\uFF10', "\u2012\u2012");

// The tables run under every one of these. The question mark, the multi-byte separators, the
// locales' own digits and the minus signs of several code points are there so that a hard-coded
// full stop, comma, ASCII digit or hyphen-minus anywhere in the code fails a test.
inline const std::array kSymbolSets{
    SymbolSet{"full_stop", kFullStop},
    SymbolSet{"comma", kComma},
    SymbolSet{"comma_and_minus_sign", kCommaAndMinusSign},
    SymbolSet{"question_mark", kQuestionMark},
    SymbolSet{"arabic_separator", kArabicSeparator},
    SymbolSet{"persian", kPersian},
    SymbolSet{"arabic", kArabic},
    SymbolSet{"bengali", kBengali},
    SymbolSet{"made_up", kMadeUp},
};

// Tables are written as the C locale writes numbers. This rewrites a table's text in a locale's
// symbols, character by character, knowing nothing of numbers: its digits and its separator, and
// its minus sign for each "-" that `minusSigns` picks.
enum class MinusSigns {
  Every,           // as a user of the locale types: every "-", in the exponent too
  BeforeOwnDigits  // as the program writes: the number's own, where the locale has its own digits
};

inline std::string InSymbols(std::string_view cText, const NumberSymbols& symbols,
                             MinusSigns minusSigns) {
  std::string text;
  for (std::size_t i = 0; i < cText.size(); ++i) {
    const char c = cText[i];
    const bool localeMinus = minusSigns == MinusSigns::Every || (i == 0 && symbols.HasOwnDigits());
    if (c == '.') {
      text += symbols.DecimalSeparator();
    } else if (c == '-' && localeMinus) {
      text += symbols.MinusSign();
    } else if (c >= '0' && c <= '9') {
      text += symbols.Digit(c - '0');
    } else {
      text += c;
    }
  }
  return text;
}

inline std::string AsTyped(std::string_view cText, const NumberSymbols& symbols) {
  return InSymbols(cText, symbols, MinusSigns::Every);
}

inline std::string AsWritten(std::string_view cText, const NumberSymbols& symbols) {
  return InSymbols(cText, symbols, MinusSigns::BeforeOwnDigits);
}

}  // namespace degrees::test
