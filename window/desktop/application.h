#pragma once

#include <QApplication>
#include <memory>

namespace degrees {

// Ends the program's QApplication as the program ends. On Wayland it is left to the end of the
// process: Qt's Wayland plugin (6.4 to 6.11 at least) can deadlock as it closes its connection,
// leaving a process with no window.
struct ApplicationEnd {
  void operator()(QApplication* application) const;
};
using Application = std::unique_ptr<QApplication, ApplicationEnd>;

// What main returns once the event loop has returned `status`. On Wayland the process ends here,
// its output flushed, without exit handlers or static destructors: a library's could run with
// the application still up and crash (KDE's Breeze does). Elsewhere main returns as usual.
[[nodiscard]] int Ended(int status);

// The program's QApplication, made as a desktop program needs it:
// - with no command line: the program takes none, and Qt's own options (-platform, -stylesheet,
//   -geometry, -qwindowtitle, ...) would pick a platform, read a file or change the window. Qt's
//   environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...) still apply, since desktops
//   and users set them on purpose;
// - where no display can be opened, ending the program with status 1 and two lines that name
//   what is missing, instead of Qt's abort, core dump and advice to reinstall;
// - with Qt's own translations for the user's locale, where Qt has them installed, so that Qt's
//   texts are in the user's language and the layout direction is the language's;
// - named by its application id, whatever name it was started by: the desktop entry, the icon,
//   the X11 window class and the Wayland app id all say the same;
// - with a caret that stops blinking when nobody types (resting_caret.h), and on Qt 6.4's
//   Wayland without an OpenGL stack where the compositor draws the title bars
//   (compositor_title_bars.h).
[[nodiscard]] Application StartApplication();

}  // namespace degrees
