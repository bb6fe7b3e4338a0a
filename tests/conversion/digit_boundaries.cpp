// Lists the values the conversion tests' rows need at a digit count: typed texts whose results
// lie just above or below a tie one past the last digit shown, texts whose answers show the
// rules' rounding noise, and where the largest double's text stands. Run it after changing
// kSignificantDigits, and take new rows from it where the tests say a row lost its point:
//
//   digit_boundaries [digits]      (kSignificantDigits when no count is given)

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion_direction.h"
#include "conversion/number_formatting.h"
#include "decimal_digits.h"
#include "direction_formulas.h"

namespace {

using degrees::ConversionDirection;
using degrees::test::Decimal;
using degrees::test::DirectionFormula;
using degrees::test::PlaceAgainstTie;
using degrees::test::PrintedWithDigits;
using degrees::test::TiePlace;

std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) {
    power *= 10;
  }
  return power;
}

std::string Text(Decimal number) {
  const bool negative = number.mantissa < 0;
  std::string digits = std::to_string(negative ? -number.mantissa : number.mantissa);
  if (number.scale > 0) {
    const auto scale = static_cast<std::size_t>(number.scale);
    if (digits.size() <= scale) {
      digits.insert(0, scale + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - scale, ".");
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') {
      digits.pop_back();
    }
  }
  return (negative ? "-" : "") + digits;
}

// The rule's exact answer for a typed number, where it is a finite decimal: x * 9/5 + 32 always
// is; (x - 32) * 5/9 is when x - 32 is a multiple of 9 in its last place.
bool ExactAnswer(const DirectionFormula& formula, Decimal typed, Decimal& exact) {
  const std::optional<Decimal> answer = degrees::test::Apply(formula, typed);
  if (answer) {
    exact = *answer;
  }
  return answer.has_value();
}

// The typed number whose exact answer is `answer`, where it is a finite decimal.
bool TypedFor(const DirectionFormula& formula, Decimal answer, Decimal& typed) {
  const std::optional<Decimal> undone =
      degrees::test::Apply(degrees::test::Inverse(formula), answer);
  if (undone) {
    typed = *undone;
  }
  return undone.has_value();
}

// The typed number, at `scale` and cut towards zero, whose exact answer is zero: where the
// rule's subtraction leaves its noise in an answer's first digits.
std::int64_t TypedForZero(const DirectionFormula& formula, int scale) {
  const DirectionFormula inverse = degrees::test::Inverse(formula);
  const std::int64_t before = inverse.before.mantissa * PowerOfTen(scale - inverse.before.scale);
  const std::int64_t after = inverse.after.mantissa * PowerOfTen(scale - inverse.after.scale);
  return (before * inverse.numerator / inverse.denominator) + after;
}

std::string Shortest(double value) {
  std::array<char, 64> text{};
  for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): printf is the reference here
    const int length = std::snprintf(text.data(), text.size(), "%.*g", digits, value);
    if (length > 0 && std::strtod(text.data(), nullptr) == value) {
      break;
    }
  }
  return text.data();
}

// What has been found for one direction; a few of each kind are enough.
struct Found {
  std::vector<std::string> above;
  std::vector<std::string> below;
  std::vector<std::string> noiseBelow;
  std::vector<std::string> noiseAbove;
};

constexpr std::size_t kEnough = 3;

class Search {
 public:
  Search(const DirectionFormula& formula, int digits)
      : formula_(formula), direction_(*formula.direction), digits_(digits) {}

  // Tries one typed number for a tie and for noise.
  void Try(Decimal typed) {
    const std::string typedText = Text(typed);
    const double result = direction_.rule(std::strtod(typedText.c_str(), nullptr));
    if (!std::isfinite(result)) {
      return;
    }
    const std::string line = typedText + " gives " + Shortest(result) + ", written " +
                             PrintedWithDigits(result, digits_);
    const TiePlace place = PlaceAgainstTie(result, digits_);
    if (place == TiePlace::AboveTheTie && found_.above.size() < kEnough) {
      found_.above.push_back(line);
    } else if (place == TiePlace::BelowTheTie && found_.below.size() < kEnough) {
      found_.below.push_back(line);
    }
    Decimal exact{};
    if (!ExactAnswer(formula_, typed, exact)) {
      return;
    }
    const std::string exactText = Text(exact);
    if (degrees::test::SignificantDigits(exactText) > digits_) {
      return;
    }
    const double written =
        std::fabs(std::strtod(PrintedWithDigits(result, digits_).c_str(), nullptr));
    const double exactValue = std::fabs(std::strtod(exactText.c_str(), nullptr));
    if (written == exactValue) {
      return;
    }
    std::vector<std::string>& noise = written < exactValue ? found_.noiseBelow : found_.noiseAbove;
    if (noise.size() < kEnough) {
      noise.push_back(line + " (exact " + exactText + ")");
    }
  }

  // Typed numbers whose exact answers are ties themselves, for digit counts at which no short
  // typed number's result comes near one.
  void TryTies() {
    const int scale = digits_ - 1;  // two digits before the separator
    for (std::int64_t step = 0; step < 20000 && !HasTies(); ++step) {
      for (const std::int64_t sign : {1, -1}) {
        const std::int64_t tie = sign * (PowerOfTen(digits_) + 5 + (step * 10));
        Decimal typed{};
        if (TypedFor(formula_, {tie, scale}, typed)) {
          Try(typed);
        }
      }
    }
  }

  [[nodiscard]] bool HasTies() const {
    return found_.above.size() >= kEnough && found_.below.size() >= kEnough;
  }

  [[nodiscard]] bool HasEnough() const {
    return HasTies() && found_.noiseBelow.size() >= kEnough && found_.noiseAbove.size() >= kEnough;
  }

  void Print() const {
    const std::string name(formula_.name);
    Print(name + ", above a tie: ", found_.above);
    Print(name + ", below a tie: ", found_.below);
    Print(name + ", noise shows below the exact answer: ", found_.noiseBelow);
    Print(name + ", noise shows above the exact answer: ", found_.noiseAbove);
  }

 private:
  static void Print(const std::string& heading, const std::vector<std::string>& lines) {
    if (lines.empty()) {
      std::cout << "  " << heading << "none found\n";
    }
    for (const std::string& line : lines) {
      std::cout << "  " << heading << line << '\n';
    }
  }

  const DirectionFormula& formula_;
  const ConversionDirection& direction_;
  int digits_;
  Found found_;
};

}  // namespace

int main(int argc, char** argv) {
  const int digits =
      argc > 1 ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : degrees::kSignificantDigits;
  if (digits < 1 || digits > std::numeric_limits<double>::digits10) {
    std::cerr << "digit_boundaries: the digit count goes from 1 to "
              << std::numeric_limits<double>::digits10 << '\n';
    return 2;
  }
  std::cout << "At " << digits << " significant digits:\n\n";

  const double largest = std::numeric_limits<double>::max();
  const bool above = degrees::test::WrittenAboveTheLargestDouble(largest, digits);
  std::cout << "The largest double is written " << PrintedWithDigits(largest, digits) << ", "
            << (above ? "above it: that text does not read back" : "which reads back") << ".\n\n";

  std::cout
      << "Typed numbers for the tie and noise rows of convert_text_test.cpp; a result near a\n"
         "tie also serves number_formatting_test.cpp's tie rows, as its shortest digits:\n";
  for (const DirectionFormula& formula : degrees::test::kDirectionFormulas) {
    Search search(formula, digits);
    // Everyday numbers with up to two decimals, the shortest first.
    for (int scale = 0; scale <= 2; ++scale) {
      for (std::int64_t magnitude = 1; magnitude <= 500 * PowerOfTen(scale) && !search.HasEnough();
           ++magnitude) {
        if (scale == 0 || magnitude % 10 != 0) {
          search.Try({-magnitude, scale});
          search.Try({magnitude, scale});
        }
      }
    }
    // Answers near zero, where the rule's subtraction leaves its noise in the first digits.
    for (int scale = 3; scale <= 8; ++scale) {
      const std::int64_t centre = TypedForZero(formula, scale);
      for (std::int64_t offset = -100; offset <= 100; ++offset) {
        search.Try({centre + offset, scale});
      }
    }
    if (!search.HasTies()) {
      search.TryTies();
    }
    search.Print();
  }
  return 0;
}
