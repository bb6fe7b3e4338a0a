#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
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
