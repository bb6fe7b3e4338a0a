#include "window/desktop/resting_caret.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace degrees {
namespace {

// Keys, the mouse, touch, a tablet and an input method, and the keyboard's focus coming to a
// control, where GTK sets its caret blinking again too.
bool IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::FocusIn:
      return true;
    default:
      return false;
  }
}

}  // namespace

RestingCaret::RestingCaret(QCoreApplication& application, std::chrono::milliseconds timeout,
                           QObject* parent)
    : QObject(parent), untilRest_(this) {
  untilRest_.setSingleShot(true);
  untilRest_.setInterval(timeout);
  connect(&untilRest_, &QTimer::timeout, this, &RestingCaret::Rest);
  application.installEventFilter(this);
  untilRest_.start();
}

RestingCaret::~RestingCaret() { Blink(); }

bool RestingCaret::eventFilter(QObject* watched, QEvent* event) {
  if (IsInput(*event)) {
    Blink();
    untilRest_.start();
  }
  return QObject::eventFilter(watched, event);
}

void RestingCaret::Rest() {
  if (resting_) {
    return;
  }
  QStyleHints* const hints = QGuiApplication::styleHints();
  flashTime_ = hints->cursorFlashTime();
  resting_ = true;
  // Qt's boxes stop their blinking at once and draw the caret, and start again when it changes.
  hints->setCursorFlashTime(0);
}

void RestingCaret::Blink() {
  if (!resting_) {
    return;
  }
  resting_ = false;
  QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

}  // namespace degrees
