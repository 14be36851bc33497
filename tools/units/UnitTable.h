#pragma once
// The unit tables of the converter (Vexal.gun, Vexal.unt): categories, their units and the square
// table of factors, read from the file form the unit-table editor writes. No widgets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct TUnitCategory {
  std::string Name;
  std::vector<std::string> Units;
  // [from unit][to unit]: x of unit s is x * Factors[s][t] of unit t; extended, as the file holds
  // more digits than a double keeps.
  std::vector<std::vector<long double>> Factors;
};

struct TUnitTable {
  std::vector<TUnitCategory> Categories;
  // What reading the file left out, one text per place naming its line; empty when it was read whole.
  std::vector<std::string> LeftOut;
  // The factors read as 0 (not known) between two different units kept, one text per factor naming its
  // line; their conversions give empty cells.
  std::vector<std::string> NotKnown;
};

struct TUnitTableRead {
  TUnitTable Table;     // the categories read, in the file's order
  bool Damaged = false;  // reading stopped at a category that could not be read; it is left out
};

// Counts beyond this, or beyond the numbers the file holds, are damage.
inline constexpr int kMaxUnitCount = 1000;
// The significant digits of a factor in the file form; a value converted by a factor shows no more.
inline constexpr int kFactorDigits = 15;
// At most this many places are named in LeftOut; a last text counts the others.
inline constexpr int kMaxLeftOutNamed = 10;

// The whole text as an extended value, read by from_chars in the C locale (no plus sign); none when any
// of it is no part of the number. The text need not end in NUL: it is read from a copy that does, as the
// library's long double reading looks for the text's end past its length.
std::optional<long double> ReadExtended(std::string_view text);

// A factor converts: a positive normal number (no 0, no sign, no "nan" or "inf", nothing so small
// that its reciprocal overflows).
bool IsUsableFactor(long double factor);

// Reads the file form: C; then per category its name line, U, U name lines and U lines of factors
// (line k holds Factors[j][k] for every j). Lines end in CR LF, LF or CR; numbers read in the C locale.
// A factor that is neither 0 (not known) nor usable leaves out the unit it converts into, and
// reading goes on; a count or a line that is missing stops the reading (Damaged).
TUnitTableRead ReadUnitTable(std::string_view bytes);

// Reads the file at the path; Opened is false (and the table empty) when there is none. A file there
// that cannot be read (a FIFO, a device, a folder, no permission) raises platform::EFileError naming it,
// without waiting on it.
struct TUnitTableFile {
  bool Opened = false;
  TUnitTableRead Read;
};
TUnitTableFile LoadUnitTable(const std::string& path);

}  // namespace tools
