/*
 * Tests search, replace and current-word lookup on TOvcEditorCore alone, without a widget. The
 * Editor wrapper fills the core's paragraph list from strings, reads the text back, and reports
 * the selection as a flat Pos so that a whole case compares in one EXPECT_EQ. Most tests place the
 * caret first with MoveCaretToPara, because searches without soGlobal start from it. The
 * table-driven tests build a new editor for each case.
 */
#include "controls/editor/EditorCore.h"
#include "controls/editor/Exceptions.h"
#include "tests/controls/TextStoreHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls {
namespace editor_search_test {

// Start paragraph and position, then end paragraph and position, of the selection.
struct Pos {
  int para1, pos1, para2, pos2;
  bool operator==(const Pos&) const = default;
};

struct Editor {
  TOvcEditorCore core;
  // test::Fill loads the paragraphs into the core's own list.
  explicit Editor(const std::vector<std::string>& paras) { test::Fill(core.ParaList(), paras); }
  std::vector<std::string> Text() const { return test::Paras(core.ParaList()); }
  Pos Sel() const { return {core.SelStart().Para, core.SelStart().Pos, core.SelEnd().Para, core.SelEnd().Pos}; }
  TParaPos Caret() const { return core.CaretPara(); }
};

TEST(EditorSearch, FindsAndSelectsAsTheOptionsSay)
{
  // found is what Search returns and selection is the state afterwards; in the not-found cases the
  // selection stays collapsed at the caret.
  struct Case {
    const char* name;
    std::vector<std::string> text;
    TParaPos caret;
    std::string pattern;
    TEditorSearchOptions options;
    bool found;
    Pos selection;
  };
  // 300 characters is more than 255, so the long-pattern cases show that every character of the
  // pattern is compared.
  const std::string longTail(300, 'x');
  // Worked positions: in "concat, cat!" the free-standing cat spans 9 to 12. Backward from (1, 4)
  // in "ab ab", the match at 4-6 would run past the caret, so 1-3 is taken. In the long text the
  // second tail covers 303-602 and b is at 603, so the match ends at 604.
  const std::vector<Case> cases = {
      {"forward from the caret", {"abc abc"}, {1, 2}, "abc", 0, true, {1, 5, 1, 8}},
      {"not before the caret", {"abc xy"}, {1, 2}, "abc", 0, false, {1, 2, 1, 2}},
      {"ignore case", {"x ABC"}, {1, 1}, "abc", 0, true, {1, 3, 1, 6}},
      {"match case", {"ABC abc"}, {1, 1}, "abc", soMatchCase, true, {1, 5, 1, 8}},
      {"accented letters fold", {"x \xC9t\xC9"}, {1, 1}, "\xE9t\xE9", 0, true, {1, 3, 1, 6}},
      {"next paragraph", {"nothing", "", "the end"}, {1, 1}, "end", 0, true, {3, 5, 3, 8}},
      {"whole word skips concat", {"concat, cat!"}, {1, 1}, "cat", soWholeWord, true, {1, 9, 1, 12}},
      {"whole word at the edges", {"cat"}, {1, 1}, "cat", soWholeWord, true, {1, 1, 1, 4}},
      {"global ignores the caret", {"ab ab"}, {1, 5}, "ab", soGlobal, true, {1, 1, 1, 3}},
      {"backward takes the last", {"aaaa"}, {1, 5}, "aa", soBackward, true, {1, 3, 1, 5}},
      {"backward not past the caret", {"ab ab"}, {1, 4}, "ab", soBackward, true, {1, 1, 1, 3}},
      {"backward previous paragraph", {"key", "none"}, {2, 3}, "key", soBackward, true, {1, 1, 1, 4}},
      {"backward global", {"ab ab"}, {1, 1}, "ab", soBackward | soGlobal, true, {1, 4, 1, 6}},
      {"a pattern longer than 255 needs all of it", {longTail + "a " + longTail + "b"}, {1, 1},
       longTail + "b", 0, true, {1, 303, 1, 604}},
      {"a pattern longer than 255 is not found by its start", {longTail + "a"}, {1, 1}, longTail + "b", 0, false,
       {1, 1, 1, 1}},
      {"pattern longer than the text", {"ab"}, {1, 1}, "abc", 0, false, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e(c.text);
    e.core.MoveCaretToPara(c.caret.Para, c.caret.Pos, false);
    EXPECT_EQ(e.core.Search(c.pattern, c.options), c.found);
    EXPECT_EQ(e.Sel(), c.selection);
    // Searching never changes the text.
    EXPECT_EQ(e.Text(), c.text);
  }
}

TEST(EditorSearch, BackwardSearchWalksLeftAndPutsTheCaretAtTheStart)
{
  // A backward search puts the caret at the start of its match, so the next one continues to the
  // left; once the caret is at (1, 1) nothing lies before it, so the third search fails.
  Editor e({"aaaa"});
  e.core.MoveCaretToPara(1, 5, false);
  ASSERT_TRUE(e.core.Search("aa", soBackward));
  EXPECT_EQ(e.Sel(), (Pos{1, 3, 1, 5}));
  EXPECT_EQ(e.Caret(), (TParaPos{1, 3}));
  ASSERT_TRUE(e.core.Search("aa", soBackward));
  EXPECT_EQ(e.Sel(), (Pos{1, 1, 1, 3}));
  EXPECT_FALSE(e.core.Search("aa", soBackward));
}

TEST(EditorSearch, EmptyTextFindsTrivially)
{
  Editor e({"abc"});
  e.core.MoveCaretToPara(1, 2, false);
  // An empty pattern counts as found, but Replace with it returns 0 and changes neither the text
  // nor the caret.
  EXPECT_TRUE(e.core.Search("", 0));
  EXPECT_EQ(e.core.Replace("", "x", soReplaceAll), 0);
  EXPECT_EQ(e.Text(), std::vector<std::string>{"abc"});
  EXPECT_EQ(e.Caret(), (TParaPos{1, 2}));
  // With no replacement string this returns 0 even though b occurs in the text.
  EXPECT_EQ(e.core.DoSearchReplace("b", std::nullopt, soReplaceAll), 0);
}

TEST(EditorSearch, ReplaceAllCountsAndDoesNotSearchTheInsertedText)
{
  struct Case {
    const char* name;
    std::vector<std::string> text;
    std::string pattern, replacement;
    TEditorSearchOptions options;
    int result;
    std::vector<std::string> after;
  };
  // result is the number of replacements, or -1 when nothing matched. "growing into itself" shows
  // the inserted aa is not searched again. "by nothing" removes three dashes across two paragraphs
  // and leaves the second one empty.
  const std::vector<Case> cases = {
      {"a by xyz", {"aaa"}, "a", "xyz", soGlobal, 3, {"xyzxyzxyz"}},
      {"growing into itself", {"a a"}, "a", "aa", soGlobal, 2, {"aa aa"}},
      {"by nothing", {"a-b-c", "-"}, "-", "", soGlobal, 3, {"abc", ""}},
      {"ignore case with accents", {"\xC9t\xE9 \xE9T\xC9"}, "\xE9t\xE9", "x", soGlobal, 2, {"x x"}},
      {"whole words", {"cat concat cat"}, "cat", "dog", soGlobal | soWholeWord, 2, {"dog concat dog"}},
      {"backward", {"abab"}, "ab", "X", soGlobal | soBackward, 2, {"XX"}},
      {"none", {"abc"}, "z", "y", soGlobal, -1, {"abc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e(c.text);
    EXPECT_EQ(e.core.Replace(c.pattern, c.replacement, soReplaceAll | c.options), c.result);
    EXPECT_EQ(e.Text(), c.after);
    // Replace-all without soSelection leaves no selection behind.
    EXPECT_FALSE(e.core.HasSelection());
  }
}

TEST(EditorSearch, OneUndoRevertsOneOfSeveralReplacements)
{
  Editor e({"a b a b a"});
  // Each replacement is its own undo step: the first Undo restores only the last one at the end of
  // the text, and three steps restore everything.
  ASSERT_EQ(e.core.Replace("a", "zz", soReplaceAll | soGlobal), 3);
  EXPECT_EQ(e.Text(), std::vector<std::string>{"zz b zz b zz"});
  e.core.Undo();
  EXPECT_EQ(e.Text(), std::vector<std::string>{"zz b zz b a"});
  e.core.Undo();
  e.core.Undo();
  EXPECT_EQ(e.Text(), std::vector<std::string>{"a b a b a"});
}

TEST(EditorSearch, ReplaceAllInsideTheSelectionKeepsItOverTheReplacedText)
{
  Editor e({"aaa bbb aaa"});
  // This selects positions 1 to 4, the first "aaa".
  e.core.SetSelectionPara(1, 1, 1, 4, true);
  // Only the three a's inside the selection count. A replacement of the same length keeps the
  // selection as it was.
  EXPECT_EQ(e.core.Replace("a", "c", soReplaceAll | soSelection), 3);
  EXPECT_EQ(e.Text(), std::vector<std::string>{"ccc bbb aaa"});
  EXPECT_EQ(e.Sel(), (Pos{1, 1, 1, 4}));

  Editor shorter({"xx abab yy ab"});
  // This selects "abab" at 4 to 8. Each ab becomes c, so the selection shrinks to 4-6 with the
  // caret at its end, and the ab at 12 lies outside it.
  shorter.core.SetSelectionPara(1, 4, 1, 8, true);
  EXPECT_EQ(shorter.core.Replace("ab", "c", soReplaceAll | soSelection), 2);
  EXPECT_EQ(shorter.Text(), std::vector<std::string>{"xx cc yy ab"});
  EXPECT_EQ(shorter.Sel(), (Pos{1, 4, 1, 6}));
  EXPECT_EQ(shorter.Caret(), (TParaPos{1, 6}));
}

TEST(EditorSearch, ReplaceNextReplacesTheSelectedMatchThenSelectsTheNext)
{
  Editor e({"ab ab"});
  // With no selected match, the first call only selects one; the uppercase pattern matches because
  // case is not matched.
  EXPECT_EQ(e.core.Replace("AB", "x", soReplace), 0);  // selects the first match only
  EXPECT_EQ(e.Sel(), (Pos{1, 1, 1, 3}));
  EXPECT_EQ(e.core.Replace("AB", "x", soReplace), 1);
  EXPECT_EQ(e.Text(), std::vector<std::string>{"x ab"});
  EXPECT_EQ(e.Sel(), (Pos{1, 3, 1, 5}));
  // This replaces the selected second match and still reports 1, although no further match exists.
  EXPECT_EQ(e.core.Replace("AB", "x", soReplace), 1);  // no further match: still 1
  EXPECT_EQ(e.Text(), std::vector<std::string>{"x x"});
  // With nothing selected and nothing left to find, the result is -1.
  EXPECT_EQ(e.core.Replace("AB", "x", soReplace), -1);
}

TEST(EditorSearch, ReplacementErrorsStopTheScanAndKeepWhatWasDone)
{
  Editor e({"aaaa"});
  // Each a to bb adds one character: after two replacements "bbbbaa" is 6 long, and a third would
  // make it 7.
  e.core.ParaList().SetParaLengthLimit(6);
  int reported = 0;
  // When OnError is set, the error code is passed to it and also returned.
  e.core.OnError = [&](int code) { reported = code; };
  EXPECT_EQ(e.core.Replace("a", "bb", soReplaceAll | soGlobal), ecParaTooLong);
  EXPECT_EQ(reported, ecParaTooLong);
  EXPECT_EQ(e.Text(), std::vector<std::string>{"bbbbaa"});

  Editor raising({"aaaa"});
  // Here no OnError is set, the first replacement would already make 5 characters against a limit
  // of 4, and Replace throws EEditorError.
  raising.core.ParaList().SetParaLengthLimit(4);
  EXPECT_THROW(raising.core.Replace("a", "bb", soReplaceAll | soGlobal), EEditorError);
}

TEST(EditorSearch, ReadOnlyTextIsSearchedButNeverReplaced)
{
  Editor e({"abc"});
  e.core.SetReadOnly(true);
  // On read-only text, Replace returns 0 and the text stays as it was.
  EXPECT_EQ(e.core.Replace("b", "x", soReplaceAll | soGlobal), 0);
  EXPECT_EQ(e.Text(), std::vector<std::string>{"abc"});
  EXPECT_TRUE(e.core.Search("b", soGlobal));
}

TEST(EditorSearch, CurrentWordAroundTheCaret)
{
  struct Case {
    int pos;
    std::string word;
  };
  // In "alpha beta,(x", alpha covers 1-5, beta 7-10 and x 13. A caret on the blank, the comma, the
  // parenthesis or the end gives an empty string, even right after a word.
  const std::vector<Case> cases = {{1, "alpha"}, {3, "alpha"}, {5, "alpha"}, {6, ""},   {7, "beta"},
                                   {10, "beta"}, {11, ""},      {12, ""},      {13, "x"}, {14, ""}};
  Editor e({"alpha beta,(x"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    e.core.MoveCaretToPara(1, c.pos, false);
    EXPECT_EQ(e.core.GetCurrentWord(), c.word);
  }
}

}  // namespace editor_search_test
}  // namespace controls
