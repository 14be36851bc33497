// Files of every coding through "Eval it" and Tape calc, driven by the buttons, keys and file dialogs: a
// file is written in the coding, with the mark and each line's own end it was read in, never in two
// codings, and a save of the text as read gives the file's bytes.

#include "tests/app/MainWindowFixture.h"

#include "app/LinesMemo.h"
#include "controls/textfile/TextFileEditor.h"
#include "platform/CodePage.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"
#include "tests/support/WideText.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

namespace app::testing {
namespace TextFileCodingsTest {

using namespace std::string_literals;
using namespace testsupport;

const QString kEditedNot = QStringLiteral(": the text shows the file's bytes and can't be edited, and Save writes them unchanged");
const QString kNotOpened = QStringLiteral(": it was not opened");
const QString kNoUtf16 = QStringLiteral("The file is marked as UTF-16 text, but its bytes are no UTF-16");
const QString kNoUtf32 = QStringLiteral("The file is marked as UTF-32 text, but its bytes are no UTF-32");
const QString kNulBytes = QStringLiteral("The file holds NUL bytes as UTF-16 or UTF-32 text does, but can't be read as either");

QString NotHeld(const QString& character, const char* code)
{
  return QStringLiteral("The file holds the character \"") + character + QStringLiteral("\" (") +
         QString::fromLatin1(code) + QStringLiteral("), which the text can't hold") + kEditedNot;
}

std::string EveryHighByte()
{
  std::string bytes;
  for (int b = 0x80; b <= 0xFF; ++b)
    bytes.push_back(char(b));
  return bytes;
}

struct FileCase {
  const char* name;
  std::string file;
  std::string result;  // the file "Eval it" writes; empty: the text can't be evaluated
  std::string e;       // "é" in the file's coding, typed after its mark (into "Eval it" unless a warning)
  std::size_t mark = 0;
  QString warning = {};      // shown on opening in "Eval it", which then holds the file's bytes read-only
  QString tapeRefusal = {};  // why Tape calc does not open it
  std::string typed = {};    // the file written after "é" typed, where not the file's coding with it
  std::string Typed() const { return typed.empty() ? file.substr(0, mark) + e + file.substr(mark) : typed; }
};

// Each file's lines hold words, which stay, and expressions, which "Eval it" replaces by their values.
const std::vector<FileCase>& Files()
{
  static const std::vector<FileCase> files = {
      {"ASCII", "first 1+1\r\nlast 2*3\r\n", "first      2.000\r\nlast      6.000\r\n", "\xE9"},
      {"every byte 0x80-0xFF", EveryHighByte() + "\r\n1+1\r\n", EveryHighByte() + "\r\n     2.000\r\n", "\xE9"},
      {"UTF-8", "caf\xC3\xA9 1+1\n\xE2\x82\xAC 2*3\n", "caf\xC3\xA9      2.000\n\xE2\x82\xAC      6.000\n", "\xC3\xA9"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" "d\xC3\xA9j\xC3\xA0 1+1\r\n2*3\r\n",
       "\xEF\xBB\xBF" "d\xC3\xA9j\xC3\xA0      2.000\r\n     6.000\r\n", "\xC3\xA9", 3},
      {"UTF-8 beyond the code page", "first 1+1\ngo \xE2\x86\x92 3*4 caf\xC3\xA9\nlast 2*3\n",
       "first      2.000\ngo \xE2\x86\x92     12.000 caf\xC3\xA9\nlast      6.000\n", "\xC3\xA9", 0,
       NotHeld(QStringLiteral("\u2192"), "U+2192")},
      {"UTF-16 LE", "\xFF\xFE" "3\0*\0" "4\0 \0\xAC\x20\r\0\n\0" "c\0a\0f\0\xE9\0 \0" "1\0+\0" "1\0\r\0\n\0"s,
       "\xFF\xFE \0 \0 \0 \0" "1\0" "2\0.\0" "0\0" "0\0" "0\0 \0\xAC\x20\r\0\n\0" "c\0a\0f\0\xE9\0 \0 \0 \0 \0 \0 \0" "2\0.\0"
       "0\0" "0\0" "0\0\r\0\n\0"s,
       "\xE9\0"s, 2},
      {"UTF-16 BE without a last line end", "\xFE\xFF\0" "1\0+\0" "1\0 \0\xE9\0\n\0" "2\0*\0" "3"s,
       "\xFE\xFF\0 \0 \0 \0 \0 \0" "2\0.\0" "0\0" "0\0" "0\0 \0\xE9\0\n\0 \0 \0 \0 \0 \0" "6\0.\0" "0\0" "0\0" "0"s,
       "\0\xE9"s, 2},
      {"UTF-16 beyond the code page", "\xFF\xFE" "1\0+\0" "1\0 \0\x92\x21\r\0\n\0"s, "", "\xE9\0"s, 2,
       NotHeld(QStringLiteral("\u2192"), "U+2192")},
      {"no UTF-16 after its mark", "\xFE\xFF\0" "1\0"s, "", "", 0, kNoUtf16 + kEditedNot, kNoUtf16 + kNotOpened},
      {"invalid UTF-8", "caf\xE9 1+1\r\n\xC3( 2*3\r\n", "caf\xE9      2.000\r\n\xC3(      6.000\r\n", "\xE9"},
      // A character typed makes the length even: in the code page the file would read as no text.
      {"NUL bytes", "1+1\r\nnul\0 2*3\r\n"s, "     2.000\r\nnul\0      6.000\r\n"s, "\xE9", 0, {}, {},
       "\xEF\xBB\xBF\xC3\xA9" "1+1\r\nnul\0 2*3\r\n"s},
      {"CR alone", "1+1\r2*3\r", "     2.000\r     6.000\r", "\xE9"},
      {"no last line end", "first 1+1\r\nlast 2*3", "first      2.000\r\nlast      6.000", "\xE9"},
      {"lines ending in three ways", "first 1+1\r\nsecond 2*3\nthird 3*4\rlast 4*5\r\n",
       "first      2.000\r\nsecond      6.000\nthird     12.000\rlast     20.000\r\n", "\xE9"},
      {"three ways and no last line end", "go\n1+1\r\nok\r2*3", "go\n     2.000\r\nok\r     6.000", "\xE9"},
      {"UTF-16 LE without a mark", Utf16LE(U"1+1 go\r\n2*3\n"), Utf16LE(U"     2.000 go\r\n     6.000\n"),
       Utf16LE(U"\u00E9")},
      {"UTF-16 BE without a mark, its lines ending in three ways and none",
       Utf16BE(U"caf\u00E9 1+1\r\n2*3\n3*4\r4"),
       Utf16BE(U"caf\u00E9      2.000\r\n     6.000\n    12.000\r     4.000"), Utf16BE(U"\u00E9")},
      {"UTF-32 LE with its mark", MarkedUtf32LE(U"1+1 \u20AC\n2*3\r\n"), MarkedUtf32LE(U"     2.000 \u20AC\n     6.000\r\n"),
       WideBytes(U"\u00E9", 4, TOrder::Little), 4},
      {"UTF-32 BE with its mark", MarkedUtf32BE(U"2*3\rgo\r"), MarkedUtf32BE(U"     6.000\rgo\r"),
       WideBytes(U"\u00E9", 4, TOrder::Big), 4},
      {"UTF-32 beyond the code page", MarkedUtf32LE(U"1+1 \u2192\n"), "", WideBytes(U"\u00E9", 4, TOrder::Little), 4,
       NotHeld(QStringLiteral("\u2192"), "U+2192")},
      {"no UTF-32 after its mark", "\xFF\xFE\0\0" "1\0\0"s, "", "", 0, kNoUtf32 + kEditedNot, kNoUtf32 + kNotOpened},
      {"NUL bytes in a file of even length", "1+1\0\0\0\0\r\nabc\0\0\r\n"s, "", "", 0, kNulBytes + kEditedNot,
       kNulBytes + kNotOpened},
      {"U+2028 and U+2029", "1+1 \xE2\x80\xA8 2*3 \xE2\x80\xA9 go\r\n",
       "     2.000 \xE2\x80\xA8      6.000 \xE2\x80\xA9 go\r\n", "\xC3\xA9", 0, NotHeld(QStringLiteral("\u2028"), "U+2028")},
  };
  return files;
}

class TextFileCodings : public MainWindowTest {
 protected:
  TEvalItPage& Page() { return window->EvalIt(); }
  controls::TOvcTextFileEditor& Editor() { return *window->EvalIt().OE; }

  void WriteFile(const QString& name, const std::string& bytes)
  {
    platform::WriteFileAtomic(File(name), QByteArray(bytes.data(), qsizetype(bytes.size())));
  }
  std::string ReadFile(const QString& name) const { return platform::ReadFileBytes(File(name)).toStdString(); }

  // Clicks a button that opens a file dialog, chooses name and answers the messages expected.
  void Choose(QPushButton* button, const QString& name, const QStringList& messages = {})
  {
    platform::ModalScript script;
    script.Choose(File(name));
    for (const QString& message : messages)
      script.ExpectMessage(message, platform::mrOk);
    button->click();
    EXPECT_EQ(script.StepsLeft(), 0) << name.toStdString();
  }
  // A save into a file of that name, none standing there (no question of replacing it).
  void Save(QPushButton* button, const QString& name)
  {
    QFile::remove(File(name));
    Choose(button, name);
  }
  void Click(QPushButton* button, const QString& message = {})
  {
    platform::ModalScript script;
    if (!message.isEmpty())
      script.ExpectMessage(message, platform::mrOk);
    button->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  void Key(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
  {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
  }

  void TypeAtStart(QWidget& target)
  {
    Key(target, Qt::Key_Home, Qt::ControlModifier);
    Key(target, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00E9"));
  }

  void OpenInEvalIt(const FileCase& c)
  {
    window->pcCalc->setCurrentWidget(Page().tsEval);
    Choose(Page().sbtNewProject, QStringLiteral("file.txt"), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    Editor().setFocus();
  }
};

TEST_F(TextFileCodings, EveryFileComesBackInItsOwnCodingFromEvalItAndTapeCalc)
{
  Open();
  for (const FileCase& c : Files()) {
    SCOPED_TRACE(c.name);
    WriteFile(QStringLiteral("file.txt"), c.file);

    // Opened and saved untouched: the file's bytes.
    OpenInEvalIt(c);
    Save(Page().spbSave, QStringLiteral("untouched.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("untouched.txt")), c.file);

    // One character typed at the start: written in the file's coding after its mark, the rest as it was;
    // into bytes held read-only nothing is typed.
    OpenInEvalIt(c);
    TypeAtStart(Editor());
    Save(Page().spbSave, QStringLiteral("typed.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("typed.txt")), c.warning.isEmpty() ? c.Typed() : c.file);
    EXPECT_EQ(Editor().Modified(), false);

    // "Eval it" writes its result in the file's form; "Edit source" brings the source, its undo the
    // result, each saved as the file it came from.
    OpenInEvalIt(c);
    if (c.result.empty()) {
      Click(Page().SpeedButton7, QStringLiteral("The text is shown as the file's bytes: it can't be evaluated"));
      EXPECT_FALSE(Page().SpeedButton39->isEnabled());
    } else {
      Click(Page().SpeedButton7);
      EXPECT_EQ(ReadFile(QStringLiteral("temp.out")), c.result);
      Click(Page().SpeedButton39);
      Save(Page().spbSave, QStringLiteral("source.txt"));
      EXPECT_EQ(ReadFile(QStringLiteral("source.txt")), c.file);
      Click(Page().SpeedButton40);  // Undo
      EXPECT_FALSE(Page().SpeedButton7->isEnabled()) << "the result is back";
      Save(Page().spbSave, QStringLiteral("result.txt"));
      EXPECT_EQ(ReadFile(QStringLiteral("result.txt")), c.result);
    }

    // Tape calc: every character kept, saved as read, with a character typed, and after its undo; bytes
    // that are no text of their coding are not taken, and nothing is written over them.
    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
    TLinesMemo& memo = *window->TapeCalc().OET;
    memo.clear();
    if (!c.tapeRefusal.isEmpty()) {
      Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"), {c.tapeRefusal});
      EXPECT_TRUE(memo.document()->isEmpty());
      continue;
    }
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), c.file);
    memo.setFocus();
    TypeAtStart(memo);
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape-typed.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape-typed.txt")), c.Typed());
    Key(memo, Qt::Key_Z, Qt::ControlModifier);
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape-undone.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape-undone.txt")), c.file);
  }
}

// Lines typed into Tape calc are saved in the coding of the file opened, with its line ends and mark; a
// character that coding lacks turns the whole file into UTF-8.
TEST_F(TextFileCodings, TapeCalcSavesTypedLinesInTheCodingRead)
{
  Open();
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  TLinesMemo& memo = *window->TapeCalc().OET;
  struct Case {
    const char* name;
    std::string file;
    QString typed;
    std::string saved;
  };
  const Case cases[] = {
      {"code page", "1\xA0" "000 \x80\r\n", QStringLiteral("+\u00A0\u20AC"), "1\xA0" "000 \x80+\xA0\x80\r\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" "2\n", QStringLiteral("\u00E9"), "\xEF\xBB\xBF" "2\xC3\xA9\n"},
      {"UTF-16 LE", "\xFF\xFE" "2\0"s, QStringLiteral("\u2192"), "\xFF\xFE" "2\0\x92\x21"s},
      {"code page, then a character beyond it", "caf\xE9\r", QStringLiteral("\u2192"), "caf\xC3\xA9\xE2\x86\x92\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(QStringLiteral("file.txt"), c.file);
    memo.clear();
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    memo.setFocus();
    Key(memo, Qt::Key_End, Qt::ControlModifier);
    for (const QChar ch : c.typed)
      Key(memo, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), c.saved);
  }
}

// Lines broken, added and joined in a file whose lines end in three ways and the last in none, in the
// code page, UTF-16 without a mark and UTF-32: each page keeps every line's own end (both parts of a
// line broken in two, a new line the end above it, a line joined to the next the next one's) and the
// last line's want of one.
TEST_F(TextFileCodings, LinesEditedInBothPagesKeepTheirOwnEnds)
{
  Open();
  struct Case {
    const char* name;
    std::string file;
    std::string saved;
  };
  const std::u32string read = U"1+1\r\n2*3\n3*4\r4*5";
  const std::u32string edited = U"1+\r\n1\r\n2*3\n93*4\r4*5";
  const std::string codePage(read.begin(), read.end());
  const Case cases[] = {
      {"code page", codePage, std::string(edited.begin(), edited.end())},
      {"UTF-16 LE without a mark", Utf16LE(read), Utf16LE(edited)},
      {"UTF-32 BE", MarkedUtf32BE(read), MarkedUtf32BE(edited)},
  };
  // A line after the second, 9, joined to the third; the first broken after "1+".
  const auto edit = [this](QWidget& target) {
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return})
      Key(target, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    Key(target, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("9"));
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Home, Qt::Key_Backspace})
      Key(target, key);
    Key(target, Qt::Key_Home, Qt::ControlModifier);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
      Key(target, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(QStringLiteral("file.txt"), c.file);
    OpenInEvalIt(FileCase{c.name, c.file, "", ""});
    Key(Editor(), Qt::Key_Home, Qt::ControlModifier);
    edit(Editor());
    Save(Page().spbSave, QStringLiteral("eval.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("eval.txt")), c.saved);

    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
    TLinesMemo& memo = *window->TapeCalc().OET;
    memo.clear();
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    memo.setFocus();
    Key(memo, Qt::Key_Home, Qt::ControlModifier);
    edit(memo);
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), c.saved);
  }
}

// Tape calc's result lines, added below the lines of a file, end as the line above them, and the last
// keeps the file's want of a last line end, in the file's coding.
TEST_F(TextFileCodings, TapeCalcResultLinesEndAsTheLinesAbove)
{
  Open();
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  TLinesMemo& memo = *window->TapeCalc().OET;
  const std::u32string read = U"1+\n2*\r\n3";
  const std::u32string evaluated = U"1+\n2*\r\n3\r\n----------------------\r\n7.0E+0";
  struct Case {
    const char* name;
    std::string file;
    std::string saved;
  };
  const Case cases[] = {
      {"code page", std::string(read.begin(), read.end()), std::string(evaluated.begin(), evaluated.end())},
      {"UTF-16 BE without a mark", Utf16BE(read), Utf16BE(evaluated)},
      {"UTF-32 LE", MarkedUtf32LE(read), MarkedUtf32LE(evaluated)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(QStringLiteral("file.txt"), c.file);
    memo.clear();
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    Click(window->TapeCalc().SpeedButton85);
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), c.saved);
  }
}

// Shift+Enter in Tape calc starts a line as Enter does, never a line separator that a file would keep as a
// character of the line.
TEST_F(TextFileCodings, ShiftEnterStartsALineInTapeCalc)
{
  Open();
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  TLinesMemo& memo = *window->TapeCalc().OET;
  WriteFile(QStringLiteral("file.txt"), "1+\n");
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
  memo.setFocus();
  Key(memo, Qt::Key_End, Qt::ControlModifier);
  Key(memo, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
  Key(memo, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("2"));
  EXPECT_EQ(memo.document()->blockCount(), 2);
  Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), "1+\n2\n");
  Key(memo, Qt::Key_Z, Qt::ControlModifier);
  Key(memo, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(memo.toPlainText(), QStringLiteral("1+"));
}

// A file opened below Tape calc lines of another file: each line keeps its own file's end, and the lines
// are saved in the coding of the file opened last. A file holding a character the memo would take for a
// line break is refused with its reason.
TEST_F(TextFileCodings, TapeCalcLinesOfTwoFilesKeepTheirEnds)
{
  Open();
  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  WriteFile(QStringLiteral("a.txt"), "1+\n2+\n");
  WriteFile(QStringLiteral("b.txt"), Utf16LE(U"3\r\n"));
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("a.txt"));
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("b.txt"));
  Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), Utf16LE(U"1+\n2+\n3\r\n"));

  WriteFile(QStringLiteral("frame.txt"), "4\xEF\xB7\x90\n");
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("frame.txt"),
         {QStringLiteral("The file holds the character \"\uFDD0\" (U+FDD0), which the text can't hold") + kNotOpened});
  EXPECT_EQ(window->TapeCalc().OET->toPlainText(), QStringLiteral("1+\n2+\n3"));
}

// Edits whose bytes in the file's own form would read as other text (code-page text with NUL bytes in an
// even length reads as no text, a UTF-16 LE mark before U+0000 as the UTF-32 mark), and text after an
// end-of-file code (26): each page's save, and "Eval it"'s result, read back as the text edited, the part
// after a 26 byte for byte.
TEST_F(TextFileCodings, EditedTextReadsBackAsEdited)
{
  Open();
  struct Case {
    const char* name;
    std::string file;
    std::string typed;                   // "x" typed at the end of the first line
    std::optional<std::string> deleted;  // the first line deleted
    std::string evaluated;               // "Eval it"'s result
  };
  const Case cases[] = {
      {"code page a, NUL, b", "a\0b"s, "a\0bx"s, std::nullopt, "a\0b"s},
      {"code page with NUL bytes", "1+1\r\na\0bc\r\n"s, "1+1x\r\na\0bc\r\n"s, "a\0bc\r\n"s,
       "     2.000\r\na\0bc\r\n"s},
      {"UTF-16 LE coming to start with U+0000", "\xFF\xFE\n\0\0\0a\0"s, "x\n\0a"s, "\0a"s, "\n\0a"s},
      {"text after an end-of-file code", "one 1+1\r\ntwo 2*2\r\n\x1A after 3*3\r\nmore 4*4\n",
       "one 1+1x\r\ntwo 2*2\r\n\x1A after 3*3\r\nmore 4*4\n", "two 2*2\r\n\x1A after 3*3\r\nmore 4*4\n",
       "one      2.000\r\ntwo      4.000\r\n\x1A after 3*3\r\nmore 4*4\n"},
      {"UTF-16 LE after an end-of-file code", "\xFF\xFE" + Utf16LE(U"1+1\r\n\x1A 2*2\r\n"), "1+1x\r\n\x1A 2*2\r\n",
       "\x1A 2*2\r\n", "     2.000\r\n\x1A 2*2\r\n"},
      {"NUL after an end-of-file code", "1+1\r\n\x1A\0"s, "1+1x\r\n\x1A\0"s, "\x1A\0"s, "     2.000\r\n\x1A\0"s},
  };
  const auto type = [this](QWidget& target) {
    Key(target, Qt::Key_Home, Qt::ControlModifier);
    Key(target, Qt::Key_End);
    Key(target, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x"));
  };
  const auto deleteFirstLine = [this](QWidget& target) {
    Key(target, Qt::Key_Home, Qt::ControlModifier);
    Key(target, Qt::Key_Down, Qt::ShiftModifier);
    Key(target, Qt::Key_Delete);
  };
  // "Eval it" reads the file as 8-bit text, Tape calc as Unicode text.
  const auto expectEvalIt = [this](const QString& name, const std::string& text) {
    const platform::TEightBitFileText read = platform::EightBitFromFileBytes(ReadFile(name));
    EXPECT_FALSE(read.AsBytes) << name.toStdString();
    EXPECT_EQ(read.Text, text) << name.toStdString();
  };
  const auto expectTapeCalc = [this](const QString& name, const std::string& text) {
    const platform::TFileText read = platform::DecodedFileText(ReadFile(name));
    EXPECT_TRUE(read.Valid()) << name.toStdString();
    EXPECT_EQ(read.Text, platform::FromCodePage(text)) << name.toStdString();
  };
  TLinesMemo& memo = *window->TapeCalc().OET;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(QStringLiteral("file.txt"), c.file);

    OpenInEvalIt(FileCase{c.name, c.file, "", ""});
    type(Editor());
    Save(Page().spbSave, QStringLiteral("typed.txt"));
    expectEvalIt(QStringLiteral("typed.txt"), c.typed);
    if (c.deleted) {
      OpenInEvalIt(FileCase{c.name, c.file, "", ""});
      deleteFirstLine(Editor());
      Save(Page().spbSave, QStringLiteral("deleted.txt"));
      expectEvalIt(QStringLiteral("deleted.txt"), *c.deleted);
    }
    OpenInEvalIt(FileCase{c.name, c.file, "", ""});
    Click(Page().SpeedButton7);
    expectEvalIt(QStringLiteral("temp.out"), c.evaluated);
    Save(Page().spbSave, QStringLiteral("result.txt"));
    expectEvalIt(QStringLiteral("result.txt"), c.evaluated);
    Click(Page().SpeedButton39);  // Edit source
    Save(Page().spbSave, QStringLiteral("source.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("source.txt")), c.file);
    Click(Page().SpeedButton40);  // Undo
    Save(Page().spbSave, QStringLiteral("result-again.txt"));
    expectEvalIt(QStringLiteral("result-again.txt"), c.evaluated);

    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
    memo.clear();
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    memo.setFocus();
    type(memo);
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape-typed.txt"));
    expectTapeCalc(QStringLiteral("tape-typed.txt"), c.typed);
    if (c.deleted) {
      memo.clear();
      Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
      memo.setFocus();
      deleteFirstLine(memo);
      Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape-deleted.txt"));
      expectTapeCalc(QStringLiteral("tape-deleted.txt"), *c.deleted);
    }
  }
}

// Where no coding writes the text so that it reads back, the save is refused with its reason: the file
// stays as it was and the text as it is. Tape calc: half of a surrogate pair pasted. "Eval it": a UTF-8
// file held as its bytes whose result would read as UTF-16 is not shown.
TEST_F(TextFileCodings, TextThatWouldReadBackAsOtherTextIsNotWritten)
{
  Open();
  const QString target = QStringLiteral("kept.txt");
  const std::string kept = "kept\r\n";
  WriteFile(target, kept);

  window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
  TLinesMemo& memo = *window->TapeCalc().OET;
  WriteFile(QStringLiteral("file.txt"), "\xFF\xFE" + Utf16LE(U"1+1\r\n"));
  Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
  memo.setFocus();
  Key(memo, Qt::Key_End, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(QStringLiteral("2") + QChar(0xD83D));
  window->TapeCalc().SpeedButton93->click();  // Paste
  const QString shown = memo.toPlainText();
  ASSERT_TRUE(shown.endsWith(QChar(0xD83D)));
  platform::ModalScript script;
  script.Choose(File(target));
  script.ExpectMessage(File(target) + QStringLiteral(" already exists.\nDo you want to replace it?"), platform::mrYes);
  script.ExpectMessage(QStringLiteral("The text holds U+D83D, one half of a surrogate pair without the other, which "
                                      "no file coding writes: nothing was written"),
                       platform::mrOk);
  window->TapeCalc().SpeedButton84->click();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(ReadFile(target), kept);
  EXPECT_EQ(memo.toPlainText(), shown);
  EXPECT_TRUE(window->TapeCalc().HasUnsavedChanges());

  // U+0100 held as bytes; "1+1" evaluated makes the length even, and most units Latin text in UTF-16 LE.
  std::string held = "\xC4\x80";
  for (int i = 0; i < 8; ++i)
    held += "a\0"s;
  held += "  1+1";
  WriteFile(QStringLiteral("file.txt"), held);
  OpenInEvalIt(FileCase{"held", held, "", "", 0, NotHeld(QStringLiteral("\u0100"), "U+0100")});
  const std::string out = "the last result";
  WriteFile(QStringLiteral("temp.out"), out);
  Click(Page().SpeedButton7, QStringLiteral("The text shows the file's bytes, which would read back as text of another "
                                            "coding once written: nothing was written"));
  EXPECT_EQ(ReadFile(QStringLiteral("temp.out")), out);
  EXPECT_EQ(Editor().FileText(), held);
  EXPECT_TRUE(Page().SpeedButton7->isEnabled()) << "the source is shown";
}

}  // namespace TextFileCodingsTest
}  // namespace app::testing
