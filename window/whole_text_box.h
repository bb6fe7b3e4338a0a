#pragma once

class QLineEdit;

namespace degrees {

// The longest text a box holds, in UTF-16 code units as a line edit counts them: Qt's own limit,
// laid out in some 40 ms, where a megabyte would take a second and 50 MB half a minute and 4 GB.
inline constexpr int kLongestBoxText = 32767;

// Makes `box` take a paste, a drop or a key whole or not at all. A text longer than
// kLongestBoxText is refused as a whole, leaving the box as it was, and the box says why in a
// tooltip shown at once, which stays on the box until it next takes a text. Left alone, a line
// edit keeps the start of a paste that does not fit and drops the rest without a word.
void TakeTextsWholeOrNotAtAll(QLineEdit& box);

}  // namespace degrees
