// The floor for start-up and memory: a bare Qt 6 Widgets window with the controls of
// kForm1Controls at their places, and nothing else: no logic, no locale, no icon.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "window/form1_description.h"
#include "window/twips.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  const degrees::TwipsMapping mapping(window.font());
  window.resize(mapping.ToPixels(degrees::kForm1ClientTwips));
  for (const degrees::ControlDescription& row : degrees::kForm1Controls) {
    QWidget* control = nullptr;
    switch (row.kind) {
      case degrees::ControlKind::Box:
        control = new QLineEdit(&window);
        break;
      case degrees::ControlKind::Label:
        control = new QLabel(QString::fromUtf8(row.caption), &window);
        break;
      case degrees::ControlKind::Button:
        control = new QPushButton(QString::fromUtf8(row.caption), &window);
        break;
    }
    control->setGeometry(mapping.ToPixels(row.twips));
  }
  window.show();
  return QApplication::exec();
}
