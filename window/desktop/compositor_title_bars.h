#pragma once

namespace degrees {

// Before Qt 6.5 the Wayland plugin asks its OpenGL integration whether a window may draw its own
// title bar, and so loads Mesa's whole OpenGL stack (some 44 MB, half the start-up) into a
// program that paints in software. This can go once the program needs Qt 6.5.

// To be called before the application is made. With a Qt older than 6.5, where the compositor
// announces that it draws title bars (xdg-decoration, as sway and KWin do), tells Qt to draw none,
// so that the stack stays unloaded. Does nothing on X11, without Wayland, or where the user has
// set a QT_WAYLAND_ variable or QT_QPA_PLATFORM to another platform.
void LeaveTitleBarsToTheCompositor();

}  // namespace degrees
