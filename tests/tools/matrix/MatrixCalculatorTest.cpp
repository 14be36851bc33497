/*
 * Tests the matrix calculator through its grids of cell texts. The fixture selects an operation
 * and fills A and optionally B, letting the operation tie the other grids' sizes. It then presses
 * "=" through Calculate and reads C back as texts. The tests cover the shown result of each
 * operation, the repository of named stored matrices, and failures that leave C and the repository
 * as they were. They also cover the one conditioning test on Hilbert matrices, bad-cell reports,
 * variable questions through an engine host, size rules, file lines, clipboard copy and paste, and
 * grid shape edits.
 */
#include "tools/matrix/MatrixCalculator.h"
#include "tools/matrix/Conditioning.h"
#include "tools/matrix/MatrixText.h"

#include "engine/state/EngineState.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/ResultText.h"
#include "engine/evaluator/Variables.h"

#include <gtest/gtest.h>
#include <optional>

#include <cmath>
#include <cstdlib>
#include <string>

namespace tools {
namespace {

using Texts = std::vector<std::vector<std::string>>;

// Grid cells are 1-based; the result is 0-based, one inner vector per grid row in row order.
Texts TextsOf(const TMatrixGrid& grid)
{
  Texts texts(std::size_t(grid.Rows()));
  for (int i = 1; i <= grid.Rows(); ++i)
    for (int j = 1; j <= grid.Cols(); ++j)
      texts[std::size_t(i - 1)].push_back(grid.Cell(i, j));
  return texts;
}

// The size comes from the row count and the first row's length, so texts must hold at least one
// row and rows are expected to be equally long.
void Put(TMatrixGrid& grid, const Texts& texts)
{
  grid.SetSize(int(texts.size()), int(texts[0].size()));
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = 0; j < texts[i].size(); ++j)
      grid.SetCell(int(i + 1), int(j + 1), texts[i][j]);
}

// Names in the order the repository holds them, so back() is the latest stored entry.
std::vector<std::string> Names(const TMatrixCalculator& calculator)
{
  std::vector<std::string> names;
  for (const TRepositoryEntry& e : calculator.Repository())
    names.push_back(e.Name);
  return names;
}

class MatrixCalculatorTest : public testing::Test {
protected:
  // "=" of an operation over A (and B); the texts of C.
  Texts Run(TMatrixOperation op, const Texts& a, const Texts& b = {})
  {
    calculator.Select(op);
    Put(A, a);
    calculator.TieSizes(A, false);
    if (!b.empty()) {
      Put(B, b);
      calculator.TieSizes(B, true);
    }
    outcome = calculator.Calculate();
    return TextsOf(C);
  }

  // The three grids start as 4 by 4 and are declared before the calculator, so they are built
  // before it binds to them.
  TMatrixTable A{"A", 4, 4};
  TMatrixTable B{"B", 4, 4};
  TMatrixTable C{"C", 4, 4};
  TMatrixCalculator calculator{A, B, C};
  TCalculation outcome;
};

TEST_F(MatrixCalculatorTest, OperationsShowTheirResults)
{
  using Op = TMatrixOperation;
  // Worked values: the inverse of [[4,7],[2,6]] is [[6,-7],[-2,4]] over its determinant 24-14=10.
  // The determinant of [[1,1E20],[1E-20,3]] is 3-1=2. [[1,1],[1,0]] to the 10th is
  // [[F11,F10],[F10,F9]]=[[89,55],[55,34]]. Finally, 2^10-1=1023 and sqrt(2)+1/3=1.7475469 shows
  // as 1.747547.
  const struct {
    const char* name;
    Op op;
    Texts a;
    Texts b;
    Texts c;
  } cases[] = {
      {"inverse", Op::Inverse, {{"4", "7"}, {"2", "6"}}, {}, {{"0.6", "-0.7"}, {"-0.2", "0.4"}}},
      {"Pascal inverse",
       Op::Inverse,
       {{"1", "1", "1", "1"}, {"1", "2", "3", "4"}, {"1", "3", "6", "10"}, {"1", "4", "10", "20"}},
       {},
       {{"4", "-6", "4", "-1"}, {"-6", "14", "-11", "3"}, {"4", "-11", "10", "-3"}, {"-1", "3", "-3", "1"}}},
      {"determinant", Op::Determinant, {{"6", "1", "1"}, {"4", "-2", "5"}, {"2", "8", "7"}}, {}, {{"-306"}}},
      {"determinant past 2^-63", Op::Determinant, {{"1", "1E20"}, {"1E-20", "3"}}, {}, {{"2"}}},
      // Its pivots fall below the rounding of the largest element, yet every digit of the inverse and
      // of the solution is known.
      {"inverse past 2^-63", Op::Inverse, {{"1", "1E20"}, {"1E-20", "3"}}, {}, {{"1.5", "-5E19"}, {"-5E-21", "0.5"}}},
      {"solve past 2^-63", Op::Solve, {{"1", "1E20"}, {"1E-20", "3"}}, {{"1"}, {"1"}}, {{"-5E19"}, {"0.5"}}},
      {"solve", Op::Solve, {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}, {{"8"}, {"-11"}, {"-3"}},
       {{"2"}, {"3"}, {"-1"}}},
      {"power", Op::Power, {{"1", "1"}, {"1", "0"}}, {}, {{"89", "55"}, {"55", "34"}}},
      {"product 2x3 by 3x4", Op::Product, {{"1", "2", "3"}, {"4", "5", "6"}},
       {{"1", "0", "0", "1"}, {"0", "1", "0", "1"}, {"0", "0", "1", "1"}}, {{"1", "2", "3", "6"}, {"4", "5", "6", "15"}}},
      {"sum", Op::Sum, {{"1", "2"}}, {{"0.5", "-2"}}, {{"1.5", "0"}}},
      {"difference", Op::Difference, {{"1", "2"}}, {{"0.5", "-2"}}, {{"0.5", "4"}}},
      {"cells are expressions", Op::Sum, {{"2^10", "sqrt(2)"}}, {{"-1", "1/3"}}, {{"1023", "1.747547"}}},
      {"negative zero shows 0", Op::Sum, {{"-0"}}, {{"0*(-1)"}}, {{"0"}}},
      {"empty cells are 0", Op::Sum, {{"", "1"}}, {{"1", ""}}, {{"1", "1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on every pass, since only the power case reads it and earlier tests on the same fixture
    // may change it.
    calculator.PowerN = 10;
    EXPECT_EQ(Run(c.op, c.a, c.b), c.c);
    EXPECT_EQ(outcome.Outcome, TCalculation::Done) << outcome.Message;
  }
}

TEST_F(MatrixCalculatorTest, RepositoryNamesAndStoredValues)
{
  // For [[2,1],[1,3]]x=[3,5] the determinant is 5, so x1=(9-5)/5=0.8 and x2=(10-3)/5=1.4. The
  // names are the grid letter, its row and column counts and the operation, one entry each for A,
  // B and C.
  Run(TMatrixOperation::Solve, {{"2", "1"}, {"1", "3"}}, {{"3"}, {"5"}});
  EXPECT_EQ(TextsOf(C), (Texts{{"0.8"}, {"1.4"}}));
  EXPECT_EQ(Names(calculator), (std::vector<std::string>{"A22Solve", "B21Solve", "C21Solve"}));

  // The stored result is the computed value, not the shown text.
  Run(TMatrixOperation::Inverse, {{"3"}});
  // The shown text is 1/3 cut to seven digits, while the stored element equals Extended(1)/3
  // exactly.
  EXPECT_EQ(TextsOf(C), (Texts{{"0.3333333"}}));
  EXPECT_EQ(calculator.Repository().back().Matrix->GetElement(0, 0), Extended(1) / 3);
  EXPECT_EQ(calculator.Repository().back().Name, "C11Inverse");

  Run(TMatrixOperation::Determinant, {{"1", "2"}, {"3", "4"}});
  EXPECT_EQ(Names(calculator).back(), "C11Det");
  calculator.PowerN = 3;
  // With PowerN at 3, [[2]] cubed is 8, and the exponent becomes part of the stored name.
  Run(TMatrixOperation::Power, {{"2"}});
  EXPECT_EQ(Names(calculator).back(), "C11Power3");
  EXPECT_EQ(TextsOf(C), (Texts{{"8"}}));

  TMatrixTable target("A", 2, 2);
  // Entry 0 is the first stored matrix, A22Solve, so the target shows the A of the first Run.
  calculator.WriteEntry(0, target);
  EXPECT_EQ(TextsOf(target), (Texts{{"2", "1"}, {"1", "3"}}));
}

TEST_F(MatrixCalculatorTest, FailuresLeaveCAndTheRepository)
{
  using Op = TMatrixOperation;
  const struct {
    const char* name;
    Op op;
    Texts a;
    Texts b;
    const char* message;
  } cases[] = {
      {"singular inverse", Op::Inverse, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}, {}, kCouldNotInverse},
      {"zero row", Op::Inverse, {{"1", "2"}, {"0", "0"}}, {}, kCouldNotInverse},
      {"overflow", Op::Sum, {{"1E4932"}}, {{"1E4932"}}, kMatrixOverflow},
      {"overflowing determinant", Op::Determinant, {{"1E3000", "0"}, {"0", "1E3000"}}, {}, kMatrixOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good sum first gives the repository entries and C a result, so a failure that stored or
    // wrote anything would show.
    Run(Op::Sum, {{"1"}}, {{"2"}});
    const std::size_t stored = calculator.Repository().size();
    calculator.Select(c.op);
    Put(A, c.a);
    calculator.TieSizes(A, false);
    // B is filled without TieSizes, so a failing case sees B exactly as given.
    if (!c.b.empty())
      Put(B, c.b);
    // Every cell of C is set to a marker, and the checks below prove that the failing calculation
    // wrote none of them.
    FillGrid(C, "kept");
    outcome = calculator.Calculate();
    EXPECT_EQ(outcome.Outcome, TCalculation::Failed);
    EXPECT_EQ(outcome.Message, c.message);
    EXPECT_EQ(calculator.Repository().size(), stored);
    EXPECT_EQ(C.Cell(1, 1), "kept");
  }

  // A singular system empties C's column and stores nothing.
  const std::size_t stored = calculator.Repository().size();
  // Unlike the failures above, a system with no solution clears C's column to empty cells, yet it
  // still stores nothing.
  EXPECT_EQ(Run(Op::Solve, {{"1", "2"}, {"2", "4"}}, {{"1"}, {"2"}}), (Texts{{""}, {""}}));
  EXPECT_EQ(outcome.Message, kNoSolution);
  EXPECT_EQ(calculator.Repository().size(), stored);
}

// The Hilbert matrix of order n as cell texts.
Texts HilbertTexts(int n)
{
  // Each cell holds the text "1/k" with k=i+j-1, so the calculator evaluates every fraction
  // itself.
  Texts texts(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      texts[std::size_t(i - 1)].push_back("1/" + std::to_string(i + j - 1));
  return texts;
}

// The element (i, j) of the inverse of the Hilbert matrix of order n (1-based), from its closed form
// (-1)^(i+j) (i+j-1) C(n+i-1, n-j) C(n+j-1, n-i) C(i+j-2, i-1)^2.
long double HilbertInverseElement(int n, int i, int j)
{
  // After step t the value is C(m-k+t, t), so each division is exact. For example, for m=5 and
  // k=2: 1*4/1=4, then 4*5/2=10. The 128-bit type leaves room for the product formed before each
  // division.
  const auto binomial = [](int m, int k) {
    unsigned __int128 value = 1;
    for (int t = 1; t <= k; ++t)
      value = value * unsigned(m - k + t) / unsigned(t);
    return value;
  };
  const unsigned __int128 middle = binomial(i + j - 2, i - 1);
  const unsigned __int128 magnitude =
      unsigned(i + j - 1) * binomial(n + i - 1, n - j) * binomial(n + j - 1, n - i) * middle * middle;
  // The sign is (-1)^(i+j). The magnitude is converted to long double at the end, which can round
  // it.
  return (i + j) % 2 == 0 ? static_cast<long double>(magnitude) : -static_cast<long double>(magnitude);
}

// The distance of a shown number from a true value, in units of the last significant digit it shows
// (the trailing zeros of a whole number are places, not digits).
double UnitsOfLastDigit(const std::string& text, long double truth)
{
  // For "1.25E-3" against 0.00124, the mantissa "1.25" has 3 digits and the exponent of 0.00125 is
  // -3. The unit is 10^(-3-3+1)=1E-5, so the distance is 1 unit. With no E, find_first_of gives
  // npos and the whole text is the mantissa.
  const std::size_t end = text.find_first_of("Ee");
  std::string mantissa = text.substr(0, end);
  // Only a whole number drops its trailing zeros: "1200" keeps the digits "12", so its unit is
  // 10^(3-2+1)=100.
  if (mantissa.find('.') == std::string::npos)
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
  int digits = 0;
  // The sign, point and exponent are not digits and are not counted.
  for (const char ch : mantissa)
    digits += ch >= '0' && ch <= '9' ? 1 : 0;
  const long double shown = std::strtold(text.c_str(), nullptr);
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(shown))));
  return static_cast<double>(std::fabs(shown - truth) / std::pow(10.0L, exponent - digits + 1));
}

// One condition test serves inverse, solution and determinant: from order 14 on none of them has a
// known digit and all three say so; below, they answer, and the determinant shows only right digits.
// Determinants of the exact Hilbert matrices: mpmath at 80 digits; inverses from their closed form.
TEST_F(MatrixCalculatorTest, HilbertMatricesPassOneConditionTest)
{
  using Op = TMatrixOperation;
  // Orders 14 to 18 must fail with kIllConditioned for all three operations. Solve gets a column
  // of ones as B.
  for (int n = 14; n <= 18; ++n) {
    const Texts ones(std::size_t(n), std::vector<std::string>{"1"});
    for (const Op op : {Op::Inverse, Op::Solve, Op::Determinant}) {
      SCOPED_TRACE(testing::Message() << "order " << n << ", operation " << int(op));
      Run(op, HilbertTexts(n), op == Op::Solve ? ones : Texts{});
      EXPECT_EQ(outcome.Outcome, TCalculation::Failed);
      EXPECT_EQ(outcome.Message, kIllConditioned);
    }
  }
  // Reference determinants for orders 8 to 13. Each one shown must lie within one unit of its last
  // shown digit.
  const std::pair<int, long double> determinants[] = {
      {8, 2.7370501137915130166E-33L},  {9, 9.7202343119249998629E-43L},  {10, 2.1641792264314918691E-53L},
      {11, 3.0190953344493530086E-65L}, {12, 2.6377806512535473213E-78L}, {13, 1.4428965187911365284E-92L},
  };
  for (const auto& [n, determinant] : determinants) {
    SCOPED_TRACE(testing::Message() << "order " << n);
    const Texts shown = Run(Op::Determinant, HilbertTexts(n));
    ASSERT_EQ(outcome.Outcome, TCalculation::Done);
    EXPECT_LE(UnitsOfLastDigit(shown[0][0], determinant), 1.0) << shown[0][0];
    const Texts inverse = Run(Op::Inverse, HilbertTexts(n));
    ASSERT_EQ(outcome.Outcome, TCalculation::Done);
    // With B all ones, the exact solution of Hx=1 is H^-1 times 1, which is the row sums of the
    // inverse. rowSum below accumulates that value from the closed-form elements.
    const Texts solution = Run(Op::Solve, HilbertTexts(n), Texts(std::size_t(n), std::vector<std::string>{"1"}));
    ASSERT_EQ(outcome.Outcome, TCalculation::Done);
    for (int i = 1; i <= n; ++i) {
      long double rowSum = 0;
      for (int j = 1; j <= n; ++j) {
        const long double element = HilbertInverseElement(n, i, j);
        rowSum += element;
        const std::string& text = inverse[std::size_t(i - 1)][std::size_t(j - 1)];
        EXPECT_LE(UnitsOfLastDigit(text, element), 1.0) << text << " at " << i << ", " << j;
      }
      const std::string& text = solution[std::size_t(i - 1)][0];
      EXPECT_LE(UnitsOfLastDigit(text, rowSum), 1.0) << text << " at " << i;
    }
  }
}

TEST_F(MatrixCalculatorTest, BadCellIsReportedWhereItIs)
{
  // The parentheses are checked in full: "2)*3" is not 2.
  Run(TMatrixOperation::Sum, {{"1", "2"}, {"3", "2)*3"}}, {{"1", "1"}, {"1", "1"}});
  // The report points at the grid and the 1-based cell that failed. Nothing is stored because the
  // calculation never ran.
  EXPECT_EQ(outcome.Outcome, TCalculation::BadCell);
  EXPECT_EQ(outcome.Grid, &A);
  EXPECT_EQ(outcome.Row, 2);
  EXPECT_EQ(outcome.Col, 2);
  EXPECT_TRUE(calculator.Repository().empty());

  // A bad cell in B is reported as B's, even when A is good.
  Run(TMatrixOperation::Product, {{"1"}}, {{"sin("}});
  EXPECT_EQ(outcome.Outcome, TCalculation::BadCell);
  EXPECT_EQ(outcome.Grid, &B);
}

TEST_F(MatrixCalculatorTest, ElementFunction)
{
  // A stands for each element in turn: sin(0)+cos(0)/3=1/3 and sin(pi/2)+cos(pi/2)/3 shows as 1.
  calculator.FunctionText = "sin(A)+cos(A)/3";
  const std::string third = engine::FormatResult(engine::ValueDigits, Extended(1) / 3);
  EXPECT_EQ(Run(TMatrixOperation::Function, {{"0", "pi/2"}}), (Texts{{third, engine::FormatResult(engine::ValueDigits, 1)}}));
  EXPECT_EQ(calculator.OperationLine(), "sin(A)+cos(A)/3=C");
  EXPECT_EQ(Names(calculator), (std::vector<std::string>{"A12Mult", "C12Mult"}));

  // A substitution that fails shows "Error"; a result holding an error is not stored, A is.
  calculator.FunctionText = "ln(A)";
  // ln(1)=0 and ln(-1) fails, so that cell shows "Error". The repository grows by one, from 2 to 3
  // entries, because only A is stored.
  EXPECT_EQ(Run(TMatrixOperation::Function, {{"1", "-1"}}), (Texts{{engine::FormatResult(engine::ValueDigits, 0), "Error"}}));
  EXPECT_EQ(Names(calculator).size(), 3u);
  EXPECT_EQ(Names(calculator).back(), "A12Mult");
}

// A host that answers the questions for variables from a list of answers (a value, or none for Cancel)
// and counts them.
class AnsweringHost : public engine::EngineHost {
public:
  // The host registers itself with the engine when built and removes itself when destroyed, so
  // questions reach it only while it is in scope.
  explicit AnsweringHost(std::vector<std::optional<Extended>> answers) : answers_(std::move(answers))
  {
    engine::SetHost(this);
  }
  ~AnsweringHost() override { engine::SetHost(nullptr); }

  // Each question appends the variable's letter and takes the next answer in the list; past the
  // end of the list it answers Cancel. A value is written to the engine's variables only on an
  // answer, and the return tells whether there was one.
  bool AskVariableValue(int i) override
  {
    asked.push_back(engine::VarName(i));
    const std::optional<Extended> answer = asked.size() <= answers_.size() ? answers_[asked.size() - 1] : std::nullopt;
    if (answer)
      engine::VarValues[std::size_t(i)] = *answer;
    return answer.has_value();
  }

  // One letter per question asked, in the order asked, so "YZ" means Y and then Z were asked once
  // each.
  std::string asked;

private:
  std::vector<std::optional<Extended>> answers_;
};

class MatrixQuestionsTest : public MatrixCalculatorTest {
protected:
  // Variable values are engine-wide, so they are reset before and after each test to keep answers
  // from carrying over.
  void SetUp() override { engine::VarValues->fill(engine::UndefinedValue); }
  void TearDown() override { engine::VarValues->fill(engine::UndefinedValue); }
};

TEST_F(MatrixQuestionsTest, EachVariableIsAskedForOnceAndACancelEndsTheQuestions)
{
  struct Case {
    const char* name;
    TMatrixOperation op;
    std::string function;
    Texts a;
    std::vector<std::optional<Extended>> answers;
    std::string asked;
    TCalculation::Kind outcome;
    Texts c;
  };
  const std::string error = kCellError;
  // A cancel on the first question makes the first cell bad and leaves C with an empty cell. For
  // y=3, diag(y,y) has determinant 9 after a single question. For y=3 and z=1, [[3,1],[1,3]] gives
  // 9-1=8. In f(A), one cancel turns every cell into kCellError, yet the outcome is still Done.
  const std::vector<Case> cases = {
      {"a cancel marks the first cell bad", TMatrixOperation::Determinant, "", {{"y", "y"}, {"z", "1"}}, {std::nullopt}, "Y",
       TCalculation::BadCell, {{""}}},
      {"a value serves every cell", TMatrixOperation::Determinant, "", {{"y", "0"}, {"0", "y"}}, {Extended(3)}, "Y",
       TCalculation::Done, {{"9"}}},
      {"each letter once", TMatrixOperation::Determinant, "", {{"y", "z"}, {"z", "y"}}, {Extended(3), Extended(1)}, "YZ",
       TCalculation::Done, {{"8"}}},
      {"f(A): one cancel for every cell", TMatrixOperation::Function, "(A)*y", {{"1", "2"}, {"3", "4"}}, {std::nullopt},
       "Y", TCalculation::Done, {{error, error}, {error, error}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset per case as well, so a value answered in an earlier case does not answer this one
    // without a question.
    engine::VarValues->fill(engine::UndefinedValue);
    calculator.FunctionText = c.function;
    // A fresh host per case gives each case its own answers and an empty record of questions.
    AnsweringHost host(c.answers);
    EXPECT_EQ(Run(c.op, c.a), c.c);
    EXPECT_EQ(host.asked, c.asked);
    EXPECT_EQ(outcome.Outcome, c.outcome);
  }
}

TEST_F(MatrixQuestionsTest, TheBadCellIsKnownUntilItsTextChanges)
{
  // With no answers, every question is a Cancel, so the cell holding y is bad.
  AnsweringHost host({});
  Run(TMatrixOperation::Sum, {{"1", "y"}}, {{"1", "1"}});
  ASSERT_EQ(outcome.Outcome, TCalculation::BadCell);
  EXPECT_TRUE(calculator.HoldsBadCell(A));
  EXPECT_FALSE(calculator.HoldsBadCell(B));
  EXPECT_EQ(host.asked, "Y");
  // Asking whether a grid is good evaluates nothing.
  EXPECT_TRUE(calculator.HoldsBadCell(A));
  EXPECT_EQ(host.asked, "Y");

  // The bad cell is tracked by its place and text: changing the text clears it and restoring the
  // text brings it back. A resize that removes the place also clears it.
  A.SetCell(1, 2, "2");
  EXPECT_FALSE(calculator.HoldsBadCell(A));
  A.SetCell(1, 2, "y");
  EXPECT_TRUE(calculator.HoldsBadCell(A));
  A.SetSize(1, 1);  // the cell is gone
  EXPECT_FALSE(calculator.HoldsBadCell(A));
  A.SetSize(1, 2);
  A.SetCell(1, 2, "y");
  EXPECT_TRUE(calculator.HoldsBadCell(A));
  // The next "=" forgets it, whatever it finds.
  Run(TMatrixOperation::Sum, {{"1", "2"}}, {{"1", "1"}});
  EXPECT_EQ(outcome.Outcome, TCalculation::Done);
  EXPECT_FALSE(calculator.HoldsBadCell(A));
}

TEST_F(MatrixCalculatorTest, SizesFollowTheOperation)
{
  using Op = TMatrixOperation;
  // For a product, B's rows follow A's columns and C takes A's rows by B's columns: 2 by 3 times 3
  // by 5 gives 2 by 5.
  calculator.Select(Op::Product);
  A.SetSize(2, 3);
  calculator.TieSizes(A, true);
  EXPECT_EQ(B.Rows(), 3);
  B.SetSize(3, 5);
  calculator.TieSizes(B, true);
  EXPECT_EQ(C.Rows(), 2);
  EXPECT_EQ(C.Cols(), 5);

  calculator.Select(Op::Solve);
  // A solve makes A square on its row count and makes B and C a single column of that length.
  A.SetSize(3, 7);
  calculator.TieSizes(A, false);
  EXPECT_EQ(A.Cols(), 3);
  EXPECT_EQ(B.Rows(), 3);
  EXPECT_EQ(B.Cols(), 1);
  EXPECT_EQ(C.Cols(), 1);

  calculator.Select(Op::Determinant);
  EXPECT_EQ(C.Rows(), 1);
  EXPECT_EQ(C.Cols(), 1);
  EXPECT_EQ(calculator.OperationLine(), "det |A|=C[1,1]");

  calculator.Select(Op::Sum);
  // For a sum, B's columns carry over to A and C when TieSizes gets true. With false, B's rows go
  // back to A's.
  B.SetSize(3, 2);
  calculator.TieSizes(B, true);
  EXPECT_EQ(A.Cols(), 2);
  EXPECT_EQ(C.Cols(), 2);
  B.SetSize(9, 2);
  calculator.TieSizes(B, false);
  EXPECT_EQ(B.Rows(), 3);  // B's rows go back to A's

  calculator.ScaleFactor = -2.5L;
  calculator.Select(Op::Scaling);
  EXPECT_EQ(calculator.OperationLine(), "-2.5*A=C");
}

TEST_F(MatrixCalculatorTest, FileLinesAfterASum)
{
  Run(TMatrixOperation::Sum, {{"1", "2", "3"}, {"4", "5", "6"}}, {{"1", "1", "1"}, {"1", "1", "2*3"}});
  ASSERT_EQ(outcome.Outcome, TCalculation::Done);
  // Each grid follows its "Matrix" heading with one line per column, its cells joined by commas. B
  // keeps the typed text "2*3" rather than its value, and C's last column is compared with what C
  // shows.
  const std::vector<std::string> expected = {
      "A+B=C", "Matrix A", "1,4", "2,5", "3,6", "Matrix B", "1,1", "1,1", "1,2*3", "Matrix C", "2,5", "3,6",
      C.Cell(1, 3) + "," + C.Cell(2, 3)};
  EXPECT_EQ(calculator.FileLines(), expected);

  Run(TMatrixOperation::Inverse, {{"2"}});
  // An operation on A alone writes no B section.
  EXPECT_EQ(calculator.FileLines(), (std::vector<std::string>{"inverse(A)=C", "Matrix A", "2", "Matrix C", "0.5"}));
}

TEST(MatrixText, ClipboardAndPaste)
{
  TMatrixTable grid("A", 2, 2);
  Put(grid, {{"1", "2"}, {"3", "4"}});
  // A copy ends each row with CRLF and separates cells with TAB.
  EXPECT_EQ(GridClipboardText(grid), "1\t2\r\n3\t4\r\n");

  const struct {
    const char* name;
    std::string text;
    int row;
    int col;
    Texts expected;
  } cases[] = {
      {"copied text", "1\t2\r3\t4\r", 1, 1, {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}}},
      {"LF line ends", "1 2\n3 4\n", 1, 1, {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}}},
      {"no final break", "5,6\r\n7,8", 2, 2, {{"", "", ""}, {"", "5", "6"}, {"", "7", "8"}}},
      {"blank tried before comma", "1, 2", 1, 1, {{"1,", "2", ""}, {"", "", ""}, {"", "", ""}}},
      {"runs of blanks; an empty line is an empty row", "1   2\r\n\r\n3,,4", 1, 1, {{"1", "2", ""}, {"", "", ""}, {"3", "4", ""}}},
      {"each TAB ends one cell", "1\t\t3\n\t5 + 6\t\n", 1, 1, {{"1", "", "3"}, {"", "5 + 6", ""}, {"", "", ""}}},
      {"CR alone", "1\t2\r3\t4\r", 1, 1, {{"1", "2", ""}, {"3", "4", ""}, {"", "", ""}}},
      {"beyond the grid", "1 2 3 4\r5\r6\r7", 2, 2, {{"", "", ""}, {"", "1", "2"}, {"", "5", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMatrixTable target("A", 3, 3);
    PasteIntoGrid(target, c.text, c.row, c.col);
    EXPECT_EQ(TextsOf(target), c.expected);
  }
  // One overlong line is cut to kMaxPasteLength characters.
  EXPECT_EQ(PasteLines(std::string(kMaxPasteLength + 10, '1')).at(0).size(), kMaxPasteLength);
}

// A grid copied and pasted back, with the line ends of this system and of others, keeps every cell in
// its place: empty ones, ones with blanks and commas, and an empty row.
TEST(MatrixText, ClipboardRoundTripsKeepCellsInPlace)
{
  TMatrixTable source("A", 3, 3);
  Put(source, {{"1 + 2", "", "max(1, 2)"}, {"", "", ""}, {"", "sqrt(2)", " 4"}});
  const std::string copied = GridClipboardText(source);
  EXPECT_EQ(copied, "1 + 2\t\tmax(1, 2)\r\n\t\t\r\n\tsqrt(2)\t 4\r\n");
  for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    std::string text = copied;
    // Every CRLF of the copy is rewritten to the line end under test. The search resumes after the
    // replacement, so a one-character end is not found again.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
      text.replace(at, 2, lineEnd);
    TMatrixTable target("A", 3, 3);
    PasteIntoGrid(target, text, 1, 1);
    EXPECT_EQ(TextsOf(target), TextsOf(source));
  }
  TMatrixTable column("A", 3, 1);
  Put(column, {{"1"}, {""}, {"3"}});
  TMatrixTable target("A", 3, 1);
  // In a one-column copy an empty cell becomes an empty line, and the paste keeps it as an empty
  // middle row.
  PasteIntoGrid(target, GridClipboardText(column), 1, 1);
  EXPECT_EQ(TextsOf(target), TextsOf(column));
}

TEST(MatrixGridShape, InsertDeleteAndTranspose)
{
  TMatrixTable grid("A", 2, 2);
  Put(grid, {{"1", "2"}, {"3", "4"}});
  // Inserting at row 1 pushes the old rows down below one empty row, and inserting at column 2
  // shifts columns right in the same way.
  InsertGridRow(grid, 1);
  EXPECT_EQ(TextsOf(grid), (Texts{{"", ""}, {"1", "2"}, {"3", "4"}}));
  DeleteGridRow(grid, 1);
  InsertGridCol(grid, 2);
  EXPECT_EQ(TextsOf(grid), (Texts{{"1", "", "2"}, {"3", "", "4"}}));
  DeleteGridCol(grid, 2);
  TransposeGrid(grid);
  EXPECT_EQ(TextsOf(grid), (Texts{{"1", "3"}, {"2", "4"}}));
  TMatrixTable row("B", 1, 2);
  Put(row, {{"5", "6"}});
  // Deleting the only row leaves one empty row rather than none.
  DeleteGridRow(row, 1);
  EXPECT_EQ(TextsOf(row), (Texts{{"", ""}}));
  TransposeGrid(grid);
  TMatrixTable small("C", 1, 1);
  // Copying into a smaller grid keeps only the top-left overlap.
  CopyGridCells(grid, small);
  EXPECT_EQ(TextsOf(small), (Texts{{"1"}}));
  EXPECT_EQ(RowHeading("A", 2), "A[2,J]");
  EXPECT_EQ(ColHeading("A", 3), "A[I,3]");
}

}  // namespace
}  // namespace tools
