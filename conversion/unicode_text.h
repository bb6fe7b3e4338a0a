#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace degrees {

// One code point read from UTF-8 text, and the bytes it took.
struct CodePoint {
  char32_t value;
  std::size_t length;
};

// Stands for a byte that does not begin a well-formed UTF-8 sequence; no character has it.
inline constexpr char32_t kNotACodePoint = 0xFFFFFFFF;

// The code point that `text` begins with. A malformed or cut-short sequence reads as
// kNotACodePoint, one byte long. `text` must not be empty.
[[nodiscard]] CodePoint FirstCodePoint(std::string_view text);

// The code point that `text` ends with, read likewise. `text` must not be empty.
[[nodiscard]] CodePoint LastCodePoint(std::string_view text);

// The Unicode White_Space characters: tab, line feed, vertical tab, form feed, carriage return,
// space, U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
[[nodiscard]] bool IsWhiteSpace(char32_t character);

// The marks that set the direction of the text around them and show nothing: U+200E
// (left-to-right), U+200F (right-to-left) and U+061C (Arabic letter mark).
[[nodiscard]] bool IsBidiMark(char32_t character);

// The control and format characters (General Categories Cc and Cf): NUL and the other C0 and
// C1 controls, the soft hyphen, the zero-width characters, the bidi marks and the byte order
// mark among them. A box draws them as nothing.
[[nodiscard]] bool IsControlOrFormat(char32_t character);

// The zero of the run of ten decimal digits (General Category Nd) that `character` is one of,
// so that its value is `character` less the zero; nothing for any other character.
[[nodiscard]] std::optional<char32_t> DigitZeroOf(char32_t character);

// `text` without the bidi marks it begins with.
[[nodiscard]] std::string_view SkipBidiMarks(std::string_view text);

// Appends the UTF-8 form of `character`, which must be a Unicode scalar value.
void AppendUtf8(std::string& text, char32_t character);

}  // namespace degrees
