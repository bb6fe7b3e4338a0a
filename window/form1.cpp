#include "window/form1.h"

#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSpacerItem>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <utility>

#include "conversion/command_procedures.h"
#include "window/icon_pixels.h"
#include "window/twips.h"

namespace degrees {
namespace {

// The window's description, in twips: its client area and the places of its controls.
constexpr QSize kClientTwips{3765, 4020};
constexpr QRect kText1Twips{360, 600, 1575, 495};
constexpr QRect kText3Twips{360, 2040, 1575, 495};
constexpr QRect kCommand1Twips{2160, 600, 1095, 495};
constexpr QRect kCommand2Twips{2160, 2040, 1095, 495};
constexpr QRect kLabel1Twips{480, 240, 1455, 255};
constexpr QRect kLabel3Twips{480, 1680, 1455, 255};
constexpr QRect kCommand3Twips{360, 3120, 2775, 495};

constexpr ResultCode kOkCode = 1;

// The locale's decimal separator, its ten digits (its zero and the nine code points after it) and
// its minus sign, bidi marks and all.
NumberSymbols SymbolsOf(const QLocale& locale) {
  const QList<uint> zero = locale.zeroDigit().toUcs4();
  return {locale.decimalPoint().toStdString(),
          zero.isEmpty() ? U'0' : static_cast<char32_t>(zero.front()),
          locale.negativeSign().toStdString()};
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& twips,
               const TwipsMapping& mapping) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(mapping.ToPixels(twips));
  return control;
}

QLineEdit* MakeBox(QWidget* window, const char* name, const QRect& twips,
                   const TwipsMapping& mapping) {
  return Place(new QLineEdit(window), name, twips, mapping);
}

QPushButton* MakeButton(QWidget* window, const char* name, const QString& caption,
                        const QString& description, const QRect& twips,
                        const TwipsMapping& mapping) {
  auto* button = Place(new QPushButton(caption, window), name, twips, mapping);
  // Outside a dialog a Qt button ignores Enter unless it is auto-default; the desktop convention
  // is that Enter clicks the focused button. In a plain window this makes no button the default.
  button->setAutoDefault(true);
  button->setAccessibleDescription(description);
  return button;
}

void MakeLabel(QWidget* window, const char* name, const QString& caption, const QRect& twips,
               const TwipsMapping& mapping, QLineEdit* box) {
  auto* label = Place(new QLabel(caption, window), name, twips, mapping);
  // The buddy gives the box its accessible name; the caption has no access key.
  label->setBuddy(box);
}

// A message box is only as wide as its text, and window managers cut a longer title short behind
// their caption buttons ("The a...r is..."). A strut in the box's own grid keeps the title whole.
void KeepTitleInView(QMessageBox& message) {
  constexpr int kCaptionButtonsWidth = 120;
  auto* grid = qobject_cast<QGridLayout*>(message.layout());
  if (grid == nullptr) {
    return;
  }
  // Captions are often bold, a little wider than the box's own font; measuring in a bold font
  // would load a second face on the first dialog's path.
  constexpr double kBoldWidening = 1.15;
  const int titleWidth = message.fontMetrics().horizontalAdvance(message.windowTitle());
  const int width = static_cast<int>(titleWidth * kBoldWidening) + kCaptionButtonsWidth;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// The thermometer, at the sizes a caption bar and a task switcher ask for; the desktop entry
// names the same icon in the theme. The pixels are built in ready to use: reading a PNG would
// first look through every image format plugin installed, which costs more than building the
// rest of the window.
QIcon ProgramIcon() {
  QIcon icon;
  for (const IconPixels& pixels : ProgramIconPixels()) {
    const QImage image(pixels.rgba.data(), pixels.size, pixels.size,
                       QImage::Format_RGBA8888_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QWidget(parent),
      twips_(font()),
      text1_(MakeBox(this, "Text1", kText1Twips, twips_)),
      text3_(MakeBox(this, "Text3", kText3Twips, twips_)),
      numberSymbols_(SymbolsOf(locale)),
      // A font can be so small that its lines have no height; each code still needs a line.
      lineHeightPixels_(std::max(1, fontMetrics().height())) {
  setWindowTitle(QStringLiteral("Whats the Dovrane?"));
  setWindowIcon(ProgramIcon());
  resize(twips_.ToPixels(kClientTwips));

  auto* command1 =
      MakeButton(this, "Command1", tr("Convert"), tr("Converts the Celsius value to Fahrenheit"),
                 kCommand1Twips, twips_);
  auto* command2 =
      MakeButton(this, "Command2", tr("Convert"), tr("Converts the Fahrenheit value to Celsius"),
                 kCommand2Twips, twips_);
  MakeLabel(this, "Label1", tr("Celsius"), kLabel1Twips, twips_, text1_);
  MakeLabel(this, "Label3", tr("Fahrenheit"), kLabel3Twips, twips_, text3_);
  auto* command3 =
      MakeButton(this, "Command3", tr("Clear"), tr("Empties both boxes"), kCommand3Twips, twips_);

  setTabOrder(text1_, text3_);
  setTabOrder(text3_, command1);
  setTabOrder(command1, command2);
  setTabOrder(command2, command3);
  text1_->setFocus();

  connect(command1, &QPushButton::clicked, this,
          [this] { ConvertToFahrenheit(*this, numberSymbols_); });
  connect(command2, &QPushButton::clicked, this,
          [this] { ConvertToCelsius(*this, numberSymbols_); });
  connect(command3, &QPushButton::clicked, this, [this] { ClearBoxes(*this); });
}

std::string Form1::GetBoxText(Box box) { return BoxControl(box)->text().toStdString(); }

void Form1::SetBoxText(Box box, std::string_view text) { BoxControl(box)->setText(FromUtf8(text)); }

ResultCode Form1::ShowMessage(std::string_view prompt, std::string_view title) {
  QMessageBox message(QMessageBox::NoIcon, FromUtf8(title), FromUtf8(prompt), QMessageBox::NoButton,
                      this);
  message.setTextFormat(Qt::PlainText);
  message.setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A plain OK button rather than the standard one: the standard button fetches its icon from
  // the icon theme and decodes it through every image format plugin, two thirds of the first
  // dialog's time.
  QPushButton* ok = message.addButton(tr("OK"), QMessageBox::AcceptRole);
  message.setDefaultButton(ok);
  message.setEscapeButton(ok);
  KeepTitleInView(message);
  // exec() answers with Qt's own button value; OK is the only button and Escape or the close box
  // press it too, so every way of closing is the OK code.
  message.exec();
  // A window manager hands the keyboard back to the window once its dialog has gone; without one
  // (a bare X server, a kiosk) nothing would, and keys typed next would go nowhere.
  activateWindow();
  return kOkCode;
}

void Form1::PrintCode(ResultCode code) {
  const int line = static_cast<int>(printedCodes_.size());
  printedCodes_.push_back(code);
  update(0, line * lineHeightPixels_, width(), lineHeightPixels_);
}

QPoint Form1::TextPosition() const {
  return {0, twips_.ToTwips(static_cast<int>(printedCodes_.size()) * lineHeightPixels_)};
}

void Form1::paintEvent(QPaintEvent* event) {
  // Only the lines in the exposed area are drawn, so a repaint costs the same however many codes
  // have been printed.
  const int lineCount = static_cast<int>(printedCodes_.size());
  const int firstLine = std::max(0, event->rect().top() / lineHeightPixels_);
  const int lastLine = std::min(lineCount - 1, event->rect().bottom() / lineHeightPixels_);
  if (firstLine > lastLine) {
    return;
  }
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (int line = firstLine; line <= lastLine; ++line) {
    painter.drawStaticText(QPoint(0, line * lineHeightPixels_),
                           CodeText(printedCodes_[static_cast<std::size_t>(line)]));
  }
}

const QStaticText& Form1::CodeText(ResultCode code) {
  // Every dialog closes with the same code, so this holds one text; the cap only keeps it small
  // whatever codes come.
  constexpr std::size_t kMostCodeTexts = 64;
  auto found = codeTexts_.find(code);
  if (found == codeTexts_.end()) {
    if (codeTexts_.size() >= kMostCodeTexts) {
      codeTexts_.clear();
    }
    QStaticText text(QString::number(code));
    text.setTextFormat(Qt::PlainText);
    found = codeTexts_.emplace(code, std::move(text)).first;
  }
  return found->second;
}

QLineEdit* Form1::BoxControl(Box box) const { return box == Box::Text1 ? text1_ : text3_; }

}  // namespace degrees
