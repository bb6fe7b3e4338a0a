#include "conversion/temperature_rules.h"

// Every answer depends on each step being rounded as IEEE 754 says; fast-math lets the compiler
// reorder, fuse and drop steps. This is the one guard against it, whatever flags brought it in
// (a preset, CXXFLAGS, a parent project): the compiler says what it was given. GCC also owns up
// to its parts, such as -funsafe-math-optimizations, with __GCC_IEC_559 of 0.
#if defined(__FAST_MATH__) || (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__) || \
    (defined(__GCC_IEC_559) && __GCC_IEC_559 == 0)
#error "fast-math changes the answers; build without it"
#endif

namespace degrees {
namespace {

constexpr double kThirtyTwo = 32.0;
constexpr double kFive = 5.0;
constexpr double kNine = 9.0;

}  // namespace

// The order of the steps is part of the answer: x * 9 / 5 + 32 can differ in the last bit, and a
// fused multiply-add (kept out by -ffp-contract=off) changes the written answer of everyday values.
double CelsiusToFahrenheit(double celsius) {
  const double factor = kNine / kFive;
  const double product = celsius * factor;
  return product + kThirtyTwo;
}

double FahrenheitToCelsius(double fahrenheit) {
  const double difference = fahrenheit - kThirtyTwo;
  const double factor = kFive / kNine;
  return difference * factor;
}

}  // namespace degrees
