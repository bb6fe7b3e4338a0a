#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace degrees {

// Maps the window's description, in twips (1/1440 inch), to Qt's logical pixels: fifteen twips to
// the pixel at the desktop font the layout was drawn for, 12 pixels. A larger font makes every
// twip larger in proportion, so that places grow with the captions they hold; a smaller one keeps
// the described size.
class TwipsMapping {
 public:
  explicit TwipsMapping(const QFont& font);

  [[nodiscard]] QRect ToPixels(const QRect& twips) const;
  [[nodiscard]] QSize ToPixels(const QSize& twips) const;
  [[nodiscard]] int ToPixels(int twips) const;
  [[nodiscard]] int ToTwips(int pixels) const;

  // How many times larger than the described size the window is drawn: 1 or more.
  [[nodiscard]] double Scale() const { return scale_; }

 private:
  double scale_;
};

}  // namespace degrees
