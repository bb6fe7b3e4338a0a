#pragma once

#include <span>

namespace degrees {

// One size of the program's icon: size × size premultiplied pixels, four bytes each in the order
// red, green, blue, alpha, row by row.
struct IconPixels {
  int size;
  std::span<const unsigned char> rgba;
};

// Every size of the icon built into the program, made from the PNG icons when the program is
// built: reading a PNG at start-up would first look through every image format plugin installed,
// which costs more than building the rest of the window.
std::span<const IconPixels> ProgramIconPixels();

}  // namespace degrees
