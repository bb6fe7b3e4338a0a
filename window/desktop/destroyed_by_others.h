#pragma once

#include <functional>

class QWidget;

namespace degrees {

// Calls `then` when another X11 client destroys the native window of the top-level `window`, as
// `xdotool windowclose` and other tools that destroy a window rather than ask it to close do.
// Qt's X11 plugin does not notice: left alone, the widget would go on without its window, and the
// program without any. Qt destroying the window itself does not count, and elsewhere than on X11
// `then` is never called. The watch ends with `window`.
void WatchForDestructionByOthers(QWidget& window, std::function<void()> then);

}  // namespace degrees
