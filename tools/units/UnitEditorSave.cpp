/*
 * Turns the editor's grids into a unit table and writes it. SaveAndReload and AskDeleteCategory
 * first end pending grid edits. Save then copies each stored category by its row, renamed from the
 * category grid. The row being edited is the exception: EditedCategory builds it from the unit and
 * factor grids, and a factor cell that does not read stops the save with a message, unless the
 * same message was just shown by the edit that refused it. Before writing, MayReplaceFile asks
 * before writing over a table not read whole, and WriteTable writes the file atomically and
 * reports a file error.
 */
#include "tools/units/UnitEditorWindow.h"

#include "grid/window/Grid.h"
#include "grid/window/GridCell.h"
#include "platform/AtomicFile.h"
#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/MessageDlg.h"
#include "tools/units/UnitFactorEntry.h"
#include "tools/units/UnitTableWriter.h"

#include <utility>

namespace tools {

namespace {

// Only spaces are stripped, so a name of spaces alone becomes empty and EditedCategory numbers it.
std::string Trimmed(const std::string& text)
{
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Saving: the grids and the converter's tables written as one file.

void TfrmUnitDef::EndEdits()
{
  refusalTold_.clear();
  for (grid::TtsGrid* grid : {tsgCat, tsgUnit, tsgCoef})
    grid->EndEdit(false);
  if (!busy_) {
    CategoryNameEdited(tsgCat->CurrentDataRow());
    UnitNameEdited(tsgUnit->CurrentDataRow());
  }
}

void TfrmUnitDef::SaveAndReload()
{
  EndEdits();
  // current_ is 0-based while grid rows start at 1. On failure the change flags stay set, so
  // leaving the category asks again.
  if (!Save(current_ + 1))
    return;
  categoriesChanged_ = false;
  unitsChanged_ = false;
  reload_(set_);
}

std::optional<TUnitCategory> TfrmUnitDef::EditedCategory(const std::string& name, const QString& told) const
{
  TUnitCategory category;
  category.Name = name;
  const int units = tsgUnit->Rows();
  for (int row = 1; row <= units; ++row) {
    std::string unit = Trimmed(tsgUnit->Cell(1, row).AsString());
    category.Units.push_back(unit.empty() ? Numbered("Unit #", row) : unit);
  }
  // Every unit gets a row and a column of factors, whatever the grid holds.
  category.Factors.assign(static_cast<std::size_t>(units),
                          std::vector<long double>(static_cast<std::size_t>(units), 0.0L));
  TFactorReader reader;
  for (int u = 1; u <= units; ++u) {
    for (int t = 1; t <= units; ++t) {
      // The diagonal is 1 whatever its cell holds, and a cell outside the factor grid counts as 0,
      // not known.
      std::optional<long double> factor = u == t ? 1.0L : 0.0L;
      if (u != t && u + 1 <= tsgCoef->Cols() && t <= tsgCoef->Rows())
        factor = reader.Read(tsgCoef->Cell(u + 1, t).AsString());
      if (!factor) {
        // The refusal FactorEdited already showed for this same cell is not shown twice; any other
        // text, or a refusal for another cell, is shown.
        if (const QString text = NoFactorText(u + 1, t); text != told)
          platform::MessageDlg(text, platform::mtError, platform::mbOK);
        return std::nullopt;
      }
      category.Factors[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(t - 1)] = *factor;
    }
  }
  return category;
}

bool TfrmUnitDef::MayReplaceFile() const
{
  const std::vector<std::string>& leftOut = Stored().LeftOut;
  if (leftOut.empty())
    return true;
  QString text = TablePath() + QStringLiteral(" was not read whole:");
  for (const std::string& place : leftOut)
    text += QStringLiteral("\n") + platform::FromLatin1(place);
  text += QStringLiteral("\nSaving writes only what was read, and what was left out is lost. Save anyway?");
  return platform::MessageDlg(text, platform::mtWarning, platform::mbYes | platform::mbNo) == platform::mrYes;
}

bool TfrmUnitDef::Save(int editedRow)
{
  const auto& stored = Stored().Categories;
  TUnitTable table;
  const QString told = std::exchange(refusalTold_, QString());
  for (int row = 1; row <= tsgCat->Rows(); ++row) {
    // Example: with 3 stored categories and 5 grid rows, editing row 4 keeps rows 1 to 4 and drops
    // row 5.
    if (row != editedRow && row > static_cast<int>(stored.size()))
      continue;  // a new row not yet edited holds nothing to keep
    std::string name = tsgCat->Cell(1, row).AsString();
    if (name.empty()) {
      name = Numbered("Category #", row);
      tsgCat->SetCell(1, row, name);
    }
    if (row == editedRow) {
      std::optional<TUnitCategory> edited = EditedCategory(name, told);
      if (!edited)
        return false;
      table.Categories.push_back(std::move(*edited));
    } else {
      // A stored category keeps its units and factors; only its name comes from the grid.
      table.Categories.push_back(stored[static_cast<std::size_t>(row - 1)]);
      table.Categories.back().Name = name;
    }
  }
  // Nothing is written until every category has been built, so a refused factor leaves the file as
  // it was.
  return MayReplaceFile() && WriteTable(table);
}

bool TfrmUnitDef::WriteTable(const TUnitTable& table)
{
  const QString path = TablePath();
  try {
    const std::string bytes = WriteUnitTable(table);
    platform::WriteFileAtomic(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return true;
  } catch (const platform::EFileError&) {
    platform::MessageDlg(QStringLiteral("Can not create or rewrite file <") + path + QStringLiteral(">"),
                         platform::mtError, platform::mbOK);
    return false;
  }
}

}  // namespace tools
