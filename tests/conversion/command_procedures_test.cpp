#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/command_procedures.h"
#include "recording_window.h"
#include "row_names.h"
#include "symbol_sets.h"

namespace degrees {
namespace {

using testing::Call;
using testing::GetBoxTextCall;
using testing::kComma;
using testing::kFullStop;
using testing::kPersian;
using testing::PrintCodeCall;
using testing::RecordingWindow;
using testing::SetBoxTextCall;
using testing::ShowMessageCall;

using Procedure = void (*)(WindowServices&, const NumberSymbols&) noexcept;

struct FlowRow {
  const char* name;
  Procedure procedure;
  std::string text1;
  std::string text3;
  NumberSymbols symbols;
  std::vector<Call> calls;
};

std::ostream& operator<<(std::ostream& out, const FlowRow& row) { return out << row.name; }

const FlowRow kFlows[] = {
    {"celsius_answer",
     &ConvertToFahrenheit,
     "100",
     "",
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("212 degrees fahrenheit", "The answer is..."),
      PrintCodeCall(1)}},
    {"fahrenheit_answer",
     &ConvertToCelsius,
     "",
     "212",
     kFullStop,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("100 degrees Celsius", "The answer is..."),
      PrintCodeCall(1)}},
    {"comma_answer",
     &ConvertToCelsius,
     "",
     "98,6",
     kComma,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("37 degrees Celsius", "The answer is..."),
      PrintCodeCall(1)}},
    {"comma_in_the_answer",
     &ConvertToFahrenheit,
     "-273,15",
     "",
     kComma,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("-459,67 degrees fahrenheit", "The answer is..."),
      PrintCodeCall(1)}},
    {"own_digits_in_and_out",
     &ConvertToCelsius,
     "",
     "\u06F2\u06F1\u06F2",
     kPersian,
     {GetBoxTextCall(Box::Text3),
      ShowMessageCall("\u06F1\u06F0\u06F0 degrees Celsius", "The answer is..."), PrintCodeCall(1)}},
    {"empty_celsius_box_ignores_the_other_box",
     &ConvertToFahrenheit,
     "",
     "212",
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"empty_fahrenheit_box_ignores_the_other_box",
     &ConvertToCelsius,
     "100",
     "",
     kFullStop,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"letters",
     &ConvertToFahrenheit,
     "abc",
     "",
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"blanks_only_are_not_empty_but_not_a_number",
     &ConvertToCelsius,
     "",
     "   ",
     kFullStop,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"other_locales_separator",
     &ConvertToCelsius,
     "",
     "98.6",
     kComma,
     {GetBoxTextCall(Box::Text3), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
    {"overflow",
     &ConvertToFahrenheit,
     "1e308",
     "",
     kFullStop,
     {GetBoxTextCall(Box::Text1), ShowMessageCall("Please enter a number", "ERROR"),
      PrintCodeCall(1)}},
};

class ConvertFlow : public ::testing::TestWithParam<FlowRow> {};

TEST_P(ConvertFlow, ShowsOneDialogAndPrintsItsCodeWithoutTouchingTheBoxes) {
  const FlowRow& row = GetParam();
  RecordingWindow window;
  window.text1 = row.text1;
  window.text3 = row.text3;

  row.procedure(window, row.symbols);

  EXPECT_EQ(window.calls, row.calls);
  EXPECT_EQ(window.text1, row.text1);
  EXPECT_EQ(window.text3, row.text3);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, ConvertFlow, ::testing::ValuesIn(kFlows),
                         testing::RowName{});

TEST(CommandProcedures, PrintsTheCodeTheDialogReturned) {
  RecordingWindow window;
  window.text1 = "0";
  window.dialogCode = -7;

  ConvertToFahrenheit(window, kFullStop);

  EXPECT_EQ(window.calls.back(), PrintCodeCall(-7));
}

TEST(CommandProcedures, ClearEmptiesBothBoxesAndShowsNothing) {
  RecordingWindow window;
  window.text1 = "100";
  window.text3 = "212";

  ClearBoxes(window);

  EXPECT_EQ(window.calls,
            (std::vector<Call>{SetBoxTextCall(Box::Text1, ""), SetBoxTextCall(Box::Text3, "")}));
  EXPECT_EQ(window.text1, "");
  EXPECT_EQ(window.text3, "");
}

TEST(CommandProcedures, ClearWithEmptyBoxesOnlyEmptiesThemAgain) {
  RecordingWindow window;

  ClearBoxes(window);

  EXPECT_EQ(window.calls,
            (std::vector<Call>{SetBoxTextCall(Box::Text1, ""), SetBoxTextCall(Box::Text3, "")}));
}

// Whatever call of a run the window fails, once, the user still sees exactly one dialog and one
// printed code, and the failure goes no further than the procedure.
class FailingCall : public ::testing::TestWithParam<FlowRow> {};

TEST_P(FailingCall, StillGivesOneDialogAndOneCode) {
  const FlowRow& row = GetParam();
  for (std::size_t failing = 0; failing < row.calls.size(); ++failing) {
    SCOPED_TRACE(::testing::Message() << "failing " << row.calls[failing]);
    RecordingWindow window;
    window.text1 = row.text1;
    window.text3 = row.text3;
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
  window.text1 = "100";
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
  window.text1 = "100";
  window.failingCallIndex = 2;

  ConvertToFahrenheit(window, kFullStop);

  const std::vector<Call> expected{GetBoxTextCall(Box::Text1),
                                   ShowMessageCall("212 degrees fahrenheit", "The answer is..."),
                                   {"PrintCode", {"1"}, true},
                                   PrintCodeCall(1)};
  EXPECT_EQ(window.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, FailingCall, ::testing::ValuesIn(kFlows),
                         testing::RowName{});

// A window that fails every call of one operation cannot show or print anything more; the
// procedure still returns normally and shows at most one dialog.
class BrokenOperation : public ::testing::TestWithParam<const char*> {};

TEST_P(BrokenOperation, NeverEscapesTheProcedure) {
  for (const Procedure procedure : {&ConvertToFahrenheit, &ConvertToCelsius}) {
    for (const char* text : {"100", "", "abc"}) {
      SCOPED_TRACE(::testing::Message() << "text \"" << text << '"');
      RecordingWindow window;
      window.text1 = text;
      window.text3 = text;
      window.alwaysFailingOperation = GetParam();

      procedure(window, kFullStop);

      EXPECT_LE(window.SucceededCount("ShowMessage"), 1U);
      EXPECT_LE(window.SucceededCount("PrintCode"), 1U);
      EXPECT_EQ(window.SucceededCount("SetBoxText"), 0U);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, BrokenOperation,
                         ::testing::Values("GetBoxText", "ShowMessage", "PrintCode"));

}  // namespace
}  // namespace degrees
