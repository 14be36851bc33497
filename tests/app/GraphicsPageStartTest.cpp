// The Graphics page at the start: its handlers are safe from the moment the page is made, and while the
// main window loads its settings a handler that only mirrors a setting leaves the setting as read.

#include "MainWindowFixture.h"

#include "app/pages/GraphicsPage.h"
#include "platform/TextFile.h"
#include "tests/platform/ScriptReporter.h"

#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <stdexcept>

namespace app::testing {
namespace {

TEST_F(MainWindowTest, TheGraphicsPageHandlersAreSafeFromTheMomentThePageIsMade)
{
  Open();
  window->Edit1->setText(QStringLiteral("x^2"));
  // A page made and not yet touched by the main window: no settings read into it, nothing wired, no
  // tab holding its sheet (the sheet goes after the page, as the window's tabs go after its pages).
  std::unique_ptr<QWidget> sheet;
  TGraphicsPage page(*window);
  sheet.reset(page.tsGraph);
  platform::ModalScript script(platform::testing::FailTest());  // a box from a handler fails the test
  try {
    page.PrepareGraphicsPage();
    for (int type = 0; type < int(page.rgPlot->Items().size()); ++type) {
      page.rgPlot->Button(type)->click();
      page.rgPlotClick();
      for (QLineEdit* edit : page.tsGraph->findChildren<QLineEdit*>())
        Retype(*edit, QStringLiteral("7"));
      page.Edit1Change();
    }
  } catch (const std::exception& error) {
    ADD_FAILURE() << "a handler of the new page threw: " << error.what();
  }
  EXPECT_EQ(page.rgPlot->ItemIndex(), 4);
  EXPECT_EQ(page.StepsX[4], 7);  // the typed steps follow the plot type once the window has loaded
}

TEST_F(MainWindowTest, WhileTheWindowLoadsTheGraphicsPageMirrorsNoSetting)
{
  Open();
  TGraphicsPage& page = window->Graphics();
  const auto stepsX = page.StepsX;
  const std::string title = page.edTitle->text().toStdString();
  const std::string legend = page.edLegend->text().toStdString();
  window->Loading = true;
  Retype(*page.edStepsX, QStringLiteral("123"));
  window->Edit1->setText(QStringLiteral("sin(x)"));
  window->Loading = false;
  EXPECT_EQ(page.StepsX, stepsX);
  EXPECT_EQ(page.edTitle->text().toStdString(), title);
  EXPECT_EQ(page.edLegend->text().toStdString(), legend);
}

// The range checks start from the texts the settings file gave: a range that reads as no number is
// cleared, and a bad key typed brings back the text read, not the page's first text.
TEST_F(MainWindowTest, TheGraphicsRangesAreCheckedAsTheSettingsFileGaveThem)
{
  platform::WriteTextLines(File("Vexal.INI"), {"[Graphics]", "Xx min=-5", "Yx min=abc", "Plot Type=1", "StepY1=30"});
  Open();
  TGraphicsPage& page = window->Graphics();
  EXPECT_EQ(page.edFromX->text().toStdString(), "-5");
  EXPECT_EQ(page.edToX->text().toStdString(), "");
  EXPECT_EQ(page.edStepsY->text().toStdString(), "30");
  page.edFromX->setFocus();
  page.edFromX->end(false);
  testing_support::TypeText(*page.edFromX, QStringLiteral("q"));
  EXPECT_EQ(page.edFromX->text().toStdString(), "-5");
}

}  // namespace
}  // namespace app::testing
