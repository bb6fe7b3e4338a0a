#pragma once

#include <QMessageBox>
#include <QTimer>

class QEvent;
class QShowEvent;
class QSpacerItem;
class QString;

namespace degrees {

// The window's message box: a title, a plain text that can be selected, and one OK button that
// Enter, Escape and the close box press too.
//
// However it is closed, it goes by hiding, never by Qt's own close, which destroys the dialog's
// platform window while Qt may still count the dialog as its focus window.
//
// On Wayland with a Qt older than 6.4.3 it hides only once the compositor has taken its last
// frame (wayland_frames.h tells why). On Wayland it is not destroyed after it has gone: a dialog
// destroyed then can still be reached by the compositor's late events (seen with Qt 6.4.2), so
// there the window makes one dialog and keeps it. Elsewhere each message has a dialog of its own,
// placed afresh over the window.
class MessageDialog final : public QMessageBox {
  Q_OBJECT

 public:
  explicit MessageDialog(QWidget* parent);

  // Whether one dialog is to serve every message of the window's life.
  [[nodiscard]] static bool IsKeptForTheWindowsLife();

  // Shows `prompt` under `title` and returns once the user has closed the dialog and it has gone.
  void Run(const QString& prompt, const QString& title);

 signals:
  void Gone();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartClosing();
  void FinishClosing();

  // Keeps the dialog wide enough for its whole title.
  QSpacerItem* const titleStrut_;
  // The longest wait for the compositor's frame: a dialog it does not show (on a hidden
  // workspace) gets none, and must go all the same.
  QTimer frameTimeout_;
  bool closing_ = false;
};

}  // namespace degrees
