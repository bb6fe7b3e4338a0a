#pragma once

#include <span>

namespace degrees {

// One size of the program's icon: size × size premultiplied pixels, four bytes each in the order
// red, green, blue, alpha, row by row.
struct IconPixels {
  int size;
  std::span<const unsigned char> rgba;
};

// Every size of the icon built into the program. The pixels are made from the PNG icons when the
// program is built, so that the window shows its icon without decoding an image at start-up.
std::span<const IconPixels> ProgramIconPixels();

}  // namespace degrees
