#pragma once

#include "conversion/number_symbols.h"
#include "conversion/window_services.h"

namespace degrees {

// Command1: converts the Celsius box and shows the answer, or the error dialog, then prints the
// code of the button that closed it, reading and writing numbers with the locale's `symbols`.
// Exactly one dialog and one printed code, whatever happens; no failure, of the conversion or of
// the window, reaches the caller. No box is written.
void ConvertToFahrenheit(WindowServices& window, const NumberSymbols& symbols) noexcept;

// Command2: the same for the Fahrenheit box.
void ConvertToCelsius(WindowServices& window, const NumberSymbols& symbols) noexcept;

// Command3: empties every box. Shows nothing and prints nothing.
void ClearBoxes(WindowServices& window);

}  // namespace degrees
