// The conversion library's Unicode tables against Qt's Unicode data, code point by code point.

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "conversion/unicode_text.h"

namespace degrees {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
// The tables hold at least every character of this version; Qt's data may be newer, and may
// know characters that they do not.
constexpr QChar::UnicodeVersion kOldestTableVersion = QChar::Unicode_14_0;

bool IsAssignedBy(char32_t c, QChar::UnicodeVersion version) {
  const QChar::UnicodeVersion assigned = QChar::unicodeVersion(c);
  return assigned != QChar::Unicode_Unassigned && assigned <= version;
}

// The code points where `agrees` fails, in hexadecimal, the first few of them.
std::string Disagreements(const std::function<bool(char32_t)>& agrees) {
  constexpr int kShown = 10;
  std::string shown;
  int count = 0;
  for (char32_t c = 0; c <= kLastCodePoint; ++c) {
    if (!agrees(c) && count++ < kShown) {
      shown += QStringLiteral("U+%1 ")
                   .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                   .toUpper()
                   .toStdString();
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " code points: " + shown;
}

TEST(UnicodeTables, DigitsAreQtsDecimalDigitsWithTheirValues) {
  EXPECT_EQ(Disagreements([](char32_t c) {
              const bool qtDigit = QChar::category(c) == QChar::Number_DecimalDigit;
              const std::optional<char32_t> zero = DigitZeroOf(c);
              if (zero) {
                return qtDigit && QChar::digitValue(c) == static_cast<int>(c - *zero);
              }
              return !qtDigit || !IsAssignedBy(c, kOldestTableVersion);
            }),
            "");
}

TEST(UnicodeTables, ControlAndFormatCharactersAreQtsCcAndCf) {
  EXPECT_EQ(Disagreements([](char32_t c) {
              const QChar::Category category = QChar::category(c);
              const bool qtControlOrFormat =
                  category == QChar::Other_Control || category == QChar::Other_Format;
              if (IsControlOrFormat(c)) {
                return qtControlOrFormat;
              }
              return !qtControlOrFormat || !IsAssignedBy(c, kOldestTableVersion);
            }),
            "");
}

}  // namespace
}  // namespace degrees
