#pragma once

#include <QAccessible>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

namespace degrees::test {

// What a modal dialog looked like while it was open.
struct SeenDialog {
  bool isMessageBox = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  Qt::TextInteractionFlags textInteraction;
  QStringList buttonTexts;
  QList<QMessageBox::ButtonRole> buttonRoles;
  // Whether the first button is the one Enter and Escape press.
  bool firstButtonIsDefault = false;
  bool firstButtonIsEscape = false;
  bool isModal = false;
  QAccessible::Role accessibleRole = QAccessible::NoRole;
  QString accessibleName;
  // What a screen reader finds inside the dialog: the names of its accessible children.
  QStringList accessibleChildNames;
  // False when the dialog ignored the way the watcher closed it and had to be hidden.
  bool closedAsAsked = false;
};

enum class CloseBy { OkClick, EnterKey, EscapeKey, CloseBox, HideBySomeoneElse };

// Closes every modal dialog as soon as it opens, after noting what it showed, so that a test
// never hangs in a dialog, expected or not. Tests take what it saw and assert on that after the
// dialog has closed. A dialog is caught as it is shown; a poll catches any other modal window.
class DialogWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit DialogWatcher(QObject* parent = nullptr);

  void SetCloseBy(CloseBy closeBy) { closeBy_ = closeBy; }
  [[nodiscard]] QList<SeenDialog> Take();
  [[nodiscard]] bool HasUntaken() const { return !seen_.isEmpty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseOpenDialog();
  void Close(QWidget* dialog);

  QTimer poll_;
  CloseBy closeBy_ = CloseBy::OkClick;
  // The dialog being closed now: the window shows one dialog again and again, and a dialog may
  // take a moment to go.
  QPointer<QWidget> closing_;
  QList<SeenDialog> seen_;
};

// Hands the next message box shown to `act`, once, from the dialog's own event loop: for a test
// that works inside a dialog itself, where a DialogWatcher would close it at once.
class InNextMessageBox final : public QObject {
 public:
  explicit InNextMessageBox(std::function<void(QMessageBox&)> act);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(QMessageBox&)> act_;
  bool shown_ = false;
};

// A Qt Test class each of whose tests runs with a DialogWatcher of its own, and fails when it
// leaves a dialog open or a dialog opened that it did not take.
class WatchedDialogsTest : public QObject {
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
