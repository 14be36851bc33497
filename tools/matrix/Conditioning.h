#pragma once
// How many digits results over a square matrix keep: condition numbers from an inverse, and the one
// test that Inverse, Solve and Determinant apply before they show a result.

#include "tools/matrix/Matrices.h"

namespace tools {

inline const char* const kIllConditioned = "The matrix is too ill-conditioned: no digit of the result is known";

// The condition of a matrix, from its inverse by elimination with partial pivoting and no pivot bound.
struct TCondition {
  bool Singular = false;          // a pivot is exactly 0 (or an element is not finite)
  Extended Inverse = 0;           // || |A^-1| |A| || by rows: relative errors of inverse and solution
  Extended Determinant = 0;       // sum |A_ij (A^-1)_ji|: relative error of the determinant
  TMatrixBlock InverseMatrix;     // A^-1 when not singular
};

// The conditions of the n by n matrix a (rows of at least n elements).
TCondition ConditionOf(const TMatrixBlock& a);
// || |x| |a| || by rows for a and an inverse x of it.
Extended InverseCondition(const TMatrixBlock& a, const TMatrixBlock& x);
// True when a result of an n by n matrix with this condition keeps at least its leading digit.
bool DigitsKnown(Extended condition, int n);
// A computed inverse x of a with each element cut to the digits its bound n u (|x| |a| |x|)_ij leaves.
void CutInverseToKnownDigits(const TMatrixBlock& a, TMatrixBlock& x);
// A solution y of a y = b, x the inverse of a, cut to the digits the bounds n u (|x| |a| |y|)_i leave.
void CutSolutionToKnownDigits(const TMatrixBlock& a, const TMatrixBlock& x, TVectorBlock& y);
// The determinant cut to the digits its condition leaves.
Extended DeterminantToKnownDigits(Extended determinant, Extended condition, int n);

}  // namespace tools
