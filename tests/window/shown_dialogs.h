#pragma once

#include <QObject>

class QEvent;

namespace degrees::test {

// Counts the dialogs shown while it lives, every time one is shown: a dialog the window keeps
// and shows again counts again. A dialog that is asked to run but never shows does not count.
class ShownDialogs final : public QObject {
 public:
  ShownDialogs();

  [[nodiscard]] int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int count_ = 0;
};

}  // namespace degrees::test
