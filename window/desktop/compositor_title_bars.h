#pragma once

class QString;
class QWidget;
class QWindow;

namespace degrees {

// Before Qt 6.5 the Wayland plugin asks its OpenGL integration whether a window may draw its own
// title bar, and so loads Mesa's whole OpenGL stack (some 44 MB, half the start-up) into a
// program that paints in software. This can go once the program needs Qt 6.5.

// To be called before the application is made. With a Qt older than 6.5, where the compositor
// announces that it draws title bars (xdg-decoration, as sway and KWin do), tells Qt to draw none,
// so that the stack stays unloaded. Does nothing on X11, without Wayland, or where the user has
// set a QT_WAYLAND_ variable or QT_QPA_PLATFORM to another platform.
void LeaveTitleBarsToTheCompositor();

// Where the compositor leaves title bars to its clients (GNOME's mutter, weston), Qt's Wayland
// plugin draws them itself: the title centred over the whole bar in the application's font at 14
// pixels, cut with no ellipsis where it meets the three caption buttons, which take the bar's
// right end. A window only as wide as its client area loses the end of its title there.

// The client area's width at which the title bar that Qt draws on `shown`, a top-level window
// whose platform window is shown, holds `title` whole; 0 where Qt draws no title bar on it (the
// compositor or the window manager draws it, or there is none).
[[nodiscard]] int ClientWidthForWholeTitle(const QWindow& shown, const QString& title);

// Widens `window`, once, as soon as it is shown, to what its title needs where Qt draws its title
// bar; its size stays its own elsewhere, and its minimum size is never changed.
void OpenWideEnoughForTheTitle(QWidget& window);

}  // namespace degrees
