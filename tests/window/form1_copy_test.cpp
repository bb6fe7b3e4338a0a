#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "dialog_watcher.h"
#include "expected_lookup.h"
#include "tests/expected_answers.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

bool OnPlatform(const char* name) { return QGuiApplication::platformName().startsWith(name); }

// Runs a tool to its end. It talks to the X server or the compositor alone, so the test need not
// answer it meanwhile.
bool Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

// The key names xdotool and wtype take, for the keys the tests press.
std::optional<QString> KeysymName(Qt::Key key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return QString(QChar::fromLatin1(static_cast<char>('a' + (key - Qt::Key_A))));
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
    return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  }
  switch (key) {
    case Qt::Key_Return:
      return QStringLiteral("Return");
    case Qt::Key_Shift:
      return QStringLiteral("Shift_L");
    case Qt::Key_Insert:
      return QStringLiteral("Insert");
    case Qt::Key_Copy:
      return QStringLiteral("XF86Copy");
    default:
      return std::nullopt;
  }
}

// Presses a key as a user does: on X11 through the X server (XTEST), on Wayland through the
// compositor (a virtual keyboard), offscreen into the window that has the keyboard. The key
// arrives as the test next runs the event loop.
bool PressKey(QKeyCombination combination) {
  if (!OnPlatform("xcb") && !OnPlatform("wayland")) {
    QWindow* const focus = QGuiApplication::focusWindow();
    if (focus != nullptr) {
      QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
    }
    return focus != nullptr;
  }
  const std::optional<QString> key = KeysymName(combination.key());
  if (!key) {
    return false;
  }
  const std::array<std::pair<Qt::KeyboardModifier, const char*>, 3> modifiers{
      {{Qt::ControlModifier, "ctrl"}, {Qt::ShiftModifier, "shift"}, {Qt::AltModifier, "alt"}}};
  QStringList held;
  for (const auto& [modifier, name] : modifiers) {
    if (combination.keyboardModifiers().testFlag(modifier)) {
      held.append(QString::fromLatin1(name));
    }
  }
  if (OnPlatform("xcb")) {
    held.append(*key);
    return Run(QStringLiteral(DEGREES_XDOTOOL), {QStringLiteral("key"), held.join(u'+')});
  }
  QStringList arguments;
  for (const QString& modifier : held) {
    arguments << QStringLiteral("-M") << modifier;
  }
  arguments << QStringLiteral("-k") << *key;
  for (const QString& modifier : held) {
    arguments << QStringLiteral("-m") << modifier;
  }
  return Run(QStringLiteral(DEGREES_WTYPE), arguments);
}

// Drags the mouse with its left button from `from` to `to`, in the widget's own pixels: on X11
// through the X server (XTEST); elsewhere the test has no pointer to move (a headless compositor
// has none), so the drag goes into the widget's window as the platform would deliver it.
bool Drag(QWidget& widget, QPoint from, QPoint to) {
  QWidget* const window = widget.window();
  const QPoint start = widget.mapTo(window, from);
  const QPoint end = widget.mapTo(window, to);
  if (OnPlatform("xcb")) {
    const qreal scale = window->devicePixelRatioF();
    const QString id = QString::number(window->winId());
    auto at = [&](QPoint point) {
      return QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                         QString::number(qRound(point.x() * scale)),
                         QString::number(qRound(point.y() * scale))};
    };
    return Run(QStringLiteral(DEGREES_XDOTOOL),
               at(start) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
                   at((start + end) / 2) + at(end) +
                   QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
  }
  QWindow* const handle = window->windowHandle();
  QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(handle, (start + end) / 2);
  QTest::mouseMove(handle, end);
  QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, end);
  return true;
}

// What another program reads from the clipboard or the primary selection: on X11 what the X
// server hands over (xclip), on Wayland what the compositor does (wl-paste); offscreen there is
// only Qt's own clipboard. The test's event loop runs meanwhile, as the program must answer.
QString ReadFromOutside(QClipboard::Mode mode) {
  const bool primary = mode == QClipboard::Selection;
  QString program;
  QStringList arguments;
  if (OnPlatform("xcb")) {
    program = QStringLiteral(DEGREES_XCLIP);
    arguments = {QStringLiteral("-o"), QStringLiteral("-selection"),
                 primary ? QStringLiteral("primary") : QStringLiteral("clipboard")};
  } else if (OnPlatform("wayland")) {
    program = QStringLiteral(DEGREES_WL_PASTE);
    arguments = {QStringLiteral("--no-newline")};
    if (primary) {
      arguments.append(QStringLiteral("--primary"));
    }
  } else {
    return QGuiApplication::clipboard()->text(mode);
  }
  QProcess process;
  process.start(program, arguments);
  if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 5000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Waits until another program reads a text other than `before` there, and returns that. A read
// that meets the program's change of clipboard can come back empty, and is read again.
QString ReadChangeFromOutside(QClipboard::Mode mode, const QString& before) {
  QString now;
  (void)QTest::qWaitFor([&] {
    now = ReadFromOutside(mode);
    return !now.isEmpty() && now != before;
  });
  return now;
}

QLabel* TextLabel(const QMessageBox& dialog) {
  return dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// Drags across the first half of the dialog's text: from the label's left edge, before the text
// begins, to the middle of the text as drawn.
bool DragAcrossTheFirstHalf(QMessageBox& dialog, QLabel& label) {
  const QRect ink = InkBounds(Snapshot(dialog), dialog, label.geometry());
  if (ink.isEmpty()) {
    return false;
  }
  const int middle = label.height() / 2;
  // Done once the release has come in: the moves before it may still be on their way when the
  // first of them has selected something.
  return Drag(label, QPoint(0, middle), QPoint(ink.center().x() - label.x(), middle)) &&
         QTest::qWaitFor([&label] {
           return label.hasSelectedText() && QGuiApplication::mouseButtons() == Qt::NoButton;
         });
}

bool FocusIsOnOk(const QMessageBox& dialog) {
  return !dialog.buttons().isEmpty() && QApplication::focusWidget() == dialog.buttons().first();
}

// How one dialog went, as the test saw it.
struct Outcome {
  bool opened = false;
  QString text;
  bool focusOnOkBeforeEnter = false;
  bool closedByEnter = false;
  bool okPressed = false;
};

// Runs `inside` in the window's message dialog, from the dialog's own event loop, once the
// dialog has the keyboard; then presses Enter and notes how the dialog went. A dialog that Enter
// does not close is closed with OK, so that the test goes on to fail instead of hanging.
class DialogSession final {
 public:
  explicit DialogSession(std::function<void(QMessageBox&)> inside) : inside_(std::move(inside)) {
    watcher_.SetInside([this](QMessageBox& dialog) { RunIn(dialog); });
  }

  [[nodiscard]] bool Done() const { return done_; }
  [[nodiscard]] const Outcome& Seen() const { return outcome_; }

 private:
  void RunIn(QMessageBox& dialog) {
    outcome_.opened = true;
    outcome_.text = dialog.text();
    if (QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) {
      inside_(dialog);
    }
    outcome_.focusOnOkBeforeEnter = FocusIsOnOk(dialog);
    const QPointer<QMessageBox> open = &dialog;
    outcome_.closedByEnter = PressKey(Qt::Key_Return) && QTest::qWaitFor([&open] {
                               return open == nullptr || !open->isVisible();
                             });
    if (open != nullptr) {
      outcome_.okPressed =
          !open->buttons().isEmpty() && open->clickedButton() == open->buttons().first();
    }
    done_ = true;
  }

  std::function<void(QMessageBox&)> inside_;
  Outcome outcome_;
  bool done_ = false;
  DialogWatcher watcher_;
};

// Types `typed` into the box named `box` and presses the Convert beside it with Enter, as a user
// does from the keyboard; then waits until the session in its dialog is over.
bool ConvertWithEnter(Form1& form, const QString& box, const QString& typed,
                      const DialogSession& session) {
  const ExpectedControl* convert = ConvertBeside(box.toStdString());
  if (convert == nullptr) {
    return false;
  }
  Find<QLineEdit>(form, box)->setText(typed);
  Find<QPushButton>(form, QString::fromLatin1(convert->name))->setFocus();
  return PressKey(Qt::Key_Return) && QTest::qWaitFor([&session] { return session.Done(); });
}

const QString kBeforeTheCopy = QStringLiteral("(the clipboard before the copy)");

// Counts the key presses that reach the program.
class KeysSeen final : public QObject {
 public:
  KeysSeen() { QCoreApplication::instance()->installEventFilter(this); }
  bool Wait() {
    return QTest::qWaitFor([this] { return count_ > 0; }, 250);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      ++count_;
    }
    return false;
  }

  int count_ = 0;
};

void ExpectClosedByEnterWithOk(const Form1& form, const Outcome& seen) {
  QVERIFY(seen.focusOnOkBeforeEnter);
  QVERIFY(seen.closedByEnter);
  QVERIFY(seen.okPressed);
  // One code printed, one line down.
  QCOMPARE(form.TextPosition(), QPoint(0, form.fontMetrics().height() * 15));
}

}  // namespace

// The text of either dialog is copied with the desktop's copy shortcut, or in part after selecting
// it with the mouse, and read back as another program reads the clipboard; the keyboard stays on
// OK and Enter still closes the dialog with OK.
class Form1CopyTest : public WindowTest {
  Q_OBJECT

  // On Wayland, the seat's keyboard.
  QProcess keyboard_;

 private slots:
  void initTestCase() {
    if (!OnPlatform("wayland")) {
      return;
    }
    // A headless compositor has no keyboard, and without one the program gets no input serial,
    // which the compositor asks for before it takes a clipboard from the program. A virtual one
    // stays on its seat for the test's life, as a desktop's keyboard does; pressing Shift first
    // gives it its keymap at once.
    keyboard_.start(QStringLiteral(DEGREES_WTYPE),
                    {QStringLiteral("-k"), QStringLiteral("Shift_L"), QStringLiteral("-s"),
                     QStringLiteral("600000")});
    QVERIFY(keyboard_.waitForStarted());
    // The program takes the seat's keyboard a moment after it comes; keys sent before are lost.
    QWidget probe;
    QVERIFY(ShowActive(probe));
    KeysSeen seen;
    QVERIFY(QTest::qWaitFor([&seen] { return PressKey(Qt::Key_Shift) && seen.Wait(); }, 10000));
  }

  void cleanupTestCase() {
    if (keyboard_.state() != QProcess::NotRunning) {
      keyboard_.kill();
      keyboard_.waitForFinished();
      // The seat loses its keyboard now. Qt 6.11's Wayland client can hang for good when that
      // news comes in while it tears down its connection at exit, as it does right after the
      // last test; the event loop takes it in first, until no window has the keyboard.
      // A platform that keeps the window's focus has had its half second all the same.
      [[maybe_unused]] const bool left =
          QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, 500);
    }
  }

  void copy_shortcut_copies_the_whole_text_as_shown_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    const QLocale c = QLocale::c();
    const ExpectedAnswer* celsius = FindExpectedAnswer(Box::Text1);
    QVERIFY(celsius != nullptr);
    QTest::newRow("answer") << c << "Text1" << FromUtf8(celsius->typed)
                            << FromUtf8(celsius->answer);
    QTest::newRow("error") << c << "Text3"
                           << "" << FromUtf8(kErrorPrompt);
    QTest::newRow("persian_answer_with_its_digits_and_bidi_marks")
        << QLocale(QLocale::Persian, QLocale::Iran) << "Text3"
        << "-40" << QString::fromUtf8("\u200E\u2212\u06F4\u06F0") + FromUtf8(kCelsiusSuffix);
  }

  void copy_shortcut_copies_the_whole_text_as_shown() {
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    Form1 form(locale);
    QVERIFY(ShowActive(form));
    const QKeyCombination copy = QKeySequence(QKeySequence::Copy)[0];
    QString before;
    QString copied;
    bool focusOnOkAfterTheCopy = false;
    DialogSession session([&](QMessageBox& dialog) {
      QGuiApplication::clipboard()->setText(kBeforeTheCopy);
      before = ReadChangeFromOutside(QClipboard::Clipboard, QString());
      if (PressKey(copy)) {
        copied = ReadChangeFromOutside(QClipboard::Clipboard, kBeforeTheCopy);
      }
      focusOnOkAfterTheCopy = FocusIsOnOk(dialog);
    });

    QVERIFY(ConvertWithEnter(form, box, typed, session));

    const Outcome& seen = session.Seen();
    QVERIFY(seen.opened);
    QCOMPARE(seen.text, prompt);
    QCOMPARE(before, kBeforeTheCopy);
    QCOMPARE(copied, prompt);
    QVERIFY(focusOnOkAfterTheCopy);
    ExpectClosedByEnterWithOk(form, seen);
  }

  void mouse_selects_a_part_of_the_text_and_copies_it_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("newStyleFirst");
    QTest::newRow("answer") << "Text1"
                            << "100" << false;
    QTest::newRow("error") << "Text3"
                           << "" << false;
    QTest::newRow("after_the_desktop_changes_the_style") << "Text1"
                                                         << "100" << true;
  }

  void mouse_selects_a_part_of_the_text_and_copies_it() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, newStyleFirst);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QClipboard* const clipboard = QGuiApplication::clipboard();
    const bool hasPrimary = clipboard->supportsSelection();
    QString text;
    QString selected;
    QString primaryBefore;
    QString primary;
    QString copied;
    bool focusOnOkAfterTheDrag = false;
    DialogSession session([&](QMessageBox& dialog) {
      if (newStyleFirst) {
        QApplication::setStyle(QStyleFactory::create(QApplication::style()->name()));
      }
      QLabel* const label = TextLabel(dialog);
      if (label == nullptr) {
        return;
      }
      text = label->text();
      if (hasPrimary) {
        clipboard->setText(kBeforeTheCopy, QClipboard::Selection);
        primaryBefore = ReadChangeFromOutside(QClipboard::Selection, QString());
      }
      if (!DragAcrossTheFirstHalf(dialog, *label)) {
        return;
      }
      selected = label->selectedText();
      focusOnOkAfterTheDrag = FocusIsOnOk(dialog);
      if (hasPrimary) {
        primary = ReadChangeFromOutside(QClipboard::Selection, kBeforeTheCopy);
      }
      clipboard->setText(kBeforeTheCopy);
      if (PressKey(QKeySequence(QKeySequence::Copy)[0])) {
        copied = ReadChangeFromOutside(QClipboard::Clipboard, kBeforeTheCopy);
      }
    });

    QVERIFY(ConvertWithEnter(form, box, typed, session));

    const Outcome& seen = session.Seen();
    QVERIFY(seen.opened);
    QVERIFY2(!selected.isEmpty(), "the drag selected nothing");
    QVERIFY2(selected.size() < text.size() && text.startsWith(selected),
             qPrintable(QStringLiteral("selected \"%1\" of \"%2\"").arg(selected, text)));
    QVERIFY(focusOnOkAfterTheDrag);
    QCOMPARE(copied, selected);
    if (hasPrimary) {
      QCOMPARE(primaryBefore, kBeforeTheCopy);
      QCOMPARE(primary, selected);
    }
    ExpectClosedByEnterWithOk(form, seen);
  }

  // On Wayland one dialog shows every message; a part selected in one is not in the next.
  void next_message_starts_with_nothing_selected() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    const ExpectedAnswer* celsius = FindExpectedAnswer(Box::Text1);
    QVERIFY(celsius != nullptr);
    bool selectedInTheFirst = false;
    {
      DialogSession first([&](QMessageBox& dialog) {
        QLabel* const label = TextLabel(dialog);
        selectedInTheFirst = label != nullptr && DragAcrossTheFirstHalf(dialog, *label);
      });
      QVERIFY(ConvertWithEnter(form, QStringLiteral("Text1"), FromUtf8(celsius->typed), first));
    }
    QVERIFY(selectedInTheFirst);

    QString copied;
    bool selectedInTheNext = true;
    {
      DialogSession next([&](QMessageBox& dialog) {
        const QLabel* const label = TextLabel(dialog);
        selectedInTheNext = label == nullptr || label->hasSelectedText();
        QGuiApplication::clipboard()->setText(kBeforeTheCopy);
        if (PressKey(QKeySequence(QKeySequence::Copy)[0])) {
          copied = ReadChangeFromOutside(QClipboard::Clipboard, kBeforeTheCopy);
        }
      });
      QVERIFY(ConvertWithEnter(form, QStringLiteral("Text1"), FromUtf8(celsius->typed), next));
    }

    QVERIFY(!selectedInTheNext);
    QCOMPARE(copied, FromUtf8(celsius->answer));
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * form.fontMetrics().height() * 15));
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1CopyTest>(argc, argv);
}
#include "form1_copy_test.moc"
