#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTranslator>
#include <iostream>
#include <string_view>

#include "dialog_watcher.h"
#include "window/desktop/application.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// The test starts itself with this argument, in the session it means, to show the window's error
// dialog there and report what it showed.
constexpr std::string_view kReportArgument = "--report-the-dialog";

QString DirectionName(Qt::LayoutDirection direction) {
  return direction == Qt::RightToLeft ? QStringLiteral("right-to-left")
                                      : QStringLiteral("left-to-right");
}

// Notes what the message dialog shows, then closes it with Enter.
class DialogReport final {
 public:
  DialogReport() {
    watcher_.SetInside([this](QMessageBox& dialog) { Report(dialog); });
    watcher_.SetCloseBy(CloseBy::EnterKey);
  }

  [[nodiscard]] const QMap<QString, QString>& Lines() const { return lines_; }

 private:
  void Report(QMessageBox& dialog) {
    const QList<QAbstractButton*> buttons = dialog.buttons();
    lines_.insert(QStringLiteral("buttons"), QString::number(buttons.size()));
    lines_.insert(QStringLiteral("application_direction"),
                  DirectionName(QGuiApplication::layoutDirection()));
    lines_.insert(QStringLiteral("dialog_direction"), DirectionName(dialog.layoutDirection()));
    if (!buttons.isEmpty()) {
      const QAbstractButton* ok = buttons.first();
      lines_.insert(QStringLiteral("ok_text"), ok->text());
      const int okCentre = ok->mapTo(&dialog, ok->rect().center()).x();
      lines_.insert(QStringLiteral("ok_side"), okCentre < dialog.width() / 2
                                                   ? QStringLiteral("left")
                                                   : QStringLiteral("right"));
    }
  }

  QMap<QString, QString> lines_;
  DialogWatcher watcher_;
};

// The program's side: the application as the program makes it, in this process's session, and
// its error dialog, reported as key=value lines.
int ReportTheDialog() {
  const auto application = StartApplication();
  Form1 form;
  if (!ShowActive(form)) {
    return 2;
  }
  DialogReport report;
  QTest::mouseClick(Find<QPushButton>(form, QStringLiteral("Command2")), Qt::LeftButton);
  const QMap<QString, QString>& lines = report.Lines();
  for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
    std::cout << line.key().toStdString() << '=' << line.value().toStdString() << '\n';
  }
  return lines.isEmpty() ? 3 : 0;
}

}  // namespace

// In the user's session the window's dialog has Qt's own text for OK, in the session's language,
// and mirrors where the language is written right to left; a session without Qt's translations
// sees it as it was. Each row starts the program's application in a session of its own.
class Form1TranslationTest : public WindowTest {
  Q_OBJECT

 private slots:
  void dialog_speaks_the_sessions_language_data() {
    QTest::addColumn<QString>("session");
    QTest::addColumn<bool>("keepsTheEnglishOk");
    QTest::addColumn<QString>("direction");
    QTest::newRow("persian_reads_qts_persian_and_mirrors")
        << "fa_IR.UTF-8" << false << "right-to-left";
    QTest::newRow("arabic_reads_qts_arabic_and_mirrors")
        << "ar_EG.UTF-8" << false << "right-to-left";
    QTest::newRow("german_reads_qts_german") << "de_DE.UTF-8" << false << "left-to-right";
    QTest::newRow("english_stays_as_it_was") << "en_US.UTF-8" << true << "left-to-right";
    QTest::newRow("c_stays_as_it_was") << "C" << true << "left-to-right";
  }

  void dialog_speaks_the_sessions_language() {
    QFETCH(QString, session);
    QFETCH(bool, keepsTheEnglishOk);
    QFETCH(QString, direction);

    // What Qt's own standard OK button reads with Qt's translation for the session loaded.
    QTranslator qt;
    if (qt.load(QLocale(session), QStringLiteral("qt"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&qt);
    } else {
      QVERIFY2(keepsTheEnglishOk,
               "Qt's translations are not installed (Debian's qt6-translations-l10n)");
    }
    const QString expectedOk = QCoreApplication::translate("QPlatformTheme", "OK");
    QCoreApplication::removeTranslator(&qt);
    if (keepsTheEnglishOk) {
      QCOMPARE(expectedOk, QStringLiteral("OK"));
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the developer's own session is, only this one speaks.
    for (const char* name : {"LANGUAGE", "LC_MESSAGES", "LANG"}) {
      environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), session);
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kReportArgument.data(),
                                       static_cast<qsizetype>(kReportArgument.size()))});
    QVERIFY(program.waitForFinished(20000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(errors));
    QMap<QString, QString> seen;
    for (const QString& line : QString::fromUtf8(program.readAllStandardOutput()).split(u'\n')) {
      const qsizetype equals = line.indexOf(u'=');
      if (equals > 0) {
        seen.insert(line.left(equals), line.mid(equals + 1));
      }
    }

    QCOMPARE(seen.value(QStringLiteral("buttons")), QStringLiteral("1"));
    QCOMPARE(seen.value(QStringLiteral("ok_text")), expectedOk);
    QCOMPARE(seen.value(QStringLiteral("application_direction")), direction);
    QCOMPARE(seen.value(QStringLiteral("dialog_direction")), direction);
    QCOMPARE(seen.value(QStringLiteral("ok_side")), direction == QStringLiteral("right-to-left")
                                                        ? QStringLiteral("left")
                                                        : QStringLiteral("right"));
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  if (argc > 1 && argv[1] == degrees::test::kReportArgument) {
    return degrees::Ended(degrees::test::ReportTheDialog());
  }
  const QCoreApplication application(argc, argv);
  degrees::test::Form1TranslationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "form1_translation_test.moc"
