/*
 * Hides a shown window and gives late compositor events time to arrive before the caller goes on
 * to destroy it. Two event loops run in turn: the first ends through Hide(), called by the event
 * filter on the window's handle or by the timer, and the second runs for 50 milliseconds with the
 * window already hidden. Other events of the program are still handled while they run.
 */
#include "window/desktop/wayland_frames.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QObject>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace degrees {
namespace {

// Hides the window at its next update request, which Qt's Wayland plugin delivers once no frame
// callback is pending. The request is eaten: a new frame would ask for a new callback.
class HideAtTheUpdateRequest final : public QObject {
 public:
  HideAtTheUpdateRequest(QWidget& window, QEventLoop& wait) : window_(window), wait_(wait) {}

  void Hide() {
    window_.hide();
    wait_.quit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest) {
      return QObject::eventFilter(watched, event);
    }
    Hide();
    return true;
  }

 private:
  QWidget& window_;
  QEventLoop& wait_;
};

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool FramesRaceWindowsGoingAway() {
  // The version is that of the Qt library in use at run time: 6.4.2 gives true, 6.4.3 false.
  return OnWayland() && QLibraryInfo::version() < QVersionNumber(6, 4, 3);
}

void HideAfterTheLastFrame(QWidget& window) {
  QWindow* const handle = window.windowHandle();
  if (handle == nullptr || !window.isVisible() || !FramesRaceWindowsGoingAway()) {
    return;
  }
  constexpr int kLastEventsMilliseconds = 50;
  QEventLoop wait;
  HideAtTheUpdateRequest hider(window, wait);
  handle->installEventFilter(&hider);
  QTimer noFrame;
  noFrame.setSingleShot(true);
  QObject::connect(&noFrame, &QTimer::timeout, &hider, &HideAtTheUpdateRequest::Hide);
  noFrame.start(kLongestFrameWaitMilliseconds);
  // Asked for only after the filter and the timer are set, so a request that never arrives costs
  // 200 milliseconds at most.
  handle->requestUpdate();
  wait.exec();
  handle->removeEventFilter(&hider);
  QEventLoop lastEvents;
  QTimer lastEventsIn;
  lastEventsIn.setSingleShot(true);
  QObject::connect(&lastEventsIn, &QTimer::timeout, &lastEvents, &QEventLoop::quit);
  lastEventsIn.start(kLastEventsMilliseconds);
  lastEvents.exec();
}

}  // namespace degrees
