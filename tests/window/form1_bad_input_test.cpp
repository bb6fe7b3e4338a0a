#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {

// Whatever a user types or pastes into a box, its Convert button shows exactly one dialog, the
// right one, prints one code, and the window goes on working.
class Form1BadInputTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QVERIFY(QApplication::activeModalWidget() == nullptr); }

  void bad_input_gives_exactly_one_dialog_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("prompt");

    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QString error = QStringLiteral("Please enter a number");
    const QString longestDigits(32767, QLatin1Char('7'));
    QTest::newRow("longest_box_of_digits") << c << "Text1" << longestDigits << error;
    QTest::newRow("longest_box_of_letters")
        << c << "Text3" << QString(32767, QLatin1Char('x')) << error;
    QTest::newRow("longest_fraction_reads_as_zero")
        << c << "Text1"
        << "0." + QString(32765, QLatin1Char('0')) << "32 degrees fahrenheit";
    QTest::newRow("more_than_a_box_holds")
        << c << "Text1" << longestDigits + longestDigits << error;
    QTest::newRow("newline_inside") << c << "Text1"
                                    << "12\n3" << error;
    // A spreadsheet cell or a terminal line brings its line end; the box draws it as a blank.
    QTest::newRow("line_end_after") << c << "Text3"
                                    << "212\n"
                                    << "100 degrees Celsius";
    QTest::newRow("windows_line_end_after") << c << "Text3"
                                            << "212\r\n"
                                            << "100 degrees Celsius";
    QTest::newRow("line_end_before") << c << "Text1"
                                     << "\n100"
                                     << "212 degrees fahrenheit";
    QTest::newRow("no_break_spaces_around")
        << c << "Text1" << QString::fromUtf8("\u00A0100\u00A0") << "212 degrees fahrenheit";
    QTest::newRow("french_narrow_no_break_space_after")
        << french << "Text1" << QString::fromUtf8("37,5\u202F") << "99,5 degrees fahrenheit";
    QTest::newRow("french_grouping_is_not_a_number")
        << french << "Text1" << QString::fromUtf8("1\u202F000") << error;
    QTest::newRow("german_grouping_is_not_a_number") << german << "Text1"
                                                     << "1.000" << error;
    QTest::newRow("emoji") << c << "Text1" << QString::fromUtf8("\U0001F321\U0001F525") << error;
    QTest::newRow("right_to_left")
        << c << "Text3" << QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD") << error;
    QTest::newRow("right_to_left_mark_before_a_number")
        << c << "Text3" << QString::fromUtf8("\u200F212") << "100 degrees Celsius";
    QTest::newRow("control_characters") << c << "Text1" << QString::fromUtf8("1\x01\x7F") << error;
    QTest::newRow("arabic_digits_and_separator_in_the_c_locale")
        << c << "Text1" << QString::fromUtf8("\u0661\u066B\u0665") << error;
    QTest::newRow("arabic_separator_with_ascii_digits_in_the_c_locale")
        << c << "Text1" << QString::fromUtf8("1\u066B5") << error;
    QTest::newRow("persian_digits_and_separator")
        << persian << "Text1" << QString::fromUtf8("\u06F3\u06F7\u066B\u06F5")
        << QString::fromUtf8("\u06F9\u06F9\u066B\u06F5 degrees fahrenheit");
    QTest::newRow("persian_digits_mixed_with_ascii")
        << persian << "Text1" << QString::fromUtf8("3\u06F7") << error;
    QTest::newRow("full_width_digits")
        << c << "Text3" << QString::fromUtf8("\uFF11\uFF10\uFF10") << error;
    QTest::newRow("inf") << c << "Text1"
                         << "inf" << error;
    QTest::newRow("nan") << c << "Text3"
                         << "nan" << error;
    QTest::newRow("too_large") << c << "Text1"
                               << "1e400" << error;
    QTest::newRow("overflowing_answer") << c << "Text1"
                                        << "1e308" << error;
    QTest::newRow("negative_zero") << c << "Text1"
                                   << "-0"
                                   << "32 degrees fahrenheit";
    QTest::newRow("other_locales_separator") << c << "Text3"
                                             << "98,6" << error;
    QTest::newRow("lone_surrogate") << c << "Text1" << QString(QChar(0xD800)) << error;
  }

  void bad_input_gives_exactly_one_dialog() {
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, prompt);
    DialogWatcher watcher;
    Form1 form(locale);
    QVERIFY(ShowActive(form));
    auto* control = Find<QLineEdit>(form, box);

    QGuiApplication::clipboard()->setText(pasted);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    // The box holds what the clipboard hands over, up to the 32,767 characters a box holds. What
    // the clipboard makes of odd text is the platform's: Qt 6.11's Wayland clipboard hands over
    // nothing for a lone surrogate, where the others hand over the surrogate itself.
    QCOMPARE(control->text(), QGuiApplication::clipboard()->text().left(32767));
    QTest::mouseClick(Find<QPushButton>(form, box == "Text1" ? "Command1" : "Command2"),
                      Qt::LeftButton);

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
    QCOMPARE(next[0].text, locale.toString(32) + QStringLiteral(" degrees fahrenheit"));
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));
  }
};

}  // namespace degrees::test

QTEST_MAIN(degrees::test::Form1BadInputTest)
#include "form1_bad_input_test.moc"
