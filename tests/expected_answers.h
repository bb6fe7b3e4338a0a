#pragma once

#include <array>
#include <string_view>

#include "conversion/box.h"

namespace degrees::test {

// The dialogs' texts as the user reads them: the one place the tests state them. Plain C++, so
// that the conversion tests, which know no Qt, read them as the window tests do.

inline constexpr std::string_view kAnswerTitle = "The answer is...";
inline constexpr std::string_view kErrorTitle = "ERROR";
inline constexpr std::string_view kErrorPrompt = "Please enter a number";

// What follows the number in each direction's answer.
inline constexpr std::string_view kFahrenheitSuffix = " degrees fahrenheit";
inline constexpr std::string_view kCelsiusSuffix = " degrees Celsius";

// For each box: a text typed into it and the answer its own Convert shows in a full-stop locale.
// No box's text gives a box's answer in any other direction than that box's own, so a Convert
// that reads another box, or converts another way, shows another text; command_procedures_test
// checks it.
struct ExpectedAnswer {
  Box box;
  std::string_view typed;
  std::string_view answer;
};

inline constexpr std::array kExpectedAnswers{
    ExpectedAnswer{Box::Text1, "100", "212 degrees fahrenheit"},
    ExpectedAnswer{Box::Text3, "212", "100 degrees Celsius"},
};

// The box's row in kExpectedAnswers; null when it has none, and the tests that need it say so.
constexpr const ExpectedAnswer* FindExpectedAnswer(Box box) {
  for (const ExpectedAnswer& expected : kExpectedAnswers) {
    if (expected.box == box) {
      return &expected;
    }
  }
  return nullptr;
}

}  // namespace degrees::test
