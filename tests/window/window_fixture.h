#pragma once

#include <QApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string_view>

#include "window/desktop/application.h"
#include "window/form1.h"

namespace degrees::test {

class DialogWatcher;

// Qt's warnings that mean the program did something wrong, whatever the test checks: an object
// used from the wrong thread, a mutex destroyed while held, a signal connected to nothing, a
// dialog run while it runs, a painter misused. Qt's critical messages fail every window test too,
// by QT_FATAL_CRITICALS in their environment.
[[nodiscard]] const QList<QRegularExpression>& QtFaultWarnings();

// The application of a window test, its font at the size the window's layout was drawn for, 9
// points, whatever size the desktop's theme gives (KDE's gives 10): the family, the style and the
// rest of the theme stay the desktop's, and the font tests set their own sizes over it. Set once
// the application is made, since Qt gives each kind of control its theme font last, which
// QApplication::setFont replaces: set before, a label given the window's font would take KDE's
// label font, at 10 points.
[[nodiscard]] QApplication* NewWindowTestApplication(int& argc, char** argv);

// Fails the running test at each of Qt's fault warnings from now until its end.
void FailOnQtFaultWarnings();

// Where DEGREES_TEST_SHARD is "K/N", skips the running test unless it is among the Kth of N
// parts of the test binary's rows, each row in one part alone: so that N processes share a long
// binary under a compositor that takes its time to show each window.
void SkipUnlessInThisShard();

// A Qt Test class each of whose tests fails on Qt's fault warnings, and runs in its shard.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    FailOnQtFaultWarnings();
    SkipUnlessInThisShard();
  }
};

// Runs a window test as QTEST_MAIN does, its application ended as the program ends its own
// (window/desktop/application.h): on Wayland at the process's end, where destroying it can hang the
// process in Qt's closing connection after every test has passed, and with no library's exit
// code, which can crash under KDE's Breeze.
template <typename Test>
int RunWindowTest(int argc, char* argv[]) {
  const Application application(NewWindowTestApplication(argc, argv));
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  Test test;
  return Ended(QTest::qExec(&test, argc, argv));
}

// Shows the window and waits until it has the keyboard, as it has when a user starts it.
[[nodiscard]] bool ShowActive(QWidget& window);

// A control of the window, found by the name it was given.
template <typename Control>
[[nodiscard]] Control* Find(const QWidget& window, const QString& name) {
  return window.findChild<Control*>(name);
}

// The tests' plain C++ texts, in UTF-8, as Qt holds them.
[[nodiscard]] inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Types `text` into the control key by key, as a keyboard whose layout has the characters would:
// QTest::keyClicks only knows Latin-1.
void TypeText(QWidget* control, const QString& text);

// Puts 100 in the Celsius box and clicks its Convert button `count` times, each dialog closed by
// `watcher`; true when each click gave one dialog.
[[nodiscard]] bool ConvertByClicks(Form1& form, DialogWatcher& watcher, int count);

// The client area as painted now, in logical pixels.
[[nodiscard]] QImage Snapshot(QWidget& window);

// The smallest rectangle, in logical pixels, holding every pixel in `area` that differs from the
// window's background; empty when nothing is drawn there.
[[nodiscard]] QRect InkBounds(const QImage& image, const QWidget& window, const QRect& area);

}  // namespace degrees::test
