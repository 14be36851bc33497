// The User Functions page's rows and the functions defined: a file's refused lines told of once and then
// gone, and names that differ in case only.
#include "MainWindowFixture.h"

#include "app/pages/UserFunctionsPage.h"
#include "controls/small/TextListBox.h"
#include "platform/ClipboardText.h"
#include "platform/TextFile.h"

#include "tests/support/MouseInput.h"

#include <QLineEdit>
#include <QPushButton>

namespace app::testing {
namespace user_function_rows_test {

class UserFunctionRowsTest : public MainWindowTest {
 protected:
  // Opens the window answering the missing constants file and then the messages given: the number of
  // boxes shown.
  int OpenCounting(const QStringList& messages = {})
  {
    platform::ModalScript script;
    script.Press(platform::mrOk);
    for (const QString& message : messages)
      script.ExpectMessage(message, platform::mrOk);
    window = std::make_unique<TfmCalc>();
    window->Show();
    QApplication::processEvents();
    EXPECT_EQ(script.StepsLeft(), 0);
    return int(script.Answered().size());
  }

  QStringList Rows() const { return window->UserFunctions().lbFuncs->Items(); }

  void Add(const QString& name, const QString& body)
  {
    window->UserFunctions().edFuncName->setText(name);
    window->UserFunctions().edFuncExpres->setText(body);
    window->UserFunctions().bbAddFunc->click();
  }

  // Types the two sides into the edits as a user does, a key a character (one beyond the 16-bit range
  // too), and clicks Add/Modify.
  void TypeAndAdd(const QString& name, const QString& body)
  {
    TUserFunctionsPage& page = window->UserFunctions();
    window->pcCalc->setCurrentWidget(page.tsUserFuncs);
    for (const auto& [edit, text] : {std::pair{page.edFuncName, name}, std::pair{page.edFuncExpres, body}}) {
      edit->setFocus();
      edit->selectAll();
      edit->del();
      for (const char32_t c : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&c, 1);
        if (typed.size() == 1)
          testing_support::TypeText(*edit, typed);
        else
          testing_support::PressKey(*edit, int(c), Qt::NoModifier, typed);
      }
    }
    testing_support::Click(*page.bbAddFunc);
  }

  void ClickRow(int row)
  {
    TUserFunctionsPage& page = window->UserFunctions();
    window->pcCalc->setCurrentWidget(page.tsUserFuncs);
    testing_support::ClickAt(*page.lbFuncs->viewport(), page.lbFuncs->visualItemRect(page.lbFuncs->item(row)).center());
  }
};

QStringList RowsOf(const std::vector<std::string>& lines)
{
  QStringList rows;
  for (const std::string& line : lines)
    rows << QString::fromLatin1(line.data(), qsizetype(line.size()));
  return rows;
}

struct RefusedCase {
  const char* what;
  std::vector<std::string> lines;
  QString message;
  std::vector<std::string> kept;
  bool restart;  // started again after Save (sampled: a start is slow under the sanitizers)
};

// A Vexal.FNC with refused lines: one box at the start, the rows are the lines defined, Save writes only
// them, and the next start shows no box and the same rows and functions.
TEST_F(UserFunctionRowsTest, RefusedLinesAreToldOfOnceAndNeitherListedNorSaved)
{
  std::vector<std::string> sixty{"SQ(a)=a*a"};
  QString sixtyMessage;
  for (int i = 1; i <= 60; ++i) {
    sixty.push_back("E(a" + std::to_string(i) + ")=a" + std::to_string(i));
    if (i <= 5)
      sixtyMessage +=
          QStringLiteral("Invalid function name E(a%1)=a%1 (line %2): E is a built-in name\n").arg(i).arg(i + 1);
  }
  sixty.push_back("CUBE(a)=a*a*a");
  sixtyMessage += QStringLiteral("... and 55 more lines not loaded");

  const RefusedCase cases[] = {
      {"built-in and variable names",
       {"SQ(a)=a*a", "E(a)=a*2", "K(a)=a", "SIN(x)=x", "CUBE(a)=a*a*a"},
       QStringLiteral("Invalid function name E(a)=a*2 (line 2): E is a built-in name\n"
                      "Invalid function name K(a)=a (line 3): K is a built-in name\n"
                      "Invalid function name SIN(x)=x (line 4): SIN is a built-in name"),
       {"SQ(a)=a*a", "CUBE(a)=a*a*a"},
       false},
      {"a built-in name with its parameter missing",
       {"PI(x)=1", "SQ(a)=a*a", "CUBE(a)=a*a*a"},
       QStringLiteral("Invalid function name PI(x)=1 (line 1): PI is a built-in name"),
       {"SQ(a)=a*a", "CUBE(a)=a*a*a"},
       false},
      {"a NUL byte",
       {"SQ(a)=a*a", std::string("F(x)=x\0+1", 9), "", "CUBE(a)=a*a*a"},
       QStringLiteral("Invalid functions F(x)=x\\x00+1 (line 2)"),
       {"SQ(a)=a*a", "", "CUBE(a)=a*a*a"},
       false},
      {"sixty refused lines", sixty, sixtyMessage, {"SQ(a)=a*a", "CUBE(a)=a*a*a"}, true},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::WriteTextLines(File("Vexal.FNC"), c.lines);
    EXPECT_EQ(OpenCounting({c.message}), 2);
    EXPECT_EQ(Rows(), RowsOf(c.kept));
    Calculate(QStringLiteral("sq(2)+cube(2)"));
    EXPECT_EQ(Result(), QStringLiteral("1.2E+1"));

    window->UserFunctions().BitBtn7->click();
    EXPECT_EQ(platform::ReadTextLines(File("Vexal.FNC")), c.kept);
    Close();
    if (!c.restart)
      continue;
    ResetEngine();
    EXPECT_EQ(OpenCounting(), 1);
    EXPECT_EQ(Rows(), RowsOf(c.kept));
    Calculate(QStringLiteral("sq(2)+cube(2)"));
    EXPECT_EQ(Result(), QStringLiteral("1.2E+1"));
    Close();
  }
}

// Load: the same one box, and the rows and the functions of the lines kept.
TEST_F(UserFunctionRowsTest, LoadingAFileWithRefusedLinesListsWhatItDefines)
{
  Open();
  platform::WriteTextLines(File("other.FNC"), {"HALF(x)=x/2", "PI(x)=1", "half(y)=y", "E(a)=a"});
  {
    platform::ModalScript script;
    script.Choose(File("other.FNC"));
    script.ExpectMessage(QStringLiteral("Invalid function name PI(x)=1 (line 2): PI is a built-in name\n"
                                        "Invalid function name half(y)=y (line 3): half is the name of line 1\n"
                                        "Invalid function name E(a)=a (line 4): E is a built-in name"),
                         platform::mrOk);
    window->UserFunctions().BitBtn8->click();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(Rows(), QStringList{QStringLiteral("HALF(x)=x/2")});
  Calculate(QStringLiteral("half(5)"));
  EXPECT_EQ(Result(), QStringLiteral("2.5E+0"));
}

struct CaseVariant {
  const char* what;
  QString name;
  QString body;
  QStringList rows;  // after adding it to rows G(x)=x+1 and HYP(a,b)=sqrt(a^2+b^2)
  QString call;
  QString result;
};

// A name equal to a row's but for case replaces that row, as the same name does: calls read names in any
// case, so two such rows would leave one of them never called.
TEST_F(UserFunctionRowsTest, ANameDifferingInCaseOnlyReplacesTheRow)
{
  const CaseVariant cases[] = {
      {"lower case", QStringLiteral("g(x)"), QStringLiteral("x*10"),
       {QStringLiteral("g(x) = x*10"), QStringLiteral("HYP(a,b)=sqrt(a^2+b^2)")}, QStringLiteral("G(2)+g(2)"),
       QStringLiteral("4.0E+1")},
      {"mixed case", QStringLiteral("Hyp(u,v)"), QStringLiteral("u+v"),
       {QStringLiteral("Hyp(u,v) = u+v"), QStringLiteral("G(x)=x+1")}, QStringLiteral("hyp(3,4)+HYP(1,1)"),
       QStringLiteral("9.0E+0")},
      {"the same name", QStringLiteral("G(y)"), QStringLiteral("y*3"),
       {QStringLiteral("G(y) = y*3"), QStringLiteral("HYP(a,b)=sqrt(a^2+b^2)")}, QStringLiteral("g(2)"),
       QStringLiteral("6.0E+0")},
      {"another name", QStringLiteral("GG(x)"), QStringLiteral("x*10"),
       {QStringLiteral("GG(x) = x*10"), QStringLiteral("G(x)=x+1"), QStringLiteral("HYP(a,b)=sqrt(a^2+b^2)")},
       QStringLiteral("gg(2)+g(2)"), QStringLiteral("2.3E+1")},
  };
  platform::WriteTextLines(File("Vexal.FNC"), {"G(x)=x+1", "HYP(a,b)=sqrt(a^2+b^2)"});
  Open();
  for (const CaseVariant& c : cases) {
    SCOPED_TRACE(c.what);
    window->UserFunctions().LoadFunctionsFile();
    Add(c.name, c.body);
    EXPECT_EQ(Rows(), c.rows);
    Calculate(c.call);
    EXPECT_EQ(Result(), c.result);
  }
}

struct AcceptedCase {
  QString name;  // typed into the name edit
  QString body;
  QString call;
  QString result;
};

// A name a file's line may have is typed and added on the page as it is (digits, "_", a letter beyond
// ASCII, blanks), and computes; the same lines in a file load without a word.
TEST_F(UserFunctionRowsTest, ThePageTakesTheNamesAFileTakes)
{
  const AcceptedCase cases[] = {
      {QStringLiteral("PAR3(r1,r2,r3)"), QStringLiteral("r1+r2*r3"), QStringLiteral("par3(1,2,3)"), QStringLiteral("7.0E+0")},
      {QStringLiteral("E2(x)"), QStringLiteral("x^2"), QStringLiteral("e2(3)"), QStringLiteral("9.0E+0")},
      {QStringLiteral("h_2(x)"), QStringLiteral("x*2"), QStringLiteral("H_2(5)"), QStringLiteral("1.0E+1")},
      {QStringLiteral("Caf\u00E9(x)"), QStringLiteral("x+1"), QStringLiteral("caf\u00E9(1)"), QStringLiteral("2.0E+0")},
      {QStringLiteral("Vol 2 (a, b)"), QStringLiteral("a*b"), QStringLiteral("vol2(2,3)"), QStringLiteral("6.0E+0")},
      {QStringLiteral("F.G(x)"), QStringLiteral("x/2"), QStringLiteral("f.g(5)"), QStringLiteral("2.5E+0")},
  };
  Open();
  QStringList rows;
  std::vector<std::string> lines;
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    platform::ModalScript script;
    TypeAndAdd(c.name, c.body);
    EXPECT_EQ(window->UserFunctions().edFuncName->text(), c.name);
    EXPECT_EQ(script.Answered(), QStringList());
    const QString row = c.name + QStringLiteral(" = ") + c.body;
    rows.prepend(row);
    lines.insert(lines.begin(), platform::ToLatin1(row));
    EXPECT_EQ(Rows(), rows);
    Calculate(c.call);
    EXPECT_EQ(Result(), c.result);
  }
  testing_support::Click(*window->UserFunctions().BitBtn7);
  EXPECT_EQ(platform::ReadTextLines(File("Vexal.FNC")), lines);
  Close();

  ResetEngine();
  EXPECT_EQ(OpenCounting(), 1);  // the missing constants file alone
  EXPECT_EQ(Rows(), rows);
  for (const AcceptedCase& c : cases) {
    Calculate(c.call);
    EXPECT_EQ(Result(), c.result) << c.call.toStdString();
  }
}

struct RefusedRowCase {
  QString name;
  QString body;
  QString why;
};

// A line the page refuses says why, each kind of refusal in its own words; the rows and the functions
// stay as they were.
TEST_F(UserFunctionRowsTest, ARefusedLineSaysWhy)
{
  QString params;
  for (int i = 1; i <= 32; ++i)
    params += (i > 1 ? QStringLiteral(",p") : QStringLiteral("p")) + QString::number(i);
  const RefusedRowCase cases[] = {
      {QStringLiteral("F"), QStringLiteral("x"), QStringLiteral("a definition reads name(parameters) = body")},
      {QStringLiteral("F(x,y)"), QStringLiteral("x"), QStringLiteral("the body does not use the parameter y")},
      {QStringLiteral("F(x,x)"), QStringLiteral("x"), QStringLiteral("the parameter x is named twice")},
      {QStringLiteral("F()"), QStringLiteral("1"), QStringLiteral("no parameter between \"(\" and \")\"")},
      {QStringLiteral("F(x,)"), QStringLiteral("x"), QStringLiteral("a parameter has no name")},
      {QStringLiteral("F(") + params + QLatin1Char(')'), QStringLiteral("p1"),
       QStringLiteral("a definition has at most 31 parameters")},
      {QStringLiteral("F(x)"), QString(), QStringLiteral("the body after \"=\" is empty")},
      {QStringLiteral("2F(x)"), QStringLiteral("x"), QStringLiteral("a name starts with a letter")},
      {QStringLiteral("F-1(x)"), QStringLiteral("x"), QStringLiteral("\"-\" ends a name")},
      {QStringLiteral("ABCDEFGHIJKLMNOPQRSTU(x)"), QStringLiteral("x"), QStringLiteral("a name is read to 20 characters")},
      {QStringLiteral("Sin(x)"), QStringLiteral("x"), QStringLiteral("Sin is a built-in name")},
      {QStringLiteral("F(x)=x"), QStringLiteral("1"), QStringLiteral("the name can't hold \"=\"")},
      {QStringLiteral("F(x);c"), QStringLiteral("x"), QStringLiteral("the name can't hold \";\"")},
      {QStringLiteral("f(x)"), QStringLiteral("x+\u4E2D"),
       QStringLiteral("a user function can't hold the character \"\u4E2D\" (U+4E2D)")},
      {QStringLiteral("f\U0001F600(x)"), QStringLiteral("x"),
       QStringLiteral("a user function can't hold the character \"\U0001F600\" (U+1F600)")},
  };
  platform::WriteTextLines(File("Vexal.FNC"), {"SQ(a)=a*a"});
  Open();
  for (const RefusedRowCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Invalid user function ") + c.name + QStringLiteral(" = ") + c.body +
                             QStringLiteral(": ") + c.why,
                         platform::mrOk);
    TypeAndAdd(c.name, c.body);
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("SQ(a)=a*a")});
  }
  Calculate(QStringLiteral("sq(3)"));
  EXPECT_EQ(Result(), QStringLiteral("9.0E+0"));
  EXPECT_EQ(engine::UserFunctions->GetCount(), 1);
}

// A row loaded with a digit in its name is modified in place: a click fills the edits with it whole, and
// Add/Modify replaces it rather than adding a function of the name without its digit.
TEST_F(UserFunctionRowsTest, ARowWithADigitInItsNameIsModifiedInPlace)
{
  platform::WriteTextLines(File("Vexal.FNC"), {"H3(x)=x*3", "H(x)=x"});
  Open();
  TUserFunctionsPage& page = window->UserFunctions();
  ClickRow(0);
  EXPECT_EQ(page.edFuncName->text(), QStringLiteral("H3(x)"));
  EXPECT_EQ(page.edFuncExpres->text(), QStringLiteral("x*3"));
  page.edFuncExpres->setFocus();
  page.edFuncExpres->end(false);
  testing_support::PressKey(*page.edFuncExpres, Qt::Key_Backspace);
  testing_support::TypeText(*page.edFuncExpres, QStringLiteral("4"));
  testing_support::Click(*page.bbAddFunc);
  EXPECT_EQ(Rows(), (QStringList{QStringLiteral("H3(x) = x*4"), QStringLiteral("H(x)=x")}));
  Calculate(QStringLiteral("h3(2)+h(1)"));
  EXPECT_EQ(Result(), QStringLiteral("9.0E+0"));
  testing_support::Click(*page.BitBtn7);
  EXPECT_EQ(ReadFile(QStringLiteral("Vexal.FNC")), QByteArray("H3(x) = x*4\r\nH(x)=x\r\n"));
}

// A Vexal.FNC whose every line is refused: its box at the start, no row; Save writes the empty list (an
// empty file), and the next start is silent.
TEST_F(UserFunctionRowsTest, SaveOfAnEmptyListEmptiesAFileOfRefusedLines)
{
  platform::WriteTextLines(File("Vexal.FNC"), {"E(a)=a", "PI(x)=1"});
  EXPECT_EQ(OpenCounting({QStringLiteral("Invalid function name E(a)=a (line 1): E is a built-in name\n"
                                         "Invalid function name PI(x)=1 (line 2): PI is a built-in name")}),
            2);
  EXPECT_EQ(Rows(), QStringList());
  window->pcCalc->setCurrentWidget(window->UserFunctions().tsUserFuncs);
  testing_support::Click(*window->UserFunctions().BitBtn7);
  EXPECT_EQ(ReadFile(QStringLiteral("Vexal.FNC")), QByteArray(""));
  Close();
  ResetEngine();
  EXPECT_EQ(OpenCounting(), 1);
  EXPECT_EQ(Rows(), QStringList());
}

}  // namespace user_function_rows_test
}  // namespace app::testing
