#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QtGlobal>
#include <cstddef>
#include <utility>
#include <vector>

#include "dialog_watcher.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// What an accessibility event said had appeared.
struct Announced {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
  // Its index among its parent's children.
  int index = -1;
};

std::vector<Announced> announced;
// What screen readers were asked to say, and how: politely or not.
std::vector<std::pair<QString, bool>> spoken;

void RecordCreation(QAccessibleEvent* event) {
  if (event == nullptr) {
    return;
  }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  if (const auto* announcement = dynamic_cast<QAccessibleAnnouncementEvent*>(event)) {
    spoken.emplace_back(announcement->message(),
                        announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite);
    return;
  }
#endif
  QAccessibleInterface* created = event->accessibleInterface();
  if (event->type() != QAccessible::ObjectCreated || created == nullptr) {
    return;
  }
  QAccessibleInterface* parent = created->parent();
  announced.push_back({created->role(), created->text(QAccessible::Name),
                       parent != nullptr ? parent->indexOfChild(created) : -1});
}

// Whether the test runs on a session bus of its own (DEGREES_PRIVATE_SESSION_BUS), never a
// developer's desktop session, and on a platform where Qt's accessibility bridge runs.
bool HasAccessibilityBusOfItsOwn() {
  return qEnvironmentVariableIsSet("DEGREES_PRIVATE_SESSION_BUS") &&
         QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Turns accessibility on for the session, as a screen reader does on start, which starts the
// accessibility bus; Qt's bridge then turns on. IsEnabled is the switch every at-spi2-core has:
// newer ones no longer have ScreenReaderEnabled.
bool TurnOnScreenReader() {
  QDBusMessage set = QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
  set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
      << QVariant::fromValue(QDBusVariant(true));
  const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
  return reply.type() == QDBusMessage::ReplyMessage &&
         QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

// The window's accessible children, as a screen reader walks them.
QList<QAccessibleInterface*> ChildrenOf(QWidget& window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  QList<QAccessibleInterface*> children;
  for (int i = 0; accessible != nullptr && i < accessible->childCount(); ++i) {
    children.append(accessible->child(i));
  }
  return children;
}

}  // namespace

class Form1AccessibleTest : public WatchedDialogsTest {
  Q_OBJECT

 private slots:
  void codes_follow_the_controls_as_static_texts_in_print_order() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    const QList<QAccessibleInterface*> before = ChildrenOf(form);

    QVERIFY(ConvertByClicks(form, Watcher(), 3));

    const QList<QAccessibleInterface*> after = ChildrenOf(form);
    QCOMPARE(after.size(), before.size() + 3);
    // The controls are as they were, the same interfaces in the same order.
    QCOMPARE(after.mid(0, before.size()), before);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    const QImage painted = Snapshot(form);
    const int lineHeight = form.fontMetrics().height();
    for (int line = 0; line < 3; ++line) {
      QAccessibleInterface* code = after[before.size() + line];
      QVERIFY(code != nullptr);
      QCOMPARE(code->role(), QAccessible::StaticText);
      QCOMPARE(code->text(QAccessible::Name), QStringLiteral("1"));
      QCOMPARE(code->parent(), window);
      QCOMPARE(window->indexOfChild(code), before.size() + line);
      // Its rectangle is where it is drawn: its ink, on its own line.
      const QRect rect(form.mapFromGlobal(code->rect().topLeft()), code->rect().size());
      const QRect band(0, line * lineHeight, form.width(), lineHeight);
      QVERIFY(band.contains(rect));
      const QRect ink = InkBounds(painted, form, band.intersected(QRect(0, 0, 24, form.height())));
      QVERIFY(!ink.isEmpty());
      QVERIFY2(rect.contains(ink), qPrintable(QStringLiteral("line %1").arg(line)));
      QVERIFY(!code->state().invisible);
      QVERIFY(!code->state().offscreen);
      // A screen reader's pointer over the code finds it.
      QCOMPARE(window->childAt(code->rect().center().x(), code->rect().center().y()), code);
    }
  }

  void each_new_code_is_announced() {
    Form1 form(QLocale(QLocale::Persian, QLocale::Iran));
    QVERIFY(ShowActive(form));
    if (!HasAccessibilityBusOfItsOwn()) {
      QSKIP("no accessibility bus of the test's own, or no bridge on this platform");
    }
    QVERIFY2(TurnOnScreenReader(), "the accessibility bus did not turn Qt's bridge on");
    const int controls = QAccessible::queryAccessibleInterface(&form)->childCount();
    announced.clear();
    spoken.clear();
    QAccessible::installUpdateHandler(&RecordCreation);

    QVERIFY(ConvertByClicks(form, Watcher(), 3));

    QAccessible::installUpdateHandler(nullptr);
    std::vector<Announced> codes;
    for (const Announced& each : announced) {
      if (each.role == QAccessible::StaticText) {
        codes.push_back(each);
      }
    }
    QCOMPARE(codes.size(), std::size_t{3});
    for (int line = 0; line < 3; ++line) {
      const Announced& code = codes[static_cast<std::size_t>(line)];
      QCOMPARE(code.name, QString::fromUtf8("۱"));
      QCOMPARE(code.index, controls + line);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Each said once, politely, as it appears.
    QCOMPARE(spoken.size(), std::size_t{3});
    for (const auto& [message, polite] : spoken) {
      QCOMPARE(message, QString::fromUtf8("۱"));
      QVERIFY(polite);
    }
#else
    // Qt has no announcements to make.
    QVERIFY(spoken.empty());
#endif
  }

  // A screen reader asks the window on the screen for its title as it asks any application's
  // main window.
  void window_is_a_frame_named_by_its_caption() {
    Form1 form(QLocale::c());
    QVERIFY(ShowActive(form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
  }

  void boxes_read_whole_with_each_character_where_it_is_drawn_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Celsius, C") << QLocale::c() << QStringLiteral("Text1") << QStringLiteral("100");
    QTest::newRow("Fahrenheit, C")
        << QLocale::c() << QStringLiteral("Text3") << QStringLiteral("-40.5");
    QTest::newRow("Celsius, Persian digits, right to left")
        << QLocale(QLocale::Persian, QLocale::Iran) << QStringLiteral("Text1") << FromUtf8("۱۰۰");
  }

  // Whatever offset a screen reader asks at, a box's text is one run of attributes, the whole
  // text: a line built from the runs is the whole line. Each character is where it is painted,
  // and a point on it finds it.
  void boxes_read_whole_with_each_character_where_it_is_drawn() {
    QFETCH(const QLocale, locale);
    QFETCH(const QString, box);
    QFETCH(const QString, typed);
    Form1 form(locale);
    QVERIFY(ShowActive(form));
    auto* control = Find<QLineEdit>(form, box);
    QVERIFY(control != nullptr);
    control->setFocus();
    TypeText(control, typed);
    QCOMPARE(control->text(), typed);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), typed);
    QVERIFY(accessible->state().editable && accessible->state().selectableText);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QVERIFY(accessible->editableTextInterface() != nullptr);
    const int count = static_cast<int>(typed.size());
    QCOMPARE(text->characterCount(), count);
    QCOMPARE(text->text(0, count), typed);
    for (int offset = 0; offset <= count; ++offset) {
      int start = -1;
      int end = -1;
      QCOMPARE(text->attributes(offset, &start, &end), QString());
      QCOMPARE(std::pair(start, end), std::pair(0, count));
    }

    const QImage painted = Snapshot(form);
    const QRect boxRect(control->mapTo(&form, QPoint(0, 0)), control->size());
    QRect previous;
    for (int offset = 0; offset < count; ++offset) {
      const QRect global = text->characterRect(offset);
      const QRect rect(form.mapFromGlobal(global.topLeft()), global.size());
      const QString where = QStringLiteral("character %1 at %2,%3 %4x%5 in the box at %6,%7 %8x%9")
                                .arg(offset)
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())
                                .arg(boxRect.x())
                                .arg(boxRect.y())
                                .arg(boxRect.width())
                                .arg(boxRect.height());
      QVERIFY2(!rect.isEmpty() && boxRect.contains(rect), qPrintable(where));
      QVERIFY2(!InkBounds(painted, form, rect).isEmpty(), qPrintable(where));
      // Digits and signs run left to right whatever the box's direction.
      QVERIFY2(previous.isNull() || previous.right() < rect.left(), qPrintable(where));
      previous = rect;
      QCOMPARE(text->offsetAtPoint(QPoint(global.left() + 1, global.center().y())), offset);
    }

    // What a screen reader selects is selected, and what is selected it is told.
    text->setSelection(0, 1, count);
    QCOMPARE(control->selectedText(), typed.mid(1));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, count));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
  }

  // A code's interface goes with its window: nothing is left for a screen reader to reach.
  void codes_go_with_their_window() {
    QAccessible::Id codeId = 0;
    {
      Form1 form(QLocale::c());
      form.PrintCode(1);
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
      QAccessibleInterface* code = window->child(window->childCount() - 1);
      QVERIFY(code != nullptr);
      QCOMPARE(code->role(), QAccessible::StaticText);
      codeId = QAccessible::uniqueId(code);
      QCOMPARE(QAccessible::accessibleInterface(codeId), code);
    }
    QCOMPARE(QAccessible::accessibleInterface(codeId), nullptr);
  }
};

}  // namespace degrees::test

int main(int argc, char* argv[]) {
  return degrees::test::RunWindowTest<degrees::test::Form1AccessibleTest>(argc, argv);
}
#include "form1_accessible_test.moc"
