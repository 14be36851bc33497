#include "tools/matrix/Conditioning.h"

#include "engine/KnownDigits.h"

#include <cmath>
#include <utility>

namespace tools {

namespace {

constexpr Extended UnitRoundoff = 0x1p-64L;

// Rounding in an elimination of order n: n units of the last place for each relative condition.
Extended ErrorPerCondition(int n)
{
  return n * UnitRoundoff;
}

std::size_t At(int i)
{
  return static_cast<std::size_t>(i);
}

// The inverse of the n by n matrix by LU factors with partial pivoting; false at an exactly zero pivot.
bool InverseByFactors(TMatrixBlock lu, int n, TMatrixBlock& inverse)
{
  std::vector<int> order(At(n));
  for (int i = 0; i < n; ++i)
    order[At(i)] = i;
  for (int j = 0; j < n; ++j) {
    int pivot = j;
    for (int i = j + 1; i < n; ++i)
      if (std::fabs(lu[At(i)][At(j)]) > std::fabs(lu[At(pivot)][At(j)]))
        pivot = i;
    if (!(lu[At(pivot)][At(j)] != 0) || !std::isfinite(lu[At(pivot)][At(j)]))
      return false;
    std::swap(lu[At(pivot)], lu[At(j)]);
    std::swap(order[At(pivot)], order[At(j)]);
    for (int i = j + 1; i < n; ++i) {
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

}  // namespace

Extended InverseCondition(const TMatrixBlock& a, const TMatrixBlock& x)
{
  const int n = static_cast<int>(x.size());
  TVectorBlock rowSums(At(n), 0);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      rowSums[At(k)] += std::fabs(a[At(k)][At(j)]);
  Extended condition = 0;
  for (int i = 0; i < n; ++i) {
    Extended sum = 0;
    for (int k = 0; k < n; ++k)
      sum += std::fabs(x[At(i)][At(k)]) * rowSums[At(k)];
    if (!(sum <= condition))
      condition = sum;  // a NaN or infinite sum stays
  }
  return condition;
}

TCondition ConditionOf(const TMatrixBlock& a)
{
  const int n = static_cast<int>(a.size());
  TCondition condition;
  TMatrixBlock x;
  if (!InverseByFactors(a, n, x)) {
    condition.Singular = true;
    return condition;
  }
  condition.Inverse = InverseCondition(a, x);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      condition.Determinant += std::fabs(a[At(i)][At(j)] * x[At(j)][At(i)]);
  condition.InverseMatrix = std::move(x);
  return condition;
}

bool DigitsKnown(Extended condition, int n)
{
  return ErrorPerCondition(n) * condition < 0.5L;
}

void CutInverseToKnownDigits(const TMatrixBlock& a, TMatrixBlock& x)
{
  const int n = static_cast<int>(x.size());
  // |x| |a| first, then times |x|.
  TMatrixBlock xa(At(n), TVectorBlock(At(n), 0));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < n; ++j)
        xa[At(i)][At(j)] += std::fabs(x[At(i)][At(k)] * a[At(k)][At(j)]);
  TMatrixBlock bounds(At(n), TVectorBlock(At(n), 0));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k)
      for (int j = 0; j < n; ++j)
        bounds[At(i)][At(j)] += xa[At(i)][At(k)] * std::fabs(x[At(k)][At(j)]);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      x[At(i)][At(j)] = engine::RoundToKnownDigits(x[At(i)][At(j)], ErrorPerCondition(n) * bounds[At(i)][At(j)]);
}

void CutSolutionToKnownDigits(const TMatrixBlock& a, const TMatrixBlock& x, TVectorBlock& y)
{
  const int n = static_cast<int>(y.size());
  TVectorBlock ay(At(n), 0);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      ay[At(k)] += std::fabs(a[At(k)][At(j)] * y[At(j)]);
  for (int i = 0; i < n; ++i) {
    Extended bound = 0;
    for (int k = 0; k < n; ++k)
      bound += std::fabs(x[At(i)][At(k)]) * ay[At(k)];
    y[At(i)] = engine::RoundToKnownDigits(y[At(i)], ErrorPerCondition(n) * bound);
  }
}

Extended DeterminantToKnownDigits(Extended determinant, Extended condition, int n)
{
  return engine::RoundToKnownDigits(determinant, ErrorPerCondition(n) * condition * std::fabs(determinant));
}

}  // namespace tools
