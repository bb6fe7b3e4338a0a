// The real window for a screen reader to walk, driven by the keyboard from inside: started with a
// locale name, it shows Form1 in that locale and says "shown" and the version of the Qt it runs
// on, such as "shown 6.8.2", on its standard output. Each line "print" on its standard input
// types 100 into the Celsius box, tabs on to its Convert button and presses Enter three times,
// closing each dialog with OK, then says "printed" and the number of dialogs; what went wrong, if
// anything, goes to its standard error. It ends when its standard input does.

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTest>
#include <QtGlobal>
#include <cstddef>
#include <iostream>
#include <string>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window/form1_description.h"
#include "window_fixture.h"

namespace {

bool Fail(const char* what) {
  std::cerr << "form1_atspi_subject (tests/window/form1_atspi_subject.cpp): " << what << '\n';
  return false;
}

// Each key is waited for: with a screen reader on, Qt's bridge hands every key to it first and
// delivers the key once it answers.
bool PrintThreeCodesByKeys(degrees::Form1& form) {
  const auto focused = [] { return QApplication::focusWidget(); };
  QTest::keyClicks(focused(), QStringLiteral("100"));
  if (!QTest::qWaitFor([&] { return form.GetBoxText(degrees::Box::Text1) == "100"; })) {
    return Fail("100 typed with the window's first focus did not reach the Celsius box");
  }
  // However many controls come first in the tab order, one round of it reaches the button.
  for (std::size_t tabs = 0; focused()->objectName() != QLatin1String("Command1"); ++tabs) {
    QWidget* const before = focused();
    QTest::keyClick(before, Qt::Key_Tab);
    if (tabs == degrees::kForm1Controls.size() ||
        !QTest::qWaitFor([&] { return focused() != before; })) {
      return Fail("Tab from the Celsius box does not reach Command1");
    }
  }
  QWidget* const command1 = focused();
  for (int code = 1; code <= 3; ++code) {
    // A key goes where the keyboard is: on Wayland it comes back to the window a moment after
    // the dialog has gone, and an Enter sent before would go to the dialog, hidden by then.
    if (!QTest::qWaitFor(
            [&] { return QApplication::activeWindow() == &form && focused() == command1; })) {
      return Fail("the keyboard did not come back to Command1 after a dialog");
    }
    QTest::keyClick(command1, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return form.Codes().Count() == code; })) {
      return Fail("Enter on Command1 did not print a code");
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Ended as the program ends its own application (window_fixture.h).
  const degrees::Application application(degrees::test::NewWindowTestApplication(argc, argv));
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
