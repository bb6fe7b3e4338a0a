// Build tool: writes the source of ProgramIconPixels() from square PNG icons.
// Usage: pixels_from_png OUTPUT.cpp ICON.png...

#include <QImage>
#include <QString>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace {

// The array's definition and its entry in the table both take their name from here, so they agree:
// 48 gives kPixels48. The icons must differ in size, or two arrays would share a name.
std::string ArrayName(int size) { return "kPixels" + std::to_string(size); }

// The image's pixels as a C++ array, sixteen bytes to a line.
std::string ArrayOf(const QImage& image, const std::string& name) {
  // Four bytes a pixel leave no padding at the end of a row, so a 16 by 16 icon gives exactly 1024
  // bytes.
  const auto byteCount = static_cast<std::size_t>(image.sizeInBytes());
  std::string text = "alignas(4) constexpr std::array<unsigned char, " + std::to_string(byteCount) +
                     "> " + name + "{\n";
  const std::span<const unsigned char> bytes(image.constBits(), byteCount);
  constexpr std::size_t kBytesPerLine = 16;
  for (std::size_t index = 0; index < bytes.size(); ++index) {
    text += index % kBytesPerLine == 0 ? "    " : " ";
    text += std::to_string(bytes[index]) + ",";
    // The last byte ends its line even when the line is short: the 36 bytes of a 3 by 3 icon break
    // after indexes 15, 31 and 35.
    if (index % kBytesPerLine == kBytesPerLine - 1 || index + 1 == bytes.size()) {
      text += "\n";
    }
  }
  return text + "};\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The output path and at least one icon are needed. Wrong usage returns 2, a bad icon or a
  // failed write 1.
  if (arguments.size() < 2) {
    std::cerr << "usage: pixels_from_png OUTPUT.cpp ICON.png...\n";
    return 2;
  }
  std::string arrays;
  std::vector<int> sizes;
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const QImage image(QString::fromStdString(arguments[index]), "PNG");
    if (image.isNull() || image.width() != image.height()) {
      std::cerr << "pixels_from_png: " << arguments[index] << " is not a square PNG image\n";
      return 1;
    }
    // Byte order, not word order, so the pixels read the same on any machine.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    arrays += ArrayOf(pixels, ArrayName(pixels.width()));
    sizes.push_back(pixels.width());
  }

  std::string entries;
  for (const int size : sizes) {
    entries += "    IconPixels{" + std::to_string(size) + ", " + ArrayName(size) + "},\n";
  }
  // Opened only once every icon has been read, so a bad one leaves an earlier output as it was.
  // Binary mode keeps the line ends the same on every platform.
  std::ofstream output(arguments[0], std::ios::binary | std::ios::trunc);
  output << "// Made by pixels_from_png from the program's PNG icons when the program is built.\n"
            "#include <array>\n\n"
            "#include \"window/desktop/icon_pixels.h\"\n\n"
            "namespace degrees {\nnamespace {\n\n"
         << arrays << "\nconstexpr std::array<IconPixels, " << sizes.size() << "> kSizes{\n"
         << entries
         << "};\n\n}  // namespace\n\n"
            "std::span<const IconPixels> ProgramIconPixels() { return kSizes; }\n\n"
            "}  // namespace degrees\n";
  // Closing flushes what is still buffered, so the check below catches a late write error as well
  // as a failed open.
  output.close();
  if (!output) {
    std::cerr << "pixels_from_png: cannot write " << arguments[0] << '\n';
    return 1;
  }
  return 0;
}
