#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>

#include "window/form1.h"

namespace degrees::test {

class DialogWatcher;

// Shows the window and waits until it has the keyboard, as it has when a user starts it.
[[nodiscard]] bool ShowActive(QWidget& window);

// A control of the window, found by the name it was given.
template <typename Control>
[[nodiscard]] Control* Find(const QWidget& window, const QString& name) {
  return window.findChild<Control*>(name);
}

// The tests' plain C++ texts, in UTF-8, as Qt holds them.
[[nodiscard]] inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Types `text` into the control key by key, as a keyboard whose layout has the characters would:
// QTest::keyClicks only knows Latin-1.
void TypeText(QWidget* control, const QString& text);

// Puts 100 in the Celsius box and clicks its Convert button `count` times, each dialog closed by
// `watcher`; true when each click gave one dialog.
[[nodiscard]] bool ConvertByClicks(Form1& form, DialogWatcher& watcher, int count);

// The client area as painted now, in logical pixels.
[[nodiscard]] QImage Snapshot(QWidget& window);

// The smallest rectangle, in logical pixels, holding every pixel in `area` that differs from the
// window's background; empty when nothing is drawn there.
[[nodiscard]] QRect InkBounds(const QImage& image, const QWidget& window, const QRect& area);

}  // namespace degrees::test
