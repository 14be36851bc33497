/*
 * Solves least squares incrementally. AddRow stores rows below an m-row triangle, and every
 * kBlockRows rows ReducePending folds them into it with Householder reflections, after which the
 * pending rows are dropped. Solve folds the remainder and copies the triangle into a TSquare. It
 * then runs a column-pivoted reduction, takes a 1-norm condition estimate and back-substitutes.
 * Finally it scatters the result back to the original column order through the permutation.
 */
#include "plotui/series/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace plotui {

namespace {

// Rows are reduced into the triangle this many at a time.
constexpr int kBlockRows = 256;

// A dense square matrix of m rows with one right-hand column.
template <typename Real>
class TSquare {
public:
  // Row i occupies cells i*(m+1) to i*(m+1)+m; the last cell is the right-hand side.
  explicit TSquare(int m) : m_(m), cells_(static_cast<std::size_t>(m * (m + 1)), 0) {}
  Real& operator()(int i, int k) { return cells_[static_cast<std::size_t>(i * (m_ + 1) + k)]; }

private:
  int m_;
  std::vector<Real> cells_;
};

// Householder QR with column pivoting of the triangle (columns 0..m-1; column m goes along);
// perm[j] is the original column of pivoted column j.
template <typename Real>
void PivotedReduce(TSquare<Real>& r, int m, std::vector<int>& perm)
{
  perm.resize(static_cast<std::size_t>(m));
  std::iota(perm.begin(), perm.end(), 0);
  for (int j = 0; j < m; ++j) {
    // Picks the remaining column with the largest squared norm over rows j..m-1, so the most
    // independent column is reduced first.
    int best = j;
    Real bestNorm = -1;
    for (int k = j; k < m; ++k) {
      Real norm = 0;
      for (int i = j; i < m; ++i)
        norm += r(i, k) * r(i, k);
      if (norm > bestNorm) {
        bestNorm = norm;
        best = k;
      }
    }
    if (best != j) {
      for (int i = 0; i < m; ++i)
        std::swap(r(i, j), r(i, best));
      std::swap(perm[static_cast<std::size_t>(j)], perm[static_cast<std::size_t>(best)]);
    }
    Real sigma = 0;
    for (int i = j + 1; i < m; ++i)
      sigma += r(i, j) * r(i, j);
    if (sigma == 0)
      continue;
    const Real alpha = r(j, j);
    const Real norm = std::sqrt(alpha * alpha + sigma);
    // Giving beta the opposite sign to alpha makes alpha - beta an addition of like-signed values,
    // avoiding cancellation.
    const Real beta = alpha >= 0 ? -norm : norm;
    // v = (alpha - beta, r(j+1..m-1, j)); H = I - 2 v v' / v'v.
    const Real head = alpha - beta;
    const Real vv = head * head + sigma;
    // Runs through column m, so the right-hand side receives the same reflection as the matrix
    // columns.
    for (int k = j + 1; k <= m; ++k) {
      Real s = head * r(j, k);
      for (int i = j + 1; i < m; ++i)
        s += r(i, j) * r(i, k);
      s = 2 * s / vv;
      r(j, k) -= s * head;
      for (int i = j + 1; i < m; ++i)
        r(i, k) -= s * r(i, j);
    }
    // After the reflection column j is beta on the diagonal and zero below it.
    r(j, j) = beta;
    for (int i = j + 1; i < m; ++i)
      r(i, j) = 0;
  }
}

// ||R||_1 ||R^-1||_1 of the upper triangle; infinite when a diagonal is 0.
template <typename Real>
Real Condition(TSquare<Real>& r, int m)
{
  Real normR = 0, normInverse = 0;
  std::vector<Real> column(static_cast<std::size_t>(m));
  for (int j = 0; j < m; ++j) {
    if (r(j, j) == 0)
      return std::numeric_limits<Real>::infinity();
    // Column j of R^-1 by back substitution of e_j.
    std::fill(column.begin(), column.end(), Real(0));
    // Back substitution from the diagonal upward gives column j of the inverse, which is itself
    // upper triangular.
    column[static_cast<std::size_t>(j)] = 1 / r(j, j);
    for (int i = j - 1; i >= 0; --i) {
      Real s = 0;
      for (int k = i + 1; k <= j; ++k)
        s += r(i, k) * column[static_cast<std::size_t>(k)];
      column[static_cast<std::size_t>(i)] = -s / r(i, i);
    }
    Real sumR = 0, sumInverse = 0;
    for (int i = 0; i <= j; ++i) {
      sumR += std::fabs(r(i, j));
      sumInverse += std::fabs(column[static_cast<std::size_t>(i)]);
    }
    normR = std::max(normR, sumR);
    normInverse = std::max(normInverse, sumInverse);
  }
  return normR * normInverse;
}

}  // namespace

// Room for m triangle rows plus kBlockRows pending rows, each m+1 wide; for 3 columns that is
// (3+256)*4 = 1036 cells.
template <typename Real>
TLeastSquares<Real>::TLeastSquares(int columns)
    : m_(columns), rows_(static_cast<std::size_t>((columns + kBlockRows) * (columns + 1)), 0)
{
}

template <typename Real>
Real* TLeastSquares<Real>::Row(int i)
{
  return rows_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(m_ + 1);
}

template <typename Real>
void TLeastSquares<Real>::AddRow(const Real* values, Real rhs)
{
  // Pending rows sit right after the triangle's m rows.
  Real* row = Row(m_ + pending_);
  std::copy(values, values + m_, row);
  row[m_] = rhs;
  if (++pending_ == kBlockRows)
    ReducePending();
}

template <typename Real>
void TLeastSquares<Real>::ReducePending()
{
  const int last = m_ + pending_;
  for (int j = 0; j < m_; ++j) {
    Real sigma = 0;
    for (int i = m_; i < last; ++i)
      sigma += Row(i)[j] * Row(i)[j];
    // The pending rows are already zero in this column, so there is nothing to reflect.
    if (sigma == 0)
      continue;
    const Real alpha = Row(j)[j];
    const Real norm = std::sqrt(alpha * alpha + sigma);
    const Real beta = alpha >= 0 ? -norm : norm;
    // Because sigma is positive, beta is nonzero and alpha - beta is nonzero, so tau and scale are
    // finite. The vector is scaled so its head is 1, and the reflection is I - tau v v'.
    const Real tau = (beta - alpha) / beta;
    const Real scale = 1 / (alpha - beta);
    // The pending column j becomes the reflection vector's tail in place; those rows are dropped
    // afterward, so they are never zeroed.
    for (int i = m_; i < last; ++i)
      Row(i)[j] *= scale;
    for (int k = j + 1; k <= m_; ++k) {
      Real s = Row(j)[k];
      for (int i = m_; i < last; ++i)
        s += Row(i)[j] * Row(i)[k];
      s *= tau;
      Row(j)[k] -= s;
      for (int i = m_; i < last; ++i)
        Row(i)[k] -= s * Row(i)[j];
    }
    Row(j)[j] = beta;
  }
  // The triangle now carries everything the dropped rows contributed.
  pending_ = 0;
}

template <typename Real>
bool TLeastSquares<Real>::Solve(std::vector<Real>& solution, Real& condition)
{
  ReducePending();
  TSquare<Real> r(m_);
  // Only the upper triangle is copied; TSquare starts at zero, so the part below the diagonal is
  // 0.
  for (int i = 0; i < m_; ++i)
    for (int k = i; k <= m_; ++k)
      r(i, k) = Row(i)[k];
  std::vector<int> perm;
  PivotedReduce(r, m_, perm);
  condition = Condition(r, m_);
  std::vector<Real> z(static_cast<std::size_t>(m_));
  // A zero diagonal yields an infinite or NaN z, which the finiteness check then rejects.
  for (int j = m_ - 1; j >= 0; --j) {
    Real s = r(j, m_);
    for (int k = j + 1; k < m_; ++k)
      s -= r(j, k) * z[static_cast<std::size_t>(k)];
    z[static_cast<std::size_t>(j)] = s / r(j, j);
  }
  if (!std::all_of(z.begin(), z.end(), [](Real v) { return std::isfinite(v); }))
    return false;
  solution.assign(static_cast<std::size_t>(m_), 0);
  for (int j = 0; j < m_; ++j)
    solution[static_cast<std::size_t>(perm[static_cast<std::size_t>(j)])] = z[static_cast<std::size_t>(j)];
  return true;
}

// Explicit instantiations matching the extern declarations, so other files need not compile the
// templates.
template class TLeastSquares<double>;
template class TLeastSquares<long double>;

}  // namespace plotui
