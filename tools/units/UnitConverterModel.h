#pragma once
// What the unit converter shows: the general and the custom tables, the category chosen (none until
// one is), and what a typed value gives every row. No widgets.

#include "tools/units/UnitConversion.h"
#include "tools/units/UnitTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

enum class TUnitSet { General, Custom };

// The file a set's table is kept in, in the program folder: "Vexal.gun" and "Vexal.unt".
std::string_view UnitTableFileName(TUnitSet set);

// What a value cell's new text gives: an empty cell or no number (the cell turns red), each of which
// empties every other row, or the other rows' results. A literal beyond the range is converted: every
// result of it is an overflow, as the calculator's.
struct TUnitEdit {
  enum TKind { Cleared, NotANumber, Converted };
  TKind Kind = Cleared;
  std::vector<TUnitResult> Results;  // by row, 0-based
  // Converted only: why result cells are empty (the factors into them are not known), naming the
  // units; empty when every result has a value.
  std::string Note;
};

// A value cell's text (engine text) as the calculator reads a number: blanks and tabs around it and
// blanks inside it go, a lower-case letter reads as its capital ("1e3" is 1000), and what is left is
// one optional sign and one number literal in the current number base ("1E-4935", "$FF", "#101",
// "1:30"). None for anything else, and for a literal beyond the range.
std::optional<long double> ReadValueCell(std::string_view text);
// A value cell's text that ReadValueCell refuses only for its value: one literal beyond the range,
// which the calculator calls "Overflow" ("1E5000"; in hexadecimal "1E4932" too).
bool IsLiteralBeyondRange(std::string_view text);

class TUnitConverter {
public:
  TUnitTable General;
  TUnitTable Custom;

  const TUnitTable& Table(TUnitSet set) const { return set == TUnitSet::Custom ? Custom : General; }
  // Shows a category of a set; false (and nothing changes) for an index outside it.
  bool Choose(TUnitSet set, int index);
  // No category shown.
  void ChooseNone() { shownIndex_ = -1; }
  // The category shown, none before one is chosen.
  const TUnitCategory* Shown() const;
  TUnitSet ShownSet() const { return shownSet_; }
  int ShownIndex() const { return shownIndex_; }

  // The text typed for row `row` (0-based) of the category shown, read by ReadValueCell. A general
  // "Temperature" goes by its formulas, every other category by its factors.
  TUnitEdit Edit(int row, std::string_view text) const;

private:
  TUnitSet shownSet_ = TUnitSet::General;
  int shownIndex_ = -1;
};

}  // namespace tools
