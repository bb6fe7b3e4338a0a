#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "window/desktop/application.h"
#include "window/desktop/resting_caret.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// What the user does to the window: type, click or move the mouse.
using Input = std::function<void(QLineEdit&)>;

// A flash time short enough to see many blinks in a moment, and the program's timeout shortened
// to match, so that no test waits ten seconds.
constexpr int kFlashMilliseconds = 80;
constexpr std::chrono::milliseconds kTimeout{600};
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

// What the README says of the caret: "the caret stops blinking N s after the last key or click".
std::optional<std::chrono::seconds> ReadmeCaretTimeout() {
  QFile readme(QStringLiteral(DEGREES_README));
  if (!readme.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return std::nullopt;
  }
  static const QRegularExpression kStated(
      QStringLiteral(R"(the caret stops\s+blinking\s+(\d+)\s+s\s+after)"));
  const QRegularExpressionMatch match = kStated.match(QString::fromUtf8(readme.readAll()));
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  return std::chrono::seconds(match.captured(1).toInt());
}

// The timer the program's own resting caret, made with its application, rests by.
const QTimer* ProgramsRestTimer() {
  for (const QTimer* timer : qApp->findChildren<QTimer*>()) {
    if (dynamic_cast<const RestingCaret*>(timer->parent()) != nullptr) {
      return timer;
    }
  }
  return nullptr;
}

}  // namespace

// The caret in a box blinks while the user works, comes to rest, drawn, once no input has come
// for the timeout, and blinks again at the next input of any kind.
class Form1CaretTest : public WindowTest {
  Q_OBJECT

 private slots:
  // One input of each kind in turn, each after the caret has come to rest again.
  void caret_rests_after_the_timeout_and_blinks_again_after_each_input() {
    const std::array<std::pair<const char*, Input>, 3> inputs = {{
        {"a key", [](QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Shift); }},
        {"a click in the box",
         [](QLineEdit& box) {
           QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
         }},
        // Through the window, as the platform delivers it: Wayland lets no client move the
        // pointer itself.
        {"the mouse moving over the box",
         [](QLineEdit& box) {
           QTest::mouseMove(box.window()->windowHandle(),
                            box.mapTo(box.window(), box.rect().center()));
         }},
    }};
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

    for (const auto& [name, input] : inputs) {
      input(*box);
      QVERIFY2(KeepsRepainting(paintings),
               qPrintable(QStringLiteral("the caret does not blink again after %1").arg(name)));
      QVERIFY2(StopsRepainting(paintings),
               qPrintable(QStringLiteral("the caret does not rest again after %1").arg(name)));
      QVERIFY2(ShowsTheCaret(*box), "the resting caret is not drawn");
      QCOMPARE(RunningTimers(form), 0);
    }
  }

  // The application as the program starts it rests the caret after the time the README states,
  // counted afresh from each input. The timer it rests by stands for the wait itself.
  void program_rests_the_caret_after_the_readme_s_timeout() {
    const std::optional<std::chrono::seconds> stated = ReadmeCaretTimeout();
    QVERIFY2(stated.has_value(), "README.md does not say when the caret stops blinking");
    const QTimer* untilRest = ProgramsRestTimer();
    QVERIFY2(untilRest != nullptr, "the program's application has no resting caret");
    QCOMPARE(untilRest->interval(), static_cast<int>(std::chrono::milliseconds(*stated).count()));

    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    // Qt lets the timer of a wait this long end up to a twentieth of it early or late, to save
    // wake-ups; a wait of a fifth of it tells a restarted timer from one left to run. The time
    // that passes is what is measured here, and no event stands for it.
    const int interval = untilRest->interval();
    QTest::qWait(interval / 5);
    QTest::keyClick(Find<QLineEdit>(form, QStringLiteral("Text1")), Qt::Key_Shift);
    QVERIFY(untilRest->isActive());
    QVERIFY2(untilRest->remainingTime() > interval - interval / 10,
             "the wait is not counted afresh from the latest input");
  }
};

}  // namespace degrees::test

// The application as the program makes it, with its own resting caret. The first slot's inputs
// come far more often than that caret's wait, so it never rests there.
int main(int argc, char* argv[]) {
  const auto application = degrees::StartApplication();
  degrees::test::Form1CaretTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form1_caret_test.moc"
