#pragma once

class QWidget;

namespace degrees {

// Qt 6.4.2's Wayland plugin (Debian 12's) handles the compositor's events on a thread of its own
// and races them against a window going away: a pending frame callback is freed without the lock
// that thread takes (fixed in Qt 6.4.3), and a buffer's release can meet the buffer's
// destruction, so a window hidden or destroyed within a frame of its painting could crash the
// program. A window hidden only once the compositor has taken its last frame, and destroyed only
// once the compositor's last events for it have come in, leaves nothing to race.

// The longest wait for the compositor's last frame: a window it shows none (on a hidden
// workspace) must go all the same.
inline constexpr int kLongestFrameWaitMilliseconds = 200;

// Whether it runs as a Wayland client of a Qt older than 6.4.3, whose races a window going away
// must keep clear of; newer ones need no wait.
[[nodiscard]] bool FramesRaceWindowsGoingAway();

// Where frames race windows going away, hides the shown top-level `window` once the compositor has
// taken its last frame (or after a fifth of a second, for a window it shows none), then lets the
// compositor's last events for it come in, and returns; elsewhere it does nothing. Nothing is
// painted in the window meanwhile.
void HideAfterTheLastFrame(QWidget& window);

}  // namespace degrees
