// Each line's end is read as it stands, and lines written with their ends read back as the same lines.

#include "platform/LineEnds.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace LineEndsTest {

using E = TLineEnd;

TEST(LineEnds, EachLinesEndIsReadAsItStands)
{
  struct Case {
    const char* name;
    QString text;
    TLineEnds ends;       // as a file's lines end
    TLineEnds memoEnds;   // as a memo's lines end (U+2029 ends one too)
    QStringList memoLines;
  };
  const Case cases[] = {
      {"empty", QString(), {}, {}, {}},
      {"one line without an end", QStringLiteral("a"), {E::None}, {E::None}, {QStringLiteral("a")}},
      {"three ways and none", QStringLiteral("a\r\nb\nc\rd"), {E::CrLf, E::Lf, E::Cr, E::None},
       {E::CrLf, E::Lf, E::Cr, E::None},
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
      {"CR before CR LF", QStringLiteral("\r\r\n"), {E::Cr, E::CrLf}, {E::Cr, E::CrLf}, {QString(), QString()}},
      {"U+2028 and U+2029", QStringLiteral("a\u2028b\u2029c\n"), {E::Lf}, {E::ParagraphSeparator, E::Lf},
       {QStringLiteral("a\u2028b"), QStringLiteral("c")}},
      {"U+2029 at the end", QStringLiteral("a\u2029"), {E::None}, {E::ParagraphSeparator, E::None},
       {QStringLiteral("a"), QString()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LineEndsOf(c.text), c.ends);
    EXPECT_EQ(LineEndsOf(std::string_view(c.text.toStdString())), c.ends);
    const TEndedLines memo = MemoLinesOf(c.text);
    EXPECT_EQ(memo.Lines, c.memoLines);
    EXPECT_EQ(memo.Ends, c.memoEnds);
    EXPECT_EQ(JoinedLines(memo.Lines, memo.Ends), c.text) << "the lines and their ends are the text";
  }
}

// Lines with any ends written and read again are the same lines, empty ones too: a CR before an empty
// line's LF, or an empty last line without an end, would otherwise merge or vanish.
TEST(LineEnds, WrittenLinesReadBackAsTheSameLines)
{
  const TLineEnd fileEnds[] = {E::CrLf, E::Lf, E::Cr};
  const char* const texts[] = {"", "", "a", "bc"};
  std::mt19937 random(130);
  for (int round = 0; round < 4000; ++round) {
    const std::size_t count = 1 + random() % 6;
    QStringList lines;
    TLineEnds ends;
    for (std::size_t line = 0; line < count; ++line) {
      lines << QString::fromLatin1(texts[random() % 4]);
      ends.push_back(fileEnds[random() % 3]);
    }
    if (random() % 2)
      ends.back() = E::None;
    const QString text = JoinedLines(lines, ends);
    const TEndedLines read = MemoLinesOf(text);
    QStringList expected = lines;
    if (expected == QStringList{QString()} && ends.back() == E::None)
      expected.clear();  // one empty line without an end is an empty text
    ASSERT_EQ(read.Lines, expected) << text.toStdString();
    std::vector<std::string> eightBit;
    for (const QString& line : lines)
      eightBit.push_back(line.toStdString());
    ASSERT_EQ(JoinedLines(eightBit, ends), text.toStdString());
    for (std::size_t line = 0; line < read.Ends.size(); ++line)
      if (read.Ends[line] != ends[line]) {
        const bool crBeforeEmptyLf = ends[line] == E::Cr && read.Ends[line] == E::CrLf;
        const bool emptyLastEnded = line + 1 == count && lines[qsizetype(line)].isEmpty() && ends[line] == E::None;
        EXPECT_TRUE(crBeforeEmptyLf || emptyLastEnded) << text.toStdString() << " line " << line;
      }
  }
}

}  // namespace LineEndsTest
}  // namespace platform
