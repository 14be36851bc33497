// min, max and solve over a sweep of unimodal and monotone functions and brackets from 0.1 to 1E4000
// wide, with extrema at every scale of them, repeats, integral, solve and loops around a search, searches
// inside searches and brackets with two features
// (data/extremum-sweep.txt, written by data/make-extremum-sweep.py with the answers in closed form): no
// wrong value, no false root, no root outside its bracket and none where there is none; the extrema and
// the roots found nearly always.
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace extremum_sweep {

// One data line split on whitespace. c, s, d, lo and hi stay as text so they enter the calculation
// exactly as written, and are parsed with strtold only where the test checks a value. answer holds
// a number, "none" or "inside", and line keeps the raw text for messages.
struct Row {
  std::string construct;
  std::string family;
  std::string c;
  std::string s;
  std::string d;
  std::string lo;
  std::string hi;
  std::string answer;  // "none": no root
  std::string line;
};

// Reads the file under VEXAL_TEST_DATA_DIR, skipping blank lines and lines that start with '#'. A
// line with too few fields leaves the later members empty. If the file cannot be opened the result
// is empty, and the size check in the test then fails rather than passing with no rows.
std::vector<Row> ReadRows()
{
  std::ifstream in(std::string(VEXAL_TEST_DATA_DIR) + "extremum-sweep.txt");
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#')
      continue;
    std::istringstream fields(line);
    Row row;
    fields >> row.construct >> row.family >> row.c >> row.s >> row.d >> row.lo >> row.hi >> row.answer;
    row.line = line;
    rows.push_back(row);
  }
  return rows;
}

// The function's text, and the function itself on Extended for checking a root.
std::string FunctionText(const Row& row)
{
  // The shifted and scaled argument. For c = 3 and s = 2 it is "((x-(3))/2)". With s written
  // exactly as "1" the division is left out, so "sq" becomes "(x-(3))^2+(d)".
  const std::string arg = row.s == "1" ? "(x-(" + row.c + "))" : "((x-(" + row.c + "))/" + row.s + ")";
  const std::string c = "(" + row.c + ")";
  const std::string s = "(" + row.s + ")";
  const std::string d = "+(" + row.d + ")";
  if (row.family == "sq")
    return arg + "^2" + d;
  if (row.family == "quart")
    return arg + "^4" + d;
  if (row.family == "vee")
    return "abs" + arg + d;
  if (row.family == "cosh")
    return "cosh" + arg + d;
  if (row.family == "bump")
    return "1-1/(1+" + arg + "^2)" + d;
  if (row.family == "line")
    return arg;
  if (row.family == "gauss")
    return "x*exp(-(x/" + c + ")^2)";
  if (row.family == "vc")
    return "abs(x-" + c + ")-" + c;
  if (row.family == "cx")
    return "x^2-" + c + "*x";
  if (row.family == "xlnx")
    return "x*ln(x)" + d;
  if (row.family == "lgn")
    return "-exp(-ln(x/" + c + ")^2/(2*" + s + "))/x";
  if (row.family == "cub")
    return "x^3-3*" + s + "^2*x" + d;
  if (row.family == "rat")
    return "(x-" + c + ")/(x^2+" + s + ")";
  if (row.family == "dbl")
    return "x^2*(x-" + c + ")^2";
  if (row.family == "two")
    return "-(" + row.d + "*exp(-x^2)+exp(-((x-" + c + ")/" + s + ")^2))";
  if (row.family == "cubf")
    return "(x-" + c + ")^2*(x-" + s + ")/(" + c + "-" + s + ")";
  // Any family not matched above, which the test names "atan", becomes the arctangent of the
  // argument.
  return "arctan" + arg;
}

// Evaluates the function in Extended arithmetic from the numeric values of c, s and d, so a solve
// result can be checked without the evaluator. Families without a case here fall to the
// arctangent, as in FunctionText.
Extended FunctionAt(const Row& row, Extended x)
{
  const Extended a = (x - std::strtold(row.c.c_str(), nullptr)) / std::strtold(row.s.c_str(), nullptr);
  const Extended d = std::strtold(row.d.c_str(), nullptr);
  if (row.family == "sq")
    return a * a + d;
  if (row.family == "quart")
    return a * a * a * a + d;
  if (row.family == "vee")
    return std::fabs(a) + d;
  if (row.family == "cosh")
    return std::cosh(a) + d;
  if (row.family == "bump")
    return 1 - 1 / (1 + a * a) + d;
  if (row.family == "line")
    return a;
  if (row.family == "dbl")
    return x * x * (a * a);
  return std::atan(a);
}

// The text of a row's calculation: the search itself, or an integral, solve or loop around it.
std::string CalculationText(const Row& row)
{
  const std::string f = FunctionText(row);
  const std::string bounds = "(" + row.lo + "," + row.hi + ",";
  // A search inside another: minofmaxE is min(-1E<E>,1E<E>,max(lo,hi,-(f))+abs(x-1)).
  if (const auto of = row.construct.find("of"); of != std::string::npos) {
    const std::string outer = row.construct.substr(0, of);
    const std::string inner = row.construct.substr(of + 2, 3);
    const std::string w = "1E" + row.construct.substr(of + 5);
    const std::string search = inner + bounds + (inner == "max" ? "-(" + f + ")" : f) + ")";
    return outer + "(-" + w + "," + w + "," + search + (outer == "max" ? "-" : "+") + "abs(x-1))";
  }
  // A maximum of -(f) lies where f has its minimum, so the same families and brackets serve both
  // kinds of search.
  if (row.construct.starts_with("max"))
    return "max" + bounds + "-(" + f + "))";
  if (row.construct == "solve")
    return "solve" + bounds + f + ")";
  const std::string search = "min" + bounds + f + ")";
  if (row.construct == "intmin")
    return "integral(1,3," + search + "-x)";
  // The loop runs over J, K and M, which the test sets to 1, 3 and 1 before each row.
  if (row.construct == "formin")
    return "forJtoKstepMdo(" + search + "+x*j)";
  if (row.construct == "solvemin") {
    const Extended root = std::strtold(row.answer.c_str(), nullptr);
    char around[96] = {};
    // The bracket runs from one below to two above the row's answer, printed to 21 significant
    // digits so the bounds keep the Extended value; an answer of 5 gives "solve(4,7,". Inside it,
    // search+x vanishes where x is minus the search's value.
    std::snprintf(around, sizeof around, "solve(%.21Lg,%.21Lg,", root - 1, root + 2);
    return around + search + "+x)";
  }
  return search;
}

// The shown text is the answer to every digit it shows (within half a unit of its last one, and the
// evaluation's own rounding); a shown 0 only for an answer of 0.
bool ShownRight(const std::string& shown, const std::string& answer)
{
  const Extended exact = std::strtold(answer.c_str(), nullptr);
  const Extended value = std::strtold(shown.c_str(), nullptr);
  if (value == 0)
    return exact == 0;
  // A nonzero text without an exponent is never accepted.
  const auto e = shown.find('E');
  if (e == std::string::npos)
    return false;
  // For "1.2345E-3" there are 5 digits and the exponent is -3, so the unit of the last digit is
  // 1E-7. The value may then be off by 5E-8 plus the relative slack.
  int digits = 0;
  for (std::size_t i = 0; i < e; ++i)
    digits += shown[i] >= '0' && shown[i] <= '9' ? 1 : 0;
  const int exponent = std::stoi(shown.substr(e + 1));
  const Extended unit = std::pow(Extended(10), static_cast<Extended>(exponent - digits + 1));
  return std::fabs(value - exact) <= unit / 2 + 2.2E-19L * std::fabs(exact);
}

// True for searches inside searches and for the "two" and "cubf" families. The test holds these
// rows to a stricter rule: every one must be found and shown right.
bool NestedOrTwoFeatures(const Row& row)
{
  return row.construct.find("of") != std::string::npos || row.family == "two" || row.family == "cubf";
}

// Tallies over all rows. The closing checks require some of them to be zero, some to match their
// totals, and others to reach a share of their totals.
struct Counts {
  int extrema = 0;
  int extremaFound = 0;
  int errors = 0;
  int around = 0;
  int aroundRight = 0;
  int rootsOutside = 0;
  int extremaTo12Digits = 0;
  int wrongValues = 0;
  int signChangeRoots = 0;
  int signChangeRootsFound = 0;
  int touchingSquares = 0;
  int touchingSquaresFound = 0;
  int otherTouching = 0;
  int otherTouchingFound = 0;
  int bracketsWithoutRoot = 0;
  int rootsWithoutOne = 0;
  int falseRoots = 0;
  int nestedOrTwoFeatures = 0;  // searches inside searches, two features, a double root beside an end
  int nestedOrTwoFeaturesRight = 0;
};

class ExtremumSweepTest : public EngineFixture {};

TEST_F(ExtremumSweepTest, RightValuesOrErrors)
{
  const std::vector<Row> rows = ReadRows();
  ASSERT_GT(rows.size(), 400u);
  Counts n;
  for (const Row& row : rows) {
    const std::string text = CalculationText(row);
    // Clearing the remembered searches makes each row start fresh, while the repeated passes of
    // one row still share them.
    ExtremumSearches->clear();
    // Index 1 is x, and 7, 8 and 9 are J, K and M. x is set to 2 so that an "around" row can tell
    // whether the inner search left the outer x as it found it.
    VarValues[1] = 2;
    VarValues[7] = 1;
    VarValues[8] = 3;
    VarValues[9] = 1;
    TCalculation result = Calculate(text, {.Digits = 21});
    const bool isRoot = row.construct == "solve";
    const bool signChange = row.family == "line" || row.family == "atan";
    const Extended exact = std::strtold(row.answer.c_str(), nullptr);
    // For these rows only the value is compared. It must match to 12 digits relative to the
    // answer, or absolutely when the answer is below 1, and x and J must be back at 2 and 1.
    if (row.construct == "intmin" || row.construct == "solvemin" || row.construct == "formin") {
      // Around a search: its value, with x and J the outer ones again.
      ++n.around;
      if (result.Failed) {
        ++n.errors;
        ADD_FAILURE() << text << ": error " << result.ErrorCode;
      } else if (std::fabs(result.Value - exact) <= 1E-12L * std::max(Extended(1), std::fabs(exact)) &&
                 VarValues[1] == 2 && VarValues[7] == 1) {
        ++n.aroundRight;
      } else {
        ++n.wrongValues;
        ADD_FAILURE() << text << " gives " << result.Text << ", not " << row.answer;
      }
      continue;
    }
    if (!isRoot) {
      ++n.extrema;
      // A repeated search refines: every pass is right.
      const int passes = row.construct.ends_with("5") ? 5 : 1;
      for (int pass = 1; pass < passes && !result.Failed && ShownRight(result.Text, row.answer); ++pass)
        result = Calculate(text, {.Digits = 21});
      if (result.Failed) {
        ++n.errors;
        // A failed row counts towards the nested total but never towards its right count, so a
        // single such failure breaks the equality checked at the end.
        n.nestedOrTwoFeatures += NestedOrTwoFeatures(row) ? 1 : 0;
        continue;
      }
      ++n.extremaFound;
      // A zero answer needs an exact zero; any other answer needs a relative error within 1E-12.
      if (exact == 0 ? result.Value == 0 : std::fabs(result.Value - exact) <= 1E-12L * std::fabs(exact))
        ++n.extremaTo12Digits;
      n.nestedOrTwoFeatures += NestedOrTwoFeatures(row) ? 1 : 0;
      n.nestedOrTwoFeaturesRight += NestedOrTwoFeatures(row) && ShownRight(result.Text, row.answer) ? 1 : 0;
      if (!ShownRight(result.Text, row.answer)) {
        ++n.wrongValues;
        ADD_FAILURE() << text << " shows " << result.Text << ", not " << row.answer;
      }
      continue;
    }
    // A NaN result fails both comparisons and so counts as outside the bracket.
    if (!result.Failed && !(result.Value >= std::strtold(row.lo.c_str(), nullptr) &&
                            result.Value <= std::strtold(row.hi.c_str(), nullptr))) {
      ++n.rootsOutside;
      ADD_FAILURE() << text << " gives the root " << result.Text << " outside its bracket";
    }
    if (!result.Failed) {
      // A result is a false root only if f there is not within 1E-15 of zero and f has the same
      // sign at the Extended neighbours just below and above it. A product of exactly zero counts
      // as a sign change.
      const Extended x = result.Value;
      const Extended there = FunctionAt(row, x);
      const Extended below = FunctionAt(row, std::nextafter(x, -INFINITY));
      const bool changes = below * FunctionAt(row, std::nextafter(x, INFINITY)) <= 0;
      if (!(std::fabs(there) < 1E-15L) && !changes) {
        ++n.falseRoots;
        ADD_FAILURE() << text << " gives the false root " << result.Text;
      }
    }
    // For "inside" rows only the bracket and false-root checks above apply.
    if (row.answer == "inside")
      continue;
    // Any result here is a root where none exists; a failure is the right outcome.
    if (row.answer == "none") {
      ++n.bracketsWithoutRoot;
      if (!result.Failed) {
        ++n.rootsWithoutOne;
        ADD_FAILURE() << text << " gives a root " << result.Text << " where there is none";
      }
      continue;
    }
    const bool square = row.family == "sq";
    // Each root falls into one of three groups: sign changes ("line" and "atan"), touching roots
    // of "sq", and the other families.
    ++(signChange ? n.signChangeRoots : square ? n.touchingSquares : n.otherTouching);
    if (result.Failed) {
      ++n.errors;
      continue;
    }
    ++(signChange ? n.signChangeRootsFound : square ? n.touchingSquaresFound : n.otherTouchingFound);
    if (!ShownRight(result.Text, row.answer)) {
      ++n.wrongValues;
      ADD_FAILURE() << text << " shows the root " << result.Text << ", not " << row.answer;
    }
  }
  std::cout << rows.size() << " rows: extrema " << n.extremaFound << " found of " << n.extrema << ", "
            << n.extremaTo12Digits << " to 12 digits; wrong values " << n.wrongValues << "; errors where an answer exists "
            << n.errors << "; integral, solve and loops around a search " << n.aroundRight << " right of " << n.around
            << "; roots outside their bracket " << n.rootsOutside << "; false roots " << n.falseRoots
            << "; roots given to " << n.rootsWithoutOne << " of " << n.bracketsWithoutRoot
            << " brackets without one; sign-change roots " << n.signChangeRootsFound << " of "
            << n.signChangeRoots
            << "; touching roots of squares " << n.touchingSquaresFound << " of " << n.touchingSquares
            << ", of other touching functions " << n.otherTouchingFound << " of " << n.otherTouching
            << "; searches inside searches, two features and double roots beside an end "
            << n.nestedOrTwoFeaturesRight << " right of " << n.nestedOrTwoFeatures << "\n";
  // These are the hard limits. The shares use integer division, so with 400 extrema at least 380
  // must be found and 360 be right to 12 digits. Touching roots of families other than "sq" are
  // only reported.
  EXPECT_EQ(n.wrongValues, 0);
  EXPECT_EQ(n.rootsOutside, 0);
  EXPECT_EQ(n.aroundRight, n.around);
  EXPECT_EQ(n.falseRoots, 0);
  EXPECT_EQ(n.rootsWithoutOne, 0);
  EXPECT_GE(n.extremaFound, n.extrema * 95 / 100);
  EXPECT_GE(n.extremaTo12Digits, n.extrema * 90 / 100);
  EXPECT_EQ(n.signChangeRootsFound, n.signChangeRoots);
  EXPECT_EQ(n.nestedOrTwoFeaturesRight, n.nestedOrTwoFeatures);
  EXPECT_GE(n.touchingSquaresFound, n.touchingSquares * 90 / 100);
}

}  // namespace extremum_sweep
}  // namespace engine
