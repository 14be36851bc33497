#include "LongHintCheck.h"
#include "MainWindowFixture.h"

#include "tests/app/CountedPumps.h"

#include "app/EngineText.h"
#include "app/pages/UserFunctionsPage.h"
#include "controls/small/TextListBox.h"
#include "engine/evaluator/Host.h"
#include "engine/evaluator/ResultText.h"
#include "platform/ClipboardText.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "tests/support/MouseInput.h"
#include "tests/support/ScreenPixels.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <map>

namespace app::testing {
namespace user_pages_test {

std::vector<std::string> Lines(const QString& path)
{
  return platform::ReadTextLines(path);
}

TEST_F(MainWindowTest, UserVariablesAreSavedExactlyAndLoadBackInTheFilesOrder)
{
  Open();
  Calculate(QStringLiteral("(rate=0.05)"));
  ASSERT_EQ(window->UserVariables().lbVars->count(), 1);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("rate = 5.0E-2"));
  Calculate(QStringLiteral("(third=1/3)"));
  Calculate(QStringLiteral("(big=123456789)"));

  // Saved while the results show in hexadecimal: the file still holds decimal text that reads back.
  window->rgBase->Button(1)->click();
  window->UserVariables().bbSave->click();
  const std::vector<std::string> saved = Lines(File("Vexal.USR"));
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[0], "big = 1.23456789E+8");
  EXPECT_EQ(saved[2], "rate = 5.0E-2");
  window->rgBase->Button(0)->click();

  engine::UserVariables->Clear();
  window->UserVariables().FillVariableList();
  {
    platform::ModalScript script;
    script.Choose(File("Vexal.USR"));
    window->UserVariables().btLoad->click();
  }
  const auto& items = engine::UserVariables->Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Name, "big");
  EXPECT_EQ(items[1].Value, 1.0L / 3.0L);  // exactly
  EXPECT_EQ(items[2].Value, 0.05L);
  ASSERT_EQ(window->UserVariables().lbVars->count(), 3);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(2), QStringLiteral("rate = 5.0E-2"));

  // Deleting the first row removes the file's first variable and leaves the others' values alone.
  window->UserVariables().lbVars->setCurrentRow(0);
  window->UserVariables().btDelete->click();
  ASSERT_EQ(engine::UserVariables->Count(), 2u);
  EXPECT_EQ(engine::UserVariables->Find("big"), nullptr);
  EXPECT_EQ(engine::UserVariables->Find("rate")->Value, 0.05L);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0).left(8), QStringLiteral("third = "));
  Calculate(QStringLiteral("rate*2"));
  EXPECT_EQ(Result(), QStringLiteral("1.0E-1"));

  // Modifying a loaded variable rewrites its own row.
  Calculate(QStringLiteral("(rate=0.5)"));
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(1), QStringLiteral("rate = 5.0E-1"));
  EXPECT_EQ(window->UserVariables().lbVars->count(), 2);
}

// A loop that assigns named variables at every step writes their rows only when the window pumps and at
// its end: then every row shows the value its variable holds, a new variable's row too.
TEST_F(MainWindowTest, RowsOfVariablesALoopAssignsShowTheirValuesAtEveryPumpAndAtTheEnd)
{
  Open();
  Calculate(QStringLiteral("(kept=2)"));
  Calculate(QStringLiteral("(step=0)"));
  const auto rowsShowTheValues = [&] {
    const auto& items = engine::UserVariables->Items();
    if (window->UserVariables().lbVars->count() != int(items.size()))
      return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const QString row = platform::FromLatin1(items[i].Name) + QStringLiteral(" = ") +
                          platform::FromLatin1(engine::ShownValueText(window->DisplayDigits, items[i].Value));
      if (window->UserVariables().lbVars->ItemText(int(i)) != row)
        return false;
    }
    return true;
  };
  constexpr int Looks = 20;
  bool shown = true;
  TCountedPumps pumps([&](int pump) {
    shown = shown && rowsShowTheValues();
    if (pump == Looks)
      window->sbStop->click();
  });
  platform::ModalScript script;
  script.Then([](platform::ModalSubject&) { return platform::mrYes; });
  engine::VarValues[7] = 1;        // J
  engine::VarValues[8] = 1000000;  // K
  engine::VarValues[9] = 1;        // M
  Calculate(QStringLiteral("for J to K step M do((step=J)+(twice=2*J))"));
  EXPECT_EQ(pumps.Pumps(), Looks);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Result().startsWith(QStringLiteral("User break"))) << Result().toStdString();
  ASSERT_EQ(engine::UserVariables->Count(), 3u);
  EXPECT_GT(engine::UserVariables->Find("step")->Value, 1.0L);
  EXPECT_TRUE(rowsShowTheValues());
}

// The value box takes blanks and reports errors on the text as typed, as the expression line does.
TEST_F(MainWindowTest, AUserVariablesValueIsCalculatedAsTheExpressionLineIs)
{
  Open();
  window->pcCalc->setCurrentWidget(window->UserVariables().tsUserVars);
  window->UserVariables().edName->setText(QStringLiteral("ab"));
  window->UserVariables().edValue->setText(QStringLiteral(" 2 * 3 "));
  window->UserVariables().btAdd->click();
  ASSERT_EQ(window->UserVariables().lbVars->count(), 1);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("ab = 6.0E+0"));
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("Missing \")\": position 6"), platform::mrOk);
  window->UserVariables().edValue->setText(QStringLiteral("(2 * 3"));
  window->UserVariables().btAdd->click();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(engine::UserVariables->Find("ab")->Value, 6.0L);
}

TEST_F(MainWindowTest, AddModifyAndTheNameFilter)
{
  Open();
  window->pcCalc->setCurrentWidget(window->UserVariables().tsUserVars);
  window->UserVariables().edName->setText(QStringLiteral("sp3e d"));
  EXPECT_EQ(window->UserVariables().edName->text(), QStringLiteral("sped"));  // digits and blanks go at once
  window->UserVariables().edValue->setText(QStringLiteral("2*3"));
  window->UserVariables().btAdd->click();
  ASSERT_EQ(window->UserVariables().lbVars->count(), 1);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("sped = 6.0E+0"));

  // The same name in other letters modifies the variable and shows the name as typed now.
  window->UserVariables().edName->setText(QStringLiteral("SPED"));
  window->UserVariables().edValue->setText(QStringLiteral("7"));
  window->UserVariables().edValue->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(window->UserVariables().edValue, &enter);  // Enter adds too
  ASSERT_EQ(window->UserVariables().lbVars->count(), 1);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("SPED = 7.0E+0"));

  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Division by zero: position 3"), platform::mrOk);
    script.ExpectMessage(QStringLiteral("Varible name or value invalid!"), platform::mrOk);
    window->UserVariables().edValue->setText(QStringLiteral("1/0"));
    window->UserVariables().btAdd->click();
    window->UserVariables().edValue->clear();
    window->UserVariables().btAdd->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(engine::UserVariables->Find("sped")->Value, 7.0L);
  EXPECT_FALSE(engine::ErrorFlag);

  window->UserVariables().lbVars->setCurrentRow(0);
  window->UserVariables().lbVarsDblClick();
  EXPECT_EQ(window->UserVariables().edName->text(), QStringLiteral("SPED"));
  EXPECT_EQ(window->UserVariables().edValue->text(), QStringLiteral("7.0E+0"));
}

class SaveAsTest : public MainWindowTest {
 protected:
  // Saves a variable and a function with Save As to these files, then starts again and uses both.
  void SaveAsAndStartAgain(const QString& variables, const QString& functions)
  {
    Open();
    Calculate(QStringLiteral("(rate=0.05)"));
    window->UserFunctions().edFuncName->setText(QStringLiteral("SQ(a)"));
    window->UserFunctions().edFuncExpres->setText(QStringLiteral("a*a"));
    window->UserFunctions().bbAddFunc->click();
    {
      platform::ModalScript script;
      script.Choose(variables);
      script.Choose(functions);
      window->UserVariables().bnSaveAs->click();
      window->UserFunctions().BitBtn5->click();
      EXPECT_EQ(script.StepsLeft(), 0);
    }
    EXPECT_EQ(Lines(variables), std::vector<std::string>{"rate = 5.0E-2"});
    EXPECT_EQ(Lines(functions), std::vector<std::string>{"SQ(a) = a*a"});
    EXPECT_EQ(window->UserVariables().VariablesFile, variables);  // Save writes there from now on
    EXPECT_EQ(window->UserFunctions().FunctionsFile, functions);
    Close();

    const platform::TIniFile ini(File("Vexal.INI"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Files"), QStringLiteral("Variables"), {}), variables);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Files"), QStringLiteral("Functions"), {}), functions);
    ResetEngine();
    Open();
    EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("rate = 5.0E-2"));
    Calculate(QStringLiteral("sq(3)"));
    EXPECT_EQ(Result(), QStringLiteral("9.0E+0"));
  }
};

TEST_F(SaveAsTest, SaveAsWritesTheFilesKeysForTheNextStart)
{
  SaveAsAndStartAgain(File("mine.USR"), File("mine.FNC"));
}

TEST_F(SaveAsTest, FilesInAFolderNamedBeyondLatin1LoadAtTheNextStart)
{
  const QString name = QStringLiteral("Rechnungen \u6570\u5B66 \u0645\u0644\u0641 \U0001F4C1");
  ASSERT_TRUE(QDir(folder.path()).mkdir(name));
  SaveAsAndStartAgain(File(name + QStringLiteral("/mine.USR")), File(name + QStringLiteral("/mine.FNC")));
}

struct TSaveAsCase {
  const char* what;
  std::function<void()> act;                  // the first run, up to its close
  std::map<QString, QByteArray> files;        // the files afterwards
  QString listed;                             // the first row the next start lists
  bool variables;                             // on the User Variables page, else User Functions
};

// The file Save As chose is the one the page's Save and the close write from then on, and the one the
// next start loads; a Load of another file leaves Save writing to the file it wrote before.
TEST_F(SaveAsTest, SaveAndTheCloseWriteTheFileSaveAsChose)
{
  const QByteArray sq = "SQ(a)=a*a\r\n";
  const QByteArray half = "HALF(x)=x/2\r\n";
  const QByteArray oldVariable = "OLDV = 1.0E+0\r\n";
  const QByteArray otherVariable = "OTHV = 2.0E+0\r\n";
  const auto choosing = [](QPushButton& button, const QString& file) {
    platform::ModalScript script;
    script.Choose(file);
    button.click();
    EXPECT_EQ(script.StepsLeft(), 0);
  };
  const auto addNewFunction = [this] {
    window->UserFunctions().edFuncName->setText(QStringLiteral("NEWF(a)"));
    window->UserFunctions().edFuncExpres->setText(QStringLiteral("a*7"));
    window->UserFunctions().bbAddFunc->click();
  };
  const auto addNewVariable = [this] {
    window->UserVariables().edName->setText(QStringLiteral("NEWV"));
    window->UserVariables().edValue->setText(QStringLiteral("7"));
    window->UserVariables().btAdd->click();
  };
  const TSaveAsCase cases[] = {
      {"functions: Save As, a function added, the close answered Yes",
       [&] {
         choosing(*window->UserFunctions().BitBtn5, File("mine.FNC"));
         addNewFunction();
         platform::ModalScript script;
         script.ExpectMessage(kUnsavedFunctionsQuestion, platform::mrYes);
         Close();
         EXPECT_EQ(script.StepsLeft(), 0);
       },
       {{"Vexal.FNC", sq}, {"mine.FNC", "NEWF(a) = a*7\r\n" + sq}},
       QStringLiteral("NEWF(a) = a*7"),
       false},
      {"functions: Save As, a function added, Save",
       [&] {
         choosing(*window->UserFunctions().BitBtn5, File("mine.FNC"));
         addNewFunction();
         window->UserFunctions().BitBtn7->click();
         Close();
       },
       {{"Vexal.FNC", sq}, {"mine.FNC", "NEWF(a) = a*7\r\n" + sq}},
       QStringLiteral("NEWF(a) = a*7"),
       false},
      {"functions: another file loaded, a function added, Save",
       [&] {
         choosing(*window->UserFunctions().BitBtn8, File("other.FNC"));
         addNewFunction();
         window->UserFunctions().BitBtn7->click();
         Close();
       },
       {{"Vexal.FNC", "NEWF(a) = a*7\r\n" + half}, {"other.FNC", half}, {"mine.FNC", "<missing>"}},
       QStringLiteral("NEWF(a) = a*7"),
       false},
      {"variables: Save As, a variable added, Save",
       [&] {
         choosing(*window->UserVariables().bnSaveAs, File("mine.USR"));
         addNewVariable();
         window->UserVariables().bbSave->click();
         Close();
       },
       {{"Vexal.USR", oldVariable}, {"mine.USR", "NEWV = 7.0E+0\r\n" + oldVariable}},
       QStringLiteral("NEWV = 7.0E+0"),
       true},
      {"variables: another file loaded, a variable added, Save",
       [&] {
         choosing(*window->UserVariables().btLoad, File("other.USR"));
         addNewVariable();
         window->UserVariables().bbSave->click();
         Close();
       },
       {{"Vexal.USR", "NEWV = 7.0E+0\r\n" + otherVariable}, {"other.USR", otherVariable}, {"mine.USR", "<missing>"}},
       QStringLiteral("NEWV = 7.0E+0"),
       true},
  };
  for (const TSaveAsCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
      QFile::remove(File(name));
    WriteFile(QStringLiteral("Vexal.FNC"), sq);
    WriteFile(QStringLiteral("other.FNC"), half);
    WriteFile(QStringLiteral("Vexal.USR"), oldVariable);
    WriteFile(QStringLiteral("other.USR"), otherVariable);
    ResetEngine();
    Open();
    c.act();
    for (const auto& [name, bytes] : c.files)
      EXPECT_EQ(ReadFile(name), bytes) << name.toStdString();

    ResetEngine();
    Open();
    const controls::TTextListBox& list =
        c.variables ? *window->UserVariables().lbVars : *window->UserFunctions().lbFuncs;
    EXPECT_EQ(list.ItemText(0), c.listed);
    Calculate(c.variables ? QStringLiteral("newv*2") : QStringLiteral("newf(2)"));
    EXPECT_EQ(Result(), QStringLiteral("1.4E+1"));
    Close();
  }
}

TEST_F(MainWindowTest, FunctionsLoadedFromAFileNamedBeyondLatin1Calculate)
{
  const QString functions = File(QStringLiteral("\u51FD\u6570 \u00E9\u0301.FNC"));
  platform::WriteTextLines(functions, {"HALF(x)=x/2"});
  Open();
  {
    platform::ModalScript script;
    script.Choose(functions);
    window->UserFunctions().BitBtn8->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(window->UserFunctions().lbFuncs->Items(), QStringList{QStringLiteral("HALF(x)=x/2")});
  Calculate(QStringLiteral("half(5)"));
  EXPECT_EQ(Result(), QStringLiteral("2.5E+0"));
}

TEST_F(MainWindowTest, TheLoadersMessageNamesAFileBeyondLatin1AsTheFileSystemNamesIt)
{
  // The loader passes the file system's bytes of the path; the rest of a message is Latin-1.
  Open();
  const QString name = File(QStringLiteral("\u51FD\u6570 \u00E9\u0301 \U0001F4C1.FNC"));
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("Cannot load ") + name + QLatin1Char('!'), platform::mrOk);
  script.ExpectMessage(QStringLiteral("Invalid functions F(x)=\u00B5x"), platform::mrOk);
  engine::Host().ShowError("Cannot load " + EngineFileName(name) + "!");
  engine::Host().ShowError("Invalid functions F(x)=\xB5x");
  EXPECT_EQ(script.StepsLeft(), 0);
}

// The lines of the file kept as written, but a refused one.
TEST_F(MainWindowTest, UserFunctionsKeepTheirLinesAsWritten)
{
  platform::WriteTextLines(File("Vexal.FNC"), {"; my functions", "SQ(a)=a*a", "", "bad line", "CUBE(a)=a*a*a"});
  Open(true, {QStringLiteral("Invalid functions bad line (line 4)")});
  ASSERT_EQ(window->UserFunctions().lbFuncs->count(), 4);

  window->UserFunctions().edFuncName->setText(QStringLiteral("TWICE(x)"));
  window->UserFunctions().edFuncExpres->setText(QStringLiteral("2*x"));
  window->UserFunctions().bbAddFunc->click();
  EXPECT_EQ(window->UserFunctions().lbFuncs->ItemText(0), QStringLiteral("TWICE(x) = 2*x"));
  Calculate(QStringLiteral("twice(sq(3))"));
  EXPECT_EQ(Result(), QStringLiteral("1.8E+1"));

  // A function of the same name replaces the old one and moves to the top.
  window->UserFunctions().edFuncName->setText(QStringLiteral("SQ(b)"));
  window->UserFunctions().edFuncExpres->setText(QStringLiteral("b*b+1"));
  window->UserFunctions().bbAddFunc->click();
  ASSERT_EQ(window->UserFunctions().lbFuncs->count(), 5);
  EXPECT_EQ(window->UserFunctions().lbFuncs->ItemText(0), QStringLiteral("SQ(b) = b*b+1"));
  Calculate(QStringLiteral("sq(2)"));
  EXPECT_EQ(Result(), QStringLiteral("5.0E+0"));

  // A click on a row fills the edits; Delete removes the chosen row's function.
  window->UserFunctions().lbFuncs->setCurrentRow(1);
  window->UserFunctions().lbFuncsClick();
  EXPECT_EQ(window->UserFunctions().edFuncName->text(), QStringLiteral("TWICE(x)"));
  EXPECT_EQ(window->UserFunctions().edFuncExpres->text(), QStringLiteral("2*x"));
  window->UserFunctions().bbDeleteFunc->click();
  Calculate(QStringLiteral("twice(1)"));
  EXPECT_TRUE(ResultIsRed());

  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Invalid user function F = x: a definition reads name(parameters) = body"),
                         platform::mrOk);
    window->UserFunctions().edFuncName->setText(QStringLiteral("F"));
    window->UserFunctions().edFuncExpres->setText(QStringLiteral("x"));
    window->UserFunctions().bbAddFunc->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  window->UserFunctions().BitBtn7->click();
  EXPECT_EQ(Lines(File("Vexal.FNC")),
            (std::vector<std::string>{"SQ(b) = b*b+1", "; my functions", "", "CUBE(a)=a*a*a"}));

  // Loading takes the file's lines as rows again.
  platform::WriteTextLines(File("other.FNC"), {"HALF(x)=x/2"});
  {
    platform::ModalScript script;
    script.Choose(File("other.FNC"));
    window->UserFunctions().BitBtn8->click();
  }
  EXPECT_EQ(window->UserFunctions().lbFuncs->Items(), QStringList{QStringLiteral("HALF(x)=x/2")});
  Calculate(QStringLiteral("half(5)"));
  EXPECT_EQ(Result(), QStringLiteral("2.5E+0"));
}

// A line holding the end marker (127) is refused as one with another control character is, the byte shown in
// the message: the lines after it are defined, and the rows are the lines defined.
TEST_F(MainWindowTest, AFunctionLineWithTheEndMarkerIsRefusedWithItsMessage)
{
  platform::WriteTextLines(File("Vexal.FNC"), {"SQ(a)=a*a", "F(x)=x\x7F+1", "CUBE(a)=a*a*a"});
  Open(true, {QStringLiteral("Invalid functions F(x)=x\\x7F+1 (line 2)")});
  TUserFunctionsPage& page = window->UserFunctions();
  EXPECT_EQ(page.lbFuncs->Items(), (QStringList{QStringLiteral("SQ(a)=a*a"), QStringLiteral("CUBE(a)=a*a*a")}));
  Calculate(QStringLiteral("cube(2)+sq(3)"));
  EXPECT_EQ(Result(), QStringLiteral("1.7E+1"));
  Calculate(QStringLiteral("f(1)"));
  EXPECT_TRUE(ResultIsRed());

  page.BitBtn7->click();
  EXPECT_EQ(Lines(File("Vexal.FNC")), (std::vector<std::string>{"SQ(a)=a*a", "CUBE(a)=a*a*a"}));
}

// A definition no call reaches (E( reads as the constant e and a "(") is refused saying why, on the page and
// from the file; the lines after it in the file are defined and listed, the refused one is neither.
TEST_F(MainWindowTest, AFunctionNamedLikeABuiltInIsRefusedSayingWhy)
{
  platform::WriteTextLines(File("Vexal.FNC"), {"SQ(a)=a*a", "E(a)=a*2", "CUBE(a)=a*a*a"});
  Open(true, {QStringLiteral("Invalid function name E(a)=a*2 (line 2): E is a built-in name")});
  TUserFunctionsPage& page = window->UserFunctions();
  ASSERT_EQ(page.lbFuncs->count(), 2);
  Calculate(QStringLiteral("cube(2)+sq(2)"));
  EXPECT_EQ(Result(), QStringLiteral("1.2E+1"));

  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Invalid user function X(t) = t+1: X is a built-in name"), platform::mrOk);
    page.edFuncName->setText(QStringLiteral("X(t)"));
    page.edFuncExpres->setText(QStringLiteral("t+1"));
    page.bbAddFunc->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(page.lbFuncs->count(), 2);

  page.lbFuncs->setCurrentRow(0);
  page.bbDeleteFunc->click();
  Calculate(QStringLiteral("cube(2)"));
  EXPECT_EQ(Result(), QStringLiteral("8.0E+0"));
  page.BitBtn7->click();
  EXPECT_EQ(Lines(File("Vexal.FNC")), std::vector<std::string>{"CUBE(a)=a*a*a"});
}

// A comment line of megabytes in the functions file: the page shows it as a row one line high like the
// others, drawn once and cut at the list's edge, as the same line's start alone is drawn; scrolled to
// the list's end, its end shows.
TEST_F(MainWindowTest, AVeryLongFunctionRowShowsOnOneLineCutAtTheListsEdge)
{
  const std::string longLine = "; long line " + std::string(4000000, 'W');
  const std::string start = longLine.substr(0, 3000);
  platform::WriteTextLines(File("Vexal.FNC"), {"SQ(a)=a*a", longLine, start, "CUBE(a)=a*a*a"});
  Open();
  window->pcCalc->setCurrentWidget(window->UserFunctions().tsUserFuncs);
  controls::TTextListBox& list = *window->UserFunctions().lbFuncs;
  ASSERT_EQ(list.count(), 4);
  EXPECT_EQ(list.ItemText(1).size(), qsizetype(longLine.size()));

  const QImage shown = testing_support::OnScreen(*list.viewport());
  const int height = list.visualItemRect(list.item(0)).height();
  EXPECT_LE(height, list.fontMetrics().height() + 6);
  for (int i = 0; i < 4; ++i) {
    const QRect row = list.visualItemRect(list.item(i));
    EXPECT_EQ(row.height(), height) << i;
    EXPECT_EQ(row.top(), i * height) << i;
  }
  const QRect longRow(0, height, shown.width(), height);
  const QRect startRow(0, 2 * height, shown.width(), height);
  EXPECT_EQ(shown.copy(longRow), shown.copy(startRow));
  EXPECT_GT(InkPixels(shown, QRect(shown.width() - 12, height, 12, height)), 0);  // cut at the edge
  EXPECT_EQ(InkPixels(shown, QRect(0, 4 * height, shown.width(), shown.height())), 0);

  // The line's end, at the end of the scroll range: the other rows are far to the left.
  ASSERT_GT(list.HorizontalExtent(), 30000000);
  list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
  const QImage end = testing_support::OnScreen(*list.viewport());
  EXPECT_GT(InkPixels(end, QRect(0, height, end.width() / 2, height)), 0);
  EXPECT_EQ(InkPixels(end, QRect(0, 0, end.width(), height)), 0);
  EXPECT_EQ(InkPixels(end, QRect(0, 2 * height, end.width(), end.height())), 0);
}

// A click on a long row of digits (as long as the name edit takes) fills the name edit with it whole, and
// digits typed into the edit stay.
TEST_F(MainWindowTest, AClickOnALongRowOfDigitsFillsTheEditsWhole)
{
  const std::string digits = ";" + std::string(32766, '9');
  platform::WriteTextLines(File("Vexal.FNC"), {digits, "SQ(a)=a*a"});
  Open();
  TUserFunctionsPage& page = window->UserFunctions();
  window->pcCalc->setCurrentWidget(page.tsUserFuncs);
  page.edFuncName->setText(QStringLiteral("G(x)"));
  testing_support::ClickAt(*page.lbFuncs->viewport(), page.lbFuncs->visualItemRect(page.lbFuncs->item(0)).center());
  EXPECT_EQ(page.edFuncName->text(), QString::fromLatin1(digits));
  EXPECT_EQ(page.edFuncExpres->text(), QString());

  Retype(*page.edFuncName, QStringLiteral("S1Q2(a)"));
  EXPECT_EQ(page.edFuncName->text(), QStringLiteral("S1Q2(a)"));
}

// A click on a definition longer than the edits take: they keep what they hold, and the user is told.
TEST_F(MainWindowTest, AClickOnADefinitionTooLongForTheEditsLeavesThemAsTheyAre)
{
  std::string body = "x";
  while (body.size() <= 40000)
    body += "+1";
  platform::WriteTextLines(File("Vexal.FNC"), {"LONG(x)=" + body, "SQ(a)=a*a"});
  Open();
  TUserFunctionsPage& page = window->UserFunctions();
  window->pcCalc->setCurrentWidget(page.tsUserFuncs);
  page.edFuncName->setText(QStringLiteral("G(x)"));
  page.edFuncExpres->setText(QStringLiteral("x/2"));
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("The text is too long: at most 32767 characters fit. Nothing was inserted."),
                         platform::mrOk);
    testing_support::ClickAt(*page.lbFuncs->viewport(), page.lbFuncs->visualItemRect(page.lbFuncs->item(0)).center());
    QApplication::processEvents();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(page.edFuncName->text(), QStringLiteral("G(x)"));
  EXPECT_EQ(page.edFuncExpres->text(), QStringLiteral("x/2"));

  testing_support::ClickAt(*page.lbFuncs->viewport(), page.lbFuncs->visualItemRect(page.lbFuncs->item(1)).center());
  EXPECT_EQ(page.edFuncName->text(), QStringLiteral("SQ(a)"));
  EXPECT_EQ(page.edFuncExpres->text(), QStringLiteral("a*a"));
}

TEST_F(MainWindowTest, VariablesFilesHoldTwentyLinesThatLoadBack)
{
  Open();
  window->pcCalc->setCurrentWidget(window->Variables().tsVars);
  window->Variables().VarExprEdits[0]->setText(QStringLiteral("2*Y"));
  window->Variables().VarExprEdits[1]->setText(QStringLiteral("3"));
  engine::VarValues[3] = 2.5L;  // Z: a value without a definition
  {
    platform::ModalScript script;
    script.Choose(File("v.VAR"));
    window->Variables().BitBtn13->click();
  }
  EXPECT_EQ(window->Variables().VarValueEdits[0]->text(), QStringLiteral("6.0E+0"));
  const QByteArray bytes = platform::ReadFileBytes(File("v.VAR"));
  EXPECT_EQ(bytes.count("\r\n"), 20);
  const std::vector<std::string> lines = Lines(File("v.VAR"));
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], std::string(17, ' ') + "6.0E+0");
  EXPECT_EQ(lines[2], std::string(17, ' ') + "2.5E+0");  // kept by Calculate All
  EXPECT_EQ(lines[10], "2*Y");
  EXPECT_EQ(lines[11], "3");
  EXPECT_EQ(lines[12], "");

  ResetEngine();
  window->Variables().ShowVariables();
  EXPECT_EQ(window->Variables().VarValueEdits[0]->text(), QStringLiteral("Undefind"));
  {
    platform::ModalScript script;
    script.Choose(File("v.VAR"));
    window->Variables().BitBtn14->click();
  }
  EXPECT_EQ(window->Variables().VarExprEdits[0]->text(), QStringLiteral("2*Y"));
  EXPECT_EQ(engine::VarValues[1], 6.0L);
  EXPECT_EQ(engine::VarValues[3], 2.5L);

  // A line that is not a number: the values before it load, the message names it.
  platform::WriteTextLines(File("bad.VAR"), {"1.5", "oops"});
  ResetEngine();
  window->Variables().ShowVariables();
  {
    platform::ModalScript script;
    script.Choose(File("bad.VAR"));
    script.ExpectMessage(QStringLiteral("'oops' is not a valid floating point value (line 2)"), platform::mrOk);
    window->Variables().BitBtn14->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(engine::VarValues[1], 1.5L);
  EXPECT_EQ(engine::VarValues[2], engine::UndefinedValue);

  // A cancelled load still shows the variables and computes their definitions.
  engine::VarExprs[2] = "4";
  {
    platform::ModalScript script;
    script.Then([](platform::ModalSubject&) { return platform::mrCancel; });
    window->Variables().BitBtn14->click();
  }
  EXPECT_EQ(engine::VarValues[2], 4.0L);
}

}  // namespace user_pages_test
}  // namespace app::testing
