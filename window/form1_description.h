#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <stdexcept>

#include "conversion/box.h"
#include "conversion/command_procedures.h"
#include "conversion/number_symbols.h"
#include "conversion/window_services.h"

namespace degrees {

enum class ControlKind { Box, Label, Button };

// What a button runs when it is clicked.
using ButtonProcedure = void (*)(WindowServices& window, const NumberSymbols& symbols);

// One control of the window. Captions and descriptions are marked for translation in Form1's
// context, which translates them when it builds the control.
struct ControlDescription {
  // The control's object name, by which tests and accessibility tools find it.
  const char* name = "";
  ControlKind kind = ControlKind::Box;
  // Place and size in the client area, in twips.
  QRect twips;
  // A label's or a button's text, with no access key.
  const char* caption = "";
  // What a screen reader calls a button whose caption does not tell it apart from another's,
  // beginning with the caption a user sees; empty where the caption alone names it.
  const char* accessibleName = "";
  // What a screen reader says a button does.
  const char* description = "";
  // A box: which of the boxes it is. A label: the box it names for screen readers.
  Box box = Box::Text1;
  // A button: what it runs.
  ButtonProcedure procedure = nullptr;
};

// The window's client area, in twips.
inline constexpr QSize kForm1ClientTwips{3765, 4020};

// Every control of the window, in the order they are made. Those that take the keyboard, the
// boxes and the buttons, are in tab order; the first of them has the keyboard when the window
// opens.
inline constexpr std::array kForm1Controls{
    ControlDescription{.name = "Text1",
                       .kind = ControlKind::Box,
                       .twips = {360, 600, 1575, 495},
                       .box = Box::Text1},
    ControlDescription{.name = "Text3",
                       .kind = ControlKind::Box,
                       .twips = {360, 2040, 1575, 495},
                       .box = Box::Text3},
    ControlDescription{
        .name = "Command1",
        .kind = ControlKind::Button,
        .twips = {2160, 600, 1095, 495},
        .caption = QT_TRANSLATE_NOOP("degrees::Form1", "Convert"),
        .accessibleName = QT_TRANSLATE_NOOP("degrees::Form1", "Convert Celsius to Fahrenheit"),
        .description =
            QT_TRANSLATE_NOOP("degrees::Form1", "Converts the Celsius value to Fahrenheit"),
        .procedure = &ConvertToFahrenheit},
    ControlDescription{
        .name = "Command2",
        .kind = ControlKind::Button,
        .twips = {2160, 2040, 1095, 495},
        .caption = QT_TRANSLATE_NOOP("degrees::Form1", "Convert"),
        .accessibleName = QT_TRANSLATE_NOOP("degrees::Form1", "Convert Fahrenheit to Celsius"),
        .description =
            QT_TRANSLATE_NOOP("degrees::Form1", "Converts the Fahrenheit value to Celsius"),
        .procedure = &ConvertToCelsius},
    ControlDescription{.name = "Label1",
                       .kind = ControlKind::Label,
                       .twips = {480, 240, 1455, 255},
                       .caption = QT_TRANSLATE_NOOP("degrees::Form1", "Celsius"),
                       .box = Box::Text1},
    ControlDescription{.name = "Label3",
                       .kind = ControlKind::Label,
                       .twips = {480, 1680, 1455, 255},
                       .caption = QT_TRANSLATE_NOOP("degrees::Form1", "Fahrenheit"),
                       .box = Box::Text3},
    ControlDescription{.name = "Command3",
                       .kind = ControlKind::Button,
                       .twips = {360, 3120, 2775, 495},
                       .caption = QT_TRANSLATE_NOOP("degrees::Form1", "Clear"),
                       .description = QT_TRANSLATE_NOOP("degrees::Form1", "Empties both boxes"),
                       // Clear reads no number, so it takes no symbols.
                       .procedure = [](WindowServices& window,
                                       const NumberSymbols& /*symbols*/) { ClearBoxes(window); }},
};

// Where the box's control is in kForm1Controls. kBoxRows calls it while compiling, so a box without
// a row, or with two, does not build.
constexpr std::size_t RowOfBox(Box box) {
  std::size_t found = kForm1Controls.size();
  std::size_t index = 0;
  for (const ControlDescription& row : kForm1Controls) {
    if (row.kind == ControlKind::Box && row.box == box) {
      if (found != kForm1Controls.size()) {
        throw std::logic_error("two controls describe the same box");
      }
      found = index;
    }
    ++index;
  }
  if (found == kForm1Controls.size()) {
    throw std::logic_error("no control describes the box");
  }
  return found;
}

// The row of each box in kEveryBox, by the box's value.
inline constexpr std::array<std::size_t, kEveryBox.size()> kBoxRows = [] {
  std::array<std::size_t, kEveryBox.size()> rows{};
  for (const Box box : kEveryBox) {
    rows.at(static_cast<std::size_t>(box)) = RowOfBox(box);
  }
  return rows;
}();

}  // namespace degrees
