#pragma once

class QWidget;

namespace degrees {

// Makes Shift+F10 open `control`'s context menu at its caret, as the Menu key does: it is the
// context-menu key on GNOME and on Windows, and the only one on keyboards without a Menu key. Qt
// itself opens the menu for the Menu key alone.
void OpenContextMenuOnShiftF10(QWidget& control);

}  // namespace degrees
