// Writes conversion/unicode_tables.h from Qt's Unicode data, so that the conversion library,
// which links no Qt, knows the decimal digits of every script and the characters a box draws as
// nothing. Run it when Qt's Unicode data is newer than the header's, then scripts/format:
//
//   build/dev/tests/unicode/unicode_tables_from_qt conversion/unicode_tables.h
//
// unicode_tables_test checks the committed header against Qt's data.

#include <QChar>
#include <QFile>
#include <QString>
#include <QTextStream>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kDigitsInARun = 10;

bool IsDecimalDigit(char32_t c) { return QChar::category(c) == QChar::Number_DecimalDigit; }

bool IsControlOrFormat(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Other_Control || category == QChar::Other_Format;
}

QString Hex(char32_t c) {
  return QStringLiteral("0x%1")
      .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
      .toUpper()
      .replace(QStringLiteral("0X"), QStringLiteral("0x"));
}

// The zero of every run of ten decimal digits. Unicode puts every decimal digit in such a run,
// zero to nine in order; a digit outside one stops the tool rather than being left out.
std::vector<char32_t> DigitZeros() {
  std::vector<char32_t> zeros;
  for (char32_t c = 0; c <= kLastCodePoint; ++c) {
    if (!IsDecimalDigit(c)) {
      continue;
    }
    if (QChar::digitValue(c) != 0) {
      std::cerr << Hex(c).toStdString() << " is a digit outside a run of ten from a zero\n";
      std::exit(1);
    }
    for (char32_t value = 1; value < kDigitsInARun; ++value) {
      if (!IsDecimalDigit(c + value) || QChar::digitValue(c + value) != static_cast<int>(value)) {
        std::cerr << "the digits after " << Hex(c).toStdString() << " are not one to nine\n";
        std::exit(1);
      }
    }
    zeros.push_back(c);
    c += kDigitsInARun - 1;
  }
  return zeros;
}

// The control and format characters as ranges of first and last.
std::vector<std::pair<char32_t, char32_t>> ControlAndFormatRanges() {
  std::vector<std::pair<char32_t, char32_t>> ranges;
  for (char32_t c = 0; c <= kLastCodePoint; ++c) {
    if (!IsControlOrFormat(c)) {
      continue;
    }
    if (!ranges.empty() && ranges.back().second + 1 == c) {
      ranges.back().second = c;
    } else {
      ranges.emplace_back(c, c);
    }
  }
  return ranges;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: unicode_tables_from_qt OUTPUT.h\n";
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::cerr << "unicode_tables_from_qt: cannot write " << argv[1] << '\n';
    return 1;
  }
  const std::vector<char32_t> zeros = DigitZeros();
  const std::vector<std::pair<char32_t, char32_t>> ranges = ControlAndFormatRanges();
  QTextStream out(&file);
  out << "// Written by tests/unicode/unicode_tables_from_qt from the Unicode data of Qt "
      << QT_VERSION_STR
      << "; do not edit.\n"
         "// unicode_tables_test checks it against Qt's data.\n\n"
         "#pragma once\n\n"
         "#include <array>\n\n"
         "namespace degrees::unicode_tables {\n\n"
         "// The zero of every run of ten decimal digits (General Category Nd), ascending; the "
         "nine\n"
         "// code points after a zero are its one to nine.\n"
         "inline constexpr std::array<char32_t, "
      << zeros.size() << "> kDigitZeros{\n";
  for (const char32_t zero : zeros) {
    out << "    " << Hex(zero) << ",\n";
  }
  out << "};\n\n"
         "// The control and format characters (General Categories Cc and Cf), as ascending "
         "ranges\n"
         "// of first and last.\n"
         "struct CodePointRange {\n"
         "  char32_t first;\n"
         "  char32_t last;\n"
         "};\n"
         "inline constexpr std::array<CodePointRange, "
      << ranges.size() << "> kControlAndFormatCharacters{{\n";
  for (const auto& [first, last] : ranges) {
    out << "    {" << Hex(first) << ", " << Hex(last) << "},\n";
  }
  out << "}};\n\n}  // namespace degrees::unicode_tables\n";
  return 0;
}
