#pragma once

#include <array>
#include <string_view>

#include "conversion/box.h"
#include "conversion/temperature_rules.h"

namespace degrees {

// One way of converting: which box is read, which rule applies and what follows the number.
struct ConversionDirection {
  Box sourceBox;
  double (*rule)(double);
  std::string_view suffix;
};

inline constexpr ConversionDirection kCelsiusToFahrenheit{Box::Text1, &CelsiusToFahrenheit,
                                                          " degrees fahrenheit"};
inline constexpr ConversionDirection kFahrenheitToCelsius{Box::Text3, &FahrenheitToCelsius,
                                                          " degrees Celsius"};

// Every way of converting, for what runs them all.
inline constexpr std::array kEveryDirection{&kCelsiusToFahrenheit, &kFahrenheitToCelsius};

}  // namespace degrees
