#include <QApplication>

#include "window/desktop/application.h"
#include "window/form1.h"

int main() {
  const auto application = degrees::StartApplication();
  degrees::Form1 form;
  form.show();
  return degrees::Ended(QApplication::exec());
}
