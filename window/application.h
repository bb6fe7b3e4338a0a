#pragma once

#include <QApplication>
#include <memory>

namespace degrees {

// Ends the program's QApplication as the program ends. Qt's Wayland plugin (6.4 to 6.11 at
// least) can deadlock as it closes its connection: its event thread may quit holding a read that
// the main thread prepared for it, and its frame thread then waits in wl_display_read_events for
// that read for ever, while the closing connection waits for the frame thread. The window has
// gone, yet the process stays: three to five times in a hundred closes on a busy machine. On
// Wayland the application is therefore left to the end of the process, which takes the
// connection and its threads with it; elsewhere it is destroyed as usual. This can go once the
// oldest Qt the program supports stops its event thread without leaving such a read.
struct ApplicationEnd {
  void operator()(QApplication* application) const;
};
using Application = std::unique_ptr<QApplication, ApplicationEnd>;

// What main returns once the event loop has returned `status`. Where the application is left to
// the end of the process (Wayland, above), the process ends here with `status`, once what it
// wrote is out, and runs no exit handler or static destructor: those of the libraries that Qt
// loaded would run after main with the application still up, and a style's can then crash the
// program after its window has gone (KDE's Breeze stops an animation of an object already torn
// down). Elsewhere the application is destroyed as main returns, which ends every such object
// while Qt still runs, and the sanitizers look at what is left at exit.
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
