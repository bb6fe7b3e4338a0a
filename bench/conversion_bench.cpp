// Nanoseconds to convert one box text, for the kinds of text a user types.

#include <benchmark/benchmark.h>

#include <string>

#include "conversion/convert_text.h"
#include "conversion/number_text.h"

namespace {

void ConvertOneText(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    auto answer = degrees::ConvertText(text, degrees::kCelsiusToFahrenheit, ".");
    benchmark::DoNotOptimize(answer);
  }
}

BENCHMARK_CAPTURE(ConvertOneText, whole_number, std::string("100"));
BENCHMARK_CAPTURE(ConvertOneText, decimal, std::string("-273.15"));
BENCHMARK_CAPTURE(ConvertOneText, exponent, std::string("2.5e-3"));
BENCHMARK_CAPTURE(ConvertOneText, long_digit_string,
                  std::string("1234567890123456789012345678901234567890.0123456789"));
BENCHMARK_CAPTURE(ConvertOneText, longest_box_of_digits, std::string(32767, '7'));
BENCHMARK_CAPTURE(ConvertOneText, rejected_letters, std::string("abc"));
BENCHMARK_CAPTURE(ConvertOneText, rejected_trailing_letters, std::string("12abc"));
BENCHMARK_CAPTURE(ConvertOneText, rejected_overflow, std::string("1e308"));

// The parts of one conversion, to show where its time goes.
void ParseOnly(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    auto value = degrees::ParseNumber("-273.15", ".");
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(ParseOnly);

void FormatOnly(benchmark::State& state) {
  double value = -459.66999999999996;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's own idiom
    benchmark::DoNotOptimize(value);
    auto text = degrees::FormatNumber(value, ".");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(FormatOnly);

}  // namespace

BENCHMARK_MAIN();
