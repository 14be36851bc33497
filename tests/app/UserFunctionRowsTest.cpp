// The User Functions page's rows and the functions defined: a file's refused lines told of once and then
// gone, and names that differ in case only.
#include "MainWindowFixture.h"

#include "app/pages/UserFunctionsPage.h"
#include "controls/small/TextListBox.h"
#include "platform/TextFile.h"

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

}  // namespace user_function_rows_test
}  // namespace app::testing
