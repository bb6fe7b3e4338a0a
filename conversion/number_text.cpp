#include "conversion/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace degrees {
namespace {

// Plain comparisons: find_first_not_of with a set costs more than the rest of the parse.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Matches a trimmed text against the grammar and writes it in the C form from_chars reads: a
// full stop and no plus sign. One pass, straight into the caller's buffer: this is the hot path
// of every conversion.
class CFormWriter {
 public:
  CFormWriter(std::string_view text, std::string_view separator, char* out)
      : text_(text), separator_(separator), out_(out) {}

  // The end of the C form in the buffer, or nullptr when the text is not a number.
  char* Write() {
    if (TakeSign()) {
      Put('-');
    }
    const std::size_t integerDigits = CopyDigits(true);
    std::size_t fractionDigits = 0;
    if (text_.starts_with(separator_)) {
      text_.remove_prefix(separator_.size());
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
    return text_.empty() ? out_ : nullptr;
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
  bool TakeSign() {
    if (text_.empty() || (text_.front() != '+' && text_.front() != '-')) {
      return false;
    }
    const bool negative = text_.front() == '-';
    text_.remove_prefix(1);
    return negative;
  }

  // Copies a run of digits, noting the decimal exponent of the first significant digit.
  std::size_t CopyDigits(bool integer) {
    std::size_t count = 0;
    std::optional<std::size_t> firstSignificant;
    for (; count < text_.size() && IsDigit(text_[count]); ++count) {
      Put(text_[count]);
      if (!firstSignificant && text_[count] != '0') {
        firstSignificant = count;
      }
    }
    if (!leadingExponent_ && firstSignificant) {
      const auto position = static_cast<long long>(*firstSignificant);
      leadingExponent_ = integer ? static_cast<long long>(count) - position - 1 : -position - 1;
    }
    text_.remove_prefix(count);
    return count;
  }

  std::size_t CopyExponentDigits() {
    // Saturates far beyond any text length, so that a huge exponent cannot overflow the sum.
    constexpr long long kExponentCap = 1'000'000'000'000;
    std::size_t count = 0;
    for (; count < text_.size() && IsDigit(text_[count]); ++count) {
      Put(text_[count]);
      exponent_ = std::min(exponent_ * 10 + (text_[count] - '0'), kExponentCap);
    }
    text_.remove_prefix(count);
    return count;
  }

  void Put(char c) { *out_++ = c; }

  std::string_view text_;
  std::string_view separator_;
  char* out_;
  std::optional<long long> leadingExponent_;
  bool exponentNegative_ = false;
  long long exponent_ = 0;
};

}  // namespace

std::optional<double> ParseNumber(std::string_view text, std::string_view decimalSeparator) {
  if (decimalSeparator.empty()) {
    return std::nullopt;
  }
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  // The C form is never longer than the text; everyday numbers fit on the stack.
  std::array<char, 128> smallBuffer;  // NOLINT(cppcoreguidelines-pro-type-member-init): written
  std::string largeBuffer;
  char* begin = smallBuffer.data();
  if (text.size() > smallBuffer.size()) {
    largeBuffer.resize(text.size());
    begin = largeBuffer.data();
  }
  CFormWriter writer(text, decimalSeparator, begin);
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

namespace {

constexpr std::size_t kSignificantDigits = 15;
// to_chars counts the digits after the first one.
constexpr int kExactPrecision = static_cast<int>(kSignificantDigits) - 1;

// A finite value as decimal digits, value = ±d.ddd... × 10^exponent with no trailing zero
// digit, kept in the buffer to_chars wrote them into.
struct DecimalDigits {  // NOLINT(cppcoreguidelines-pro-type-member-init): to_chars fills buffer
  std::array<char, 32> buffer;
  char* digits = nullptr;
  std::size_t count = 0;
  int exponent = 0;
  bool negative = false;

  void DropTrailingZeros() {
    while (count > 1 && digits[count - 1] == '0') {
      --count;
    }
  }
};

// Writes the value in to_chars' scientific form, "-d.ddde+XX", and reads it back as digits:
// moving the first digit onto the full stop leaves all the digits side by side.
void WriteScientific(DecimalDigits& decimal, double value, std::optional<int> precision) {
  char* const begin = decimal.buffer.data();
  char* const end = (precision ? std::to_chars(begin, begin + decimal.buffer.size(), value,
                                               std::chars_format::scientific, *precision)
                               : std::to_chars(begin, begin + decimal.buffer.size(), value,
                                               std::chars_format::scientific))
                        .ptr;
  decimal.negative = *begin == '-';
  char* first = begin + (decimal.negative ? 1 : 0);
  // The exponent has a sign and two or three digits.
  char* exponent = end[-4] == 'e' ? end - 4 : end - 5;
  if (first[1] == '.') {
    first[1] = first[0];
    ++first;
  }
  decimal.digits = first;
  decimal.count = static_cast<std::size_t>(exponent - first);
  const bool negativeExponent = exponent[1] == '-';
  decimal.exponent = 0;
  for (const char* digit = exponent + 2; digit != end; ++digit) {
    decimal.exponent = decimal.exponent * 10 + (*digit - '0');
  }
  decimal.exponent = negativeExponent ? -decimal.exponent : decimal.exponent;
  decimal.DropTrailingZeros();
}

// The value rounded to nearest at 15 significant digits, into `decimal`. The shortest digits
// that read back as the value are much cheaper to get than digits at a fixed precision, and for
// a normal double they round to the same 15 digits: no 15-digit rounding boundary can lie between
// them and the value, because the shortest digits are the nearest of their length. Sixteen
// digits ending in 5 may stand exactly on a boundary, and a subnormal value's few bits are
// coarser than 15 digits; those take the exact path.
void RoundTo15Digits(DecimalDigits& decimal, double value) {
  if (value != 0.0 && std::fabs(value) < std::numeric_limits<double>::min()) {
    WriteScientific(decimal, value, kExactPrecision);
    return;
  }
  WriteScientific(decimal, value, std::nullopt);
  if (decimal.count <= kSignificantDigits) {
    return;
  }
  if (decimal.count == kSignificantDigits + 1 && decimal.digits[kSignificantDigits] == '5') {
    WriteScientific(decimal, value, kExactPrecision);
    return;
  }
  if (decimal.digits[kSignificantDigits] < '5') {
    decimal.count = kSignificantDigits;
    decimal.DropTrailingZeros();
    return;
  }
  // Rounding up carries through the nines, which become trailing zeros and are dropped.
  std::size_t position = kSignificantDigits;
  while (position > 0 && decimal.digits[position - 1] == '9') {
    --position;
  }
  if (position == 0) {
    decimal.digits[0] = '1';
    decimal.count = 1;
    ++decimal.exponent;
  } else {
    ++decimal.digits[position - 1];
    decimal.count = position;
  }
}

}  // namespace

void AppendNumber(std::string& text, double value, std::string_view decimalSeparator) {
  if (!std::isfinite(value)) {
    return;  // no number text: conversions never get here with such a value
  }
  const double written = value == 0.0 ? 0.0 : value;  // negative zero is written "0"
  DecimalDigits decimal;
  RoundTo15Digits(decimal, written);
  const std::string_view digits(decimal.digits, decimal.count);
  if (decimal.negative) {
    text += '-';
  }
  const int exponent = decimal.exponent;
  if (exponent < -4 || exponent >= static_cast<int>(kSignificantDigits)) {
    text += digits.front();
    if (digits.size() > 1) {
      text += decimalSeparator;
      text += digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
      text += '0';
    }
    text += std::to_string(magnitude);
  } else if (exponent < 0) {
    text += '0';
    text += decimalSeparator;
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    text += digits.substr(0, integerDigits);
    if (digits.size() < integerDigits) {
      text.append(integerDigits - digits.size(), '0');
    } else if (digits.size() > integerDigits) {
      text += decimalSeparator;
      text += digits.substr(integerDigits);
    }
  }
}

std::string FormatNumber(double value, std::string_view decimalSeparator) {
  std::string text;
  AppendNumber(text, value, decimalSeparator);
  return text;
}

}  // namespace degrees
