#include "MainWindowFixture.h"

#include "app/ProgramFiles.h"

#include "platform/FileReadScope.h"
#include "platform/IniFile.h"
#include "platform/MessageDlg.h"
#include "platform/TextFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/NonPlainFiles.h"
#include "tools/matrix/MatrixWindow.h"
#include "tools/plots/Plot2DWindow.h"
#include "tools/units/UnitConverterWindow.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

namespace app::testing {
namespace {

TEST_F(MainWindowTest, SettingsFromTheFileAndTheKeyThatIsNeverWritten)
{
  platform::WriteTextLines(File("Vexal.INI"), {"[Calc Settings]", "Angle=0", "Complex Form=0", "Digits=15",
                                               "[Calc]", "Left=40", "Top=30", "[fmPlot2D]", "Width=700"});
  Open();
  EXPECT_EQ(engine::AngleMode, 0);
  EXPECT_EQ(window->rgAngle->ItemIndex(), 0);
  EXPECT_EQ(window->rgComplexForm->ItemIndex(), 0);
  EXPECT_EQ(window->DisplayDigits, 15);
  // As stored; a window wider than the (test) screen starts at its left edge.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const bool wider = window->frameGeometry().width() > screen.width();
  EXPECT_EQ(window->pos(), QPoint(wider ? screen.left() : 40, 30));
  Close();
  const platform::TIniFile ini(File("Vexal.INI"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Calc Settings"), QStringLiteral("Complex Form"), {}), QStringLiteral("0"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Calc Settings"), QStringLiteral("Angle"), {}), QStringLiteral("0"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Calc Settings"), QStringLiteral("Digits"), {}), QStringLiteral("15"));
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("fmPlot2D"), QStringLiteral("Width"), 0), 700);  // other sections stay
}

// The first showing keeps the page that is current when the window is first shown: the Calculator page
// as the window is made, or a page opened while it loads (as applying a settings key would); the lines
// are filled from the history either way.
TEST_F(MainWindowTest, TheFirstShowingKeepsThePageOpenedWhileTheWindowLoads)
{
  platform::WriteTextLines(File("Vexal.HST"), {"1", "2*X", "1", "2.0E+0"});
  platform::WriteTextLines(File("Vexal.INI"), {"[Calc Settings]", "Digits=10"});
  const struct {
    const char* name;
    QWidget* (*page)(TfmCalc&);  // nullptr: none opened
  } cases[] = {
      {"as made", nullptr},
      {"Variables", [](TfmCalc& w) -> QWidget* { return w.Variables().tsVars; }},
      {"Graphics", [](TfmCalc& w) -> QWidget* { return w.Graphics().tsGraph; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ModalScript script;
    script.Press(platform::mrOk);  // no constants file
    window = std::make_unique<TfmCalc>();
    QWidget* const expected = c.page ? c.page(*window) : window->tsCalc;
    window->pcCalc->setCurrentWidget(expected);
    window->Show();
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(window->pcCalc->currentWidget(), expected);
    EXPECT_TRUE(expected->isVisible());
    for (int i = 0; i < window->pcCalc->count(); ++i) {
      if (window->pcCalc->widget(i) != expected) {
        EXPECT_FALSE(window->pcCalc->widget(i)->isVisible()) << window->pcCalc->tabText(i).toStdString();
      }
    }
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("2*X"));
    Close();
  }
}

// A FIFO in the settings file's place: the program starts with its defaults instead of waiting for a
// writer, and closing names the file in its messages and leaves the FIFO as it is.
TEST_F(MainWindowTest, ASettingsFileThatIsAFifoNeitherHoldsTheStartNorIsReplaced)
{
  const QString ini = File("Vexal.INI");
  ASSERT_EQ(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
  alarm(120);  // a read or write waiting on the FIFO fails the run instead of hanging it
  QStringList shown;
  const auto answerAll = [&](platform::ModalScript& script) {
    for (int i = 0; i < 20; ++i)
      script.Then([&](platform::ModalSubject& subject) {
        shown << subject.Describe();
        return platform::mrOk;
      });
  };
  {
    platform::ModalScript script([](const QString&) {});  // fewer boxes than steps
    answerAll(script);
    window = std::make_unique<TfmCalc>();
    window->Show();
    QApplication::processEvents();
  }
  Calculate(QStringLiteral("1+2"));
  EXPECT_EQ(Result(), QStringLiteral("3.0E+0"));  // the default settings
  {
    platform::ModalScript script([](const QString&) {});
    answerAll(script);
    Close();
  }
  alarm(0);
  struct stat status {};
  ASSERT_EQ(::lstat(QFile::encodeName(ini).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  for (const QString& box : shown) {
    if (box.contains(QStringLiteral("Vexal.INI"))) {
      EXPECT_TRUE(box.contains(ini)) << box.toStdString();
    }
  }
}

// A FIFO, a device or a folder in the history file's place: the start says the file cannot be read,
// naming it, without waiting on it, and the program opens with an empty history.
TEST_F(MainWindowTest, AHistoryFileThatIsNoPlainFileIsReportedByItsPath)
{
  const QString history = File("Vexal.HST");
  for (const testsupport::TNonPlainFile& c : testsupport::kNonPlainFiles) {
    ASSERT_TRUE(testsupport::MakeNonPlainFile(c.kind, history)) << c.what;
    alarm(120);  // a read or write waiting on the FIFO fails the run instead of hanging it
    {
      platform::ModalScript script([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
      script.ExpectMessage(QString::fromLatin1(c.message) + history, platform::mrOk).Press(platform::mrOk);
      window = std::make_unique<TfmCalc>();
      window->Show();
      QApplication::processEvents();
      EXPECT_EQ(script.StepsLeft(), 0) << c.what;
    }
    EXPECT_EQ(window->cbHistory->count(), 0) << c.what;
    {
      platform::ModalScript script([](const QString&) {});  // closing may say the file cannot be written
      for (int i = 0; i < 5; ++i)
        script.Press(platform::mrOk);
      Close();
    }
    alarm(0);
    ASSERT_TRUE(testsupport::RemoveNonPlainFile(history)) << c.what;
  }
}

// Every window made at the start reads the settings file, and at the close every window writes it and the
// next one reads it: the file is read from the disk once at the start and once at the close.
TEST_F(MainWindowTest, TheSettingsFileIsReadOnceAtTheStartAndOnceAtTheClose)
{
  const QString ini = File(QStringLiteral("Vexal.INI"));
  platform::WriteTextLines(ini, {"[Calc Settings]", "Digits=15", "[fmPlot2D]", "Width=700", "[fmContourPlot]",
                                 "Width=600"});
  const int before = platform::DiskReads(ini);
  Open();
  EXPECT_EQ(platform::DiskReads(ini) - before, 1);
  window->Graphics().fmPlot2D->Show();
  window->Graphics().fmContourPlot->Show();
  const int shown = platform::DiskReads(ini);
  Close();
  EXPECT_EQ(platform::DiskReads(ini) - shown, 1);
  const platform::TIniFile written(ini);
  EXPECT_EQ(written.ReadInteger(QStringLiteral("Calc Settings"), QStringLiteral("Digits"), 0), 15);
  // Each window wrote over what the one before it had written.
  for (const char* plot : {"fmPlot2D", "fmContourPlot"})
    EXPECT_TRUE(written.ValueExists(QString::fromLatin1(plot), QStringLiteral("SavedFrameWidth"))) << plot;
}

TEST_F(MainWindowTest, ClosingOnAFullDiskKeepsTheSettingsAndHistoryAndSaysSo)
{
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  platform::SetProgramFolder(QString::fromStdString(disk.Path("")));
  const QString ini = QString::fromStdString(disk.Path("Vexal.INI"));
  const QString history = QString::fromStdString(disk.Path("Vexal.HST"));
  const std::vector<std::string> settings{"[Calc Settings]", "Digits=15", "[fmPlot2D]", "Width=700"};
  const std::vector<std::string> entries{"1", "1+2", "1", "3"};
  platform::WriteTextLines(ini, settings);
  platform::WriteTextLines(history, entries);
  Open();
  disk.Fill();
  platform::ModalScript script;
  script.ExpectMessage(QStringLiteral("Can't create file ") + ini, platform::mrOk)
      .ExpectMessage(QStringLiteral("Can't create file ") + history, platform::mrOk);
  Close();
  EXPECT_EQ(script.StepsLeft(), 0);
  EXPECT_EQ(platform::ReadTextLines(ini), settings);
  EXPECT_EQ(platform::ReadTextLines(history), entries);
}

TEST_F(MainWindowTest, ClosingAPlotWindowOnAFullDiskSaysSoOnce)
{
  const testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  platform::SetProgramFolder(QString::fromStdString(disk.Path("")));
  const QString ini = QString::fromStdString(disk.Path("Vexal.INI"));
  const std::vector<std::string> settings{"[Calc Settings]", "Digits=15", "[fmPlot2D]", "Width=700"};
  platform::WriteTextLines(ini, settings);
  platform::WriteTextLines(QString::fromStdString(disk.Path("Vexal.HST")), {"1", "1+2", "1", "3"});
  Open();
  window->Graphics().fmPlot2D->Show();
  disk.Fill();
  {
    platform::ModalScript script;
    script.ExpectMessage(QStringLiteral("Can't create file ") + ini, platform::mrOk);
    window->Graphics().fmPlot2D->close();
    for (int i = 0; i < 5; ++i)
      QCoreApplication::processEvents();  // a message shown later would come now
    EXPECT_EQ(script.StepsLeft(), 0);
    EXPECT_EQ(script.Answered().size(), 1u);
    script.ExpectMessage(QStringLiteral("Can't create file ") + ini, platform::mrOk)
        .ExpectMessage(QStringLiteral("Can't create file ") + QString::fromStdString(disk.Path("Vexal.HST")),
                       platform::mrOk);
    Close();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(platform::ReadTextLines(ini), settings);
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgramAndClosesItsOtherWindows)
{
  Open();
  window->Graphics().fmPlot2D->Show();
  window->fmConv->Show();
  window->fmMatrix->ShowWindow();
  const std::vector<QWidget*> others{window->Graphics().fmPlot2D.get(), window->fmConv.get(), window->fmMatrix.get()};
  for (QWidget* other : others)
    ASSERT_TRUE(other->isVisible());

  // The event loop of the program, ended by the close alone.
  const ProgramRun run = RunProgram([this] { window->close(); });
  EXPECT_FALSE(run.endedByWatchdog);
  EXPECT_EQ(run.code, 0);
  EXPECT_FALSE(window->isVisible());
  for (QWidget* other : others)
    EXPECT_FALSE(other->isVisible()) << other->objectName().toStdString();
  // The plot window closed as its own close does: its placement is in the settings with the main window's.
  const platform::TIniFile ini(File("Vexal.INI"));
  EXPECT_NE(ini.ReadString(QStringLiteral("fmPlot2D"), QStringLiteral("SavedFrameWidth"), QStringLiteral("none")),
            QStringLiteral("none"));
  EXPECT_TRUE(ini.SectionExists(QStringLiteral("Calc Settings")));
  window.reset();
}

TEST_F(MainWindowTest, UserVariablesAndFunctionsAreLoadedAtStart)
{
  platform::WriteTextLines(File("Vexal.USR"), {"rate = 0.05", "count = 12", "broken line", "late = 1"});
  platform::WriteTextLines(File("Vexal.FNC"), {"SQ(a)=a*a"});
  // A bad line ends the loading there with the conversion message; what came before stays.
  Open(true, {QStringLiteral("'broken line' is not a valid floating point value (line 3)")});
  ASSERT_EQ(window->UserVariables().lbVars->count(), 2);
  EXPECT_EQ(window->UserVariables().lbVars->ItemText(0), QStringLiteral("rate = 5.0E-2"));
  ASSERT_EQ(engine::UserVariables->Count(), 2u);
  EXPECT_EQ(engine::UserVariables->Items()[0].Name, "rate");  // row i is entry i, in the file's order
  EXPECT_EQ(engine::UserVariables->Items()[1].Name, "count");
  EXPECT_EQ(window->UserFunctions().lbFuncs->ItemText(0), QStringLiteral("SQ(a)=a*a"));
  Calculate(QStringLiteral("sq(3)+count*rate"));
  EXPECT_EQ(Result(), QStringLiteral("9.6E+0"));
}

// A bad line of a megabyte in a file read at start: its message quotes a piece of it with its line's
// number, so that the box is laid out at once.
TEST_F(MainWindowTest, ALongBadLineInAFileReadAtStartIsQuotedByAPieceWithItsNumber)
{
  const std::string big(1000000, '9');
  const QString piece = QString(40, QLatin1Char('9')) + QStringLiteral("...");
  const std::vector<std::string> table{"1", "Length", "2", "m", "km", "1 1E3", big + " 1"};
  const QString factor = QStringLiteral("line 7: \"") + piece + QStringLiteral("\" is no positive number; unit \"km\" of \"Length\" left out");
  struct Case {
    const char* file;
    std::vector<std::string> lines;
    QString message;
  };
  const Case cases[] = {
      {"Vexal.USR", {"rate = 0.05", big}, QLatin1Char('\'') + piece + QStringLiteral("' is not a valid floating point value (line 2)")},
      {"Vexal.FNC", {"SQ(a)=a*a", big}, QStringLiteral("Invalid functions ") + piece + QStringLiteral(" (line 2)")},
      {"Vexal.gun", table, QStringLiteral("General category is invalid!\n") + factor},
      {"Vexal.unt", table, QStringLiteral("User define units invalid!\n") + factor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = File(QString::fromLatin1(c.file));
    platform::WriteTextLines(path, c.lines);
    QStringList shown;
    {
      platform::ModalScript script([](const QString&) {});  // fewer boxes than steps
      for (int i = 0; i < 5; ++i)
        script.Then([&](platform::ModalSubject& subject) {
          if (const auto* box = dynamic_cast<platform::MessageBoxSubject*>(&subject))
            shown << box->Text();
          return platform::mrOk;
        });
      window = std::make_unique<TfmCalc>();
      window->Show();
      QApplication::processEvents();
    }
    ASSERT_EQ(shown.size(), 2);  // the constants file's and this one's
    EXPECT_TRUE(shown[0].endsWith(kMissingConstants));
    ASSERT_LT(shown[1].size(), 200);
    EXPECT_EQ(shown[1], c.message);
    Close();
    QFile::remove(path);
    ResetEngine();
  }
}

TEST_F(MainWindowTest, BinaryGroupSizesSnapToTheirSteps)
{
  Open();
  window->rgBase->SetItemIndex(2);
  window->rgBase->OnClick();
  EXPECT_EQ(window->udDigits->Position(), 32);
  struct Step {
    platform::TUDBtnType button;
    int expected;
  };
  const Step steps[] = {{platform::btPrev, 16}, {platform::btPrev, 8}, {platform::btPrev, 7},
                        {platform::btPrev, 7},  {platform::btNext, 8}, {platform::btNext, 16},
                        {platform::btNext, 32}};
  for (const Step& step : steps) {
    window->udDigits->Click(step.button);
    EXPECT_EQ(window->DigitGroup(), step.expected);
  }
  Calculate(QStringLiteral("5"));
  EXPECT_TRUE(ResultIsBlue());
  EXPECT_EQ(window->DisplayDigits, 12);  // the decimal digit count is kept
}

TEST_F(MainWindowTest, FormPositionsLiveInTheirOwnSection)
{
  QWidget form;
  form.setObjectName(QStringLiteral("fmContourPlot"));
  LoadFormPosition(form);
  EXPECT_EQ(form.pos(), QPoint(0, 0));
  EXPECT_EQ(form.size(), QSize(640, 480));
  form.move(10, 20);
  form.resize(300, 200);
  SaveFormPosition(form);
  QWidget again;
  again.setObjectName(QStringLiteral("fmContourPlot"));
  LoadFormPosition(again);
  EXPECT_EQ(again.pos(), QPoint(10, 20));
  EXPECT_EQ(again.size(), QSize(300, 200));
}

}  // namespace
}  // namespace app::testing
