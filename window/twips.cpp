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

QRect TwipsMapping::ToPixels(int left, int top, int width, int height) const {
  return {ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height)};
}

QSize TwipsMapping::ToPixels(int width, int height) const {
  return {ToPixels(width), ToPixels(height)};
}

}  // namespace degrees
