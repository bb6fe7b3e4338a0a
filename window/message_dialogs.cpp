#include "window/message_dialogs.h"

#include <QString>
#include <QWidget>
#include <algorithm>

#include "window/desktop/wayland_frames.h"
#include "window/message_dialog.h"

namespace degrees {

MessageDialogs::MessageDialogs(QWidget& window) : window_(window) {}

MessageDialogs::~MessageDialogs() = default;

void MessageDialogs::Run(const QString& prompt, const QString& title) {
  MessageDialog* dialog = FreeKeptDialog();
  std::unique_ptr<MessageDialog> own;
  if (dialog == nullptr) {
    own = std::make_unique<MessageDialog>(&window_);
    dialog = own.get();
    // Qt 6.4.2's Wayland plugin can deliver the compositor's late events to a dialog destroyed
    // after it has gone; Qt 6.8 and 6.11 destroy each one safely. Once Debian 12's Qt 6.4.2 is no
    // longer supported, nothing needs keeping.
    if (FramesRaceWindowsGoingAway()) {
      kept_.push_back(own.release());
    }
  }
  ++running_;
  dialog->Run(prompt, title);
  --running_;
}

bool MessageDialogs::IsAnyRunning() const { return running_ > 0; }

MessageDialog* MessageDialogs::FreeKeptDialog() const {
  const auto free = std::find_if(kept_.begin(), kept_.end(),
                                 [](const MessageDialog* kept) { return !kept->IsRunning(); });
  return free != kept_.end() ? *free : nullptr;
}

}  // namespace degrees
