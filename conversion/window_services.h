#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/box.h"

namespace degrees {

// The code of the button that closed a message dialog: 1 for OK, the only button ever shown.
using ResultCode = std::int32_t;

// What the command procedures need from the window. Every text is UTF-8 in a std::string: the
// numbers are read and written as bytes with <charconv>, so one encoding from end to end means
// the window converts once at its edge and nothing in between has to guess.
class WindowServices {
 public:
  WindowServices() = default;
  WindowServices(const WindowServices&) = delete;
  WindowServices(WindowServices&&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;
  WindowServices& operator=(WindowServices&&) = delete;
  virtual ~WindowServices() = default;

  // The box's whole current text, exactly as shown, not trimmed.
  [[nodiscard]] virtual std::string GetBoxText(Box box) = 0;

  // Replaces the box's whole text; the box shows it at once.
  virtual void SetBoxText(Box box, std::string_view text) = 0;

  // A modal message dialog with `prompt` as plain text, `title` in its caption, no icon and one
  // OK button. Blocks until the user closes it and returns the code of the button that did.
  virtual ResultCode ShowMessage(std::string_view prompt, std::string_view title) = 0;

  // Writes the code's decimal digits at the window's text position and moves the position on,
  // so that the next code does not cover this one.
  virtual void PrintCode(ResultCode code) = 0;
};

}  // namespace degrees
