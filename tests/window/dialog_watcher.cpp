#include "dialog_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <utility>

namespace degrees::test {
namespace {

SeenDialog Describe(QWidget* dialog) {
  SeenDialog seen;
  seen.isMessageBox = qobject_cast<QMessageBox*>(dialog) != nullptr;
  seen.title = dialog->windowTitle();
  seen.isModal = dialog->isModal();
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dialog)) {
    seen.accessibleRole = accessible->role();
    seen.accessibleName = accessible->text(QAccessible::Name);
    for (int i = 0; i < accessible->childCount(); ++i) {
      seen.accessibleChildNames.append(accessible->child(i)->text(QAccessible::Name));
    }
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    seen.text = box->text();
    seen.icon = box->icon();
    seen.textFormat = box->textFormat();
    seen.textInteraction = box->textInteractionFlags();
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
      seen.buttonTexts.append(button->text());
      seen.buttonRoles.append(box->buttonRole(button));
    }
    if (!buttons.isEmpty()) {
      seen.firstButtonIsDefault = box->defaultButton() == buttons.first();
      seen.firstButtonIsEscape = box->escapeButton() == buttons.first();
    }
  }
  return seen;
}

}  // namespace

DialogWatcher::DialogWatcher(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
  poll_.setInterval(20);
  connect(&poll_, &QTimer::timeout, this, &DialogWatcher::CloseOpenDialog);
  poll_.start();
}

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog != nullptr && dialog->isWindow()) {
      // Closed once its own event loop runs, as a user would close it.
      QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(dialog)] {
        if (shown != nullptr) {
          Close(shown);
        }
      });
    }
  }
  return false;
}

QList<SeenDialog> DialogWatcher::Take() {
  QList<SeenDialog> taken;
  taken.swap(seen_);
  return taken;
}

void DialogWatcher::CloseOpenDialog() {
  if (QWidget* dialog = QApplication::activeModalWidget()) {
    Close(dialog);
  }
}

void DialogWatcher::Close(QWidget* dialog) {
  if (!dialog->isVisible() || dialog == closing_) {
    return;
  }
  SeenDialog seen = Describe(dialog);
  closing_ = dialog;

  auto* box = qobject_cast<QMessageBox*>(dialog);
  QWidget* focused = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
  switch (closeBy_) {
    case CloseBy::OkClick:
      if (box != nullptr && !box->buttons().isEmpty()) {
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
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
    case CloseBy::HideBySomeoneElse:
      dialog->hide();
      break;
  }
  // A dialog may go a frame later, as the window's does on Wayland.
  const QPointer<QWidget> closed = dialog;
  seen.closedAsAsked =
      QTest::qWaitFor([&closed] { return closed == nullptr || !closed->isVisible(); }, 1000);
  seen_.append(seen);
  // Whatever it was, a dialog that is still open would hang the test.
  if (closed != nullptr && closed->isVisible()) {
    closed->hide();
  }
  closing_ = nullptr;
}

InNextMessageBox::InNextMessageBox(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool InNextMessageBox::eventFilter(QObject* watched, QEvent* event) {
  auto* dialog = event->type() == QEvent::Show ? qobject_cast<QMessageBox*>(watched) : nullptr;
  if (dialog != nullptr && !shown_) {
    shown_ = true;
    QTimer::singleShot(0, this, [this, shown = QPointer<QMessageBox>(dialog)] {
      if (shown != nullptr) {
        act_(*shown);
      }
    });
  }
  return false;
}

void WatchedDialogsTest::init() { watcher_ = std::make_unique<DialogWatcher>(); }

void WatchedDialogsTest::cleanup() {
  const bool untaken = watcher_->HasUntaken();
  watcher_.reset();
  QVERIFY2(QApplication::activeModalWidget() == nullptr, "a dialog was left open");
  QVERIFY2(!untaken, "a dialog opened that the test did not expect");
}

}  // namespace degrees::test
