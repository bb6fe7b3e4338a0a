#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace degrees {

// Maps the window's description, in twips (1/1440 inch), to Qt's logical pixels. The layout was
// drawn for a desktop font of 12 pixels, 9 points at 96 dots per inch, where fifteen twips make
// one pixel. A larger font makes every twip proportionally larger, as a desktop's font-size
// setting does through its logical DPI, so that places, sizes and the text position grow with
// the captions they hold; a smaller font keeps the described size. Qt's own high-DPI scaling then
// maps logical pixels to the screen's.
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
