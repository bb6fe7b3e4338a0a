#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::testing {

// Runs with LC_ALL=de_DE.UTF-8, whose decimal separator is the comma.
class Form1CommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void the_locale_is_the_comma_locale() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
  }

  void numbers_are_read_and_written_with_a_comma_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("comma_fahrenheit") << "Text3"
                                      << "98,6"
                                      << "Command2"
                                      << "The answer is..."
                                      << "37 degrees Celsius";
    QTest::newRow("comma_in_the_answer") << "Text1"
                                         << "-273,15"
                                         << "Command1"
                                         << "The answer is..."
                                         << "-459,67 degrees fahrenheit";
    QTest::newRow("full_stop_is_not_a_number") << "Text3"
                                               << "98.6"
                                               << "Command2"
                                               << "ERROR"
                                               << "Please enter a number";
  }

  void numbers_are_read_and_written_with_a_comma() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    DialogWatcher watcher;
    Form1 form;
    QVERIFY(ShowActive(form));

    QTest::keyClicks(Find<QLineEdit>(form, box), text);
    QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton);

    const QList<SeenDialog> dialogs = watcher.Take();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, title);
    QCOMPARE(dialogs[0].text, prompt);
  }
};

}  // namespace degrees::testing

QTEST_MAIN(degrees::testing::Form1CommaLocaleTest)
#include "form1_comma_locale_test.moc"
