#include "tools/units/UnitConverterModel.h"

#include "engine/evaluator/Calculation.h"
#include "engine/state/StateView.h"

#include <algorithm>
#include <limits>

namespace tools {
namespace {

std::string QuotedWhole(const std::string& name) { return '"' + name + '"'; }

// "The factor from "a" to "b" is not known ...", naming every unit whose result is empty.
std::string EmptyCellsNote(const TUnitCategory& category, int fromRow, const std::vector<TUnitResult>& results)
{
  std::vector<std::string> empty;
  for (std::size_t t = 0; t < results.size(); ++t)
    if (results[t].Kind == TUnitResult::Empty) empty.push_back(QuotedWhole(category.Units[t]));
  if (empty.empty()) return {};
  std::string units = empty.front();
  for (std::size_t i = 1; i < empty.size(); ++i) units += (i + 1 == empty.size() ? " and " : ", ") + empty[i];
  const bool one = empty.size() == 1;
  return (one ? "The factor from " : "The factors from ") + QuotedWhole(category.Units[static_cast<std::size_t>(fromRow)]) +
         " to " + units + (one ? " is" : " are") + " not known (0 in the unit table): " +
         (one ? "its cell stays" : "their cells stay") + " empty.";
}

// A value cell's text as the calculator reads it: without the blanks and tabs around it, in capitals.
std::string LiteralText(std::string_view text)
{
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string capitals(text);
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return capitals;
}

// The typed value; a literal beyond the range is an infinity of its sign, whose every result is an
// overflow.
std::optional<long double> TypedValue(std::string_view text)
{
  if (const auto x = ReadValueCell(text)) return x;
  if (!IsLiteralBeyondRange(text)) return std::nullopt;
  const long double infinity = std::numeric_limits<long double>::infinity();
  return LiteralText(text).starts_with('-') ? -infinity : infinity;
}

}  // namespace

std::optional<long double> ReadValueCell(std::string_view text)
{
  engine::Extended value = 0;
  if (!engine::ReadTypedNumber(LiteralText(text), value)) return std::nullopt;
  return value;
}

// A text of the same syntax whose value is in range reads only where the text is a literal. Two such
// texts: every digit 0, where every run of digits is in a radix of ten or more (so 0 stands where any
// digit does: neither the binary number base nor a "#" literal), and the exponent 0.
bool IsLiteralBeyondRange(std::string_view text)
{
  std::string literal = LiteralText(text);
  std::erase(literal, ' ');
  engine::Extended value = 0;
  if (literal.empty() || engine::ReadTypedNumber(literal, value)) return false;
  if (engine::NumberBase != engine::nbBinary && literal.find('#') == std::string::npos) {
    std::string zeroed = literal;
    std::replace_if(zeroed.begin(), zeroed.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
    if (engine::ReadTypedNumber(zeroed, value)) return true;
  }
  // The sign stays: an "E" read as a hexadecimal digit is then followed by no number.
  const std::size_t e = literal.rfind('E');
  if (e == std::string::npos) return false;
  const std::size_t digits = literal.find_first_not_of("+-", e + 1);
  if (digits != e + 1 && digits != e + 2) return false;
  if (digits >= literal.size() || literal.find_first_not_of("0123456789", digits) != std::string::npos) return false;
  return engine::ReadTypedNumber(literal.substr(0, digits) + '0', value);
}

bool TUnitConverter::Choose(TUnitSet set, int index)
{
  if (index < 0 || index >= static_cast<int>(Table(set).Categories.size())) return false;
  shownSet_ = set;
  shownIndex_ = index;
  return true;
}

std::string_view UnitTableFileName(TUnitSet set)
{
  return set == TUnitSet::Custom ? "Vexal.unt" : "Vexal.gun";
}

const TUnitCategory* TUnitConverter::Shown() const
{
  const auto& categories = Table(shownSet_).Categories;
  if (shownIndex_ < 0 || shownIndex_ >= static_cast<int>(categories.size())) return nullptr;
  return &categories[static_cast<std::size_t>(shownIndex_)];
}

TUnitEdit TUnitConverter::Edit(int row, std::string_view text) const
{
  const TUnitCategory* category = Shown();
  const int rows = category ? static_cast<int>(category->Units.size()) : 0;
  const auto x = TypedValue(text);
  if (!x) {
    // No other row keeps a conversion of a number that is not in the cell.
    std::vector<TUnitResult> emptied(static_cast<std::size_t>(rows), TUnitResult{TUnitResult::Empty});
    if (row >= 0 && row < rows) emptied[static_cast<std::size_t>(row)] = {};
    return {text.empty() ? TUnitEdit::Cleared : TUnitEdit::NotANumber, std::move(emptied), {}};
  }
  if (!category) return {TUnitEdit::Converted, {}, {}};
  if (shownSet_ == TUnitSet::General && IsFormulaTemperature(category->Name))
    return {TUnitEdit::Converted, ConvertTemperature(rows, row, *x), {}};
  TUnitEdit edit{TUnitEdit::Converted, ConvertByFactors(*category, row, *x), {}};
  edit.Note = EmptyCellsNote(*category, row, edit.Results);
  return edit;
}

}  // namespace tools
