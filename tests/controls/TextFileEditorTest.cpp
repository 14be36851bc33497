#include "controls/editor/Controller.h"
#include "controls/editor/Exceptions.h"
#include "controls/textfile/TextFileEditor.h"
#include "controls/textfile/TextFileLines.h"
#include "platform/Exceptions.h"
#include "tests/controls/TextStoreHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controls {
namespace text_file_editor_test {

using Lines = std::vector<std::string>;

class TextFileEditorTest : public ::testing::Test {
 protected:
  TextFileEditorTest()
  {
    editor = new TOvcTextFileEditor(&form);
    editor->SetController(&controller);
  }

  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  void Write(const char* name, const std::string& bytes) const
  {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qsizetype(bytes.size()));
  }
  std::string Read(const char* name) const
  {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly))
      return "<missing>";
    return file.readAll().toStdString();
  }
  Lines Text() const { return test::Paras(editor->Core().ParaList()); }
  void Show(const Lines& paras)
  {
    editor->ClearText(false);
    test::Fill(editor->Core().ParaList(), paras);
  }

  QTemporaryDir folder;
  QWidget form;
  TOvcController controller{&form};
  TOvcTextFileEditor* editor;  // owned by the form
};

TEST(TextFileLines, SplitsAtEveryLineEnd)
{
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"x\r\ny\r\n", {"x", "y"}},
      {"x\r\ny", {"x", "y"}},
      {"x\ny", {"x", "y"}},
      {"x\n\ny\n", {"x", "", "y"}},
      {"x\n\ry", {"x", "", "y"}},
      {"x\r\r\ny", {"x", "", "y"}},
      {"x\ry\r", {"x", "y"}},
      {"\r\n", {""}},
      {"x\r\n\x1ay\r\n", {"x"}},
      {"ab\x1a", {"ab"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitTextFileLines(c.bytes), c.lines) << c.bytes;
}

TEST_F(TextFileEditorTest, LoadsLinesAsParagraphsAndSavesThemBackByteForByte)
{
  Write("a.txt", "x\r\ny\r\n");
  editor->LoadFromFile(Path("a.txt"));
  EXPECT_EQ(Text(), (Lines{"x", "y", ""}));
  EXPECT_TRUE(editor->IsOpen());
  EXPECT_EQ(editor->FileName(), Path("a.txt"));
  EXPECT_FALSE(editor->Modified());
  editor->SaveToFile(Path("b.txt"));
  EXPECT_EQ(Read("b.txt"), "x\r\ny\r\n");
  EXPECT_EQ(editor->FileName(), Path("a.txt"));

  Write("c.txt", "x\r\ny");  // no final line end: the same paragraphs, saved without one
  editor->LoadFromFile(Path("c.txt"));
  EXPECT_EQ(Text(), (Lines{"x", "y", ""}));
  editor->SaveToFile(Path("c.txt"));
  EXPECT_EQ(Read("c.txt"), "x\r\ny");

  Write("d.txt", "a\nb");  // a lone line feed ends a line too
  editor->LoadFromFile(Path("d.txt"));
  EXPECT_EQ(Text(), (Lines{"a", "b", ""}));

  Write("e.txt", "");
  editor->LoadFromFile(Path("e.txt"));
  EXPECT_EQ(Text(), (Lines{""}));
  editor->SaveToFile(Path("e.txt"));
  EXPECT_EQ(Read("e.txt"), "");
}

TEST_F(TextFileEditorTest, AUtf8FileIsReadAsItsCharactersAndSavedAsUtf8)
{
  struct Case {
    const char* name;
    std::string bytes;
    Lines paras;
    std::string saved;
    char32_t notHeld = 0;
  };
  const std::vector<Case> cases = {
      {"UTF-8 with LF", "caf\xC3\xA9\n\xC2\xB2 ok\n", {"caf\xE9", "\xB2 ok", ""}, "caf\xC3\xA9\n\xC2\xB2 ok\n"},
      {"Latin-1 stays Latin-1", "caf\xE9\r\n", {"caf\xE9", ""}, "caf\xE9\r\n"},
      {"ASCII", "abc\r\n", {"abc", ""}, "abc\r\n"},
      // The euro sign and typographic quotes are characters of the code page, from UTF-8 or as its bytes.
      {"UTF-8 of the code page", "1,50 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\r\n", {"1,50 \x80 \x93x\x94", ""},
       "1,50 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\r\n"},
      {"code page bytes", "1,50 \x80 \x93x\x94 \x81\r\n", {"1,50 \x80 \x93x\x94 \x81", ""}, "1,50 \x80 \x93x\x94 \x81\r\n"},
      // A character without a byte in the code page can't be held: the bytes are kept as they are.
      {"UTF-8 beyond the code page", "\xCF\x80 r\r\n", {"\xCF\x80 r", ""}, "\xCF\x80 r\r\n", U'\u03C0'},
      {"invalid UTF-8", "\xC3(\r\n", {"\xC3(", ""}, "\xC3(\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("in.txt", c.bytes);
    editor->LoadFromFile(Path("in.txt"));
    EXPECT_EQ(Text(), c.paras);
    EXPECT_EQ(editor->NotHeld(), c.notHeld);
    editor->SaveToFile(Path("out.txt"));
    EXPECT_EQ(Read("out.txt"), c.saved);
  }
}

TEST_F(TextFileEditorTest, ALineBeyondTheParagraphLimitIsSplitNotCut)
{
  const std::string longLine(40000, 'x');
  Write("long.txt", longLine + "\r\nnext\r\n");
  editor->LoadFromFile(Path("long.txt"));
  EXPECT_EQ(Text(), (Lines{std::string(32767, 'x'), std::string(40000 - 32767, 'x'), "next", ""}));

  editor->SetParaLengthLimit(10);
  Write("words.txt", "alpha beta gamma\r\n");
  editor->SetTrimWhiteSpace(false);
  editor->LoadFromFile(Path("words.txt"));
  EXPECT_EQ(Text(), (Lines{"alpha ", "beta gamma", ""}));
  editor->SetTrimWhiteSpace(true);
  editor->LoadFromFile(Path("words.txt"));
  EXPECT_EQ(Text(), (Lines{"alpha", "beta gamma", ""}));
}

// A character typed into a line leaves every line's own end and the last line's want of one; a line
// split into paragraphs is one line again unless blanks were trimmed where it was split, and what follows
// the end-of-file code stays.
TEST_F(TextFileEditorTest, ACharacterTypedKeepsEveryLinesEnd)
{
  struct Case {
    const char* name;
    std::string file;
    int paraLimit;
    bool trim;
    std::string saved;  // with "x" typed at the start of the second paragraph
  };
  const Case cases[] = {
      {"three ways and none", "1\r\n2\n3\r4", 32767, true, "1\r\nx2\n3\r4"},
      {"a hard split", "0123456789ab\nc\r\n", 10, true, "0123456789xab\nc\r\n"},
      {"a split at a blank, untrimmed", "alpha beta gamma\rz\r", 11, false, "alpha beta xgamma\rz\r"},
      {"a split at a trimmed blank", "alpha beta gamma\rz\r", 11, true, "alpha beta\rxgamma\rz\r"},
      {"text after the end-of-file code", "a\nb\x1a" "c\r\nd", 32767, true, "a\nxb\x1a" "c\r\nd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor->SetParaLengthLimit(c.paraLimit);
    editor->SetTrimWhiteSpace(c.trim);
    Write("in.txt", c.file);
    editor->LoadFromFile(Path("in.txt"));
    editor->SetSelection(2, 1, 2, 1, false);
    editor->InsertString("x");
    editor->SaveToFile(Path("out.txt"));
    EXPECT_EQ(Read("out.txt"), c.saved);
  }
}

TEST_F(TextFileEditorTest, StoreLimitsDuringALoadRaiseTheLibraryText)
{
  editor->SetParaLimit(2);
  Write("three.txt", "a\r\nb\r\nc\r\n");
  try {
    editor->LoadFromFile(Path("three.txt"));
    FAIL() << "no exception";
  } catch (const EEditorError& error) {
    EXPECT_STREQ(error.what(), "Current operation will exceed the maximum number of allowed paragraphs");
  }
  EXPECT_FALSE(editor->IsOpen());
  // As many lines as the limit, with or without a last line end, load and replace.
  for (const char* two : {"a\r\nb\r\n", "a\r\nb"}) {
    Write("two.txt", two);
    EXPECT_NO_THROW(editor->LoadFromFile(Path("two.txt"))) << two;
    EXPECT_NO_THROW(editor->ReplaceFromFile(Path("two.txt"), [] { return true; })) << two;
  }
}

TEST_F(TextFileEditorTest, TabsAndControlCodesAreSavedAsHeld)
{
  Show({"a\tb", std::string("c\x01" "d"), "\x0b"});
  editor->SaveToFile(Path("tabs.txt"));
  EXPECT_EQ(Read("tabs.txt"), "a\tb\r\nc\x01" "d\r\n\x0b\r\n");

  // A file opened and saved without an edit comes back byte for byte.
  const std::string file = "\tindented 1+2\r\nx\t\ty\r\n";
  Write("read.txt", file);
  editor->LoadFromFile(Path("read.txt"));
  editor->SaveToFile(Path("again.txt"));
  EXPECT_EQ(Read("again.txt"), file);
}

TEST_F(TextFileEditorTest, TheBackupKeepsThePreviousFile)
{
  Write("data.txt", "old\r\n");
  Write("data.BAK", "older\r\n");
  editor->SetMakeBackup(true);
  Show({"new"});
  editor->SaveToFile(Path("data.txt"));
  EXPECT_EQ(Read("data.txt"), "new\r\n");
  EXPECT_EQ(Read("data.BAK"), "old\r\n");

  Show({"newer"});  // a file of the backup's own name has no backup
  editor->SaveToFile(Path("data.BAK"));
  EXPECT_EQ(Read("data.BAK"), "newer\r\n");
  EXPECT_EQ(Read("data.txt"), "new\r\n");

  editor->SetBackupExt("OLDER");
  EXPECT_EQ(editor->BackupExt(), "OLD");
  Show({"plain"});
  editor->SaveToFile(Path("plain"));  // nothing to back up yet
  EXPECT_EQ(Read("plain.OLD"), "<missing>");
  editor->SaveToFile(Path("plain"));
  EXPECT_EQ(Read("plain.OLD"), "plain\r\n");
  EXPECT_EQ(BackupFileName(QStringLiteral("dir.x/name"), "BAK"), QStringLiteral("dir.x/name.BAK"));
}

TEST_F(TextFileEditorTest, AFailedSaveReportsThePath)
{
  Write("keep.txt", "kept\r\n");
  Show({"lost"});
  const QString missing = Path("no-such-folder/x.txt");
  try {
    editor->SaveToFile(missing);
    FAIL() << "no exception";
  } catch (const platform::EFileError& error) {
    EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Can't create file "))) << error.Message().toStdString();
    EXPECT_TRUE(error.Message().contains(missing));
  }
  // A folder standing where the file should be: the save fails, the backup is kept apart.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("dir.txt")));
  editor->SetMakeBackup(true);
  EXPECT_THROW(editor->SaveToFile(Path("dir.txt")), platform::EFileError);
  editor->SaveToFile(Path("keep.txt"));
  EXPECT_EQ(Read("keep.BAK"), "kept\r\n");
  EXPECT_EQ(Read("keep.txt"), "lost\r\n");
}

TEST_F(TextFileEditorTest, FileNameAndIsOpenFollowTheirRules)
{
  Write("one.txt", "1\r\n");
  editor->SetFileName(Path("one.txt."));
  EXPECT_EQ(editor->FileName(), Path("one.txt"));
  editor->SetIsOpen(true);
  EXPECT_EQ(Text(), (Lines{"1", ""}));

  editor->SetFileName(Path("ONE.TXT"));  // the same name in other letters changes nothing
  EXPECT_TRUE(editor->IsOpen());
  EXPECT_EQ(editor->FileName(), Path("one.txt"));

  editor->SetFileName(Path("two.txt"));  // another name closes; the text stays
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_EQ(Text(), (Lines{"1", ""}));

  // A missing file while closed: the text stays; while open: the editor is emptied.
  EXPECT_THROW(editor->LoadFromFile(Path("missing.txt")), platform::EFileError);
  EXPECT_EQ(Text(), (Lines{"1", ""}));
  editor->SetFileName(Path("one.txt"));
  editor->SetIsOpen(true);
  ASSERT_TRUE(editor->IsOpen());
  EXPECT_THROW(editor->LoadFromFile(Path("missing.txt")), platform::EFileError);
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_EQ(Text(), (Lines{""}));

  editor->SetFileName(Path("one.txt"));
  editor->SetIsOpen(true);
  editor->SetIsOpen(false);
  EXPECT_EQ(Text(), (Lines{""}));
}


TEST_F(TextFileEditorTest, AReplacementFromAFileIsOneUndoStep)
{
  using State = TOvcParaList::TReplacedState;
  Write("result.txt", "r1\r\nr2\r\n");
  Write("source.txt", "s1\r\ns2  \r\ns3\r\n");
  editor->LoadFromFile(Path("result.txt"));
  editor->Core().MoveCaretTo(2, 3, false);
  editor->InsertString(" typed");
  ASSERT_TRUE(editor->Modified());
  const auto neverAsked = [] {
    ADD_FAILURE() << "asked though the history holds the step";
    return false;
  };
  ASSERT_TRUE(editor->ReplaceFromFile(Path("source.txt"), neverAsked));
  EXPECT_EQ(Text(), (Lines{"s1", "s2", "s3", ""}));  // trailing blanks trimmed as a load does
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(editor->FileName(), Path("source.txt"));
  EXPECT_EQ(editor->ReplacedState(), State::Done);

  editor->Undo();
  EXPECT_EQ(Text(), (Lines{"r1", "r2 typed", ""}));
  EXPECT_TRUE(editor->Modified());
  EXPECT_EQ(editor->ReplacedState(), State::Undone);
  editor->Undo();  // the typing before it is a step of its own
  EXPECT_EQ(Text(), (Lines{"r1", "r2", ""}));
  editor->Redo();
  editor->Redo();
  EXPECT_EQ(Text(), (Lines{"s1", "s2", "s3", ""}));
  EXPECT_EQ(editor->ReplacedState(), State::Done);

  // Typing after the step was undone drops it from the history; a load forgets it too.
  editor->Undo();
  editor->InsertString("x");
  EXPECT_EQ(editor->ReplacedState(), State::Gone);
  ASSERT_TRUE(editor->ReplaceFromFile(Path("source.txt"), neverAsked));
  editor->LoadFromFile(Path("result.txt"));
  EXPECT_EQ(editor->ReplacedState(), State::Gone);
}

TEST_F(TextFileEditorTest, AReplacementTheHistoryCannotHoldAsksFirst)
{
  Write("result.txt", "r1\r\nr2\r\n");
  Write("source.txt", "s1\r\ns2\r\n");
  editor->SetUndoBufferSize(64);  // too small for the step's five paragraph records
  editor->LoadFromFile(Path("result.txt"));
  editor->InsertString("typed ");
  int asked = 0;
  EXPECT_FALSE(editor->ReplaceFromFile(Path("source.txt"), [&] { return ++asked, false; }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Text(), (Lines{"typed r1", "r2", ""}));
  EXPECT_TRUE(editor->ReplaceFromFile(Path("source.txt"), [&] { return ++asked, true; }));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Text(), (Lines{"s1", "s2", ""}));
  EXPECT_EQ(editor->ReplacedState(), TOvcParaList::TReplacedState::Gone);
}

TEST_F(TextFileEditorTest, AReplacementReadsLinesAsALoadAndKeepsTheTextWhenRefused)
{
  Write("words.txt", "alpha beta gamma\r\n\r\nend");
  editor->SetParaLengthLimit(10);
  editor->LoadFromFile(Path("words.txt"));
  const Lines loaded = Text();
  editor->ClearText(false);
  ASSERT_TRUE(editor->ReplaceFromFile(Path("words.txt"), [] { return true; }));
  EXPECT_EQ(Text(), loaded);

  Write("three.txt", "a\r\nb\r\nc\r\n");
  editor->SetParaLimit(2);
  EXPECT_THROW(editor->ReplaceFromFile(Path("three.txt"), [] { return true; }), EEditorError);
  EXPECT_EQ(Text(), loaded);
  EXPECT_THROW(editor->ReplaceFromFile(Path("missing.txt"), [] { return true; }), platform::EFileError);
  EXPECT_EQ(Text(), loaded);
}

}  // namespace text_file_editor_test
}  // namespace controls
