#pragma once

class QLineEdit;

namespace degrees {

// Makes `box` take a paste, a drop or a key whole or not at all. A text longer than
// kLongestBoxText is refused as a whole, leaving the box as it was, and the box says why in a
// tooltip shown at once, which stays on the box until it next takes a text. Left alone, a line
// edit keeps the start of a paste that does not fit and drops the rest without a word.
void TakeTextsWholeOrNotAtAll(QLineEdit& box);

}  // namespace degrees
