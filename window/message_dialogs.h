#pragma once

#include <memory>
#include <vector>

class QString;
class QWidget;

namespace degrees {

class MessageDialog;

// The dialogs a window shows its messages in, each in a dialog no other message is using: a
// Convert pressed by a key queued behind the one that closed a dialog runs before that dialog's
// exec() returns, and Qt would refuse to run it again ("Recursive call detected"). Where a dialog
// that has gone cannot be destroyed safely (desktop/wayland_frames.h), each is kept for the
// window's life and serves again once free; elsewhere each is destroyed once it has gone.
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
