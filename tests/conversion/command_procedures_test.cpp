#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/command_procedures.h"
#include "conversion/conversion_direction.h"
#include "conversion/convert_text.h"
#include "direction_formulas.h"
#include "recording_window.h"
#include "row_names.h"
#include "symbol_sets.h"
#include "tests/expected_answers.h"

namespace degrees {
namespace {

using test::Call;
using test::FindExpectedAnswer;
using test::GetBoxTextCall;
using test::kAnswerTitle;
using test::kCelsiusSuffix;
using test::kErrorPrompt;
using test::kErrorTitle;
using test::kFullStop;
using test::kPersian;
using test::PrintCodeCall;
using test::RecordingWindow;
using test::SetBoxTextCall;
using test::ShowMessageCall;

using Procedure = void (*)(WindowServices&, const NumberSymbols&) noexcept;

// Each Convert procedure and the box it reads: one row for each way of converting.
struct ConvertProcedure {
  const char* name;
  Procedure procedure;
  Box box;
};

constexpr std::array kConvertProcedures{
    ConvertProcedure{"ConvertToFahrenheit", &ConvertToFahrenheit, Box::Text1},
    ConvertProcedure{"ConvertToCelsius", &ConvertToCelsius, Box::Text3},
};
static_assert(kConvertProcedures.size() == kEveryDirection.size(),
              "kConvertProcedures needs a row for the procedure of each ConversionDirection");

// The text typed into the box in tests/expected_answers.h, and the answer its own Convert shows.
std::string TypedInto(Box box) {
  const test::ExpectedAnswer* expected = FindExpectedAnswer(box);
  return expected != nullptr ? std::string(expected->typed) : "(no text in expected_answers.h)";
}

Call AnswerDialog(Box box) {
  const test::ExpectedAnswer* expected = FindExpectedAnswer(box);
  return ShowMessageCall(
      expected != nullptr ? expected->answer : "(no answer in expected_answers.h)", kAnswerTitle);
}

Call ErrorDialog() { return ShowMessageCall(kErrorPrompt, kErrorTitle); }

struct FlowRow {
  std::string name;
  Procedure procedure;
  std::map<Box, std::string> boxes;
  NumberSymbols symbols;
  std::vector<Call> calls;
};

std::ostream& operator<<(std::ostream& out, const FlowRow& row) { return out << row.name; }

const std::vector<FlowRow> kFlows{
    {"own_digits_in_and_out",
     &ConvertToCelsius,
     {{Box::Text3, "\u06F2\u06F1\u06F2"}},
     kPersian,
     {GetBoxTextCall(Box::Text3),
      ShowMessageCall("\u06F1\u06F0\u06F0" + std::string(kCelsiusSuffix), kAnswerTitle),
      PrintCodeCall(1)}},
    {"letters",
     &ConvertToFahrenheit,
     {{Box::Text1, "abc"}},
     kFullStop,
     {GetBoxTextCall(Box::Text1), ErrorDialog(), PrintCodeCall(1)}},
};

// The rows above, and for every Convert procedure: with every box holding its own text, it reads
// its own box and shows its own answer; with its own box empty, the others' numbers do not
// matter.
std::vector<FlowRow> EveryFlow() {
  std::map<Box, std::string> everyBoxFilled;
  for (const Box box : kEveryBox) {
    everyBoxFilled[box] = TypedInto(box);
  }
  std::vector<FlowRow> rows;
  for (const ConvertProcedure& convert : kConvertProcedures) {
    rows.push_back({std::string(convert.name) + "_reads_its_own_box",
                    convert.procedure,
                    everyBoxFilled,
                    kFullStop,
                    {GetBoxTextCall(convert.box), AnswerDialog(convert.box), PrintCodeCall(1)}});
    std::map<Box, std::string> ownBoxEmpty = everyBoxFilled;
    ownBoxEmpty.erase(convert.box);
    rows.push_back({std::string(convert.name) + "_with_its_box_empty_ignores_the_others",
                    convert.procedure,
                    ownBoxEmpty,
                    kFullStop,
                    {GetBoxTextCall(convert.box), ErrorDialog(), PrintCodeCall(1)}});
  }
  rows.insert(rows.end(), kFlows.begin(), kFlows.end());
  return rows;
}

TEST(CommandProcedures, EveryBoxHasATypedTextAndItsAnswer) {
  for (const Box box : kEveryBox) {
    EXPECT_NE(FindExpectedAnswer(box), nullptr)
        << "tests/expected_answers.h: kExpectedAnswers needs a row for " << test::BoxName(box);
  }
}

// A Convert that reads another box, or converts the other way, or both, must show another text
// than its own answer, or a test that reads the dialog cannot tell a button wired to the wrong
// procedure: each box's answer differs from what every box's text gives in every direction
// but its own.
TEST(CommandProcedures, EveryBoxsAnswerIsItsOwnAlone) {
  for (const test::ExpectedAnswer& expected : test::kExpectedAnswers) {
    for (const test::ExpectedAnswer& typed : test::kExpectedAnswers) {
      for (const test::DirectionFormula& formula : test::kDirectionFormulas) {
        const ConversionDirection& direction = *formula.direction;
        const std::optional<std::string> answer = ConvertText(typed.typed, direction, kFullStop);
        if (typed.box == expected.box && direction.sourceBox == expected.box) {
          EXPECT_EQ(answer, expected.answer) << test::BoxName(expected.box) << ", " << formula.name;
        } else {
          EXPECT_NE(answer, expected.answer)
              << "tests/expected_answers.h: " << test::BoxName(typed.box) << "'s text \""
              << typed.typed << "\" gives " << test::BoxName(expected.box) << "'s answer in "
              << formula.name;
        }
      }
    }
  }
}

class ConvertFlow : public ::testing::TestWithParam<FlowRow> {};

TEST_P(ConvertFlow, ShowsOneDialogAndPrintsItsCodeWithoutTouchingTheBoxes) {
  const FlowRow& row = GetParam();
  RecordingWindow window;
  window.texts = row.boxes;

  row.procedure(window, row.symbols);

  EXPECT_EQ(window.calls, row.calls);
  EXPECT_EQ(window.texts, row.boxes);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, ConvertFlow, ::testing::ValuesIn(EveryFlow()),
                         test::RowName{});

TEST(CommandProcedures, PrintsTheCodeTheDialogReturned) {
  RecordingWindow window;
  window.texts[Box::Text1] = "0";
  window.dialogCode = -7;

  ConvertToFahrenheit(window, kFullStop);

  EXPECT_EQ(window.calls.back(), PrintCodeCall(-7));
}

struct ClearRow {
  std::string name;
  std::map<Box, std::string> boxes;
};

std::ostream& operator<<(std::ostream& out, const ClearRow& row) { return out << row.name; }

// Whatever the boxes hold, and however many there are.
std::vector<ClearRow> ClearRows() {
  ClearRow numbers{"numbers", {}};
  ClearRow blanksAndLetters{"blanks_and_letters", {}};
  ClearRow empty{"empty_boxes", {}};
  for (std::size_t i = 0; i < kEveryBox.size(); ++i) {
    numbers.boxes[kEveryBox.at(i)] = TypedInto(kEveryBox.at(i));
    blanksAndLetters.boxes[kEveryBox.at(i)] = i % 2 == 0 ? "  " : "abc";
    empty.boxes[kEveryBox.at(i)] = "";
  }
  const ClearRow lastBoxFilled{"last_box_filled", {{kEveryBox.back(), "98.6"}}};
  return {numbers, blanksAndLetters, empty, lastBoxFilled};
}

class Clear : public ::testing::TestWithParam<ClearRow> {};

TEST_P(Clear, EmptiesEveryBoxAndShowsNothing) {
  RecordingWindow window;
  window.texts = GetParam().boxes;

  ClearBoxes(window);

  std::vector<Call> expectedCalls;
  std::map<Box, std::string> expectedTexts;
  for (const Box box : kEveryBox) {
    expectedCalls.push_back(SetBoxTextCall(box, ""));
    expectedTexts[box] = "";
  }
  EXPECT_EQ(window.calls, expectedCalls);
  EXPECT_EQ(window.texts, expectedTexts);
}

INSTANTIATE_TEST_SUITE_P(CommandProcedures, Clear, ::testing::ValuesIn(ClearRows()),
                         test::RowName{});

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

INSTANTIATE_TEST_SUITE_P(CommandProcedures, FailingCall, ::testing::ValuesIn(EveryFlow()),
                         test::RowName{});

Call Failed(Call call) {
  call.failed = true;
  return call;
}

TEST(FailingCall, DialogThatFailsToShowIsReplacedByTheErrorDialog) {
  RecordingWindow window;
  window.texts[Box::Text1] = TypedInto(Box::Text1);
  window.failingCallIndex = 1;

  ConvertToFahrenheit(window, kFullStop);

  const std::vector<Call> expected{GetBoxTextCall(Box::Text1), Failed(AnswerDialog(Box::Text1)),
                                   ErrorDialog(), PrintCodeCall(1)};
  EXPECT_EQ(window.calls, expected);
}

TEST(FailingCall, PrintThatFailsAfterTheAnswerIsRetriedWithoutASecondDialog) {
  RecordingWindow window;
  window.texts[Box::Text1] = TypedInto(Box::Text1);
  window.failingCallIndex = 2;

  ConvertToFahrenheit(window, kFullStop);

  const std::vector<Call> expected{GetBoxTextCall(Box::Text1), AnswerDialog(Box::Text1),
                                   Failed(PrintCodeCall(1)), PrintCodeCall(1)};
  EXPECT_EQ(window.calls, expected);
}

struct BrokenOperationRow {
  const char* name;
  const char* operation;
  Procedure procedure;
  // What every box holds.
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
     TypedInto(Box::Text1),
     {Failed(GetBoxTextCall(Box::Text1)), ErrorDialog(), PrintCodeCall(1)}},
    {"box_unreadable_in_the_other_direction",
     "GetBoxText",
     &ConvertToCelsius,
     "abc",
     {Failed(GetBoxTextCall(Box::Text3)), ErrorDialog(), PrintCodeCall(1)}},
    {"no_dialog_tries_the_error_once_and_prints_nothing",
     "ShowMessage",
     &ConvertToFahrenheit,
     TypedInto(Box::Text1),
     {GetBoxTextCall(Box::Text1), Failed(AnswerDialog(Box::Text1)), Failed(ErrorDialog())}},
    {"error_dialog_that_cannot_show_is_tried_once_more",
     "ShowMessage",
     &ConvertToCelsius,
     "",
     {GetBoxTextCall(Box::Text3), Failed(ErrorDialog()), Failed(ErrorDialog())}},
    {"no_printing_retries_once_without_a_second_dialog",
     "PrintCode",
     &ConvertToFahrenheit,
     TypedInto(Box::Text1),
     {GetBoxTextCall(Box::Text1), AnswerDialog(Box::Text1), Failed(PrintCodeCall(1)),
      Failed(PrintCodeCall(1))}},
    {"no_printing_after_the_error",
     "PrintCode",
     &ConvertToCelsius,
     "abc",
     {GetBoxTextCall(Box::Text3), ErrorDialog(), Failed(PrintCodeCall(1)),
      Failed(PrintCodeCall(1))}},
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
