// Times one full repaint of the window after 100 and after 100,000 printed codes, on whatever
// platform Qt is given. Prints key=value lines, in microseconds. 100 codes fill every line of
// the window at its size here, so both repaints draw a code on every line, and any difference
// is what the codes printed before cost.
//
// Two windows, one with each count, are repainted in turn, so that both medians are taken over
// the same stretch of time and a machine that slows down or speeds up meanwhile moves both alike.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

#include "window/form1.h"

namespace {

// A window with some number of printed codes, and the times of its repaints.
struct Subject {
  explicit Subject(int codeCount) : codes(codeCount) {}
  int codes;
  degrees::Form1 form{QLocale::c()};
  std::vector<qint64> times;
};

qint64 RepaintNanoseconds(QWidget& window) {
  QElapsedTimer timer;
  timer.start();
  window.repaint();
  return timer.nsecsElapsed();
}

double MedianMicroseconds(std::vector<qint64>& times) {
  const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
  std::nth_element(times.begin(), middle, times.end());
  return static_cast<double>(*middle) / 1000.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  Subject few(100);
  Subject many(100'000);
  std::array<Subject*, 2> order{&few, &many};
  for (Subject* subject : order) {
    subject->form.move(subject == &few ? 0 : 300, 0);
    subject->form.show();
    if (!QTest::qWaitForWindowExposed(&subject->form)) {
      std::cerr << "repaint_bench: the window was not shown\n";
      return 1;
    }
    for (int printed = 0; printed < subject->codes; ++printed) {
      subject->form.PrintCode(1);
    }
  }
  QCoreApplication::processEvents();

  constexpr int kRounds = 401;
  for (int round = 0; round < kRounds; ++round) {
    for (Subject* subject : order) {
      subject->times.push_back(RepaintNanoseconds(subject->form));
    }
    // Neither window always follows the other's flush to the screen.
    std::swap(order[0], order[1]);
  }
  for (Subject* subject : {&few, &many}) {
    std::cout << "repaint_" << subject->codes << "_us=" << MedianMicroseconds(subject->times)
              << '\n';
  }
  return 0;
}
