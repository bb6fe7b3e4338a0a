#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QCoreApplication;
class QEvent;

namespace degrees {

// How long the caret blinks after the last input: GTK's default blink timeout
// (gtk-cursor-blink-timeout), which desktops keep. Qt passes on no timeout of the desktop's own:
// up to Qt 6.11 its style hints hold the flash time alone.
inline constexpr std::chrono::milliseconds kCaretBlinkTimeout{10'000};

// A caret that comes to rest, as GTK's does, so that a window left open all day wakes almost
// never: once the application has had no keyboard or mouse input for a while, the caret stops
// blinking and stays drawn, with no repaint and no timer; the next input sets it blinking again.
// Qt's boxes blink at the application's cursor flash time, which is 0 while the caret rests.
class RestingCaret final : public QObject {
 public:
  // Watches every input of `application` from now on, and rests the caret `timeout` after the
  // last one.
  RestingCaret(QCoreApplication& application, std::chrono::milliseconds timeout,
               QObject* parent = nullptr);
  RestingCaret(const RestingCaret&) = delete;
  RestingCaret(RestingCaret&&) = delete;
  RestingCaret& operator=(const RestingCaret&) = delete;
  RestingCaret& operator=(RestingCaret&&) = delete;
  // The caret blinks again.
  ~RestingCaret() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Rest();
  void Blink();

  // A child of the caret's, as the program's timer to rest by.
  QTimer untilRest_;
  // The flash time the caret blinks at: the desktop's, as it was when the caret came to rest.
  int flashTime_ = 0;
  bool resting_ = false;
};

}  // namespace degrees
