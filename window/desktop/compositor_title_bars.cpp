#include "window/desktop/compositor_title_bars.h"

#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <unistd.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <cstdint>
#include <string_view>
#endif

namespace degrees {

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
namespace {

// The global by which a compositor announces that it draws its clients' title bars.
constexpr std::string_view kDecorationManager = "zxdg_decoration_manager_v1";

void NoteGlobal(void* announced, wl_registry* /*registry*/, std::uint32_t /*name*/,
                const char* interface, std::uint32_t /*version*/) {
  if (std::string_view(interface) == kDecorationManager) {
    *static_cast<bool*>(announced) = true;
  }
}

void IgnoreRemovedGlobal(void* /*announced*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

// What the compositor announces, read on a connection of its own, which is closed again before
// Qt opens its own.
bool CompositorDrawsTitleBars() {
  wl_display* const display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return false;
  }
  static constexpr wl_registry_listener kListener{NoteGlobal, IgnoreRemovedGlobal};
  bool announced = false;
  wl_registry* const registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &announced);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return answered && announced;
}

bool UserTunesQtsWaylandClient() {
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).starts_with("QT_WAYLAND_")) {
      return true;
    }
  }
  return false;
}

// Unset, it leaves the platform to the session; a list of platforms is tried in its order.
bool PlatformMayBeWayland() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return platform.isEmpty() || platform.split(';').constFirst() == "wayland";
}

}  // namespace
#endif

void LeaveTitleBarsToTheCompositor() {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // A program built with Qt 6.4 may run with a newer one, which needs none of this.
  if (QLibraryInfo::version() >= QVersionNumber(6, 5)) {
    return;
  }
  // A connection handed over in WAYLAND_SOCKET is Qt's: whoever opens it first takes it.
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
    return;
  }
  if (PlatformMayBeWayland() && !UserTunesQtsWaylandClient() && CompositorDrawsTitleBars()) {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  }
#endif
}

}  // namespace degrees
