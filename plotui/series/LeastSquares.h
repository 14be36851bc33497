#pragma once
// Linear least squares for a few columns over many rows, in double or extended precision: the rows
// are reduced block by block into a triangle by Householder reflections, and the triangle is solved
// after a second, column-pivoted reduction that shows how well the columns determine the solution.

#include <vector>

namespace plotui {

template <typename Real>
class TLeastSquares {
public:
  explicit TLeastSquares(int columns);

  // Appends one row: the column values and the right-hand side.
  void AddRow(const Real* values, Real rhs);

  // The solution, and the condition number of the columns (1-norm of the pivoted triangle times
  // that of its inverse; infinite for dependent columns). False (solution unset) when the solution
  // is not finite.
  bool Solve(std::vector<Real>& solution, Real& condition);

private:
  Real* Row(int i);
  void ReducePending();

  int m_;
  int pending_ = 0;
  std::vector<Real> rows_;  // the triangle's m rows, then the pending rows; m + 1 wide
};

extern template class TLeastSquares<double>;
extern template class TLeastSquares<long double>;

}  // namespace plotui
