#include "window/desktop/compositor_title_bars.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMargins>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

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
namespace {

// How Qt's Wayland decoration lays out its title bar, in logical pixels, as Qt 6.4's does; Qt gives
// no measure of it. form1_title_bar_test compares the title on the screen with the whole title.
constexpr int kTitlePixelSize = 14;
constexpr int kCaptionButtons = 3;
constexpr int kCaptionButtonWidth = 18;
constexpr int kCaptionButtonSpacing = 5;
constexpr int kCaptionButtonsRightMargin = 8;
// The window's icon, where it has one, stands left of the title.
constexpr int kIconWidth = 22;

// Watches a window until it is shown: its platform window is made then, and Qt knows whether it
// draws the title bar once show() has returned. Resized in its first Expose instead, the window
// stays black on weston 16 with Qt 6.11.
class TitleWidener final : public QObject {
 public:
  explicit TitleWidener(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    widen_.setSingleShot(true);
    connect(&widen_, &QTimer::timeout, this, &TitleWidener::Widen);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      window_.removeEventFilter(this);
      widen_.start(0);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Widen() {
    const QWindow* shown = window_.windowHandle();
    const int width =
        shown != nullptr ? ClientWidthForWholeTitle(*shown, window_.windowTitle()) : 0;
    if (width > window_.width()) {
      window_.resize(width, window_.height());
    }
    deleteLater();
  }

  QWidget& window_;
  QTimer widen_;
};

}  // namespace

int ClientWidthForWholeTitle(const QWindow& shown, const QString& title) {
  const QMargins frame = shown.frameMargins();
  // Where the compositor draws the title bar, Qt's Wayland plugin reports no frame.
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || frame.top() <= 0) {
    return 0;
  }
  // The title is laid out in the application's font, centred by that width on the first frame,
  // and drawn at 14 pixels; from the next frame on it is centred by its drawn width.
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(kTitlePixelSize);
  const double drawnWidth = QFontMetricsF(drawn).horizontalAdvance(title);
  const double laidOutWidth = QFontMetricsF(QGuiApplication::font()).horizontalAdvance(title);
  // It is cut at the spacing left of the leftmost button, and at the spacing right of the icon.
  constexpr int kButtonsEnd = kCaptionButtons * kCaptionButtonWidth +
                              (kCaptionButtons - 1) * kCaptionButtonSpacing +
                              kCaptionButtonsRightMargin + kCaptionButtonSpacing;
  const int iconEnd = frame.left() + kCaptionButtonSpacing + kIconWidth + kCaptionButtonSpacing;
  const double rightHalf = std::max(drawnWidth - laidOutWidth / 2, drawnWidth / 2);
  const double leftHalf = std::max(laidOutWidth, drawnWidth) / 2;
  const int barWidth =
      static_cast<int>(std::ceil(2 * std::max(rightHalf + kButtonsEnd, leftHalf + iconEnd)));
  return barWidth - frame.left() - frame.right();
}

void OpenWideEnoughForTheTitle(QWidget& window) { new TitleWidener(window); }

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
