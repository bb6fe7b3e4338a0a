#include "conversion/number_parsing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "conversion/unicode_text.h"

namespace degrees {
namespace {

// What a full-width input method types for the full stop, the plus and the minus sign.
constexpr std::string_view kFullWidthFullStop = "\uFF0E";
constexpr std::string_view kFullWidthPlus = "\uFF0B";
constexpr std::string_view kFullWidthMinus = "\uFF0D";
// What Chinese and Japanese input methods type by default for the full stop, and Japanese ones
// for the minus key: the ideographic full stop and the prolonged sound mark, and their
// half-width forms.
constexpr std::string_view kIdeographicFullStop = "\u3002";
constexpr std::string_view kHalfWidthIdeographicFullStop = "\uFF61";
constexpr std::string_view kProlongedSoundMark = "\u30FC";
constexpr std::string_view kHalfWidthProlongedSoundMark = "\uFF70";

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// The space and the ASCII controls, NUL and DEL among them: a box draws a control as nothing.
bool IsAsciiBlank(char c) { return (c >= '\0' && c <= ' ') || c == '\x7F'; }
// The bidi marks are format characters.
bool IsBlank(char32_t character) { return IsWhiteSpace(character) || IsControlOrFormat(character); }

// How many bytes the blank at the text's start, or at its end, takes; 0 when there is none. Plain
// comparisons come first: nearly every text is ASCII, and this runs on every conversion.
std::size_t BlankLength(std::string_view text, bool atEnd) {
  if (text.empty()) {
    return 0;
  }
  const char edge = atEnd ? text.back() : text.front();
  if (IsAsciiBlank(edge)) {
    return 1;
  }
  if (static_cast<unsigned char>(edge) < 0x80) {
    return 0;
  }
  const CodePoint blank = atEnd ? LastCodePoint(text) : FirstCodePoint(text);
  return IsBlank(blank.value) ? blank.length : 0;
}

// The text without the blanks around it.
std::string_view TrimBlanks(std::string_view text) {
  for (std::size_t length = BlankLength(text, false); length > 0;
       length = BlankLength(text, false)) {
    text.remove_prefix(length);
  }
  for (std::size_t length = BlankLength(text, true); length > 0; length = BlankLength(text, true)) {
    text.remove_suffix(length);
  }
  return text;
}

// The zero of the run of ten that `character` is a digit of: the locale's own digits first, since
// a locale may count from a zero of its own, then every script's.
std::optional<char32_t> ZeroOfDigit(char32_t character, const NumberSymbols& symbols) {
  const char32_t ownZero = symbols.ZeroDigit();
  if (character >= ownZero && character <= ownZero + 9) {
    return ownZero;
  }
  return DigitZeroOf(character);
}

// Matches a trimmed text against the grammar and writes it in the C form from_chars reads: ASCII
// digits, a full stop and no plus sign. One pass, straight into the caller's buffer: this is the
// hot path of every conversion.
class CFormWriter {
 public:
  CFormWriter(std::string_view text, const NumberSymbols& symbols, char* out)
      : text_(text), symbols_(symbols), out_(out) {}

  // The end of the C form in the buffer, or nullptr when the text is not a number.
  char* Write() {
    if (TakeSign()) {
      Put('-');
    }
    const std::size_t integerDigits = CopyDigits(true);
    std::size_t fractionDigits = 0;
    if (TakeSeparator()) {
      Put('.');
      fractionDigits = CopyDigits(false);
    }
    if (integerDigits + fractionDigits == 0) {
      return nullptr;
    }
    if (!text_.empty() && (text_.front() == 'e' || text_.front() == 'E')) {
      text_.remove_prefix(1);
      Put('e');
      exponentNegative_ = TakeSign();
      if (exponentNegative_) {
        Put('-');
      }
      if (CopyExponentDigits() == 0) {
        return nullptr;
      }
    }
    return text_.empty() && !mixedDigits_ ? out_ : nullptr;
  }

  // from_chars reports overflow and underflow alike as out of range. The decimal exponent of the
  // first significant digit tells them apart: it is negative only for a value below one.
  [[nodiscard]] bool IsBelowOne() const {
    if (!leadingExponent_) {
      return true;  // no significant digit: the value is zero
    }
    return *leadingExponent_ + (exponentNegative_ ? -exponent_ : exponent_) < 0;
  }

 private:
  // Takes a sign and the bidi marks around it; true for a minus sign. Takes nothing where the
  // text holds no sign.
  bool TakeSign() {
    // Nearly every number begins with a digit: no sign and no bidi mark to look for.
    if (text_.empty() || IsAsciiDigit(text_.front())) {
      return false;
    }
    std::string_view rest = SkipBidiMarksAt(text_);
    if (rest.empty()) {
      return false;
    }
    // The first byte decides before any longer comparison.
    const char first = rest.front();
    const std::string_view bareMinus = symbols_.BareMinusSign();
    bool negative = true;
    if (bareMinus.size() > 1 && first == bareMinus.front() && rest.starts_with(bareMinus)) {
      rest.remove_prefix(bareMinus.size());
    } else if (first == '-' || (bareMinus.size() == 1 && first == bareMinus.front())) {
      rest.remove_prefix(1);
    } else if (first == '\xE2' && rest.starts_with("\u2212")) {
      rest.remove_prefix(3);
    } else if (first == '+') {
      rest.remove_prefix(1);
      negative = false;
    } else if (first == '\xEF' && rest.starts_with(kFullWidthMinus)) {
      rest.remove_prefix(kFullWidthMinus.size());
    } else if (first == '\xEF' && rest.starts_with(kFullWidthPlus)) {
      rest.remove_prefix(kFullWidthPlus.size());
      negative = false;
    } else if (first == '\xE3' && rest.starts_with(kProlongedSoundMark)) {
      rest.remove_prefix(kProlongedSoundMark.size());
    } else if (first == '\xEF' && rest.starts_with(kHalfWidthProlongedSoundMark)) {
      rest.remove_prefix(kHalfWidthProlongedSoundMark.size());
    } else {
      return false;
    }
    text_ = SkipBidiMarksAt(rest);
    return negative;
  }

  // Bidi marks are never ASCII; an ASCII byte needs no closer look.
  static std::string_view SkipBidiMarksAt(std::string_view text) {
    if (text.empty() || static_cast<unsigned char>(text.front()) < 0x80) {
      return text;
    }
    return SkipBidiMarks(text);
  }

  bool TakeSeparator() {
    const std::string_view separator = symbols_.DecimalSeparator();
    if (!text_.empty() && text_.front() == separator.front() && text_.starts_with(separator)) {
      text_.remove_prefix(separator.size());
      return true;
    }
    if (symbols_.ReadsFullStopAsSeparator() && text_.starts_with('.')) {
      text_.remove_prefix(1);
      return true;
    }
    // What input methods type for the full stop, where a full stop is read.
    if (text_.empty() || static_cast<unsigned char>(text_.front()) < 0x80 ||
        (separator != "." && !symbols_.ReadsFullStopAsSeparator())) {
      return false;
    }
    constexpr std::array kInputMethodFullStops{kFullWidthFullStop, kIdeographicFullStop,
                                               kHalfWidthIdeographicFullStop};
    const auto* fullStop = std::ranges::find_if(
        kInputMethodFullStops, [this](std::string_view stop) { return text_.starts_with(stop); });
    if (fullStop == kInputMethodFullStops.end()) {
      return false;
    }
    text_.remove_prefix(fullStop->size());
    return true;
  }

  // The value of the digit the text begins with, of any script or the locale's own, taking it;
  // nothing, and nothing taken, where the text does not begin with a digit. A digit from
  // another run of ten than the number's earlier digits is taken too, and spoils the number.
  std::optional<int> TakeDigit() {
    if (text_.empty()) {
      return std::nullopt;
    }
    if (IsAsciiDigit(text_.front())) {
      const int value = text_.front() - '0';
      text_.remove_prefix(1);
      NoteDigitRun(U'0');
      return value;
    }
    if (static_cast<unsigned char>(text_.front()) < 0x80) {
      return std::nullopt;
    }
    const CodePoint first = FirstCodePoint(text_);
    const std::optional<char32_t> zero = ZeroOfDigit(first.value, symbols_);
    if (!zero) {
      return std::nullopt;
    }
    text_.remove_prefix(first.length);
    NoteDigitRun(*zero);
    return static_cast<int>(first.value - *zero);
  }

  void NoteDigitRun(char32_t zero) {
    if (!digitZero_) {
      digitZero_ = zero;
    }
    mixedDigits_ = mixedDigits_ || zero != *digitZero_;
  }

  // Copies a run of digits as ASCII, noting the decimal exponent of the first significant digit.
  std::size_t CopyDigits(bool integer) {
    std::size_t count = 0;
    std::optional<std::size_t> firstSignificant;
    // ASCII digits straight through, the common case; other scripts' go one by one.
    if (!digitZero_ || *digitZero_ == U'0') {
      for (; count < text_.size() && IsAsciiDigit(text_[count]); ++count) {
        Put(text_[count]);
        if (!firstSignificant && text_[count] != '0') {
          firstSignificant = count;
        }
      }
      if (count > 0) {
        digitZero_ = U'0';
        text_.remove_prefix(count);
      }
    }
    // The ASCII digits are all taken by now unless a digit of another script comes first.
    if (!text_.empty() && static_cast<unsigned char>(text_.front()) >= 0x80) {
      CopyOtherScriptDigits(count, firstSignificant);
    }
    if (!leadingExponent_ && firstSignificant) {
      const auto position = static_cast<long long>(*firstSignificant);
      leadingExponent_ = integer ? static_cast<long long>(count) - position - 1 : -position - 1;
    }
    return count;
  }

  // Digits one by one from where CopyDigits stands, counting on from `count`. Out of line, so
  // that CopyDigits, on every number's path, stays small enough to be inlined (some 40
  // instructions a number, callgrind).
  [[gnu::noinline]] void CopyOtherScriptDigits(std::size_t& count,
                                               std::optional<std::size_t>& firstSignificant) {
    for (std::optional<int> digit = TakeDigit(); digit; digit = TakeDigit(), ++count) {
      Put(static_cast<char>('0' + *digit));
      if (!firstSignificant && *digit != 0) {
        firstSignificant = count;
      }
    }
  }

  std::size_t CopyExponentDigits() {
    // Saturates far beyond any text length, so that a huge exponent cannot overflow the sum.
    constexpr long long kExponentCap = 1'000'000'000'000;
    std::size_t count = 0;
    for (std::optional<int> digit = TakeDigit(); digit; digit = TakeDigit(), ++count) {
      Put(static_cast<char>('0' + *digit));
      exponent_ = std::min(exponent_ * 10 + *digit, kExponentCap);
    }
    return count;
  }

  void Put(char c) { *out_++ = c; }

  std::string_view text_;
  const NumberSymbols& symbols_;
  char* out_;
  // The zero of the run of ten that the number's digits come from, once one is read.
  std::optional<char32_t> digitZero_;
  bool mixedDigits_ = false;
  std::optional<long long> leadingExponent_;
  bool exponentNegative_ = false;
  long long exponent_ = 0;
};

}  // namespace

std::optional<double> ParseNumber(std::string_view text, const NumberSymbols& symbols) {
  text = TrimBlanks(text);
  // The C form is never longer than the text; everyday numbers fit on the stack.
  std::array<char, 128> smallBuffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): written
  std::string largeBuffer;
  char* begin = smallBuffer.data();
  if (text.size() > smallBuffer.size()) {
    largeBuffer.resize(text.size());
    begin = largeBuffer.data();
  }
  CFormWriter writer(text, symbols, begin);
  const char* const end = writer.Write();
  if (end == nullptr) {
    return std::nullopt;
  }

  double value = 0.0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  if (error == std::errc{} && stop == end) {
    return value;
  }
  if (error == std::errc::result_out_of_range && writer.IsBelowOne()) {
    return *begin == '-' ? -0.0 : 0.0;
  }
  return std::nullopt;
}

}  // namespace degrees
