/*
 * Tests the series gallery window: its tabs, the grid of live sample charts, highlighting,
 * resizing, paging, and choosing a sample with the keys or the mouse in add and change-kind modes.
 * The fixture registers the program's series kinds, creates a line series with two points on a
 * chart through a series owner, and frees both in its destructor. Tests that run the gallery
 * modally queue an Act on a ModalScript, which gets the gallery form once it is shown and drives
 * it. They then call ChangeSeriesKindFromGallery or AddSeriesFromGallery and check for zero
 * StepsLeft, which proves that the script ran.
 */
#include "chart/editor/SeriesGallery.h"
#include "chart/editor/gallery/GalleryPanel.h"
#include "chart/editor/gallery/GalleryWindow.h"
#include "chart/model/ChartSeries.h"
#include "chart/model/FunctionKinds.h"
#include "chart/model/SeriesCreation.h"
#include "chart/panel/CustomChart.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/BarSeries.h"
#include "chart/series/FastLineSeries.h"
#include "chart/series/LineSeries.h"
#include "chart/support/LibraryItems.h"
#include "platform/ModalRun.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <gtest/gtest.h>

namespace chart {
namespace series_gallery_test {

using platform::ModalScript;

// Collects the tab captions in tab-bar order.
QStringList TabTexts(const TTeeGallery& gallery)
{
  QStringList texts;
  const QTabBar& tabs = gallery.TabControl().Tabs();
  for (int i = 0; i < tabs.count(); ++i) texts << tabs.tabText(i);
  return texts;
}

// Joins the selected sample's title lines; gives an empty string when no sample is selected.
QString SelectedTitle(const TTeeGallery& gallery)
{
  const TCustomChart* chart = gallery.Panel().SelectedChart();
  return chart != nullptr ? chart->Title().Text().join(QString()) : QString();
}

// The program's kinds registered for the test and removed afterwards; a chart with one line series.
class SeriesGalleryTest : public ::testing::Test {
protected:
  SeriesGalleryTest()
  {
    RegisterChartSeriesKinds();
    chart_.resize(300, 200);
    // The line series is created through owner_, so owner_ frees it and any series that replaces
    // it.
    line_ = &CreateNewSeries(owner_, chart_, SeriesClassOf<TLineSeries>("TLineSeries"), {});
    line_->AddXY(0, 1);
    line_->AddXY(1, 3);
  }
  ~SeriesGalleryTest() override
  {
    while (owner_.Count() > 0) owner_.Free(owner_[0]);
    SeriesKindList().Clear();
  }

  // Sends a key to the focused sample, as the user presses it in the window.
  static void Key(TTeeGallery& gallery, int qtKey)
  {
    // A key goes to the selected sample, or to the gallery itself when no sample is selected.
    QWidget* target = gallery.Panel().SelectedChart();
    testing_support::PressKey(target != nullptr ? *target : static_cast<QWidget&>(gallery), qtKey);
  }

  TCustomChart chart_;
  TSeriesOwner owner_;
  TChartSeries* line_ = nullptr;
};

TEST_F(SeriesGalleryTest, StandardPageShowsElevenLiveSamplesInThreeByFour)
{
  TTeeGallery gallery;
  gallery.show();
  EXPECT_EQ(kGalleryCaption, gallery.windowTitle());
  EXPECT_EQ((QStringList{"Standard", "Functions", "Extended"}), TabTexts(gallery));
  const TTeeGalleryPanel& panel = gallery.Panel();
  EXPECT_EQ(3, panel.Rows());
  EXPECT_EQ(4, panel.Cols());
  // The Standard page holds 11 kinds, one short of the 12 cells in 3 rows of 4.
  ASSERT_EQ(11, panel.ChartCount());
  const QStringList titles{"Line", "Bar", "Horiz. Bar", "Area", "Point", "Pie",
                           "Fast Line", "Bubble", "Arrow", "Gantt", "Shape"};
  for (int i = 0; i < panel.ChartCount(); ++i) {
    const TCustomChart& sample = panel.Chart(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(QStringLiteral("TeeGalleryChart%1").arg(i), sample.objectName());
    EXPECT_EQ(titles[i], sample.Title().Text().join(QString()));
    ASSERT_GE(sample.SeriesList().Count(), 1);
    EXPECT_GT(sample.SeriesList()[0].Count(), 0) << "a live sample has points";
    EXPECT_EQ(platform::clRed, sample.SeriesList()[0].SeriesColor());
    EXPECT_EQ(crTeeHand, sample.CursorNumber());
    // Placed in column Tag mod 4, row Tag div 4.
    const int b = panel.BevelWidth();
    // For example, sample 6, Fast Line, lies in column 2 and row 1, at x = b + 2 * CellWidth and y
    // = b + CellHeight.
    EXPECT_EQ(b + (i % 4) * panel.CellWidth(), sample.x());
    EXPECT_EQ(b + (i / 4) * panel.CellHeight(), sample.y());
  }
  // Only the bar sample has a second series, and it is blue.
  EXPECT_EQ(2, panel.Chart(1).SeriesList().Count());
  EXPECT_EQ(platform::clBlue, panel.Chart(1).SeriesList()[1].SeriesColor());
  // No current series: the first sample is highlighted.
  EXPECT_EQ(&panel.Chart(0), panel.SelectedChart());
  // The highlight is a visible gradient with a raised outer bevel, which the plain samples lack.
  EXPECT_TRUE(panel.Chart(0).Gradient().Visible());
  EXPECT_EQ(TPanelBevel::bvRaised, panel.Chart(0).BevelOuter());
  EXPECT_FALSE(panel.Chart(1).Gradient().Visible());

  // On the screen: the highlighted sample shows its light yellow gradient, a plain one none; both show
  // their red first series. The bar sample's red series stands behind the blue one, whose random bars may
  // hide its front faces: a face in red or in its 3-D shade (top, side) counts.
  const QImage shown = gallery.grab().toImage();
  // The grabbed cell must be wide enough for the pixel scan to find the colours it looks for.
  ASSERT_GT(panel.Chart(0).width(), 40);
  for (int i : {0, 1}) {
    // The grab covers the whole gallery, so the sample's position is mapped from the panel into
    // gallery coordinates.
    const QRect cell(gallery.Panel().mapTo(&gallery, panel.Chart(i).pos()), panel.Chart(i).size());
    const QImage sample = shown.copy(cell);
    bool red = false;
    bool yellow = false;
    for (int y = 0; y < sample.height(); ++y)
      for (int x = 0; x < sample.width(); ++x) {
        const QColor c = sample.pixelColor(x, y);
        // Any red of 0x7F or more, with no green or blue, counts, so that darker 3-D shades of the
        // red series also match.
        red = red || (c.red() >= 0x7F && c.green() == 0 && c.blue() == 0);
        yellow = yellow || (c.red() > 0xF0 && c.green() > 0xF0 && c.blue() < 0xA0);
      }
    EXPECT_TRUE(red) << i;
    // Only sample 0, the highlighted one, may show the yellow gradient.
    EXPECT_EQ(i == 0, yellow) << i;
  }
}

TEST_F(SeriesGalleryTest, ResizingPlacesTheSamplesAgainAndAMaximizedWindowShowsAxisLabels)
{
  TTeeGallery gallery;
  gallery.resize(520, 400);
  gallery.show();
  TTeeGalleryPanel& panel = gallery.Panel();
  // At 520 by 400 the samples are small and their axis labels are off.
  EXPECT_FALSE(panel.Chart(0).LeftAxis().Labels());
  const int oldWidth = panel.Chart(3).width();
  gallery.showMaximized();
  QApplication::processEvents();
  EXPECT_TRUE(gallery.isMaximized());
  EXPECT_GT(panel.Chart(3).width(), oldWidth);
  const int b = panel.BevelWidth();
  // The cell width is the panel width less one bevel, divided by 4; a 1004-pixel panel with a
  // bevel of 4 gives cells of 250.
  EXPECT_EQ((panel.width() - b) / 4, panel.CellWidth());
  EXPECT_EQ((panel.height() - b) / 3, panel.CellHeight());
  // The last column's right edge must not pass the panel's inner edge.
  EXPECT_LE(panel.Chart(3).geometry().right() + 1, panel.width() - b) << "cut at the panel's edge";
  // Every sample that shows its axes (the pie shows none).
  for (int i = 0; i < panel.ChartCount(); ++i) {
    const bool axes = panel.Chart(i).AxisVisible();
    // Index 5 is the pie sample, the only one without axes.
    EXPECT_EQ(i != 5, axes) << i;
    EXPECT_EQ(axes, panel.Chart(i).LeftAxis().Labels()) << i;
    EXPECT_EQ(axes, panel.Chart(i).BottomAxis().Labels()) << i;
  }
}

TEST_F(SeriesGalleryTest, PageOfMoreThanTwelveKindsGrowsRowsAndSwitchingPagesFreesTheOldSamples)
{
  TTeeSeriesTypes kinds;
  for (int i = 0; i < 13; ++i)
    RegisterSeriesClass({QStringLiteral("TLine%1").arg(i), [] { return std::unique_ptr<TChartSeries>(new TLineSeries); }},
                        QStringLiteral("Kind %1").arg(i), "Many", 1, kinds);
  RegisterSeriesClass(SeriesClassOf<TBarSeries>("TBarSeries"), "Bar", "Standard", 1, kinds);
  TTeeGallery gallery(kinds);
  gallery.show();
  EXPECT_EQ((QStringList{"Standard", "Functions", "Many"}), TabTexts(gallery));
  ASSERT_EQ(1, gallery.Panel().ChartCount());
  // The QPointer becomes null when the sample widget is deleted, which shows whether the page
  // switch freed it.
  QPointer<TCustomChart> old = &gallery.Panel().Chart(0);

  gallery.TabControl().Tabs().setCurrentIndex(2);
  EXPECT_TRUE(old.isNull()) << "the old page's sample is freed";
  EXPECT_EQ(13, gallery.Panel().ChartCount());
  // Thirteen samples overflow 12 cells, so a fourth row is added; sample 12 lies in row 12 / 4 =
  // 3.
  EXPECT_EQ(4, gallery.Panel().Rows());
  EXPECT_EQ(4, gallery.Panel().Cols());
  const int b = gallery.Panel().BevelWidth();
  EXPECT_EQ(b + 3 * gallery.Panel().CellHeight(), gallery.Panel().Chart(12).y());
}

TEST_F(SeriesGalleryTest, ChangeModeHidesFunctionsPreselectsTheKindAndDisablesKindsThatCannotCopy)
{
  auto* bar = &CreateNewSeries(owner_, chart_, SeriesClassOf<TBarSeries>("TBarSeries"), {});
  TTeeGallery gallery;
  // With the bar series as the current series, the Bar sample is selected when the window shows.
  gallery.Panel().SetCurrentSeries(bar);
  gallery.HideFunctions();
  gallery.show();
  EXPECT_EQ((QStringList{"Standard", "Extended"}), TabTexts(gallery));
  const TTeeGalleryPanel& panel = gallery.Panel();
  EXPECT_EQ("Bar", SelectedTitle(gallery));
  // Bubble, arrow, Gantt and shape take points only from their own family.
  for (int i = 0; i < panel.ChartCount(); ++i) {
    SCOPED_TRACE(i);
    // Samples 0 to 6 are enabled; Bubble, Arrow, Gantt and Shape (7 to 10) are not.
    const bool enabled = i < 7;
    EXPECT_EQ(enabled, panel.IsChartEnabled(panel.Chart(i)));
    EXPECT_EQ(enabled ? crTeeHand : platform::crNoDrop, panel.Chart(i).CursorNumber());
    // The original cursor matches the current one, so leaving a disabled sample does not restore
    // the hand cursor.
    EXPECT_EQ(enabled ? crTeeHand : platform::crNoDrop, panel.Chart(i).OriginalCursor());
  }
  // A disabled sample's title is drawn in gray; sample 8 is Arrow.
  EXPECT_EQ(platform::clGray, panel.Chart(8).Title().Font().Color());
}

TEST_F(SeriesGalleryTest, ArrowsStayInsideTheGridSkipDisabledSamplesAndEnterChooses)
{
  // From Line (0): Right x3 to Area (3), Right stays, Down meets the disabled Bubble (7) and stays,
  // Left to Horiz. Bar (2), Down to Fast Line (6), Enter chooses it.
  ModalScript script;
  QStringList seen;
  // The action runs once the gallery is shown modally, and each step records the selected title.
  script.Act([&](platform::Form& form) {
    auto& gallery = dynamic_cast<TTeeGallery&>(form);
    seen << SelectedTitle(gallery);
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) Key(gallery, key);
    seen << SelectedTitle(gallery);
    Key(gallery, Qt::Key_Right);
    seen << SelectedTitle(gallery);
    Key(gallery, Qt::Key_Down);
    seen << SelectedTitle(gallery);
    Key(gallery, Qt::Key_Up);
    seen << SelectedTitle(gallery);
    Key(gallery, Qt::Key_Left);
    Key(gallery, Qt::Key_Down);
    seen << SelectedTitle(gallery);
    Key(gallery, Qt::Key_Return);
  });
  TChartSeries* series = line_;
  // The series is passed by reference and replaced with one of the chosen kind.
  ChangeSeriesKindFromGallery(owner_, series);
  EXPECT_EQ(0, script.StepsLeft());
  EXPECT_EQ((QStringList{"Line", "Area", "Area", "Area", "Area", "Fast Line"}), seen);
  ASSERT_NE(nullptr, series);
  EXPECT_NE(nullptr, dynamic_cast<TFastLineSeries*>(series));
  EXPECT_EQ(1, owner_.Count()) << "the old series is replaced";
  // The new series takes over the line's two points and its chart.
  EXPECT_EQ(2, series->Count());
  EXPECT_EQ(&chart_, series->ParentChart());
}

TEST_F(SeriesGalleryTest, AClickSelectsAnEnabledSampleAndADoubleClickChoosesIt)
{
  // Change mode for the line series: a click on Pie (5) selects it, a click on the disabled Gantt
  // (9) does not, a double click on Bar (1) chooses Bar.
  ModalScript script;
  QStringList seen;
  script.Act([&](platform::Form& form) {
    auto& gallery = dynamic_cast<TTeeGallery&>(form);
    TTeeGalleryPanel& panel = gallery.Panel();
    testing_support::Click(panel.Chart(5));
    seen << SelectedTitle(gallery);
    testing_support::Click(panel.Chart(9));
    seen << SelectedTitle(gallery);
    // Press, double click and release all fall at the middle of the Bar sample, as a real double
    // click would.
    const QPointF middle(panel.Chart(1).width() / 2.0, panel.Chart(1).height() / 2.0);
    testing_support::ClickAt(panel.Chart(1), middle);
    testing_support::SendMouse(panel.Chart(1), QEvent::MouseButtonDblClick, middle, Qt::LeftButton, Qt::LeftButton);
    testing_support::ReleaseAt(panel.Chart(1), middle);
  });
  TChartSeries* series = line_;
  ChangeSeriesKindFromGallery(owner_, series);
  EXPECT_EQ(0, script.StepsLeft());
  // The click on disabled Gantt leaves Pie selected.
  EXPECT_EQ((QStringList{"Pie", "Pie"}), seen);
  EXPECT_NE(nullptr, dynamic_cast<TBarSeries*>(series));
}

TEST_F(SeriesGalleryTest, ChoosingTheSameKindInChangeModeChangesNothing)
{
  ModalScript script;
  // OK with the preselected Line sample chooses the kind the series already has.
  script.Act([](platform::Form& form) { dynamic_cast<TTeeGallery&>(form).BOk().click(); });
  TChartSeries* series = line_;
  ChangeSeriesKindFromGallery(owner_, series);
  EXPECT_EQ(0, script.StepsLeft());
  EXPECT_EQ(line_, series);
  EXPECT_EQ(1, owner_.Count());
  EXPECT_EQ(1, chart_.SeriesList().Count());
}

TEST_F(SeriesGalleryTest, ThreeDSwitchAndCancel)
{
  struct Case {
    bool untick;
    platform::TModalResult answer;
    bool chartView3D;  // afterwards
    bool added;
  };
  // Untick and cancel leaves the chart 3-D and adds nothing; untick and OK makes it 2-D and adds;
  // keep and OK leaves it 3-D and adds.
  for (const Case& c : {Case{true, platform::mrCancel, true, false}, Case{true, platform::mrOk, false, true},
                        Case{false, platform::mrOk, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.untick << " " << c.answer);
    chart_.SetView3D(true);
    std::vector<int> margins;
    std::vector<bool> views;
    ModalScript script;
    script.Act([&](platform::Form& form) {
      auto& gallery = dynamic_cast<TTeeGallery&>(form);
      EXPECT_TRUE(gallery.CB3D().isChecked());
      // Unticking the box turns every sample to 2-D, with a left margin of 6 instead of 2, as
      // checked below.
      if (c.untick) gallery.CB3D().click();
      const TTeeGalleryPanel& panel = gallery.Panel();
      for (int i = 0; i < panel.ChartCount(); ++i) {
        margins.push_back(panel.Chart(i).MarginLeft());
        views.push_back(panel.Chart(i).View3D());
      }
      (c.answer == platform::mrOk ? gallery.BOk() : gallery.BCancel()).click();
    });
    // Passing nullptr as the current series lets the default Line sample be chosen; the call
    // returns nullptr when cancelled.
    TChartSeries* added = AddSeriesFromGallery(owner_, nullptr, chart_, true);
    EXPECT_EQ(c.added, added != nullptr);
    EXPECT_EQ(c.chartView3D, chart_.View3D());
    ASSERT_EQ(11u, margins.size());
    for (std::size_t i = 0; i < margins.size(); ++i) {
      EXPECT_EQ(c.untick ? 6 : 2, margins[i]);
      EXPECT_EQ(!c.untick, views[i]);
    }
    if (added != nullptr) {
      EXPECT_NE(nullptr, dynamic_cast<TLineSeries*>(added));
      // The added series is freed so that each case starts with only the fixture's line.
      owner_.Free(*added);
    }
  }
}

TEST_F(SeriesGalleryTest, AFunctionSampleAddsALineWithThatFunction)
{
  ModalScript script;
  script.Act([](platform::Form& form) {
    auto& gallery = dynamic_cast<TTeeGallery&>(form);
    // Tab 1 is the Functions page, where each sample stands for a function kind.
    gallery.TabControl().Tabs().setCurrentIndex(1);
    ASSERT_GT(gallery.Panel().ChartCount(), 1);
    gallery.Panel().SelectChart(gallery.Panel().Chart(1));
    gallery.BOk().click();
  });
  TChartSeries* added = AddSeriesFromGallery(owner_, line_, chart_, true);
  ASSERT_NE(nullptr, added);
  EXPECT_NE(nullptr, dynamic_cast<TLineSeries*>(added));
  ASSERT_NE(nullptr, added->SeriesFunction());
  // The added line's function class must match the function class of registry entry 1.
  EXPECT_EQ(SeriesKindList()[1].FunctionKindClass, FunctionClassOf(*added->SeriesFunction()));
  // The new series is added beside the existing line, not in its place.
  EXPECT_EQ(2, chart_.SeriesList().Count());
}

TEST_F(SeriesGalleryTest, KindDescriptionComesFromTheRegistry)
{
  EXPECT_EQ("Line", SeriesKindDescription(*line_));
  TBarSeries bar;
  // The description also comes from the registry for a bar series that is on no chart.
  EXPECT_EQ("Bar", SeriesKindDescription(bar));
}

}  // namespace series_gallery_test
}  // namespace chart
