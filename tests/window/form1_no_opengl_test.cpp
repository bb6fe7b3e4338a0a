#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMargins>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVersionNumber>
#include <QWindow>

#include "dialog_watcher.h"
#include "window/desktop/application.h"
#include "window/form1.h"
#include "window_fixture.h"

namespace degrees::test {
namespace {

// The files of an OpenGL driver that the process has mapped: a vendor library of libglvnd
// (libEGL_mesa, libGLX_nvidia, ...), a DRI driver, Mesa's buffer manager gbm, and LLVM, which
// Mesa's software drivers compile with. libglvnd's own dispatch libraries (libEGL, libGLX,
// libOpenGL), which Qt's GUI library links, load no driver until asked to.
QStringList MappedGlDrivers() {
  static const QRegularExpression kDriver(
      QStringLiteral(R"(/lib(EGL|GLX)_[^/]+$|_dri\.so$|/libgbm\.so|/libLLVM)"));
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return {QStringLiteral("(/proc/self/maps cannot be read)")};
  }
  QStringList drivers;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QString file = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    if (line.contains('/') && kDriver.match(file).hasMatch() && !drivers.contains(file)) {
      drivers.append(file);
    }
  }
  return drivers;
}

}  // namespace

// The window paints in software, and so does its dialog: no OpenGL driver is loaded for them,
// wherever the program runs as it starts for a user.
class Form1NoOpenGlTest : public WatchedDialogsTest {
  Q_OBJECT

 private slots:
  void maps_no_gl_driver_after_the_window_and_a_dialog() {
    Form1 form;
    QVERIFY(ShowActive(form));
    // Qt's Wayland plugin before 6.5 draws a title bar of its own, where the compositor leaves
    // it to the window (GNOME's mutter), with its OpenGL stack.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        QLibraryInfo::version() < QVersionNumber(6, 5) &&
        form.windowHandle()->frameMargins() != QMargins()) {
      QSKIP("Qt older than 6.5 draws the window's own title bar here, with OpenGL");
    }

    QTest::mouseClick(Find<QPushButton>(form, QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(Watcher().Take().size(), 1);

    const QStringList drivers = MappedGlDrivers();
    QVERIFY2(drivers.isEmpty(), qPrintable(drivers.join(QStringLiteral(", "))));
  }
};

}  // namespace degrees::test

// The application as the program makes it, which is what decides how Qt draws title bars.
int main(int argc, char* argv[]) {
  const auto application = degrees::StartApplication();
  degrees::test::Form1NoOpenGlTest test;
  return degrees::Ended(QTest::qExec(&test, argc, argv));
}

#include "form1_no_opengl_test.moc"
