#pragma once

#include <QLocale>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "conversion/window_services.h"

class QWidget;

namespace degrees {

// The codes printed on a window, one a line from its top, down the margin on the side its text
// starts from: the left, or the right where the window lays out right to left. Each is written
// in the digits and the minus sign of the window's locale, with no group separator, and drawn
// in the window's font and text colour.
class PrintedCodes {
 public:
  // Lines are `lineHeight` pixels apart, at least one.
  PrintedCodes(const QLocale& locale, int lineHeight);

  // The line of the new code.
  int Append(ResultCode code);
  [[nodiscard]] int Count() const { return static_cast<int>(codes_.size()); }

  // The code on `line` as it is drawn.
  [[nodiscard]] QString Text(int line) const;
  // Where the code on `line` is drawn in `window`, in its pixels: the width of its text, the
  // height of its line.
  [[nodiscard]] QRect Place(int line, const QWidget& window) const;
  // The line whose band holds `y`, in pixels, or -1 where no code is.
  [[nodiscard]] int LineAt(int y) const;
  // The band across `window` that holds `line`.
  [[nodiscard]] QRect Band(int line, const QWidget& window) const;
  // Where the next code goes in `window`, in its pixels: the top corner of its line on the side
  // its text starts from.
  [[nodiscard]] QPoint Next(const QWidget& window) const;

  // Draws the codes on the lines that meet `exposed`, and only those, so that a repaint costs
  // the same however many codes have been printed.
  void Paint(QWidget& window, const QRect& exposed) const;

 private:
  QLocale locale_;
  int lineHeight_;
  std::vector<ResultCode> codes_;
};

}  // namespace degrees
