#include <QApplication>

#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  degrees::Form1 form;
  form.show();
  return QApplication::exec();
}
