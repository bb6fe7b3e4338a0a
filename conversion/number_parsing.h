#pragma once

#include <optional>
#include <string_view>

#include "conversion/number_symbols.h"

namespace degrees {

// Reads the whole of `text`, UTF-8, as a decimal number written with the locale's `symbols`.
// Accepted, and nothing else:
//
//   blank* [sign] mantissa [(e|E) [sign] digit+] blank*
//   mantissa = digit+ [separator digit*] | separator digit+
//   sign     = bidi* (plus | minus) bidi*
//   plus     = + | U+FF0B
//   minus    = - | U+2212 | U+FF0D | U+30FC | U+FF70 | the locale's minus sign
//
// where a digit is a decimal digit of any script (Unicode's General Category Nd: 0-9, the
// Arabic-Indic, Persian, Devanagari, full-width digits and the rest) or one of the locale's own
// ten digits, and all the digits of one number, its exponent's too, come from the same run of
// ten ("3۷" and "٣۷" are not numbers); the separator is the locale's, and a full stop, a
// full-width full stop (U+FF0E) or an ideographic full stop (U+3002, or the half-width U+FF61)
// is one too where the locale's is a full stop or is not ASCII; a blank is any Unicode
// White_Space character (space, tab, line ends, no-break spaces, ...) or any character drawn as
// nothing, a control or format character (General Categories Cc and Cf: NUL, the zero-width
// space, the byte order mark, the bidi marks, ...); and a bidi mark is U+200E, U+200F or U+061C.
// U+FF0B and U+FF0D are the full-width plus and minus; U+30FC, the prolonged sound mark, and
// its half-width U+FF70 are what Japanese input methods type for the minus key, as Chinese and
// Japanese ones type the ideographic full stop for the full stop.
//
// The whole text must match: "12abc", "1 2", "12\n3", "--5", "0x10", "inf" and "nan" are not
// numbers, and neither is "1,25" under a full-stop separator or "98.6" under a comma; neither
// reads as a shorter number in front of the rest. Digit grouping is not accepted. A number too
// large for a double is a failure; one too small for a double reads as the nearest subnormal or
// as zero with the number's sign, never as a failure. The value is correctly rounded to nearest.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text,
                                                const NumberSymbols& symbols);

}  // namespace degrees
