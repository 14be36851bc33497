/*
 * Tests the undo history of TOvcParaList, kept in a TOvcUndoBuffer. It checks how consecutive
 * edits merge into one record, how groups are numbered and nest, how a full or too small block
 * discards history, and how paragraph handles are held for undo and redo. It also checks that
 * random edit sequences undo and redo exactly. UndoOnce and RedoOnce call the list with no control
 * and hand back the caret paragraph and position it reports. Records are read back by index from
 * 1, the oldest, and each header takes 14 bytes of the block.
 */
#include "TextStoreHelpers.h"

#include "controls/editor/ParaList.h"
#include "controls/editor/UndoBuffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace controls {
namespace undo_buffer_test {

using test::Fill;
using test::Paras;
using Strings = std::vector<std::string>;

struct Caret {
  int para = 0, pos = 0;
};

// Undo reports where the caret belongs through its two reference arguments, which are returned
// here as a Caret.
Caret UndoOnce(TOvcParaList& list)
{
  Caret c;
  list.Undo(nullptr, c.para, c.pos);
  return c;
}

Caret RedoOnce(TOvcParaList& list)
{
  Caret c;
  list.Redo(nullptr, c.para, c.pos);
  return c;
}

TEST(UndoBuffer, TypingAndBackspacesMergeIntoOneRecordEach)
{
  TOvcParaList list(nullptr, false);
  // Each character goes in right after the previous one (positions 1, 2, 3), so the three inserts
  // extend one record whose data is 3 bytes long.
  for (int i = 0; i < 3; ++i)
    list.InsertText(nullptr, 1, 1 + i, std::string(1, char('a' + i)));
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 1);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(1).Type, utInsertText);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(1).DataLen, 3);
  // Backspace deletes at 3, then 2, then 1, each ending where the next starts, so they merge into
  // one record at position 1 holding "abc"; PrevSize 17 is the 14-byte header plus the 3 data
  // bytes of the insert record before it.
  for (int pos = 3; pos >= 1; --pos)
    list.DeleteText(nullptr, 1, pos, 1);  // Backspace
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 2);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(2).Type, utDeleteText);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(2).Pos, 1);
  EXPECT_EQ(list.UndoBuffer().RecordData(2), "abc");
  EXPECT_EQ(list.UndoBuffer().RecordHeader(2).PrevSize, 14 + 3);
  EXPECT_EQ(list.GetParaText(1), "");

  // Undo runs newest first: the first restores "abc", and the second removes it and puts the caret
  // at position 1; redo replays them in order, with the insert leaving the caret at 4, after
  // "abc".
  Caret c = UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "abc");
  c = UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "");
  EXPECT_EQ(c.pos, 1);  // before the 'a'
  EXPECT_EQ(list.UndoBuffer().RedoCount(), 2);
  c = RedoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "abc");
  EXPECT_EQ(c.pos, 4);
  c = RedoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "");
  EXPECT_EQ(list.UndoBuffer().RedoCount(), 0);
  // With both records redone, undo starts again from the newest one.
  c = UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "abc");
}

TEST(UndoBuffer, DeleteKeyAndOverwriteMerge)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abcdef"});
  // The Delete key at position 2 twice removes "b" and then "c" from the same spot; the record
  // merges them as "bc", leaving "adef".
  list.DeleteText(nullptr, 1, 2, 1);
  list.DeleteText(nullptr, 1, 2, 1);
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 1);
  EXPECT_EQ(list.UndoBuffer().RecordData(1), "bc");
  // Three overwrites, each starting where the previous one put its text, merge into one record
  // with the replaced "ad" and the new "XYZ"; undoing it returns "adef", and the next undo
  // restores "bc".
  list.ReplaceText(nullptr, 1, 1, 1, "X");
  list.ReplaceText(nullptr, 1, 2, 1, "Y");
  list.ReplaceText(nullptr, 1, 3, 0, "Z");  // past the end: overwrite appends
  EXPECT_EQ(list.GetParaText(1), "XYZef");
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 2);
  EXPECT_EQ(list.UndoBuffer().RecordData(2), std::string("\x02\0" "adXYZ", 7));
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "adef");
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "abcdef");
}

// Replacements merge only when the next one starts right after the text the last one put in.
TEST(UndoBuffer, ReplacementsOfUnequalLengthUndoExactly)
{
  struct Replace {
    int pos, oldLen;
    const char* text;
  };
  struct Case {
    const char* start;
    std::vector<Replace> steps;
    const char* afterOneUndo;
  };
  // Traces: "xyAxy" becomes "xAxy" and then "xAx", where the second step at 3 does not follow the
  // "x" put at 1, so there are two records; "abcd" becomes "XYZbcd" and then "XYZQcd", where the
  // second step at 4 follows "XYZ", so there is one record.
  const Case cases[] = {
      {"xyAxy", {{1, 2, "x"}, {3, 2, "x"}}, "xAxy"},  // a replace-all of "xy" by "x"
      {"", {{1, 0, "x"}, {1, 1, ""}}, "x"},
      {"abcd", {{1, 1, "XYZ"}, {4, 1, "Q"}}, "abcd"},  // overwrite typing on after a longer text: merged
      {"abcd", {{1, 2, "X"}, {2, 1, "Y"}}, "abcd"},    // ... after a shorter one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    TOvcParaList list(nullptr, false);
    Fill(list, {c.start});
    for (const Replace& r : c.steps)
      list.ReplaceText(nullptr, 1, r.pos, r.oldLen, r.text);
    // One undo shows whether the steps merged; undoing everything that is left must still restore
    // the start text whatever the lengths.
    UndoOnce(list);
    EXPECT_EQ(list.GetParaText(1), c.afterOneUndo);
    while (list.UndoBuffer().UndoCount() > 0)
      UndoOnce(list);
    EXPECT_EQ(list.GetParaText(1), c.start);
  }
}

// Group numbers wrap at 256, but neighbouring groups never share one.
TEST(UndoBuffer, NeighbouringGroupsNeverShareANumberAfterTheCounterWraps)
{
  // A 65535-byte block holds all 256 groups; after 255 undos only the first group's "a" remains,
  // and the new insert must take a different number, so one undo removes only the "b".
  TOvcParaList list(nullptr, false, 65535);
  for (int i = 0; i < 256; ++i) {
    const bool saved = list.UndoBuffer().BeginGroup();
    list.InsertText(nullptr, 1, 1 + i, "a");
    list.UndoBuffer().EndGroup(saved);
  }
  for (int i = 0; i < 255; ++i)
    UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "a");
  list.InsertText(nullptr, 1, 1, "b");  // the 257th group
  EXPECT_EQ(list.GetParaText(1), "ba");
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "a");
  RedoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "ba");
  UndoOnce(list);
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "");
}

TEST(UndoBuffer, SeparateStepsAreUndoneOneAtATime)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"0123456789"});
  list.InsertText(nullptr, 1, 1, "a");
  list.InsertText(nullptr, 1, 2, "b");
  // Position 9 is not where the last insert ended (3), so a new record starts, while the first two
  // inserts still merge.
  list.InsertText(nullptr, 1, 9, "c");  // the caret moved elsewhere
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 2);
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "ab0123456789");
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), "0123456789");
}

TEST(UndoBuffer, NewEditDiscardsRedoAndReleasesItsParagraphs)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc", "def"});
  // InsertParaBefore and DeletePara make two records; the deleted paragraph's handle is kept by
  // the buffer so that undo can put it back.
  list.InsertParaBefore(nullptr, 2, "new");
  list.DeletePara(nullptr, 1);
  EXPECT_EQ(list.UndoBuffer().Handles().OwnedCount(), 1u);  // the deleted paragraph
  UndoOnce(list);
  UndoOnce(list);
  EXPECT_EQ(Paras(list), (Strings{"abc", "def"}));
  EXPECT_EQ(list.UndoBuffer().Handles().OwnedCount(), 1u);  // the undone insertion, held for redo
  // A new edit drops both redo records and the handles they held, so Count falls to 0.
  list.InsertText(nullptr, 1, 1, "x");
  EXPECT_EQ(list.UndoBuffer().RedoCount(), 0);
  EXPECT_EQ(list.UndoBuffer().Handles().Count(), 0u);
}

TEST(UndoBuffer, FullBufferDropsTheOldestGroupsAndKeepsWorking)
{
  TOvcParaList list(nullptr, false);
  // Each step is its own group of one 114-byte record; 71 fit into 8192 bytes with 98 left.
  for (int i = 0; i < 71; ++i)
    list.InsertText(nullptr, 1, 1, std::string(100, char('A' + i % 26)));
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 71);
  EXPECT_EQ(list.UndoBuffer().FreeBytes(), 8192 - 71 * 114);
  // The 72nd needs room: the oldest groups go until max(8192 / 16, 114) = 512 bytes are free.
  list.InsertText(nullptr, 1, 1, std::string(100, 'z'));
  // Dropping the oldest group at each step, free space goes 98, 212, 326, 440, 554: four groups go
  // before 512 bytes are free, and the new 114-byte record then leaves 440, which is 8192 - 68 *
  // 114.
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 71 - 4 + 1);
  EXPECT_EQ(list.UndoBuffer().FreeBytes(), 8192 - 68 * 114);
  // The oldest surviving record has no record before it, so its PrevSize is 0.
  EXPECT_EQ(list.UndoBuffer().RecordHeader(1).PrevSize, 0);
  for (int i = 0; i < 68; ++i)
    UndoOnce(list);
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 0);
  // Once all 68 are undone, only the four dropped inserts remain; each went to position 1, so the
  // oldest, 'A', ends up last.
  EXPECT_EQ(list.GetParaText(1), std::string(100, 'D') + std::string(100, 'C') + std::string(100, 'B') +
                                     std::string(100, 'A'));
  for (int i = 0; i < 68; ++i)
    RedoOnce(list);
  // Redoing all 68 gives 72 inserts of 100 characters, 7200 in all, with the newest, 'z', first.
  EXPECT_EQ(list.GetParaLength(1), 7200);
  EXPECT_EQ(list.GetParaText(1).substr(0, 100), std::string(100, 'z'));
}

TEST(UndoBuffer, StepLargerThanTheBlockEmptiesTheHistory)
{
  TOvcParaList list(nullptr, false);
  list.InsertText(nullptr, 1, 1, "abc");
  // 9000 bytes cannot fit the 8192-byte block, so the edit still succeeds but the whole history,
  // "abc" included, is emptied and the block is free again; later edits are recorded as usual, and
  // undo goes back only to 9003 characters.
  ASSERT_EQ(list.InsertText(nullptr, 1, 1, std::string(9000, 'x')), ecOK);
  EXPECT_EQ(list.GetParaLength(1), 9003);
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 0);
  EXPECT_EQ(list.UndoBuffer().FreeBytes(), 8192);
  list.InsertText(nullptr, 1, 1, "y");
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 1);
  UndoOnce(list);
  EXPECT_EQ(list.GetParaLength(1), 9003);
}

TEST(UndoBuffer, ExtendingTheOnlyRecordThatFillsTheBlockStartsAfresh)
{
  // In a 200-byte block the first record takes 14 + 150 = 164 bytes; merging the adjacent 40 'b's
  // would need 204, so the buffer empties and records only the 40, and undo then removes only
  // them.
  TOvcParaList list(nullptr, false, 200);
  list.InsertText(nullptr, 1, 1, std::string(150, 'a'));
  list.InsertText(nullptr, 1, 151, std::string(40, 'b'));  // would extend to 204 bytes
  EXPECT_EQ(list.GetParaLength(1), 190);
  ASSERT_EQ(list.UndoBuffer().UndoCount(), 1);
  EXPECT_EQ(list.UndoBuffer().RecordHeader(1).DataLen, 40);
  UndoOnce(list);
  EXPECT_EQ(list.GetParaText(1), std::string(150, 'a'));
}

TEST(UndoBuffer, BrokenGroupRefusesItsLaterStepsUntilItEnds)
{
  TOvcParaList list(nullptr, false);
  Fill(list, {"abc", "def", "ghi"});
  TOvcUndoBuffer& buffer = list.UndoBuffer();
  const bool saved = buffer.BeginGroup();
  list.InsertText(nullptr, 1, 1, "x");
  // This step cannot be recorded inside the group, which breaks it: the history is emptied and,
  // until EndGroup, later steps are not recorded, and the deleted paragraph's handle is not kept.
  list.InsertText(nullptr, 1, 1, std::string(9000, 'y'));
  EXPECT_TRUE(buffer.GroupBroken());
  list.InsertText(nullptr, 2, 1, "z");
  list.DeletePara(nullptr, 3);  // refused: the paragraph is destroyed at once
  buffer.EndGroup(saved);
  EXPECT_FALSE(buffer.GroupBroken());
  EXPECT_EQ(buffer.UndoCount(), 0);
  EXPECT_EQ(buffer.Handles().Count(), 0u);
  EXPECT_EQ(list.ParaCount(), 2);
  // Once the group has ended, recording resumes.
  list.InsertText(nullptr, 2, 1, "w");
  EXPECT_EQ(buffer.UndoCount(), 1);
}

TEST(UndoBuffer, AnEmptyRecordMayEndWhereTheBlockEnds)
{
  // The block is 31 bytes: "abc" takes 14 + 3, and the empty record takes exactly the remaining
  // 14, leaving 0 free.
  constexpr int header = 14;
  TOvcUndoBuffer buffer(header + 3 + header);
  ASSERT_EQ(buffer.BufferSize(), header + 3 + header);
  ASSERT_TRUE(buffer.AddRecord(utInsertText, false, 1, 1, "abc"));
  ASSERT_TRUE(buffer.AddRecord(utInsertParaAfter, false, 2, 1, ""));  // its header fills the block's last bytes
  EXPECT_EQ(buffer.FreeBytes(), 0);
  EXPECT_EQ(buffer.UndoCount(), 2);
  EXPECT_EQ(buffer.RecordHeader(2).Type, utInsertParaAfter);
  EXPECT_EQ(buffer.RecordData(2), "");
  EXPECT_EQ(buffer.RecordData(1), "abc");
}

TEST(UndoBuffer, TooSmallABlockRecordsNothing)
{
  // A block of only 14 bytes gives BufferSize 0, so edits succeed and nothing is recorded;
  // SetUndoBufferSize caps a request of 100000 at 65535.
  TOvcParaList list(nullptr, false, 14);
  EXPECT_EQ(list.UndoBuffer().BufferSize(), 0);
  EXPECT_EQ(list.InsertText(nullptr, 1, 1, "abc"), ecOK);
  EXPECT_EQ(list.UndoBuffer().UndoCount(), 0);
  list.SetUndoBufferSize(100000);
  EXPECT_EQ(list.UndoBuffer().BufferSize(), 65535);
}

TEST(UndoBuffer, GroupsNestAndNeverMerge)
{
  TOvcUndoBuffer buffer(1024);
  // The inner BeginGroup keeps the outer group's number, and only the outer EndGroup stops
  // grouping; the two adjacent inserts stay two records because records within a group do not
  // merge.
  const bool outer = buffer.BeginGroup();
  const int id = buffer.GroupId();
  const bool inner = buffer.BeginGroup();
  EXPECT_EQ(buffer.GroupId(), id);
  buffer.AddRecord(utInsertText, false, 1, 1, "a");
  buffer.AddRecord(utInsertText, false, 1, 2, "b");
  buffer.EndGroup(inner);
  EXPECT_TRUE(buffer.Grouping());
  buffer.EndGroup(outer);
  EXPECT_FALSE(buffer.Grouping());
  EXPECT_EQ(buffer.UndoCount(), 2);
  EXPECT_EQ(buffer.UndoGroupId(), id);
  // Once both records are popped, no undo group remains (-1), and the group number is found on the
  // redo side.
  buffer.PopUndo();
  buffer.PopUndo();
  EXPECT_EQ(buffer.UndoGroupId(), -1);
  EXPECT_EQ(buffer.RedoGroupId(), id);
}

// Any sequence of edits undoes back to the start and redoes to the end, exactly: zeros a file put in
// the text too.
void RandomEditsRoundTrip(unsigned trial)
{
  SCOPED_TRACE(trial);
  // Seeding with the trial number makes each trial repeat the same edits on every run.
  std::mt19937 random(trial);
  // Wrap column 9 and a paragraph holding zero bytes go along with every edit.
  TOvcParaList list(nullptr, true, 65535);
  list.SetWrapColumn(9);
  Fill(list, {"one two three", std::string("fo\0u\0r", 6), "", "five six"});
  const Strings start = Paras(list);
  for (int step = 0; step < 120; ++step) {
    // Positions run from 1 to len + 3, up to two past the paragraph's end, so edits at and beyond
    // the end are tried too.
    const int para = 1 + int(random() % unsigned(list.ParaCount()));
    const int len = list.GetParaLength(para);
    const int pos = 1 + int(random() % unsigned(len + 3));
    switch (random() % 8) {
      case 0:
        list.InsertText(nullptr, para, pos, "ab c");
        break;
      case 1:
        list.DeleteText(nullptr, para, pos, int(random() % 5));
        break;
      case 2: {
        int indent = int(random() % 4);
        list.SplitPara(nullptr, para, std::min(pos, len + 1), true, indent, 2);
        break;
      }
      case 3:
        // Joining at len + 1, just past the paragraph's last character, merges it with the next
        // one.
        list.JoinParas(nullptr, para, len + 1);
        break;
      case 4: {
        const int oldLen = int(random() % 4);
        list.ReplaceText(nullptr, para, pos, oldLen, std::string("XYZ").substr(random() % 4));
        break;
      }
      case 5: {
        // The position is clamped to the paragraph end before the insert, and the text mixes CRLF
        // and LF breaks.
        int p = para, q = std::min(pos, len + 1);
        list.InsertTextWithBreaks(nullptr, p, q, "l1\r\nl2\n");
        break;
      }
      case 6:
        // DeleteRegion runs to position 2 of para + 1, so it is tried only when a following
        // paragraph exists.
        if (para < list.ParaCount())
          list.DeleteRegion(nullptr, para, std::min(pos, len + 1), para + 1, 2);
        break;
      case 7:
        list.DeletePara(nullptr, para);
        break;
    }
  }
  const Strings end = Paras(list);
  // Undos are counted so that exactly as many redos follow, and at the start point the list must
  // report itself unmodified.
  int undos = 0;
  while (list.UndoBuffer().UndoCount() > 0) {
    UndoOnce(list);
    ++undos;
  }
  EXPECT_EQ(Paras(list), start);
  EXPECT_FALSE(list.Modified());
  for (int i = 0; i < undos; ++i)
    RedoOnce(list);
  EXPECT_EQ(Paras(list), end);
}

TEST(UndoBuffer, RandomEditsUndoAndRedoExactly)
{
  // 40 seeds of 120 edits each.
  for (unsigned trial = 1; trial <= 40; ++trial)
    RandomEditsRoundTrip(trial);
}

}  // namespace undo_buffer_test
}  // namespace controls
