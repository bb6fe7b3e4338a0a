// Pastes a long text into the Celsius box through the system clipboard, from another process as
// a user's other program would hold it, then converts it. Prints key=value lines: how long the
// paste took, how many characters the box took, how long the click took to bring its dialog,
// and the memory before the paste, at the peak, and after Clear.
//
// Usage: paste_bench [MEGABYTES]   (default 50; the text is zeros followed by ".5")

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "window/form1.h"

namespace {

constexpr qsizetype kMegabyte = 1'000'000;

// A line of /proc/self/status, such as VmRSS, in KiB.
long StatusKib(const QByteArray& key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) {
    return -1;
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(key + ':')) {
      return line.mid(key.size() + 1).trimmed().split(' ').front().toLong();
    }
  }
  return -1;
}

// Notes when the first message dialog shows, and closes it.
class DialogClock final : public QObject {
 public:
  explicit DialogClock(const QElapsedTimer& clock) : clock_(clock) {}
  [[nodiscard]] qint64 ShownAt() const { return shownAt_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* message = qobject_cast<QMessageBox*>(watched);
    if (event->type() == QEvent::Show && message != nullptr && shownAt_ < 0) {
      shownAt_ = clock_.nsecsElapsed();
      // Closed once its own event loop runs.
      QTimer::singleShot(0, this, [shown = QPointer<QMessageBox>(message)] {
        if (shown != nullptr) {
          shown->accept();
        }
      });
    }
    return false;
  }

 private:
  const QElapsedTimer& clock_;
  qint64 shownAt_ = -1;
};

double Milliseconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

// The clipboard's owner: holds the text until it is stopped.
int OwnClipboard(int argc, char* argv[], qsizetype characters) {
  QGuiApplication application(argc, argv);
  QString text(characters - 2, QLatin1Char('0'));
  text += QStringLiteral(".5");
  QGuiApplication::clipboard()->setText(text);
  text = QString();
  std::cout << "ready" << std::endl;
  return QGuiApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  const QByteArray firstArgument = argc > 1 ? QByteArray(argv[1]) : QByteArray();
  if (firstArgument == "--own-clipboard" && argc > 2) {
    return OwnClipboard(argc, argv, QByteArray(argv[2]).toLongLong());
  }
  const qsizetype characters = (argc > 1 ? firstArgument.toLongLong() : 50) * kMegabyte;
  QApplication application(argc, argv);
  QProcess owner;
  owner.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--own-clipboard"), QString::number(characters)});
  if (!owner.waitForReadyRead(60'000)) {
    std::cerr << "paste_bench: the clipboard's owner did not start\n";
    return 1;
  }

  degrees::Form1 form(QLocale::c());
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::cerr << "paste_bench: the window was not shown\n";
    return 1;
  }
  auto* box = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
  box->setFocus();
  QCoreApplication::processEvents();
  const long rssBefore = StatusKib("VmRSS");

  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  box->repaint();
  const qint64 pasted = clock.nsecsElapsed();

  DialogClock dialogClock(clock);
  QCoreApplication::instance()->installEventFilter(&dialogClock);
  const qint64 clicked = clock.nsecsElapsed();
  form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  const long peak = StatusKib("VmHWM");

  form.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  owner.kill();
  owner.waitForFinished();
  QTest::qWait(100);
  std::cout << "paste_megabytes=" << characters / kMegabyte << '\n'
            << "paste_ms=" << Milliseconds(pasted) << '\n'
            << "box_characters=" << box->text().size() << '\n'
            << "click_to_dialog_ms=" << Milliseconds(dialogClock.ShownAt() - clicked) << '\n'
            << "VmRSS_before_kib=" << rssBefore << '\n'
            << "VmHWM_kib=" << peak << '\n'
            << "VmRSS_after_clear_kib=" << StatusKib("VmRSS") << '\n';
  return 0;
}
