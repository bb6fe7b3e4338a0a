#include "window/desktop/application.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLatin1String>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "window/desktop/compositor_title_bars.h"
#include "window/desktop/resting_caret.h"

namespace degrees {
namespace {

// A Qt message held back while the platform starts.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

QtMessageHandler qtHandler = nullptr;
bool starting = true;
std::vector<HeldMessage> heldMessages;

std::string Environment(const char* name) {
  const QByteArray value = qgetenv(name);
  return value.toStdString();
}

// What keeps the platform from starting, as far as the environment tells.
std::string WhatIsMissing() {
  const std::string platform = Environment("QT_QPA_PLATFORM");
  const std::string x11 = Environment("DISPLAY");
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  const bool displayPlatform =
      platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
  if (!displayPlatform) {
    return "the platform \"" + platform + "\" that QT_QPA_PLATFORM names cannot start";
  }
  if (x11.empty() && wayland.empty()) {
    return "neither DISPLAY nor WAYLAND_DISPLAY names a running session";
  }
  std::string named;
  if (!wayland.empty()) {
    named = "WAYLAND_DISPLAY=" + wayland;
  }
  if (!x11.empty()) {
    named += (named.empty() ? "" : " or ") + ("DISPLAY=" + x11);
  }
  return "no graphical session answers at " + named;
}

void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!starting) {
    qtHandler(type, context, text);
    return;
  }
  if (type == QtFatalMsg) {
    // Qt would abort next. What it held back meanwhile only repeats the failure at length.
    std::cerr << "degrees: cannot open the display: " << WhatIsMissing() << "\n"
              << "Start degrees from a desktop session, or set DISPLAY or WAYLAND_DISPLAY to one."
              << std::endl;
    std::_Exit(EXIT_FAILURE);
  }
  heldMessages.push_back({type, context.file != nullptr ? context.file : "", context.line,
                          context.function != nullptr ? context.function : "",
                          context.category != nullptr ? context.category : "", text});
}

// The platform has started: Qt's messages go their usual way again, those held back first.
void PlatformStarted() {
  starting = false;
  for (const HeldMessage& held : heldMessages) {
    const QMessageLogContext context(held.file.c_str(), held.line, held.function.c_str(),
                                     held.category.c_str());
    qtHandler(held.type, context, held.text);
  }
  heldMessages.clear();
}

// Qt's own texts, such as the standard buttons' and the boxes' context menus, in the user's
// language, from Qt's installed translations as Qt programs load them. Qt takes the layout
// direction from them too.
void LoadQtsTranslations(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

// Whether the application is left to the end of the process (application.h).
bool LeftToTheProcessEnd() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void ApplicationEnd::operator()(QApplication* application) const {
  if (LeftToTheProcessEnd()) {
    // Still reachable as qApp, for whatever runs at the process's exit.
    return;
  }
  delete application;
}

int Ended(int status) {
  if (LeftToTheProcessEnd()) {
    std::cout.flush();
    std::cerr.flush();
    // Nothing is left to tell if it fails: the process ends either way.
    static_cast<void>(std::fflush(nullptr));
    std::_Exit(status);
  }
  return status;
}

Application StartApplication() {
  // QApplication keeps a reference to its argument count and list for its whole life. Qt's X11
  // plugin names a window's WM_CLASS instance after the program name in the list, not argv[0],
  // which a symlink or a launcher can change, and its class after the application name.
  static std::string name(DEGREES_APP_ID);
  static int argumentCount = 1;
  static std::array<char*, 2> arguments{name.data(), nullptr};
  qtHandler = qInstallMessageHandler(WatchPlatformStart);
  LeaveTitleBarsToTheCompositor();
  Application application(new QApplication(argumentCount, arguments.data()));
  PlatformStarted();
  new RestingCaret(*application, kCaretBlinkTimeout, application.get());
  LoadQtsTranslations(*application);
  // Lets desktops match the window to its desktop entry and icon: the application name is the X11
  // window class, the desktop file name the Wayland app id. Both are read as the first window is
  // made.
  QApplication::setApplicationName(QStringLiteral(DEGREES_APP_ID));
  QApplication::setDesktopFileName(QStringLiteral(DEGREES_APP_ID));
  return application;
}

}  // namespace degrees
