// The floor for start-up and memory: a bare Qt 6 Widgets window with the same seven controls at
// the same places, and nothing else: no logic, no locale, no icon.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(251, 268);
  (new QLineEdit(&window))->setGeometry(24, 40, 105, 33);
  (new QLineEdit(&window))->setGeometry(24, 136, 105, 33);
  (new QPushButton(QStringLiteral("Convert"), &window))->setGeometry(144, 40, 73, 33);
  (new QPushButton(QStringLiteral("Convert"), &window))->setGeometry(144, 136, 73, 33);
  (new QLabel(QStringLiteral("Celsius"), &window))->setGeometry(32, 16, 97, 17);
  (new QLabel(QStringLiteral("Fahrenheit"), &window))->setGeometry(32, 112, 97, 17);
  (new QPushButton(QStringLiteral("Clear"), &window))->setGeometry(24, 208, 185, 33);
  window.show();
  return QApplication::exec();
}
