#pragma once

#include <QRect>
#include <optional>
#include <string_view>

#include "conversion/box.h"
#include "expected_window.h"
#include "window/form1_description.h"

namespace degrees::test {

// Finds what the tests expect of a control as its user finds the control: by its name, and by
// the line it stands on in kExpectedControls.

// The control's row in kExpectedControls; null when it has none.
constexpr const ExpectedControl* FindExpected(std::string_view name) {
  for (const ExpectedControl& control : kExpectedControls) {
    if (name == control.name) {
      return &control;
    }
  }
  return nullptr;
}

constexpr bool IsTextBox(const ExpectedControl& control) {
  return std::string_view(control.className) == "QLineEdit";
}

constexpr bool IsConvert(const ExpectedControl& control) {
  return std::string_view(control.className) == "QPushButton" &&
         std::string_view(control.caption) == "Convert";
}

constexpr bool IsClear(const ExpectedControl& control) {
  return std::string_view(control.className) == "QPushButton" &&
         std::string_view(control.caption) == "Clear";
}

// Whether two places share a line: some height of one is beside some height of the other.
constexpr bool OnOneLine(const QRect& one, const QRect& other) {
  return one.top() <= other.bottom() && other.top() <= one.bottom();
}

// The one control on the line of `control` that `wanted` picks; null when there is none, or more
// than one.
template <typename Wanted>
constexpr const ExpectedControl* OnlyOneOnTheLineOf(const ExpectedControl& control, Wanted wanted) {
  const ExpectedControl* found = nullptr;
  for (const ExpectedControl& other : kExpectedControls) {
    if (&other != &control && wanted(other) && OnOneLine(other.place, control.place)) {
      if (found != nullptr) {
        return nullptr;
      }
      found = &other;
    }
  }
  return found;
}

// The box a Convert converts: the one beside it.
constexpr const ExpectedControl* BoxBeside(const ExpectedControl& convert) {
  return OnlyOneOnTheLineOf(convert, [](const ExpectedControl& other) { return IsTextBox(other); });
}

// The Convert beside the box named `box`; null when there is none.
constexpr const ExpectedControl* ConvertBeside(std::string_view box) {
  const ExpectedControl* control = FindExpected(box);
  return control == nullptr ? nullptr
                            : OnlyOneOnTheLineOf(*control, [](const ExpectedControl& other) {
                                return IsConvert(other);
                              });
}

// Which of the program's boxes the control named `name` shows, as the window's description says.
constexpr std::optional<Box> BoxNamed(std::string_view name) {
  for (const Box box : kEveryBox) {
    if (name == kForm1Controls.at(kBoxRows.at(static_cast<std::size_t>(box))).name) {
      return box;
    }
  }
  return std::nullopt;
}

}  // namespace degrees::test
