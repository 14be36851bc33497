// One close of the main window, as the window system closes it, ends the program over every modal window:
// the boxes and questions a calculation waits on (the calculation stopped first) and every kind of modal
// run, inside a calculation and outside one. The settings and the history are written as at any close,
// every window is closed, and nothing is asked afterwards.
#include "GraphicsPageFixture.h"

#include "app/CalculationScope.h"
#include "app/SetVarDialog.h"

#include "grid/dropdown/DropDownForm.h"

#include "tools/plots/Plot2DWindow.h"

#include "platform/CommonDialogs.h"
#include "platform/FileDialogs.h"
#include "platform/IniFile.h"
#include "platform/InputBox.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterSetupDialogs.h"

#include <QFile>
#include <QMessageBox>
#include <QWindow>

namespace app::testing {
namespace {

class CloseOverModalTest : public GraphicsPageFixture {
 protected:
  // A window whose close has something to write: a calculation in the history, a changed notation. The
  // files of a window before it are gone.
  void OpenWithWorkToKeep()
  {
    QFile::remove(File(QStringLiteral("Vexal.INI")));
    QFile::remove(File(QStringLiteral("Vexal.HST")));
    ResetEngine();
    Open();
    window->rgNotation->SetItemIndex(1);
    window->rgNotation->OnClick();
    Calculate(QStringLiteral("2+3"));
  }

  // The program run with open as its first event; the modal window open then shows for real, look sees
  // it, and the main window is closed as the window system closes it.
  ProgramRun CloseOver(const std::function<void()>& open, const std::function<void(QWidget&)>& look = {})
  {
    platform::ModalScript script([](const QString& report) { ADD_FAILURE() << report.toStdString(); });
    script.ShowAsForReal([&](QWidget& shown) {
      if (look)
        look(shown);
      window->windowHandle()->close();
    });
    const ProgramRun run = RunProgram(open);
    EXPECT_EQ(script.StepsLeft(), 0);
    return run;
  }

  // The program ended by that close alone, as any close ends it.
  void ExpectEndedAsAnyCloseEndsIt(const ProgramRun& run)
  {
    EXPECT_FALSE(run.endedByWatchdog);
    EXPECT_EQ(run.code, 0);
    for (const QWidget* other : QApplication::topLevelWidgets())
      EXPECT_FALSE(other->isVisible()) << other->metaObject()->className() << " " << other->windowTitle().toStdString();
    EXPECT_FALSE(window->Calculating());
    const platform::TIniFile ini(File(QStringLiteral("Vexal.INI")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Calc Settings"), QStringLiteral("Notation"), 0), 1);
    QFile history(File(QStringLiteral("Vexal.HST")));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_TRUE(history.readAll().contains("2+3"));
  }

  // The message box shown, by the start of its text.
  static void ExpectBoxSaying(QWidget& shown, const QString& start)
  {
    const auto* box = qobject_cast<QMessageBox*>(&shown);
    ASSERT_NE(box, nullptr) << shown.metaObject()->className();
    EXPECT_TRUE(box->text().startsWith(start)) << box->text().toStdString();
  }

  // An f(x) plot of sin(x), over the range and steps typed, by the Graphics page's OK; Stop pressed once
  // the plot pumps events, when asked.
  void PlotFx(const QString& fromX, const QString& steps, bool pressStop = false)
  {
    Retype(*window->Edit1, QStringLiteral("sin(x)"));
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    QRadioButton& fx = *window->Graphics().rgPlot->Button(0);
    testing_support::ClickAt(fx, QPointF(8, fx.height() / 2.0));
    Retype(*window->Graphics().edFromX, fromX);
    Retype(*window->Graphics().edToX, QStringLiteral("3"));
    Retype(*window->Graphics().edStepsX, steps);
    if (pressStop)
      QTimer::singleShot(0, window.get(), [this] { window->sbStop->click(); });
    testing_support::Click(*window->Graphics().bbOK);
  }
};

// The boxes and questions of the program's own calculations: the close closes the one shown, the
// calculation returns (stopped where it runs on), and the program ends.
TEST_F(CloseOverModalTest, OneCloseEndsTheProgramOverTheBoxesAndQuestionsOfACalculation)
{
  struct TCase {
    const char* Name;
    std::function<void()> Open;
    std::function<void(QWidget&)> Look;
    QString ResultStart;  // of the result line once the calculation has returned; empty: as it was
  };
  const TCase cases[] = {
      {"Graphics page, X From emptied",
       [this] { PlotFx(QString(), QStringLiteral("20")); },
       [](QWidget& shown) { ExpectBoxSaying(shown, QStringLiteral("Minimum X-coordinate must be in the range")); },
       {}},
      {"Graphics page, Steps 0",
       [this] { PlotFx(QStringLiteral("-3"), QStringLiteral("0")); },
       [](QWidget& shown) { ExpectBoxSaying(shown, QStringLiteral("Number of Steps must be")); },
       {}},
      {"Set variable question of a calculation",
       [this] { Calculate(QStringLiteral("x+1")); },
       [](QWidget& shown) { EXPECT_NE(dynamic_cast<TSetVar*>(&shown), nullptr) << shown.metaObject()->className(); },
       QStringLiteral("User break")},
      {"stop question of a calculation",
       [this] {
         engine::VarValues[7] = 1;        // J
         engine::VarValues[8] = 1000000;  // K
         engine::VarValues[9] = 1;        // M
         QTimer::singleShot(0, window.get(), [this] { window->sbStop->click(); });
         Calculate(QStringLiteral("for J to K step M do(J)"));
       },
       [](QWidget& shown) { ExpectBoxSaying(shown, QStringLiteral("Do you really want to stop the calculation?")); },
       QStringLiteral("User break")},
      {"stop question of a plot",
       [this] { PlotFx(QStringLiteral("-3"), QStringLiteral("16000"), true); },
       [](QWidget& shown) { ExpectBoxSaying(shown, QStringLiteral("Do you really want to stop the calculation?")); },
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenWithWorkToKeep();
    const QString resultBefore = Result();
    const ProgramRun run = CloseOver(c.Open, c.Look);
    ExpectEndedAsAnyCloseEndsIt(run);
    if (c.ResultStart.isEmpty())
      EXPECT_EQ(Result(), resultBefore);
    else
      EXPECT_TRUE(Result().startsWith(c.ResultStart)) << Result().toStdString();
    EXPECT_EQ(window->Graphics().fmPlot2D->isVisible(), false);
    window.reset();
  }
}

// Every kind of modal run, opened from the program's event loop outside a calculation and inside one.
// Inside one, the run the close ends returns to the calculation, and a second run it starts before the
// close ends at once, shown to nobody.
TEST_F(CloseOverModalTest, OneCloseEndsTheProgramOverEveryKindOfModalRun)
{
  struct TKind {
    const char* Name;
    std::function<void(QWidget& main)> Run;
  };
  const TKind kinds[] = {
      {"message box", [](QWidget&) { platform::MessageDlg(QStringLiteral("Delete it?"), platform::mtConfirmation, platform::mbYesNo); }},
      {"open dialog", [](QWidget&) { platform::TOpenDialog().Execute(); }},
      {"save dialog", [](QWidget&) { platform::TSaveDialog().Execute(); }},
      {"colour dialog", [](QWidget&) { platform::TColorDialog().Execute(); }},
      {"font dialog", [](QWidget&) { platform::TFontDialog().Execute(); }},
      {"print dialog", [](QWidget&) { platform::TPrintDialog().Execute(); }},
      {"printer set-up dialog", [](QWidget&) { platform::TPrinterSetupDialog().Execute(); }},
      {"page set-up dialog", [](QWidget&) { platform::TPageSetupDialog().Execute(); }},
      {"input box", [](QWidget&) { platform::InputBox(QStringLiteral("Title"), QStringLiteral("New title:"), QStringLiteral("Old")); }},
      {"window", [](QWidget&) { platform::Form().ShowModal(); }},
      {"popup menu",
       [](QWidget& main) {
         platform::TPopupMenu menu;
         menu.Items().Add(QStringLiteral("miCopy"), QStringLiteral("Copy"));
         const QPoint at = main.mapToGlobal(QPoint(20, 20));
         menu.Popup(at.x(), at.y());
       }},
      {"popup cell window",
       [](QWidget& main) {
         grid::TtsDropDownForm form(&main);
         form.SetDropDownStyle(false);
         form.PlaceOnScreen(main.x() + 20, main.y() + 20, 200, 120);
         form.RunModalPopup();
       }},
  };
  for (const TKind& kind : kinds)
    for (const bool inCalculation : {false, true}) {
      SCOPED_TRACE(std::string(kind.Name) + (inCalculation ? " in a calculation" : ""));
      OpenWithWorkToKeep();
      int returned = 0;
      const ProgramRun run = CloseOver([&] {
        if (!inCalculation) {
          kind.Run(*window);
          ++returned;
          return;
        }
        const CalculationScope scope(*window);
        kind.Run(*window);
        ++returned;
        kind.Run(*window);  // the script has no step for it: shown, it would be reported
        ++returned;
      });
      ExpectEndedAsAnyCloseEndsIt(run);
      EXPECT_EQ(returned, inCalculation ? 2 : 1);
      window.reset();
    }
}

}  // namespace
}  // namespace app::testing
