#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// The margin where codes stand, in logical pixels: clear of every control on either side.
constexpr int kMarginWidth = 24;

// Only what is drawn in `area` of `window`, cut to its ink; a null image where nothing is.
QImage InkIn(QWidget& window, const QRect& area) {
  const QImage image = Snapshot(window);
  const QRect ink = InkBounds(image, window, area);
  if (ink.isEmpty()) {
    return {};
  }
  const qreal scale = image.devicePixelRatio();
  return image.copy(QRectF(ink.topLeft() * scale, ink.size() * scale).toRect());
}

// `text` as a plain Qt label shows it in `window`'s font, cut to its ink.
QImage InkOfLabel(const QWidget& window, const QString& text) {
  QLabel label(text);
  label.setFont(window.font());
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.resize(label.sizeHint());
  return InkIn(label, label.rect());
}

// The last of the window's accessible children, as a screen reader finds it.
QAccessibleInterface* LastAccessibleChild(QWidget& window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  return accessible->child(accessible->childCount() - 1);
}

}  // namespace

class Form1PrintedCodesTest : public WatchedDialogsTest {
  Q_OBJECT

 private slots:
  void code_is_written_in_the_locale_digits_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("written");

    const QLocale persian(QLocale::Persian, QLocale::Iran);
    QTest::newRow("c_ascii") << QLocale::c() << 1 << "1";
    QTest::newRow("english_ascii") << QLocale(QLocale::English, QLocale::UnitedStates) << 1 << "1";
    QTest::newRow("german_ascii") << QLocale(QLocale::German, QLocale::Germany) << 1 << "1";
    QTest::newRow("hebrew_ascii") << QLocale(QLocale::Hebrew, QLocale::Israel) << 1 << "1";
    QTest::newRow("persian") << persian << 1 << QString::fromUtf8("۱");
    QTest::newRow("arabic_egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << 1
                                  << QString::fromUtf8("١");
    QTest::newRow("bengali") << QLocale(QLocale::Bengali, QLocale::Bangladesh) << 1
                             << QString::fromUtf8("১");
    // Negative codes take the locale's own minus sign, with its left-to-right mark.
    QTest::newRow("persian_negative") << persian << -7 << QString::fromUtf8("\u200E\u2212۷");
    // The largest code is one run of digits: a code is not an amount to be grouped.
    QTest::newRow("persian_largest") << persian << 2147483647 << QString::fromUtf8("۲۱۴۷۴۸۳۶۴۷");
    QTest::newRow("english_largest_has_no_group_separator")
        << QLocale(QLocale::English, QLocale::UnitedStates) << 2147483647 << "2147483647";
  }

  void code_is_written_in_the_locale_digits() {
    QFETCH(QLocale, locale);
    QFETCH(int, code);
    QFETCH(QString, written);
    Form1 form(locale);

    form.PrintCode(code);

    QCOMPARE(LastAccessibleChild(form)->text(QAccessible::Name), written);
    const QImage painted = InkIn(form, QRect(0, 0, form.width(), form.fontMetrics().height()));
    QVERIFY(!painted.isNull());
    QCOMPARE(painted, InkOfLabel(form, written));
  }

  void codes_stand_down_the_right_margin_in_a_right_to_left_window() {
    Form1 form(QLocale(QLocale::Persian, QLocale::Iran));
    form.setLayoutDirection(Qt::RightToLeft);
    QVERIFY(ShowActive(form));
    const int lineHeight = form.fontMetrics().height();
    const QImage one = InkOfLabel(form, QString::fromUtf8("۱"));

    QVERIFY(ConvertByClicks(form, Watcher(), 3));

    // The next code's place is the top-right corner of its line.
    QCOMPARE(form.TextPosition(), QPoint(form.width() * 15, 3 * lineHeight * 15));
    const QImage printed = Snapshot(form);
    for (int line = 0; line < 3; ++line) {
      const QRect band(0, line * lineHeight, form.width(), lineHeight);
      const QRect ink = InkBounds(
          printed, form,
          band.intersected(QRect(form.width() - kMarginWidth, 0, kMarginWidth, form.height())));
      QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("no code on line %1").arg(line)));
      QVERIFY2(ink.right() >= form.width() - 4, "the code is not at the right edge");
      QCOMPARE(InkIn(form, ink), one);
      QVERIFY(InkBounds(printed, form, band.intersected(QRect(0, 0, kMarginWidth, form.height())))
                  .isEmpty());
    }
    QVERIFY(InkBounds(printed, form,
                      QRect(form.width() - kMarginWidth, 3 * lineHeight, kMarginWidth, lineHeight))
                .isEmpty());
    // A screen reader finds the last code where it is drawn, against the right edge.
    const QRect exposed = LastAccessibleChild(form)->rect();
    QCOMPARE(form.mapFromGlobal(exposed.topLeft()).x() + exposed.width(), form.width());
  }

  // The right margin is the client area's edge wherever it is: a wider window takes its codes
  // with its edge.
  void codes_follow_the_right_edge_when_the_window_is_resized() {
    Form1 form(QLocale(QLocale::Arabic, QLocale::Egypt));
    form.setLayoutDirection(Qt::RightToLeft);
    form.PrintCode(1);
    form.PrintCode(1);
    const int lineHeight = form.fontMetrics().height();
    // The first line only: the mirrored controls follow the right edge too, and a label comes
    // into the old margin's second line.
    const QRect oldMargin(form.width() - kMarginWidth, 0, kMarginWidth, lineHeight);

    form.resize(form.width() + 100, form.height());

    const QImage printed = Snapshot(form);
    const QRect codes = InkBounds(
        printed, form, QRect(form.width() - kMarginWidth, 0, kMarginWidth, 2 * lineHeight));
    QVERIFY(!codes.isEmpty());
    QVERIFY(codes.right() >= form.width() - 4);
    QVERIFY(InkBounds(printed, form, oldMargin).isEmpty());
    QCOMPARE(form.TextPosition(), QPoint(form.width() * 15, 2 * lineHeight * 15));
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1PrintedCodesTest>(argc, argv);
}
#include "form1_printed_codes_test.moc"
