#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "dialog_watcher.h"
#include "expected_window.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {

using Action = void (*)(QPushButton*);

void ClickByMouse(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
void PressSpace(QPushButton* button) {
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
}
void PressEnter(QPushButton* button) {
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
}

// Where a control draws its text: the dark pixels inside its frame.
QRect TextInk(QWidget& control) {
  constexpr int kFrame = 3;
  constexpr int kDarkest = 80;
  const QImage image = control.grab().toImage();
  const qreal scale = image.devicePixelRatio();
  const int frame = qRound(kFrame * scale);
  QRect ink;
  for (int y = frame; y < image.height() - frame; ++y) {
    for (int x = frame; x < image.width() - frame; ++x) {
      if (qGray(image.pixel(x, y)) < kDarkest) {
        ink |= QRect(qFloor(x / scale), qFloor(y / scale), 1, 1);
      }
    }
  }
  return ink;
}

// The application laid out right to left while it lives, as Qt's translation for a right-to-left
// language sets it.
class RightToLeftSession {
 public:
  RightToLeftSession() { QApplication::setLayoutDirection(Qt::RightToLeft); }
  RightToLeftSession(const RightToLeftSession&) = delete;
  RightToLeftSession(RightToLeftSession&&) = delete;
  RightToLeftSession& operator=(const RightToLeftSession&) = delete;
  RightToLeftSession& operator=(RightToLeftSession&&) = delete;
  ~RightToLeftSession() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

}  // namespace degrees::test

Q_DECLARE_METATYPE(degrees::test::Action)

namespace degrees::test {

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void init() { watcher_ = std::make_unique<DialogWatcher>(); }

  // Every dialog a test opens must be one it asked for and looked at.
  void cleanup() {
    const bool untaken = watcher_->HasUntaken();
    watcher_.reset();
    QVERIFY2(QApplication::activeModalWidget() == nullptr, "a dialog was left open");
    QVERIFY2(!untaken, "a dialog opened that the test did not expect");
  }

  void window_has_its_caption_and_client_size() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Whats the Dovrane?"));
    QCOMPARE(form.size(), kExpectedClientSize);
    QVERIFY(form.findChildren<QMenuBar*>().isEmpty());
    QVERIFY(form.findChildren<QStatusBar*>().isEmpty());
    QVERIFY(form.minimumSize() != form.maximumSize());
  }

  // The window's built-in icon is made from the installed PNG icons at build time; a channel or
  // premultiplication mix-up there would show a wrongly coloured icon.
  void window_icon_is_the_installed_icon_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64}) {
      QTest::newRow(QStringLiteral("%1x%1").arg(size).toLatin1().constData()) << size;
    }
  }

  // The window takes its icon once its first frame is out.
  void window_icon_is_the_installed_icon() {
    QFETCH(int, size);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QVERIFY(QTest::qWaitFor([&] { return !form.windowIcon().availableSizes().isEmpty(); }));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(size, size)));
    const QImage shown = form.windowIcon().pixmap(size).toImage();
    const QImage installed(
        QStringLiteral(DEGREES_ICON_DIR "/%1x%1/apps/" DEGREES_APP_ID ".png").arg(size), "PNG");
    QVERIFY(!installed.isNull());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void control_is_placed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    for (const ExpectedControl& control : kExpectedControls) {
      QTest::newRow(control.name) << control.name << control.className << control.caption
                                  << control.place;
    }
  }

  void control_is_placed() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    auto* control = Find<QWidget>(form, name);
    QVERIFY(control != nullptr);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QCOMPARE(label->text(), caption);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), caption);
    } else {
      QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), caption);
    }
  }

  // The table above is the whole window: a control it does not name fails here.
  void every_control_is_in_the_table() {
    Form1 form(QLocale::c());
    QStringList shown;
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isWindow()) {
        shown.append(control->objectName());
      }
    }
    QStringList expected;
    for (const ExpectedControl& control : kExpectedControls) {
      expected.append(QString::fromLatin1(control.name));
    }
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
  }

  void controls_stay_put_when_the_window_is_resized() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QList<QRect> before;
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
      before.append(control->geometry());
    }

    form.resize(600, 500);
    QVERIFY(QTest::qWaitFor([&] { return form.size() == QSize(600, 500); }));

    for (qsizetype i = 0; i < controls.size(); ++i) {
      QCOMPARE(controls[i]->geometry(), before[i]);
    }
  }

  // The window can grow, but never shrink past the client area its controls fill.
  void window_cannot_be_made_smaller_than_its_client_area() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    // The minimum size is what the window manager is told, too.
    QCOMPARE(form.minimumSize(), kExpectedClientSize);
    for (const QSize smaller : {QSize(100, 100), QSize(1, 1), QSize(250, 268), QSize(251, 267)}) {
      form.resize(smaller);
      QCOMPARE(form.size(), kExpectedClientSize);
    }
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
  }

  // In a right-to-left session every place is mirrored across the client area and stays at the
  // same distance from its right edge; boxes start their text at the right. Keys are unchanged.
  void right_to_left_session_mirrors_every_place() {
    const RightToLeftSession session;
    Form1 form(QLocale(QLocale::Persian, QLocale::Iran));
    QVERIFY(ShowActive(form));
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);

    const auto mirrored = [](const QRect& place, int width) {
      return QRect(width - place.x() - place.width(), place.y(), place.width(), place.height());
    };
    for (const int width : {kExpectedClientSize.width(), 400}) {
      form.resize(width, kExpectedClientSize.height());
      QVERIFY(QTest::qWaitFor([&] { return form.width() == width; }));
      for (const ExpectedControl& control : kExpectedControls) {
        QCOMPARE(Find<QWidget>(form, control.name)->geometry(), mirrored(control.place, width));
      }
    }
    // Typed digits and the captions keep to the right of their controls.
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
      box->setText(QStringLiteral("37"));
    }
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (qobject_cast<QPushButton*>(control) == nullptr) {
        const QRect text = TextInk(*control);
        QVERIFY2(!text.isEmpty() && control->width() - 1 - text.right() < text.left(),
                 qPrintable(control->objectName()));
      }
    }
  }

  // A window told to turn right-to-left after it was made moves its controls too.
  void window_turned_right_to_left_moves_its_controls() {
    Form1 form(QLocale::c());
    form.setLayoutDirection(Qt::RightToLeft);
    const QRect place = kExpectedControls.front().place;
    QCOMPARE(Find<QWidget>(form, kExpectedControls.front().name)->geometry().x(),
             kExpectedClientSize.width() - place.x() - place.width());
    form.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(Find<QWidget>(form, kExpectedControls.front().name)->geometry(), place);
  }

  void focus_starts_in_the_celsius_box() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, "Text1"));
  }

  void tab_cycles_through_boxes_and_buttons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("visited");

    const QStringList forward{"Text3", "Command1", "Command2", "Command3", "Text1"};
    const QStringList backward{"Command3", "Command2", "Command1", "Text3", "Text1"};
    QTest::newRow("tab") << int(Qt::Key_Tab) << Qt::LeftToRight << forward;
    QTest::newRow("shift_tab") << int(Qt::Key_Backtab) << Qt::LeftToRight << backward;
    QTest::newRow("tab_right_to_left") << int(Qt::Key_Tab) << Qt::RightToLeft << forward;
    QTest::newRow("shift_tab_right_to_left") << int(Qt::Key_Backtab) << Qt::RightToLeft << backward;
  }

  void tab_cycles_through_boxes_and_buttons() {
    QFETCH(int, key);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, visited);
    Form1 form(QLocale::c());
    form.setLayoutDirection(direction);
    QVERIFY(ShowActive(form));

    QStringList actual;
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      actual.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(actual, visited);
  }

  void labels_take_no_focus_and_no_button_is_the_default() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    for (const QLabel* label : form.findChildren<QLabel*>()) {
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
      QVERIFY(!label->text().contains('&'));
    }
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 3);
    for (const QPushButton* button : buttons) {
      QVERIFY(!button->isDefault());
      QVERIFY(!button->text().contains('&'));
      QVERIFY(button->shortcut().isEmpty());
    }
  }

  void enter_or_escape_in_a_box_clicks_nothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");

    QTest::newRow("return_in_Text1") << "Text1" << int(Qt::Key_Return);
    QTest::newRow("keypad_enter_in_Text1") << "Text1" << int(Qt::Key_Enter);
    QTest::newRow("escape_in_Text1") << "Text1" << int(Qt::Key_Escape);
    QTest::newRow("return_in_Text3") << "Text3" << int(Qt::Key_Return);
    QTest::newRow("escape_in_Text3") << "Text3" << int(Qt::Key_Escape);
  }

  void enter_or_escape_in_a_box_clicks_nothing() {
    QFETCH(QString, box);
    QFETCH(int, key);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    form.SetBoxText(Box::Text3, "212");

    auto* control = Find<QLineEdit>(form, box);
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));

    QCOMPARE(watcher_->Take().size(), 0);
    QCOMPARE(form.TextPosition(), QPoint(0, 0));
    QCOMPARE(form.GetBoxText(Box::Text1), "100");
    QCOMPARE(form.GetBoxText(Box::Text3), "212");
  }

  void button_is_clicked_by_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("prompt");

    const QString toFahrenheit = QStringLiteral("212 degrees fahrenheit");
    const QString toCelsius = QStringLiteral("100 degrees Celsius");
    QTest::newRow("Command1_by_mouse") << "Command1" << &ClickByMouse << toFahrenheit;
    QTest::newRow("Command1_by_space") << "Command1" << &PressSpace << toFahrenheit;
    QTest::newRow("Command1_by_enter") << "Command1" << &PressEnter << toFahrenheit;
    QTest::newRow("Command2_by_mouse") << "Command2" << &ClickByMouse << toCelsius;
    QTest::newRow("Command2_by_space") << "Command2" << &PressSpace << toCelsius;
    QTest::newRow("Command2_by_enter") << "Command2" << &PressEnter << toCelsius;
    QTest::newRow("Command3_by_mouse") << "Command3" << &ClickByMouse << QString();
    QTest::newRow("Command3_by_space") << "Command3" << &PressSpace << QString();
    QTest::newRow("Command3_by_enter") << "Command3" << &PressEnter << QString();
  }

  void button_is_clicked_by() {
    QFETCH(QString, button);
    QFETCH(Action, action);
    QFETCH(QString, prompt);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    form.SetBoxText(Box::Text3, "212");

    action(Find<QPushButton>(form, button));

    const QList<SeenDialog> dialogs = watcher_->Take();
    if (prompt.isEmpty()) {
      QCOMPARE(dialogs.size(), 0);
      QCOMPARE(form.GetBoxText(Box::Text1), "");
      QCOMPARE(form.GetBoxText(Box::Text3), "");
    } else {
      QCOMPARE(dialogs.size(), 1);
      QCOMPARE(dialogs[0].text, prompt);
      QCOMPARE(form.TextPosition(), QPoint(0, form.fontMetrics().height() * 15));
    }
  }

  void dialog_shows_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale bengali(QLocale::Bengali, QLocale::Bangladesh);
    const QString answer = QStringLiteral("The answer is...");
    const QString error = QStringLiteral("ERROR");
    const QString notANumber = QStringLiteral("Please enter a number");
    QTest::newRow("boiling_to_fahrenheit") << c << "100"
                                           << ""
                                           << "Command1" << answer << "212 degrees fahrenheit";
    QTest::newRow("boiling_to_celsius") << c << ""
                                        << "212"
                                        << "Command2" << answer << "100 degrees Celsius";
    QTest::newRow("empty_celsius_box_ignores_the_other_box") << c << ""
                                                             << "212"
                                                             << "Command1" << error << notANumber;
    QTest::newRow("german_comma_fahrenheit") << german << ""
                                             << "98,6"
                                             << "Command2" << answer << "37 degrees Celsius";
    QTest::newRow("german_comma_in_the_answer")
        << german << "-273,15"
        << ""
        << "Command1" << answer << "-459,67 degrees fahrenheit";
    QTest::newRow("german_full_stop_is_not_a_number") << german << ""
                                                      << "98.6"
                                                      << "Command2" << error << notANumber;
    QTest::newRow("persian_own_digits_and_separator")
        << persian << QString::fromUtf8("\u06F3\u06F7\u066B\u06F5") << ""
        << "Command1" << answer << QString::fromUtf8("\u06F9\u06F9\u066B\u06F5 degrees fahrenheit");
    QTest::newRow("persian_minus_sign")
        << persian << ""
        << "-40"
        << "Command2" << answer << QString::fromUtf8("\u200E\u2212\u06F4\u06F0 degrees Celsius");
    QTest::newRow("bengali_own_digits")
        << bengali << QString::fromUtf8("\u09E9\u09ED") << ""
        << "Command1" << answer << QString::fromUtf8("\u09EF\u09EE.\u09EC degrees fahrenheit");
  }

  // What the procedure asks for reaches the dialog as it is: its title and its text, in the
  // locale the window was given, and the boxes keep what was typed.
  void dialog_shows() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text1);
    QFETCH(QString, text3);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    Form1 form(locale);
    QVERIFY(ShowActive(form));
    TypeText(Find<QLineEdit>(form, "Text1"), text1);
    TypeText(Find<QLineEdit>(form, "Text3"), text3);

    QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton);

    const QList<SeenDialog> dialogs = watcher_->Take();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, title);
    QCOMPARE(dialogs[0].text, prompt);
    QCOMPARE(form.GetBoxText(Box::Text1), text1.toStdString());
    QCOMPARE(form.GetBoxText(Box::Text3), text3.toStdString());
  }

  // Answers and errors come in the same dialog: a modal message box with the text as plain
  // text, no icon and one OK, which Enter and Escape press, read by screen readers as an alert.
  void dialog_is_a_plain_message_box_with_one_ok_data() {
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("answer") << "100"
                            << "The answer is..."
                            << "212 degrees fahrenheit";
    QTest::newRow("error") << "abc"
                           << "ERROR"
                           << "Please enter a number";
  }

  void dialog_is_a_plain_message_box_with_one_ok() {
    QFETCH(QString, text1);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, text1.toStdString());

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    const QList<SeenDialog> dialogs = watcher_->Take();
    QCOMPARE(dialogs.size(), 1);
    const SeenDialog& dialog = dialogs[0];
    QVERIFY(dialog.isMessageBox);
    QCOMPARE(dialog.title, title);
    QCOMPARE(dialog.text, prompt);
    QCOMPARE(dialog.textFormat, Qt::PlainText);
    QCOMPARE(dialog.icon, QMessageBox::NoIcon);
    QCOMPARE(dialog.buttonTexts, QStringList{QStringLiteral("OK")});
    QCOMPARE(dialog.buttonRoles, QList<QMessageBox::ButtonRole>{QMessageBox::AcceptRole});
    QVERIFY(dialog.firstButtonIsDefault);
    QVERIFY(dialog.firstButtonIsEscape);
    QVERIFY(dialog.isModal);
    QVERIFY(dialog.textInteraction.testFlag(Qt::TextSelectableByMouse));
    QCOMPARE(dialog.accessibleRole, QAccessible::AlertMessage);
    QCOMPARE(dialog.accessibleName, title);
    QVERIFY(dialog.accessibleChildNames.contains(prompt));
  }

  void codes_stand_one_under_the_other_down_the_left_margin() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");
    command1->setFocus();  // as the clicks will leave it
    const QImage blank = Snapshot(form);

    for (int i = 0; i < 3; ++i) {
      QTest::mouseClick(command1, Qt::LeftButton);
    }
    QCOMPARE(watcher_->Take().size(), 3);
    // The keyboard comes back to the button once the dialog has gone.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == command1; }));
    QVERIFY(QTest::qWaitFor([&] { return form.isActiveWindow(); }));

    const int lineHeight = form.fontMetrics().height();
    QVERIFY(lineHeight > 0);
    QCOMPARE(form.TextPosition(), QPoint(0, 3 * lineHeight * 15));
    const QImage printed = Snapshot(form);
    QRect allInk;
    for (int line = 0; line < 3; ++line) {
      const QRect band(0, line * lineHeight, form.width(), lineHeight);
      const QRect ink = InkBounds(printed, form, band.intersected(QRect(0, 0, 24, form.height())));
      QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("no code on line %1").arg(line)));
      allInk |= ink;
    }
    QVERIFY(InkBounds(printed, form, QRect(0, 3 * lineHeight, 24, lineHeight)).isEmpty());
    QVERIFY2(allInk.left() < 4 && allInk.top() < lineHeight, "the first code is not top-left");
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY(control->isWindow() || !allInk.intersects(control->geometry()));
    }
    // Nothing but the margin changed: every control looks as it did.
    const QRect controls(24, 0, form.width() - 24, form.height());
    QCOMPARE(printed.copy(controls), blank.copy(controls));
  }

  // Codes are drawn from texts kept by code; many different codes must not mix them up. Each
  // line must look as the same code does printed alone in a new window.
  void each_printed_code_shows_its_own_number() {
    Form1 form(QLocale::c());
    constexpr int kDifferentCodes = 150;
    const int lineHeight = form.fontMetrics().height();
    // Taller than any screen: never shown, so that no compositor cuts it to its output, and
    // painted into the snapshot alone.
    form.resize(form.width(), 2 * kDifferentCodes * lineHeight);
    for (int pass = 0; pass < 2; ++pass) {
      for (ResultCode code = 0; code < kDifferentCodes; ++code) {
        form.PrintCode(code);
      }
    }
    const auto marginLine = [lineHeight](const QImage& image, int index) {
      const qreal scale = image.devicePixelRatio();
      return image.copy(
          QRectF(0, index * lineHeight * scale, 24 * scale, lineHeight * scale).toRect());
    };
    const QImage printed = Snapshot(form);
    for (ResultCode code = 0; code < kDifferentCodes; ++code) {
      Form1 alone(QLocale::c());
      alone.PrintCode(code);
      const QImage expected = marginLine(Snapshot(alone), 0);
      QVERIFY2(marginLine(printed, code) == expected, qPrintable(QString::number(code)));
      QVERIFY2(marginLine(printed, code + kDifferentCodes) == expected,
               qPrintable(QString::number(code)));
    }
  }

  void clear_leaves_printed_codes_and_the_text_position() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");
    QTest::mouseClick(command1, Qt::LeftButton);
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(watcher_->Take().size(), 2);
    const int lineHeight = form.fontMetrics().height();
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));
    const QRect margin(0, 0, 24, form.height());
    const QImage before = Snapshot(form).copy(margin);

    form.SetBoxText(Box::Text3, "212");
    QTest::mouseClick(Find<QPushButton>(form, "Command3"), Qt::LeftButton);

    QCOMPARE(watcher_->Take().size(), 0);
    QCOMPARE(form.GetBoxText(Box::Text1), "");
    QCOMPARE(form.GetBoxText(Box::Text3), "");
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));
    QCOMPARE(Snapshot(form).copy(margin), before);

    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(watcher_->Take().size(), 1);
    QCOMPARE(form.TextPosition(), QPoint(0, 3 * lineHeight * 15));
  }

  void clear_with_empty_boxes_changes_nothing_visible() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    auto* command3 = Find<QPushButton>(form, "Command3");
    command3->setFocus();
    const QImage before = Snapshot(form);

    QTest::keyClick(command3, Qt::Key_Space);

    QCOMPARE(watcher_->Take().size(), 0);
    QCOMPARE(Snapshot(form), before);
    QCOMPARE(form.TextPosition(), QPoint(0, 0));
  }

  void printed_codes_survive_a_repaint() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "0");
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    QCOMPARE(watcher_->Take().size(), 2);
    const int lineHeight = form.fontMetrics().height();
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));

    // Minimise and restore, then cover the margin with another window and take it away.
    form.showMinimized();
    form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget cover;
    cover.setGeometry(QRect(form.mapToGlobal(QPoint(0, 0)), QSize(60, 60)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    form.resize(300, 300);
    form.repaint();

    const QImage screen = form.screen()->grabWindow(form.winId()).toImage();
    const QImage painted = screen.isNull() ? Snapshot(form) : screen;
    for (int line = 0; line < 2; ++line) {
      QVERIFY(!InkBounds(painted, form, QRect(0, line * lineHeight, 24, lineHeight)).isEmpty());
    }
  }

  void typed_text_is_read_whole_and_untrimmed() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QTest::keyClicks(Find<QLineEdit>(form, "Text1"), QStringLiteral("  98.6 °C "));

    QCOMPARE(form.GetBoxText(Box::Text1), "  98.6 °C ");
    QCOMPARE(form.GetBoxText(Box::Text3), "");
  }

  void controls_are_named_for_screen_readers_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    for (const ExpectedControl& control : kExpectedControls) {
      QTest::newRow(control.name) << control.name << control.accessibleName
                                  << control.accessibleDescription;
    }
  }

  void controls_are_named_for_screen_readers() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Find<QWidget>(form, control));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
  }

 private:  // NOLINT(readability-redundant-access-specifiers): the slots above are for Qt Test
  std::unique_ptr<DialogWatcher> watcher_;
};

}  // namespace degrees::test

QTEST_MAIN(degrees::test::Form1Test)
#include "form1_test.moc"
