#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialog_watcher.h"
#include "shown_dialogs.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {

// Where Qt itself can fail the window: a dialog taken away by someone other than the user, and a
// dialog that cannot run at all. Neither may leave the program stuck or dead.
class Form1FaultTest : public WindowTest {
  Q_OBJECT

 private slots:
  // While the application is quitting no event loop starts any more, so a dialog cannot run: its
  // exec() returns at once. Quitting counts only inside the application's own loop, so the test
  // quits from there; once that loop has returned, the application runs as before.
  void dialog_that_cannot_run_does_not_hang_the_window() {
    // Closes any dialog that does run, which the test then sees, rather than hanging in it.
    DialogWatcher watcher;
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");

    QTimer quitThenClick;
    quitThenClick.setSingleShot(true);
    connect(&quitThenClick, &QTimer::timeout, &form, [command1] {
      QCoreApplication::exit(0);
      QTest::mouseClick(command1, Qt::LeftButton);
      QTest::mouseClick(command1, Qt::LeftButton);
    });
    quitThenClick.start(0);
    QCOMPARE(QApplication::exec(), 0);

    QCOMPARE(watcher.Take().size(), 0);
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * form.fontMetrics().height() * 15));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The window keeps working.
    QTest::mouseClick(Find<QPushButton>(form, "Command3"), Qt::LeftButton);
    QCOMPARE(form.GetBoxText(Box::Text1), "");
  }

  void dialog_taken_away_by_someone_else_still_ends_in_one_code() {
    DialogWatcher watcher;
    watcher.SetInside([](QMessageBox& dialog) { dialog.hide(); });
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    QCOMPARE(watcher.Take().size(), 1);
    QCOMPARE(form.TextPosition(), QPoint(0, form.fontMetrics().height() * 15));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // A key queued behind the one that closes a dialog is handled once the dialog has gone but
  // before its exec() has returned, as keys typed fast or sent by a virtual keyboard are on
  // Wayland. The Convert it presses shows a dialog of its own, and each dialog prints one code.
  void convert_pressed_while_the_last_dialog_closes_shows_its_own_dialog() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");
    const ShownDialogs shown;
    DialogWatcher watcher;
    bool firstWentBeforeThePress = false;
    int dialogsSeen = 0;
    watcher.SetInside([&](QMessageBox& dialog) {
      // The second dialog the watcher closes as it closes any.
      if (++dialogsSeen > 1) {
        return;
      }
      QWidget* ok = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
      QTest::keyClick(ok, Qt::Key_Return);
      firstWentBeforeThePress = QTest::qWaitFor([&dialog] { return !dialog.isVisible(); });
      QTest::keyClick(command1, Qt::Key_Return);
    });

    QTest::keyClick(command1, Qt::Key_Return);

    QVERIFY(firstWentBeforeThePress);
    QCOMPARE(watcher.Take().size(), 2);
    QCOMPARE(shown.Count(), 2);
    QCOMPARE(form.Codes().Count(), 2);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1FaultTest>(argc, argv);
}
#include "form1_fault_test.moc"
