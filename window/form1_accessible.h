#pragma once

class QWidget;

namespace degrees {

class PrintedCodes;

// What the accessibility of a window needs from it beside its widget: the codes it has printed.
// Form1 is one.
class CodePrintingWindow {
 public:
  CodePrintingWindow() = default;
  CodePrintingWindow(const CodePrintingWindow&) = delete;
  CodePrintingWindow(CodePrintingWindow&&) = delete;
  CodePrintingWindow& operator=(const CodePrintingWindow&) = delete;
  CodePrintingWindow& operator=(CodePrintingWindow&&) = delete;
  virtual ~CodePrintingWindow() = default;

  // The codes printed so far.
  [[nodiscard]] virtual const PrintedCodes& Codes() const = 0;
};

// Makes assistive technologies see each widget that is a CodePrintingWindow as a frame, as an
// application's main window is, holding its controls followed by its printed codes, one static
// text a code, in print order, each at the place it is drawn; and each of its line edits as a box
// whose text is one run of attributes. Nothing is built for a window no assistive technology asks
// about. Call it before the window's controls are made; safe to call again.
void InstallForm1Accessibility();

// Tells the assistive technologies listening, if any, that the code on `line` of `window`, a
// CodePrintingWindow, has appeared, and from Qt 6.8 on asks them to say it, once, politely.
void AnnouncePrintedCode(QWidget& window, int line);

}  // namespace degrees
