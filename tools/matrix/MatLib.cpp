/*
 * Implements the matrix and vector classes declared beside it. Whole-matrix operations copy the
 * elements into a row-major buffer through Elements, compute there, check that every value is
 * finite and only then write back through AssignElements, so a failure leaves the matrix
 * unchanged. Inverse first tries the Gauss-Jordan elimination of InvertWithDeterminant. When a
 * pivot falls below the bound, it falls back to the factoring of Conditioning, which has no pivot
 * bound, and both paths pass the same digit test. The operations that return new matrices copy
 * through the virtual NewMatrix, then call the in-place operation on the copy.
 */
#include "tools/matrix/MatLib.h"

#include "tools/matrix/Conditioning.h"
#include "tools/matrix/Matrices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tools {

namespace {

bool AllFinite(const std::vector<Extended>& values)
{
  for (const Extended v : values)
    if (!std::isfinite(v))
      return false;
  return true;
}

void RequireFinite(const std::vector<Extended>& values)
{
  if (!AllFinite(values))
    throw EMatrixException(kMatrixOverflow);
}

void RequireSquare(const TMatrix& a)
{
  if (a.RowCount() != a.ColCount())
    throw EMatrixException(kSquareOnly);
}

// Row-major offset: with 4 columns, (2, 1) maps to 9.
std::size_t Index(int row, int col, int cols)
{
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col);
}

// Row-major product of an (n by k) and a (k by p) block.
std::vector<Extended> DenseProduct(const std::vector<Extended>& a, const std::vector<Extended>& b, int n, int k,
                                   int p)
{
  std::vector<Extended> r(static_cast<std::size_t>(n) * static_cast<std::size_t>(p), 0);
  for (int i = 0; i < n; ++i)
    for (int m = 0; m < k; ++m) {
      const Extended f = a[Index(i, m, k)];
      // A zero factor skips its whole row of b, which also keeps 0 times an infinite element of b
      // out of the sum.
      if (f == 0)
        continue;
      for (int j = 0; j < p; ++j)
        r[Index(i, j, p)] += f * b[Index(m, j, p)];
    }
  return r;
}

std::vector<Extended> Identity(int n)
{
  std::vector<Extended> e(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i)
    e[Index(i, i, n)] = 1;
  return e;
}

}  // namespace

// TMatrix

void TMatrix::SetRowCount(int rows)
{
  // Unlike SetSize, which raises EMatrixSize for such a count, this ignores it.
  if (rows >= 1)
    SetSize(rows, colCount_);
}

void TMatrix::SetColCount(int cols)
{
  if (cols >= 1)
    SetSize(rowCount_, cols);
}

std::vector<Extended> TMatrix::Elements() const
{
  std::vector<Extended> values;
  // Row by row, the same order AssignElements and Index expect.
  values.reserve(static_cast<std::size_t>(rowCount_) * static_cast<std::size_t>(colCount_));
  for (int i = 0; i < rowCount_; ++i)
    for (int j = 0; j < colCount_; ++j)
      values.push_back(GetElement(i, j));
  return values;
}

void TMatrix::AssignElements(const std::vector<Extended>& values)
{
  for (int i = 0; i < rowCount_; ++i)
    for (int j = 0; j < colCount_; ++j)
      SetElement(i, j, values[Index(i, j, colCount_)]);
}

void TMatrix::CopyFrom(const TMatrix& source)
{
  if (&source == this)
    return;
  SetSize(source.RowCount(), source.ColCount());
  AssignElements(source.Elements());
}

void TMatrix::Fill(Extended value)
{
  for (int i = 0; i < rowCount_; ++i)
    for (int j = 0; j < colCount_; ++j)
      SetElement(i, j, value);
}

void TMatrix::Add(const TMatrix& b)
{
  if (b.RowCount() != rowCount_ || b.ColCount() != colCount_)
    throw EMatrixException(kCanNotAdd);
  // The sum is built apart and checked before it is written, so an overflow leaves this matrix
  // untouched.
  std::vector<Extended> sum = Elements();
  const std::vector<Extended> other = b.Elements();
  for (std::size_t i = 0; i < sum.size(); ++i)
    sum[i] += other[i];
  RequireFinite(sum);
  AssignElements(sum);
}

void TMatrix::Multiply(const TMatrix& b)
{
  if (colCount_ != b.RowCount())
    throw EMatrixException(kCanNotMultiply);
  // The row count and the inner count colCount_ are read before SetSize changes the shape; a 2 by
  // 3 times a 3 by 4 becomes 2 by 4.
  const int rows = rowCount_;
  const int cols = b.ColCount();
  std::vector<Extended> product = DenseProduct(Elements(), b.Elements(), rows, colCount_, cols);
  RequireFinite(product);
  SetSize(rows, cols);
  AssignElements(product);
}

void TMatrix::Scale(Extended value)
{
  std::vector<Extended> scaled = Elements();
  for (Extended& v : scaled)
    v *= value;
  RequireFinite(scaled);
  AssignElements(scaled);
}

void TMatrix::SetDiagonal(Extended value)
{
  RequireSquare(*this);
  Fill(0);
  for (int i = 0; i < rowCount_; ++i)
    SetElement(i, i, value);
}

void TMatrix::Power(int n)
{
  if (n == 1)
    return;
  // For n of 2 or more a non-square matrix is "Can not Multiply"; for n of 0 or below,
  // RequireSquare raises the square-only message instead.
  if (n >= 2 && rowCount_ != colCount_)
    throw EMatrixException(kCanNotMultiply);
  RequireSquare(*this);
  const int size = rowCount_;
  // A negative power raises the inverse, which may itself raise its singular, ill-conditioned or
  // overflow errors.
  std::vector<Extended> base = n < 0 ? Inverse()->Elements() : Elements();
  std::vector<Extended> result = Identity(size);
  // Negating in 64 bits keeps the most negative int from overflowing.
  std::uint64_t exponent = n < 0 ? std::uint64_t(-std::int64_t(n)) : std::uint64_t(n);
  // Binary powering, e.g. n = 5 (binary 101): result takes base, base becomes A^2 then A^4, and
  // result takes A^4 to give A^5. The last squaring is skipped once exponent reaches 0, and n = 0
  // leaves the identity.
  while (exponent != 0) {
    if (exponent & 1) {
      result = DenseProduct(result, base, size, size, size);
      RequireFinite(result);
    }
    exponent >>= 1;
    if (exponent != 0) {
      base = DenseProduct(base, base, size, size, size);
      RequireFinite(base);
    }
  }
  // Each intermediate is checked as it arises, so an overflow midway leaves the matrix unchanged.
  AssignElements(result);
}

void TMatrix::ExchangeRows(int i, int j)
{
  for (int k = 0; k < colCount_; ++k) {
    const Extended v = GetElement(i, k);
    SetElement(i, k, GetElement(j, k));
    SetElement(j, k, v);
  }
}

void TMatrix::AddRowMultiple(int target, int source, Extended factor)
{
  for (int k = 0; k < colCount_; ++k)
    SetElement(target, k, GetElement(target, k) + factor * GetElement(source, k));
}

void TMatrix::ScaleRow(int row, Extended factor)
{
  for (int k = 0; k < colCount_; ++k)
    SetElement(row, k, factor * GetElement(row, k));
}

Extended TMatrix::InvertWithDeterminant(TMatrix& companion)
{
  RequireSquare(*this);
  const int n = rowCount_;
  const int m = companion.ColCount();
  if (companion.RowCount() != n)
    throw EMatrixException(kSquareOnly);
  std::vector<Extended> w = Elements();
  std::vector<Extended> c = companion.Elements();
  // rowOp subtracts f times the source row from the target. In the working matrix it starts at the
  // pivot column, because the columns before it are already zero there; in the companion it starts
  // at 0, which has no such zeros.
  const auto rowOp = [&](std::vector<Extended>& block, int cols, int target, int source, Extended f, int from) {
    for (int k = from; k < cols; ++k)
      block[Index(target, k, cols)] -= f * block[Index(source, k, cols)];
  };
  const auto swapRows = [](std::vector<Extended>& block, int cols, int i, int j) {
    for (int k = 0; k < cols; ++k)
      std::swap(block[Index(i, k, cols)], block[Index(j, k, cols)]);
  };

  Extended largest = 0;
  for (const Extended v : w)
    if (!(std::fabs(v) <= largest))
      largest = std::fabs(v);
  // The threshold scales with the largest magnitude, so doubling every element doubles the bound.
  const Extended bound = SingularPivotBound(n, largest);
  TDeterminantProduct det;
  Extended result = 0;
  bool singular = false;
  for (int j = 0; j < n && !singular; ++j) {
    int pivot = j;
    for (int i = j + 1; i < n; ++i)
      if (std::fabs(w[Index(i, j, n)]) > std::fabs(w[Index(pivot, j, n)]))
        pivot = i;
    // Negated so that a NaN pivot also counts as singular; the loop then stops with both matrices
    // part-way.
    if (!(std::fabs(w[Index(pivot, j, n)]) > bound)) {
      singular = true;
      break;
    }
    if (pivot != j) {
      swapRows(w, n, pivot, j);
      swapRows(c, m, pivot, j);
      // Each row exchange flips the determinant's sign.
      det.Negate();
    }
    for (int d = j + 1; d < n; ++d) {
      const Extended f = w[Index(d, j, n)] / w[Index(j, j, n)];
      if (f == 0)
        continue;
      rowOp(w, n, d, j, f, j);
      rowOp(c, m, d, j, f, 0);
    }
  }
  if (!singular) {
    // The backward pass clears the entries above each pivot, from the last column to the first,
    // leaving w diagonal.
    for (int b = n - 1; b >= 0; --b)
      for (int a = b - 1; a >= 0; --a) {
        const Extended f = w[Index(a, b, n)] / w[Index(b, b, n)];
        if (f == 0)
          continue;
        rowOp(w, n, a, b, f, b);
        rowOp(c, m, a, b, f, 0);
      }
    // Dividing each row by its pivot turns w into the identity and the companion into the
    // solution. The product of the pivots, signed by the swaps, is the determinant.
    for (int k = 0; k < n; ++k) {
      const Extended pivot = w[Index(k, k, n)];
      det.Multiply(pivot);
      for (int j = 0; j < m; ++j)
        c[Index(k, j, m)] /= pivot;
      for (int j = 0; j < n; ++j)
        w[Index(k, j, n)] /= pivot;
    }
    result = det.Value();
  }
  // Both are written back even when singular, so callers see the part-way state.
  AssignElements(w);
  companion.AssignElements(c);
  return result;
}

TMatrixBlock BlockOf(const TMatrix& m)
{
  TMatrixBlock block(std::size_t(m.RowCount()), TVectorBlock(std::size_t(m.ColCount()), 0));
  for (int i = 0; i < m.RowCount(); ++i)
    for (int j = 0; j < m.ColCount(); ++j)
      block[std::size_t(i)][std::size_t(j)] = m.GetElement(i, j);
  return block;
}

std::unique_ptr<TMatrix> TMatrix::Copy() const
{
  std::unique_ptr<TMatrix> copy = NewMatrix();
  copy->CopyFrom(*this);
  return copy;
}

std::unique_ptr<TMatrix> TMatrix::Inverse() const
{
  RequireSquare(*this);
  RequireFinite(Elements());
  // The work is done on a copy so this matrix stays as it is; the companion starts as the identity
  // and ends as the inverse.
  std::unique_ptr<TMatrix> work = Copy();
  std::unique_ptr<TMatrix> inverse = NewMatrix();
  inverse->SetSize(rowCount_, colCount_);
  inverse->SetDiagonal(1);
  const TMatrixBlock a = BlockOf(*this);
  // A non-zero result means every pivot cleared the bound.
  if (work->InvertWithDeterminant(*inverse) != 0) {
    RequireFinite(inverse->Elements());
    if (!InverseDigitsKnown(a, BlockOf(*inverse)))
      throw EMatrixException(kIllConditioned);
    return inverse;
  }
  // A pivot below the rounding of the largest element: singular only where elimination without that
  // bound meets an exact 0; else the same condition test decides.
  const TCondition condition = ConditionOf(a);
  if (condition.Singular)
    throw EMatrixException(kCouldNotInverse);
  if (!InverseDigitsKnown(a, condition.Inverse))
    throw EMatrixException(kIllConditioned);
  for (int i = 0; i < rowCount_; ++i)
    for (int j = 0; j < colCount_; ++j)
      inverse->SetElement(i, j, condition.Inverse[std::size_t(i)][std::size_t(j)]);
  RequireFinite(inverse->Elements());
  return inverse;
}

std::unique_ptr<TMatrix> TMatrix::Product(const TMatrix& b) const
{
  std::unique_ptr<TMatrix> r = Copy();
  r->Multiply(b);
  return r;
}

std::unique_ptr<TMatrix> TMatrix::Sum(const TMatrix& b) const
{
  std::unique_ptr<TMatrix> r = Copy();
  r->Add(b);
  return r;
}

std::unique_ptr<TMatrix> TMatrix::Scaled(Extended value) const
{
  std::unique_ptr<TMatrix> r = Copy();
  r->Scale(value);
  return r;
}

std::unique_ptr<TMatrix> TMatrix::Powered(int n) const
{
  std::unique_ptr<TMatrix> r = Copy();
  r->Power(n);
  return r;
}

// TRealMatrix

TRealMatrix::TRealMatrix(int rows, int cols) { SetSize(rows, cols); }

Extended TRealMatrix::GetElement(int row, int col) const
{
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_)
    throw EMatrixException(std::string(kIndexOutOfBounds) + std::to_string(col) + " " + std::to_string(row));
  return values_[Index(row, col, colCount_)];
}

void TRealMatrix::SetElement(int row, int col, Extended value)
{
  if (row < 0 || row >= rowCount_ || col < 0 || col >= colCount_)
    throw EMatrixException(kIndexOutOfBounds);
  values_[Index(row, col, colCount_)] = value;
}

void TRealMatrix::SetSize(int rows, int cols)
{
  // Bad sizes raise before anything changes, and an unchanged size returns at once with the
  // elements kept.
  if (rows < 1 || cols < 1)
    throw EMatrixSize("Invalid dimensions...");
  if (rows == rowCount_ && cols == colCount_)
    return;
  std::vector<Extended> resized(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0);
  // The common top-left part survives: resizing 2 by 3 to 3 by 2 keeps the 2 by 2 corner and zeros
  // the new elements.
  for (int i = 0; i < std::min(rows, rowCount_); ++i)
    for (int j = 0; j < std::min(cols, colCount_); ++j)
      resized[Index(i, j, cols)] = values_[Index(i, j, colCount_)];
  values_ = std::move(resized);
  rowCount_ = rows;
  colCount_ = cols;
}

std::unique_ptr<TMatrix> TRealMatrix::NewMatrix() const { return std::make_unique<TRealMatrix>(); }

// TRealVector

TRealVector::TRealVector(int count) { SetCount(count); }

Extended TRealVector::GetElement(int index) const
{
  if (index < 0 || index >= count_)
    throw EMatrixException(kIndexOutOfBounds);
  return values_[static_cast<std::size_t>(index)];
}

void TRealVector::SetElement(int index, Extended value)
{
  if (index < 0 || index >= count_)
    throw EMatrixException(kIndexOutOfBounds);
  values_[static_cast<std::size_t>(index)] = value;
}

void TRealVector::SetCount(int value)
{
  if (value <= 0)
    throw EMatrixSize("Invalid dimension...");
  // Shrinking drops trailing elements, and growing appends zeros.
  values_.resize(static_cast<std::size_t>(value), 0);
  count_ = value;
}

}  // namespace tools
