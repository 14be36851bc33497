// A narrow bump beside a broader, higher one in brackets far wider than both (data/extremum-bumps.txt,
// written by data/make-extremum-bumps.py with the peaks worked out by mpmath): the narrow bump's peak on
// the first Enter, to 12 digits and its place to 1E-12 of itself, at every scale from 1E-3 to 1E100,
// around 0, of one sign and beside an end; the same for a bump within the rule the program states, in
// ordinary brackets too (data/extremum-rule.txt, by data/make-extremum-rule.py); the same answer where
// f's text cannot be compiled for the places; at the depth the rule ends at, with the bounds on and off
// (data/extremum-rule-floor.txt, by data/make-extremum-floor.py); and the stop button during the places.
#include "DataLines.h"
#include "ExtremumSearchFixture.h"
#include "StopAtPump.h"

#include "engine/evaluator/Calculation.h"
#include "engine/builtins/Constructs.h"
#include "engine/state/ErrorCodes.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/LastingState.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace extremum_bumps {

struct Row {
  std::string kind;
  std::string lo;
  std::string hi;
  std::string function;
  std::string value;
  std::string abscissa;

  std::string Text() const { return kind + "(" + lo + "," + hi + "," + function + ")"; }
};

std::vector<Row> ReadRows(const char* table = "extremum-bumps.txt")
{
  std::vector<Row> rows;
  for (const std::string& line : DataLines(table)) {
    std::istringstream fields(line);
    Row row;
    fields >> row.kind >> row.lo >> row.hi >> row.function >> row.value >> row.abscissa;
    rows.push_back(row);
  }
  return rows;
}

class ExtremumBumpsTest : public ExtremumSearchFixture {
protected:
  // Each row's peak to 12 digits and its place to 1E-12 of itself.
  static void ExpectPeaksFound(const std::vector<Row>& rows);
  // Each row of a table that gives the bump's width too: its peak to 12 digits and its place within a
  // twentieth of the width; with unboundedToo, the same to the last bit with the bounds off. The rows.
  std::size_t ExpectPeaksWithinWidth(const char* table, bool unboundedToo);
};

void ExtremumBumpsTest::ExpectPeaksFound(const std::vector<Row>& rows)
{
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text());
    Extended x = 0;
    const TCalculation result = Search(row.Text(), x);
    ASSERT_FALSE(result.Failed) << "error " << result.ErrorCode;
    const Extended value = std::stold(row.value);
    const Extended abscissa = std::stold(row.abscissa);
    EXPECT_LE(std::fabs(result.Value - value), 1E-12L * std::fabs(value)) << result.Text;
    EXPECT_LE(std::fabs(x - abscissa), 1E-12L * std::fabs(abscissa)) << static_cast<double>(x);
  }
}

std::size_t ExtremumBumpsTest::ExpectPeaksWithinWidth(const char* table, bool unboundedToo)
{
  std::size_t count = 0;
  for (const std::string& line : DataLines(table)) {
    std::istringstream fields(line);
    Row row;
    std::string width;
    fields >> row.kind >> row.lo >> row.hi >> row.function >> row.value >> row.abscissa >> width;
    SCOPED_TRACE(row.Text());
    Extended x = 0;
    const TCalculation result = Search(row.Text(), x);
    EXPECT_FALSE(result.Failed) << "error " << result.ErrorCode;
    if (result.Failed)
      continue;
    const Extended value = std::stold(row.value);
    EXPECT_LE(std::fabs(result.Value - value), 1E-12L * std::fabs(value)) << result.Text;
    EXPECT_LE(std::fabs(x - std::stold(row.abscissa)), std::stold(width) / 20) << static_cast<double>(x);
    ++count;
    if (!unboundedToo)
      continue;
    SearchesBounded = false;
    Extended unboundedX = 0;
    const TCalculation unbounded = Search(row.Text(), unboundedX);
    SearchesBounded = true;
    EXPECT_EQ(unbounded.Value, result.Value);
    EXPECT_EQ(unboundedX, x);
  }
  return count;
}

TEST_F(ExtremumBumpsTest, TheNarrowBumpIsFoundInEveryBracket)
{
  const std::vector<Row> rows = ReadRows();
  ASSERT_GT(rows.size(), 100u);
  ExpectPeaksFound(rows);
}

// The rule the program states: a bump of width a third to a fifth of its distance from 0 or from the
// nearer end, that distance from a millionth of the bracket on, beside a term that is not level (a
// slope, a parabola, another bump), is found in brackets from 10 to 1E6 on each side of 0, and from
// 1E10 to 1E300.
TEST_F(ExtremumBumpsTest, ABumpWithinTheRuleIsFoundBesideATermNotLevel)
{
  for (const char* table : {"extremum-rule.txt", "extremum-rule-wide.txt"}) {
    SCOPED_TRACE(table);
    const std::vector<Row> rows = ReadRows(table);
    ASSERT_GT(rows.size(), 100u);
    ExpectPeaksFound(rows);
  }
}

// A steep bump exp(-|u|^p), p from 2 to 8, within the rule, on a power law a + b|x - o|^q with o at 0
// or an end (q from 0.5 to 4, b of either sign) that the bump's peak just passes, in brackets from 10
// to 1E300 (data/extremum-rule-steep.txt): its peak to 12 digits, and its place within a twentieth of
// the bump's width (a flat peak pins its place to a few digits only); a bump missed is found nowhere
// near.
TEST_F(ExtremumBumpsTest, ASteepBumpIsFoundOnAPowerLaw)
{
  EXPECT_GT(ExpectPeaksWithinWidth("extremum-rule-steep.txt", false), 100u);
}

// A bump at the depth the rule ends at: a Gaussian or exp(-u^4) bump at 1.0 to 2.0 millionths of a
// lopsided bracket (1E-2 to 1E4 wide) from 0 or an end, a fifth to a third of that distance wide, on a
// slope of either sign (data/extremum-rule-floor.txt): its peak to 12 digits and its place within a
// twentieth of its width, and the same to the last bit with the bounds off. Places the bounds spare
// are still the neighbours of those refined: the first rows were missed where they were dropped.
TEST_F(ExtremumBumpsTest, ABumpAtTheRulesDepthIsFoundWithAndWithoutBounds)
{
  EXPECT_GT(ExpectPeaksWithinWidth("extremum-rule-floor.txt", true), 100u);
}

// Each place's value comes from f's text compiled, where it can be: a text that cannot be (it reads a
// user variable) is evaluated at every place and finds the same, to the last bit.
TEST_F(ExtremumBumpsTest, AnUncompiledTextFindsTheSame)
{
  UserVariables->Set("one", 1);
  const std::vector<Row> rows = ReadRows();
  for (std::size_t i = 0; i < rows.size(); i += rows.size() / 5) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.Text());
    Extended compiledX = 0;
    const TCalculation compiled = Search(row.Text(), compiledX);
    Row uncompiled = row;
    uncompiled.function = "one*(" + row.function + ")";
    Extended textX = 0;
    const TCalculation text = Search(uncompiled.Text(), textX);
    ASSERT_FALSE(compiled.Failed || text.Failed);
    EXPECT_EQ(compiled.Value, text.Value);
    EXPECT_EQ(compiledX, textX);
  }
}

// Most of a search over the widest bracket looks at places: a stop at any of its pumps there ends the
// search at once, with error 22.
TEST_F(ExtremumBumpsTest, TheStopButtonEndsTheSearchAmongThePlaces)
{
  StopAtPump host;
  SetHost(&host);
  const std::string text = "max(-1E150,1E150,1.7*exp(-((x-15000)/3600)^2)+4.4*exp(-((x-190000)/350000)^2))";
  Extended x = 0;
  ASSERT_FALSE(Search(text, x).Failed);
  const int pumps = host.pumps;
  ASSERT_GT(pumps, 100);
  for (const int at : {1, pumps / 4, pumps / 2, 3 * pumps / 4}) {
    SCOPED_TRACE(at);
    host.pumps = 0;
    host.stopAt = at;
    StopFlag = 0;
    const TCalculation stopped = Search(text, x);
    EXPECT_TRUE(stopped.Failed);
    EXPECT_EQ(stopped.ErrorCode, ecUserBreak);
    EXPECT_EQ(host.pumps, at);
  }
  SetHost(nullptr);
}

}  // namespace extremum_bumps
}  // namespace engine
