#pragma once

#include <QAccessible>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace degrees::testing {

// What a modal dialog looked like while it was open.
struct SeenDialog {
  QString className;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  Qt::TextInteractionFlags textInteraction;
  QList<QMessageBox::StandardButton> buttons;
  bool okIsDefault = false;
  bool okIsEscape = false;
  bool isModal = false;
  QAccessible::Role accessibleRole = QAccessible::NoRole;
  QString accessibleName;
  // False when the dialog ignored the way the watcher closed it and had to be hidden.
  bool closedAsAsked = false;
};

enum class CloseBy { OkClick, EnterKey, EscapeKey, CloseBox };

// Closes every modal dialog as soon as it opens, after noting what it showed, so that a test
// never hangs in a dialog, expected or not. Tests take what it saw and assert on that after the
// dialog has closed.
class DialogWatcher final : public QObject {
  Q_OBJECT

 public:
  explicit DialogWatcher(QObject* parent = nullptr);

  void SetCloseBy(CloseBy closeBy) { closeBy_ = closeBy; }
  [[nodiscard]] QList<SeenDialog> Take();
  [[nodiscard]] bool HasUntaken() const { return !seen_.isEmpty(); }

 private:
  void CloseOpenDialog();

  QTimer poll_;
  CloseBy closeBy_ = CloseBy::OkClick;
  QPointer<QWidget> lastClosed_;
  QList<SeenDialog> seen_;
};

}  // namespace degrees::testing
