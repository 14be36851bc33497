/*
 * Tests the helpers that create, clone and change the kind of series owned by a TSeriesOwner on a
 * test chart. The fixture registers the line, bar and point kinds and the Average function in one
 * kinds list, and only registered classes can be cloned or switched to. New series and their
 * functions take the first free number in their names, and a freed name is used again. A kind
 * change replaces the series object, while its name, chart position, function, sources and
 * dependent series carry over.
 */
#include "ChartDouble.h"

#include "chart/model/FunctionKinds.h"
#include "chart/model/SeriesCreation.h"
#include "chart/series/BarSeries.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PointSeries.h"
#include "tests/chart/model/ListValues.h"

#include <gtest/gtest.h>

namespace chart {
namespace series_creation_test {

using testing::TTestChart;

using testing::ListValues;

class SeriesCreationTest : public ::testing::Test {
protected:
  SeriesCreationTest()
  {
    RegisterSeriesClass(line_, "Line", "Standard", 2, kinds_);
    RegisterSeriesClass(bar_, "Bar", "Standard", 2, kinds_);
    RegisterSeriesClass(point_, "Point", "Standard", 2, kinds_);
    RegisterBasicFunction({"TAverageTeeFunction"}, "Average", kinds_);
  }
  // Always freeing the series at index 0 until Count reaches 0 keeps each call's index valid while
  // the list shrinks.
  ~SeriesCreationTest() override
  {
    // The owner's series leave the chart before it goes.
    while (owner_.Count() > 0) owner_.Free(owner_[0]);
  }

  TTestChart chart_;
  TSeriesOwner owner_;
  TTeeSeriesTypes kinds_;
  const TSeriesClass line_ = SeriesClassOf<TLineSeries>("TLineSeries");
  const TSeriesClass bar_ = SeriesClassOf<TBarSeries>("TBarSeries");
  const TSeriesClass point_ = SeriesClassOf<TPointSeries>("TPointSeries");
};

TEST_F(SeriesCreationTest, NewSeriesTakeTheFirstFreeNames)
{
  TChartSeries& first = CreateNewSeries(owner_, chart_, line_, {});
  // The Average function is created by class name and numbered on its own, TeeFunction1 then
  // TeeFunction2, across series.
  TChartSeries& second = CreateNewSeries(owner_, chart_, bar_, {"TAverageTeeFunction"});
  TChartSeries& third = CreateNewSeries(owner_, chart_, line_, {"TAverageTeeFunction"});
  EXPECT_EQ(first.Name(), "Series1");
  EXPECT_EQ(second.Name(), "Series2");
  ASSERT_NE(second.SeriesFunction(), nullptr);
  EXPECT_NE(dynamic_cast<TAverageTeeFunction*>(second.SeriesFunction()), nullptr);
  EXPECT_EQ(second.SeriesFunction()->Name(), "TeeFunction1");
  EXPECT_EQ(third.SeriesFunction()->Name(), "TeeFunction2");
  EXPECT_EQ(first.SeriesFunction(), nullptr);
  EXPECT_NE(dynamic_cast<TBarSeries*>(&second), nullptr);
  EXPECT_EQ(chart_.SeriesList().Count(), 3);
  // A freed name is taken again.
  owner_.Free(first);
  EXPECT_EQ(CreateNewSeries(owner_, chart_, point_, {}).Name(), "Series1");
}

TEST_F(SeriesCreationTest, ACloneCopiesTheValuesOrTheSources)
{
  TChartSeries& source = CreateNewSeries(owner_, chart_, line_, {});
  for (double y : {3, 1, 4}) source.Add(y);
  source.SetTitle("Prices");
  // The clone gets the source's class, the next free name, its title and its points.
  TChartSeries* clone = CloneSeries(owner_, source, kinds_);
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(dynamic_cast<TLineSeries*>(clone), nullptr);
  EXPECT_EQ(clone->Name(), "Series2");
  EXPECT_EQ(clone->Title(), "Prices");
  EXPECT_EQ(ListValues(clone->YValues()), (std::vector<double>{3, 1, 4}));

  TChartSeries& mean = CreateNewSeries(owner_, chart_, bar_, {"TAverageTeeFunction"});
  // Average with period 2 over 3, 1, 4 gives one point, (3 + 1) / 2 = 2; the lone 4 makes no
  // second point.
  mean.SeriesFunction()->SetPeriod(2);
  mean.SetDataSource(&source);
  TChartSeries* meanClone = CloneSeries(owner_, mean, kinds_);
  ASSERT_NE(meanClone, nullptr);
  // Each keeps its own function; the clone computes from the same source.
  ASSERT_NE(meanClone->SeriesFunction(), nullptr);
  EXPECT_NE(meanClone->SeriesFunction(), mean.SeriesFunction());
  EXPECT_EQ(meanClone->SeriesFunction()->Period(), 2);
  EXPECT_EQ(meanClone->DataSources(), std::vector<TChartSeries*>{&source});
  EXPECT_EQ(ListValues(meanClone->YValues()), (std::vector<double>{2}));
  source.Add(5);
  source.RefreshSeries();
  // Once 5 is added and the source refreshed, 4 and 5 form the second pair: 4.5.
  EXPECT_EQ(ListValues(meanClone->YValues()), (std::vector<double>{2, 4.5}));

  // A kind the list does not know is not cloned.
  TChartSeries plain;
  plain.SetParentChart(&chart_);
  // TChartSeries itself is not in kinds_, so CloneSeries returns null.
  EXPECT_EQ(CloneSeries(owner_, plain, kinds_), nullptr);
}

TEST_F(SeriesCreationTest, ChangingTheKindKeepsNameEventsSourcesAndPlace)
{
  TChartSeries& source = CreateNewSeries(owner_, chart_, point_, {});
  for (double y : {1, 2, 3}) source.Add(y);
  TChartSeries* series = &CreateNewSeries(owner_, chart_, line_, {"TAverageTeeFunction"});
  series->SetDataSource(&source);
  TChartSeries& user = CreateNewSeries(owner_, chart_, point_, {});
  user.SetDataSource(series);
  int added = 0;
  series->OnAfterAdd = [&added](TChartSeries&, int) { ++added; };
  TTeeFunction* function = series->SeriesFunction();

  TChartSeries* before = series;
  // ChangeSeriesKind replaces the object and updates the caller's pointer in place.
  ChangeSeriesKind(owner_, series, bar_, kinds_);
  ASSERT_NE(series, before);
  EXPECT_NE(dynamic_cast<TBarSeries*>(series), nullptr);
  EXPECT_EQ(series->Name(), "Series2");
  // The new object keeps the old one's position 1 in the chart, and the old one is freed, so both
  // counts stay at 3.
  EXPECT_EQ(chart_.SeriesList().IndexOf(*series), 1);
  EXPECT_EQ(chart_.SeriesList().Count(), 3);
  EXPECT_EQ(owner_.Count(), 3);
  EXPECT_EQ(series->SeriesFunction(), function);
  EXPECT_EQ(series->DataSources(), std::vector<TChartSeries*>{&source});
  EXPECT_EQ(user.DataSources(), std::vector<TChartSeries*>{series});
  // The bar shows the average as one point; the series taking its points follows.
  EXPECT_EQ(ListValues(series->YValues()), (std::vector<double>{2}));
  EXPECT_EQ(ListValues(user.YValues()), (std::vector<double>{2}));
  added = 0;
  // Changing source point 0 to 4 makes the average (4 + 2 + 3) / 3 = 3. It reaches user through
  // the new bar, and OnAfterAdd fires once on the new series.
  source.YValues().SetValue(0, 4);
  EXPECT_EQ(ListValues(user.YValues()), (std::vector<double>{3}));
  EXPECT_EQ(added, 1);

  // The same class again changes nothing.
  before = series;
  ChangeSeriesKind(owner_, series, bar_, kinds_);
  EXPECT_EQ(series, before);
  // The handler refers to the local added, which ends with the test body, while the series lives
  // on in owner_ until the fixture is destroyed.
  series->OnAfterAdd = nullptr;
}

}  // namespace series_creation_test
}  // namespace chart
