// The texts written by hand that describe the window, held to kForm1Controls and to the dialogs'
// texts: a box added to the table, or a suffix or prompt changed, fails here, naming the file,
// until its texts count, name and quote them too.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <algorithm>
#include <string_view>

#include "conversion/conversion_direction.h"
#include "tests/expected_answers.h"
#include "window/form1_description.h"

namespace degrees::test {
namespace {

// `text` with every run of blanks and line ends as one space, as a reader takes it.
QString Flattened(const QString& text) { return text.simplified(); }

QString RawSourceText(const QString& path) {
  QFile file(QStringLiteral(DEGREES_SOURCE_DIR "/") + path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

QString SourceText(const QString& path) { return Flattened(RawSourceText(path)); }

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first line of the file at `path` that begins with `start`, blanks aside; empty if none.
QString LineStarting(const QString& path, const QString& start) {
  for (const QString& line : RawSourceText(path).split(u'\n')) {
    if (line.trimmed().startsWith(start)) {
      return line;
    }
  }
  return {};
}

// The AppStream metainfo, named by the application id.
const QString kMetainfo = QStringLiteral("data/" DEGREES_APP_ID ".metainfo.xml.in");

// The files that describe the window to its users, by their paths in the source tree.
const QStringList kDescribingFiles{QStringLiteral("README.md"), QStringLiteral("data/degrees.1.in"),
                                   kMetainfo,
                                   // The package's description.
                                   QStringLiteral("cmake/Package.cmake")};

// "boxes" for "box", "buttons" for "button".
QString PluralOf(const QString& noun) {
  return noun + (noun.endsWith(u'x') ? QStringLiteral("es") : QStringLiteral("s"));
}

// How many controls of the table `noun` ("boxes", "buttons", "labels", "controls") and an
// optional caption before it ("Convert buttons") take in.
qsizetype CountOf(const QString& noun, const QString& caption) {
  return std::count_if(
      kForm1Controls.begin(), kForm1Controls.end(), [&](const ControlDescription& row) {
        const bool kindMatches = noun == u"controls" ||
                                 (noun == u"boxes" && row.kind == ControlKind::Box) ||
                                 (noun == u"buttons" && row.kind == ControlKind::Button) ||
                                 (noun == u"labels" && row.kind == ControlKind::Label);
        return kindMatches && (caption.isEmpty() || caption == QString::fromUtf8(row.caption));
      });
}

bool IsCaption(const QString& word) {
  return std::any_of(kForm1Controls.begin(), kForm1Controls.end(),
                     [&](const ControlDescription& row) { return word == row.caption; });
}

// The caption of the label that names `box`.
QString LabelOf(Box box) {
  for (const ControlDescription& row : kForm1Controls) {
    if (row.kind == ControlKind::Label && row.box == box) {
      return QString::fromUtf8(row.caption);
    }
  }
  return {};
}

// What a screen reader hears a control by: a box by its label, a button by its own name.
QString HeardName(const ControlDescription& row) {
  switch (row.kind) {
    case ControlKind::Box:
      return LabelOf(row.box);
    case ControlKind::Label:
      return QString::fromUtf8(row.caption);
    case ControlKind::Button:
      return QString::fromUtf8(*row.accessibleName != '\0' ? row.accessibleName : row.caption);
  }
  return {};
}

}  // namespace

class Form1TextsTest : public QObject {
  Q_OBJECT

 private slots:
  void text_counts_the_controls_as_the_table_has_them_data() {
    QTest::addColumn<QString>("text");

    for (const QString& path : kDescribingFiles) {
      QTest::newRow(qPrintable(path)) << SourceText(path);
    }
    for (const ControlDescription& row : kForm1Controls) {
      const QString texts = Flattened(QStringList{QString::fromUtf8(row.caption),
                                                  QString::fromUtf8(row.accessibleName),
                                                  QString::fromUtf8(row.description)}
                                          .join(u'\n'));
      if (!texts.isEmpty()) {
        QTest::newRow(qPrintable(QStringLiteral("window/form1_description.h, %1").arg(row.name)))
            << texts;
      }
    }
  }

  void text_counts_the_controls_as_the_table_has_them() {
    QFETCH(QString, text);
    QVERIFY2(!text.isEmpty(), "the file is missing or empty");

    const QHash<QString, qsizetype> numbers{
        {QStringLiteral("both"), 2},  {QStringLiteral("two"), 2},   {QStringLiteral("three"), 3},
        {QStringLiteral("four"), 4},  {QStringLiteral("five"), 5},  {QStringLiteral("six"), 6},
        {QStringLiteral("seven"), 7}, {QStringLiteral("eight"), 8}, {QStringLiteral("nine"), 9},
        {QStringLiteral("ten"), 10}};
    // "both boxes", "the same seven controls", "two entry boxes", "both Convert buttons".
    const QRegularExpression count(
        QStringLiteral(R"(\b(%1) (?:(\w+) )?(boxes|buttons|labels|controls)\b)")
            .arg(QStringList(numbers.keyBegin(), numbers.keyEnd()).join(u'|')),
        QRegularExpression::CaseInsensitiveOption);
    // Every wrong count at once, so that one round mends them all.
    QStringList wrong;
    for (QRegularExpressionMatchIterator matches = count.globalMatch(text); matches.hasNext();) {
      const QRegularExpressionMatch match = matches.next();
      const QString caption = IsCaption(match.captured(2)) ? match.captured(2) : QString();
      const qsizetype inTable = CountOf(match.captured(3).toLower(), caption);
      if (numbers.value(match.captured(1).toLower()) != inTable) {
        wrong.append(
            QStringLiteral("\"%1\", where the table has %2").arg(match.captured(0)).arg(inTable));
      }
    }
    // "the other box" and "either box" say there are two.
    const QRegularExpression pair(
        QStringLiteral(R"(\b(?:the other|either|neither) (box|button|label)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    for (QRegularExpressionMatchIterator matches = pair.globalMatch(text); matches.hasNext();) {
      const QRegularExpressionMatch match = matches.next();
      const qsizetype inTable = CountOf(PluralOf(match.captured(1).toLower()), QString());
      if (inTable != 2) {
        wrong.append(
            QStringLiteral("\"%1\", where the table has %2").arg(match.captured(0)).arg(inTable));
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("counts otherwise than kForm1Controls in "
                                                        "window/form1_description.h: ") +
                                         wrong.join(QStringLiteral("; "))));
  }

  void text_names_every_box_data() {
    QTest::addColumn<QString>("text");

    for (const QString& path : kDescribingFiles) {
      QTest::newRow(qPrintable(path)) << SourceText(path);
    }
  }

  void text_names_every_box() {
    QFETCH(QString, text);
    QVERIFY2(!text.isEmpty(), "the file is missing or empty");

    QStringList missing;
    for (const Box box : kEveryBox) {
      const QString name = LabelOf(box) + QStringLiteral(" box");
      if (!text.contains(name)) {
        missing.append(u'"' + name + u'"');
      }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("names no ") + missing.join(QStringLiteral(", "))));
  }

  // The one-line summaries name the scales, which are the boxes' labels.
  void summary_names_every_box_label_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("start");

    const QString desktop = QStringLiteral("data/" DEGREES_APP_ID ".desktop");
    QTest::newRow("README.md") << "README.md"
                               << "A small desktop program";
    QTest::newRow("CMakeLists.txt, project()") << "CMakeLists.txt"
                                               << "DESCRIPTION";
    QTest::newRow("the desktop entry's Comment") << desktop << "Comment=";
    QTest::newRow("the desktop entry's Keywords") << desktop << "Keywords=";
    QTest::newRow("the metainfo's summary") << kMetainfo << "<summary>";
    QTest::newRow("the man page's NAME") << "data/degrees.1.in"
                                         << R"(degrees \-)";
    QTest::newRow("the package's summary") << "cmake/Package.cmake"
                                           << "set(CPACK_PACKAGE_DESCRIPTION_SUMMARY";
  }

  void summary_names_every_box_label() {
    QFETCH(QString, path);
    QFETCH(QString, start);
    const QString summary = LineStarting(path, start);
    QVERIFY2(!summary.isEmpty(),
             qPrintable(QStringLiteral("%1 has no line beginning with %2").arg(path, start)));

    QStringList missing;
    for (const Box box : kEveryBox) {
      if (!summary.contains(LabelOf(box))) {
        missing.append(LabelOf(box));
      }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1: \"%2\" names no %3")
                            .arg(path, summary.trimmed(), missing.join(QStringLiteral(", ")))));
  }

  // The README and the man page quote the dialogs: an answer ends in a direction's suffix, as
  // conversion/conversion_direction.h has it, and the error prompt is the one the tests state.
  void text_quotes_the_dialogs_as_the_program_shows_them_data() {
    QTest::addColumn<QString>("path");

    QTest::newRow("README.md") << "README.md";
    QTest::newRow("data/degrees.1.in") << "data/degrees.1.in";
  }

  void text_quotes_the_dialogs_as_the_program_shows_them() {
    QFETCH(QString, path);
    const QString text = SourceText(path);
    QVERIFY2(!text.isEmpty(), "the file is missing or empty");

    QStringList wrong;
    // A quoted number and what follows it, such as "212 degrees fahrenheit".
    const QRegularExpression answer(QStringLiteral("\"\\d[^\" ]*( [^\"]+)\""));
    for (QRegularExpressionMatchIterator matches = answer.globalMatch(text); matches.hasNext();) {
      const QRegularExpressionMatch match = matches.next();
      const bool isSuffix = std::any_of(kEveryDirection.begin(), kEveryDirection.end(),
                                        [&](const ConversionDirection* direction) {
                                          return match.captured(1) == FromUtf8(direction->suffix);
                                        });
      if (!isSuffix) {
        wrong.append(QStringLiteral("%1 ends in no direction's suffix in "
                                    "conversion/conversion_direction.h")
                         .arg(match.captured(0)));
      }
    }
    const QString prompt = u'"' + FromUtf8(kErrorPrompt) + u'"';
    if (!text.contains(prompt)) {
      wrong.append(QStringLiteral("quotes no %1, the error prompt as tests/expected_answers.h "
                                  "states it")
                       .arg(prompt));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
  }

  void readme_quotes_what_a_screen_reader_hears_each_control_by() {
    const QString readme = SourceText(QStringLiteral("README.md"));
    QVERIFY2(!readme.isEmpty(), "README.md is missing or empty");

    QStringList missing;
    for (const ControlDescription& row : kForm1Controls) {
      const QString quoted = u'"' + HeardName(row) + u'"';
      if (!readme.contains(quoted)) {
        missing.append(QStringLiteral("%1 as %2").arg(row.name, quoted));
      }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("README.md does not say that a screen "
                                                          "reader hears ") +
                                           missing.join(QStringLiteral(", "))));
  }
};

}  // namespace degrees::test

QTEST_APPLESS_MAIN(degrees::test::Form1TextsTest)
#include "form1_texts_test.moc"
