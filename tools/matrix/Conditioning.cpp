/*
 * Estimates how many digits of an inverse, a solution or a determinant of a square matrix survive
 * rounding. ConditionOf factors a copy of the matrix to get its inverse and the determinant's
 * condition sum. ResultBounds and DeterminantBound turn these into error bounds scaled by n times
 * the unit roundoff. DigitsKnown and InverseDigitsKnown decide whether a leading digit is known,
 * and CutToKnownDigits then rounds each element against its own bound.
 */
#include "tools/matrix/Conditioning.h"

#include "engine/number/KnownDigits.h"

#include <cmath>
#include <utility>

namespace tools {

namespace {

// 2^-64, the relative rounding of one Extended operation, used in every bound here.
constexpr Extended UnitRoundoff = 0x1p-64L;

std::size_t At(int i)
{
  return static_cast<std::size_t>(i);
}

int SizeOf(const TMatrixBlock& block)
{
  return static_cast<int>(block.size());
}

int ColumnsOf(const TMatrixBlock& block)
{
  return block.empty() ? 0 : static_cast<int>(block[0].size());
}

// The inverse of the n by n matrix by LU factors with partial pivoting; false at an exactly zero pivot.
bool InverseByFactors(TMatrixBlock lu, int n, TMatrixBlock& inverse)
{
  // order records the original row of each factored row, so the forward pass can take column c of
  // the permuted identity as 1 wherever order[i] == c.
  std::vector<int> order(At(n));
  for (int i = 0; i < n; ++i)
    order[At(i)] = i;
  for (int j = 0; j < n; ++j) {
    int pivot = j;
    for (int i = j + 1; i < n; ++i)
      if (std::fabs(lu[At(i)][At(j)]) > std::fabs(lu[At(pivot)][At(j)]))
        pivot = i;
    // Only an exact zero pivot fails the first test; a NaN pivot passes it and is caught by
    // isfinite, as is an infinite one.
    if (!(lu[At(pivot)][At(j)] != 0) || !std::isfinite(lu[At(pivot)][At(j)]))
      return false;
    std::swap(lu[At(pivot)], lu[At(j)]);
    std::swap(order[At(pivot)], order[At(j)]);
    for (int i = j + 1; i < n; ++i) {
      // The multiplier is stored in place of the eliminated entry, so lu ends with L below the
      // diagonal and U on and above it.
      const Extended f = lu[At(i)][At(j)] /= lu[At(j)][At(j)];
      for (int k = j + 1; k < n; ++k)
        lu[At(i)][At(k)] -= f * lu[At(j)][At(k)];
    }
  }
  inverse.assign(At(n), TVectorBlock(At(n), 0));
  TVectorBlock column(At(n));
  for (int c = 0; c < n; ++c) {
    for (int i = 0; i < n; ++i) {
      Extended sum = order[At(i)] == c ? 1 : 0;
      for (int k = 0; k < i; ++k)
        sum -= lu[At(i)][At(k)] * column[At(k)];
      column[At(i)] = sum;
    }
    for (int i = n - 1; i >= 0; --i) {
      Extended sum = column[At(i)];
      for (int k = i + 1; k < n; ++k)
        sum -= lu[At(i)][At(k)] * column[At(k)];
      column[At(i)] = sum / lu[At(i)][At(i)];
    }
    for (int i = 0; i < n; ++i)
      inverse[At(i)][At(c)] = column[At(i)];
  }
  return true;
}

// x y, or |x| |y| when magnitudes is set.
TMatrixBlock Product(const TMatrixBlock& x, const TMatrixBlock& y, bool magnitudes)
{
  const int n = SizeOf(x);
  const int inner = SizeOf(y);
  const int m = ColumnsOf(y);
  TMatrixBlock product(At(n), TVectorBlock(At(m), 0));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < inner; ++k) {
      const Extended xik = magnitudes ? std::fabs(x[At(i)][At(k)]) : x[At(i)][At(k)];
      for (int j = 0; j < m; ++j)
        product[At(i)][At(j)] += xik * (magnitudes ? std::fabs(y[At(k)][At(j)]) : y[At(k)][At(j)]);
    }
  return product;
}

Extended LargestMagnitude(const TMatrixBlock& block)
{
  Extended largest = 0;
  for (const TVectorBlock& row : block)
    for (const Extended v : row)
      if (!(std::fabs(v) <= largest))
        largest = std::fabs(v);  // a NaN stays
  return largest;
}

}  // namespace

TCondition ConditionOf(const TMatrixBlock& a)
{
  const int n = SizeOf(a);
  TCondition condition;
  // On failure Inverse stays empty and Determinant 0, so callers test Singular first.
  if (!InverseByFactors(a, n, condition.Inverse)) {
    condition.Singular = true;
    return condition;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      condition.Determinant += std::fabs(a[At(i)][At(j)] * condition.Inverse[At(j)][At(i)]);
  return condition;
}

TMatrixBlock ProductOf(const TMatrixBlock& x, const TMatrixBlock& y)
{
  return Product(x, y, false);
}

TMatrixBlock ResultBounds(const TMatrixBlock& a, const TMatrixBlock& x, const TMatrixBlock& y)
{
  // |a| |y| is formed first, so the n by n |x| multiplies a block only as wide as y.
  TMatrixBlock bounds = Product(x, Product(a, y, true), true);
  const Extended perRounding = SizeOf(a) * UnitRoundoff;
  for (TVectorBlock& row : bounds)
    for (Extended& bound : row)
      bound *= perRounding;
  return bounds;
}

Extended DeterminantBound(Extended d, const TCondition& condition, int n)
{
  return n * UnitRoundoff * condition.Determinant * std::fabs(d);
}

bool DigitsKnown(const TMatrixBlock& result, const TMatrixBlock& bounds)
{
  const Extended bound = LargestMagnitude(bounds);
  // A zero bound passes even for an all-zero result; a largest result of 8 passes with a largest
  // bound of 3 (3 < 4) and fails with 4.
  return bound == 0 || bound < LargestMagnitude(result) / 2;
}

bool InverseDigitsKnown(const TMatrixBlock& a, const TMatrixBlock& x)
{
  const int n = SizeOf(a);
  // A column of ones, so |x| (|a| 1) holds the row sums of |x| |a|, whose largest entry is the
  // Skeel norm, at the cost of matrix-vector products only.
  TMatrixBlock ones(At(n), TVectorBlock{1});
  const Extended skeel = LargestMagnitude(Product(x, Product(a, ones, true), true));
  // For n = 3 and a norm of 2^60 this is 3/16, below 1/2, so the element-wise bounds are never
  // formed.
  if (n * UnitRoundoff * skeel < 0.5L)
    return true;
  return DigitsKnown(x, ResultBounds(a, x, x));
}

void CutToKnownDigits(TMatrixBlock& result, const TMatrixBlock& bounds)
{
  for (std::size_t i = 0; i < result.size(); ++i)
    for (std::size_t j = 0; j < result[i].size(); ++j)
      result[i][j] = engine::RoundToKnownDigits(result[i][j], bounds[i][j]);
}

}  // namespace tools
