/*
 * Runs one selected matrix operation over the three grids a_, b_ and c_. Select picks the
 * operation, clears C and lets TieSizes reshape the grids so their sizes fit it. Calculate reads
 * A, and B when UsesB, through ReadGrid, which evaluates every cell's text. It then either applies
 * FunctionText cell by cell or hands the matrices to Compute and shows the result in C. The inputs
 * and the result are appended to repository_ under names built from grid, size and Word. Inverse,
 * Solve and Determinant pass through the digit test of Conditioning and are cut to their known
 * digits; a failing cell is remembered in badCell_ for HoldsBadCell.
 */
#include "tools/matrix/MatrixCalculator.h"

#include "engine/evaluator/AskOnceHost.h"
#include "engine/state/ErrorText.h"
#include "engine/state/EvaluatorSeam.h"
#include "engine/evaluator/LastingState.h"
#include "engine/evaluator/ResultText.h"
#include "engine/state/StateView.h"
#include "tools/matrix/Conditioning.h"
#include "tools/matrix/Matrices.h"
#include "tools/matrix/MatrixText.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Op = TMatrixOperation;

// The condition of a square matrix; "This operation can be applied only to square matrix" for any other.
TCondition SquareCondition(const TMatrix& a)
{
  if (a.RowCount() != a.ColCount())
    throw EMatrixException(kSquareOnly);
  return ConditionOf(BlockOf(a));
}

// A result beyond the range is "Overflow".
void RequireFiniteResult(const TMatrixBlock& result)
{
  for (const TVectorBlock& row : result)
    for (const Extended v : row)
      if (!std::isfinite(v))
        throw EMatrixException(kMatrixOverflow);
}

// The one test of Inverse, Solve and Determinant: a result without a known digit is an error.
void RequireKnownDigits(const TMatrixBlock& result, const TMatrixBlock& bounds)
{
  RequireFiniteResult(result);
  if (!DigitsKnown(result, bounds))
    throw EMatrixException(kIllConditioned);
}

std::unique_ptr<TMatrix> MatrixOf(const TMatrixBlock& block)
{
  // block must hold at least one row, since its first row fixes the column count.
  auto m = std::make_unique<TRealMatrix>(int(block.size()), int(block[0].size()));
  for (std::size_t i = 0; i < block.size(); ++i)
    for (std::size_t j = 0; j < block[i].size(); ++j)
      m->SetElement(int(i), int(j), block[i][j]);
  return m;
}

constexpr int kUserBreak = 22;  // the engine's error of a cancelled question

// The engine's error of the cell just evaluated, named by the cell and placed in its text; none for a
// question the user cancelled.
std::string CellError(const TMatrixGrid& grid, int row, int col)
{
  if (engine::ErrorCode == kUserBreak)
    return {};
  return grid.Name() + "[" + std::to_string(row) + "," + std::to_string(col) + "]: " +
         engine::ErrorText(engine::ErrorCode) + ": position " + std::to_string(engine::ErrorPos);
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not expanded again: replacing "(A)" by "((A))" in "f(A)" gives "f((A))" once.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

bool EvaluateCell(const std::string& text, Extended& value)
{
  const bool ok = engine::EvalTypedText(text, value);
  engine::ForgetExtremumSearch();  // no extremum search is reused from one cell for the next
  return ok;
}

void TMatrixCalculator::Select(TMatrixOperation operation)
{
  operation_ = operation;
  // With A as the changed grid and the row flag clear, the square operations take their size from
  // A's row count.
  ClearGrid(c_);
  hasResult_ = false;
  TieSizes(a_, false);
}

bool TMatrixCalculator::UsesB() const
{
  return operation_ == Op::Solve || operation_ == Op::Sum || operation_ == Op::Product ||
         operation_ == Op::Difference;
}

std::string TMatrixCalculator::OperationLine() const
{
  const std::string a = a_.Name();
  const std::string b = b_.Name();
  const std::string c = c_.Name();
  switch (operation_) {
  case Op::None:
    return {};
  case Op::Solve:
    return a + "*(X)=" + b + " Solve->" + c;
  case Op::Sum:
    return a + "+" + b + "=" + c;
  case Op::Product:
    return a + "*" + b + "=" + c;
  case Op::Difference:
    return a + "-" + b + "=" + c;
  case Op::Inverse:
    return "inverse(" + a + ")=" + c;
  case Op::Power:
    return "Power(" + a + "," + std::to_string(PowerN) + ")=" + c;
  case Op::Determinant:
    return "det |" + a + "|=" + c + "[1,1]";
  case Op::Scaling:
    return MatrixValueText(ScaleFactor) + "*" + a + "=" + c;
  case Op::Function:
    return FunctionText + "=" + c;
  }
  return {};
}

void TMatrixCalculator::TieSizes(const TMatrixGrid& changed, bool colsChanged)
{
  const bool fromB = &changed == &b_;
  switch (operation_) {
  case Op::None:
    return;
  case Op::Solve:
  case Op::Inverse:
  case Op::Power:
  case Op::Determinant: {
    // n follows the dimension just edited. For Solve with B changed to 4 rows, A becomes 4 by 4
    // and B and C 4 by 1; Determinant's C is always 1 by 1.
    int n = colsChanged ? a_.Cols() : a_.Rows();
    if (fromB && operation_ == Op::Solve)
      n = b_.Rows();
    a_.SetSize(n, n);
    if (operation_ == Op::Solve) {
      b_.SetSize(n, 1);
      c_.SetSize(n, 1);
    } else {
      c_.SetSize(operation_ == Op::Determinant ? 1 : n, operation_ == Op::Determinant ? 1 : n);
    }
    return;
  }
  case Op::Sum:
  case Op::Difference:
    // Only a column change in B moves A; a row change in B is undone by the next line, which
    // reshapes B to A.
    if (fromB && colsChanged)
      a_.SetSize(a_.Rows(), b_.Cols());
    b_.SetSize(a_.Rows(), a_.Cols());
    c_.SetSize(a_.Rows(), a_.Cols());
    return;
  case Op::Product:
    // The inner counts are kept equal: a change in B sets A's column count to B's rows, and a
    // change in A sets B's rows to A's columns.
    if (fromB)
      a_.SetSize(a_.Rows(), b_.Rows());
    else
      b_.SetSize(a_.Cols(), b_.Cols());
    c_.SetSize(a_.Rows(), b_.Cols());
    return;
  case Op::Scaling:
  case Op::Function:
    c_.SetSize(a_.Rows(), a_.Cols());
    return;
  }
}

bool TMatrixCalculator::ReadGrid(TMatrixGrid& grid, bool emptyIsZero, std::unique_ptr<TMatrix>& values,
                                 TCalculation& outcome)
{
  values = std::make_unique<TRealMatrix>(grid.Rows(), grid.Cols());
  // Grid cells are 1-based and are read column by column into the 0-based matrix.
  for (int j = 1; j <= grid.Cols(); ++j)
    for (int i = 1; i <= grid.Rows(); ++i) {
      std::string text = grid.Cell(i, j);
      // An empty cell is written back as "0", so the grid shows the value used.
      if (text.empty() && emptyIsZero) {
        text.assign(1, '0');
        grid.SetCell(i, j, text);
      }
      Extended value = 0;
      // The first failing cell stops the read. C is cleared, and the cell is kept with its text so
      // that HoldsBadCell can tell whether it is still unedited.
      if (!EvaluateCell(text, value)) {
        outcome = {TCalculation::BadCell, &grid, i, j, CellError(grid, i, j)};
        ClearGrid(c_);
        hasResult_ = false;
        badCell_ = {&grid, i, j, text};
        return false;
      }
      values->SetElement(i - 1, j - 1, value);
    }
  return true;
}

std::unique_ptr<TMatrix> TMatrixCalculator::Compute(const TMatrix& a, const TMatrix* b, TCalculation& outcome)
{
  switch (operation_) {
  case Op::Solve: {
    // B must have as many rows as A; a mismatch also raises the square-only message.
    if (a.RowCount() != a.ColCount() || b->RowCount() != a.RowCount())
      throw EMatrixException(kSquareOnly);
    const TMatrixBlock block = BlockOf(a);
    const TMatrixBlock rhs = BlockOf(*b);
    const TCondition condition = SquareCondition(a);
    // A singular matrix blanks C's column and yields a Failed outcome with no matrix, which
    // Calculate returns as it is.
    if (condition.Singular) {
      for (int i = 1; i <= c_.Rows(); ++i)
        c_.SetCell(i, 1, {});
      outcome = {TCalculation::Failed, nullptr, 0, 0, kNoSolution};
      return nullptr;
    }
    TMatrixBlock solution = ProductOf(condition.Inverse, rhs);
    // The test is made on the product with the inverse; only column 0 of B enters the elimination,
    // as TieSizes keeps B n by 1.
    RequireKnownDigits(solution, ResultBounds(block, condition.Inverse, solution));
    // Elimination with full pivoting where its pivots stay clear of the rounding of the largest
    // element; else the product with the inverse, which the test above vouches for.
    TVectorBlock column(rhs.size());
    for (std::size_t i = 0; i < rhs.size(); ++i)
      column[i] = rhs[i][0];
    // When full-pivot elimination succeeds, its values replace the product's, and the bounds are
    // recomputed for them before cutting.
    if (TVectorBlock x; GaussJordanSolve(block, column, 0, a.ColCount() - 1, x) == 0)
      for (std::size_t i = 0; i < solution.size(); ++i)
        solution[i][0] = x[i];
    RequireFiniteResult(solution);
    CutToKnownDigits(solution, ResultBounds(block, condition.Inverse, solution));
    return MatrixOf(solution);
  }
  case Op::Sum:
    return a.Sum(*b);
  case Op::Difference:
    // Difference is a plus (-1) b, so its overflow checks are those of Scale and Add.
    return a.Sum(*b->Scaled(-1));
  case Op::Product:
    return a.Product(*b);
  case Op::Inverse: {
    // Inverse raises its own singular, ill-conditioned or overflow errors; here the result is only
    // cut to its digits.
    TMatrixBlock inverse = BlockOf(*a.Inverse());
    CutToKnownDigits(inverse, ResultBounds(BlockOf(a), inverse, inverse));
    return MatrixOf(inverse);
  }
  case Op::Power:
    // Power and Scaling get no digit test, only MatLib's overflow checks.
    return a.Powered(PowerN);
  case Op::Scaling:
    return a.Scaled(ScaleFactor);
  case Op::Determinant: {
    // This is taken before the elimination changes block; a non-square a raises here first.
    const TCondition condition = SquareCondition(a);
    TMatrixBlock block = BlockOf(a);
    TMatrixBlock det{{ArrayDeterminant(block, 0, a.ColCount() - 1)}};
    if (!std::isfinite(det[0][0]))
      throw EMatrixException(kMatrixOverflow);
    // An exactly singular matrix has the determinant 0; any other keeps the digits its condition leaves.
    if (det[0][0] != 0) {
      // A non-zero determinant of a matrix that the factoring found exactly singular has no known
      // digit.
      if (condition.Singular)
        throw EMatrixException(kIllConditioned);
      const TMatrixBlock bound{{DeterminantBound(det[0][0], condition, a.ColCount())}};
      RequireKnownDigits(det, bound);
      CutToKnownDigits(det, bound);
    }
    return MatrixOf(det);
  }
  case Op::None:
  // Function is handled by ElementFunction in Calculate and does not come here.
  case Op::Function:
    break;
  }
  return nullptr;
}

std::unique_ptr<TMatrix> TMatrixCalculator::ElementFunction(bool& allValid)
{
  allValid = true;
  c_.SetSize(a_.Rows(), a_.Cols());
  auto values = std::make_unique<TRealMatrix>(a_.Rows(), a_.Cols());
  for (int j = 1; j <= a_.Cols(); ++j)
    for (int i = 1; i <= a_.Rows(); ++i) {
      Extended value = 0;
      std::string text;
      // Each "(A)" in FunctionText becomes the cell text in parentheses, so "sin(A)" with a cell
      // "1+2" evaluates "sin((1+2))".
      std::string operand(1, '(');
      operand.append(a_.Cell(i, j)).push_back(')');
      int formatError = 0;
      if (EvaluateCell(ReplaceAll(FunctionText, "(A)", operand), value))
        text = engine::ShownValueText(engine::ValueDigits, value, formatError);
      // A failed evaluation, or a value that ShownValueText cannot format, shows kCellError and
      // clears allValid, so Calculate does not store C.
      if (text.empty() || formatError != 0) {
        allValid = false;
        text = kCellError;
      }
      c_.SetCell(i, j, text);
      values->SetElement(i - 1, j - 1, value);
    }
  return values;
}

TCalculation TMatrixCalculator::Calculate()
{
  TCalculation outcome;
  if (operation_ == Op::None)
    return outcome;
  // The bad cell of an earlier run is forgotten.
  badCell_ = {};
  engine::TAskOnceHost askOnce;
  std::unique_ptr<TMatrix> a;
  std::unique_ptr<TMatrix> b;
  // Empty cells count as 0 in both grids; B is read only for the operations that use it.
  if (!ReadGrid(a_, true, a, outcome))
    return outcome;
  if (UsesB() && !ReadGrid(b_, true, b, outcome))
    return outcome;

  std::unique_ptr<TMatrix> c;
  bool storeC = true;
  if (operation_ == Op::Function) {
    c = ElementFunction(storeC);
  } else {
    try {
      c = Compute(*a, b.get(), outcome);
    } catch (const EMatrixException& e) {
      // A matrix error becomes a Failed outcome that carries its message; nothing is stored and no
      // result is shown.
      return {TCalculation::Failed, nullptr, 0, 0, e.what()};
    }
    // A null result comes from Solve on a singular matrix and returns the outcome Compute filled
    // in.
    if (!c)
      return outcome;
    Show(*c);
  }
  hasResult_ = true;
  const std::string word = Word();
  // Entries are appended A first, then B when used, then C unless a cell of the function failed.
  Store(a_, std::move(a), word);
  if (UsesB())
    Store(b_, std::move(b), word);
  if (storeC)
    Store(c_, std::move(c), word);
  return outcome;
}

bool TMatrixCalculator::HoldsBadCell(const TMatrixGrid& grid) const
{
  // Row and column are checked against the grid's present size, since it may have shrunk; equal
  // text means the bad cell has not been edited.
  return badCell_.Grid == &grid && badCell_.Row <= grid.Rows() && badCell_.Col <= grid.Cols() &&
         grid.Cell(badCell_.Row, badCell_.Col) == badCell_.Text;
}

void TMatrixCalculator::Show(const TMatrix& result)
{
  c_.SetSize(result.RowCount(), result.ColCount());
  for (int i = 0; i < result.RowCount(); ++i)
    for (int j = 0; j < result.ColCount(); ++j)
      c_.SetCell(i + 1, j + 1, MatrixValueText(result.GetElement(i, j)));
}

std::string TMatrixCalculator::Word() const
{
  switch (operation_) {
  case Op::Solve:
    return "Solve";
  case Op::Sum:
  case Op::Difference:
    // Sum and Difference share "Add", while Product, Scaling and Function share "Mult".
    return "Add";
  case Op::Product:
  case Op::Scaling:
  case Op::Function:
    return "Mult";
  case Op::Inverse:
    return "Inverse";
  case Op::Power:
    return "Power" + std::to_string(PowerN);
  case Op::Determinant:
    return "Det";
  case Op::None:
    break;
  }
  return {};
}

void TMatrixCalculator::Store(const TMatrixGrid& grid, std::unique_ptr<TMatrix> values, const std::string& word)
{
  // A 3 by 2 matrix from a grid named "A", stored by Product, gets the name "A32Mult".
  std::string name = grid.Name() + std::to_string(values->RowCount()) + std::to_string(values->ColCount()) + word;
  repository_.push_back({std::move(name), std::move(values)});
}

void TMatrixCalculator::WriteEntry(std::size_t index, TMatrixGrid& grid) const
{
  // at raises std::out_of_range for an index past the repository. Only the overlap of grid and
  // matrix is written, and other cells keep their text.
  const TMatrix& m = *repository_.at(index).Matrix;
  for (int i = 1; i <= std::min(grid.Rows(), m.RowCount()); ++i)
    for (int j = 1; j <= std::min(grid.Cols(), m.ColCount()); ++j)
      grid.SetCell(i, j, MatrixValueText(m.GetElement(i - 1, j - 1)));
}

std::vector<std::string> TMatrixCalculator::FileLines() const
{
  // The operation line comes first, then A, B when used, and C.
  std::vector<std::string> lines{OperationLine()};
  AppendMatrixLines(a_, lines);
  if (UsesB())
    AppendMatrixLines(b_, lines);
  AppendMatrixLines(c_, lines);
  return lines;
}

}  // namespace tools
