#include "window/desktop/context_menu_key.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVariant>
#include <QWidget>

namespace degrees {
namespace {

class ShiftF10OpensTheContextMenu final : public QObject {
 public:
  explicit ShiftF10OpensTheContextMenu(QWidget& control) : QObject(&control), control_(control) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* key = event->type() == QEvent::KeyPress ? dynamic_cast<QKeyEvent*>(event) : nullptr;
    // The keypad's modifier never comes with F10; any other modifier makes another shortcut.
    if (key == nullptr || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) {
      return QObject::eventFilter(watched, event);
    }
    // Where Qt opens the menu for the Menu key: at the middle of the caret.
    const QPoint caret = control_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, control_.mapToGlobal(caret),
                           key->modifiers());
    QCoreApplication::sendEvent(&control_, &menu);
    return true;
  }

 private:
  QWidget& control_;
};

}  // namespace

void OpenContextMenuOnShiftF10(QWidget& control) {
  control.installEventFilter(new ShiftF10OpensTheContextMenu(control));
}

}  // namespace degrees
