#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::testing {

// Where Qt itself can fail the window: a dialog taken away by someone other than the user, and a
// dialog that cannot run at all. Neither may leave the program stuck or dead.
class Form1FaultTest : public QObject {
  Q_OBJECT

 private slots:
  void dialog_taken_away_by_someone_else_still_ends_in_one_code() {
    DialogWatcher watcher;
    watcher.SetCloseBy(CloseBy::HideBySomeoneElse);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    QCOMPARE(watcher.Take().size(), 1);
    QVERIFY(form.TextPosition().y() > 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // Once the application is quitting, no event loop runs any more, so a dialog cannot be shown:
  // exec() returns at once. Must stay the last test, since nothing undoes the quit.
  void dialog_that_cannot_run_does_not_hang_the_window() {
    DialogWatcher watcher;
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    QCoreApplication::quit();

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    const QPoint afterTwo = form.TextPosition();
    QVERIFY(afterTwo.y() > 0);
    QCOMPARE(afterTwo.y() % 2, 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(watcher.Take().size() <= 2);
    // The window keeps working.
    QTest::mouseClick(Find<QPushButton>(form, "Command3"), Qt::LeftButton);
    QCOMPARE(form.GetBoxText(Box::Text1), "");
  }
};

}  // namespace degrees::testing

QTEST_MAIN(degrees::testing::Form1FaultTest)
#include "form1_fault_test.moc"
