/*
 * Tests TElementTable, which parses the element data from lines: an element count, a property
 * count, that many property names, then for each element a "===" separator followed by one value
 * per property. Parse either fills the whole table or refuses the data. On refusal it empties the
 * table and records the refused line, or kEndOfFile when the lines ran out. ReadCount, which reads
 * the counts, is checked on its own, and the shipped data and notes files are checked against the
 * sizes and contents the table expects.
 */
#include "tools/elements/ElementTable.h"

#include "platform/TextFile.h"

#include <QDir>
#include <gtest/gtest.h>

#include <set>

namespace tools {
namespace {

// Count 2 and three property names are followed by two blocks. Index 9 is the second separator.
std::vector<std::string> TwoElements()
{
  return {"2", "3", "Name", "Symbol", "Mass", "=== 1 ===", "Alpha", "A", "1.5", "=== 2 ===", "Beta", "B", "2.5"};
}

TEST(ElementTable, ReadsCountsNamesAndEachElementsBlock)
{
  TElementTable table;
  ASSERT_TRUE(table.Parse(TwoElements()));
  EXPECT_EQ(table.ElementCount(), 2);
  EXPECT_EQ(table.PropertyNames(), (std::vector<std::string>{"Name", "Symbol", "Mass"}));
  ASSERT_NE(table.Element(2), nullptr);
  EXPECT_EQ(*table.Element(2), (std::vector<std::string>{"Beta", "B", "2.5"}));
  // Elements are numbered 1 to ElementCount. 0, numbers past the end and negatives all give null.
  EXPECT_EQ(table.Element(0), nullptr);
  EXPECT_EQ(table.Element(3), nullptr);
  EXPECT_EQ(table.Element(-1), nullptr);
}

TEST(ElementTable, CountLines)
{
  struct Case {
    const char* line;
    bool ok;
    int count;
  };
  // A count is accepted from 0 to 1000, and leading spaces and text after a space are allowed. A
  // sign, letters straight after the digits, an empty line and a number past the limit are
  // refused.
  const Case cases[] = {
      {"0", true, 0},      {"1000", true, 1000},  {"  12", true, 12},   {"12 elements", true, 12},
      {"1001", false, 0},  {"-1", false, 0},      {"abc", false, 0},    {"", false, 0},
      {"12abc", false, 0}, {"99999999999999999999", false, 0},         {"+3", false, 0},
  };
  for (const Case& c : cases) {
    // -7 is only a starting value. The count is checked just when the read succeeds, so what a
    // refusal leaves in it is not tested.
    int count = -7;
    EXPECT_EQ(ReadCount(c.line, count), c.ok) << c.line;
    if (c.ok) {
      EXPECT_EQ(count, c.count) << c.line;
    }
  }
}

// A damaged file gives no data at all and names the line it was refused on.
TEST(ElementTable, DamagedFilesGiveNoData)
{
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string badLine;
  };
  std::vector<Case> cases;
  // Each case damages a copy of the good fixture: index 9 is the second separator, index 0 the
  // element count and index 1 the property count.
  auto dashes = TwoElements();
  dashes[9] = "--";
  cases.push_back({"separator without ===", dashes, "--"});
  auto huge = TwoElements();
  huge[0] = "4000000000";
  cases.push_back({"huge element count", huge, "4000000000"});
  auto negative = TwoElements();
  negative[1] = "-3";
  cases.push_back({"negative property count", negative, "-3"});
  auto shortBlock = TwoElements();
  shortBlock.pop_back();
  // Dropping the last value, or the whole second block, makes Parse run out of lines, which is
  // recorded as kEndOfFile rather than as a line's text.
  cases.push_back({"last block cut short", shortBlock, TElementTable::kEndOfFile});
  auto noSecondBlock = TwoElements();
  noSecondBlock.resize(9);
  cases.push_back({"second block missing", noSecondBlock, TElementTable::kEndOfFile});
  cases.push_back({"empty file", {}, TElementTable::kEndOfFile});
  cases.push_back({"names cut short", {"1", "5", "Name"}, TElementTable::kEndOfFile});

  for (const Case& c : cases) {
    TElementTable table;
    // A good parse runs first, so each case shows that a failed Parse also clears what an earlier
    // one loaded.
    ASSERT_TRUE(table.Parse(TwoElements()));
    EXPECT_FALSE(table.Parse(c.lines)) << c.what;
    EXPECT_EQ(table.BadLine(), c.badLine) << c.what;
    EXPECT_EQ(table.ElementCount(), 0) << c.what;
    EXPECT_EQ(table.PropertyCount(), 0) << c.what;
    EXPECT_EQ(table.Element(1), nullptr) << c.what;
  }
}

// The files the program ships.
QString ShippedFile(const char* name)
{
  // The macro is a string literal joined to the relative part at compile time, and cleanPath
  // resolves the three ".." steps.
  return QDir::cleanPath(QStringLiteral(VEXAL_TEST_DATA_DIR "../../../data/") + QString::fromLatin1(name));
}

TEST(ShippedElementData, HoldsEveryElementWithAllItsValues)
{
  const std::vector<std::string> lines = platform::ReadTextLines(ShippedFile("Vexal.prt"));
  TElementTable table;
  ASSERT_TRUE(table.Parse(lines)) << table.BadLine();
  EXPECT_EQ(table.ElementCount(), 118);
  ASSERT_EQ(table.PropertyCount(), 18);
  EXPECT_EQ(table.PropertyNames()[3], "Atomic mass (u)");
  EXPECT_EQ(table.PropertyNames()[17], "Discovered");
  // Every line is either a count, a name, a separator or a value: 2 + 18 + 118 * 19.
  EXPECT_EQ(lines.size(), 2u + 18u + 118u * 19u);
  const auto separators = std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("===") != std::string::npos; });
  EXPECT_EQ(separators, 118);

  std::set<std::string> names;
  std::set<std::string> symbols;
  for (int z = 1; z <= 118; ++z) {
    const std::vector<std::string>& values = *table.Element(z);
    names.insert(values[0]);
    symbols.insert(values[1]);
    // The third value must equal the element's number.
    EXPECT_EQ(values[2], std::to_string(z));
    for (const std::string& value : values)
      EXPECT_FALSE(value.empty()) << "element " << z;
    // Block z starts after the 2 counts and 18 names, at index 20 + (z - 1) * 19, since each block
    // is one separator plus 18 values. For z = 26 that is index 495, and that separator must hold
    // the element's number and name.
    EXPECT_EQ(lines[std::size_t(20 + (z - 1) * 19)], "=== " + std::to_string(z) + " " + values[0] + " ===");
  }
  EXPECT_EQ(names.size(), 118u);
  EXPECT_EQ(symbols.size(), 118u);

  // The notes file has one line per element, so index 25 is element 26.
  const QStringList notes = platform::ReadUnicodeLines(ShippedFile("Vexal.txt"));
  EXPECT_EQ(notes.size(), 118);
  EXPECT_EQ(notes[25], QStringLiteral("Latin 'ferrum'"));
}

}  // namespace
}  // namespace tools
