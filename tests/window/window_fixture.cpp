#include "window_fixture.h"

#include <QPalette>
#include <QTest>

namespace degrees::testing {

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void TypeText(QWidget* control, const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    const QString typed = QString::fromUcs4(&character, 1);
    QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, typed, Qt::NoModifier);
  }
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

}  // namespace degrees::testing
