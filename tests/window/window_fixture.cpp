#include "window_fixture.h"

#include "dialog_watcher.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QtGlobal>

namespace degrees::test {

const QList<QRegularExpression>& QtFaultWarnings() {
  static const QList<QRegularExpression> kFaults = {
      QRegularExpression(QStringLiteral("^QMutex: destroying locked mutex")),
      QRegularExpression(QStringLiteral("Timers cannot be (started|stopped) from another thread")),
      QRegularExpression(
          QStringLiteral("Timers can only be used with threads started with QThread")),
      QRegularExpression(
          QStringLiteral("Cannot create children for a parent that is in a different thread")),
      QRegularExpression(QStringLiteral("^QThread: Destroyed while thread is still running")),
      QRegularExpression(QStringLiteral("^QSocketNotifier: ")),
      QRegularExpression(QStringLiteral("^QObject::(connect|disconnect): ")),
      QRegularExpression(QStringLiteral("^QMetaObject::invokeMethod: ")),
      QRegularExpression(QStringLiteral("^QDialog::exec: Recursive call detected")),
      QRegularExpression(QStringLiteral("^QWidget::repaint: Recursive repaint detected")),
      QRegularExpression(QStringLiteral("^QPainter::")),
      QRegularExpression(
          QStringLiteral("^QBackingStore::endPaint\\(\\) called with active painter")),
  };
  return kFaults;
}

QApplication* NewWindowTestApplication(int& argc, char** argv) {
  auto* application = new QApplication(argc, argv);
  QFont font = QApplication::font();
  font.setPointSizeF(9);
  QApplication::setFont(font);
  return application;
}

void FailOnQtFaultWarnings() {
  for (const QRegularExpression& fault : QtFaultWarnings()) {
    QTest::failOnWarning(fault);
  }
}

void SkipUnlessInThisShard() {
  const QList<QByteArray> shard = qgetenv("DEGREES_TEST_SHARD").split('/');
  if (shard.size() != 2) {
    return;
  }
  const quint32 part = shard[0].toUInt();
  const quint32 parts = shard[1].toUInt();
  // FNV-1a of the row's whole name, the same in every process.
  const QByteArray row =
      QByteArray(QTest::currentTestFunction()) + ':' +
      QByteArray(QTest::currentDataTag() != nullptr ? QTest::currentDataTag() : "");
  quint32 hash = 2166136261U;
  for (const char character : row) {
    hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
  }
  if (parts > 0 && hash % parts + 1 != part) {
    QSKIP("in another shard (DEGREES_TEST_SHARD)");
  }
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowExposed(&window)) {
    return false;
  }
  // Qt's own wait for activation falls back to exposure where the platform does not report
  // activation, as on Wayland, where the compositor activates the window some time after it is
  // shown; so wait for the activation itself.
  return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

void TypeText(QWidget* control, const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    const QString typed = QString::fromUcs4(&character, 1);
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, typed, Qt::NoModifier);
  }
}

bool ConvertByClicks(Form1& form, DialogWatcher& watcher, int count) {
  form.SetBoxText(Box::Text1, "100");
  auto* command1 = Find<QPushButton>(form, QStringLiteral("Command1"));
  for (int i = 0; i < count; ++i) {
    QTest::mouseClick(command1, Qt::LeftButton);
  }
  return watcher.Take().size() == count;
}

QImage Snapshot(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect InkBounds(const QImage& image, const QWidget& window, const QRect& area) {
  const qreal scale = image.devicePixelRatio();
  const QRgb background = window.palette().color(QPalette::Window).rgb();
  const QRect device = QRect(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                             QSize(qRound(area.width() * scale), qRound(area.height() * scale)))
                           .intersected(image.rect());
  QRect ink;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (image.pixel(x, y) != background) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  if (ink.isEmpty()) {
    return {};
  }
  return {QPoint(qFloor(ink.left() / scale), qFloor(ink.top() / scale)),
          QPoint(qCeil((ink.right() + 1) / scale) - 1, qCeil((ink.bottom() + 1) / scale) - 1)};
}

}  // namespace degrees::test
