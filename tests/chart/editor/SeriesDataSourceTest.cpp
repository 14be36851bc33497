// The series page's "Data Source" tab driven through its controls: the style shown and chosen, the
// function list, moving sources, applying on leaving, on switching series and on closing, and cycles.

#include "tests/chart/editor/SeriesPageFixture.h"

#include "chart/model/FunctionKinds.h"
#include "chart/model/TeeFunction.h"
#include "chart/support/Messages.h"

#include <QPushButton>

namespace chart::testing {
namespace {

TEST_F(SeriesPageTest, DataSourceStyleFollowsPointsSourcesAndFunction)
{
  // line3 gets a source, bar gets a function with no source, and line2 loses its points. line1
  // keeps its own points and has neither.
  line3.SetDataSource(&line1);
  bar.SetFunction(CreateFunction({QStringLiteral("TAverageTeeFunction")}));
  line2.Clear();
  struct Case {
    TChartSeries* Series;
    const char* Style;
    bool FunctionTab;
  };
  const Case cases[] = {
      {&line1, "Random Values", false},  // points, no source
      {&line2, "No Data", false},        // no points
      {&line3, "Function", true},        // a source
      {&bar, "Function", true},          // a function, no source
  };
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Style);
    // Switching series keeps the Data Source tab as the active page.
    ChooseSeries(*c.Series);
    ASSERT_EQ(page->PageSeries()->ActivePage(), page->TabDataSource());
    EXPECT_EQ(Source().CBDataSourcestyle()->currentText(), QString::fromLatin1(c.Style));
    EXPECT_EQ(Source().PCData()->isVisible(), c.FunctionTab);
  }
  // These checks read the last case, bar: no sources listed, Average chosen and Edit enabled.
  EXPECT_EQ(Texts(*Source().LBSelectedSeries()), QStringList());
  EXPECT_EQ(Source().CBFunctions()->currentText(), QStringLiteral("Average"));
  EXPECT_TRUE(Source().BEditFunc()->isEnabled());
}

TEST_F(SeriesPageTest, FunctionListShowsCopyThenTheKindsInReverseRegistrationOrder)
{
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  EXPECT_TRUE(Source().PCData()->isVisible());
  EXPECT_EQ(Texts(*Source().CBFunctions()),
            QStringList({"Copy", "Average", "Low", "High", "Divide", "Multiply", "Subtract", "Add"}));
  EXPECT_EQ(Source().CBFunctions()->currentText(), QStringLiteral("Copy"));
  // Edit stays disabled while Copy is chosen.
  EXPECT_FALSE(Source().BEditFunc()->isEnabled());
  // The candidates: every other series of the chart, none selected; nothing applied yet.
  EXPECT_EQ(Texts(*Source().LBAvailSeries()), QStringList({"Line2", "Line3", "Bar1"}));
  // Both move-left buttons are disabled while the selected list is empty.
  EXPECT_FALSE(Source().BLeftOne()->isEnabled());
  EXPECT_FALSE(Source().BLeftAll()->isEnabled());
  // Choosing the Function style alone applies nothing: line1 keeps its 5 points and has no source.
  EXPECT_TRUE(line1.DataSources().empty());
  EXPECT_EQ(line1.Count(), 5);
}

TEST_F(SeriesPageTest, RandomValuesReplacesThePointsAndDropsTheFunction)
{
  line1.SetDataSource(&line2);
  line1.SetFunction(CreateFunction({QStringLiteral("THighTeeFunction")}));
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  // Random Values unlinks the source on both sides, drops the function and refills the series with
  // NumSampleValues points.
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Random Values"));
  EXPECT_TRUE(line1.DataSources().empty());
  EXPECT_TRUE(line2.LinkedSeries().empty());
  EXPECT_EQ(line1.SeriesFunction(), nullptr);
  EXPECT_EQ(line1.Count(), line1.NumSampleValues());
  EXPECT_FALSE(Source().PCData()->isVisible());

  // No Data empties the series.
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("No Data"));
  EXPECT_EQ(line1.Count(), 0);
}

TEST_F(SeriesPageTest, MovedSourcesAndFunctionApplyOnLeavingWithYes)
{
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  // A double-click moves one row across. BRightOne moves the selected rows. The selected list
  // keeps the order of the moves, so Line3 comes before Line2.
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line3"));
  Source().LBAvailSeries()->item(0)->setSelected(true);  // Line2
  Click(*Source().BRightOne());
  EXPECT_EQ(Texts(*Source().LBSelectedSeries()), QStringList({"Line3", "Line2"}));
  EXPECT_EQ(Texts(*Source().LBAvailSeries()), QStringList({"Bar1"}));
  ChooseText(*Source().CBFunctions(), QStringLiteral("Average"));
  // The move and the function choice are only pending. The series is untouched until the tab is
  // left.
  EXPECT_TRUE(Source().FunctionChanged());
  EXPECT_TRUE(line1.DataSources().empty());

  {
    platform::ModalScript script(FailOnUnexpectedModal);
    // Leaving the tab asks "Apply Changes?". Yes applies the sources in listed order, links each
    // source back to line1 and names the new function TeeFunction1.
    script.ExpectMessage(QStringLiteral("Apply Changes?"), platform::mrYes);
    EXPECT_TRUE(ClickTab(*page->TabMarks()));
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(line1.DataSources(), (std::vector<TChartSeries*>{&line3, &line2}));
  EXPECT_EQ(line3.LinkedSeries(), std::vector<TChartSeries*>{&line1});
  ASSERT_NE(line1.SeriesFunction(), nullptr);
  EXPECT_EQ(FunctionClassOf(*line1.SeriesFunction()).ClassName, QStringLiteral("TAverageTeeFunction"));
  EXPECT_EQ(line1.SeriesFunction()->Name(), QStringLiteral("TeeFunction1"));
  EXPECT_FALSE(Source().FunctionChanged());

  // Everything moved back with "Copy": no source, no function.
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  // BLeftAll empties the selected list, which disables the left buttons and enables BRightAll.
  Click(*Source().BLeftAll());
  EXPECT_FALSE(Source().BLeftOne()->isEnabled());
  EXPECT_TRUE(Source().BRightAll()->isEnabled());
  ChooseText(*Source().CBFunctions(), QStringLiteral("Copy"));
  {
    platform::ModalScript script(FailOnUnexpectedModal);
    script.ExpectMessage(QStringLiteral("Apply Changes?"), platform::mrYes);
    // Applying Copy with no sources removes both the source and the function.
    EXPECT_TRUE(ClickTab(*page->TheTabSheet()));
  }
  EXPECT_TRUE(line1.DataSources().empty());
  EXPECT_TRUE(line3.LinkedSeries().empty());
  EXPECT_EQ(line1.SeriesFunction(), nullptr);
}

// Line2 / Line3 (Y = 10 i + 1 over Y = 10 i): the point where Line3 is 0 is left out, and applying
// says so as the plot's own quotient does.
TEST_F(SeriesPageTest, DivideLeavesOutAZeroDivisorAndWarnsWithTheCount)
{
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line3"));
  ChooseText(*Source().CBFunctions(), QStringLiteral("Divide"));
  {
    platform::ModalScript script(FailOnUnexpectedModal);
    // The messages are answered in order: first the apply prompt, then the division-by-zero
    // notice. Only 4 of the 5 points survive, starting at X = 1 with 11/10 and ending with 41/40.
    script.ExpectMessage(QStringLiteral("Apply Changes?"), platform::mrYes)
        .ExpectMessage(QStringLiteral("Devision by zero. Point ignored."), platform::mrOk);
    EXPECT_TRUE(ClickTab(*page->TabGeneral()));
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  ASSERT_EQ(line1.Count(), 4);
  EXPECT_EQ(line1.XValues().GetValue(0), 1);
  EXPECT_DOUBLE_EQ(line1.YValues().GetValue(0), 11.0 / 10);
  EXPECT_DOUBLE_EQ(line1.YValues().GetValue(3), 41.0 / 40);
}

TEST_F(SeriesPageTest, CopyTakesTheSourcesPoints)
{
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
  platform::ModalScript script(FailOnUnexpectedModal);
  script.ExpectMessage(QStringLiteral("Apply Changes?"), platform::mrYes);
  ASSERT_TRUE(ClickTab(*page->TabGeneral()));
  // Copy gives line1 line2's 5 points, the last being 41, and creates no function object.
  ASSERT_EQ(line1.Count(), 5);
  EXPECT_EQ(line1.YValues().GetValue(4), 41);
  EXPECT_EQ(line1.SeriesFunction(), nullptr);
}

TEST_F(SeriesPageTest, LeavingWithAPendingChangeAsksAndFollowsTheAnswer)
{
  struct Case {
    const char* Name;
    platform::TModalResult Answer;
    bool Leaves, StillPending, Applied;
  };
  const Case cases[] = {
      {"Yes", platform::mrYes, true, false, true},
      {"No", platform::mrNo, true, false, false},
      {"Cancel", platform::mrCancel, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each pass unlinks line1 and reopens the page so that the same change is pending again.
    line1.SetDataSource(nullptr);
    Open(line1);
    ASSERT_TRUE(ClickTab(*page->TabDataSource()));
    ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
    DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
    platform::ModalScript script(FailOnUnexpectedModal);
    script.ExpectMessage(QStringLiteral("Apply Changes?"), c.Answer);
    // ClickTab reports whether the tab changed. Cancel stays on the tab with the change still
    // pending. No leaves the tab and drops the change unapplied.
    EXPECT_EQ(ClickTab(*page->TabGeneral()), c.Leaves);
    EXPECT_EQ(Source().FunctionChanged(), c.StillPending);
    EXPECT_EQ(line1.DataSource() == &line2, c.Applied);
  }
  // Without a pending change nothing is asked.
  line1.SetDataSource(nullptr);
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  platform::ModalScript none(FailOnUnexpectedModal);
  EXPECT_TRUE(ClickTab(*page->TabMarks()));
  // With nothing pending, CanLeave is true.
  EXPECT_TRUE(page->CanLeave());
}

TEST_F(SeriesPageTest, CircularSourceIsShownAndTheChangeStaysPending)
{
  // line2 takes from line3 and line3 takes from line1, so line1 taking from line2 would close a
  // loop.
  line2.SetDataSource(&line3);
  line3.SetDataSource(&line1);
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Bar1"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
  {
    platform::ModalScript script(FailOnUnexpectedModal);
    script.ExpectMessage(QStringLiteral("Apply Changes?"), platform::mrYes)
        .ExpectMessage(QString::fromLatin1(msg::CircularSource), platform::mrOk);
    // Once the circular-source message is shown, nothing is applied, not even Bar1, and the page
    // stays on the Data Source tab with the change still pending.
    EXPECT_FALSE(ClickTab(*page->TabGeneral()));
    EXPECT_EQ(script.StepsLeft(), 0);
  }
  EXPECT_EQ(page->PageSeries()->ActivePage(), page->TabDataSource());
  EXPECT_TRUE(Source().FunctionChanged());
  EXPECT_TRUE(line1.DataSources().empty());
  EXPECT_TRUE(bar.LinkedSeries().empty());
  EXPECT_EQ(line1.Count(), 5);

  // Taking the circular one back lets the rest apply.
  DoubleClickRow(*Source().LBSelectedSeries(), QStringLiteral("Line2"));
  platform::ModalScript script(FailOnUnexpectedModal);
  script.ExpectMessage(QStringLiteral("Apply Changes?"), platform::mrYes);
  EXPECT_TRUE(ClickTab(*page->TabGeneral()));
  EXPECT_EQ(line1.DataSources(), std::vector<TChartSeries*>{&bar});
}

TEST_F(SeriesPageTest, SwitchingSeriesAndClosingApplyPendingChangesWithoutAsking)
{
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
  ChooseText(*Source().CBFunctions(), QStringLiteral("High"));
  // Switching series and closing must apply without any message box, so this script fails on any
  // modal.
  platform::ModalScript none(FailOnUnexpectedModal);
  ChooseSeries(line3);
  EXPECT_EQ(line1.DataSource(), &line2);
  ASSERT_NE(line1.SeriesFunction(), nullptr);
  EXPECT_EQ(FunctionClassOf(*line1.SeriesFunction()).ClassName, QStringLiteral("THighTeeFunction"));
  // The page now edits line3, with nothing pending.
  EXPECT_EQ(page->Series(), &line3);
  EXPECT_FALSE(Source().FunctionChanged());

  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Bar1"));
  // CloseQuery applies line3's pending Bar1 source without asking.
  page->CloseQuery();
  EXPECT_EQ(line3.DataSource(), &bar);
  EXPECT_FALSE(Source().FunctionChanged());
}

TEST_F(SeriesPageTest, PendingSourceThatLeftTheChartIsSkipped)
{
  auto doomed = std::make_unique<TLineSeries>();
  doomed->SetName(QStringLiteral("Doomed"));
  chart->AddSeries(*doomed);
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Doomed"));
  DoubleClickRow(*Source().LBAvailSeries(), QStringLiteral("Line2"));
  // The series leaves the chart and is deleted while it is still listed as pending. Applying then
  // links only Line2.
  chart->RemoveSeries(*doomed);
  doomed.reset();
  page->CloseQuery();
  EXPECT_EQ(line1.DataSources(), std::vector<TChartSeries*>{&line2});
}

TEST_F(SeriesPageTest, NewFunctionsTakeTheFirstFreeName)
{
  line2.SetFunction(CreateFunction({QStringLiteral("TAddTeeFunction")}));
  // TeeFunction1 is taken by line2's function and TeeFunction2 by line3's series name, so both
  // count as used and the new function gets TeeFunction3.
  line2.SeriesFunction()->SetName(QStringLiteral("TeeFunction1"));
  line3.SetName(QStringLiteral("TeeFunction2"));
  Open(line1);
  ASSERT_TRUE(ClickTab(*page->TabDataSource()));
  ChooseText(*Source().CBDataSourcestyle(), QStringLiteral("Function"));
  ChooseText(*Source().CBFunctions(), QStringLiteral("Low"));
  page->CloseQuery();
  ASSERT_NE(line1.SeriesFunction(), nullptr);
  EXPECT_EQ(line1.SeriesFunction()->Name(), QStringLiteral("TeeFunction3"));
}

}  // namespace
}  // namespace chart::testing
