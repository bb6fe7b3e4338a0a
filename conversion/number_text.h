#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace degrees {

// Reads the whole of `text` as a decimal number written with `decimalSeparator`, the user's
// separator as a UTF-8 text (".", ",", "٫", ...). Accepted, and nothing else:
//
//   blanks* [+|-] mantissa [(e|E) [+|-] digit+] blanks*
//   mantissa = digit+ [separator digit*] | separator digit+
//
// where a digit is 0-9 and a blank is a space or a tab. The whole text must match: "12abc",
// "1 2", "--5", "0x10", "inf" and "nan" are not numbers, and neither is "1,25" under a full-stop
// separator or "98.6" under a comma; neither reads as a shorter number in front of the rest.
// Digit grouping is not accepted. A number too large for a double is a failure; one too small for
// a double reads as the nearest subnormal or as zero with the number's sign, never as a failure.
// The value is correctly rounded to nearest. The separator must be non-empty and contain none of
// the characters above.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text,
                                                std::string_view decimalSeparator);

// Writes `value` as a locale's plain number text: at most 15 significant digits, rounded to
// nearest from the exact binary value; no trailing zeros, and no separator at all for a whole
// value ("212"); a leading minus for negative values and "0" for negative zero; no grouping.
// Magnitudes whose decimal exponent after rounding is 15 or more, or below -4, are written in
// scientific form with a capital E, a sign and at least two exponent digits ("1E+15",
// "1.5E-07"). A value that is not finite has no number text and gives the empty text.
[[nodiscard]] std::string FormatNumber(double value, std::string_view decimalSeparator);

// FormatNumber's text appended to `text`, for callers that build a longer text around it.
void AppendNumber(std::string& text, double value, std::string_view decimalSeparator);

}  // namespace degrees
