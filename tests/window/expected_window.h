#pragma once

#include <QRect>
#include <QSize>
#include <array>

namespace degrees::test {

// The window as its user sees it at the usual desktop font of 12 pixels (9 points at 96 dots per
// inch), in logical pixels: the one place the tests state it.
inline constexpr QSize kExpectedClientSize{251, 268};

struct ExpectedControl {
  const char* name = "";
  const char* className = "";
  const char* caption = "";
  QRect place;
  // What a screen reader says of it; a label is heard by its caption, and names its box.
  const char* accessibleName = "";
  const char* accessibleDescription = "";
};

inline constexpr std::array kExpectedControls{
    ExpectedControl{"Text1", "QLineEdit", "", {24, 40, 105, 33}, "Celsius", ""},
    ExpectedControl{"Text3", "QLineEdit", "", {24, 136, 105, 33}, "Fahrenheit", ""},
    ExpectedControl{"Command1",
                    "QPushButton",
                    "Convert",
                    {144, 40, 73, 33},
                    "Convert Celsius to Fahrenheit",
                    "Converts the Celsius value to Fahrenheit"},
    ExpectedControl{"Command2",
                    "QPushButton",
                    "Convert",
                    {144, 136, 73, 33},
                    "Convert Fahrenheit to Celsius",
                    "Converts the Fahrenheit value to Celsius"},
    ExpectedControl{"Label1", "QLabel", "Celsius", {32, 16, 97, 17}, "Celsius", ""},
    ExpectedControl{"Label3", "QLabel", "Fahrenheit", {32, 112, 97, 17}, "Fahrenheit", ""},
    ExpectedControl{
        "Command3", "QPushButton", "Clear", {24, 208, 185, 33}, "Clear", "Empties both boxes"},
};

}  // namespace degrees::test
