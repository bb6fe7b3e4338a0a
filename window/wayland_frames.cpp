#include "window/wayland_frames.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

namespace degrees {
namespace {

// Ends the wait at the window's next update request, which Qt's Wayland plugin delivers once no
// frame callback is pending. The request is eaten: a new frame would ask for a new callback.
class LastFrameCatcher final : public QObject {
 public:
  explicit LastFrameCatcher(QEventLoop& wait) : wait_(wait) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest) {
      return QObject::eventFilter(watched, event);
    }
    wait_.quit();
    return true;
  }

 private:
  QEventLoop& wait_;
};

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void WaitForTheLastFrame(QWindow* window) {
  if (window == nullptr || !window->isVisible() || !OnWayland()) {
    return;
  }
  constexpr int kLongestWaitMilliseconds = 200;
  QEventLoop wait;
  LastFrameCatcher catcher(wait);
  window->installEventFilter(&catcher);
  QTimer::singleShot(kLongestWaitMilliseconds, &wait, &QEventLoop::quit);
  window->requestUpdate();
  wait.exec();
  window->removeEventFilter(&catcher);
}

}  // namespace degrees
