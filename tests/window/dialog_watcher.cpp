#include "dialog_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace degrees::testing {
namespace {

SeenDialog Describe(QWidget* dialog) {
  SeenDialog seen;
  seen.className = QString::fromLatin1(dialog->metaObject()->className());
  seen.title = dialog->windowTitle();
  seen.isModal = dialog->isModal();
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog)) {
    seen.accessibleRole = accessible->role();
    seen.accessibleName = accessible->text(QAccessible::Name);
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    seen.text = box->text();
    seen.icon = box->icon();
    seen.textFormat = box->textFormat();
    seen.textInteraction = box->textInteractionFlags();
    for (QAbstractButton* button : box->buttons()) {
      seen.buttons.append(box->standardButton(button));
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen.okIsDefault = ok != nullptr && box->defaultButton() == ok;
    seen.okIsEscape = ok != nullptr && box->escapeButton() == ok;
  }
  return seen;
}

}  // namespace

DialogWatcher::DialogWatcher(QObject* parent) : QObject(parent) {
  poll_.setInterval(5);
  connect(&poll_, &QTimer::timeout, this, &DialogWatcher::CloseOpenDialog);
  poll_.start();
}

QList<SeenDialog> DialogWatcher::Take() {
  QList<SeenDialog> taken;
  taken.swap(seen_);
  return taken;
}

void DialogWatcher::CloseOpenDialog() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr || !dialog->isVisible() || dialog == lastClosed_) {
    return;
  }
  SeenDialog seen = Describe(dialog);
  lastClosed_ = dialog;

  auto* box = qobject_cast<QMessageBox*>(dialog);
  QWidget* focused = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
  switch (closeBy_) {
    case CloseBy::OkClick:
      if (box != nullptr && box->button(QMessageBox::Ok) != nullptr) {
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      }
      break;
    case CloseBy::EnterKey:
      QTest::keyClick(focused, Qt::Key_Return);
      break;
    case CloseBy::EscapeKey:
      QTest::keyClick(focused, Qt::Key_Escape);
      break;
    case CloseBy::CloseBox:
      dialog->close();
      break;
  }
  seen.closedAsAsked = !dialog->isVisible();
  seen_.append(seen);
  // Whatever it was, a dialog that is still open would hang the test.
  if (dialog->isVisible()) {
    dialog->hide();
  }
}

}  // namespace degrees::testing
