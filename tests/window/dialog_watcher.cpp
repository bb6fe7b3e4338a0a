#include "dialog_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace degrees::test {

DialogWatcher::DialogWatcher() {
  QCoreApplication::instance()->installEventFilter(this);
  giveUp_.setSingleShot(true);
  giveUp_.setInterval(1000);
  connect(&giveUp_, &QTimer::timeout, this, [this] {
    if (closing_ != nullptr) {
      closingSeen_.closedAsAsked = false;
      closing_->hide();
    }
  });
}

bool DialogWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QWidget*>(watched);
    if (dialog != nullptr && dialog->isWindow() && dialog->isModal()) {
      QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(dialog)] {
        if (shown != nullptr) {
          Close(shown);
        }
      });
    }
  } else if (event->type() == QEvent::Hide && watched == closing_.data()) {
    giveUp_.stop();
    seen_.append(closingSeen_);
    closing_ = nullptr;
  }
  return false;
}

QList<SeenDialog> DialogWatcher::Take() {
  QList<SeenDialog> taken;
  taken.swap(seen_);
  return taken;
}

void DialogWatcher::Close(QWidget* dialog) {
  if (!dialog->isVisible() || dialog == closing_) {
    return;
  }
  closing_ = dialog;
  auto* box = qobject_cast<QMessageBox*>(dialog);
  closingSeen_ = {dialog->windowTitle(), box != nullptr ? box->text() : QString()};
  if (box != nullptr && inside_) {
    inside_(*box);
    if (closing_ != dialog) {
      return;
    }
  }
  giveUp_.start();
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
  }
}

void WatchedDialogsTest::init() {
  FailOnQtFaultWarnings();
  watcher_ = std::make_unique<DialogWatcher>();
  SkipUnlessInThisShard();
}

void WatchedDialogsTest::cleanup() {
  const bool untaken = watcher_->HasUntaken();
  watcher_.reset();
  QVERIFY2(QApplication::activeModalWidget() == nullptr, "a dialog was left open");
  QVERIFY2(!untaken, "a dialog opened that the test did not expect");
}

}  // namespace degrees::test
