#include "window/form1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPaintEvent>
#include <QPushButton>
#include <QRect>
#include <QResizeEvent>
#include <QString>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include "window/desktop/compositor_title_bars.h"
#include "window/desktop/context_menu_key.h"
#include "window/desktop/destroyed_by_others.h"
#include "window/desktop/wayland_frames.h"
#include "window/desktop/window_icon.h"
#include "window/form1_accessible.h"
#include "window/form1_description.h"
#include "window/twips.h"
#include "window/whole_text_box.h"

namespace degrees {
namespace {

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

QWidget* MakeControl(QWidget* window, const ControlDescription& row) {
  const QString caption = Form1::tr(row.caption);
  QWidget* control = nullptr;
  switch (row.kind) {
    case ControlKind::Box: {
      auto* box = new QLineEdit(window);
      TakeTextsWholeOrNotAtAll(*box);
      OpenContextMenuOnShiftF10(*box);
      control = box;
      break;
    }
    case ControlKind::Label:
      control = new QLabel(caption, window);
      break;
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, window);
      // Outside a dialog a Qt button ignores Enter unless it is auto-default; the desktop
      // convention is that Enter clicks the focused button. In a plain window this makes no
      // button the default.
      button->setAutoDefault(true);
      if (*row.accessibleName != '\0') {
        button->setAccessibleName(Form1::tr(row.accessibleName));
      }
      button->setAccessibleDescription(Form1::tr(row.description));
      control = button;
      break;
    }
  }
  control->setObjectName(QString::fromLatin1(row.name));
  return control;
}

std::vector<QWidget*> MakeControls(QWidget* window) {
  // Before any control is made: a screen reader on from the start asks for a control's
  // accessible interface as soon as it exists, and Qt keeps the first one it gives.
  InstallForm1Accessibility();
  std::vector<QWidget*> controls;
  controls.reserve(kForm1Controls.size());
  std::transform(kForm1Controls.begin(), kForm1Controls.end(), std::back_inserter(controls),
                 [&](const ControlDescription& row) { return MakeControl(window, row); });
  return controls;
}

}  // namespace

Form1::Form1(const QLocale& locale, QWidget* parent)
    : QWidget(parent),
      twips_(font()),
      controls_(MakeControls(this)),
      numberSymbols_(SymbolsOf(locale)),
      // A font can be so small that its lines have no height; each code still gets a line.
      printedCodes_(locale, fontMetrics().height()),
      dialogs_(*this) {
  WatchForDestructionByOthers(*this, [this] {
    destroyedByOthers_ = true;
    CloseIfDestroyedByOthers();
  });
  setWindowTitle(QStringLiteral(DEGREES_CAPTION));
  setWindowIcon(ProgramIcon());
  // Smaller, it would cut the controls; larger, they keep their places.
  setMinimumSize(twips_.ToPixels(kForm1ClientTwips));
  resize(minimumSize());
  OpenWideEnoughForTheTitle(*this);
  PlaceControls();

  QWidget* previousInTabOrder = nullptr;
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    const ControlDescription& row = kForm1Controls.at(i);
    QWidget* const control = controls_.at(i);
    switch (row.kind) {
      case ControlKind::Label:
        // The buddy gives the box its accessible name.
        qobject_cast<QLabel*>(control)->setBuddy(BoxControl(row.box));
        continue;
      case ControlKind::Button:
        connect(qobject_cast<QPushButton*>(control), &QPushButton::clicked, this,
                [this, procedure = row.procedure] { procedure(*this, numberSymbols_); });
        break;
      case ControlKind::Box:
        break;
    }
    if (previousInTabOrder == nullptr) {
      control->setFocus();
    } else {
      setTabOrder(previousInTabOrder, control);
    }
    previousInTabOrder = control;
  }
}

Form1::~Form1() {
  // Tests destroy windows that are still shown, often within a frame of their last painting.
  HideAfterTheLastFrame(*this);
}

std::string Form1::GetBoxText(Box box) { return BoxControl(box)->text().toStdString(); }

void Form1::SetBoxText(Box box, std::string_view text) { BoxControl(box)->setText(FromUtf8(text)); }

ResultCode Form1::ShowMessage(std::string_view prompt, std::string_view title) {
  // OK is the only button, and Escape or the close box press it too, so every way of closing is
  // the OK code.
  dialogs_.Run(FromUtf8(prompt), FromUtf8(title));
  // A window manager hands the keyboard back to the window once its dialog has gone; without one
  // (a bare X server, a kiosk) nothing would, and keys typed next would go nowhere. Qt's Wayland
  // plugin asks the focus window's platform window for the activation without looking whether it
  // still has one (seen up to Qt 6.8), so the window asks only when it has.
  const QWindow* focus = QGuiApplication::focusWindow();
  if (focus == nullptr || focus->handle() != nullptr) {
    activateWindow();
  }
  CloseIfDestroyedByOthers();
  return kOkCode;
}

void Form1::PrintCode(ResultCode code) {
  const int line = printedCodes_.Append(code);
  update(printedCodes_.Band(line, *this));
  AnnouncePrintedCode(*this, line);
}

QPoint Form1::TextPosition() const {
  const QPoint next = printedCodes_.Next(*this);
  return {twips_.ToTwips(next.x()), twips_.ToTwips(next.y())};
}

void Form1::paintEvent(QPaintEvent* event) { printedCodes_.Paint(*this, event->rect()); }

QLineEdit* Form1::BoxControl(Box box) const {
  // A value that is no box is out of range, and ends in the procedures' error dialog.
  return qobject_cast<QLineEdit*>(controls_.at(kBoxRows.at(static_cast<std::size_t>(box))));
}

void Form1::PlaceControls() {
  // A right-to-left session mirrors each place across the client area, as it is now. Qt aligns
  // a box's or a label's text by the text's own direction, so numbers and Latin captions would
  // keep to the left of a mirrored window: there they keep to the right instead.
  const Qt::Alignment textAlignment = layoutDirection() == Qt::RightToLeft
                                          ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter;
  for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
    QWidget* const control = controls_.at(i);
    control->setGeometry(
        QStyle::visualRect(layoutDirection(), rect(), twips_.ToPixels(kForm1Controls.at(i).twips)));
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
      box->setAlignment(textAlignment);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setAlignment(textAlignment);
    }
  }
}

void Form1::CloseIfDestroyedByOthers() {
  if (destroyedByOthers_ && !dialogs_.IsAnyRunning()) {
    close();
  }
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LayoutDirectionChange) {
    PlaceControls();
  }
}

}  // namespace degrees
