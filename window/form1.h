#pragma once

#include <QLocale>
#include <QPoint>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/number_symbols.h"
#include "conversion/window_services.h"
#include "window/form1_accessible.h"
#include "window/message_dialogs.h"
#include "window/printed_codes.h"
#include "window/twips.h"

class QLineEdit;
class QEvent;
class QPaintEvent;
class QResizeEvent;

namespace degrees {

// The program's one window, built from kForm1Controls at places in twips that grow with a large
// desktop font. Its buttons run the command procedures, which reach it back through
// WindowServices; its printed codes stand down the margin its text starts from.
class Form1 final : public QWidget, public WindowServices, public CodePrintingWindow {
  Q_OBJECT

 public:
  // Numbers in the boxes and the answers are read and written as `locale` writes them.
  explicit Form1(const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);
  Form1(const Form1&) = delete;
  Form1(Form1&&) = delete;
  Form1& operator=(const Form1&) = delete;
  Form1& operator=(Form1&&) = delete;
  // On Wayland a window that is still shown goes as its dialogs do (desktop/wayland_frames.h).
  ~Form1() override;

  [[nodiscard]] std::string GetBoxText(Box box) override;
  void SetBoxText(Box box, std::string_view text) override;
  ResultCode ShowMessage(std::string_view prompt, std::string_view title) override;
  void PrintCode(ResultCode code) override;

  // Where the next code will be written, in twips from the client area's top-left corner: the
  // top-left corner of its line, or the top-right one where the window lays out right to left.
  [[nodiscard]] QPoint TextPosition() const;
  [[nodiscard]] const PrintedCodes& Codes() const override { return printedCodes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  [[nodiscard]] QLineEdit* BoxControl(Box box) const;
  // Puts each control at its described place, and its text at its leading edge, mirrored in a
  // right-to-left session.
  void PlaceControls();
  // Closes the window, which ends the program, once another client has destroyed its native
  // window and no dialog is up: a dialog that is up stays for the user to close.
  void CloseIfDestroyedByOthers();

  // Twips to pixels, for this window's font.
  TwipsMapping twips_;
  // The controls of kForm1Controls (form1_description.h), row by row. A vector, so that this
  // header, which every window test reads, leaves the table to the files that use it.
  const std::vector<QWidget*> controls_;
  // How the locale writes numbers, read once when the window is built.
  const NumberSymbols numberSymbols_;
  // In the locale's digits, a line of the window's font apart, fixed when the window is built.
  PrintedCodes printedCodes_;
  // Each message in a dialog of its own.
  MessageDialogs dialogs_;
  // Another X11 client has destroyed the native window (desktop/destroyed_by_others.h).
  bool destroyedByOthers_ = false;
};

}  // namespace degrees
