#pragma once

class QWindow;

namespace degrees {

// Qt's Wayland plugin handles the compositor's frame callbacks on a thread of its own, and up to
// Qt 6.4.2 it frees a window's pending callback without the lock that thread takes (fixed in
// 6.4.3): a window hidden or destroyed within a frame of its painting could crash the program.
// A window that goes only once the compositor has taken its last frame leaves no callback to race.
// All of this can go once the oldest Qt the program is built with is 6.4.3 or later.

// Whether the program runs as a Wayland client.
[[nodiscard]] bool OnWayland();

// On Wayland, returns once the compositor has taken the window's last frame, or after a fifth of
// a second if it takes none (a window on a hidden workspace gets no frames); elsewhere, and for a
// window not shown, at once. Nothing is painted in the window meanwhile.
void WaitForTheLastFrame(QWindow* window);

}  // namespace degrees
