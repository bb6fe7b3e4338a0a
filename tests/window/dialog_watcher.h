#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "window_fixture.h"

class QMessageBox;

namespace degrees::test {

// What a dialog showed, and whether it went the way the watcher closed it.
struct SeenDialog {
  QString title;
  QString text;
  bool closedAsAsked = true;
};

enum class CloseBy { OkClick, EnterKey, EscapeKey, CloseBox };

// Armed before the click, as Qt's own dialog tests arm theirs: once a modal dialog shown while it
// lives runs its own event loop, it notes what the dialog shows and closes it as a user would.
// Tests assert on what Take() returns, after the dialog has gone. A dialog still there a second
// later is hidden, so that a test fails rather than hangs.
class DialogWatcher final : public QObject {
 public:
  DialogWatcher();

  void SetCloseBy(CloseBy closeBy) { closeBy_ = closeBy; }
  // Runs in each message box first, from the dialog's own event loop, for a test that works inside
  // the dialog; a dialog it closes itself is not closed again.
  void SetInside(std::function<void(QMessageBox&)> inside) { inside_ = std::move(inside); }
  // The dialogs that have gone since the last call, in order.
  [[nodiscard]] QList<SeenDialog> Take();
  [[nodiscard]] bool HasUntaken() const { return !seen_.isEmpty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Close(QWidget* dialog);

  CloseBy closeBy_ = CloseBy::OkClick;
  std::function<void(QMessageBox&)> inside_;
  // The dialog being closed, and what it showed.
  QPointer<QWidget> closing_;
  SeenDialog closingSeen_;
  QTimer giveUp_;
  QList<SeenDialog> seen_;
};

// A Qt Test class each of whose tests runs with a DialogWatcher of its own, and fails when it
// leaves a dialog open or a dialog opened that it did not take.
class WatchedDialogsTest : public WindowTest {
  Q_OBJECT

 protected:
  [[nodiscard]] DialogWatcher& Watcher() { return *watcher_; }

 private slots:
  void init();
  void cleanup();

 private:  // NOLINT(readability-redundant-access-specifiers): the slots above are for Qt Test
  std::unique_ptr<DialogWatcher> watcher_;
};

}  // namespace degrees::test
