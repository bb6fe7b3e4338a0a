#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/window_services.h"

namespace degrees::test {

// One call the procedures made on the window, with its arguments written out, so that a whole
// run compares and prints as one list.
struct Call {
  std::string operation;
  std::vector<std::string> arguments;
  bool failed = false;

  friend bool operator==(const Call&, const Call&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Call& call) {
  out << call.operation << '(';
  for (std::size_t i = 0; i < call.arguments.size(); ++i) {
    out << (i == 0 ? "\"" : ", \"") << call.arguments[i] << '"';
  }
  return out << ')' << (call.failed ? " failed" : "");
}

// Boxes print by their value: which control shows a box is the window's business.
inline std::string BoxName(Box box) { return "box " + std::to_string(static_cast<int>(box)); }

inline Call GetBoxTextCall(Box box) { return {"GetBoxText", {BoxName(box)}}; }
inline Call SetBoxTextCall(Box box, std::string_view text) {
  return {"SetBoxText", {BoxName(box), std::string(text)}};
}
inline Call ShowMessageCall(std::string_view prompt, std::string_view title) {
  return {"ShowMessage", {std::string(prompt), std::string(title)}};
}
inline Call PrintCodeCall(ResultCode code) { return {"PrintCode", {std::to_string(code)}}; }

struct WindowFailure : std::runtime_error {
  WindowFailure() : std::runtime_error("the window failed") {}
};

// A window that records every call and can be told to fail one of them, or every call of one
// operation.
class RecordingWindow final : public WindowServices {
 public:
  // What each box holds; a box with no entry is empty.
  std::map<Box, std::string> texts;
  ResultCode dialogCode = 1;
  std::optional<std::size_t> failingCallIndex;
  std::optional<std::string> alwaysFailingOperation;
  std::vector<Call> calls;

  [[nodiscard]] std::string GetBoxText(Box box) override {
    Record(GetBoxTextCall(box));
    const auto found = texts.find(box);
    return found == texts.end() ? std::string() : found->second;
  }

  void SetBoxText(Box box, std::string_view text) override {
    Record(SetBoxTextCall(box, text));
    texts[box] = text;
  }

  ResultCode ShowMessage(std::string_view prompt, std::string_view title) override {
    Record(ShowMessageCall(prompt, title));
    return dialogCode;
  }

  void PrintCode(ResultCode code) override { Record(PrintCodeCall(code)); }

  [[nodiscard]] std::size_t SucceededCount(const std::string& operation) const {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(),
        [&](const Call& call) { return call.operation == operation && !call.failed; }));
  }

 private:
  void Record(Call call) {
    call.failed = calls.size() == failingCallIndex || call.operation == alwaysFailingOperation;
    const bool failed = call.failed;
    calls.push_back(std::move(call));
    if (failed) {
      throw WindowFailure();
    }
  }
};

}  // namespace degrees::test
