#include "window/window_icon.h"

#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace degrees {
namespace {

QIcon ProgramIcon() {
  QIcon icon;
  QDirIterator files(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    icon.addFile(files.next());
  }
  return icon;
}

// Waits for the window's first paint, and sets the icon once it has reached the screen: the
// window's paint event comes before its frame goes out, and a timer of no time runs after it.
class IconAfterTheFirstPaint final : public QObject {
 public:
  explicit IconAfterTheFirstPaint(QWidget& window) : QObject(&window), window_(window) {
    afterThePaint_.setSingleShot(true);
    afterThePaint_.setInterval(0);
    connect(&afterThePaint_, &QTimer::timeout, this, &IconAfterTheFirstPaint::SetIcon);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      afterThePaint_.start();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void SetIcon() {
    window_.setWindowIcon(ProgramIcon());
    deleteLater();
  }

  QWidget& window_;
  QTimer afterThePaint_;
};

}  // namespace

void SetIconAfterTheFirstFrame(QWidget& window) { new IconAfterTheFirstPaint(window); }

}  // namespace degrees
