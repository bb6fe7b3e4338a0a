#pragma once

#include <QIcon>

namespace degrees {

// The program's icon, the thermometer, at every size of the PNG icon (the desktop entry names the
// same icon in the theme), from pixels built into the program: it takes some microseconds, so the
// window has it from the start, shown, minimised or never painted. Reading the PNGs instead
// would cost a twentieth of the start-up, most of it in Qt looking through its image format
// plugins to tell what the files are; and the icon asks nothing of the platform theme or its
// icon library.
[[nodiscard]] QIcon ProgramIcon();

}  // namespace degrees
