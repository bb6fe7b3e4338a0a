#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/box.h"
#include "conversion/window_services.h"
#include "tests/expected_answers.h"

namespace degrees::test {

// The ways a user closes a message dialog.
enum class DialogClosing { OkButton, EnterKey, EscapeKey, CloseBox };

// What a message dialog showed.
struct ShownDialog {
  std::string prompt;
  std::string title;

  friend bool operator==(const ShownDialog&, const ShownDialog&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownDialog& dialog) {
  return out << '"' << dialog.title << "\": \"" << dialog.prompt << '"';
}

// Drives one implementation of WindowServices as its user would, for the suite below.
template <typename Harness>
concept WindowHarness = requires(Harness harness, Box box, std::string_view text) {
  { harness.Window() } -> std::same_as<WindowServices&>;
  // Types the text into the box, character by character, after what the box holds.
  harness.Type(box, text);
  // What the box shows now.
  { harness.Shown(box) } -> std::same_as<std::string>;
  // How the user will close the dialogs from now on: one of the harness's kClosings.
  harness.CloseDialogsBy(DialogClosing::OkButton);
  { Harness::kClosings.size() } -> std::convertible_to<std::size_t>;
  // The dialogs shown since the last call, in order.
  { harness.TakeDialogs() } -> std::same_as<std::vector<ShownDialog>>;
  // How many lines down from the top the text position is; -1 when it is not at the start
  // of a line.
  { harness.LinesDown() } -> std::same_as<int>;
};

// What every window promises the command procedures, whichever implementation it is. Instantiate
// it with INSTANTIATE_TYPED_TEST_SUITE_P and a WindowHarness of the implementation.
template <WindowHarness Harness>
class WindowServicesConformance : public ::testing::Test {
 protected:
  Harness harness_;
};

TYPED_TEST_SUITE_P(WindowServicesConformance);

inline std::string Described(Box box) { return "box " + std::to_string(static_cast<int>(box)); }

// A text as a user would type it into the box, with blanks at both ends, a degree sign, other
// digits and the box's own number, so that a window that mixes the boxes up shows another box's
// text.
inline std::string TypedText(Box box) {
  return "  98.6 \u00B0C \u06F3\u06F7\u066B\u06F5 1,5 #" + std::to_string(static_cast<int>(box)) +
         "  ";
}

TYPED_TEST_P(WindowServicesConformance, ReadsEachBoxsWholeTextAsShownUntrimmed) {
  for (const Box box : kEveryBox) {
    this->harness_.Type(box, TypedText(box));
  }

  for (const Box box : kEveryBox) {
    SCOPED_TRACE(Described(box));
    EXPECT_EQ(this->harness_.Shown(box), TypedText(box));
    EXPECT_EQ(this->harness_.Window().GetBoxText(box), TypedText(box));
  }
}

TYPED_TEST_P(WindowServicesConformance, SetBoxTextReplacesTheWholeTextAndShowsItAtOnce) {
  for (const Box box : kEveryBox) {
    SCOPED_TRACE(Described(box));
    this->harness_.Type(box, "100");

    this->harness_.Window().SetBoxText(box, " \u00FCn\u00EF ");
    EXPECT_EQ(this->harness_.Shown(box), " \u00FCn\u00EF ");
    EXPECT_EQ(this->harness_.Window().GetBoxText(box), " \u00FCn\u00EF ");

    this->harness_.Window().SetBoxText(box, "");
    EXPECT_EQ(this->harness_.Shown(box), "");
  }
}

TYPED_TEST_P(WindowServicesConformance, SetBoxTextLeavesTheOtherBoxes) {
  for (const Box box : kEveryBox) {
    this->harness_.Type(box, "37");
  }
  // Empties the boxes one by one: those not yet emptied keep their text.
  for (const Box emptied : kEveryBox) {
    this->harness_.Window().SetBoxText(emptied, "");
    for (const Box box : kEveryBox) {
      EXPECT_EQ(this->harness_.Shown(box), box <= emptied ? "" : "37")
          << Described(box) << " after emptying " << Described(emptied);
    }
  }
}

TYPED_TEST_P(WindowServicesConformance, ShowsOneDialogPerMessageAndReturnsOneHoweverItIsClosed) {
  for (const DialogClosing closing : TypeParam::kClosings) {
    SCOPED_TRACE("closing " + std::to_string(static_cast<int>(closing)));
    this->harness_.CloseDialogsBy(closing);

    const std::string answer = "-459.67" + std::string(kFahrenheitSuffix);
    EXPECT_EQ(this->harness_.Window().ShowMessage(answer, kAnswerTitle), 1);
    EXPECT_EQ(this->harness_.Window().ShowMessage(kErrorPrompt, kErrorTitle), 1);

    const std::vector<ShownDialog> expected{{answer, std::string(kAnswerTitle)},
                                            {std::string(kErrorPrompt), std::string(kErrorTitle)}};
    EXPECT_EQ(this->harness_.TakeDialogs(), expected);
  }
}

TYPED_TEST_P(WindowServicesConformance, PrintCodeMovesThePositionOneLineDown) {
  EXPECT_EQ(this->harness_.LinesDown(), 0);
  const ResultCode codes[] = {1, 1, -7, 2147483647};
  int lines = 0;
  for (const ResultCode code : codes) {
    this->harness_.Window().PrintCode(code);
    EXPECT_EQ(this->harness_.LinesDown(), ++lines) << "after printing " << code;
  }
  EXPECT_TRUE(this->harness_.TakeDialogs().empty());
}

REGISTER_TYPED_TEST_SUITE_P(WindowServicesConformance, ReadsEachBoxsWholeTextAsShownUntrimmed,
                            SetBoxTextReplacesTheWholeTextAndShowsItAtOnce,
                            SetBoxTextLeavesTheOtherBoxes,
                            ShowsOneDialogPerMessageAndReturnsOneHoweverItIsClosed,
                            PrintCodeMovesThePositionOneLineDown);

}  // namespace degrees::test
