#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/box.h"
#include "conversion/window_services.h"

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
  // How the user will close the dialogs from now on.
  harness.CloseDialogsBy(DialogClosing::OkButton);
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

inline constexpr Box kEveryBox[] = {Box::Text1, Box::Text3};

inline std::string Described(Box box) { return "box " + std::to_string(static_cast<int>(box)); }

TYPED_TEST_P(WindowServicesConformance, ReadsEachBoxsWholeTextAsShownUntrimmed) {
  const std::string typed[] = {"  98.6 \u00B0C ", " \u06F3\u06F7\u066B\u06F5 1,5  "};
  for (std::size_t i = 0; i < std::size(kEveryBox); ++i) {
    this->harness_.Type(kEveryBox[i], typed[i]);
  }

  for (std::size_t i = 0; i < std::size(kEveryBox); ++i) {
    SCOPED_TRACE(Described(kEveryBox[i]));
    EXPECT_EQ(this->harness_.Shown(kEveryBox[i]), typed[i]);
    EXPECT_EQ(this->harness_.Window().GetBoxText(kEveryBox[i]), typed[i]);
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
  for (std::size_t emptied = 0; emptied < std::size(kEveryBox); ++emptied) {
    this->harness_.Window().SetBoxText(kEveryBox[emptied], "");
    for (std::size_t i = 0; i < std::size(kEveryBox); ++i) {
      EXPECT_EQ(this->harness_.Shown(kEveryBox[i]), i <= emptied ? "" : "37")
          << Described(kEveryBox[i]) << " after emptying " << Described(kEveryBox[emptied]);
    }
  }
}

TYPED_TEST_P(WindowServicesConformance, ShowsOneDialogPerMessageAndReturnsOneHoweverItIsClosed) {
  for (const DialogClosing closing : {DialogClosing::OkButton, DialogClosing::EnterKey,
                                      DialogClosing::EscapeKey, DialogClosing::CloseBox}) {
    SCOPED_TRACE("closing " + std::to_string(static_cast<int>(closing)));
    this->harness_.CloseDialogsBy(closing);

    EXPECT_EQ(this->harness_.Window().ShowMessage("-459.67 degrees fahrenheit", "The answer is..."),
              1);
    EXPECT_EQ(this->harness_.Window().ShowMessage("Please enter a number", "ERROR"), 1);

    const std::vector<ShownDialog> expected{{"-459.67 degrees fahrenheit", "The answer is..."},
                                            {"Please enter a number", "ERROR"}};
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
