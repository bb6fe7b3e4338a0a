#pragma once

#include <span>

namespace degrees {

// One size of the program's icon: size × size premultiplied pixels, four bytes each in the order
// red, green, blue, alpha, row by row.
struct IconPixels {
  int size;
  std::span<const unsigned char> rgba;
};

// Every size of the icon, made from the PNG icons by pixels_from_png when the program is built.
std::span<const IconPixels> ProgramIconPixels();

}  // namespace degrees
