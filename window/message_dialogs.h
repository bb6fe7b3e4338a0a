#pragma once

#include <memory>
#include <vector>

class QString;
class QWidget;

namespace degrees {

class MessageDialog;

// The dialogs a window shows its messages in, each message in a dialog that no other message is
// using. A key that comes in while a dialog is closing, queued behind the key that closed it, is
// handled before that dialog's exec() has returned: a Convert it presses gets a dialog of its own.
// Qt would refuse to run the closing one again ("Recursive call detected"), and the Convert would
// print a code with no dialog.
//
// Where a dialog that has gone cannot be destroyed safely (Wayland with a Qt older than 6.4.3,
// wayland_frames.h), each dialog is kept for the window's life and serves again once it is free.
// Elsewhere each message has a dialog of its own, placed afresh over the window and destroyed
// once it has gone.
class MessageDialogs {
 public:
  // The dialogs are children of `window`.
  explicit MessageDialogs(QWidget& window);
  MessageDialogs(const MessageDialogs&) = delete;
  MessageDialogs(MessageDialogs&&) = delete;
  MessageDialogs& operator=(const MessageDialogs&) = delete;
  MessageDialogs& operator=(MessageDialogs&&) = delete;
  ~MessageDialogs();

  // Shows `prompt` under `title` in a free dialog and returns once the user has closed it and it
  // has gone.
  void Run(const QString& prompt, const QString& title);
  // Whether a dialog is up, closing, or gone with its Run still to return.
  [[nodiscard]] bool IsAnyRunning() const;

 private:
  // A kept dialog that is not running, or null.
  [[nodiscard]] MessageDialog* FreeKeptDialog() const;

  QWidget& window_;
  // Owned by the window, as its children.
  std::vector<MessageDialog*> kept_;
  // Runs of Run that have not returned, nested where a press came while a dialog was closing.
  int running_ = 0;
};

}  // namespace degrees
