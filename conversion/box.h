#pragma once

namespace degrees {

// The window's two entry boxes, by the names of their controls.
enum class Box { Text1, Text3 };

}  // namespace degrees
