#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "recording_window.h"
#include "tests/window_services/conformance.h"

namespace degrees::test {
namespace {

// The procedures' tests trust the fake to behave as the window does; this holds it to the same
// promises.
class RecordingWindowHarness {
 public:
  // The fake has no keys or buttons: its dialogs close one way, with its dialog code.
  static constexpr std::array kClosings{DialogClosing::OkButton};

  WindowServices& Window() { return window_; }
  void Type(Box box, std::string_view text) { window_.texts[box] += text; }
  std::string Shown(Box box) { return window_.texts[box]; }
  void CloseDialogsBy(DialogClosing /*closing*/) {}

  std::vector<ShownDialog> TakeDialogs() {
    std::vector<ShownDialog> dialogs;
    for (; taken_ < window_.calls.size(); ++taken_) {
      const Call& call = window_.calls[taken_];
      if (call.operation == "ShowMessage") {
        dialogs.push_back({call.arguments.at(0), call.arguments.at(1)});
      }
    }
    return dialogs;
  }

  int LinesDown() { return static_cast<int>(window_.SucceededCount("PrintCode")); }

 private:
  RecordingWindow window_;
  std::size_t taken_ = 0;
};

INSTANTIATE_TYPED_TEST_SUITE_P(RecordingWindow, WindowServicesConformance, RecordingWindowHarness);

}  // namespace
}  // namespace degrees::test
