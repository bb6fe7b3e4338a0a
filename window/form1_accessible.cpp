#include "window/form1_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLatin1String>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <QVariant>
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

// A box of such a window: a line edit as Qt shows one, but with its text in one run of
// attributes. Qt's own line edit answers every offset with an empty run, from the offset to
// itself; a screen reader that builds a line from the runs (Orca 43) then stops one character
// short, and says "10 selected" for a box that holds 100. Everything else is what Qt's own
// answers, through the line edit's public interface.
class BoxAccessible final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  [[nodiscard]] QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && !Box().text().isEmpty()) {
      return Box().text();
    }
    return QAccessibleWidget::text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value) {
      Box().setText(text);
    } else {
      QAccessibleWidget::setText(t, text);
    }
  }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Box().isReadOnly();
    state.readOnly = Box().isReadOnly();
    state.selectableText = true;
    return state;
  }

  // The box draws its whole text in one font and one colour: one run, with no attributes of its
  // own. Its end belongs to the run, as a caret there takes the text before it.
  [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
    const int count = characterCount();
    const bool inText = offset >= 0 && offset <= count;
    *startOffset = inText ? 0 : offset;
    *endOffset = inText ? count : offset;
    return {};
  }

  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    return Box().text().mid(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int characterCount() const override {
    return static_cast<int>(Box().text().size());
  }
  [[nodiscard]] int cursorPosition() const override { return Box().cursorPosition(); }
  void setCursorPosition(int position) override { Box().setCursorPosition(position); }
  void scrollToSubstring(int startIndex, int /*endIndex*/) override {
    Box().setCursorPosition(startIndex);
  }

  [[nodiscard]] int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && Box().hasSelectedText()) {
      *startOffset = Box().selectionStart();
      *endOffset = Box().selectionEnd();
    }
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) {
      Box().deselect();
    }
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) {
      Box().setSelection(startOffset, endOffset - startOffset);
    }
  }

  // Screen coordinates. The box lays its text out on one line in its own font; where that line
  // starts is read off the caret, which the box draws at its cursor position.
  [[nodiscard]] QRect characterRect(int offset) const override {
    const QString text = Box().text();
    if (offset < 0 || offset >= text.size()) {
      return {};
    }
    QTextLayout layout(text, Box().font());
    QTextOption option = layout.textOption();
    option.setTextDirection(Box().layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect caret = Box().inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int origin = caret.center().x() - qRound(line.cursorToX(Box().cursorPosition()));
    const int start = qRound(line.cursorToX(offset));
    const int end = qRound(line.cursorToX(offset + 1));
    const QFontMetrics metrics(Box().font());
    const QRect place(origin + qMin(start, end), caret.top(), qAbs(end - start), metrics.height());
    return {Box().mapToGlobal(place.topLeft()), place.size()};
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    return Box().cursorPositionAt(Box().mapFromGlobal(point));
  }

  void deleteText(int startOffset, int endOffset) override {
    Box().setText(Box().text().remove(startOffset, endOffset - startOffset));
  }
  void insertText(int offset, const QString& text) override {
    Box().setText(Box().text().insert(offset, text));
    Box().setCursorPosition(offset + static_cast<int>(text.size()));
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Box().setText(Box().text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  // Made for a line edit only (Form1Factory).
  [[nodiscard]] QLineEdit& Box() const { return *qobject_cast<QLineEdit*>(widget()); }
};

// The window, a frame to assistive technologies as any application's main window is: its
// controls as Qt gives them, then one static text a printed code. A code's
// interface is made the first time it is asked for, and goes with the window's.
class Form1Accessible final : public QAccessibleWidget {
 public:
  Form1Accessible(QWidget* form, const CodePrintingWindow* printing)
      : QAccessibleWidget(form, QAccessible::Window), form_(form), printing_(printing) {}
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

// Whether `widget` is in a window that prints codes.
bool InCodePrintingWindow(const QWidget& widget) {
  return dynamic_cast<const CodePrintingWindow*>(widget.window()) != nullptr;
}

// Any widget that prints codes, whichever of its classes Qt asks with: the object's own comes
// first. The line edits of such a window, its boxes, are asked for by Qt's own class name before
// Qt's own factory is.
QAccessibleInterface* Form1Factory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) {
    return nullptr;
  }
  if (const auto* printing = dynamic_cast<const CodePrintingWindow*>(widget)) {
    return new Form1Accessible(widget, printing);
  }
  auto* box = qobject_cast<QLineEdit*>(widget);
  if (box != nullptr && className == QLatin1String("QLineEdit") && InCodePrintingWindow(*box)) {
    return new BoxAccessible(box);
  }
  return nullptr;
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
