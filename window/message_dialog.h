#pragma once

#include <QMessageBox>
#include <QTimer>

class QEvent;
class QEventLoop;
class QKeyEvent;
class QLabel;
class QShowEvent;
class QSpacerItem;
class QString;

namespace degrees {

// The window's message box: a title, a plain text that the copy shortcut copies whole or as
// selected with the mouse, and one OK button, which keeps the keyboard and which Enter, Escape and
// the close box press too. It goes by hiding: Qt's own close destroys its platform window while
// Qt may still count it as the focus window. On Wayland before Qt 6.4.3 it hides only after the
// compositor's last frame (desktop/wayland_frames.h).
// Minimised where the compositor allows it (Qt draws a minimise button on Wayland under mutter
// and weston), it comes straight back, still blocking its window.
class MessageDialog final : public QMessageBox {
  Q_OBJECT

 public:
  explicit MessageDialog(QWidget* parent);

  // Shows `prompt` under `title` and returns once the user has closed the dialog and it has gone.
  // Not to be called while it runs.
  void Run(const QString& prompt, const QString& title);
  // Whether Run has not returned yet: the dialog is up, closing, or gone with its exec() still to
  // return.
  [[nodiscard]] bool IsRunning() const { return running_; }

 signals:
  void Gone();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The text can be selected with the mouse without taking the keyboard from OK.
  void MakeTextSelectableByMouseAlone();
  // Shows the dialog anew if the program has asked for it to be minimised.
  void ComeBackIfMinimized(Qt::WindowState state);
  // Whether the compositor takes a frame of the dialog's within the longest frame wait.
  [[nodiscard]] bool CompositorTakesItsFrames();
  void StartClosing();
  void FinishClosing();

  // The message box's own label, which shows the text.
  QLabel* const textLabel_;
  // Keeps the dialog wide enough for its whole title.
  QSpacerItem* const titleStrut_;
  // The longest wait for the compositor's frame: a dialog it does not show (on a hidden
  // workspace) gets none, and must go all the same.
  QTimer frameTimeout_;
  bool closing_ = false;
  // Hidden to come back unminimised: Run runs it again.
  bool comingBack_ = false;
  // While CompositorTakesItsFrames waits: its wait, and the update requests seen meanwhile.
  QEventLoop* frameWait_ = nullptr;
  int updateRequests_ = 0;
  bool running_ = false;
};

}  // namespace degrees
