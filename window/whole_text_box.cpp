#include "window/whole_text_box.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QToolTip>
#include <QValidator>

namespace degrees {
namespace {

// A line edit asks its validator about every change and undoes, whole, one that is invalid.
class WholeTextValidator final : public QValidator {
 public:
  explicit WholeTextValidator(QLineEdit* box) : QValidator(box), box_(box) {}

  State validate(QString& text, int& /*position*/) const override {
    if (text.size() <= kLongestBoxText) {
      if (!box_->toolTip().isEmpty()) {
        box_->setToolTip(QString());
      }
      return Acceptable;
    }
    const QString why =
        QCoreApplication::translate("degrees::Form1",
                                    "A box holds at most %1 characters. The text was longer, "
                                    "and was not taken.")
            .arg(kLongestBoxText);
    box_->setToolTip(why);
    QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), why, box_);
    return Invalid;
  }

 private:
  QLineEdit* box_;
};

}  // namespace

void TakeTextsWholeOrNotAtAll(QLineEdit& box) {
  // One more than a box holds: the line edit cuts a longer text there, which is cheap and still
  // too long, so the validator refuses it whole. At the box's own limit it would be cut to fit.
  box.setMaxLength(kLongestBoxText + 1);
  box.setValidator(new WholeTextValidator(&box));
}

}  // namespace degrees
