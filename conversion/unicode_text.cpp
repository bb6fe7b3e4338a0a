#include "conversion/unicode_text.h"

#include <algorithm>

#include "conversion/unicode_tables.h"

namespace degrees {
namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x80;

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuationBits;
}

}  // namespace

CodePoint FirstCodePoint(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) {
    return {lead, 1};
  }
  // The length a lead byte announces, the bits it carries, and the smallest value of that
  // length: a longer form than needed (an overlong form) is malformed.
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1FU;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0FU;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07U;
    smallest = 0x10000;
  } else {
    return {kNotACodePoint, 1};
  }
  if (text.size() < length) {
    return {kNotACodePoint, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[i])) {
      return {kNotACodePoint, 1};
    }
    value = (value << 6U) | (static_cast<unsigned char>(text[i]) & 0x3FU);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (value < smallest || value > 0x10FFFF || surrogate) {
    return {kNotACodePoint, 1};
  }
  return {value, length};
}

CodePoint LastCodePoint(std::string_view text) {
  // A sequence is at most four bytes: its lead byte is among the last four.
  std::size_t start = text.size() - 1;
  while (start > 0 && text.size() - start < 4 && IsContinuation(text[start])) {
    --start;
  }
  const CodePoint last = FirstCodePoint(text.substr(start));
  if (last.value == kNotACodePoint || start + last.length != text.size()) {
    return {kNotACodePoint, 1};
  }
  return last;
}

bool IsWhiteSpace(char32_t character) {
  return (character >= 0x09 && character <= 0x0D) || character == 0x20 || character == 0x85 ||
         character == 0xA0 || character == 0x1680 || (character >= 0x2000 && character <= 0x200A) ||
         character == 0x2028 || character == 0x2029 || character == 0x202F || character == 0x205F ||
         character == 0x3000;
}

bool IsBidiMark(char32_t character) {
  return character == 0x200E || character == 0x200F || character == 0x061C;
}

bool IsControlOrFormat(char32_t character) {
  const auto& ranges = unicode_tables::kControlAndFormatCharacters;
  // The first range that ends at or after the character holds it, if any does.
  const auto* range = std::lower_bound(
      ranges.begin(), ranges.end(), character,
      [](const unicode_tables::CodePointRange& r, char32_t c) { return r.last < c; });
  return range != ranges.end() && range->first <= character;
}

std::optional<char32_t> DigitZeroOf(char32_t character) {
  const auto& zeros = unicode_tables::kDigitZeros;
  // The last zero at or before the character, and the character within nine of it.
  const auto* after = std::upper_bound(zeros.begin(), zeros.end(), character);
  if (after == zeros.begin() || character - after[-1] > 9) {
    return std::nullopt;
  }
  return after[-1];
}

std::string_view SkipBidiMarks(std::string_view text) {
  // Byte comparisons: this runs on every sign of every number read.
  while (true) {
    if (text.starts_with("\u200E") || text.starts_with("\u200F")) {
      text.remove_prefix(3);
    } else if (text.starts_with("\u061C")) {
      text.remove_prefix(2);
    } else {
      return text;
    }
  }
}

void AppendUtf8(std::string& text, char32_t character) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (character < 0x80) {
    text += byte(character);
  } else if (character < 0x800) {
    text += byte(0xC0U | (character >> 6U));
    text += byte(0x80U | (character & 0x3FU));
  } else if (character < 0x10000) {
    text += byte(0xE0U | (character >> 12U));
    text += byte(0x80U | ((character >> 6U) & 0x3FU));
    text += byte(0x80U | (character & 0x3FU));
  } else {
    text += byte(0xF0U | (character >> 18U));
    text += byte(0x80U | ((character >> 12U) & 0x3FU));
    text += byte(0x80U | ((character >> 6U) & 0x3FU));
    text += byte(0x80U | (character & 0x3FU));
  }
}

}  // namespace degrees
