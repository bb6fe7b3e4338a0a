/*
 * Builds one icon from pixels compiled into the program: each square size is wrapped in an image,
 * then added as a pixmap.
 */
#include "window/desktop/window_icon.h"

#include <QImage>
#include <QPixmap>

#include "window/desktop/icon_pixels.h"

namespace degrees {

QIcon ProgramIcon() {
  QIcon icon;
  for (const IconPixels& pixels : ProgramIconPixels()) {
    const QImage image(pixels.rgba.data(), pixels.size, pixels.size,
                       QImage::Format_RGBA8888_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace degrees
