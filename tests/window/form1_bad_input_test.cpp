#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "dialog_watcher.h"
#include "expected_lookup.h"
#include "tests/expected_answers.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {

// Whatever a user types or pastes into a box, the box holds it whole or, when it is longer than a
// box holds, not at all; its Convert button shows exactly one dialog, the right one, prints one
// code, and the window goes on working.
class Form1BadInputTest : public WindowTest {
  Q_OBJECT

 private slots:
  void cleanup() { QVERIFY(QApplication::activeModalWidget() == nullptr); }

  void bad_input_gives_exactly_one_dialog_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("prompt");

    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QString error = FromUtf8(kErrorPrompt);
    const QString fahrenheit = FromUtf8(kFahrenheitSuffix);
    const QString celsius = FromUtf8(kCelsiusSuffix);
    const QString longestDigits(32767, QLatin1Char('7'));
    QTest::newRow("longest_box_of_digits") << c << "Text1" << longestDigits << true << error;
    QTest::newRow("longest_box_of_letters")
        << c << "Text3" << QString(32767, QLatin1Char('x')) << true << error;
    QTest::newRow("longest_fraction_reads_as_zero")
        << c << "Text1"
        << "0." + QString(32765, QLatin1Char('0')) << true << "32" + fahrenheit;
    // The whole box is read, its last characters too.
    QTest::newRow("longest_box_ends_in_a_fraction")
        << c << "Text1" << QString(32765, QLatin1Char('0')) + ".5" << true << "32.9" + fahrenheit;
    // Cut to what fits, this would read as 0; refused whole, it leaves the box empty.
    QTest::newRow("megabyte_of_zeros_then_a_fraction_is_refused")
        << c << "Text1" << QString(1 << 20, QLatin1Char('0')) + ".5" << false << error;
    QTest::newRow("one_character_more_than_a_box_holds_is_refused")
        << c << "Text3" << QString(32768, QLatin1Char('7')) << false << error;
    QTest::newRow("more_than_a_box_holds")
        << c << "Text1" << longestDigits + longestDigits << false << error;
    QTest::newRow("newline_inside") << c << "Text1"
                                    << "12\n3" << true << error;
    // A spreadsheet cell or a terminal line brings its line end; the box draws it as a blank.
    QTest::newRow("line_end_after") << c << "Text3"
                                    << "212\n"
                                    << true << "100" + celsius;
    QTest::newRow("windows_line_end_after") << c << "Text3"
                                            << "212\r\n"
                                            << true << "100" + celsius;
    QTest::newRow("line_end_before") << c << "Text1"
                                     << "\n100" << true << "212" + fahrenheit;
    QTest::newRow("no_break_spaces_around")
        << c << "Text1" << QString::fromUtf8("\u00A0100\u00A0") << true << "212" + fahrenheit;
    QTest::newRow("french_narrow_no_break_space_after")
        << french << "Text1" << QString::fromUtf8("37,5\u202F") << true << "99,5" + fahrenheit;
    QTest::newRow("emoji") << c << "Text1" << QString::fromUtf8("\U0001F321\U0001F525") << true
                           << error;
    QTest::newRow("right_to_left")
        << c << "Text3" << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << true << error;
    QTest::newRow("right_to_left_mark_before_a_number")
        << c << "Text3" << QString::fromUtf8("\u200F212") << true << "100" + celsius;
    // What the box draws as nothing is a blank around the number, at either end.
    QTest::newRow("nul_before_a_number")
        << c << "Text1" << QString(QChar(0)) + "100" << true << "212" + fahrenheit;
    QTest::newRow("nul_after_a_number") << c << "Text1"
                                        << "100" + QString(QChar(0)) << true << "212" + fahrenheit;
    QTest::newRow("byte_order_mark_before_a_number")
        << c << "Text3" << QString::fromUtf8("\uFEFF212") << true << "100" + celsius;
    QTest::newRow("zero_width_space_after_a_number")
        << c << "Text3" << QString::fromUtf8("212\u200B") << true << "100" + celsius;
    QTest::newRow("zero_width_space_inside_a_number")
        << c << "Text3" << QString::fromUtf8("2\u200B12") << true << error;
    QTest::newRow("control_characters_after_a_number")
        << c << "Text1" << QString::fromUtf8("1\x01\x7F") << true << "33.8" + fahrenheit;
    QTest::newRow("control_character_inside_a_number") << c << "Text1"
                                                       << QString::fromUtf8(
                                                              "1\x01"
                                                              "2")
                                                       << true << error;
    QTest::newRow("persian_digits_and_separator")
        << persian << "Text1" << QString::fromUtf8("\u06F3\u06F7\u066B\u06F5") << true
        << QString::fromUtf8("\u06F9\u06F9\u066B\u06F5") + fahrenheit;
    // Digits as a full-width input method types them, through the clipboard.
    QTest::newRow("full_width_digits") << c << "Text3" << QString::fromUtf8("\uFF11\uFF10\uFF10")
                                       << true << "37.7777777777778" + celsius;
    QTest::newRow("lone_surrogate") << c << "Text1" << QString(QChar(0xD800)) << true << error;
  }

  void bad_input_gives_exactly_one_dialog() {
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(bool, fits);
    QFETCH(QString, prompt);
    DialogWatcher watcher;
    Form1 form(locale);
    QVERIFY(ShowActive(form));
    auto* control = Find<QLineEdit>(form, box);

    QGuiApplication::clipboard()->setText(pasted);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    // Whole, or not at all: never the start of it. What the clipboard makes of odd text is the
    // platform's (a lone surrogate comes through Qt 6.4's Wayland clipboard as "?" and through
    // Qt 6.11's as nothing), but what it hands over is what the box holds.
    QCOMPARE(control->text(), fits ? QGuiApplication::clipboard()->text() : QString());
    const ExpectedControl* convert = ConvertBeside(box.toStdString());
    QVERIFY2(convert != nullptr,
             "tests/window/expected_window.h shows not one button beside the box");
    QTest::mouseClick(Find<QPushButton>(form, convert->name), Qt::LeftButton);

    const QList<SeenDialog> dialogs = watcher.Take();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].text, prompt);
    const int lineHeight = form.fontMetrics().height();
    QCOMPARE(form.TextPosition(), QPoint(0, lineHeight * 15));

    // The window still works: the next conversion answers and prints the next code.
    form.SetBoxText(Box::Text1, "0");
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    const QList<SeenDialog> next = watcher.Take();
    QCOMPARE(next.size(), 1);
    QCOMPARE(next[0].text, locale.toString(32) + FromUtf8(kFahrenheitSuffix));
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));
  }

  // A paste that does not fit leaves what the box held, and the box says why at once; the next
  // text it takes ends the notice.
  void paste_that_does_not_fit_leaves_the_box_as_it_was_and_says_why() {
    DialogWatcher watcher;
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    auto* control = Find<QLineEdit>(form, "Text1");
    control->setFocus();
    TypeText(control, "100");

    QGuiApplication::clipboard()->setText(QString(32765, QLatin1Char('7')));
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(control->text(), QStringLiteral("100"));
    QVERIFY(control->toolTip().contains(QStringLiteral("32767")));
    QVERIFY(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QCOMPARE(QToolTip::text(), control->toolTip());

    QGuiApplication::clipboard()->setText(QStringLiteral(".5"));
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(control->text(), QStringLiteral("100.5"));
    QCOMPARE(control->toolTip(), QString());
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    const QList<SeenDialog> dialogs = watcher.Take();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].text, "212.9" + FromUtf8(kFahrenheitSuffix));
  }

  // A key typed into a full box is refused as a paste is, not dropped without a word.
  void key_typed_into_a_full_box_is_refused_and_says_why() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    auto* control = Find<QLineEdit>(form, "Text3");
    const QString longest(32767, QLatin1Char('7'));
    form.SetBoxText(Box::Text3, longest.toStdString());
    control->setFocus();
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClick(control, Qt::Key_8);
    QCOMPARE(control->text(), longest);
    QVERIFY(control->toolTip().contains(QStringLiteral("32767")));
    QVERIFY(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1BadInputTest>(argc, argv);
}
#include "form1_bad_input_test.moc"
