/*
 * One-based grids of doubles and strings. The numeric matrix and vector keep the smallest and
 * largest values written and throw std::out_of_range for a bad index. The string matrix is stored
 * column by column; it ignores out-of-range writes and answers out-of-range reads with an empty
 * string.
 */
#include "plot/support/ValueGrids.h"

#include "plot/support/FloatUtils.h"

#include <algorithm>
#include <stdexcept>

namespace plot {

void TMatrix::Resize(int rows, int cols)
{
  Rows = std::max(rows, 0);
  Cols = std::max(cols, 0);
  values_.assign(static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Cols), 0.0);
  // Min starts above and max below any real value, so the first SetValue sets both. The zeros
  // assign writes are not counted, so an unwritten matrix keeps MinValue > MaxValue.
  MinValue = 3e300;
  MaxValue = -3e300;
}

void TMatrix::Assign(const TMatrix& source)
{
  Rows = source.Rows;
  Cols = source.Cols;
  values_ = source.values_;
  MinValue = source.MinValue;
  MaxValue = source.MaxValue;
}

std::size_t TMatrix::Index(int row, int col) const
{
  if (row < 1 || row > Rows || col < 1 || col > Cols)
    throw std::out_of_range("matrix index");
  // Row-major: with Cols 4, (2,3) maps to 1*4 + 2 = 6.
  return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Cols) + static_cast<std::size_t>(col - 1);
}

void TMatrix::SetValue(int row, int col, double x)
{
  values_[Index(row, col)] = x;
  // Values IsMissing accepts are stored but left out of MinValue and MaxValue.
  if (IsMissing(x))
    return;
  if (x > MaxValue)
    MaxValue = x;
  if (x < MinValue)
    MinValue = x;
}

// One row past the last reads the last row, so row 4 of a 3-row matrix returns row 3; other rows
// outside the range still throw.
double TMatrix::GetValue(int row, int col) const { return values_[Index(row == Rows + 1 ? Rows : row, col)]; }

void TVector::SetLength(int count)
{
  Count = std::max(count, 0);
  values_.assign(static_cast<std::size_t>(Count), 0.0);
  MaxValue = -1e30;
  MinValue = 1e30;
}

void TVector::Assign(const TVector& source)
{
  Count = source.Count;
  values_ = source.values_;
  MaxValue = source.MaxValue;
  MinValue = source.MinValue;
}

std::size_t TVector::Index(int i) const
{
  if (i < 1 || i > Count)
    throw std::out_of_range("vector index");
  return static_cast<std::size_t>(i - 1);
}

void TVector::SetValue(int i, double x)
{
  values_[Index(i)] = x;
  // Every value written widens the range here; no value is set aside as missing.
  if (x > MaxValue)
    MaxValue = x;
  if (x < MinValue)
    MinValue = x;
}

double TVector::GetValue(int i) const { return values_[Index(i)]; }

TStringMatrix::TStringMatrix(int rows, int cols) : Rows(std::max(rows, 0)), Cols(std::max(cols, 0))
{
  const qsizetype size = static_cast<qsizetype>(Rows) * Cols;
  Strings.reserve(size);
  for (qsizetype i = 0; i < size; ++i)
    Strings.append(QString());
}

void TStringMatrix::SetCell(int row, int col, const QString& s)
{
  if (row >= 1 && row <= Rows && col >= 1 && col <= Cols)
    Strings[row + qsizetype(col - 1) * Rows - 1] = s;
}

QString TStringMatrix::GetCell(int row, int col) const
{
  if (row >= 1 && row <= Rows && col >= 1 && col <= Cols)
    return Strings[row + qsizetype(col - 1) * Rows - 1];
  return {};
}

}  // namespace plot
