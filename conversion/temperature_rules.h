#pragma once

namespace degrees {

// x * (9 / 5) + 32, each step rounded to double, the factor formed by division.
[[nodiscard]] double CelsiusToFahrenheit(double celsius);

// (x - 32) * (5 / 9), each step rounded to double, the factor formed by division.
[[nodiscard]] double FahrenheitToCelsius(double fahrenheit);

}  // namespace degrees
