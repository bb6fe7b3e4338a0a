#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversion/conversion_direction.h"
#include "conversion/number_symbols.h"

namespace degrees {

// The answer text for a box text: the number read with the locale's `symbols`, converted by the
// direction's rule, written with the same symbols and followed by the direction's suffix.
// Fails, with no partial text, when the text is not a number (see ParseNumber) or the arithmetic
// raised invalid operation, division by zero or overflow, or gave a result that is not finite.
[[nodiscard]] std::optional<std::string> ConvertText(std::string_view text,
                                                     const ConversionDirection& direction,
                                                     const NumberSymbols& symbols);

}  // namespace degrees
