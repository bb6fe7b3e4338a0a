#include "window/message_dialog.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLatin1String>
#include <QMargins>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include "window/desktop/compositor_title_bars.h"
#include "window/desktop/wayland_frames.h"

namespace degrees {
namespace {

// The frames in a row that the compositor must take from a dialog, within the longest wait for a
// frame, for it to count as still on the screen after a minimise.
constexpr int kFramesThatShowItUp = 3;

// The label a message box shows its text in, by the name Qt gives it; null should a Qt name it
// otherwise.
QLabel* TextLabelOf(const QMessageBox& message) {
  return message.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// A message box is only as wide as its text, and window managers cut a longer title short behind
// their caption buttons ("The a...r is..."). A strut in the box's own grid keeps the title whole.
QSpacerItem* AddTitleStrut(QMessageBox& message) {
  auto* strut = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  if (auto* grid = qobject_cast<QGridLayout*>(message.layout())) {
    grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
  }
  return strut;
}

int TitleStrutWidth(const QMessageBox& message) {
  // Where Qt draws the title bars, the dialog's is drawn as its window's is, and measured on it.
  const QWidget* parent = message.parentWidget();
  const QWindow* shown = parent != nullptr ? parent->window()->windowHandle() : nullptr;
  const int wholeTitle =
      shown != nullptr ? ClientWidthForWholeTitle(*shown, message.windowTitle()) : 0;
  if (wholeTitle > 0) {
    const QMargins margins = message.layout()->contentsMargins();
    return wholeTitle - margins.left() - margins.right();
  }
  // Elsewhere the window manager draws them, in a font of its own, with buttons of its own.
  constexpr int kCaptionButtonsWidth = 120;
  // Captions are often bold, a little wider than the box's own font; measuring in a bold font
  // would load a second face on the first dialog's path.
  constexpr double kBoldWidening = 1.15;
  const int titleWidth = message.fontMetrics().horizontalAdvance(message.windowTitle());
  return static_cast<int>(titleWidth * kBoldWidening) + kCaptionButtonsWidth;
}

}  // namespace

MessageDialog::MessageDialog(QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::NoButton, parent),
      textLabel_(TextLabelOf(*this)),
      titleStrut_(AddTitleStrut(*this)) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  // The box stays the program's own, with its title strut, selectable text, copy and plain OK,
  // where the platform theme offers a message box of its own: KDE's does with Debian testing's
  // Qt 6.11, whose box copied nothing and crashed when shown as the application quit.
  setOption(QMessageBox::Option::DontUseNativeDialog);
#endif
  setTextFormat(Qt::PlainText);
  MakeTextSelectableByMouseAlone();
  // A plain OK button rather than the standard one: the standard button fetches its icon from
  // the icon theme and decodes it through every image format plugin, two thirds of the first
  // dialog's time. Its text is the standard button's, in Qt's own translation.
  QPushButton* ok =
      addButton(QCoreApplication::translate("QPlatformTheme", "OK"), QMessageBox::AcceptRole);
  setDefaultButton(ok);
  setEscapeButton(ok);
  frameTimeout_.setSingleShot(true);
  frameTimeout_.setInterval(kLongestFrameWaitMilliseconds);
  connect(&frameTimeout_, &QTimer::timeout, this, &MessageDialog::FinishClosing);
}

void MessageDialog::Run(const QString& prompt, const QString& title) {
  running_ = true;
  setWindowTitle(title);
  setText(prompt);
  // A kept dialog given the same text again would show it as it was left, selection and all.
  if (textLabel_ != nullptr) {
    textLabel_->setSelection(0, 0);
  }
  titleStrut_->changeSize(TitleStrutWidth(*this), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
  layout()->invalidate();
  // A dialog minimised away comes back at once, in the same run.
  do {
    comingBack_ = false;
    exec();
  } while (comingBack_);
  // exec() returns once the dialog is closed, which may be before it has gone.
  if (closing_) {
    QEventLoop untilGone;
    connect(this, &MessageDialog::Gone, &untilGone, &QEventLoop::quit);
    untilGone.exec();
  }
  // While the application quits no event loop runs, and the dialog is still up.
  if (isVisible()) {
    hide();
  }
  running_ = false;
}

void MessageDialog::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  // Every way of closing, OK, Enter, Escape and the close box, asks the dialog's window to close;
  // the dialog answers before Qt's own close can.
  windowHandle()->installEventFilter(this);
  // Queued: the minimise request is still going out when its state change is told.
  connect(windowHandle(), &QWindow::windowStateChanged, this, &MessageDialog::ComeBackIfMinimized,
          static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    const bool partSelected = textLabel_ != nullptr && textLabel_->hasSelectedText();
    QGuiApplication::clipboard()->setText(partSelected ? textLabel_->selectedText() : text());
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void MessageDialog::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  // A new style gives the text the style's own interaction again.
  if (event->type() == QEvent::StyleChange) {
    MakeTextSelectableByMouseAlone();
  }
}

void MessageDialog::MakeTextSelectableByMouseAlone() {
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  // QLabel gives text that can be selected the click focus: a press on the text would take the
  // keyboard from OK, with its focus frame, and Space would no longer press it.
  if (textLabel_ != nullptr) {
    textLabel_->setFocusPolicy(Qt::NoFocus);
  }
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    switch (event->type()) {
      case QEvent::Close:
        event->ignore();
        StartClosing();
        return true;
      case QEvent::UpdateRequest:
        if (frameWait_ != nullptr && ++updateRequests_ <= kFramesThatShowItUp) {
          update();
          windowHandle()->requestUpdate();
        } else if (frameWait_ != nullptr) {
          frameWait_->quit();
        }
        if (closing_) {
          // Nothing is painted on the way out: a new frame would ask for a new callback.
          FinishClosing();
          return true;
        }
        break;
      default:
        break;
    }
  }
  return QMessageBox::eventFilter(watched, event);
}

void MessageDialog::ComeBackIfMinimized(Qt::WindowState state) {
  // Only on Wayland is a minimise the program's own request, from the caption button that Qt
  // draws: the protocol never tells the program whether the window was minimised, nor when it
  // comes back.
  if (state != Qt::WindowMinimized || !isVisible() || closing_ ||
      !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  // A compositor may refuse (mutter 48 keeps a modal dialog up), and goes on taking its frames.
  if (CompositorTakesItsFrames()) {
    return;
  }
  // Shown anew, it is a new window to the compositor, and no longer minimised. exec() returns on
  // the way, and Run shows it again.
  comingBack_ = true;
  HideAfterTheLastFrame(*this);
  if (isVisible()) {
    hide();
  }
}

bool MessageDialog::CompositorTakesItsFrames() {
  // Each update request paints a frame; the next comes only once the compositor has taken it,
  // which it never does for a minimised window. Several in a row are asked for: a frame painted
  // just before the minimise (the pressed caption button's, say) may still be taken.
  QEventLoop wait;
  frameWait_ = &wait;
  updateRequests_ = 0;
  QTimer noFrame;
  noFrame.setSingleShot(true);
  connect(&noFrame, &QTimer::timeout, &wait, &QEventLoop::quit);
  noFrame.start(kLongestFrameWaitMilliseconds);
  update();
  windowHandle()->requestUpdate();
  wait.exec();
  frameWait_ = nullptr;
  return updateRequests_ > kFramesThatShowItUp;
}

void MessageDialog::StartClosing() {
  if (closing_ || !isVisible()) {
    return;
  }
  closing_ = true;
  if (!FramesRaceWindowsGoingAway()) {
    FinishClosing();
    return;
  }
  // The update request comes once the compositor has taken the last frame, with no frame
  // callback pending.
  windowHandle()->requestUpdate();
  frameTimeout_.start();
}

void MessageDialog::FinishClosing() {
  if (!closing_) {
    return;
  }
  closing_ = false;
  frameTimeout_.stop();
  // Hiding ends exec(), as closing would, and keeps the platform window for the next message.
  hide();
  emit Gone();
}

}  // namespace degrees
