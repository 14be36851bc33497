/*
 * Lays out a grid of small sample charts, one per series kind, lets the user pick one and reports
 * the choice. CreateChart builds each sample with its series and appends it, so a chart's index in
 * samples_ is its tag and its grid cell. PlaceChart and PlaceCharts turn tags into geometry from
 * the cell size. selected_ names the chosen chart, which ShowSelected highlights while
 * unhighlighting the others. Mouse events through eventFilter and arrow keys through NavigationKey
 * move the selection, and Enter or a double click fires OnSelectedChart. Disabled samples are
 * drawn in grey and can be neither clicked nor reached by keys.
 */
#include "chart/editor/gallery/GalleryPanel.h"

#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/LineSeries.h"
#include "chart/support/ChartFont.h"
#include "chart/support/LibraryItems.h"
#include "platform/Color.h"
#include "platform/Cursors.h"
#include "platform/VirtualKeys.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <typeinfo>

namespace chart {

namespace {

constexpr platform::TColor kHighlightStart = 0x80FFFF;  // light yellow
constexpr int kPlainRotation = 335;
constexpr int kHighlightRotation = 345;

// Returns null when the chart has no series, so callers must test the result.
TChartSeries* FirstSeries(const TCustomChart& chart)
{
  const TChartSeriesList& list = chart.SeriesList();
  return list.Count() > 0 ? &list[0] : nullptr;
}

void SetPlainTitle(TCustomChart& chart)
{
  platform::TFont& font = chart.Title().Font();
  font.SetStyle(0);
  font.SetColor(platform::clNavy);
  font.SetSize(DefaultFontSize());
}

}  // namespace

// One sample: the chart and the series it shows (freed first, leaving the chart).
struct TTeeGalleryPanel::TSample {
  std::unique_ptr<TCustomChart> Chart;
  TSeriesOwner Series;
  bool Enabled = true;
  ~TSample()
  {
    while (Series.Count() > 0) Series.Free(Series[Series.Count() - 1]);
  }
};

TTeeGalleryPanel::TTeeGalleryPanel(QWidget* parent) : QFrame(parent)
{
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
}

TTeeGalleryPanel::~TTeeGalleryPanel() { FreeCharts(); }

// at() throws std::out_of_range for an index outside the samples instead of reading past them.
TCustomChart& TTeeGalleryPanel::Chart(int index) const { return *samples_.at(std::size_t(index))->Chart; }

TTeeGalleryPanel::TSample* TTeeGalleryPanel::SampleOf(const QObject* object) const
{
  for (const auto& sample : samples_)
    if (sample->Chart.get() == object) return sample.get();
  return nullptr;
}

// The tag is the sample's position in samples_, or -1 for a chart that is not in the panel.
int TTeeGalleryPanel::ChartTag(const TCustomChart& chart) const
{
  for (std::size_t i = 0; i < samples_.size(); ++i)
    if (samples_[i]->Chart.get() == &chart) return int(i);
  return -1;
}

bool TTeeGalleryPanel::IsChartEnabled(const TCustomChart& chart) const
{
  const TSample* sample = SampleOf(&chart);
  return sample != nullptr && sample->Enabled;
}

void TTeeGalleryPanel::SetGridSize(int rows, int cols)
{
  // Both counts are kept at least 1, since CalcCellSize divides by them and tags are split by
  // cols_; a request for 0 rows gives 1.
  rows_ = std::max(1, rows);
  cols_ = std::max(1, cols);
  PlaceCharts();
}

void TTeeGalleryPanel::FreeCharts()
{
  selected_ = nullptr;
  // Out of the list first, so events the charts send while going find no sample.
  std::vector<std::unique_ptr<TSample>> old = std::move(samples_);
  samples_.clear();
  // The samples are destroyed after they have left samples_. selected_ was reset first, so it
  // never points at a freed chart.
  old.clear();
}

TCustomChart& TTeeGalleryPanel::CreateChart(const TTeeSeriesType& kind)
{
  const TSeriesClass seriesClass =
      kind.SeriesKindClass.IsNone() ? SeriesClassOf<TLineSeries>("TLineSeries") : kind.SeriesKindClass;
  auto sample = std::make_unique<TSample>();
  sample->Chart = std::make_unique<TCustomChart>(this);
  TCustomChart& chart = *sample->Chart;
  // The tag is the index the sample will take once it is pushed at the end.
  const int tag = int(samples_.size());
  chart.setObjectName(QStringLiteral("TeeGalleryChart%1").arg(tag));

  chart.Legend().SetVisible(false);
  chart.LeftAxis().SetLabels(false);
  chart.BottomAxis().SetLabels(false);
  chart.Title().SetText({kind.KindDescription});
  SetPlainTitle(chart);
  chart.SetAnimatedZoom(true);
  TView3DOptions& view = chart.View3DOptions();
  view.SetOrthogonal(false);
  view.SetZoom(70);
  view.SetPerspective(60);
  view.SetRotation(kPlainRotation);
  view.SetElevation(345);
  chart.SetChart3DPercent(100);
  chart.SetClipPoints(false);
  chart.Frame().SetVisible(false);
  chart.SetBevelWidth(2);
  chart.SetBevelOuter(TPanelBevel::bvNone);
  for (TChartWall* wall : {&chart.LeftWall(), &chart.BottomWall()}) {
    wall->SetSize(4);
    wall->SetColor(platform::clWhite);
  }

  // At least one series is made, even when the kind asks for 0; the first is red and a second, if
  // any, is blue.
  const int count = std::max(1, kind.GallerySampleCount);
  for (int i = 0; i < count; ++i) {
    TChartSeries& series = CreateNewSeries(sample->Series, chart, seriesClass, kind.FunctionKindClass);
    if (i == 0) series.SetSeriesColor(platform::clRed);
    if (i == 1) series.SetSeriesColor(platform::clBlue);
  }
  TChartSeries& first = sample->Series[0];
  // A sample is disabled only when series are checked against a current series that its first
  // series cannot copy from.
  sample->Enabled = !(checkSeries_ && currentSeries_ != nullptr && !first.CanCopyFrom(*currentSeries_));

  if (sample->Enabled) {
    chart.SetCursorNumber(crTeeHand);
    // Only enabled charts get the filter, so only they react to mouse and focus events.
    chart.installEventFilter(this);
  } else {
    chart.SetCursorNumber(platform::crNoDrop);
    chart.Title().Font().SetColor(platform::clGray);
    chart.LeftWall().Pen().SetColor(platform::clGray);
    chart.BottomWall().Pen().SetColor(platform::clGray);
    for (TChartAxis* axis : {&chart.LeftAxis(), &chart.BottomAxis()}) {
      axis->Axis().SetWidth(1);
      axis->Axis().SetColor(platform::clWhite);
    }
  }
  chart.Loaded();

  first.GalleryChanged3D(view3D_);
  for (int i = 0; i < sample->Series.Count(); ++i) sample->Series[i].PrepareForGallery(sample->Enabled);
  SetSampleMargins(chart);

  samples_.push_back(std::move(sample));
  // The chart is placed before it is shown, so it first appears in its own cell.
  PlaceChart(chart, tag);
  chart.show();
  return chart;
}

void TTeeGalleryPanel::SetSampleMargins(TCustomChart& chart) const
{
  // 3D charts get a margin of 2 on each side, flat charts 6.
  const int margin = chart.View3D() ? 2 : 6;
  for (int side = 0; side < 4; ++side) chart.SetMargin(side, margin);
}

void TTeeGalleryPanel::ApplyAxisLabels(TCustomChart& chart) const
{
  if (!chart.AxisVisible()) return;
  // Axis labels appear only while the window is maximized, and only on charts whose axes are
  // visible.
  const bool maximized = window() != nullptr && window()->isMaximized();
  chart.LeftAxis().SetLabels(maximized);
  chart.BottomAxis().SetLabels(maximized);
}

void TTeeGalleryPanel::CalcCellSize()
{
  const int b = bevelWidth_ + borderWidth_;
  // This uses integer division: a height of 300, a border total b of 4 and 3 rows give cells 98
  // high.
  cellHeight_ = (height() - b) / rows_;
  cellWidth_ = (width() - b) / cols_;
}

void TTeeGalleryPanel::PlaceChart(TCustomChart& chart, int tag)
{
  const int b = bevelWidth_ + borderWidth_;
  // Tags fill each row from left to right: with 3 columns, tag 5 is column 2 of row 1.
  const int left = b + (tag % cols_) * cellWidth_;
  const int top = b + (tag / cols_) * cellHeight_;
  // The last cell is clipped so the chart stays b inside the panel's edge, and its size is never
  // negative.
  const int w = std::max(0, std::min(cellWidth_, width() - b - left));
  const int h = std::max(0, std::min(cellHeight_, height() - b - top));
  chart.setGeometry(left, top, w, h);
  ApplyAxisLabels(chart);
}

void TTeeGalleryPanel::PlaceCharts()
{
  CalcCellSize();
  for (std::size_t i = 0; i < samples_.size(); ++i) PlaceChart(*samples_[i]->Chart, int(i));
}

void TTeeGalleryPanel::resizeEvent(QResizeEvent* event)
{
  QFrame::resizeEvent(event);
  PlaceCharts();
}

void TTeeGalleryPanel::SelectCurrentKind()
{
  selected_ = nullptr;
  if (currentSeries_ != nullptr) {
    for (const auto& sample : samples_) {
      const TChartSeries* first = FirstSeries(*sample->Chart);
      // Picks the first sample whose first series has no function and the same dynamic type as the
      // current series. With no match, selected_ stays null and ShowSelected falls back to the
      // first sample.
      if (first != nullptr && first->SeriesFunction() == nullptr && typeid(*first) == typeid(*currentSeries_)) {
        selected_ = sample->Chart.get();
        break;
      }
    }
  }
  ShowSelected();
}

void TTeeGalleryPanel::Highlight(TCustomChart& chart)
{
  TChartGradient& gradient = chart.Gradient();
  gradient.SetDirection(TGradientDirection::gdFromTopLeft);
  gradient.SetStartColor(kHighlightStart);
  gradient.SetEndColor(platform::clWhite);
  gradient.SetVisible(true);
  chart.View3DOptions().SetRotation(kHighlightRotation);
  if (TChartSeries* first = FirstSeries(chart)) first->GalleryChanged3D(view3D_);
  platform::TFont& font = chart.Title().Font();
  font.SetStyle(platform::fsBold);
  font.SetColor(platform::clBlack);
  font.SetSize(10);
  chart.SetBevelOuter(TPanelBevel::bvRaised);
  SetSampleMargins(chart);
}

void TTeeGalleryPanel::Unhighlight(TCustomChart& chart)
{
  chart.Gradient().SetVisible(false);
  chart.SetBevelOuter(TPanelBevel::bvNone);
  SetPlainTitle(chart);
  chart.View3DOptions().SetRotation(kPlainRotation);
  if (TChartSeries* first = FirstSeries(chart)) first->GalleryChanged3D(view3D_);
  SetSampleMargins(chart);
}

void TTeeGalleryPanel::ShowSelected()
{
  if (selected_ == nullptr && !samples_.empty()) selected_ = samples_.front()->Chart.get();
  if (selected_ == nullptr) return;
  for (const auto& sample : samples_)
    if (sample->Chart.get() != selected_ && sample->Chart->Gradient().Visible()) Unhighlight(*sample->Chart);
  Highlight(*selected_);
  selected_->setFocus();
  // Fires on each call, even when the selection did not move.
  if (OnChangeChart) OnChangeChart();
}

void TTeeGalleryPanel::SelectChart(TCustomChart& chart)
{
  if (SampleOf(&chart) == nullptr) return;
  // Charts already selected and highlighted are skipped, so a press followed by focus-in on the
  // same chart does not fire OnChangeChart twice.
  if (selected_ == &chart && chart.Gradient().Visible()) return;
  selected_ = &chart;
  ShowSelected();
}

void TTeeGalleryPanel::SetView3D(bool on)
{
  // Does nothing when the setting is unchanged; otherwise each sample's first series and margins
  // follow the new setting.
  if (view3D_ == on) return;
  view3D_ = on;
  for (const auto& sample : samples_) {
    if (TChartSeries* first = FirstSeries(*sample->Chart)) first->GalleryChanged3D(on);
    SetSampleMargins(*sample->Chart);
  }
}

bool TTeeGalleryPanel::NavigationKey(int key)
{
  if (key == platform::VK_RETURN) {
    if (selected_ != nullptr && OnSelectedChart) OnSelectedChart();
    // Enter is always handled, but it fires OnSelectedChart only when a chart is selected.
    return true;
  }
  int dx = 0;
  int dy = 0;
  switch (key) {
    case platform::VK_LEFT: dx = -1; break;
    case platform::VK_RIGHT: dx = 1; break;
    case platform::VK_UP: dy = -1; break;
    case platform::VK_DOWN: dy = 1; break;
    // Other keys are left to the caller by returning false; the arrow keys always return true,
    // even when nothing moves.
    default: return false;
  }
  if (selected_ == nullptr) return true;
  const int tag = ChartTag(*selected_);
  const int col = tag % cols_ + dx;
  const int row = tag / cols_ + dy;
  // Moves never wrap: Left from column 0 stays where it is.
  if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return true;
  const int target = row * cols_ + col;
  // Example: with 4 columns, tag 6 is row 1, column 2. Right gives target 7, which is taken only
  // if that sample exists and is enabled; otherwise the selection stays.
  if (target < int(samples_.size()) && samples_[std::size_t(target)]->Enabled)
    SelectChart(*samples_[std::size_t(target)]->Chart);
  return true;
}

bool TTeeGalleryPanel::eventFilter(QObject* watched, QEvent* event)
{
  TSample* sample = SampleOf(watched);
  // Events of other objects, and of disabled samples, pass through untouched.
  if (sample == nullptr || !sample->Enabled) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A press or focus-in selects the chart but still passes the event on to it.
    case QEvent::FocusIn:
      SelectChart(*sample->Chart);
      break;
    case QEvent::MouseButtonDblClick:
      SelectChart(*sample->Chart);
      if (OnSelectedChart) OnSelectedChart();
      // A double click selects the chart, reports the choice and is consumed, so the chart does
      // not handle it.
      return true;
    default: break;
  }
  return QFrame::eventFilter(watched, event);
}

}  // namespace chart
