#include "tools/units/UnitConverterModel.h"

#include "engine/Calculation.h"

namespace tools {
namespace {

std::string Quoted(const std::string& name) { return '"' + name + '"'; }

// "The factor from "a" to "b" is not known ...", naming every unit whose result is empty.
std::string EmptyCellsNote(const TUnitCategory& category, int fromRow, const std::vector<TUnitResult>& results)
{
  std::vector<std::string> empty;
  for (std::size_t t = 0; t < results.size(); ++t)
    if (results[t].Kind == TUnitResult::Empty) empty.push_back(Quoted(category.Units[t]));
  if (empty.empty()) return {};
  std::string units = empty.front();
  for (std::size_t i = 1; i < empty.size(); ++i) units += (i + 1 == empty.size() ? " and " : ", ") + empty[i];
  const bool one = empty.size() == 1;
  return (one ? "The factor from " : "The factors from ") + Quoted(category.Units[static_cast<std::size_t>(fromRow)]) +
         " to " + units + (one ? " is" : " are") + " not known (0 in the unit table): " +
         (one ? "its cell stays" : "their cells stay") + " empty.";
}

}  // namespace

std::optional<long double> ReadValueCell(std::string_view text)
{
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  std::string capitals(text);
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  engine::Extended value = 0;
  if (!engine::ReadTypedNumber(capitals, value)) return std::nullopt;
  return value;
}

bool TUnitConverter::Choose(TUnitSet set, int index)
{
  if (index < 0 || index >= static_cast<int>(Table(set).Categories.size())) return false;
  shownSet_ = set;
  shownIndex_ = index;
  return true;
}

const TUnitCategory* TUnitConverter::Shown() const
{
  const auto& categories = Table(shownSet_).Categories;
  if (shownIndex_ < 0 || shownIndex_ >= static_cast<int>(categories.size())) return nullptr;
  return &categories[static_cast<std::size_t>(shownIndex_)];
}

TUnitEdit TUnitConverter::Edit(int row, std::string_view text) const
{
  if (text.empty()) return {TUnitEdit::Cleared, {}, {}};
  const auto x = ReadValueCell(text);
  if (!x) return {TUnitEdit::NotANumber, {}, {}};
  const TUnitCategory* category = Shown();
  if (!category) return {TUnitEdit::Converted, {}, {}};
  const int rows = static_cast<int>(category->Units.size());
  if (shownSet_ == TUnitSet::General && IsFormulaTemperature(category->Name))
    return {TUnitEdit::Converted, ConvertTemperature(rows, row, *x), {}};
  TUnitEdit edit{TUnitEdit::Converted, ConvertByFactors(*category, row, *x), {}};
  edit.Note = EmptyCellsNote(*category, row, edit.Results);
  return edit;
}

}  // namespace tools
