#pragma once

#include <limits>
#include <string>

#include "conversion/number_symbols.h"

namespace degrees {

// How many significant digits an answer shows, at most. No more than every double keeps
// (digits10), so that an answer's number read back (ParseNumber) is written as the same text
// again: every answer's but one whose text lies above the largest double, as the largest
// doubles' can when they round up ("1.79769313486232E+308"). That text is a number too large
// for a double, and reading it fails.
inline constexpr int kSignificantDigits = 15;
static_assert(kSignificantDigits >= 1 &&
              kSignificantDigits <= std::numeric_limits<double>::digits10);

// Writes `value` as the locale's plain number text: at most kSignificantDigits significant
// digits, rounded to nearest from the exact binary value, a tie to even; no trailing zeros, and
// no separator at all for a whole value ("212"); no grouping; a minus sign before negative values
// and "0" for negative zero. Magnitudes whose decimal exponent after rounding is
// kSignificantDigits or more, or below -4, are written in scientific form with a capital E, an
// ASCII sign and at least two exponent digits ("1E+15", "1.5E-07"): the C library's "%.*G" with
// kSignificantDigits, in the "C" locale. The digits and the minus sign are the locale's own where
// its digits are ("\u200E\u2212۴۰", "۱٫۸E+۱۵"); with ASCII digits the minus is the hyphen-minus,
// as the C library writes it. A value that is not finite has no number text and gives the empty
// text.
[[nodiscard]] std::string FormatNumber(double value, const NumberSymbols& symbols);

// FormatNumber's text appended to `text`, for callers that build a longer text around it.
void AppendNumber(std::string& text, double value, const NumberSymbols& symbols);

}  // namespace degrees
