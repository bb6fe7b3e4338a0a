#include <QApplication>

#include "window/application.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  const auto application = degrees::StartApplication(argc > 0 ? argv[0] : "");
  degrees::Form1 form;
  form.show();
  return QApplication::exec();
}
