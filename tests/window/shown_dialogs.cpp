#include "shown_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>

namespace degrees::test {

ShownDialogs::ShownDialogs() { QCoreApplication::instance()->installEventFilter(this); }

bool ShownDialogs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    const auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog != nullptr && dialog->isWindow()) {
      ++count_;
    }
  }
  return false;
}

}  // namespace degrees::test
