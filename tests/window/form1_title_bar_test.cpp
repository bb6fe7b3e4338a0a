#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "dialog_watcher.h"
#include "tests/expected_answers.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// The title bars Qt draws itself, where the compositor leaves them to their clients (weston,
// GNOME's mutter), and the dialog's minimise button there. A compositor that can take a picture of
// its output (weston) shows what the user sees; on the others the tests that need one are skipped.
const QString kScreenshooter = qEnvironmentVariable("DEGREES_SCREENSHOOTER");

// The compositor's picture of its whole output, or a null image. Each is kept, numbered, in the
// folder DEGREES_SCREENSHOT_DIR names, if it names one, for a developer to look at.
QImage Screenshot() {
  QTemporaryDir folder;
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  shooter.start(kScreenshooter, {});
  // Qt's events keep coming meanwhile: the compositor waits for the windows' frames.
  if (!QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, 10000) ||
      shooter.exitCode() != 0) {
    return {};
  }
  const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")});
  if (pictures.size() != 1) {
    return {};
  }
  const QString taken = folder.filePath(pictures.first());
  const QString kept = qEnvironmentVariable("DEGREES_SCREENSHOT_DIR");
  if (!kept.isEmpty()) {
    static int number = 0;
    QFile::copy(taken, QDir(kept).filePath(QStringLiteral("screenshot-%1.png").arg(++number)));
  }
  return QImage(taken).convertToFormat(QImage::Format_RGB32);
}

// Where `window`'s client area, as it paints itself, stands in `screen`; empty where it is not
// shown whole.
std::optional<QPoint> FindOnScreen(const QImage& screen, QWidget& window) {
  const QImage client = Snapshot(window);
  if (screen.isNull() || client.isNull() || client.devicePixelRatio() != 1.0) {
    return std::nullopt;
  }
  for (int y = 0; y + client.height() <= screen.height(); ++y) {
    for (int x = 0; x + client.width() <= screen.width(); ++x) {
      bool same = true;
      for (int row = 0; row < client.height() && same; ++row) {
        for (int column = 0; column < client.width() && same; ++column) {
          same = screen.pixel(x + column, y + row) == client.pixel(column, row);
        }
      }
      if (same) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

// How long a test waits for the compositor, or for the program's answer to it, on a loaded machine.
constexpr int kPatienceMilliseconds = 5000;

// Keeps `window` painting frames while it lives, and counts those the compositor takes: each
// update request after the first comes only once the compositor has taken the frame before.
class FramesTaken final : public QObject {
 public:
  explicit FramesTaken(QWidget& window) : window_(window), handle_(*window.windowHandle()) {
    handle_.installEventFilter(this);
    AskForAFrame();
  }
  FramesTaken(const FramesTaken&) = delete;
  FramesTaken(FramesTaken&&) = delete;
  FramesTaken& operator=(const FramesTaken&) = delete;
  FramesTaken& operator=(FramesTaken&&) = delete;
  ~FramesTaken() override { handle_.removeEventFilter(this); }

  [[nodiscard]] int Count() const { return std::max(updateRequests_ - 1, 0); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) {
      ++updateRequests_;
      // A hidden window paints nothing more.
      if (window_.isVisible()) {
        AskForAFrame();
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void AskForAFrame() {
    window_.update();
    handle_.requestUpdate();
  }

  QWidget& window_;
  QWindow& handle_;
  int updateRequests_ = 0;
};

// Counts the update requests that `window` gets, without asking for any.
class UpdateRequestsSeen final : public QObject {
 public:
  explicit UpdateRequestsSeen(QWindow& window) : window_(window) {
    window_.installEventFilter(this);
  }
  UpdateRequestsSeen(const UpdateRequestsSeen&) = delete;
  UpdateRequestsSeen(UpdateRequestsSeen&&) = delete;
  UpdateRequestsSeen& operator=(const UpdateRequestsSeen&) = delete;
  UpdateRequestsSeen& operator=(UpdateRequestsSeen&&) = delete;
  ~UpdateRequestsSeen() override { window_.removeEventFilter(this); }

  [[nodiscard]] int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) {
      ++count_;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWindow& window_;
  int count_ = 0;
};

// The frames a test waits for: the compositor takes a few in a row from a window on the screen,
// and none from one minimised.
constexpr int kFramesTaken = 3;

// Whether the shown `window` is exposed and the compositor takes the frames it paints, as it does
// for a window on the screen and never for one minimised. Once it has, it has taken the window as
// it now stands.
bool CompositorTakesFrames(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window, kPatienceMilliseconds)) {
    return false;
  }
  const FramesTaken frames(window);
  return QTest::qWaitFor([&] { return frames.Count() >= kFramesTaken; }, kPatienceMilliseconds);
}

// A screenshot that shows `window`'s client area as it now paints itself, and where it stands in
// it. Each is taken once the compositor has taken the window's frames, and taken again, until
// one shows the window or for a few seconds, as a compositor may show a new window before its
// first frame (weston 16 shows it black); taking the frames is the pause between them. Empty
// where the compositor takes no frames from the window, which it then does not show.
struct ShownWindow {
  QImage screen;
  QPoint client;
};

std::optional<ShownWindow> ScreenshotShowing(QWidget& window) {
  constexpr int kScreenshotsMilliseconds = 2 * kPatienceMilliseconds;
  const QDeadlineTimer deadline(kScreenshotsMilliseconds);
  while (!deadline.hasExpired()) {
    if (!CompositorTakesFrames(window)) {
      return std::nullopt;
    }
    const QImage screen = Screenshot();
    if (const std::optional<QPoint> client = FindOnScreen(screen, window)) {
      return ShownWindow{screen, *client};
    }
  }
  return std::nullopt;
}

// The width of the title's ink in the title bar above `window`'s client area, found at `client` in
// `screen`: the widest run of ink with no gap wider than a word space, which the window's icon
// and each caption button are not; -1 where there is no such bar.
int TitleInkWidth(const QImage& screen, QWidget& window, QPoint client) {
  const QMargins frame = window.windowHandle()->frameMargins();
  if (frame.top() <= 0) {
    return -1;
  }
  const QRgb background = screen.pixel(client.x() - 1, client.y() - frame.top() / 2);
  constexpr int kInk = 30;
  const auto inked = [&](int x) {
    for (int y = client.y() - frame.top() + 2; y < client.y() - 2; ++y) {
      if (std::abs(qGray(screen.pixel(x, y)) - qGray(background)) > kInk) {
        return true;
      }
    }
    return false;
  };
  constexpr int kWiderThanAWordSpace = 9;
  int widest = 0;
  int first = -1;
  int last = -1;
  for (int x = client.x() - frame.left(); x < client.x() + window.width() + frame.right(); ++x) {
    if (!inked(x)) {
      continue;
    }
    if (first < 0 || x - last > kWiderThanAWordSpace) {
      first = x;
    }
    last = x;
    widest = std::max(widest, last - first + 1);
  }
  return widest;
}

// The ink width of `title` in Qt's title bar on a window far wider than it needs, which shows the
// title in its client area too, to be found on the screen by.
int WholeTitleInkWidth(const QString& title) {
  QLabel wide(title);
  wide.setWindowTitle(title);
  wide.resize(800, 60);
  wide.show();
  if (!QTest::qWaitForWindowExposed(&wide)) {
    return -1;
  }
  const std::optional<ShownWindow> shown = ScreenshotShowing(wide);
  return shown ? TitleInkWidth(shown->screen, wide, shown->client) : -1;
}

}  // namespace

class Form1TitleBarTest : public WindowTest {
  Q_OBJECT

 private slots:
  void window_caption_is_whole() {
    if (kScreenshooter.isEmpty()) {
      QSKIP("the compositor takes no screenshots");
    }
    Form1 form(QLocale::c());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::optional<ShownWindow> onScreen = ScreenshotShowing(form);
    QVERIFY2(onScreen.has_value(), "the window is not on the screen");
    const int shown = TitleInkWidth(onScreen->screen, form, onScreen->client);
    form.hide();
    if (shown < 0) {
      QSKIP("the compositor draws the title bar");
    }
    QCOMPARE(shown, WholeTitleInkWidth(form.windowTitle()));
  }

  void dialog_title_is_whole() {
    if (kScreenshooter.isEmpty()) {
      QSKIP("the compositor takes no screenshots");
    }
    DialogWatcher watcher;
    int shown = -1;
    bool found = false;
    watcher.SetInside([&](QMessageBox& dialog) {
      const std::optional<ShownWindow> onScreen = ScreenshotShowing(dialog);
      found = onScreen.has_value();
      shown = found ? TitleInkWidth(onScreen->screen, dialog, onScreen->client) : -1;
    });
    Form1 form(QLocale::c());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(ConvertByClicks(form, watcher, 1));
    QVERIFY2(found, "the dialog is not on the screen");
    if (shown < 0) {
      QSKIP("the compositor draws the title bar");
    }
    QCOMPARE(shown, WholeTitleInkWidth(FromUtf8(kAnswerTitle)));
  }

  // What the minimise button Qt draws on the dialog does: it asks for the dialog to be minimised.
  // Weston minimises it; the dialog must come back to the screen, still blocking its window, for
  // the user to close.
  void dialog_cannot_be_minimised_away() {
    DialogWatcher watcher;
    int shows = 0;
    bool blocking = false;
    bool takesFrames = false;
    bool onScreen = false;
    const auto look = [&](QMessageBox& dialog) {
      blocking = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
      takesFrames = CompositorTakesFrames(dialog);
      onScreen = kScreenshooter.isEmpty() || ScreenshotShowing(dialog).has_value();
    };
    watcher.SetInside([&](QMessageBox& dialog) {
      if (++shows > 1) {
        look(dialog);
        return;
      }
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      const UpdateRequestsSeen seen(*dialog.windowHandle());
      dialog.windowHandle()->setWindowState(Qt::WindowMinimized);
      // The program then paints the dialog to see whether the compositor still takes its frames.
      // Minimised away, the dialog is hidden, to come back as a new window once this returns,
      // which the watcher meets again; kept up, its frames go on being taken. Nothing is painted
      // here meanwhile, so that the frames are the program's own.
      static_cast<void>(
          QTest::qWaitFor([&] { return !dialog.isVisible() || seen.Count() > kFramesTaken; },
                          kPatienceMilliseconds));
      if (shows == 1 && dialog.isVisible()) {
        look(dialog);
      }
    });
    Form1 form(QLocale::c());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetBoxText(Box::Text1, "100");

    QTest::mouseClick(Find<QPushButton>(form, QStringLiteral("Command1")), Qt::LeftButton);

    QVERIFY(!watcher.Take().isEmpty());
    QVERIFY2(blocking, "the dialog no longer blocks the window");
    QVERIFY2(takesFrames, "the compositor takes no frames from the dialog");
    QVERIFY2(onScreen, "the dialog is not on the screen");
    // One Convert, one code.
    QCOMPARE(form.TextPosition(), QPoint(0, form.fontMetrics().height() * 15));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1TitleBarTest>(argc, argv);
}
#include "form1_title_bar_test.moc"
