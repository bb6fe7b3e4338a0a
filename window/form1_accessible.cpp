#include "window/form1_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <cstddef>
#include <memory>
#include <vector>

#include "window/printed_codes.h"

namespace degrees {
namespace {

// One printed code as a static text, as a label holding it would be. It is no widget: a window
// may hold tens of thousands of codes.
class PrintedCodeAccessible final : public QAccessibleInterface {
 public:
  PrintedCodeAccessible(QWidget* form, const CodePrintingWindow* printing, int line)
      : form_(form), printing_(printing), line_(line) {}

  [[nodiscard]] int Line() const { return line_; }
  [[nodiscard]] const QWidget* Form() const { return form_; }

  [[nodiscard]] bool isValid() const override {
    return form_ != nullptr && line_ < Codes().Count();
  }
  [[nodiscard]] QObject* object() const override { return nullptr; }
  [[nodiscard]] QWindow* window() const override {
    return form_ != nullptr ? form_->window()->windowHandle() : nullptr;
  }
  [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override {
    return nullptr;
  }
  [[nodiscard]] QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(form_);
  }
  [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
    return -1;
  }
  [[nodiscard]] QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? Codes().Text(line_) : QString();
  }
  void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
  // Screen coordinates, as every accessible rectangle is.
  [[nodiscard]] QRect rect() const override {
    if (!isValid()) {
      return {};
    }
    const QRect place = Codes().Place(line_, *form_);
    return {form_->mapToGlobal(place.topLeft()), place.size()};
  }
  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !isValid() || !form_->isVisible();
    // Below the client area's bottom edge a code is printed but cannot be seen.
    state.offscreen = !isValid() || !form_->rect().intersects(Codes().Place(line_, *form_));
    return state;
  }

 private:
  // Only while form_ is there: they are the same object.
  [[nodiscard]] const PrintedCodes& Codes() const { return printing_->Codes(); }

  QPointer<QWidget> form_;
  const CodePrintingWindow* printing_;
  int line_;
};

// The window: its controls as Qt gives them, then one static text a printed code. A code's
// interface is made the first time it is asked for, and goes with the window's.
class Form1Accessible final : public QAccessibleWidget {
 public:
  Form1Accessible(QWidget* form, const CodePrintingWindow* printing)
      : QAccessibleWidget(form), form_(form), printing_(printing) {}
  Form1Accessible(const Form1Accessible&) = delete;
  Form1Accessible(Form1Accessible&&) = delete;
  Form1Accessible& operator=(const Form1Accessible&) = delete;
  Form1Accessible& operator=(Form1Accessible&&) = delete;
  ~Form1Accessible() override {
    for (const QAccessible::Id id : codeIds_) {
      if (id != 0 && QAccessible::accessibleInterface(id) != nullptr) {
        QAccessible::deleteAccessibleInterface(id);
      }
    }
  }

  [[nodiscard]] int childCount() const override {
    return ControlCount() + (isValid() ? Codes().Count() : 0);
  }

  [[nodiscard]] QAccessibleInterface* child(int index) const override {
    if (index < ControlCount()) {
      return QAccessibleWidget::child(index);
    }
    return Code(index - ControlCount());
  }

  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* code = dynamic_cast<const PrintedCodeAccessible*>(child);
    if (code == nullptr) {
      return QAccessibleWidget::indexOfChild(child);
    }
    return code->Form() == form_ && code->isValid() ? ControlCount() + code->Line() : -1;
  }

  // Looks at the one line under the point rather than at every code.
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
    if (!isValid()) {
      return nullptr;
    }
    const QPoint point = Form().mapFromGlobal(QPoint(x, y));
    const int line = Codes().LineAt(point.y());
    if (line >= 0 && Codes().Place(line, Form()).contains(point)) {
      return Code(line);
    }
    for (int i = 0; i < ControlCount(); ++i) {
      QAccessibleInterface* control = QAccessibleWidget::child(i);
      if (control != nullptr && control->rect().contains(x, y)) {
        return control;
      }
    }
    return nullptr;
  }

  // The code on `line`, or null past the last one.
  [[nodiscard]] QAccessibleInterface* Code(int line) const {
    if (!isValid() || line < 0 || line >= Codes().Count()) {
      return nullptr;
    }
    const auto index = static_cast<std::size_t>(line);
    if (codeIds_.size() <= index) {
      codeIds_.resize(index + 1, 0);
    }
    if (codeIds_[index] == 0) {
      // Qt's cache owns what it registers, which the analyzer cannot see from here.
      auto code = std::make_unique<PrintedCodeAccessible>(form_, printing_, line);
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
      codeIds_[index] = QAccessible::registerAccessibleInterface(code.release());
    }
    return QAccessible::accessibleInterface(codeIds_[index]);
  }

 private:
  [[nodiscard]] int ControlCount() const { return QAccessibleWidget::childCount(); }
  // Only while isValid(): the window may be on its way out.
  [[nodiscard]] const QWidget& Form() const { return *form_; }
  [[nodiscard]] const PrintedCodes& Codes() const { return printing_->Codes(); }

  QPointer<QWidget> form_;
  const CodePrintingWindow* printing_;
  // The codes' interfaces by line, 0 where none has been asked for; the cache owns them.
  mutable std::vector<QAccessible::Id> codeIds_;
};

// Any widget that prints codes, whichever of its classes Qt asks with: the object's own comes
// first.
QAccessibleInterface* Form1Factory(const QString& /*className*/, QObject* object) {
  auto* form = qobject_cast<QWidget*>(object);
  const auto* printing = form != nullptr ? dynamic_cast<const CodePrintingWindow*>(form) : nullptr;
  return printing != nullptr ? new Form1Accessible(form, printing) : nullptr;
}

}  // namespace

void InstallForm1Accessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&Form1Factory);
    return true;
  }();
  static_cast<void>(installed);
}

void AnnouncePrintedCode(QWidget& window, int line) {
  // With no assistive technology listening, Qt would drop the event; nothing is built for it.
  if (!QAccessible::isActive()) {
    return;
  }
  const auto* accessible =
      dynamic_cast<Form1Accessible*>(QAccessible::queryAccessibleInterface(&window));
  QAccessibleInterface* code = accessible != nullptr ? accessible->Code(line) : nullptr;
  if (code == nullptr) {
    return;
  }
  QAccessibleEvent event(code, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // A new child alone is not spoken; from Qt 6.8 a screen reader can be asked to say the code,
  // once, after what it is saying (politely). Older Qts have no way to ask.
  QAccessibleAnnouncementEvent announcement(code, code->text(QAccessible::Name));
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#endif
}

}  // namespace degrees
