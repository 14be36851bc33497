// A start removes what saves of the program's own files, stopped midway by a kill, left in its folder, and
// nothing else; every file the program writes there is one of those files.

#include "MainWindowFixture.h"

#include "app/ProgramFiles.h"
#include "app/pages/EvalItPage.h"
#include "app/pages/UserFunctionsPage.h"
#include "app/pages/UserVariablesPage.h"

#include "controls/textfile/TextFileEditor.h"

#include "platform/MessageDlg.h"
#include "tests/support/SaveLeftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace app::testing {
namespace {

// The files a user's work writes into the program folder without a dialog, and the unit tables.
constexpr const char* kWrittenByUse[] = {"Vexal.INI", "Vexal.HST", "Vexal.USR", "Vexal.FNC", "temp.in", "temp.out"};
constexpr const char* kUnitTables[] = {"Vexal.gun", "Vexal.unt"};

QStringList FileNames(const QStringList& paths)
{
  QStringList names;
  for (const QString& path : paths)
    names << QFileInfo(path).fileName();
  return names;
}

class InterruptedSavesStartTest : public MainWindowTest {
 protected:
  QStringList Entries() const
  {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name);
  }
  void Make(const QString& name) const
  {
    QFile file(File(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
  }
};

TEST_F(InterruptedSavesStartTest, AStartRemovesTheLeftoversOfItsOwnFilesAndNothingThatLooksLikeOne)
{
  const QStringList own = FileNames(ProgramWrittenFiles());
  QStringList expected;
  for (const char* name : kWrittenByUse)
    expected << QString::fromLatin1(name);
  for (const char* name : kUnitTables)
    expected << QString::fromLatin1(name);
  for (const QString& name : expected)
    EXPECT_TRUE(own.contains(name)) << name.toStdString();
  // Files the program only reads, and another program's, have no leftovers of its own.
  QStringList kept{QStringLiteral("Other.INI.abc.tmp"), QStringLiteral("Vexal.CON.abc.tmp"),
                   QStringLiteral("Vexal.hlp.abc.tmp"), QStringLiteral("Registry.INI.abc.tmp")};
  QStringList leftovers;
  for (const QString& name : own) {
    kept << testsupport::LookAlikesOf(name);
    leftovers << testsupport::LeftoversOf(name);
  }
  for (const QString& name : kept + leftovers)
    Make(name);
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Vexal.HST.abc.tmp")));
  kept << QStringLiteral("Vexal.HST.abc.tmp");

  Open();
  kept.sort();
  EXPECT_EQ(Entries(), kept);
  Close();
  for (const QString& name : leftovers)
    EXPECT_FALSE(QFile::exists(File(name))) << name.toStdString();
}

// The program used as a user would, writing every file of its folder that needs no dialog (the unit
// tables' editor is one): the settings, history, user variables and functions, Eval it's work files.
TEST_F(InterruptedSavesStartTest, EveryFileTheProgramWritesIntoItsFolderIsOneOfItsOwn)
{
  Open();
  Calculate(QStringLiteral("1+1"));
  window->UserVariables().bbSave->click();
  window->UserFunctions().BitBtn7->click();
  window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
  window->EvalIt().OE->setFocus();
  testing_support::TypeText(*window->EvalIt().OE, QStringLiteral("2*3"));
  window->EvalIt().SpeedButton7->click();
  CloseDroppingWork();
  const QStringList written = Entries();
  for (const char* name : kWrittenByUse)
    EXPECT_TRUE(written.contains(QString::fromLatin1(name))) << name;
  const QStringList own = FileNames(ProgramWrittenFiles());
  for (const QString& name : written)
    EXPECT_TRUE(own.contains(name)) << name.toStdString();
}

}  // namespace
}  // namespace app::testing
