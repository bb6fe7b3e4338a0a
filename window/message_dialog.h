#pragma once

#include <QMessageBox>

class QEvent;
class QShowEvent;
class QSpacerItem;
class QString;

namespace degrees {

// The window's message box: a title, a plain text that can be selected, and one OK button that
// Enter, Escape and the close box press too.
//
// However it is closed, it goes by hiding, never by Qt's own close, which destroys the dialog's
// platform window while Qt may still count the dialog as its focus window. On Wayland it goes only
// once the compositor has taken its last frame (wayland_frames.h), and since a Wayland dialog
// destroyed right after it has gone can still be reached by a late frame callback (seen with
// Qt 6.4.2), the window keeps one dialog for its life there; elsewhere each message has a dialog
// of its own, placed afresh over the window.
class MessageDialog final : public QMessageBox {
  Q_OBJECT

 public:
  explicit MessageDialog(QWidget* parent);

  // Whether one dialog is to serve every message of the window's life.
  [[nodiscard]] static bool IsKeptForTheWindowsLife();

  // Shows `prompt` under `title` and returns once the user has closed the dialog and it has gone.
  void Run(const QString& prompt, const QString& title);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Go();

  // Keeps the dialog wide enough for its whole title.
  QSpacerItem* const titleStrut_;
  bool going_ = false;
};

}  // namespace degrees
