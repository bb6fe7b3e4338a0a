#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "shown_dialogs.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// 3,000 dialogs, or as many as DEGREES_PACE_DIALOGS says, for longer hunts.
int DialogCount() {
  return qEnvironmentVariableIsSet("DEGREES_PACE_DIALOGS")
             ? qEnvironmentVariableIntValue("DEGREES_PACE_DIALOGS")
             : 3'000;
}

}  // namespace

// A fast keyboard user: Enter on Convert, and Enter or Escape the moment the answer has the
// keyboard, again and again, as a held key does. Dialogs that close within a frame of showing,
// with the keyboard coming back to the window each time, are where a compositor's window system
// is most easily caught between a dialog's going and the window's return.
class Form1DialogPaceTest : public WindowTest {
  Q_OBJECT

 private slots:
  void dialogs_closed_as_fast_as_keys_come_each_print_their_code() {
    const int dialogCount = DialogCount();
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");
    const ShownDialogs shown;

    // Closes each dialog once: by a key as soon as it has the keyboard, or after a fifth of a
    // second if the compositor has not given it the keyboard by then (sway 1.12 sometimes gives
    // none), so that the test keeps its pace and cannot hang.
    int opened = 0;
    int closed = 0;
    int closedWithoutTheKeyboard = 0;
    QElapsedTimer shownFor;
    QTimer closer;
    closer.setInterval(1);
    connect(&closer, &QTimer::timeout, &form, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || closed == opened) {
        shownFor.invalidate();
        return;
      }
      if (!shownFor.isValid()) {
        shownFor.start();
      }
      const bool hasTheKeyboard = QApplication::activeWindow() == dialog;
      if (!hasTheKeyboard && shownFor.elapsed() < 200) {
        return;
      }
      closedWithoutTheKeyboard += hasTheKeyboard ? 0 : 1;
      ++closed;
      shownFor.invalidate();
      QWidget* focused = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
      QTest::keyClick(focused, closed % 2 == 0 ? Qt::Key_Escape : Qt::Key_Return);
    });
    closer.start();

    const int lineTwips = form.fontMetrics().height() * 15;
    while (opened < dialogCount) {
      ++opened;
      QTest::keyClick(command1, Qt::Key_Return);
      QCOMPARE(closed, opened);
      // A code printed without its dialog shows here first.
      QCOMPARE(form.Codes().Count(), shown.Count());
      QCOMPARE(form.TextPosition(), QPoint(0, opened * lineTwips));
      QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
    std::cout << "pace: " << opened << " presses, " << shown.Count() << " dialogs shown, "
              << form.Codes().Count() << " codes printed, " << closedWithoutTheKeyboard
              << " closed without having had the keyboard" << std::endl;
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1DialogPaceTest>(argc, argv);
}
#include "form1_dialog_pace_test.moc"
