#include "conversion/command_procedures.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/box.h"
#include "conversion/conversion_direction.h"
#include "conversion/convert_text.h"

namespace degrees {
namespace {

constexpr std::string_view kAnswerTitle = "The answer is...";
constexpr std::string_view kErrorPrompt = "Please enter a number";
constexpr std::string_view kErrorTitle = "ERROR";

struct Dialog {
  std::string prompt;
  std::string_view title;
};

// The empty box and a text that does not convert end alike, in the error dialog.
Dialog DialogFor(const std::string& text, const ConversionDirection& direction,
                 const NumberSymbols& symbols) {
  if (text.empty()) {
    return {std::string(kErrorPrompt), kErrorTitle};
  }
  std::optional<std::string> answer = ConvertText(text, direction, symbols);
  if (!answer) {
    return {std::string(kErrorPrompt), kErrorTitle};
  }
  return {std::move(*answer), kAnswerTitle};
}

void RunConvert(WindowServices& window, const ConversionDirection& direction,
                const NumberSymbols& symbols) noexcept {
  // Set once a dialog has been closed, so that a failure after it never shows a second one.
  std::optional<ResultCode> code;
  try {
    const Dialog dialog = DialogFor(window.GetBoxText(direction.sourceBox), direction, symbols);
    code = window.ShowMessage(dialog.prompt, dialog.title);
    window.PrintCode(*code);
    return;
  } catch (...) {  // NOLINT(bugprone-empty-catch): every failure ends in the trap below
  }

  // The trap: whatever failed, the user gets the error dialog, unless a dialog was already
  // closed, and the code of the one dialog shown.
  try {
    if (!code) {
      code = window.ShowMessage(kErrorPrompt, kErrorTitle);
    }
    window.PrintCode(*code);
  } catch (...) {  // NOLINT(bugprone-empty-catch)
    // The window can show or print nothing more; it stays open and usable all the same.
  }
}

}  // namespace

void ConvertToFahrenheit(WindowServices& window, const NumberSymbols& symbols) noexcept {
  RunConvert(window, kCelsiusToFahrenheit, symbols);
}

void ConvertToCelsius(WindowServices& window, const NumberSymbols& symbols) noexcept {
  RunConvert(window, kFahrenheitToCelsius, symbols);
}

void ClearBoxes(WindowServices& window) {
  for (const Box box : kEveryBox) {
    window.SetBoxText(box, "");
  }
}

}  // namespace degrees
