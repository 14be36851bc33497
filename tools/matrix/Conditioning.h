#pragma once
// How many digits results over a square matrix keep, and the one test that Inverse, Solve and
// Determinant apply before they show a result: the rounding bound of the largest element must stay
// below half of it.

#include "tools/matrix/Matrices.h"

namespace tools {

inline const char* const kIllConditioned = "The matrix is too ill-conditioned: no digit of the result is known";

// A matrix's inverse by elimination with partial pivoting and no pivot bound, and the condition of
// its determinant.
struct TCondition {
  bool Singular = false;      // a pivot is exactly 0 (or an element is not finite)
  TMatrixBlock Inverse;       // A^-1 when not singular
  Extended Determinant = 0;   // sum |A_ij (A^-1)_ji|: the relative error of the determinant per rounding
};

// The condition of the n by n matrix a.
TCondition ConditionOf(const TMatrixBlock& a);
// x times the n by m block y: the solutions of a for the columns of y when x is a's inverse.
TMatrixBlock ProductOf(const TMatrixBlock& x, const TMatrixBlock& y);
// The rounding bounds n u (|x| |a| |y|)_ij of a result y over a (the inverse, or solutions), x the
// inverse of a.
TMatrixBlock ResultBounds(const TMatrixBlock& a, const TMatrixBlock& x, const TMatrixBlock& y);
// The rounding bound of the determinant d of the n by n matrix with this condition.
Extended DeterminantBound(Extended d, const TCondition& condition, int n);
// The test: the largest bound is below half the largest magnitude of the result, so that its leading
// digit is known.
bool DigitsKnown(const TMatrixBlock& result, const TMatrixBlock& bounds);
// The test for an inverse x of a: first by Skeel's condition || |x| |a| ||, which bounds every element's
// bound by the largest element at the cost of a product with a vector; by the bounds themselves only
// where that does not suffice.
bool InverseDigitsKnown(const TMatrixBlock& a, const TMatrixBlock& x);
// Each element cut to the digits its bound leaves.
void CutToKnownDigits(TMatrixBlock& result, const TMatrixBlock& bounds);

}  // namespace tools
