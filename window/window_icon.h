#pragma once

class QWidget;

namespace degrees {

// Gives the top-level `window` the program's icon, the thermometer, from every size of the PNG
// icon built into the program (the desktop entry names the same icon in the theme), once the
// window's first frame is painted. The icon is for the title bar and the task switcher, which
// take it as well a moment later; read before the first frame, it would cost a twentieth of the
// start-up, most of it in loading Qt's image format plugins to tell what the files are.
void SetIconAfterTheFirstFrame(QWidget& window);

}  // namespace degrees
