#pragma once

class QLineEdit;

namespace degrees {

// The longest text a box holds, in UTF-16 code units as a line edit counts them: Qt's own
// limit, which a line edit lays out and paints in some 40 ms. A longer paste is refused whole
// rather than cut: kept whole, a megabyte takes a line edit a second to lay out, and 50 MB half
// a minute and 4 GB of memory.
inline constexpr int kLongestBoxText = 32767;

// Makes `box` take a paste, a drop or a key whole or not at all. A text longer than
// kLongestBoxText is refused as a whole, leaving the box as it was, and the box says why in a
// tooltip shown at once, which stays on the box until it next takes a text. Left alone, a line
// edit keeps the start of a paste that does not fit and drops the rest without a word.
void TakeTextsWholeOrNotAtAll(QLineEdit& box);

}  // namespace degrees
