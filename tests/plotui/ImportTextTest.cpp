// Reading series data from text: tokenizer, lines, the cells' number form and the grid readers.
#include "plotui/data/ImportText.h"
#include "plotui/data/TextFileLines.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotui::test {
namespace {

// Splits a whole line by calling NextToken until the line is used up, so each call must shorten
// line or the loop never ends. Every call adds a token, even an empty one, which is how "   "
// yields a single empty string.
std::vector<std::string> Tokens(const TDelimiterTable& table, std::string line)
{
  std::vector<std::string> tokens;
  std::string token;
  while (!line.empty()) {
    NextToken(table, line, token);
    tokens.push_back(token);
  }
  return tokens;
}

using Strings = std::vector<std::string>;

// The default table's delimiters are tried in its order, so a blank wins over a comma when both
// occur: "1,2 3" keeps "1,2" whole. A run of the chosen delimiter counts as one, trailing blanks
// add no token, and a semicolon splits nothing.
TEST(ImportText, TokensFollowTheTableOrderAndSkipLeadingBlanks)
{
  const TDelimiterTable initial;
  const struct {
    const char* line;
    Strings tokens;
  } cases[] = {
      {"1 2", {"1", "2"}},
      {"1,2 3", {"1,2", "3"}},  // the blank comes first in the table
      {"5  6", {"5", "6"}},
      {"   1.5   2.5", {"1.5", "2.5"}},
      {"1,2,3", {"1", "2", "3"}},
      {"1\t\t2", {"1", "2"}},
      {",5,6", {"", "5", "6"}},  // a leading delimiter leaves the first field empty
      {"1 2 ", {"1", "2"}},
      {"a;b", {"a;b"}},
      {"   ", {""}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Tokens(initial, c.line), c.tokens) << c.line;

  // GetToken counts fields from 1, so index 2 of "10 20 30" is "20". Index 0 and any index past
  // the third field give an empty string instead of failing.
  EXPECT_EQ(GetToken(initial, "10 20 30", 2), "20");
  EXPECT_EQ(GetToken(initial, "10 20 30", 3), "30");
  EXPECT_EQ(GetToken(initial, "10 20 30", 4), "");
  EXPECT_EQ(GetToken(initial, "10 20 30", 0), "");
  EXPECT_EQ(GetToken(initial, "10 20 30", 1000), "");
}

TEST(ImportText, EveryLineEndEndsALineAndEmptyLinesAreSkipped)
{
  EXPECT_EQ(TextLines("1 2\r\n3 4"), Strings({"1 2", "3 4"}));
  // A lone \r, a lone \n and \r\n each end a line. The empty line between "c" and "d" made by
  // \r\n\r\n is dropped, not returned as "".
  EXPECT_EQ(TextLines("a\rb\nc\r\n\r\nd\n"), Strings({"a", "b", "c", "d"}));
  EXPECT_EQ(TextLines(""), Strings());
  EXPECT_EQ(TextLines("\r\n\n\r"), Strings());
}

TEST(ImportText, CellsConvertOnlyInTheNumberForm)
{
  // The accepted form is leading blanks, an optional sign, digits with at most one point, and an
  // exponent with at least one digit; "." alone converts to 0. A trailing blank, a leading tab, a
  // comma, hex, NaN, INF and an exponent beyond the range of double all fail.
  const struct {
    const char* text;
    bool converts;
    double value;
  } cases[] = {
      {"1", true, 1},         {"  -2.5", true, -2.5},    {"+.5", true, 0.5},      {".", true, 0},
      {"1.", true, 1},        {"1E3", true, 1000},       {"2.5e-3", true, 0.0025}, {"-1E+2", true, -100},
      {"0.1", true, 0.1},     {"", false, 0},            {"   ", false, 0},       {"1 ", false, 0},
      {"1,5", false, 0},      {"+", false, 0},           {"-", false, 0},        {"1e", false, 0},
      {"1e+", false, 0},      {"e5", false, 0},          {"1.5.5", false, 0},    {"0x10", false, 0},
      {"NaN", false, 0},      {"INF", false, 0},         {"1E99999", false, 0},  {"--1", false, 0},
      {"\t1", false, 0},      {"1\xb2", false, 0},
  };
  for (const auto& c : cases) {
    // Value is compared only when conversion succeeds, so the test sets no rule on what a failed
    // call leaves in it.
    double value = -7;
    EXPECT_EQ(CellToNumber(QString::fromLatin1(c.text), value), c.converts) << c.text;
    if (c.converts) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  double third = 0;
  // Sixteen digits of a third must land on exactly the double that 1.0 / 3 gives, which needs a
  // correctly rounded conversion.
  ASSERT_TRUE(CellToNumber(QStringLiteral("0.3333333333333333"), third));
  EXPECT_EQ(third, 1.0 / 3);
}

TEST(ImportText, PasteAsIsFillsFromTheCurrentCellAndGrowsTheGrid)
{
  const TDelimiterTable table;
  TImportGrid grid;
  // PasteAsIs takes the start row before the start column, while Cell takes the column first. Both
  // are 0 here, and each line fills one row.
  EXPECT_EQ(grid.PasteAsIs(table, "1 2\r\n3 4", 0, 0), 2);
  EXPECT_EQ(grid.Cell(0, 0), "1");
  EXPECT_EQ(grid.Cell(1, 0), "2");
  EXPECT_EQ(grid.Cell(0, 1), "3");
  EXPECT_EQ(grid.Cell(1, 1), "4");

  // From column 1 the second token has no column; an empty token keeps its cell.
  grid.PasteAsIs(table, "7 8\n,9", 0, 1);
  // With start row 0 and column 1, "7" lands in column 1 and "8" has no column. The second line's
  // empty first field leaves column 1 of row 1 holding "4".
  EXPECT_EQ(grid.Cell(1, 0), "7");
  EXPECT_EQ(grid.Cell(1, 1), "4");

  std::string many;
  for (int i = 0; i < 1500; ++i)
    many += std::to_string(i) + " " + std::string(300, '5') + "\n";
  // Starting at row 10, 1500 lines reach row 1509, so the grid grows to 1510 rows. The
  // 300-character cell is kept whole.
  grid.PasteAsIs(table, many, 10, 0);
  EXPECT_EQ(grid.RowCount(), 1510);
  EXPECT_EQ(grid.Cell(0, 1509), "1499");
  EXPECT_EQ(grid.Cell(1, 1509).size(), 300);
}

TEST(ImportText, RowCommandsKeepEveryRowAndOrigins)
{
  TImportGrid grid;
  for (int r = 0; r < 1000; ++r) {
    grid.SetCell(0, r, QString::number(r));
    grid.SetCell(1, r, QString(400, QLatin1Char('x')));
    // Each row records the row it came from, here its own index, so a shift shows as row r holding
    // origin r - 1.
    grid.SetOrigin(r, r);
  }
  // Inserting at 5 pushes every later row down by one, long cells and origins included. The new
  // row is empty with origin -1.
  grid.InsertRow(5);
  EXPECT_EQ(grid.RowCount(), 1001);
  EXPECT_EQ(grid.Cell(0, 5), "");
  EXPECT_EQ(grid.Origin(5), -1);
  EXPECT_EQ(grid.Cell(0, 1000), "999");
  EXPECT_EQ(grid.Cell(1, 6).size(), 400);
  EXPECT_EQ(grid.Origin(6), 5);
  grid.DeleteRow(5);
  EXPECT_EQ(grid.RowCount(), 1000);
  EXPECT_EQ(grid.Cell(0, 999), "999");
  EXPECT_EQ(grid.Origin(5), 5);
  // Editing a cell by hand drops that row's origin to -1.
  grid.SetCell(1, 7, "1");
  EXPECT_EQ(grid.Origin(7), -1);
  // Only column 1 is cleared; column 0 still reads "0".
  grid.EraseColumn(1);
  EXPECT_EQ(grid.Cell(1, 0), "");
  EXPECT_EQ(grid.Cell(0, 0), "0");
  grid.EraseAll();
  EXPECT_EQ(grid.Cell(0, 0), "");
}

TEST(ImportText, FileColumnsReplaceTheWholeGrid)
{
  TImportGrid grid;
  for (int r = 0; r < 100; ++r) {
    grid.SetCell(0, r, "1");
    grid.SetCell(1, r, "1");
  }
  QByteArray text;
  // Line ends alternate between \n and \r\n, and the leading "a" field is never read.
  for (int i = 0; i < 50; ++i)
    text += "a " + QByteArray::number(i) + " " + QByteArray::number(2 * i) + (i % 2 ? "\r\n" : "\n");
  // File field 3 feeds the X column and field 2 the Y column, counted from 1. Only 50 points come
  // back, so none of the 100 earlier rows of "1" survive the read.
  EXPECT_TRUE(grid.ReadColumns(TDelimiterTable(), TTextFileLines(text), 3, 2));
  const TGridPoints points = ReadGridPoints(grid);
  ASSERT_EQ(points.X.size(), 50u);
  EXPECT_EQ(points.X[49], 98);
  EXPECT_EQ(points.Y[49], 49);
  EXPECT_EQ(points.BadRow, -1);
}

// The lines of a file as the platform's reader cuts them, found again from any place.
TEST(ImportText, FileLinesAreCutAtEveryLineEnd)
{
  const struct {
    const char* text;
    Strings lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"x\r", {"x"}},
  };
  // Unlike TextLines, empty lines are kept here, but a final line end opens no further line:
  // "\r\n\r\n" is two lines and "x\r" is one.
  for (const auto& c : cases) {
    const TTextFileLines lines{QByteArray(c.text)};
    Strings read;
    for (int i = 0; i < lines.Count(); ++i)
      read.emplace_back(lines.Line(i));
    EXPECT_EQ(read, c.lines) << c.text;
    EXPECT_EQ(read, platform::SplitLines(c.text)) << c.text;
  }
  QByteArray many;
  // The three line ends take turns, so a lone \r directly followed by the next number must still
  // end a line.
  for (int i = 0; i < 1000; ++i)
    many += QByteArray::number(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  const TTextFileLines lines(many);
  ASSERT_EQ(lines.Count(), 1000);
  // Lines are looked up out of order after the whole file is cut. Index 1000, one past the last,
  // yields an empty line rather than failing.
  for (const int i : {0, 1, 63, 64, 65, 500, 999})
    EXPECT_EQ(lines.Line(i), std::to_string(i));
  EXPECT_EQ(lines.Line(1000), "");
}

// A file's columns are kept in little more room than the file: no text object per cell.
TEST(ImportText, FileColumnsTakeLittleMoreRoomThanTheFile)
{
  QByteArray text;
  for (int i = 0; i < 200000; ++i)
    text += QByteArray::number(i) + ".5 " + QByteArray::number(i % 977) + "\r\n";
  TImportGrid grid;
  ASSERT_TRUE(grid.ReadColumns(TDelimiterTable(), TTextFileLines(text), 1, 2));
  // 200000 rows of two cells may use only half the file's size again on top of it, a few bytes per
  // cell.
  EXPECT_LE(grid.MemoryUse(), std::size_t(text.size()) * 3 / 2) << grid.MemoryUse() << " for " << text.size();
  EXPECT_EQ(grid.Cell(0, 199999), QStringLiteral("199999.5"));
  EXPECT_EQ(grid.Cell(1, 199999), QString::number(199999 % 977));
}

// Stopped part of the way, the grid keeps what it held.
TEST(ImportText, StoppedColumnsLeaveTheGridAsItWas)
{
  TImportGrid grid;
  grid.SetCell(0, 0, QStringLiteral("7"));
  grid.SetCell(1, 0, QStringLiteral("8"));
  QByteArray text;
  for (int i = 0; i < 300000; ++i)
    text += "1 2\n";
  std::vector<int> reported;
  // The callback returns whether to go on: it allows the first report at 0 lines done and stops at
  // the second. So exactly two reports arrive and ReadColumns returns false.
  EXPECT_FALSE(grid.ReadColumns(TDelimiterTable(), TTextFileLines(text), 1, 2, [&](int done, int total) {
    EXPECT_EQ(total, 300000);
    reported.push_back(done);
    return done == 0;
  }));
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("7"));
  EXPECT_EQ(grid.Cell(1, 0), QStringLiteral("8"));
  // The grid must hold its least row count, with no rows added by lines read before the stop.
  EXPECT_EQ(grid.RowCount(), TImportGrid::kMinRows);
}

TEST(ImportText, ReadingEndsAtTheFirstBadRowAndNamesItWhenTextFollows)
{
  // Reading stops at the first row whose two cells do not both convert. BadRow names that row when
  // it or a later row holds text other than blanks, and stays -1 when only empty or blank rows
  // remain, as with " | ".
  const struct {
    Strings rows;  // "x|y"
    int points;
    int badRow;
  } cases[] = {
      {{"1|2", "3|4"}, 2, -1},
      {{"1|2", "3|4", "5|6", "|7", "8|9"}, 3, 3},
      {{"1|2", "3|4", "5|6", "|7"}, 3, 3},
      {{"1,2|3"}, 0, 0},
      {{"1|2", "|", "3|4"}, 1, 1},
      {{"1|2", " | "}, 1, -1},
      {{}, 0, -1},
  };
  for (const auto& c : cases) {
    TImportGrid grid;
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      const std::string& row = c.rows[r];
      const std::size_t bar = row.find('|');
      grid.SetCell(0, int(r), QString::fromStdString(row.substr(0, bar)));
      grid.SetCell(1, int(r), QString::fromStdString(row.substr(bar + 1)));
    }
    const TGridPoints points = ReadGridPoints(grid);
    EXPECT_EQ(int(points.X.size()), c.points) << c.rows.size();
    EXPECT_EQ(points.BadRow, c.badRow) << c.rows.size();
  }
}

TEST(ImportText, FieldNamesTakeTabThenCommaThenBlank)
{
  const TDelimiterTable table;
  EXPECT_EQ(FieldNames(table, "x\ty z"), QStringList({"x", "y z"}));
  // After the comma split, the blank before "volt" is dropped, as tokens skip leading blanks.
  EXPECT_EQ(FieldNames(table, "time, volt"), QStringList({"time", "volt"}));
  EXPECT_EQ(FieldNames(table, "a b"), QStringList({"a", "b"}));
  EXPECT_EQ(FieldNames(table, "a;b"), QStringList({"a;b"}));
  TImportGrid grid;
  // Each entry picks the field, counted from 0, for that grid column, and 3 is the first row.
  // Column 0 takes the third field and column 1 the first, and the next line fills row 4.
  grid.PasteFields(table, {"1,2,3", "4,5,6"}, {2, 0}, 3);
  EXPECT_EQ(grid.Cell(0, 3), "3");
  EXPECT_EQ(grid.Cell(1, 3), "1");
  EXPECT_EQ(grid.Cell(0, 4), "6");
  // -1 leaves its column alone, so column 0 of row 3 keeps "3" while column 1 takes field 1 of
  // "7,8".
  grid.PasteFields(table, {"7,8"}, {-1, 1}, 3);
  EXPECT_EQ(grid.Cell(0, 3), "3");
  EXPECT_EQ(grid.Cell(1, 3), "8");
}

}  // namespace
}  // namespace plotui::test
