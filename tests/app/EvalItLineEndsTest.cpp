// Lines edited by keys in the "Eval it" editor keep their own ends beside the edit: the file saved reads
// back as the lines edited (no blank line lost), and "Eval it", "Edit source" and its undo keep them.

#include "tests/app/EvalItFixture.h"

#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

#include <functional>

namespace app::testing {
namespace EvalItLineEndsTest {

class EvalItLineEnds : public EvalItPageTest {
 protected:
  void Choose(QPushButton* button, const QString& name)
  {
    platform::ModalScript script;
    script.Choose(File(name));
    button->click();
    EXPECT_EQ(script.StepsLeft(), 0) << name.toStdString();
  }
  void Save(const QString& name)
  {
    QFile::remove(File(name));
    Choose(Page().spbSave, name);
  }
  void Type(const char* text) { Key(Qt::Key_unknown, Qt::NoModifier, QString::fromLatin1(text)); }
  void Paste(const QString& text)
  {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
  }
  void Enter() { Key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
  void Keys(std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    for (const Qt::Key key : keys)
      Key(key, modifiers);
  }
  // To the start of line (1-based).
  void ToLine(int line)
  {
    Key(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 1; i < line; ++i)
      Key(Qt::Key_Down);
    Key(Qt::Key_Home);
  }
  // The line at the caret selected to the next line's start, and deleted.
  void DeleteLine()
  {
    Key(Qt::Key_Home);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
  }
  void ReplaceAll(const QString& find, const QString& by)
  {
    Key(Qt::Key_Home, Qt::ControlModifier);
    platform::ModalScript script;
    script.Act([=](platform::Form& form) {
      auto& dialog = dynamic_cast<TfrmFindReplace&>(form);
      dialog.cmbFind->setCurrentText(find);
      dialog.cmbReplace->setCurrentText(by);
      dialog.btReplaceAll->click();
    });
    Page().SpeedButton24->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  // A file edited and saved: the bytes, the lines they read as, and the paragraphs edited when it is
  // opened again (with an empty one after them, where the last was typed on).
  struct Case {
    const char* name;
    std::string file;
    std::function<void()> edit;
    std::string saved;
    QStringList read;
  };
  void SavedAndOpenedAgain(const Case& c)
  {
    SCOPED_TRACE(c.name);
    WriteFile(QStringLiteral("file.txt"), QByteArray::fromStdString(c.file));
    Choose(Page().sbtNewProject, QStringLiteral("file.txt"));
    Editor().setFocus();
    c.edit();
    Lines edited = Paras();
    Save(QStringLiteral("saved.txt"));
    const QByteArray saved = ReadFile(QStringLiteral("saved.txt"));
    EXPECT_EQ(saved.toStdString(), c.saved);
    EXPECT_EQ(platform::UnicodeLines(saved), c.read);
    Choose(Page().sbtNewProject, QStringLiteral("saved.txt"));
    if (!edited.back().empty())
      edited.emplace_back();
    EXPECT_EQ(Paras(), edited);
  }
};

TEST_F(EvalItLineEnds, EditsBesideALineLeaveItsEndAndNoBlankLineIsLost)
{
  OpenOnPage();
  const auto lineDeleted = [this](int line) {
    return [this, line] {
      ToLine(line);
      DeleteLine();
    };
  };
  const Case cases[] = {
      {"a line between a CR and an empty line's LF deleted", "a 1+1\rb 2+2\n\nc 3+3\n", lineDeleted(2),
       "a 1+1\r\n\nc 3+3\n",
       {QStringLiteral("a 1+1"), QString(), QStringLiteral("c 3+3")}},
      {"the last line, without an end, deleted after an empty line", "a 1+1\r\n\r\nb 2+2", lineDeleted(3),
       "a 1+1\r\n\r\n", {QStringLiteral("a 1+1"), QString()}},
      {"from an empty line's end through the end of the line below deleted", "a 1+1\n\rb 2+2\r\nc 3+3\n",
       [this] {
         ToLine(2);
         Key(Qt::Key_Down, Qt::ShiftModifier);
         Key(Qt::Key_End, Qt::ShiftModifier);
         Key(Qt::Key_Delete);
       },
       "a 1+1\n\rc 3+3\n", {QStringLiteral("a 1+1"), QString(), QStringLiteral("c 3+3")}},
      {"typed at a line's start, then the line below deleted", "x 1+1\ny 2+2\rz 3+3\r\nw 4+4\n",
       [this] {
         ToLine(2);
         Type("q");
         Key(Qt::Key_Down);
         DeleteLine();
       },
       "x 1+1\nqy 2+2\rw 4+4\n", {QStringLiteral("x 1+1"), QStringLiteral("qy 2+2"), QStringLiteral("w 4+4")}},
      {"Replace All over every line, then the first line deleted", "1+1\r\n2+2\n3+3\r4+4\n",
       [this] {
         ReplaceAll(QStringLiteral("+"), QStringLiteral("*"));
         ToLine(1);
         DeleteLine();
       },
       "2*2\n3*3\r4*4\n", {QStringLiteral("2*2"), QStringLiteral("3*3"), QStringLiteral("4*4")}},
      {"typed at the end of line 3, then line 2 split", "l1 1\r\nb 2+2\rc 3+3\nd 4\r\n",
       [this] {
         ToLine(3);
         Key(Qt::Key_End);
         Type("x");
         Key(Qt::Key_Up);
         Key(Qt::Key_Home);
         Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
         Enter();
       },
       "l1 1\r\nb 2\r+2\rc 3+3x\nd 4\r\n",
       {QStringLiteral("l1 1"), QStringLiteral("b 2"), QStringLiteral("+2"), QStringLiteral("c 3+3x"),
        QStringLiteral("d 4")}},
      // Left last, the empty line keeps its CR: without an end it would be no line, and with the nearest
      // line's CR LF it would read as part of that.
      {"the last line, without an end, deleted below an empty line ended by CR", "a 1+1\r\n\rb 2+2",
       lineDeleted(3), "a 1+1\r\n\r", {QStringLiteral("a 1+1"), QString()}},
      {"the text of that last line deleted", "a 1+1\r\n\rb 2+2",
       [this] {
         ToLine(3);
         Key(Qt::Key_End, Qt::ShiftModifier);
         Key(Qt::Key_Delete);
       },
       "a 1+1\r\n\r\r", {QStringLiteral("a 1+1"), QString(), QString()}},
  };
  for (const Case& c : cases)
    SavedAndOpenedAgain(c);
}

// A file shows an empty line after its last line, with or without a final line end: the end, or its
// want, is kept unless text is typed on that line, which is then the last line, without an end. Joined
// to the line above (Delete there, Backspace on it), nothing shown changes, and neither does the file.
TEST_F(EvalItLineEnds, TheFinalLineEndOrItsWantIsKeptUnlessTheEmptyLastLineIsTypedOn)
{
  OpenOnPage();
  const auto nothing = [] {};
  const auto typedOnTheLast = [this] {
    Key(Qt::Key_End, Qt::ControlModifier);
    Type("x");
  };
  const auto enterAtTheEndOf = [this](int line) {
    return [this, line] {
      ToLine(line);
      Key(Qt::Key_End);
      Enter();
    };
  };
  const auto typedInLine2 = [this] {
    ToLine(2);
    Type("q");
  };
  const auto deleteAtTheEndOf = [this](int line) {
    return [this, line] {
      ToLine(line);
      Key(Qt::Key_End);
      Key(Qt::Key_Delete);
    };
  };
  const auto backspaceOnTheLast = [this] {
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
  };
  const QString a = QStringLiteral("a"), b = QStringLiteral("b");
  const Case cases[] = {
      {"no final end, unedited", "a\r\nb", nothing, "a\r\nb", {a, b}},
      {"no final end, typed on the empty last line", "a\r\nb", typedOnTheLast, "a\r\nb\r\nx",
       {a, b, QStringLiteral("x")}},
      {"no final end, Enter at the end of the last line", "a\r\nb", enterAtTheEndOf(2), "a\r\nb\r\n\r\n",
       {a, b, QString()}},
      {"one line without an end, Enter at its end", "a", enterAtTheEndOf(1), "a\r\n\r\n", {a, QString()}},
      {"no final end, edited inside", "a\nb", typedInLine2, "a\nqb", {a, QStringLiteral("qb")}},
      {"a final end, edited inside", "a\rb\r", typedInLine2, "a\rqb\r", {a, QStringLiteral("qb")}},
      {"a final end, typed on the empty last line", "a\nb\n", typedOnTheLast, "a\nb\nx",
       {a, b, QStringLiteral("x")}},
      {"a final end, Delete at the end of the last line", "a 1+1\r\nb 2+2\r\n", deleteAtTheEndOf(2),
       "a 1+1\r\nb 2+2\r\n", {QStringLiteral("a 1+1"), QStringLiteral("b 2+2")}},
      {"a final end, Backspace on the empty last line", "a\nb\n", backspaceOnTheLast, "a\nb\n", {a, b}},
      {"no final end, Backspace on the empty last line", "a\r\nb", backspaceOnTheLast, "a\r\nb", {a, b}},
      {"no final end, Delete at the end of a lone line", "a", deleteAtTheEndOf(1), "a", {a}},
      {"a final end, the empty last line joined above, then Enter and typed on", "a\rb\r",
       [&] {
         backspaceOnTheLast();
         Enter();
         Type("x");
       },
       "a\rb\rx", {a, b, QStringLiteral("x")}},
      {"a final end, the line above the empty last line deleted from its end", "a\nb\n",
       [this] {
         ToLine(1);
         Key(Qt::Key_End);
         Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
         Key(Qt::Key_Delete);
       },
       "a\n", {a}},
  };
  for (const Case& c : cases)
    SavedAndOpenedAgain(c);
}

// A paste shows the lines the file reads back as: its lines end with CR LF, LF, CR (as a classic Mac
// clipboard holds them) or U+2029, and each pasted line ends as the line it breaks.
TEST_F(EvalItLineEnds, APasteShowsTheLinesTheFileReadsBackAs)
{
  OpenOnPage();
  const auto pasteAtLine2 = [this](const char16_t* text) {
    return [this, text] {
      ToLine(2);
      Paste(QString::fromUtf16(text));
    };
  };
  const QString x = QStringLiteral("x 1"), y = QStringLiteral("y 2"), p = QStringLiteral("p"),
                q = QStringLiteral("q");
  const Case cases[] = {
      {"CR alone", "x 1\r\ny 2\n", pasteAtLine2(u"p\rq\r"), "x 1\r\np\nq\ny 2\n", {x, p, q, y}},
      {"LF", "x 1\r\ny 2\n", pasteAtLine2(u"p\nq"), "x 1\r\np\nqy 2\n", {x, p, QStringLiteral("qy 2")}},
      {"CR LF", "x 1\r\ny 2\n", pasteAtLine2(u"p\r\nq\r\n"), "x 1\r\np\nq\ny 2\n", {x, p, q, y}},
      {"U+2029", "x 1\r\ny 2\n", pasteAtLine2(u"p\u2029q\u2029"), "x 1\r\np\nq\ny 2\n", {x, p, q, y}},
      {"mixed, with empty lines", "x 1\r\ny 2\n", pasteAtLine2(u"p\r\r\nq\n\r\u2029r"),
       "x 1\r\np\n\nq\n\n\nry 2\n", {x, p, QString(), q, QString(), QString(), QStringLiteral("ry 2")}},
      {"CR alone, at the end of a line", "x 1\r\ny 2\n",
       [this] {
         ToLine(1);
         Key(Qt::Key_End);
         Paste(QStringLiteral("p\rq"));
       },
       "x 1p\r\nq\r\ny 2\n", {QStringLiteral("x 1p"), q, y}},
      {"CR alone, on the empty last line", "x 1\r\n",
       [this] {
         Key(Qt::Key_End, Qt::ControlModifier);
         Paste(QStringLiteral("p\rq"));
       },
       "x 1\r\np\r\nq", {x, p, q}},
  };
  for (const Case& c : cases)
    SavedAndOpenedAgain(c);
}

// Overwriting replaces characters; its undo brings every one back, a NUL too, and its redo takes them
// again.
TEST_F(EvalItLineEnds, AnUndoOfOverwritingBringsBackEveryCharacterItReplaced)
{
  OpenOnPage();
  struct Row {
    std::string file;
    const char* typed;
    std::string overwritten;
  };
  const Row rows[] = {
      {"abc", "x", "axc"},
      {std::string("a\0b", 3), "x", "axb"},
      {std::string("a\0\0bc", 5), "xy", "axybc"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.file));
    WriteFile(QStringLiteral("file.txt"), QByteArray::fromStdString(row.file));
    Choose(Page().sbtNewProject, QStringLiteral("file.txt"));
    Editor().setFocus();
    ASSERT_FALSE(Editor().ReadOnly());
    Key(Qt::Key_Home, Qt::ControlModifier);
    Key(Qt::Key_Right);
    Key(Qt::Key_Insert);  // overwrite
    for (const char* c = row.typed; *c != 0; ++c)
      Type(std::string(1, *c).c_str());
    Key(Qt::Key_Insert);
    Save(QStringLiteral("saved.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("saved.txt")).toStdString(), row.overwritten);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Save(QStringLiteral("saved.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("saved.txt")).toStdString(), row.file);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Save(QStringLiteral("saved.txt"));
    EXPECT_EQ(ReadFile(QStringLiteral("saved.txt")).toStdString(), row.overwritten);
  }
}

// The result of an edited source ends line for line as the source does; "Edit source" brings the
// source's ends back, and its undo the result's.
TEST_F(EvalItLineEnds, EvalItAndEditSourceKeepTheEndsOfAnEditedSource)
{
  OpenOnPage();
  WriteFile(QStringLiteral("file.txt"), "first 1+1\rsecond 2+2\n\nthird 3+3\r\nlast 4+4");
  Choose(Page().sbtNewProject, QStringLiteral("file.txt"));
  Editor().setFocus();
  ToLine(2);
  DeleteLine();
  ToLine(3);
  Type("g");
  Type("o");
  Type(" ");
  Save(QStringLiteral("source.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("source.txt")), QByteArray("first 1+1\r\n\ngo third 3+3\r\nlast 4+4"));

  Page().SpeedButton7->click();
  EXPECT_EQ(ReadFile(QStringLiteral("temp.out")),
            QByteArray("first      2.000\r\n\ngo third      6.000\r\nlast      8.000"));
  Page().SpeedButton39->click();
  Save(QStringLiteral("source again.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("source again.txt")), ReadFile(QStringLiteral("source.txt")));
  Page().SpeedButton40->click();  // Undo
  ASSERT_FALSE(Page().SpeedButton7->isEnabled()) << "the result is back";
  Save(QStringLiteral("result.txt"));
  EXPECT_EQ(ReadFile(QStringLiteral("result.txt")), ReadFile(QStringLiteral("temp.out")));
}

}  // namespace EvalItLineEndsTest
}  // namespace app::testing
