#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Lets desktops and Wayland match the window to its desktop entry and icon.
  QApplication::setDesktopFileName(QStringLiteral(DEGREES_APP_ID));
  degrees::Form1 form;
  form.show();
  return QApplication::exec();
}
