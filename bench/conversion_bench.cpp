// Nanoseconds to convert one box text, for the kinds of text a user types.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/convert_text.h"
#include "conversion/number_formatting.h"
#include "conversion/number_parsing.h"
#include "conversion/number_symbols.h"

namespace {

const degrees::NumberSymbols kC;
const degrees::NumberSymbols kPersian("\u066B", U'\u06F0', "\u200E\u2212");

void ConvertOneText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    auto answer = degrees::ConvertText(text, degrees::kCelsiusToFahrenheit, kC);
    benchmark::DoNotOptimize(answer);
  }
}

// A Persian session: the locale's own digits and separator read, and written in the answer.
void ConvertOneOwnDigitsText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    auto answer = degrees::ConvertText(text, degrees::kCelsiusToFahrenheit, kPersian);
    benchmark::DoNotOptimize(answer);
  }
}

// The floor under a conversion: the same text read by from_chars, the same rule, the number
// written by to_chars with as many digits and the suffix appended, with nothing checked or
// translated. ConvertText beside it, on the same texts, shows what the rest costs.
void Floor(benchmark::State& state, const std::string& text) {
  const degrees::ConversionDirection& direction = degrees::kCelsiusToFahrenheit;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    const double result = direction.rule(value);
    // NOLINTNEXTLINE(*-member-init): to_chars writes it
    std::array<char, degrees::kSignificantDigits + 7> buffer;
    const char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), result,
                                          std::chars_format::general, degrees::kSignificantDigits)
                                .ptr;
    std::string answer;
    answer.reserve(buffer.size() + direction.suffix.size());
    answer.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    answer += direction.suffix;
    benchmark::DoNotOptimize(answer);
  }
}

// The texts a user types most, each beside its floor; bench/run takes the ratio of the two.
BENCHMARK_CAPTURE(ConvertOneText, whole_number, std::string("100"));
BENCHMARK_CAPTURE(Floor, whole_number, std::string("100"));
BENCHMARK_CAPTURE(ConvertOneText, decimal, std::string("-273.15"));
BENCHMARK_CAPTURE(Floor, decimal, std::string("-273.15"));
BENCHMARK_CAPTURE(ConvertOneText, short_decimal, std::string("98.6"));
BENCHMARK_CAPTURE(Floor, short_decimal, std::string("98.6"));
BENCHMARK_CAPTURE(ConvertOneText, exponent, std::string("2.5e-3"));
BENCHMARK_CAPTURE(Floor, exponent, std::string("2.5e-3"));
BENCHMARK_CAPTURE(ConvertOneText, long_digit_string,
                  std::string("1234567890123456789012345678901234567890.0123456789"));
BENCHMARK_CAPTURE(ConvertOneText, longest_box_of_digits, std::string(32767, '7'));
BENCHMARK_CAPTURE(ConvertOneText, rejected_letters, std::string("abc"));
BENCHMARK_CAPTURE(ConvertOneText, rejected_trailing_letters, std::string("12abc"));
BENCHMARK_CAPTURE(ConvertOneText, rejected_overflow, std::string("1e308"));
BENCHMARK_CAPTURE(ConvertOneText, pasted_with_line_end, std::string("100\r\n"));
// As a Chinese or Japanese input method types it in full-width mode, in a C session.
BENCHMARK_CAPTURE(ConvertOneText, full_width_decimal,
                  std::string("\uFF0D\uFF12\uFF17\uFF13\uFF0E\uFF11\uFF15"));
BENCHMARK_CAPTURE(ConvertOneOwnDigitsText, persian_decimal,
                  std::string("\u200E\u2212\u06F2\u06F7\u06F3\u066B\u06F1\u06F5"));

// The parts of one conversion, to show where its time goes.
void ParseOnly(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    auto value = degrees::ParseNumber("-273.15", kC);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(ParseOnly);

void FormatOnly(benchmark::State& state) {
  double value = -459.66999999999996;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    benchmark::DoNotOptimize(value);
    auto text = degrees::FormatNumber(value, kC);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(FormatOnly);

}  // namespace

BENCHMARK_MAIN();
