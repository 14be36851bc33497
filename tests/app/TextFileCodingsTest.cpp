// Files of every coding through "Eval it" and Tape calc, driven by the buttons, keys and file dialogs: a
// file is written in the coding, with the mark and the line ends it was read in, never in two codings, and
// a save of the text as read gives the file's bytes.

#include "tests/app/MainWindowFixture.h"

#include "app/LinesMemo.h"
#include "controls/textfile/TextFileEditor.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace app::testing {
namespace TextFileCodingsTest {

using namespace std::string_literals;

const QString kEditedNot = QStringLiteral(": the text shows the file's bytes and can't be edited, and Save writes them unchanged");
const QString kNoUtf16 = QStringLiteral("The file is marked as UTF-16 text, but its bytes are no UTF-16");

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
  std::string result;   // the file "Eval it" writes; empty: the text can't be evaluated
  std::string typedE;   // "é" in the file's coding, typed after its mark; empty: read-only
  std::size_t mark = 0;
  QString warning = {};  // shown on opening in "Eval it"
  bool tapeOpens = true;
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
       "first      2.000\ngo \xE2\x86\x92     12.000 caf\xC3\xA9\nlast      6.000\n", "", 0,
       QStringLiteral("The file holds the character \"\u2192\" (U+2192), which the text can't hold") + kEditedNot},
      {"UTF-16 LE", "\xFF\xFE" "3\0*\0" "4\0 \0\xAC\x20\r\0\n\0" "c\0a\0f\0\xE9\0 \0" "1\0+\0" "1\0\r\0\n\0"s,
       "\xFF\xFE \0 \0 \0 \0" "1\0" "2\0.\0" "0\0" "0\0" "0\0 \0\xAC\x20\r\0\n\0" "c\0a\0f\0\xE9\0 \0 \0 \0 \0 \0 \0" "2\0.\0"
       "0\0" "0\0" "0\0\r\0\n\0"s,
       "\xE9\0"s, 2},
      {"UTF-16 BE without a last line end", "\xFE\xFF\0" "1\0+\0" "1\0 \0\xE9\0\n\0" "2\0*\0" "3"s,
       "\xFE\xFF\0 \0 \0 \0 \0 \0" "2\0.\0" "0\0" "0\0" "0\0 \0\xE9\0\n\0 \0 \0 \0 \0 \0" "6\0.\0" "0\0" "0\0" "0"s,
       "\0\xE9"s, 2},
      {"UTF-16 beyond the code page", "\xFF\xFE" "1\0+\0" "1\0 \0\x92\x21\r\0\n\0"s, "", "", 0,
       QStringLiteral("The file holds the character \"\u2192\" (U+2192), which the text can't hold") + kEditedNot},
      {"no UTF-16 after its mark", "\xFE\xFF\0" "1\0"s, "", "", 0, kNoUtf16 + kEditedNot, false},
      {"invalid UTF-8", "caf\xE9 1+1\r\n\xC3( 2*3\r\n", "caf\xE9      2.000\r\n\xC3(      6.000\r\n", "\xE9"},
      {"NUL bytes", "1+1\r\nnul\0 2*3\r\n"s, "     2.000\r\nnul\0      6.000\r\n"s, "\xE9"},
      {"CR alone", "1+1\r2*3\r", "     2.000\r     6.000\r", "\xE9"},
      {"no last line end", "first 1+1\r\nlast 2*3", "first      2.000\r\nlast      6.000", "\xE9"},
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
    Key(Editor(), Qt::Key_Home, Qt::ControlModifier);
    Key(Editor(), Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00E9"));
    Save(Page().spbSave, QStringLiteral("typed.txt"));
    const std::string typed = c.file.substr(0, c.mark) + c.typedE + c.file.substr(c.mark);
    EXPECT_EQ(ReadFile(QStringLiteral("typed.txt")), typed);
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

    // Tape calc: every character kept, saved as read; bytes that are no text of their coding are not
    // taken, and nothing is written over them.
    window->pcCalc->setCurrentWidget(window->TapeCalc().tsTapeCalc);
    window->TapeCalc().OET->clear();
    if (!c.tapeOpens) {
      Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"), {kNoUtf16 + QStringLiteral(": it was not opened")});
      EXPECT_TRUE(window->TapeCalc().OET->document()->isEmpty());
      continue;
    }
    Choose(window->TapeCalc().SpeedButton83, QStringLiteral("file.txt"));
    Save(window->TapeCalc().SpeedButton84, QStringLiteral("tape.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("tape.txt")), c.file);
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

}  // namespace TextFileCodingsTest
}  // namespace app::testing
