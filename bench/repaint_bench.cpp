// Times one full repaint of the window after 10 and after 100,000 printed codes, on whatever
// platform Qt is given. Prints key=value lines, in microseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <iostream>
#include <vector>

#include "window/form1.h"

namespace {

double MedianRepaintMicroseconds(QWidget& window) {
  constexpr int kRepaints = 201;
  std::vector<qint64> times;
  times.reserve(kRepaints);
  for (int i = 0; i < kRepaints; ++i) {
    QElapsedTimer timer;
    timer.start();
    window.repaint();
    times.push_back(timer.nsecsElapsed());
  }
  std::nth_element(times.begin(), times.begin() + kRepaints / 2, times.end());
  return static_cast<double>(times[kRepaints / 2]) / 1000.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  degrees::Form1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::cerr << "repaint_bench: the window was not shown\n";
    return 1;
  }
  int printed = 0;
  for (const int codes : {10, 100'000}) {
    for (; printed < codes; ++printed) {
      form.PrintCode(1);
    }
    QCoreApplication::processEvents();
    std::cout << "repaint_" << codes << "_us=" << MedianRepaintMicroseconds(form) << '\n';
  }
  return 0;
}
