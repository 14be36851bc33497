/*
 * Holds a grid's texts in one row-major vector of cols_ entries per row, stored only up to the
 * highest row written. Cell answers a shared empty string for any cell outside the grid or past
 * the stored rows.
 */
#include "platform/StringGridCells.h"

#include <algorithm>

namespace platform {

// Only the rows up to the last one written are stored: a grid of many empty rows costs nothing.

void TStringGridCells::Resize(int cols, int rows)
{
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  // Only rows both kept and stored are copied: a grid of 5 columns with 2 stored rows, resized to
  // 3 columns and 10 rows, copies 2 rows of 3 texts.
  const int stored = cols_ > 0 ? int(texts_.size() / std::size_t(cols_)) : 0;
  const int kept = std::min(rows, stored);
  std::vector<QString> texts(std::size_t(cols) * std::size_t(kept));
  for (int r = 0; r < kept; ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c)
      texts[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(texts_[std::size_t(r) * std::size_t(cols_) + std::size_t(c)]);
  texts_ = std::move(texts);
  cols_ = cols;
  rows_ = rows;
}

const QString& TStringGridCells::Cell(int col, int row) const
{
  static const QString empty;
  const std::size_t at = std::size_t(row) * std::size_t(cols_) + std::size_t(col);
  if (!Contains(col, row) || at >= texts_.size())
    return empty;
  return texts_[at];
}

void TStringGridCells::SetCell(int col, int row, const QString& text)
{
  if (!Contains(col, row))
    return;
  const std::size_t at = std::size_t(row) * std::size_t(cols_) + std::size_t(col);
  if (at >= texts_.size()) {
    if (text.isEmpty())
      return;
    // Writing row r stores r + 1 whole rows; an empty text past the stored rows needs no storage,
    // since it already reads as empty.
    texts_.resize((std::size_t(row) + 1) * std::size_t(cols_));
  }
  texts_[at] = text;
}

}  // namespace platform
