/*
 * Tests TOvcParaList, the paragraph store: wrapping into display lines; limits on paragraphs,
 * bytes and paragraph length; splitting and joining; pasting with line breaks; bookmarks; undo and
 * redo; the modified flag; and change notifications. RecordingEditor logs each notification as a
 * string so that whole sequences compare at once, and StateOf takes a snapshot showing that a
 * refused edit changed nothing. Lists are built with test::Fill and read back with Paras and
 * Lines. A final randomized test checks the list's cached line lookups against paragraphs laid out
 * from scratch.
 */
#include "TextStoreHelpers.h"

#include "controls/editor/ParaList.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace controls {
namespace para_list_test {

using test::Fill;
using test::Lines;
using test::Paras;
using Strings = std::vector<std::string>;

// Records the notifications the list sends.
class RecordingEditor : public TParaListEditor {
 public:
  // Each override appends the callback name and its arguments, separated by commas.
  void ParaDeleted(int para) override { log.push_back("ParaDeleted " + std::to_string(para)); }
  void TextDeleted(int para, int pos, int count) override
  {
    log.push_back("TextDeleted " + std::to_string(para) + "," + std::to_string(pos) + "," + std::to_string(count));
  }
  void ParaSplit(int para, int pos, int indent) override
  {
    log.push_back("ParaSplit " + std::to_string(para) + "," + std::to_string(pos) + "," + std::to_string(indent));
  }
  void TextInserted(int para, int pos, int count) override
  {
    log.push_back("TextInserted " + std::to_string(para) + "," + std::to_string(pos) + "," + std::to_string(count));
  }
  void ParasJoined(int para, int pos) override
  {
    log.push_back("ParasJoined " + std::to_string(para) + "," + std::to_string(pos));
  }
  void UpdateLayout() override { log.push_back("UpdateLayout"); }
  std::vector<std::string> log;
};

TEST(ParaList, NewListHasOneEmptyParagraph)
{
  TOvcParaList list(nullptr, false);
  EXPECT_EQ(list.ParaCount(), 1);
  EXPECT_EQ(list.LineCount(), 1);
  EXPECT_EQ(list.TextBytes(), 0);
  EXPECT_EQ(list.GetParaLength(1), 0);
  EXPECT_FALSE(list.Modified());
  EXPECT_EQ(list.ParaLengthLimit(), 32767);
  EXPECT_EQ(list.UndoBuffer().BufferSize(), 8192);
}

TEST(ParaList, WrapsIntoDisplayLinesAt10Columns)
{
  TOvcParaList list(nullptr, true);
  list.SetWrapColumn(10);
  // Wrapping at 10 keeps the blank after bbbb on the first line and breaks abc-defghijkl after the
  // hyphen.
  Fill(list, {"aaaa bbbb cccc", "abc-defghijkl", "short"});
  EXPECT_EQ(Lines(list), (Strings{"aaaa bbbb ", "cccc", "abc-", "defghijkl", "short"}));
  int col = 0;
  EXPECT_EQ(list.ParaPosToLine(1, 12, col), 2);
  EXPECT_EQ(col, 2);
  EXPECT_EQ(list.ParaPosToLine(3, 1, col), 5);
  int offset = -1;
  EXPECT_EQ(list.LineToPara(4, offset), 2);
  EXPECT_EQ(offset, 4);
  // With wrapping off there is one line per paragraph again.
  list.SetWordWrap(false);
  EXPECT_EQ(list.LineCount(), 3);
  EXPECT_EQ(Lines(list), (Strings{"aaaa bbbb cccc", "abc-defghijkl", "short"}));
}

TEST(ParaList, InsertBeyondTheEndFillsWithBlanksAndUndoesAsOne)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  // Inserting at 10 into the 3-character abc fills positions 4 to 9 with six blanks. The blanks
  // and the x form one undo record starting at 4, so one Undo removes both and reports position 4.
  ASSERT_EQ(list.InsertText(nullptr, 1, 10, "x"), ecOK);
  EXPECT_EQ(list.GetParaText(1), "abc      x");
  EXPECT_EQ(list.TextBytes(), 10);
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 1);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(1).Pos, 4);
  EXPECT_EQ(list.UndoBuffer().RecordData(1), "      x");
  int para = 0, pos = 0;
  list.Undo(nullptr, para, pos);
  EXPECT_EQ(list.GetParaText(1), "abc");
  EXPECT_EQ(list.TextBytes(), 3);
  EXPECT_EQ(pos, 4);
}

// The store must be unchanged after a refused edit.
struct StoreState {
  Strings paras;
  std::int64_t bytes;
  int undoCount;
  bool operator==(const StoreState&) const = default;
};
StoreState StateOf(const TOvcParaList& list)
{
  return {Paras(list), list.TextBytes(), list.UndoBuffer().UndoCount()};
}

TEST(ParaList, LimitsReturnTheirCodesAndLeaveTheStoreUnchanged)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc", "de", "fgh"});
  const StoreState before = StateOf(list);

  // The list already has three paragraphs, so a limit of 3 refuses a fourth.
  list.SetParaLimit(3);
  EXPECT_EQ(list.InsertParaBefore(nullptr, 2, "new"), ecTooManyParas);
  EXPECT_EQ(StateOf(list), before);
  list.SetParaLimit(MaxLimit);

  // Fill made 12 bytes, 3 + 2 + 2 + 2 + 3 with two bytes for each break. The limit is therefore
  // 14, and three more characters would make 15.
  list.SetByteLimit(int(list.TextBytes()) + 2);
  EXPECT_EQ(list.InsertText(nullptr, 1, 1, "xyz"), ecBufferTooBig);
  EXPECT_EQ(list.InsertParaAfter(nullptr, 1, ""), ecOK);  // unchecked by design: callers check first
  // The empty paragraph is deleted and the undo buffer cleared so that the snapshot can be
  // compared again.
  list.DeletePara(nullptr, 2);
  list.UndoBuffer().Clear();
  EXPECT_EQ(StateOf(list), before);
  list.SetByteLimit(MaxLimit);

  // abc plus xyz would be 6 characters, and replacing one character of de with five would also
  // give 6.
  list.SetParaLengthLimit(5);
  EXPECT_EQ(list.InsertText(nullptr, 1, 4, "xyz"), ecParaTooLong);
  EXPECT_EQ(list.ReplaceText(nullptr, 2, 1, 1, "vwxyz"), ecParaTooLong);
  EXPECT_EQ(StateOf(list), before);
}

TEST(ParaList, GapBlanksCountAgainstTheParagraphLengthLimit)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  list.SetParaLengthLimit(8);
  // 3 characters, 6 blanks and "x" would make 10.
  EXPECT_EQ(list.InsertText(nullptr, 1, 10, "x"), ecParaTooLong);
  EXPECT_EQ(list.GetParaText(1), "abc");
  // Position 8 needs four blanks: 3 + 4 + 1 = 8, exactly at the limit.
  EXPECT_EQ(list.InsertText(nullptr, 1, 8, "x"), ecOK);
  EXPECT_EQ(list.GetParaText(1), "abc    x");
  list.SetByteLimit(9);
  // The text is now 8 bytes against a limit of 9; inserting at 12 would add three blanks and y,
  // making 12.
  EXPECT_EQ(list.InsertText(nullptr, 1, 9 + 3, "y"), ecBufferTooBig);  // gap counted against the byte limit too
}

TEST(ParaList, OneMoreParagraphWhenTheLastIsEmpty)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"a", "b", ""});
  list.SetParaLimit(3);
  // An empty last paragraph lets a fourth paragraph in despite the limit of 3; when the last
  // paragraph holds text, the same insert is refused.
  EXPECT_EQ(list.InsertParaBefore(nullptr, 1, "x"), ecOK);
  EXPECT_EQ(list.ParaCount(), 4);

  TOvcParaList full(nullptr, false);
  Fill(full, {"a", "b", "c"});
  full.SetParaLimit(3);
  EXPECT_EQ(full.InsertParaBefore(nullptr, 1, "x"), ecTooManyParas);
  EXPECT_EQ(full.ParaCount(), 3);
}

TEST(ParaList, JoinRefusedWhenTooLong)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abcd", "efgh"});
  list.SetParaLengthLimit(6);
  // Joining at 5, just past abcd, would give 8 characters. The accepted join drops the break,
  // leaving 8 bytes.
  EXPECT_EQ(list.JoinParas(nullptr, 1, 5), ecCannotJoin);
  EXPECT_EQ(Paras(list), (Strings{"abcd", "efgh"}));
  list.SetParaLengthLimit(8);
  EXPECT_EQ(list.JoinParas(nullptr, 1, 5), ecOK);
  EXPECT_EQ(Paras(list), (Strings{"abcdefgh"}));
  EXPECT_EQ(list.TextBytes(), 8);
}

TEST(ParaList, SplitTrimsBlanksIndentsAndNotifiesOnce)
{
  RecordingEditor editor;
  TOvcParaList list(&editor, false);
  Fill(list, {"abc   def"});
  editor.log.clear();
  int indent = 5;
  // Splitting at 7, just before def, drops the three blanks left at the end of abc. With these
  // arguments the requested indent of 5 is written as a tab and a blank, and indent comes back as
  // 2, the number of characters written.
  ASSERT_EQ(list.SplitPara(&editor, 1, 7, true, indent, 4), ecOK);
  EXPECT_EQ(Paras(list), (Strings{"abc", "\t def"}));
  EXPECT_EQ(indent, 2);
  // One ParaSplit carries the final indent, with no separate notice for the blanks.
  EXPECT_EQ(editor.log, (Strings{"ParaSplit 1,7,2"}));
  int para = 0, pos = 0;
  // One Undo restores both the blanks and the indent, and reports the split point.
  list.Undo(&editor, para, pos);
  EXPECT_EQ(Paras(list), (Strings{"abc   def"}));
  EXPECT_EQ(para, 1);
  EXPECT_EQ(pos, 7);
}

TEST(ParaList, SplitAtStartInsertsAnEmptyParagraphWithoutMarkers)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  int indent = 0;
  // A split at position 1 is recorded as a single insertion of a paragraph before, not as a split.
  ASSERT_EQ(list.SplitPara(nullptr, 1, 1, true, indent, 0), ecOK);
  EXPECT_EQ(Paras(list), (Strings{"", "abc"}));
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 1);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(1).Type, utInsertParaBefore);
}

TEST(ParaList, SplitAtTheEndKeepsTrailingBlanks)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc  "});
  int indent = 0;
  // At the end of the paragraph nothing follows the blanks, so they are kept.
  list.SplitPara(nullptr, 1, 6, true, indent, 0);
  EXPECT_EQ(Paras(list), (Strings{"abc  ", ""}));
}

TEST(ParaList, PasteWithBreaks)
{
  struct Case {
    Strings before;
    int para, pos;
    std::string text;
    Strings after;
    int endPara, endPos;
  } cases[] = {
      {{"abc"}, 1, 1, "x\r\ny", {"x", "yabc"}, 2, 2},
      {{"abc"}, 1, 2, "1\n2\n3", {"a1", "2", "3bc"}, 3, 2},
      {{"abc"}, 1, 4, "\n", {"abc", ""}, 2, 1},
      {{"abc"}, 1, 2, "x\ry", {"ax", "ybc"}, 2, 2},  // a lone carriage return ends a line, as in a file
      {{"abc"}, 1, 4, "x\r\r\ny\n\rz", {"abcx", "", "y", "", "z"}, 5, 2},
      {{"ab", "cd"}, 2, 3, "e\r\nf\r\n", {"ab", "cde", "f", ""}, 4, 1},
  };
  // CRLF, LF and a lone CR each end one line, so "\r\r\n" and "\n\r" each give two breaks. endPara
  // and endPos are just after the last pasted character, and one Undo takes back the whole paste.
  for (const Case& c : cases) {
    TOvcParaList list(nullptr, false);
    Fill(list, c.before);
    int para = c.para, pos = c.pos;
    ASSERT_EQ(list.InsertTextWithBreaks(nullptr, para, pos, c.text), ecOK);
    EXPECT_EQ(Paras(list), c.after) << c.text;
    EXPECT_EQ(para, c.endPara) << c.text;
    EXPECT_EQ(pos, c.endPos) << c.text;
    int up = 0, upos = 0;
    list.Undo(nullptr, up, upos);
    EXPECT_EQ(Paras(list), c.before) << "undo of " << c.text;
    EXPECT_EQ(list.UndoBuffer().UndoCount(), 0) << c.text;
  }
}

TEST(ParaList, PasteEndsAtAZeroCharacter)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  int para = 1, pos = 2;
  // The string is built with an explicit length of 8 so that it really holds the zero. Everything
  // from the zero on is dropped, leaving x, a break and y.
  ASSERT_EQ(list.InsertTextWithBreaks(nullptr, para, pos, std::string("x\ny\0z\nw", 8)), ecOK);
  EXPECT_EQ(Paras(list), (Strings{"ax", "ybc"}));
}

TEST(ParaList, PasteStopsAtTheParagraphLimit)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  list.SetParaLimit(2);
  int para = 1, pos = 2;
  // The limit of 2 stops the paste with ecTooManyParas, and the test checks only that the count
  // stays within it.
  EXPECT_EQ(list.InsertTextWithBreaks(nullptr, para, pos, "1\n2\n3"), ecTooManyParas);
  EXPECT_LE(list.ParaCount(), 2);
}

TEST(ParaList, DeleteRegionAcrossParagraphs)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc", "def", "ghi", "jkl"});
  // Deleting from (1, 2) to (3, 3) removes bc, def, gh and the breaks between them, joining a with
  // i.
  list.DeleteRegion(nullptr, 1, 2, 3, 3);
  EXPECT_EQ(Paras(list), (Strings{"ai", "jkl"}));
  // 3 + 3 * (3 + 2) before; less "bc", "gh", "def" with its break, and the break of the joined paragraph.
  EXPECT_EQ(list.TextBytes(), 18 - 2 - 2 - 5 - 2);
  int para = 0, pos = 0;
  list.Undo(nullptr, para, pos);
  EXPECT_EQ(Paras(list), (Strings{"abc", "def", "ghi", "jkl"}));
  // Ending at (4, 1) removes paragraphs 2 and 3 whole, together with their breaks.
  list.DeleteRegion(nullptr, 2, 1, 4, 1);
  EXPECT_EQ(Paras(list), (Strings{"abc", "jkl"}));
}

TEST(ParaList, BookmarksFollowTheText)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abcdef", "ghi", "jkl"});
  list.SetBookmark(0, 1, 4);
  list.SetBookmark(1, 3, 2);
  list.SetBookmark(10, 1, 1);  // ignored
  // Inserting xx at position 1 moves bookmark 0 from 4 to 6.
  list.InsertText(nullptr, 1, 1, "xx");
  EXPECT_EQ(list.Bookmark(0), (TParaPos{1, 6}));
  list.DeleteText(nullptr, 1, 5, 3);
  EXPECT_EQ(list.Bookmark(0), (TParaPos{0, 0}));  // inside the deleted range: cleared
  list.DeletePara(nullptr, 2);
  // Deleting paragraph 2 moves bookmark 1 from paragraph 3 up to 2 at the same position.
  EXPECT_EQ(list.Bookmark(1), (TParaPos{2, 2}));
  int indent = 0;
  list.SplitPara(nullptr, 1, 2, false, indent, 0);
  // Splitting paragraph 1 pushes the bookmark down to paragraph 3.
  EXPECT_EQ(list.Bookmark(1), (TParaPos{3, 2}));
  list.JoinParas(nullptr, 2, list.GetParaLength(2) + 1);
  // Joining jkl onto paragraph 2 moves the bookmark to paragraph 2, at 2 plus the earlier length,
  // which is the joined length minus jkl's 3.
  EXPECT_EQ(list.Bookmark(1), (TParaPos{2, 2 + list.GetParaLength(2) - 3}));
}

TEST(ParaList, NotificationsForSimpleEdits)
{
  RecordingEditor editor;
  TOvcParaList list(&editor, false);
  Fill(list, {"abc", "def"});
  editor.log.clear();
  list.InsertText(&editor, 1, 2, "xy");
  list.DeleteText(&editor, 1, 1, 2);
  list.ReplaceText(&editor, 1, 1, 1, "pqr");
  list.ReplaceText(&editor, 1, 1, 3, "z");
  list.InsertParaBefore(&editor, 2, "n");
  list.JoinParas(&editor, 1, list.GetParaLength(1) + 1);
  // ReplaceText reports only the difference. Replacing one character with pqr is two characters
  // inserted at 2, and replacing three with z is two deleted at 2. A paragraph inserted before 2
  // is reported as a split at its start, and the join reports the position where the second
  // paragraph's text begins.
  EXPECT_EQ(editor.log, (Strings{"TextInserted 1,2,2", "TextDeleted 1,1,2", "TextInserted 1,2,2", "TextDeleted 1,2,2",
                                 "ParaSplit 2,1,0", "ParasJoined 1,4"}));
  EXPECT_EQ(Paras(list), (Strings{"zbcn", "def"}));
}

TEST(ParaList, UndoAndRedoNotifyLikeEdits)
{
  RecordingEditor editor;
  TOvcParaList list(&editor, false);
  Fill(list, {"abc", "def"});
  list.SetBookmark(3, 2, 2);
  list.DeletePara(&editor, 2);
  // The bookmark inside the deleted paragraph is cleared.
  EXPECT_EQ(list.Bookmark(3), (TParaPos{0, 0}));
  editor.log.clear();
  int para = 0, pos = 0;
  list.Undo(&editor, para, pos);
  list.Redo(&editor, para, pos);
  // Undoing the deletion is reported as a split and redoing it as a deletion, the same calls an
  // edit would make.
  EXPECT_EQ(editor.log, (Strings{"ParaSplit 2,1,0", "ParaDeleted 2"}));
  EXPECT_EQ(Paras(list), (Strings{"abc"}));
}

TEST(ParaList, ModifiedIsSetByEditsAndRestoredByUndo)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  EXPECT_FALSE(list.Modified());
  list.InsertText(nullptr, 1, 1, "x");
  EXPECT_TRUE(list.Modified());
  int para = 0, pos = 0;
  list.Undo(nullptr, para, pos);
  EXPECT_FALSE(list.Modified());
  list.Redo(nullptr, para, pos);
  EXPECT_TRUE(list.Modified());
  // Saved here: undoing past this point must report the text as modified again.
  list.SetModified(false);
  // MarkAllModified makes every step left in the undo buffer count as a change, so undoing past
  // the save point reports the text as modified.
  list.UndoBuffer().MarkAllModified();
  list.Undo(nullptr, para, pos);
  EXPECT_TRUE(list.Modified());
}

TEST(ParaList, LinesOutOfRangeAreEmpty)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc"});
  std::string_view text = "unchanged";
  EXPECT_EQ(list.GetLine(2, text), 0);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(list.GetLine(0, text), 0);
  EXPECT_EQ(list.GetLineColumns(1), 3);
}

TEST(ParaList, LongReWrapReportsBusy)
{
  TOvcParaList list(nullptr, true);
  std::vector<bool> calls;
  list.SetBusyHook([&](bool busy) { calls.push_back(busy); });
  list.AddPara(std::string(5000, 'a'), false);
  list.SetWrapColumn(40);
  EXPECT_TRUE(calls.empty());  // 5002 bytes: quick
  list.AddPara(std::string(6000, 'b'), false);
  list.SetWrapColumn(50);
  // Once the second paragraph brings the text to 11004 bytes, the re-wrap calls the hook with true
  // and then false.
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
  // That is 5000 / 50 and 6000 / 50 lines, plus the trailing empty paragraph.
  EXPECT_EQ(list.LineCount(), 100 + 120 + 1);
}

TEST(ParaList, AddParaLoadsBeforeTheTrailingParagraph)
{
  TOvcParaList list(nullptr, true);
  list.SetWrapColumn(5);
  list.AddPara("one two", false);
  list.AddPara("three   ", true);
  // The second paragraph's trailing blanks are dropped, and the empty trailing paragraph stays
  // last.
  EXPECT_EQ(Paras(list), (Strings{"one two", "three", ""}));
  // 7 + 2 and 5 + 2 bytes; the trailing empty paragraph adds nothing.
  EXPECT_EQ(list.TextBytes(), 9 + 7);
  // At width 5, "one two" takes two lines, "three" one and the empty paragraph one.
  EXPECT_EQ(list.LineCount(), 4);
  // Loading with AddPara records nothing to undo.
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 0);
}

// Cached line lookups must agree with a walk from the start after any sequence of edits.
TEST(ParaList, LineLookupsAgreeWithBruteForceAfterRandomEdits)
{
  // The fixed seed makes every run follow the same sequence of edits.
  std::mt19937 random(12345);
  TOvcParaList list(nullptr, true);
  list.SetWrapColumn(12);
  const std::string words[] = {"alpha ", "be-ta ", "gamma", " ", "\t", "delta epsilon ", "x"};
  for (int step = 0; step < 1500; ++step) {
    const int para = 1 + int(random() % unsigned(list.ParaCount()));
    const int len = list.GetParaLength(para);
    // Positions run from 1 to len + 1, which includes the spot just past the end.
    const int pos = 1 + int(random() % unsigned(len + 1));
    switch (random() % 6) {
      case 0:
      case 1:
        list.InsertText(nullptr, para, pos, words[random() % 7]);
        break;
      case 2:
        list.DeleteText(nullptr, para, pos, int(random() % 6));
        break;
      case 3: {
        int indent = int(random() % 3);
        list.SplitPara(nullptr, para, pos, true, indent, 0);
        break;
      }
      case 4:
        // A join happens only when a next paragraph exists.
        if (para < list.ParaCount())
          list.JoinParas(nullptr, para, len + 1);
        break;
      case 5:
        list.ReplaceText(nullptr, para, pos, int(random() % 3), words[random() % 7]);
        break;
    }
    int line = 1;
    std::int64_t bytes = 0;
    for (int p = 1; p <= list.ParaCount(); ++p) {
      const TParaNode* node = list.GetNode(p);
      // A node built fresh from the same text at wrap column 12 gives the reference layout.
      TParaNode fresh(node->Text(), 12, 8);
      ASSERT_EQ(fresh.LineCount(), node->LineCount()) << "step " << step;
      bytes += node->Length();
      const int probe = 1 + int(random() % unsigned(node->Length() + 1));
      int col = 0;
      // The expected line is the paragraph's first line plus the probe's line within the
      // paragraph, minus 1.
      const int expectedLine = line + fresh.PosToLine(probe, col) - 1;
      int gotCol = 0;
      ASSERT_EQ(list.ParaPosToLine(p, probe, gotCol), expectedLine) << "step " << step;
      ASSERT_EQ(gotCol, col);
      int offset = 0;
      // The first line of each paragraph must map back to that paragraph.
      ASSERT_EQ(list.LineToPara(line, offset), p) << "step " << step;
      line += node->LineCount();
    }
    ASSERT_EQ(list.LineCount(), line - 1) << "step " << step;
    // TextBytes also counts the breaks, so it is at least the sum of the paragraph lengths.
    ASSERT_GE(list.TextBytes(), bytes);
  }
}

}  // namespace para_list_test
}  // namespace controls
