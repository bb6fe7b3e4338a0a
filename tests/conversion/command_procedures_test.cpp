#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "conversion/command_procedures.h"
#include "recording_window.h"
#include "row_names.h"
#include "symbol_sets.h"

namespace degrees {
namespace {

using test::Call;
using test::GetBoxTextCall;
using test::kFullStop;
using test::kPersian;
using test::PrintCodeCall;
using test::RecordingWindow;
using test::SetBoxTextCall;
using test::ShowMessageCall;

using Procedure = void (*)(WindowServices&, const NumberSymbols&) noexcept;

struct FlowRow {
  const char* name;
  Procedure procedure;
  std::map<Box, std::string> boxes;
  NumberSymbols symbols;
  std::vector<Call> calls;
};

std::ostream& operator<<(std::ostream& out, const FlowRow& row) { return out << row.name; }

const FlowRow kFlows[] = {
    {"celsius_answer",
     &ConvertToFahrenheit,
     {{Box::Text1, "100"}},
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("212 degrees fahrenheit", "The answer is..."),
      PrintCodeCall(1)}},
    {"fahrenheit_answer",
     &ConvertToCelsius,
     {{Box::Text3, "212"}},
     kFullStop,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("100 degrees Celsius", "The answer is..."),
      PrintCodeCall(1)}},
    {"own_digits_in_and_out",
     &ConvertToCelsius,
     {{Box::Text3, "\u06F2\u06F1\u06F2"}},
     kPersian,
     {GetBoxTextCall(Box::Text3),
      ShowMessageCall("\u06F1\u06F0\u06F0 degrees Celsius", "The answer is..."), PrintCodeCall(1)}},
    {"empty_celsius_box_ignores_the_other_box",
     &ConvertToFahrenheit,
     {{Box::Text3, "212"}},
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"empty_fahrenheit_box_ignores_the_other_box",
     &ConvertToCelsius,
     {{Box::Text1, "100"}},
     kFullStop,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"letters",
     &ConvertToFahrenheit,
     {{Box::Text1, "abc"}},
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
};

class ConvertFlow : public ::testing::TestWithParam<FlowRow> {};

TEST_P(ConvertFlow, ShowsOneDialogAndPrintsItsCodeWithoutTouchingTheBoxes) {
  const FlowRow& row = GetParam();
  RecordingWindow window;
  window.texts = row.boxes;

  row.procedure(window, row.symbols);

  EXPECT_EQ(window.calls, row.calls);
  EXPECT_EQ(window.texts, row.boxes);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, ConvertFlow, ::testing::ValuesIn(kFlows),
                         test::RowName{});

TEST(CommandProcedures, PrintsTheCodeTheDialogReturned) {
  RecordingWindow window;
  window.texts[Box::Text1] = "0";
  window.dialogCode = -7;

  ConvertToFahrenheit(window, kFullStop);

  EXPECT_EQ(window.calls.back(), PrintCodeCall(-7));
}

struct ClearRow {
  const char* name;
  std::map<Box, std::string> boxes;
};

std::ostream& operator<<(std::ostream& out, const ClearRow& row) { return out << row.name; }

const ClearRow kClears[] = {
    {"numbers", {{Box::Text1, "100"}, {Box::Text3, "212"}}},
    {"one_box_filled", {{Box::Text3, "98.6"}}},
    {"blanks_and_letters", {{Box::Text1, "  "}, {Box::Text3, "abc"}}},
    {"empty_boxes", {{Box::Text1, ""}, {Box::Text3, ""}}},
};

class Clear : public ::testing::TestWithParam<ClearRow> {};

TEST_P(Clear, EmptiesBothBoxesAndShowsNothing) {
  RecordingWindow window;
  window.texts = GetParam().boxes;

  ClearBoxes(window);

  EXPECT_EQ(window.calls,
            (std::vector<Call>{SetBoxTextCall(Box::Text1, ""), SetBoxTextCall(Box::Text3, "")}));
  EXPECT_EQ(window.texts, (std::map<Box, std::string>{{Box::Text1, ""}, {Box::Text3, ""}}));
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, Clear, ::testing::ValuesIn(kClears), test::RowName{});

// Whatever call of a run the window fails, once, the user still sees exactly one dialog and one
// printed code, and the failure goes no further than the procedure.
class FailingCall : public ::testing::TestWithParam<FlowRow> {};

TEST_P(FailingCall, StillGivesOneDialogAndOneCode) {
  const FlowRow& row = GetParam();
  for (std::size_t failing = 0; failing < row.calls.size(); ++failing) {
    SCOPED_TRACE(::testing::Message() << "failing " << row.calls[failing]);
    RecordingWindow window;
    window.texts = row.boxes;
    window.failingCallIndex = failing;

    row.procedure(window, row.symbols);

    EXPECT_EQ(window.SucceededCount("ShowMessage"), 1U);
    EXPECT_EQ(window.SucceededCount("PrintCode"), 1U);
    EXPECT_EQ(window.SucceededCount("SetBoxText"), 0U);
    EXPECT_EQ(window.calls.back(), PrintCodeCall(1));
  }
}

TEST(FailingCall, DialogThatFailsToShowIsReplacedByTheErrorDialog) {
  RecordingWindow window;
  window.texts[Box::Text1] = "100";
  window.failingCallIndex = 1;

  ConvertToFahrenheit(window, kFullStop);

  const std::vector<Call> expected{
      GetBoxTextCall(Box::Text1),
      {"ShowMessage", {"212 degrees fahrenheit", "The answer is..."}, true},
      ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)};
  EXPECT_EQ(window.calls, expected);
}

TEST(FailingCall, PrintThatFailsAfterTheAnswerIsRetriedWithoutASecondDialog) {
  RecordingWindow window;
  window.texts[Box::Text1] = "100";
  window.failingCallIndex = 2;

  ConvertToFahrenheit(window, kFullStop);

  const std::vector<Call> expected{GetBoxTextCall(Box::Text1),
                                   ShowMessageCall("212 degrees fahrenheit", "The answer is..."),
                                   {"PrintCode", {"1"}, true},
                                   PrintCodeCall(1)};
  EXPECT_EQ(window.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, FailingCall, ::testing::ValuesIn(kFlows),
                         test::RowName{});

Call Failed(Call call) {
  call.failed = true;
  return call;
}

struct BrokenOperationRow {
  const char* name;
  const char* operation;
  Procedure procedure;
  std::string text;
  std::vector<Call> calls;
};

std::ostream& operator<<(std::ostream& out, const BrokenOperationRow& row) {
  return out << row.name;
}

const BrokenOperationRow kBrokenOperations[] = {
    {"box_unreadable_shows_the_error",
     "GetBoxText",
     &ConvertToFahrenheit,
     "100",
     {Failed(GetBoxTextCall(Box::Text1)), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"box_unreadable_in_the_other_direction",
     "GetBoxText",
     &ConvertToCelsius,
     "abc",
     {Failed(GetBoxTextCall(Box::Text3)), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"no_dialog_tries_the_error_once_and_prints_nothing",
     "ShowMessage",
     &ConvertToFahrenheit,
     "100",
     {GetBoxTextCall(Box::Text1),
      Failed(ShowMessageCall("212 degrees fahrenheit", "The answer is...")),
      Failed(ShowMessageCall("Please enter a number", "ERROR"))}},
    {"error_dialog_that_cannot_show_is_tried_once_more",
     "ShowMessage",
     &ConvertToCelsius,
     "",
     {GetBoxTextCall(Box::Text3), Failed(ShowMessageCall("Please enter a number", "ERROR")),
      Failed(ShowMessageCall("Please enter a number", "ERROR"))}},
    {"no_printing_retries_once_without_a_second_dialog",
     "PrintCode",
     &ConvertToFahrenheit,
     "100",
     {GetBoxTextCall(Box::Text1), ShowMessageCall("212 degrees fahrenheit", "The answer is..."),
      Failed(PrintCodeCall(1)), Failed(PrintCodeCall(1))}},
    {"no_printing_after_the_error",
     "PrintCode",
     &ConvertToCelsius,
     "abc",
     {GetBoxTextCall(Box::Text3), ShowMessageCall("Please enter a number", "ERROR"),
      Failed(PrintCodeCall(1)), Failed(PrintCodeCall(1))}},
};

// A window that fails every call of one operation cannot show or print anything more; the
// procedure gives up after one more try and returns normally.
class BrokenOperation : public ::testing::TestWithParam<BrokenOperationRow> {};

TEST_P(BrokenOperation, GivesUpAfterOneMoreTryAndNeverEscapesTheProcedure) {
  const BrokenOperationRow& row = GetParam();
  RecordingWindow window;
  for (const Box box : kEveryBox) {
    window.texts[box] = row.text;
  }
  window.alwaysFailingOperation = row.operation;

  row.procedure(window, kFullStop);

  EXPECT_EQ(window.calls, row.calls);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, BrokenOperation, ::testing::ValuesIn(kBrokenOperations),
                         test::RowName{});

}  // namespace
}  // namespace degrees
