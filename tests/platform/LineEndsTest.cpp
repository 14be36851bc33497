// Each line's end is read as it stands and carried over an edit: lines kept or edited keep theirs, new
// lines take the end above them, the last line keeps the text's last line end or its want of one.

#include "platform/LineAlignment.h"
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

// The lines of a text "a|b|c" before and after an edit, with the ends before and the ends carried.
struct EditCase {
  const char* name;
  std::vector<std::string> before;
  TLineEnds ends;
  std::vector<std::string> after;
  TLineEnds carried;
  TLineEnd first = E::CrLf;
};

TEST(LineEnds, AnEditKeepsEveryLinesOwnEnd)
{
  const std::vector<std::string> mixed = {"a", "b", "c", "d"};
  const TLineEnds mixedEnds = {E::CrLf, E::Lf, E::Cr, E::None};
  const EditCase cases[] = {
      {"nothing changed", mixed, mixedEnds, mixed, mixedEnds},
      {"a character typed", mixed, mixedEnds, {"xa", "b", "c", "d"}, mixedEnds},
      {"a line added after b", mixed, mixedEnds, {"a", "b", "new", "c", "d"}, {E::CrLf, E::Lf, E::Lf, E::Cr, E::None}},
      {"a line added at the top", mixed, mixedEnds, {"new", "a", "b", "c", "d"},
       {E::CrLf, E::CrLf, E::Lf, E::Cr, E::None}, E::CrLf},
      {"b broken in two", mixed, mixedEnds, {"a", "b1", "b2", "c", "d"}, {E::CrLf, E::Lf, E::Lf, E::Cr, E::None}},
      {"b joined to c", mixed, mixedEnds, {"a", "bc", "d"}, {E::CrLf, E::Cr, E::None}},
      {"b removed", mixed, mixedEnds, {"a", "c", "d"}, {E::CrLf, E::Cr, E::None}},
      {"the last line removed: c is last and has no end", mixed, mixedEnds, {"a", "b", "c"}, {E::CrLf, E::Lf, E::None}},
      {"a line after the last: d gains the end above", mixed, mixedEnds, {"a", "b", "c", "d", "e"},
       {E::CrLf, E::Lf, E::Cr, E::Cr, E::None}},
      {"all lines removed", mixed, mixedEnds, {}, {}},
      {"lines into an empty text", {}, {}, {"x", "y"}, {E::Lf, E::Lf}, E::Lf},
      {"two edits far apart", {"1", "2", "3", "4", "5", "6"}, {E::Lf, E::Lf, E::Lf, E::Cr, E::Cr, E::CrLf},
       {"1", "new", "2", "3", "4", "5", "6", "new"}, {E::Lf, E::Lf, E::Lf, E::Lf, E::Cr, E::Cr, E::CrLf, E::CrLf}},
      {"the last line edited keeps its end", {"a", "b"}, {E::Cr, E::Lf}, {"a", "bx"}, {E::Cr, E::Lf}},
      {"a line moved takes the end above", {"a", "b", "c"}, {E::CrLf, E::Lf, E::Cr}, {"b", "a", "c"}, {E::Lf, E::Lf, E::Cr}},
      // The pieces of a line too long for one paragraph, joined in the file.
      {"pieces kept together", {"p1", "p2", "q"}, {E::None, E::Lf, E::Cr}, {"p1", "p2x", "q"}, {E::None, E::Lf, E::Cr}},
      {"a piece whose next piece is gone ends", {"p1", "p2", "q"}, {E::None, E::Lf, E::Cr}, {"p1", "q"},
       {E::CrLf, E::Cr}},
      // A memo's line ending in U+2029 keeps it after its text; a line broken there takes a file line end.
      {"U+2029 kept", {"a", "b"}, {E::ParagraphSeparator, E::Lf}, {"ax", "b"}, {E::ParagraphSeparator, E::Lf}},
      {"U+2029 after the text it followed", {"a", "b"}, {E::ParagraphSeparator, E::Lf}, {"ax", "new", "b"},
       {E::CrLf, E::ParagraphSeparator, E::Lf}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool finalLineEnd = c.ends.empty() || c.ends.back() != E::None;
    const TLineEnds carried = CarriedLineEnds(c.ends, c.first, finalLineEnd, c.after.size(),
                                              [&c](std::size_t b, std::size_t a) { return c.before[b] == c.after[a]; });
    EXPECT_EQ(carried, c.carried);
  }
}

// Past the edits the search looks at, the stretch between the lines alike at the ends is replaced line
// for line.
TEST(LineEnds, ManyEditsReplaceTheMiddleLineForLine)
{
  const std::vector<std::string> before = {"head", "1", "2", "3", "4", "tail"};
  const std::vector<std::string> after = {"head", "x", "1", "y", "2", "z", "tail"};
  const auto same = [&](std::size_t b, std::size_t a) { return before[b] == after[a]; };
  std::vector<std::size_t> origins;
  for (const TLineOrigin& origin : AlignedLines(before.size(), after.size(), same, 2))
    origins.push_back(origin.Before);
  EXPECT_EQ(origins, (std::vector<std::size_t>{0, 1, 2, 3, 4, 4, 5}));
  origins.clear();
  for (const TLineOrigin& origin : AlignedLines(before.size(), after.size(), same))
    origins.push_back(origin.Same ? origin.Before : TLineOrigin::kNew);
  constexpr std::size_t kNew = TLineOrigin::kNew;
  EXPECT_EQ(origins, (std::vector<std::size_t>{0, kNew, 1, kNew, 2, kNew, 5}));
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
