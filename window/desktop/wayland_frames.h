#pragma once

class QWidget;

namespace degrees {

// Qt 6.4.2's Wayland plugin handles the compositor's events on a thread of its own, racing a
// window that goes within a frame of its painting (a frame callback freed without that thread's
// lock, a buffer released as it is destroyed). A window hidden after the compositor's last frame
// and destroyed after its last events leaves nothing to race.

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
