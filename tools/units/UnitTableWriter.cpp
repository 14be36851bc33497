/*
 * Turns a unit table into the bytes ReadUnitTable reads: a category count, then for each category
 * its name, unit count, unit names and a square grid of factors. WriteUnitTable writes the text
 * lines through AppendLine, takes each factor through FactorAt so a ragged table still gives U by
 * U fields, and formats each field with FormatTableFactor.
 */
#include "tools/units/UnitTableWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tools {
namespace {

void AppendLine(std::string& out, const std::string& text)
{
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // Codes below 32 and 127 become blanks, so a CR or LF inside a name cannot split it into extra
    // lines.
    out += code < 32 || code == 127 ? ' ' : c;
  }
  out += "\r\n";
}

long double FactorAt(const TUnitCategory& category, std::size_t from, std::size_t to)
{
  if (from < category.Factors.size() && to < category.Factors[from].size())
    return category.Factors[from][to];
  return from == to ? 1.0L : 0.0L;
}

}  // namespace

std::string FormatTableFactor(long double value)
{
  if (!std::isfinite(value) || value == 0)
    value = 0;  // no "-0": a zero is written with a blank sign
  char text[64];
  // Only the magnitude is formatted here; snprintf adds the sign column below.
  const auto written = std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific,
                                     kFactorDigits - 1);  // "d.dddddddddddddde+xx"
  *written.ptr = '\0';
  const char* e = std::strchr(text, 'e');
  // For example, "1.23400000000000e+05" gives an exponent of 5, which is written as "
  // 1.23400000000000E+0005".
  const int exponent = std::atoi(e + 1);
  char field[48];
  std::snprintf(field, sizeof field, "%c%.*sE%c%04d", value < 0 ? '-' : ' ', static_cast<int>(e - text), text,
                exponent < 0 ? '-' : '+', std::abs(exponent));
  return field;
}

std::string WriteUnitTable(const TUnitTable& table)
{
  std::string out;
  AppendLine(out, std::to_string(table.Categories.size()));
  for (const TUnitCategory& category : table.Categories) {
    AppendLine(out, category.Name);
    const std::size_t units = category.Units.size();
    AppendLine(out, std::to_string(units));
    for (const std::string& unit : category.Units)
      AppendLine(out, unit);
    // Each line holds U fields of 24 characters (23 plus a blank) and ends in a 2-byte CR LF.
    out.reserve(out.size() + units * (units * 24 + 2));
    for (std::size_t k = 0; k < units; ++k) {
      for (std::size_t j = 0; j < units; ++j) {
        // With j in the inner loop, line k holds column k, the factors from every unit into unit
        // k.
        out += FormatTableFactor(FactorAt(category, j, k));
        out += ' ';
      }
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace tools
