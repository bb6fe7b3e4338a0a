#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>

#include "expected_window.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// Whether the button's caption fits between the edges its style draws.
bool CaptionFits(QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  const QFontMetrics metrics = button->fontMetrics();
  return metrics.horizontalAdvance(button->text()) <= contents.width() &&
         metrics.height() <= contents.height();
}

// As the desktop's font setting does through the platform theme.
void UseDesktopFontOf(qreal points) {
  QFont desktopFont = QApplication::font();
  desktopFont.setPointSizeF(points);
  QApplication::setFont(desktopFont);
}

}  // namespace

// Whatever font the desktop gives the program, every caption and box text stays whole, and a
// font with no height at all breaks nothing.
class Form1FontTest : public WindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() { platformFont_ = QApplication::font(); }
  void cleanup() { QApplication::setFont(platformFont_); }

  void large_fonts_keep_every_caption_whole_data() {
    QTest::addColumn<qreal>("points");

    for (const qreal points : {9.0, 11.0, 12.0, 14.0, 16.0, 18.0, 20.0}) {
      QTest::newRow(QByteArray::number(points) + "_points") << points;
    }
  }

  void large_fonts_keep_every_caption_whole() {
    QFETCH(qreal, points);
    UseDesktopFontOf(points);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    for (QLabel* label : form.findChildren<QLabel*>()) {
      QVERIFY2(label->sizeHint().width() <= label->width() &&
                   label->sizeHint().height() <= label->height(),
               qPrintable(label->objectName()));
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      QVERIFY2(CaptionFits(button), qPrintable(button->objectName()));
    }
    // A box shows an answer-long number whole, in its full height.
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
      box->setText(QStringLiteral("-459.67"));
      QVERIFY2(box->sizeHint().height() <= box->height(), qPrintable(box->objectName()));
      QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) < box->width() / 2,
               qPrintable(box->objectName()));
    }
  }

  // Places, sizes and the text position all grow by the font's own factor, once the font is
  // larger than the 12 pixels the layout was drawn for.
  void places_grow_in_proportion_to_the_font_data() {
    QTest::addColumn<qreal>("points");

    QTest::newRow("usual_9_points") << 9.0;
    QTest::newRow("smaller_7_points") << 7.0;
    QTest::newRow("twice_18_points") << 18.0;
    QTest::newRow("desktop_20_points") << 20.0;
  }

  void places_grow_in_proportion_to_the_font() {
    QFETCH(qreal, points);
    UseDesktopFontOf(points);
    Form1 form(QLocale::c());
    const double scale = std::max(1.0, QFontInfo(form.font()).pixelSize() / 12.0);
    // Each edge rounds to the nearest pixel on its own.
    const auto grown = [scale](int pixels, int shown) {
      return std::abs(shown - pixels * scale) <= 1.0;
    };
    const auto grownRect = [&](const QRect& place, const QRect& shown) {
      return grown(place.x(), shown.x()) && grown(place.y(), shown.y()) &&
             grown(place.width(), shown.width()) && grown(place.height(), shown.height());
    };

    QVERIFY(grown(kExpectedClientSize.width(), form.width()));
    QVERIFY(grown(kExpectedClientSize.height(), form.height()));
    if (scale == 1.0) {
      QCOMPARE(form.size(), kExpectedClientSize);
    }
    for (const ExpectedControl& control : kExpectedControls) {
      const QRect shown = Find<QWidget>(form, control.name)->geometry();
      QVERIFY2(grownRect(control.place, shown), control.name);
      if (scale == 1.0) {
        QCOMPARE(shown, control.place);
      }
    }
    form.PrintCode(1);
    const int lineHeight = std::max(1, form.fontMetrics().height());
    QCOMPARE(form.TextPosition(), QPoint(0, qRound(lineHeight * 15 / scale)));
  }

  // Runs again with QT_FONT_DPI=1, where the window's font has lines of no height.
  void printing_and_painting_survive_any_font() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    for (int i = 0; i < 3; ++i) {
      form.PrintCode(1);
    }
    form.repaint();
    QVERIFY(!Snapshot(form).isNull());
    // Each code takes a line of at least one pixel, at 15 twips to the pixel at this small size.
    const int lineHeight = std::max(1, form.fontMetrics().height());
    QCOMPARE(form.TextPosition(), QPoint(0, 3 * lineHeight * 15));
    form.PrintCode(1);
    QCOMPARE(form.TextPosition(), QPoint(0, 4 * lineHeight * 15));
  }

 private:  // NOLINT(readability-redundant-access-specifiers): the slots above are for Qt Test
  QFont platformFont_;
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1FontTest>(argc, argv);
}
#include "form1_font_test.moc"
