#include "window/twips.h"

#include <QFontInfo>
#include <QtMath>
#include <algorithm>

namespace degrees {
namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kDesignFontPixels = 12.0;

}  // namespace

TwipsMapping::TwipsMapping(const QFont& font)
    : scale_(std::max(1.0, QFontInfo(font).pixelSize() / kDesignFontPixels)) {}

int TwipsMapping::ToPixels(int twips) const { return qRound(twips * scale_ / kTwipsPerPixel); }

int TwipsMapping::ToTwips(int pixels) const { return qRound(pixels * kTwipsPerPixel / scale_); }

QRect TwipsMapping::ToPixels(const QRect& twips) const {
  return {ToPixels(twips.x()), ToPixels(twips.y()), ToPixels(twips.width()),
          ToPixels(twips.height())};
}

QSize TwipsMapping::ToPixels(const QSize& twips) const {
  return {ToPixels(twips.width()), ToPixels(twips.height())};
}

}  // namespace degrees
