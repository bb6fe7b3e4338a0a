#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "dialog_watcher.h"
#include "expected_lookup.h"
#include "expected_window.h"
#include "tests/expected_answers.h"
#include "window/desktop/compositor_title_bars.h"
#include "window/form1.h"
#include "window/form1_description.h"
#include "window_fixture.h"

namespace degrees::test {

using Action = void (*)(QPushButton*);

void ClickByMouse(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
void PressSpace(QPushButton* button) {
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
}
void PressEnter(QPushButton* button) {
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Return);
}

const QList<std::pair<const char*, Action>> kWaysToClick{
    {"mouse", &ClickByMouse}, {"space", &PressSpace}, {"enter", &PressEnter}};

// Puts into every box but `except` the text tests/expected_answers.h types into it; false when
// it has none for a box.
[[nodiscard]] bool FillEveryBox(Form1& form, std::optional<Box> except = std::nullopt) {
  for (const Box box : kEveryBox) {
    const ExpectedAnswer* expected = FindExpectedAnswer(box);
    if (expected == nullptr) {
      return false;
    }
    if (box != except) {
      form.SetBoxText(box, expected->typed);
    }
  }
  return true;
}

// What every box holds, in the order of kEveryBox.
QStringList BoxTexts(Form1& form) {
  QStringList texts;
  for (const Box box : kEveryBox) {
    texts.append(QString::fromStdString(form.GetBoxText(box)));
  }
  return texts;
}

// What FillEveryBox(form, except) puts into the boxes.
QStringList FilledTexts(std::optional<Box> except = std::nullopt) {
  QStringList texts;
  for (const Box box : kEveryBox) {
    const ExpectedAnswer* expected = FindExpectedAnswer(box);
    texts.append(box == except || expected == nullptr ? QString() : FromUtf8(expected->typed));
  }
  return texts;
}

// How a message box looked while it was open.
struct MessageBoxLook {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat textFormat = Qt::AutoText;
  Qt::TextInteractionFlags textInteraction;
  QStringList buttonTexts;
  QList<QMessageBox::ButtonRole> buttonRoles;
  // Whether the first button is the one Enter and Escape press.
  bool firstButtonIsDefault = false;
  bool firstButtonIsEscape = false;
  bool isModal = false;
  QAccessible::Role accessibleRole = QAccessible::NoRole;
  QString accessibleName;
  // What a screen reader finds inside the dialog: the names of its accessible children.
  QStringList accessibleChildNames;
};

MessageBoxLook LookAt(QMessageBox& box) {
  MessageBoxLook look;
  look.title = box.windowTitle();
  look.text = box.text();
  look.icon = box.icon();
  look.textFormat = box.textFormat();
  look.textInteraction = box.textInteractionFlags();
  const QList<QAbstractButton*> buttons = box.buttons();
  for (QAbstractButton* button : buttons) {
    look.buttonTexts.append(button->text());
    look.buttonRoles.append(box.buttonRole(button));
  }
  if (!buttons.isEmpty()) {
    look.firstButtonIsDefault = box.defaultButton() == buttons.first();
    look.firstButtonIsEscape = box.escapeButton() == buttons.first();
  }
  look.isModal = box.isModal();
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box)) {
    look.accessibleRole = accessible->role();
    look.accessibleName = accessible->text(QAccessible::Name);
    for (int i = 0; i < accessible->childCount(); ++i) {
      look.accessibleChildNames.append(accessible->child(i)->text(QAccessible::Name));
    }
  }
  return look;
}

// Where a control draws its text: the dark pixels inside its frame.
QRect TextInk(QWidget& control) {
  constexpr int kFrame = 3;
  constexpr int kDarkest = 80;
  const QImage image = control.grab().toImage();
  const qreal scale = image.devicePixelRatio();
  const int frame = qRound(kFrame * scale);
  QRect ink;
  for (int y = frame; y < image.height() - frame; ++y) {
    for (int x = frame; x < image.width() - frame; ++x) {
      if (qGray(image.pixel(x, y)) < kDarkest) {
        ink |= QRect(qFloor(x / scale), qFloor(y / scale), 1, 1);
      }
    }
  }
  return ink;
}

// The application laid out right to left while it lives, as Qt's translation for a right-to-left
// language sets it.
class RightToLeftSession {
 public:
  RightToLeftSession() { QApplication::setLayoutDirection(Qt::RightToLeft); }
  RightToLeftSession(const RightToLeftSession&) = delete;
  RightToLeftSession(RightToLeftSession&&) = delete;
  RightToLeftSession& operator=(const RightToLeftSession&) = delete;
  RightToLeftSession& operator=(RightToLeftSession&&) = delete;
  ~RightToLeftSession() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

}  // namespace degrees::test

Q_DECLARE_METATYPE(degrees::test::Action)

namespace degrees::test {

// The context-menu requests a control gets while this lives, each taken here so that no menu
// opens.
class ContextMenuRequests final : public QObject {
 public:
  struct Request {
    QContextMenuEvent::Reason reason;
    QPoint place;
    QPoint globalPlace;
  };

  explicit ContextMenuRequests(QWidget& control) : control_(control) {
    control_.installEventFilter(this);
  }
  ContextMenuRequests(const ContextMenuRequests&) = delete;
  ContextMenuRequests(ContextMenuRequests&&) = delete;
  ContextMenuRequests& operator=(const ContextMenuRequests&) = delete;
  ContextMenuRequests& operator=(ContextMenuRequests&&) = delete;
  ~ContextMenuRequests() override { control_.removeEventFilter(this); }

  [[nodiscard]] const QList<Request>& Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* request = dynamic_cast<QContextMenuEvent*>(event);
    if (request == nullptr) {
      return QObject::eventFilter(watched, event);
    }
    seen_.append({request->reason(), request->pos(), request->globalPos()});
    return true;
  }

 private:
  QWidget& control_;
  QList<Request> seen_;
};

class Form1Test : public WatchedDialogsTest {
  Q_OBJECT

 private slots:
  void window_has_its_caption_and_client_size() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QCOMPARE(form.windowTitle(), QStringLiteral(DEGREES_CAPTION));
    // Where Qt draws the title bar, the window opens as wide as its whole caption needs there
    // (form1_title_bar_test looks at it); the client area's height and minimum stay.
    const int wholeCaption = ClientWidthForWholeTitle(*form.windowHandle(), form.windowTitle());
    QCOMPARE(form.size(), QSize(std::max(kExpectedClientSize.width(), wholeCaption),
                                kExpectedClientSize.height()));
    QVERIFY(form.findChildren<QMenuBar*>().isEmpty());
    QVERIFY(form.findChildren<QStatusBar*>().isEmpty());
    QVERIFY(form.minimumSize() != form.maximumSize());
  }

  // The window's built-in icon is made from the installed PNG icons at build time; a channel or
  // premultiplication mix-up there would show a wrongly coloured icon.
  void window_icon_is_the_installed_icon_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64}) {
      QTest::newRow(QStringLiteral("%1x%1").arg(size).toLatin1().constData()) << size;
    }
  }

  // The window has its icon as soon as it is shown, painted or not: here it is shown minimised,
  // as a window manager's rule or a restored session starts it, and looked at before any event
  // (a paint among them) has run. On X11 the server holds the icon for the task switcher too.
  void window_icon_is_the_installed_icon() {
    QFETCH(int, size);
    Form1 form(QLocale::c());
    form.setWindowState(Qt::WindowMinimized);
    form.show();
    QVERIFY(form.windowHandle() != nullptr);
    const QIcon icon = form.windowHandle()->icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(size).toImage();
    const QImage installed(
        QStringLiteral(DEGREES_ICON_DIR "/%1x%1/apps/" DEGREES_APP_ID ".png").arg(size), "PNG");
    QVERIFY(!installed.isNull());
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
      QProcess xprop;
      xprop.start(
          QStringLiteral(DEGREES_XPROP),
          {QStringLiteral("-id"), QString::number(form.winId()), QStringLiteral("_NET_WM_ICON")});
      QVERIFY(xprop.waitForFinished());
      const QString property = QString::fromUtf8(xprop.readAllStandardOutput());
      QVERIFY2(property.contains(QStringLiteral("Icon (%1 x %1):").arg(size)),
               qPrintable(property));
    }
  }

  void control_is_placed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    for (const ExpectedControl& control : kExpectedControls) {
      QTest::newRow(control.name) << control.name << control.className << control.caption
                                  << control.place;
    }
  }

  void control_is_placed() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    auto* control = Find<QWidget>(form, name);
    QVERIFY(control != nullptr);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisible());
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QCOMPARE(label->text(), caption);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
      QCOMPARE(button->text(), caption);
    } else {
      QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), caption);
    }
  }

  // The table above is the whole window: a control it does not name fails here.
  void every_control_is_in_the_table() {
    Form1 form(QLocale::c());
    QStringList shown;
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isWindow()) {
        shown.append(control->objectName());
      }
    }
    QStringList expected;
    for (const ExpectedControl& control : kExpectedControls) {
      expected.append(QString::fromLatin1(control.name));
    }
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
  }

  void controls_stay_put_when_the_window_is_resized() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QList<QRect> before;
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
      before.append(control->geometry());
    }

    form.resize(600, 500);
    QVERIFY(QTest::qWaitFor([&] { return form.size() == QSize(600, 500); }));

    for (qsizetype i = 0; i < controls.size(); ++i) {
      QCOMPARE(controls[i]->geometry(), before[i]);
    }
  }

  // The window can grow, but never shrink past the client area its controls fill.
  void window_cannot_be_made_smaller_than_its_client_area() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    // The minimum size is what the window manager is told, too.
    QCOMPARE(form.minimumSize(), kExpectedClientSize);
    const int width = kExpectedClientSize.width();
    const int height = kExpectedClientSize.height();
    for (const QSize smaller :
         {QSize(100, 100), QSize(1, 1), QSize(width - 1, height), QSize(width, height - 1)}) {
      form.resize(smaller);
      QCOMPARE(form.size(), kExpectedClientSize);
    }
  }

  void controls_stand_apart_inside_the_client_area_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left_to_right") << Qt::LeftToRight;
    QTest::newRow("right_to_left") << Qt::RightToLeft;
  }

  // However the places are written, the user sees every control whole, none on another.
  void controls_stand_apart_inside_the_client_area() {
    QFETCH(Qt::LayoutDirection, direction);
    Form1 form(QLocale::c());
    form.setLayoutDirection(direction);
    QVERIFY(ShowActive(form));

    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
      const QWidget* control = controls[i];
      QVERIFY2(form.rect().contains(control->geometry()),
               qPrintable(control->objectName() + " is not inside the client area"));
      for (qsizetype j = i + 1; j < controls.size(); ++j) {
        QVERIFY2(!control->geometry().intersects(controls[j]->geometry()),
                 qPrintable(control->objectName() + " overlaps " + controls[j]->objectName()));
      }
    }
  }

  void each_convert_stands_beside_its_box_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left_to_right_box_then_convert") << Qt::LeftToRight;
    QTest::newRow("right_to_left_convert_then_box") << Qt::RightToLeft;
  }

  // Each box has one button on its line, its Convert, level with it and after it in the
  // direction the session reads; no button stands beside two boxes.
  void each_convert_stands_beside_its_box() {
    QFETCH(Qt::LayoutDirection, direction);
    Form1 form(QLocale::c());
    form.setLayoutDirection(direction);
    QVERIFY(ShowActive(form));
    const QList<QLineEdit*> boxes = form.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    const auto onTheLineOf = [](const QWidget* control, const auto& others) {
      QList<const QWidget*> found;
      for (const QWidget* other : others) {
        if (OnOneLine(other->geometry(), control->geometry())) {
          found.append(other);
        }
      }
      return found;
    };

    QVERIFY(!boxes.isEmpty());
    for (const QLineEdit* box : boxes) {
      const QList<const QWidget*> beside = onTheLineOf(box, buttons);
      QVERIFY2(beside.size() == 1, qPrintable(QStringLiteral("%1 has %2 buttons on its line")
                                                  .arg(box->objectName())
                                                  .arg(beside.size())));
      const QRect place = box->geometry();
      const QRect convert = beside.front()->geometry();
      QVERIFY2(direction == Qt::LeftToRight ? place.right() < convert.left()
                                            : convert.right() < place.left(),
               qPrintable(beside.front()->objectName() + " does not follow " + box->objectName()));
      QVERIFY2(qAbs(place.center().y() - convert.center().y()) <= 1,
               qPrintable(beside.front()->objectName() + " is not level with its box"));
    }
    for (const QPushButton* button : buttons) {
      QVERIFY2(onTheLineOf(button, boxes).size() <= 1,
               qPrintable(button->objectName() + " stands beside two boxes"));
    }
  }

  // In a right-to-left session every place is mirrored across the client area and stays at the
  // same distance from its right edge; boxes start their text at the right. Keys are unchanged.
  void right_to_left_session_mirrors_every_place() {
    const RightToLeftSession session;
    Form1 form(QLocale(QLocale::Persian, QLocale::Iran));
    QVERIFY(ShowActive(form));
    QCOMPARE(form.layoutDirection(), Qt::RightToLeft);

    const auto mirrored = [](const QRect& place, int width) {
      return QRect(width - place.x() - place.width(), place.y(), place.width(), place.height());
    };
    for (const int width : {kExpectedClientSize.width(), 400}) {
      form.resize(width, kExpectedClientSize.height());
      QVERIFY(QTest::qWaitFor([&] { return form.width() == width; }));
      for (const ExpectedControl& control : kExpectedControls) {
        QCOMPARE(Find<QWidget>(form, control.name)->geometry(), mirrored(control.place, width));
      }
    }
    // Typed digits and the captions keep to the right of their controls.
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) {
      box->setText(QStringLiteral("37"));
    }
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (qobject_cast<QPushButton*>(control) == nullptr) {
        const QRect text = TextInk(*control);
        QVERIFY2(!text.isEmpty() && control->width() - 1 - text.right() < text.left(),
                 qPrintable(control->objectName()));
      }
    }
  }

  // A window told to turn right-to-left after it was made moves its controls too.
  void window_turned_right_to_left_moves_its_controls() {
    Form1 form(QLocale::c());
    form.setLayoutDirection(Qt::RightToLeft);
    const QRect place = kExpectedControls.front().place;
    QCOMPARE(Find<QWidget>(form, kExpectedControls.front().name)->geometry().x(),
             kExpectedClientSize.width() - place.x() - place.width());
    form.setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(Find<QWidget>(form, kExpectedControls.front().name)->geometry(), place);
  }

  void focus_starts_in_the_celsius_box() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, "Text1"));
  }

  void tab_cycles_through_boxes_and_buttons_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("visited");

    const QStringList forward{"Text3", "Command1", "Command2", "Command3", "Text1"};
    const QStringList backward{"Command3", "Command2", "Command1", "Text3", "Text1"};
    QTest::newRow("tab") << int(Qt::Key_Tab) << Qt::LeftToRight << forward;
    QTest::newRow("shift_tab") << int(Qt::Key_Backtab) << Qt::LeftToRight << backward;
    QTest::newRow("tab_right_to_left") << int(Qt::Key_Tab) << Qt::RightToLeft << forward;
    QTest::newRow("shift_tab_right_to_left") << int(Qt::Key_Backtab) << Qt::RightToLeft << backward;
  }

  void tab_cycles_through_boxes_and_buttons() {
    QFETCH(int, key);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, visited);
    Form1 form(QLocale::c());
    form.setLayoutDirection(direction);
    QVERIFY(ShowActive(form));

    QStringList actual;
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      actual.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(actual, visited);
  }

  void labels_take_no_focus_and_no_button_is_the_default() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    for (const QLabel* label : form.findChildren<QLabel*>()) {
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
      QVERIFY(!label->text().contains('&'));
    }
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(),
             std::count_if(kExpectedControls.begin(), kExpectedControls.end(), IsButton));
    for (const QPushButton* button : buttons) {
      QVERIFY(!button->isDefault());
      QVERIFY(!button->text().contains('&'));
      QVERIFY(button->shortcut().isEmpty());
    }
  }

  void enter_or_escape_in_a_box_clicks_nothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");

    const QList<std::pair<const char*, Qt::Key>> keys{
        {"return", Qt::Key_Return}, {"keypad_enter", Qt::Key_Enter}, {"escape", Qt::Key_Escape}};
    for (const ControlDescription& row : kForm1Controls) {
      if (row.kind == ControlKind::Box) {
        for (const auto& [name, key] : keys) {
          QTest::newRow(QStringLiteral("%1_in_%2").arg(name, row.name).toLatin1().constData())
              << row.name << int(key);
        }
      }
    }
  }

  void enter_or_escape_in_a_box_clicks_nothing() {
    QFETCH(QString, box);
    QFETCH(int, key);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QVERIFY2(FillEveryBox(form), "tests/expected_answers.h has no text for every box");

    auto* control = Find<QLineEdit>(form, box);
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));

    QCOMPARE(Watcher().Take().size(), 0);
    QCOMPARE(form.TextPosition(), QPoint(0, 0));
    QCOMPARE(BoxTexts(form), FilledTexts());
  }

  void context_menu_key_opens_the_boxs_menu_at_its_caret_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");

    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    for (const ControlDescription& row : kForm1Controls) {
      if (row.kind == ControlKind::Box) {
        QTest::newRow(QStringLiteral("shift_f10_in_%1").arg(row.name).toLatin1().constData())
            << row.name << shift << true;
      }
    }
    QTest::newRow("f10_alone_opens_nothing") << "Text1" << Qt::KeyboardModifiers() << false;
    QTest::newRow("ctrl_shift_f10_opens_nothing")
        << "Text1" << (shift | Qt::ControlModifier) << false;
  }

  // Shift+F10 asks the box that has the keyboard for its menu at the caret, as the Menu key does.
  // The request is caught here: a Wayland compositor pops a menu up only after its own input,
  // which a test's keys are not (tests/program/context-menu-keys opens the real menu).
  void context_menu_key_opens_the_boxs_menu_at_its_caret() {
    QFETCH(QString, box);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    auto* control = Find<QLineEdit>(form, box);
    control->setFocus();
    QTest::keyClicks(control, QStringLiteral("37.5"));
    const QPoint caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    const ContextMenuRequests requests(*control);

    QTest::keyClick(form.windowHandle(), Qt::Key_F10, modifiers);

    QCOMPARE(requests.Seen().size(), opens ? 1 : 0);
    if (opens) {
      QCOMPARE(requests.Seen().front().reason, QContextMenuEvent::Keyboard);
      QCOMPARE(requests.Seen().front().place, caret);
      QCOMPARE(requests.Seen().front().globalPlace, control->mapToGlobal(caret));
    }
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(control->text(), QStringLiteral("37.5"));
  }

  void button_is_clicked_by_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<Action>("action");

    for (const ControlDescription& row : kForm1Controls) {
      if (row.kind == ControlKind::Button) {
        for (const auto& [how, action] : kWaysToClick) {
          QTest::newRow(QStringLiteral("%1_by_%2").arg(row.name, how).toLatin1().constData())
              << row.name << action;
        }
      }
    }
  }

  // Every button, however it is pressed, does what the user sees it stand for: a Convert
  // converts the box beside it, whatever the other boxes hold, and Clear, beside no box, empties
  // every box.
  void button_is_clicked_by() {
    QFETCH(QString, button);
    QFETCH(Action, action);
    const ExpectedControl* shown = FindExpected(button.toStdString());
    QVERIFY2(shown != nullptr, "tests/window/expected_window.h does not show the button");
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QVERIFY2(FillEveryBox(form), "tests/expected_answers.h has no text for every box");

    action(Find<QPushButton>(form, button));

    const QList<SeenDialog> dialogs = Watcher().Take();
    const std::vector<const ExpectedControl*> beside = BoxesBeside(*shown);
    QVERIFY2(beside.size() <= 1,
             "tests/window/expected_window.h shows the button beside two boxes");
    if (beside.empty()) {
      QCOMPARE(dialogs.size(), 0);
      QCOMPARE(BoxTexts(form), QStringList(kEveryBox.size(), QString()));
      QCOMPARE(form.TextPosition(), QPoint(0, 0));
      return;
    }
    const std::optional<Box> converted = BoxNamed(beside.front()->name);
    QVERIFY(converted.has_value());
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, FromUtf8(kAnswerTitle));
    QCOMPARE(dialogs[0].text, FromUtf8(FindExpectedAnswer(*converted)->answer));
    QCOMPARE(form.TextPosition(), QPoint(0, form.fontMetrics().height() * 15));
    QCOMPARE(BoxTexts(form), FilledTexts());
  }

  void convert_with_its_box_empty_ignores_every_other_box_data() {
    QTest::addColumn<QString>("button");

    for (const ExpectedControl& control : kExpectedControls) {
      if (IsButton(control) && !BoxesBeside(control).empty()) {
        QTest::newRow(control.name) << control.name;
      }
    }
  }

  void convert_with_its_box_empty_ignores_every_other_box() {
    QFETCH(QString, button);
    const std::vector<const ExpectedControl*> beside =
        BoxesBeside(*FindExpected(button.toStdString()));
    QVERIFY2(beside.size() == 1,
             "tests/window/expected_window.h shows the button beside two boxes");
    const std::optional<Box> emptied = BoxNamed(beside.front()->name);
    QVERIFY(emptied.has_value());
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QVERIFY2(FillEveryBox(form, emptied), "tests/expected_answers.h has no text for every box");

    QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton);

    const QList<SeenDialog> dialogs = Watcher().Take();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, FromUtf8(kErrorTitle));
    QCOMPARE(dialogs[0].text, FromUtf8(kErrorPrompt));
    QCOMPARE(BoxTexts(form), FilledTexts(emptied));
  }

  void dialog_shows_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    const QLocale bengali(QLocale::Bengali, QLocale::Bangladesh);
    const QString answer = FromUtf8(kAnswerTitle);
    const QString error = FromUtf8(kErrorTitle);
    const QString notANumber = FromUtf8(kErrorPrompt);
    const QString fahrenheit = FromUtf8(kFahrenheitSuffix);
    const QString celsius = FromUtf8(kCelsiusSuffix);
    QTest::newRow("german_comma_fahrenheit") << german << "Text3"
                                             << "98,6" << answer << "37" + celsius;
    QTest::newRow("german_comma_in_the_answer") << german << "Text1"
                                                << "-273,15" << answer << "-459,67" + fahrenheit;
    QTest::newRow("german_full_stop_is_not_a_number") << german << "Text3"
                                                      << "98.6" << error << notANumber;
    QTest::newRow("persian_own_digits_and_separator")
        << persian << "Text1" << QString::fromUtf8("\u06F3\u06F7\u066B\u06F5") << answer
        << QString::fromUtf8("\u06F9\u06F9\u066B\u06F5") + fahrenheit;
    QTest::newRow("persian_minus_sign")
        << persian << "Text3"
        << "-40" << answer << QString::fromUtf8("\u200E\u2212\u06F4\u06F0") + celsius;
    QTest::newRow("bengali_own_digits")
        << bengali << "Text1" << QString::fromUtf8("\u09E9\u09ED") << answer
        << QString::fromUtf8("\u09EF\u09EE.\u09EC") + fahrenheit;
  }

  // What the procedure asks for reaches the dialog as it is: its title and its text, in the
  // locale the window was given, and the boxes keep what was typed.
  void dialog_shows() {
    QFETCH(QLocale, locale);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    const ExpectedControl* convert = ConvertBeside(box.toStdString());
    QVERIFY2(convert != nullptr,
             "tests/window/expected_window.h shows not one button beside the box");
    Form1 form(locale);
    QVERIFY(ShowActive(form));
    TypeText(Find<QLineEdit>(form, box), typed);

    QTest::mouseClick(Find<QPushButton>(form, convert->name), Qt::LeftButton);

    const QList<SeenDialog> dialogs = Watcher().Take();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, title);
    QCOMPARE(dialogs[0].text, prompt);
    QStringList texts(kEveryBox.size(), QString());
    texts[static_cast<qsizetype>(BoxNamed(box.toStdString()).value())] = typed;
    QCOMPARE(BoxTexts(form), texts);
  }

  // Answers and errors come in the same dialog: a modal message box with the text as plain
  // text, no icon and one OK, which Enter and Escape press, read by screen readers as an alert.
  void dialog_is_a_plain_message_box_with_one_ok_data() {
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");

    const ExpectedAnswer* celsius = FindExpectedAnswer(Box::Text1);
    QVERIFY(celsius != nullptr);
    QTest::newRow("answer") << FromUtf8(celsius->typed) << FromUtf8(kAnswerTitle)
                            << FromUtf8(celsius->answer);
    QTest::newRow("error") << "abc" << FromUtf8(kErrorTitle) << FromUtf8(kErrorPrompt);
  }

  void dialog_is_a_plain_message_box_with_one_ok() {
    QFETCH(QString, text1);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, text1.toStdString());
    MessageBoxLook dialog;
    Watcher().SetInside([&dialog](QMessageBox& box) { dialog = LookAt(box); });

    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);

    QCOMPARE(Watcher().Take().size(), 1);
    QCOMPARE(dialog.title, title);
    QCOMPARE(dialog.text, prompt);
    QCOMPARE(dialog.textFormat, Qt::PlainText);
    QCOMPARE(dialog.icon, QMessageBox::NoIcon);
    QCOMPARE(dialog.buttonTexts, QStringList{QStringLiteral("OK")});
    QCOMPARE(dialog.buttonRoles, QList<QMessageBox::ButtonRole>{QMessageBox::AcceptRole});
    QVERIFY(dialog.firstButtonIsDefault);
    QVERIFY(dialog.firstButtonIsEscape);
    QVERIFY(dialog.isModal);
    QVERIFY(dialog.textInteraction.testFlag(Qt::TextSelectableByMouse));
    QCOMPARE(dialog.accessibleRole, QAccessible::AlertMessage);
    QCOMPARE(dialog.accessibleName, title);
    QVERIFY(dialog.accessibleChildNames.contains(prompt));
  }

  void codes_stand_one_under_the_other_down_the_left_margin() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");
    command1->setFocus();  // as the clicks will leave it
    const QImage blank = Snapshot(form);

    for (int i = 0; i < 3; ++i) {
      QTest::mouseClick(command1, Qt::LeftButton);
    }
    QCOMPARE(Watcher().Take().size(), 3);
    // The keyboard comes back to the button once the dialog has gone.
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == command1; }));
    QVERIFY(QTest::qWaitFor([&] { return form.isActiveWindow(); }));

    const int lineHeight = form.fontMetrics().height();
    QVERIFY(lineHeight > 0);
    QCOMPARE(form.TextPosition(), QPoint(0, 3 * lineHeight * 15));
    const QImage printed = Snapshot(form);
    QRect allInk;
    for (int line = 0; line < 3; ++line) {
      const QRect band(0, line * lineHeight, form.width(), lineHeight);
      const QRect ink = InkBounds(printed, form, band.intersected(QRect(0, 0, 24, form.height())));
      QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("no code on line %1").arg(line)));
      allInk |= ink;
    }
    QVERIFY(InkBounds(printed, form, QRect(0, 3 * lineHeight, 24, lineHeight)).isEmpty());
    QVERIFY2(allInk.left() < 4 && allInk.top() < lineHeight, "the first code is not top-left");
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY(control->isWindow() || !allInk.intersects(control->geometry()));
    }
    // Nothing but the margin changed: every control looks as it did.
    const QRect controls(24, 0, form.width() - 24, form.height());
    QCOMPARE(printed.copy(controls), blank.copy(controls));
  }

  // Codes are drawn from texts kept by code; many different codes must not mix them up. Each
  // line must look as the same code does printed alone in a new window.
  void each_printed_code_shows_its_own_number() {
    Form1 form(QLocale::c());
    constexpr int kDifferentCodes = 150;
    const int lineHeight = form.fontMetrics().height();
    // Taller than any screen: never shown, so that no compositor cuts it to its output, and
    // painted into the snapshot alone.
    form.resize(form.width(), 2 * kDifferentCodes * lineHeight);
    for (int pass = 0; pass < 2; ++pass) {
      for (ResultCode code = 0; code < kDifferentCodes; ++code) {
        form.PrintCode(code);
      }
    }
    const auto marginLine = [lineHeight](const QImage& image, int index) {
      const qreal scale = image.devicePixelRatio();
      return image.copy(
          QRectF(0, index * lineHeight * scale, 24 * scale, lineHeight * scale).toRect());
    };
    const QImage printed = Snapshot(form);
    for (ResultCode code = 0; code < kDifferentCodes; ++code) {
      Form1 alone(QLocale::c());
      alone.PrintCode(code);
      const QImage expected = marginLine(Snapshot(alone), 0);
      QVERIFY2(marginLine(printed, code) == expected, qPrintable(QString::number(code)));
      QVERIFY2(marginLine(printed, code + kDifferentCodes) == expected,
               qPrintable(QString::number(code)));
    }
  }

  void clear_leaves_printed_codes_and_the_text_position() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "100");
    auto* command1 = Find<QPushButton>(form, "Command1");
    QTest::mouseClick(command1, Qt::LeftButton);
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(Watcher().Take().size(), 2);
    const int lineHeight = form.fontMetrics().height();
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));
    const QRect margin(0, 0, 24, form.height());
    const QImage before = Snapshot(form).copy(margin);

    QVERIFY2(FillEveryBox(form), "tests/expected_answers.h has no text for every box");
    QTest::mouseClick(Find<QPushButton>(form, "Command3"), Qt::LeftButton);

    QCOMPARE(Watcher().Take().size(), 0);
    QCOMPARE(BoxTexts(form), QStringList(kEveryBox.size(), QString()));
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));
    QCOMPARE(Snapshot(form).copy(margin), before);

    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(Watcher().Take().size(), 1);
    QCOMPARE(form.TextPosition(), QPoint(0, 3 * lineHeight * 15));
  }

  void clear_with_empty_boxes_changes_nothing_visible() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    auto* command3 = Find<QPushButton>(form, "Command3");
    command3->setFocus();
    const QImage before = Snapshot(form);

    QTest::keyClick(command3, Qt::Key_Space);

    QCOMPARE(Watcher().Take().size(), 0);
    QCOMPARE(Snapshot(form), before);
    QCOMPARE(form.TextPosition(), QPoint(0, 0));
  }

  void printed_codes_survive_a_repaint() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    form.SetBoxText(Box::Text1, "0");
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(form, "Command1"), Qt::LeftButton);
    QCOMPARE(Watcher().Take().size(), 2);
    const int lineHeight = form.fontMetrics().height();
    QCOMPARE(form.TextPosition(), QPoint(0, 2 * lineHeight * 15));

    // Minimise and restore, then cover the margin with another window and take it away.
    form.showMinimized();
    form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget cover;
    cover.setGeometry(QRect(form.mapToGlobal(QPoint(0, 0)), QSize(60, 60)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    cover.hide();
    form.resize(300, 300);
    form.repaint();

    const QImage screen = form.screen()->grabWindow(form.winId()).toImage();
    const QImage painted = screen.isNull() ? Snapshot(form) : screen;
    for (int line = 0; line < 2; ++line) {
      QVERIFY(!InkBounds(painted, form, QRect(0, line * lineHeight, 24, lineHeight)).isEmpty());
    }
  }

  void typed_text_is_read_whole_and_untrimmed_data() {
    QTest::addColumn<int>("box");
    for (const Box box : kEveryBox) {
      QTest::newRow(kForm1Controls.at(kBoxRows.at(static_cast<std::size_t>(box))).name)
          << static_cast<int>(box);
    }
  }

  // Each box is read whole, and only the box asked for.
  void typed_text_is_read_whole_and_untrimmed() {
    QFETCH(int, box);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    const QString name =
        QString::fromLatin1(kForm1Controls.at(kBoxRows.at(static_cast<std::size_t>(box))).name);

    QTest::keyClicks(Find<QLineEdit>(form, name), QStringLiteral("  98.6 °C "));

    QStringList texts(kEveryBox.size(), QString());
    texts[box] = QStringLiteral("  98.6 °C ");
    QCOMPARE(BoxTexts(form), texts);
  }

  void controls_are_named_for_screen_readers_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    for (const ExpectedControl& control : kExpectedControls) {
      QTest::newRow(control.name) << control.name << control.accessibleName
                                  << control.accessibleDescription;
    }
  }

  void controls_are_named_for_screen_readers() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));

    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Find<QWidget>(form, control));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
  }

  // A screen reader tells every control that takes the keyboard from every other by its name
  // alone, and a button's name begins with the caption a user sees, so that a user who says what
  // they see (voice control) reaches it.
  void controls_that_take_the_keyboard_have_names_of_their_own() {
    Form1 form(QLocale::c());
    QStringList names;
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->focusPolicy() == Qt::NoFocus) {
        continue;
      }
      const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
      QVERIFY2(!names.contains(name), qPrintable(name));
      names.append(name);
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        QVERIFY2(name.startsWith(button->text()), qPrintable(name));
      }
    }
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1Test>(argc, argv);
}
#include "form1_test.moc"
