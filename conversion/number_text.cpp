#include "conversion/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

namespace degrees {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDigits = "0123456789";

// The pieces of a text that matched the number grammar, as views into that text.
struct NumberParts {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

// Takes an optional sign off the front of `text`; true when it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) {
    return false;
  }
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

std::string_view TakeDigits(std::string_view& text) {
  const std::size_t count = std::min(text.find_first_not_of(kDigits), text.size());
  const std::string_view digits = text.substr(0, count);
  text.remove_prefix(count);
  return digits;
}

std::optional<NumberParts> MatchNumber(std::string_view text, std::string_view separator) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

  NumberParts parts;
  parts.negative = TakeSign(text);
  parts.integerDigits = TakeDigits(text);
  if (text.starts_with(separator)) {
    text.remove_prefix(separator.size());
    parts.fractionDigits = TakeDigits(text);
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) {
    return std::nullopt;
  }
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    text.remove_prefix(1);
    parts.exponentNegative = TakeSign(text);
    parts.exponentDigits = TakeDigits(text);
    if (parts.exponentDigits.empty()) {
      return std::nullopt;
    }
  }
  if (!text.empty()) {
    return std::nullopt;
  }
  return parts;
}

// from_chars reports overflow and underflow alike as out of range. The decimal exponent of the
// first significant digit tells them apart: it is negative only for a value below one.
bool IsBelowOne(const NumberParts& parts) {
  long long leadingExponent = 0;
  if (const std::size_t lead = parts.integerDigits.find_first_not_of('0');
      lead != std::string_view::npos) {
    leadingExponent = static_cast<long long>(parts.integerDigits.size() - lead) - 1;
  } else if (const std::size_t fractionLead = parts.fractionDigits.find_first_not_of('0');
             fractionLead != std::string_view::npos) {
    leadingExponent = -static_cast<long long>(fractionLead) - 1;
  } else {
    return true;
  }
  // Saturate far beyond any text length, so that a huge exponent cannot overflow the sum.
  constexpr long long kExponentCap = 1'000'000'000'000;
  long long exponent = 0;
  for (const char digit : parts.exponentDigits) {
    exponent = std::min(exponent * 10 + (digit - '0'), kExponentCap);
  }
  return leadingExponent + (parts.exponentNegative ? -exponent : exponent) < 0;
}

// Reads matched parts through from_chars, which wants the C form: a full stop and no plus sign.
std::optional<double> ReadValue(const NumberParts& parts) {
  const std::size_t length = 1 + parts.integerDigits.size() + 1 + parts.fractionDigits.size() + 2 +
                             parts.exponentDigits.size();
  // Everyday numbers fit on the stack; only very long texts pay for a heap buffer.
  std::array<char, 128> smallBuffer{};
  std::string largeBuffer;
  char* begin = smallBuffer.data();
  if (length > smallBuffer.size()) {
    largeBuffer.resize(length);
    begin = largeBuffer.data();
  }
  char* end = begin;
  const auto put = [&end](std::string_view piece) {
    end = std::copy(piece.begin(), piece.end(), end);
  };
  if (parts.negative) {
    put("-");
  }
  put(parts.integerDigits.empty() ? "0" : parts.integerDigits);
  if (!parts.fractionDigits.empty()) {
    put(".");
    put(parts.fractionDigits);
  }
  if (!parts.exponentDigits.empty()) {
    put(parts.exponentNegative ? "e-" : "e");
    put(parts.exponentDigits);
  }

  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error == std::errc{} && stop == end) {
    return value;
  }
  if (error == std::errc::result_out_of_range && IsBelowOne(parts)) {
    return parts.negative ? -0.0 : 0.0;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, std::string_view decimalSeparator) {
  if (decimalSeparator.empty()) {
    return std::nullopt;
  }
  const std::optional<NumberParts> parts = MatchNumber(text, decimalSeparator);
  if (!parts) {
    return std::nullopt;
  }
  return ReadValue(*parts);
}

std::string FormatNumber(double value, std::string_view decimalSeparator) {
  constexpr int kSignificantDigits = 15;
  const double written = value == 0.0 ? 0.0 : value;  // negative zero is written "0"

  // The longest text is "-1.23456789012345e-308".
  std::array<char, 32> cText{};
  const auto [cEnd, error] = std::to_chars(cText.data(), cText.data() + cText.size(), written,
                                           std::chars_format::general, kSignificantDigits);
  if (error != std::errc{}) {
    return {};
  }

  std::string text;
  text.reserve(static_cast<std::size_t>(cEnd - cText.data()) + decimalSeparator.size());
  for (const char* c = cText.data(); c != cEnd; ++c) {
    if (*c == '.') {
      text += decimalSeparator;
    } else {
      text += *c == 'e' ? 'E' : *c;
    }
  }
  return text;
}

}  // namespace degrees
