#include "window/desktop/destroyed_by_others.h"

#include <xcb/xproto.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <utility>

namespace degrees {
namespace {

class DestructionWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  DestructionWatch(QWidget& window, std::function<void()> then)
      : QObject(&window), window_(window), then_(std::move(then)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") {
      return false;
    }
    // One that another client sends has the top bit set, and destroys nothing.
    if (static_cast<const xcb_generic_event_t*>(message)->response_type != XCB_DESTROY_NOTIFY) {
      return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // When Qt destroys the window itself, the widget has let go of its id before the server
    // tells; a window made again has another id.
    if (window_.internalWinId() != 0 && destroyed->window == window_.internalWinId()) {
      then_();
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> then_;
};

}  // namespace

void WatchForDestructionByOthers(QWidget& window, std::function<void()> then) {
  // Owned by the window; the filter leaves the application as it is destroyed.
  new DestructionWatch(window, std::move(then));
}

}  // namespace degrees
