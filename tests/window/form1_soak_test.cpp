#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <vector>

#include "dialog_watcher.h"
#include "tests/expected_answers.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// 10,000 dialogs, or as many as DEGREES_SOAK_DIALOGS says, for watching memory over longer runs.
int DialogCount() {
  return qEnvironmentVariableIsSet("DEGREES_SOAK_DIALOGS")
             ? qEnvironmentVariableIntValue("DEGREES_SOAK_DIALOGS")
             : 10'000;
}

// The process's resident memory now, from the kernel's own count.
qint64 ResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmRSS:")) {
      return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
  }
  return -1;
}

// The median time of one full repaint of the window, in microseconds.
double RepaintMicroseconds(QWidget& window) {
  std::vector<qint64> times;
  for (int i = 0; i < 101; ++i) {
    QElapsedTimer timer;
    timer.start();
    window.repaint();
    times.push_back(timer.nsecsElapsed());
  }
  std::nth_element(times.begin(), times.begin() + 50, times.end());
  return static_cast<double>(times[50]) / 1000.0;
}

}  // namespace

// A long session through the real window: answers, both kinds of error and Clears, mixed, with
// every dialog closed as soon as it opens. It reports memory and repaint figures; it asserts
// only what must hold, never a time.
class Form1SoakTest : public WindowTest {
  Q_OBJECT

 private slots:
  void ten_thousand_dialogs_print_ten_thousand_codes() {
    const int dialogCount = DialogCount();
    DialogWatcher watcher;
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    const ExpectedAnswer* celsius = FindExpectedAnswer(Box::Text1);
    QVERIFY(celsius != nullptr);
    auto* command1 = Find<QPushButton>(form, "Command1");
    auto* command2 = Find<QPushButton>(form, "Command2");
    auto* command3 = Find<QPushButton>(form, "Command3");
    const qint64 residentBefore = ResidentKiB();
    double repaintAfterTen = 0;

    int dialogs = 0;
    for (int step = 0; dialogs < dialogCount; ++step) {
      QString expected;
      switch (step % 4) {
        case 0:
          form.SetBoxText(Box::Text1, celsius->typed);
          QTest::mouseClick(command1, Qt::LeftButton);
          expected = FromUtf8(celsius->answer);
          break;
        case 1:
          QTest::mouseClick(command3, Qt::LeftButton);
          break;
        case 2:
          QTest::mouseClick(command2, Qt::LeftButton);
          expected = FromUtf8(kErrorPrompt);
          break;
        default:
          form.SetBoxText(Box::Text3, "abc");
          QTest::mouseClick(command2, Qt::LeftButton);
          expected = FromUtf8(kErrorPrompt);
          break;
      }
      const QList<SeenDialog> seen = watcher.Take();
      QCOMPARE(seen.size(), expected.isEmpty() ? 0 : 1);
      if (!expected.isEmpty()) {
        QCOMPARE(seen[0].text, expected);
        ++dialogs;
      }
      if (dialogs == 10 && repaintAfterTen == 0) {
        repaintAfterTen = RepaintMicroseconds(form);
      }
    }

    const int lineHeightTwips = form.fontMetrics().height() * 15;
    QCOMPARE(form.TextPosition(), QPoint(0, dialogCount * lineHeightTwips));
    const double repaintAfterAll = RepaintMicroseconds(form);
    const qint64 residentAfter = ResidentKiB();
    // Printed straight to the output: Qt Test stops showing messages after the offscreen
    // platform's warnings have filled its quota.
    std::cout << std::fixed << std::setprecision(1) << "soak: " << dialogs << " dialogs, "
              << form.TextPosition().y() / lineHeightTwips << " codes printed\n"
              << "soak: VmRSS before " << residentBefore << " KiB, after " << residentAfter
              << " KiB\n"
              << "soak: one full repaint after 10 codes " << repaintAfterTen << " us, after "
              << dialogCount << " codes " << repaintAfterAll << " us" << std::endl;
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1SoakTest>(argc, argv);
}
#include "form1_soak_test.moc"
