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

// The window's message box: a title, a plain text that can be selected, and one OK button that
// Enter, Escape and the close box press too.
//
// The desktop's copy shortcut copies the text as shown, or the part of it selected with the mouse,
// and the keyboard stays on OK meanwhile, as on the Windows desktop's message box.
//
// However it is closed, it goes by hiding, never by Qt's own close, which destroys the dialog's
// platform window while Qt may still count the dialog as its focus window.
//
// On Wayland with a Qt older than 6.4.3 it hides only once the compositor has taken its last
// frame (wayland_frames.h tells why). Which dialog serves which message is for MessageDialogs.
//
// It cannot be lost: minimised with the caption button that Qt draws on Wayland (GNOME's mutter,
// weston), where the compositor may minimise a dialog on its own, it comes straight back, still
// blocking its window, so that the user is never left with a window that takes no input.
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
  [[nodiscard]] bool CompositorTakesAFrame();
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
  // While CompositorTakesAFrame waits: its wait, and the update requests seen meanwhile.
  QEventLoop* frameWait_ = nullptr;
  int updateRequests_ = 0;
  bool running_ = false;
};

}  // namespace degrees
