#pragma once

namespace degrees {

class Form1;

// Makes assistive technologies see each Form1 as its controls followed by its printed codes, one
// static text a code, in print order, each at the place it is drawn. Nothing is built for a
// window no assistive technology asks about. Safe to call again.
void InstallForm1Accessibility();

// Tells the assistive technologies listening, if any, that the code on `line` has appeared, and
// from Qt 6.8 on asks them to say it, once, politely.
void AnnouncePrintedCode(Form1& form, int line);

}  // namespace degrees
