#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/number_symbols.h"

namespace degrees {

// Reads the whole of `text`, UTF-8, as a decimal number written with the locale's `symbols`.
// Accepted, and nothing else:
//
//   blank* [sign] mantissa [(e|E) [sign] digit+] blank*
//   mantissa = digit+ [separator digit*] | separator digit+
//   sign     = bidi* (+ | - | U+2212 | U+FF0B | U+FF0D | the locale's minus sign) bidi*
//
// where a digit is a decimal digit of any script (Unicode's General Category Nd: 0-9, the
// Arabic-Indic, Persian, Devanagari, full-width digits and the rest) or one of the locale's own
// ten digits, and all the digits of one number, its exponent's too, come from the same run of
// ten ("3۷" and "٣۷" are not numbers); the separator is the locale's, and a full stop or a
// full-width full stop (U+FF0E) is one too where the locale's is a full stop or is not ASCII; a
// blank is any Unicode White_Space character (space, tab, line ends, no-break spaces, ...) or
// any character drawn as nothing, a control or format character (General Categories Cc and Cf:
// NUL, the zero-width space, the byte order mark, the bidi marks, ...); and a bidi mark is
// U+200E, U+200F or U+061C.
//
// The whole text must match: "12abc", "1 2", "12\n3", "--5", "0x10", "inf" and "nan" are not
// numbers, and neither is "1,25" under a full-stop separator or "98.6" under a comma; neither
// reads as a shorter number in front of the rest. Digit grouping is not accepted. A number too
// large for a double is a failure; one too small for a double reads as the nearest subnormal or
// as zero with the number's sign, never as a failure. The value is correctly rounded to nearest.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text,
                                                const NumberSymbols& symbols);

// How many significant digits an answer shows, at most. No more than every double keeps
// (digits10), so that an answer read back as a number is written as the same text again.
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
