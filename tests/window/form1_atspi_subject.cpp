// The real window for a screen reader to walk, driven by the keyboard from inside: started with a
// locale name, it shows Form1 in that locale and says "shown" and the version of the Qt it runs
// on, such as "shown 6.8.2", on its standard output. Each line
// "print" on its standard input types 100 into the Celsius box, tabs to its Convert button and
// presses Enter three times, closing each dialog with OK, then says "printed". It ends when its
// standard input does.

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTest>
#include <QtGlobal>
#include <iostream>
#include <string>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace {

// Each key is waited for: with a screen reader on, Qt's bridge hands every key to it first and
// delivers the key once it answers.
bool PrintThreeCodesByKeys(degrees::Form1& form) {
  const auto focused = [] { return QApplication::focusWidget(); };
  QTest::keyClicks(focused(), QStringLiteral("100"));
  if (!QTest::qWaitFor([&] { return form.GetBoxText(degrees::Box::Text1) == "100"; })) {
    return false;
  }
  for (const char* next : {"Text3", "Command1"}) {
    QTest::keyClick(focused(), Qt::Key_Tab);
    if (!QTest::qWaitFor([&] { return focused()->objectName() == QLatin1String(next); })) {
      return false;
    }
  }
  for (int code = 1; code <= 3; ++code) {
    QTest::keyClick(focused(), Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return form.Codes().Count() == code; })) {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  const QLocale locale(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("C"));
  degrees::test::DialogWatcher watcher;
  degrees::Form1 form(locale);
  if (!degrees::test::ShowActive(form)) {
    std::cerr << "form1_atspi_subject: the window did not get the keyboard\n";
    return 1;
  }
  std::cout << "shown " << qVersion() << std::endl;

  QSocketNotifier input(0, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &form, [&] {
    std::string line;
    if (!std::getline(std::cin, line)) {
      input.setEnabled(false);
      QApplication::quit();
      return;
    }
    if (line == "print") {
      const bool typed = PrintThreeCodesByKeys(form);
      std::cout << "printed " << (typed ? watcher.Take().size() : 0) << std::endl;
    }
  });
  return QApplication::exec();
}
