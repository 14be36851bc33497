// The Graphics page under every notation and base of the calculator: its number fields hold plain numbers
// that their own checks read, so OK plots whatever form the calculator shows its results in, and a value a
// check refuses is always said in a message.

#include "GraphicsPageFixture.h"

#include "app/pages/GraphicsPage.h"
#include "platform/TextFile.h"
#include "tests/platform/ScriptReporter.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotWindow.h"

#include <string>

namespace app::testing {
namespace {

using testing_support::Click;
using testing_support::ClickAt;

constexpr const char* kNotations[] = {"Scn", "Fix", "Eng", "Sxg"};

class GraphicsPageNotationTest : public GraphicsPageFixture {
 protected:
  // Starts the main window from a settings file with this notation and stored plot type.
  void OpenWith(int notation, int plotType)
  {
    ResetEngine();  // the base a window before left in the engine
    platform::WriteTextLines(File("Vexal.INI"), {"[Calc Settings]", "Notation=" + std::to_string(notation),
                                                 "[Graphics]", "Plot Type=" + std::to_string(plotType)});
    Open();
    ASSERT_EQ(window->rgNotation->ItemIndex(), notation);
  }

  TGraphicsPage& Page() { return window->Graphics(); }

  void ClickRound(QRadioButton& button) { ClickAt(button, QPointF(8, button.height() / 2.0)); }

  // Types the expression and turns to the Graphics page (from the Calculator page when it is shown).
  void ShowGraphicsPage(const QString& expression)
  {
    Retype(*window->Edit1, expression);
    window->pcCalc->setCurrentWidget(window->tsCalc);
    window->pcCalc->setCurrentWidget(Page().tsGraph);
    QApplication::processEvents();
  }

  void ChooseType(int type)
  {
    ClickRound(*Page().rgPlot->Button(type));
    ASSERT_EQ(Page().rgPlot->ItemIndex(), type);
  }

  // Presses OK with the mouse; a message box fails the test.
  void PressOkExpectingNoMessage(const std::string& where)
  {
    SCOPED_TRACE(where);
    platform::ModalScript script(platform::testing::FailTest());
    Click(*Page().bbOK);
    QApplication::processEvents();
  }

  QWidget& PlotWindowOf(int type)
  {
    switch (type) {
      case 0: return *Page().fmPlot2D;
      case 3: return *Page().fmSurfaceTee;
      case 4: return *Page().PolarForm;
      default: return *Page().fmContourPlot;
    }
  }

  // Every number field the plot type shows reads as a number by its own check's rules.
  void ExpectPlainNumbers(const std::string& where)
  {
    for (QLineEdit* edit : {Page().edFromX, Page().edToX, Page().edStepsX, Page().edFromY, Page().edToY,
                            Page().edStepsY, Page().edNumCont, Page().edExaggerate}) {
      if (edit->isVisibleTo(Page().tsGraph)) {
        EXPECT_EQ(plot::FindBadRealChar(edit->text()), 0)
            << where << ": " << edit->objectName().toStdString() << " shows " << edit->text().toStdString();
      }
    }
  }
};

// The stored plot type shown first, then f(x) chosen: in every notation OK opens the f(x) plot.
TEST_F(GraphicsPageNotationTest, FxPlotsAfterEveryStoredPlotTypeInEveryNotation)
{
  for (int notation = 0; notation < 4; ++notation) {
    for (int stored = 0; stored < 5; ++stored) {
      const std::string where = std::string(kNotations[notation]) + ", stored plot type " + std::to_string(stored);
      OpenWith(notation, stored);
      ShowGraphicsPage(QStringLiteral("sin(x)"));
      ExpectPlainNumbers(where);
      ChooseType(0);
      PressOkExpectingNoMessage(where);
      EXPECT_TRUE(Page().fmPlot2D->isVisible()) << where;
      Close();
    }
  }
}

// Each plot type in turn, in every notation and base: the fields the page fills itself read as numbers,
// and OK opens the plot; the exaggeration of a contour plot comes back as it was typed.
TEST_F(GraphicsPageNotationTest, EveryPlotTypePlotsInEveryNotationAndBase)
{
  for (int notation = 0; notation < 4; ++notation) {
    for (int base = 0; base < 3; ++base) {
      OpenWith(notation, 1);
      Calculate(QStringLiteral("1"));  // the base shows the line again: one with no x in it
      ClickRound(*window->rgBase->Button(base));
      ASSERT_EQ(window->rgBase->ItemIndex(), base);
      ShowGraphicsPage(QStringLiteral("sin(x)"));
      for (int type = 0; type < 5; ++type) {
        const std::string where = std::string(kNotations[notation]) + ", base " + std::to_string(base) +
                                  ", plot type " + std::to_string(type);
        ChooseType(type);
        Retype(*Page().edStepsX, QStringLiteral("12"));
        if (type >= 1 && type <= 3)
          Retype(*Page().edStepsY, QStringLiteral("12"));
        if (type == 1)
          Retype(*Page().edExaggerate, QStringLiteral("2.5"));
        ExpectPlainNumbers(where);
        PressOkExpectingNoMessage(where);
        EXPECT_TRUE(PlotWindowOf(type).isVisible()) << where;
        PlotWindowOf(type).hide();
      }
      // The page shown again with contours: the last exaggeration in the form its check reads.
      ChooseType(1);
      ShowGraphicsPage(QStringLiteral("sin(x)"));
      EXPECT_EQ(Page().edExaggerate->text().toStdString(), "2.5") << kNotations[notation] << ", base " << base;
      Close();
    }
  }
}

// A number field left empty or holding no number stops OK with its check's message, never in silence.
TEST_F(GraphicsPageNotationTest, ARefusedFieldIsAlwaysSaid)
{
  OpenWith(3, 1);
  ShowGraphicsPage(QStringLiteral("sin(x)"));
  struct Case {
    int type;
    QLineEdit* TGraphicsPage::*edit;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {0, &TGraphicsPage::edExaggerate, "", "Vertical exaggerate must be in the range [0 ... 1e+30]"},
      {0, &TGraphicsPage::edExaggerate, "-1", "Vertical exaggerate must be in the range [0 ... 1e+30]"},
      {0, &TGraphicsPage::edFromX, "", "Minimum X-coordinate must be in the range [-115425.2 ... 115425.2]"},
      {4, &TGraphicsPage::edToX, "", "Maximum X-coordinate must be in the range [-115425.2 ... 115425.2]"},
      {1, &TGraphicsPage::edFromY, "", "Minimum Y-coordinate must be in the range [-115425.2 ... 115425.2]"},
      {2, &TGraphicsPage::edToY, "", "Maximum Y-coordinate must be in the range [-115425.2 ... 115425.2]"},
      {1, &TGraphicsPage::edNumCont, "", " Number of Cntours must be in the range [1..1000]"},
      {3, &TGraphicsPage::edStepsY, "", "Number of Steps must be in the range [2..499]"},
  };
  for (const Case& c : cases) {
    ChooseType(c.type);
    QLineEdit& edit = *(Page().*c.edit);
    const QString kept = edit.text();
    Retype(edit, QString::fromLatin1(c.text));
    platform::ModalScript script(platform::testing::FailTest());
    script.ExpectMessage(QString::fromLatin1(c.message), platform::mrOk);
    Click(*Page().bbOK);
    EXPECT_EQ(script.StepsLeft(), 0) << c.message;
    EXPECT_FALSE(PlotWindowOf(c.type).isVisible()) << c.message;
    Retype(edit, kept);
  }
}

}  // namespace
}  // namespace app::testing
