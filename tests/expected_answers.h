#pragma once

#include <array>
#include <string_view>

namespace degrees::test {

// The dialogs' texts as the user reads them: the one place the tests state them. Plain C++, so
// that the conversion tests, which know no Qt, read them as the window tests do.

inline constexpr std::string_view kAnswerTitle = "The answer is...";
inline constexpr std::string_view kErrorTitle = "ERROR";
inline constexpr std::string_view kErrorPrompt = "Please enter a number";

// What follows the number in each direction's answer.
inline constexpr std::string_view kFahrenheitSuffix = " degrees fahrenheit";
inline constexpr std::string_view kCelsiusSuffix = " degrees Celsius";

// For each box, by its control's name: a text typed into it and the answer its own Convert shows
// in a full-stop locale. Every box's text gives another answer in every other direction, so a
// Convert that reads another box, or converts the other way, shows another text.
struct ExpectedAnswer {
  std::string_view box;
  std::string_view typed;
  std::string_view answer;
};

inline constexpr std::array kExpectedAnswers{
    ExpectedAnswer{"Text1", "100", "212 degrees fahrenheit"},
    ExpectedAnswer{"Text3", "212", "100 degrees Celsius"},
};

}  // namespace degrees::test
