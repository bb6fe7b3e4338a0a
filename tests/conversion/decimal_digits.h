#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace degrees::test {

// Where a double's digits stand against the last digit an answer shows, told by the C library's
// printf and strtod alone: what a table row needs to keep its point at another digit count, and
// what digit_boundaries searches for.

// The significant digits of a number's magnitude, without trailing zeros, and the decimal
// exponent of the first: 0.0125 is {"125", -2}.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

// `magnitude` printed by "%.*e" with `fractionDigits` digits after the first.
inline DecimalDigits PrintedDigits(double magnitude, int fractionDigits) {
  // A double's exact value has at most 767 significant digits; glibc prints them all.
  std::array<char, 832> printed{};
  // printf is the reference here.
  // NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)
  const int length =
      std::snprintf(printed.data(), printed.size(), "%.*e", fractionDigits, magnitude);
  // NOLINTEND(cppcoreguidelines-pro-type-vararg)
  const std::string_view text(printed.data(), static_cast<std::size_t>(length));
  const std::size_t e = text.find('e');
  DecimalDigits result;
  result.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
  result.exponent = static_cast<int>(std::strtol(printed.data() + e + 1, nullptr, 10));
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  return result;
}

// Every digit of the exact binary value of `value`'s magnitude.
inline DecimalDigits ExactDigits(double value) { return PrintedDigits(std::fabs(value), 800); }

// The fewest digits that strtod reads back as `value`'s magnitude.
inline DecimalDigits ShortestDigits(double value) {
  const double magnitude = std::fabs(value);
  constexpr int kEnoughForEveryDouble = 17;
  for (int digits = 1; digits < kEnoughForEveryDouble; ++digits) {
    DecimalDigits candidate = PrintedDigits(magnitude, digits - 1);
    const std::string text = candidate.digits.substr(0, 1) + "." + candidate.digits.substr(1) +
                             "e" + std::to_string(candidate.exponent);
    if (std::strtod(text.c_str(), nullptr) == magnitude) {
      return candidate;
    }
  }
  return PrintedDigits(magnitude, kEnoughForEveryDouble - 1);
}

// Where a magnitude lies against a tie one past the last of `shown` digits: the halfway point
// between two answers, which a double's shortest digits name when they end in that 5.
enum class TiePlace { AboveTheTie, BelowTheTie, OnTheTie, AwayFromATie };

inline std::ostream& operator<<(std::ostream& out, TiePlace place) {
  switch (place) {
    case TiePlace::AboveTheTie:
      return out << "above the tie";
    case TiePlace::BelowTheTie:
      return out << "below the tie";
    case TiePlace::OnTheTie:
      return out << "on the tie";
    case TiePlace::AwayFromATie:
      return out << "away from a tie";
  }
  return out;
}

inline TiePlace PlaceAgainstTie(double value, int shown) {
  const DecimalDigits shortest = ShortestDigits(value);
  if (shortest.digits.size() != static_cast<std::size_t>(shown) + 1 ||
      shortest.digits.back() != '5') {
    return TiePlace::AwayFromATie;
  }
  // Both start at the same exponent, so their digits compare as text.
  const int order = ExactDigits(value).digits.compare(shortest.digits);
  return order > 0 ? TiePlace::AboveTheTie : order < 0 ? TiePlace::BelowTheTie : TiePlace::OnTheTie;
}

// How many significant digits a number text in the C form writes: "0.0125" and "1.25E-02"
// write 3, "1200" writes 2.
inline int SignificantDigits(std::string_view text) {
  text = text.substr(0, text.find_first_of("eE"));
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string_view::npos) {
    return 0;
  }
  int count = 0;
  for (std::size_t i = first; i <= text.find_last_of("123456789"); ++i) {
    count += text[i] >= '0' && text[i] <= '9' ? 1 : 0;
  }
  return count;
}

// `value` as the C library writes it with `shown` significant digits, in the C form of an
// answer's number: "%.*G", and "0" for negative zero.
inline std::string PrintedWithDigits(double value, int shown) {
  std::array<char, 64> text{};
  // printf is the reference here.
  // NOLINTBEGIN(cppcoreguidelines-pro-type-vararg)
  const int length =
      std::snprintf(text.data(), text.size(), "%.*G", shown, value == 0.0 ? 0.0 : value);
  // NOLINTEND(cppcoreguidelines-pro-type-vararg)
  return {text.data(), static_cast<std::size_t>(length > 0 ? length : 0)};
}

// Whether `value` written with `shown` digits lies above the largest double, as the largest
// doubles' texts can when they round up. strtold's long double holds every double, and more
// digits than an answer shows.
inline bool WrittenAboveTheLargestDouble(double value, int shown) {
  const long double written = std::strtold(PrintedWithDigits(value, shown).c_str(), nullptr);
  return std::fabs(written) > std::numeric_limits<double>::max();
}

// A decimal exponent as an answer writes it after the E: a sign and at least two digits.
inline std::string ExponentText(int exponent) {
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  return (exponent < 0 ? "-" : "+") + (digits.size() < 2 ? "0" + digits : digits);
}

}  // namespace degrees::test
