#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageLogContext>
#include <QPoint>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialog_watcher.h"
#include "tests/window_services/conformance.h"
#include "window/form1.h"
#include "window/form1_description.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

CloseBy AsCloseBy(DialogClosing closing) {
  switch (closing) {
    case DialogClosing::OkButton:
      return CloseBy::OkClick;
    case DialogClosing::EnterKey:
      return CloseBy::EnterKey;
    case DialogClosing::EscapeKey:
      return CloseBy::EscapeKey;
    case DialogClosing::CloseBox:
      return CloseBy::CloseBox;
  }
  return CloseBy::OkClick;
}

// Drives the real window, shown and active, through its controls and its dialogs.
class Form1Harness {
 public:
  static constexpr std::array kClosings{DialogClosing::OkButton, DialogClosing::EnterKey,
                                        DialogClosing::EscapeKey, DialogClosing::CloseBox};

  Form1Harness() {
    if (!ShowActive(form_)) {
      ADD_FAILURE() << "the window did not get the keyboard";
    }
  }
  Form1Harness(const Form1Harness&) = delete;
  Form1Harness(Form1Harness&&) = delete;
  Form1Harness& operator=(const Form1Harness&) = delete;
  Form1Harness& operator=(Form1Harness&&) = delete;
  ~Form1Harness() {
    if (watcher_.HasUntaken()) {
      ADD_FAILURE() << "a dialog opened that the test did not look at";
    }
  }

  WindowServices& Window() { return form_; }

  void Type(Box box, std::string_view text) {
    TypeText(BoxControl(box), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

  std::string Shown(Box box) { return BoxControl(box)->text().toStdString(); }

  void CloseDialogsBy(DialogClosing closing) { watcher_.SetCloseBy(AsCloseBy(closing)); }

  std::vector<ShownDialog> TakeDialogs() {
    std::vector<ShownDialog> dialogs;
    for (const SeenDialog& seen : watcher_.Take()) {
      EXPECT_TRUE(seen.closedAsAsked) << "the dialog did not close as the user closed it";
      dialogs.push_back({seen.text.toStdString(), seen.title.toStdString()});
    }
    return dialogs;
  }

  int LinesDown() {
    const QPoint position = form_.TextPosition();
    const int lineTwips = form_.fontMetrics().height() * 15;
    if (position.x() != 0 || position.y() % lineTwips != 0) {
      return -1;
    }
    return position.y() / lineTwips;
  }

 private:
  // The box's control, by the name its row in the window's description gives it.
  QLineEdit* BoxControl(Box box) {
    const ControlDescription& row = kForm1Controls.at(kBoxRows.at(static_cast<std::size_t>(box)));
    return Find<QLineEdit>(form_, QString::fromLatin1(row.name));
  }

  DialogWatcher watcher_;
  Form1 form_{QLocale::c()};
};

INSTANTIATE_TYPED_TEST_SUITE_P(Form1, WindowServicesConformance, Form1Harness);

}  // namespace
}  // namespace degrees::test

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's fault warnings fail the running test here too, as they fail the Qt Test classes.
void FailOnQtFaultWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtWarningMsg) {
    for (const QRegularExpression& fault : degrees::test::QtFaultWarnings()) {
      if (fault.match(message).hasMatch()) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
      }
    }
  }
  qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // Ended as the program ends its own application, with no library's exit code on Wayland
  // (window_fixture.h).
  const degrees::Application application(degrees::test::NewWindowTestApplication(argc, argv));
  qtHandler = qInstallMessageHandler(FailOnQtFaultWarnings);
  ::testing::InitGoogleTest(&argc, argv);
  return degrees::Ended(RUN_ALL_TESTS());
}
