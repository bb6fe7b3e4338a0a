#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <chrono>
#include <functional>

#include "window/desktop/resting_caret.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {

// What the user does to the window: type, click or move the mouse.
using Input = std::function<void(QLineEdit&)>;

}  // namespace degrees::test

Q_DECLARE_METATYPE(degrees::test::Input)

namespace degrees::test {
namespace {

// A flash time short enough to see many blinks in a moment, and the program's timeout shortened
// to match, so that no test waits ten seconds.
constexpr int kFlashMilliseconds = 100;
constexpr std::chrono::milliseconds kTimeout{800};
// Blinking shows as a box that keeps repainting, at least this many times in a row; a resting
// caret as a box that paints nothing for five flash times.
constexpr int kBlinkPaintings = 4;
constexpr int kQuietMilliseconds = 5 * kFlashMilliseconds;

// The application's flash time for the test's length, put back as it was afterwards.
class FlashTime final {
 public:
  explicit FlashTime(int milliseconds) : before_(QGuiApplication::styleHints()->cursorFlashTime()) {
    QGuiApplication::styleHints()->setCursorFlashTime(milliseconds);
  }
  FlashTime(const FlashTime&) = delete;
  FlashTime(FlashTime&&) = delete;
  FlashTime& operator=(const FlashTime&) = delete;
  FlashTime& operator=(FlashTime&&) = delete;
  ~FlashTime() { QGuiApplication::styleHints()->setCursorFlashTime(before_); }

 private:
  int before_;
};

// How often one control has been painted, and when it was last.
class Paintings final : public QObject {
 public:
  explicit Paintings(QWidget& control) {
    control.installEventFilter(this);
    sinceLast_.start();
  }

  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] qint64 MillisecondsSinceLast() const { return sinceLast_.elapsed(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count_;
      sinceLast_.restart();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int count_ = 0;
  QElapsedTimer sinceLast_;
};

// Whether the box keeps repainting, as a blinking caret has it do, from now on.
bool KeepsRepainting(const Paintings& paintings) {
  const int before = paintings.Count();
  return QTest::qWaitFor([&] { return paintings.Count() >= before + kBlinkPaintings; },
                         static_cast<int>(kTimeout.count()) / 2);
}

// Whether the box stops repainting within the timeout and a second more.
bool StopsRepainting(const Paintings& paintings) {
  return QTest::qWaitFor([&] { return paintings.MillisecondsSinceLast() >= kQuietMilliseconds; },
                         static_cast<int>(kTimeout.count()) + 1000);
}

// Whether an empty box shows its caret: the only dark ink inside its frame.
bool ShowsTheCaret(QLineEdit& box) {
  constexpr int kFrame = 3;
  constexpr int kDarkest = 80;
  const QImage image = box.grab().toImage();
  const int frame = qRound(kFrame * image.devicePixelRatio());
  for (int y = frame; y < image.height() - frame; ++y) {
    for (int x = frame; x < image.width() - frame; ++x) {
      if (qGray(image.pixel(x, y)) < kDarkest) {
        return true;
      }
    }
  }
  return false;
}

// The timers that run on behalf of the window and its controls, the caret's blinking among them.
qsizetype RunningTimers(QWidget& window) {
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  qsizetype count = 0;
  QObjectList objects = window.findChildren<QObject*>();
  objects.append(&window);
  for (QObject* object : objects) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    count += dispatcher->timersForObject(object).size();
#else
    count += dispatcher->registeredTimers(object).size();
#endif
  }
  return count;
}

}  // namespace

// The caret in a box blinks while the user works, comes to rest, drawn, once no input has come
// for the timeout, and blinks again at the next input of any kind.
class Form1CaretTest : public QObject {
  Q_OBJECT

 private slots:
  void caret_rests_after_the_timeout_and_blinks_again_after_input_data() {
    QTest::addColumn<Input>("input");
    QTest::newRow("a_key") << Input([](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Shift); });
    QTest::newRow("a_click_in_the_box") << Input([](QLineEdit& box) {
      QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
    });
    QTest::newRow("the_mouse_moving_over_the_box") << Input([](QLineEdit& box) {
      // Through the window, as the platform delivers it: Wayland lets no client move the
      // pointer itself.
      QTest::mouseMove(box.window()->windowHandle(), box.mapTo(box.window(), box.rect().center()));
    });
  }

  void caret_rests_after_the_timeout_and_blinks_again_after_input() {
    QFETCH(Input, input);
    const FlashTime flashTime(kFlashMilliseconds);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    auto* box = Find<QLineEdit>(form, QStringLiteral("Text1"));
    QVERIFY(box->hasFocus());
    const Paintings paintings(*box);
    const RestingCaret caret(*qApp, kTimeout);

    QVERIFY2(KeepsRepainting(paintings), "the caret does not blink before the timeout");

    QVERIFY2(StopsRepainting(paintings), "the caret still blinks after the timeout");
    QVERIFY2(ShowsTheCaret(*box), "the resting caret is not drawn");
    QCOMPARE(RunningTimers(form), 0);
    const int resting = paintings.Count();
    QVERIFY2(!QTest::qWaitFor([&] { return paintings.Count() > resting; }, kQuietMilliseconds),
             "the box repaints while the caret rests");

    input(*box);
    QVERIFY2(KeepsRepainting(paintings), "the caret does not blink again after the input");
  }
};

}  // namespace degrees::test

QTEST_MAIN(degrees::test::Form1CaretTest)

#include "form1_caret_test.moc"
