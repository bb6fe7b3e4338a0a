#include "window/printed_codes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstddef>

namespace degrees {
namespace {

// Where a text `width` pixels wide starts on its line, at the margin on the window's reading
// side.
int StartOf(int width, const QWidget& window) {
  return window.layoutDirection() == Qt::RightToLeft ? window.width() - width : 0;
}

}  // namespace

PrintedCodes::PrintedCodes(const QLocale& locale, int lineHeight)
    : locale_(locale), lineHeight_(std::max(1, lineHeight)) {
  // A code is one run of digits, however long, as the window's other numbers are.
  locale_.setNumberOptions(QLocale::OmitGroupSeparator);
}

int PrintedCodes::Append(ResultCode code) {
  codes_.push_back(code);
  return Count() - 1;
}

QString PrintedCodes::Text(int line) const {
  return locale_.toString(codes_.at(static_cast<std::size_t>(line)));
}

int PrintedCodes::LineAt(int y) const {
  return y >= 0 && y / lineHeight_ < Count() ? y / lineHeight_ : -1;
}

QRect PrintedCodes::Band(int line, const QWidget& window) const {
  return {0, line * lineHeight_, window.width(), lineHeight_};
}

QRect PrintedCodes::Place(int line, const QWidget& window) const {
  const int width = window.fontMetrics().horizontalAdvance(Text(line));
  return {StartOf(width, window), line * lineHeight_, width, lineHeight_};
}

QPoint PrintedCodes::Next(const QWidget& window) const {
  return {StartOf(0, window), Count() * lineHeight_};
}

void PrintedCodes::Paint(QWidget& window, const QRect& exposed) const {
  const int firstLine = std::max(0, exposed.top() / lineHeight_);
  const int lastLine = std::min(Count() - 1, exposed.bottom() / lineHeight_);
  if (firstLine > lastLine) {
    return;
  }
  QPainter painter(&window);
  painter.setPen(window.palette().color(QPalette::WindowText));
  for (int line = firstLine; line <= lastLine; ++line) {
    // As a label draws its text; the place is as wide as the text, so nothing is cut.
    painter.drawText(Place(line, window), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     Text(line));
  }
}

}  // namespace degrees
