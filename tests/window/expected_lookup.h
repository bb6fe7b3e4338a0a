#pragma once

#include <QRect>
#include <optional>
#include <string_view>
#include <vector>

#include "conversion/box.h"
#include "expected_window.h"
#include "window/form1_description.h"

namespace degrees::test {

// Finds what the tests expect of a control as its user finds the control: by its name, and by
// the line it stands on in kExpectedControls. A button beside a box converts that box; the
// button on a line of its own clears every box.

// The control's row in kExpectedControls; null when it has none.
inline const ExpectedControl* FindExpected(std::string_view name) {
  for (const ExpectedControl& control : kExpectedControls) {
    if (name == control.name) {
      return &control;
    }
  }
  return nullptr;
}

inline bool IsTextBox(const ExpectedControl& control) {
  return std::string_view(control.className) == "QLineEdit";
}

inline bool IsButton(const ExpectedControl& control) {
  return std::string_view(control.className) == "QPushButton";
}

// Whether two places share a line: some height of one is beside some height of the other.
constexpr bool OnOneLine(const QRect& one, const QRect& other) {
  return one.top() <= other.bottom() && other.top() <= one.bottom();
}

// The other controls on the line of `control` that `wanted` picks, in the table's order.
template <typename Wanted>
std::vector<const ExpectedControl*> OnTheLineOf(const ExpectedControl& control, Wanted wanted) {
  std::vector<const ExpectedControl*> found;
  for (const ExpectedControl& other : kExpectedControls) {
    if (&other != &control && wanted(other) && OnOneLine(other.place, control.place)) {
      found.push_back(&other);
    }
  }
  return found;
}

// The boxes beside a button: one for a Convert, none for Clear.
inline std::vector<const ExpectedControl*> BoxesBeside(const ExpectedControl& button) {
  return OnTheLineOf(button, IsTextBox);
}

// The Convert beside the box named `box`; null when there is not exactly one.
inline const ExpectedControl* ConvertBeside(std::string_view box) {
  const ExpectedControl* control = FindExpected(box);
  if (control == nullptr) {
    return nullptr;
  }
  const std::vector<const ExpectedControl*> buttons = OnTheLineOf(*control, IsButton);
  return buttons.size() == 1 ? buttons.front() : nullptr;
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
