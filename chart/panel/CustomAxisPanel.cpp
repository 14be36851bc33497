/*
 * Holds the chart's five axes and its list of series, pages the points, picks free palette colours
 * for new series and sizes the 3-D depth. The constructor builds the bottom, top, left, right and
 * depth axes in that order, and Assign pairs axes by that index. Series join through InsertSeries
 * and leave through RemoveSeries, which keep the list and the series' parent in step. While
 * seriesReady_ is false, Invalidate drops every request. CalcSize3D derives the depth width from
 * the chart width, the 3-D percent and the highest z-order.
 */
#include "chart/panel/CustomAxisPanel.h"

#include "chart/model/ChartSeries.h"
#include "chart/support/ChartExceptions.h"
#include "chart/support/Messages.h"
#include "chart/support/Palette.h"
#include "platform/ChangeTo.h"

#include <algorithm>
#include <cmath>

namespace chart {

TCustomAxisPanel::TCustomAxisPanel(QWidget* parent) : TCustomTeePanelExtended(parent)
{
  auto bottom = std::make_unique<TChartAxis>(this);
  bottom->SetHorizontal(true);
  auto top = std::make_unique<TChartAxis>(this);
  top->SetHorizontal(true);
  top->SetOtherSide(true);
  auto left = std::make_unique<TChartAxis>(this);
  left->Title().SetAngle(90);
  left->SetDefaultTitleAngle(90);
  auto right = std::make_unique<TChartAxis>(this);
  right->Title().SetAngle(270);
  right->SetDefaultTitleAngle(270);
  right->SetOtherSide(true);
  auto depth = std::make_unique<TChartDepthAxis>(this);
  // The raw pointers are taken before the moves; moving a unique_ptr leaves its object where it
  // is, so they stay valid while axes_ owns the axes.
  bottom_ = bottom.get();
  top_ = top.get();
  left_ = left.get();
  right_ = right.get();
  depth_ = depth.get();
  // The push order fixes each axis' index, which Assign relies on.
  axes_.push_back(std::move(bottom));
  axes_.push_back(std::move(top));
  axes_.push_back(std::move(left));
  axes_.push_back(std::move(right));
  axes_.push_back(std::move(depth));
  SetApplyZOrder(true);
}

TCustomAxisPanel::~TCustomAxisPanel() { FreeAllSeries(); }

void TCustomAxisPanel::SetAxisVisible(bool on) { if (platform::ChangeTo(axisVisible_, on)) Invalidate(); }

void TCustomAxisPanel::SetClipPoints(bool on) { if (platform::ChangeTo(clipPoints_, on)) Invalidate(); }

void TCustomAxisPanel::SetView3DWalls(bool on) { if (platform::ChangeTo(view3DWalls_, on)) Invalidate(); }

void TCustomAxisPanel::SetScaleLastPage(bool on) { if (platform::ChangeTo(scaleLastPage_, on)) Invalidate(); }

void TCustomAxisPanel::SetMaxPointsPerPage(int value)
{
  // A negative count throws before anything changes.
  if (value < 0)
    throw ChartException(msg::MaxPointsPerPage);
  if (maxPointsPerPage_ != value) {
    maxPointsPerPage_ = value;
    Invalidate();
  }
  // The new count may leave fewer pages, so a current page past the last one is pulled back to it.
  const int pages = NumPages();
  if (page_ > pages)
    SetPage(pages);
}

void TCustomAxisPanel::SetPage(int value)
{
  // Clamped into 1..NumPages: with 5 pages, 9 becomes 5 and 0 becomes 1; if NumPages gives 0, min
  // yields 0 and max lifts it to 1. OnPageChange fires only on an actual change.
  value = std::max(1, std::min(value, NumPages()));
  if (page_ == value)
    return;
  page_ = value;
  Invalidate();
  if (OnPageChange)
    OnPageChange();
}

void TCustomAxisPanel::Assign(const TCustomTeePanel& source)
{
  if (const auto* panel = dynamic_cast<const TCustomAxisPanel*>(&source)) {
    axisVisible_ = panel->axisVisible_;
    // Axes are paired by index up to the shorter list; the base Assign then copies the panel's own
    // settings.
    for (std::size_t i = 0; i < axes_.size() && i < panel->axes_.size(); ++i)
      axes_[i]->Assign(*panel->axes_[i]);
    clipPoints_ = panel->clipPoints_;
    maxPointsPerPage_ = panel->maxPointsPerPage_;
    page_ = panel->page_;
    scaleLastPage_ = panel->scaleLastPage_;
    view3DWalls_ = panel->view3DWalls_;
  }
  TCustomTeePanelExtended::Assign(source);
}

void TCustomAxisPanel::Invalidate()
{
  // Dropped, not queued: the base never sees the request, so revision_ does not count it either.
  if (!seriesReady_)
    return;
  TCustomTeePanelExtended::Invalidate();
}

// Series

void TCustomAxisPanel::AddSeries(TChartSeries& series) { series.SetParentChart(this); }

void TCustomAxisPanel::InsertSeries(TChartSeries& series)
{
  // A series already listed returns at once, before any colour is picked.
  if (series_.Contains(series))
    return;
  // Only a series still on clDefault gets a colour: the first palette entry used by no other
  // series and, with checkBackground, not the background.
  if (series.SeriesColor() == platform::clDefault)
    series.SetSeriesColor(GetFreeSeriesColor(true));
  // Listed first: the series' own change of parent comes back here and finds it.
  series_.Add(series);
  if (series.ParentChart() != this)
    series.SetParentChart(this);
  CheckDataSource(series);
  Invalidate();
}

void TCustomAxisPanel::RemoveSeries(TChartSeries& series)
{
  // An unlisted series is a no-op, so removing twice changes nothing.
  if (!series_.Contains(series))
    return;
  series_.Remove(series);
  // The parent is cleared only if it still points here, so a series already moved to another chart
  // keeps its new parent.
  if (series.ParentChart() == this)
    series.SetParentChart(nullptr);
  // If the control shows the series' cursor, the cursor saved at construction or Loaded is
  // restored.
  if (CursorNumber() == series.Cursor())
    SetCursorNumber(OriginalCursor());
  Invalidate();
}

void TCustomAxisPanel::CheckDataSource(TChartSeries& series) { series.CheckDataSource(); }

void TCustomAxisPanel::FreeAllSeries()
{
  // Always index 0: each RemoveSeries takes a listed series out, so the list shrinks until empty.
  while (series_.Count() > 0)
    RemoveSeries(series_[0]);
}

TChartSeries* TCustomAxisPanel::FirstSeriesOnAxis(const TChartAxis& axis) const
{
  // The first active series tied to the axis, in list order; null when there is none.
  for (TChartSeries* s : series_)
    if (s->Active() && s->AssociatedToAxis(axis))
      return s;
  return nullptr;
}

int TCustomAxisPanel::MaxPointCount() const
{
  // The largest Count among active series; 0 when none is active.
  int result = 0;
  for (const TChartSeries* s : series_)
    if (s->Active())
      result = std::max(result, s->Count());
  return result;
}

TChartSeries* TCustomAxisPanel::ActiveLegendSeries(int n) const
{
  if (n < 0)
    return nullptr;
  // n counts only active series shown in the legend: with A hidden, then B and C, n = 1 returns C.
  for (TChartSeries* s : series_) {
    if (!s->Active() || !s->ShowInLegend())
      continue;
    if (n == 0)
      return s;
    --n;
  }
  return nullptr;
}

QString TCustomAxisPanel::SeriesLegendTitle(int n) const
{
  const TChartSeries* s = ActiveLegendSeries(n);
  return s != nullptr ? SeriesTitle(*s, n) : QString();
}

QString TCustomAxisPanel::SeriesTitle(const TChartSeries& series, int n) const
{
  // Title first, then Name, then a made-up title numbered by n, e.g. "Series 2".
  if (!series.Title().isEmpty())
    return series.Title();
  if (!series.Name().isEmpty())
    return series.Name();
  return QStringLiteral("Series %1").arg(n);
}

bool TCustomAxisPanel::IsFreeSeriesColor(TColor color, bool checkBackground) const
{
  for (const TChartSeries* s : series_)
    if (s->SeriesColor() == color)
      return false;
  // Free means no series uses the colour and, with checkBackground, it is not the panel colour.
  return !(checkBackground && color == Color());
}

TColor TCustomAxisPanel::GetFreeSeriesColor(bool checkBackground) const
{
  // Palette order decides; when every entry is taken, the first entry is reused.
  for (int i = 0; i < int(kDefaultPalette.size()); ++i)
    if (IsFreeSeriesColor(PaletteColor(i), checkBackground))
      return PaletteColor(i);
  return PaletteColor(0);
}

QString TCustomAxisPanel::LegendText(const TChartSeries& series, int valueIndex) const
{
  QString text;
  // The text comes from LegendValueText, which derived panels override.
  LegendValueText(series, valueIndex, text);
  return text;
}

void TCustomAxisPanel::GetAxisLabel(const TCustomChartAxis& axis, QString& text) const
{
  // Without a handler the text stays as the caller passed it.
  if (OnGetAxisLabel)
    OnGetAxisLabel(axis, nullptr, -1, text);
}

void TCustomAxisPanel::GetNextAxisLabel(const TCustomChartAxis& axis, int index, double& value, bool& stop) const
{
  // Without a handler, value and stop stay as the caller passed them.
  if (OnGetNextAxisLabel)
    OnGetNextAxisLabel(axis, index, value, stop);
}

// 3-D sizes

void TCustomAxisPanel::CalcSize3D()
{
  // Z-order is switched back on every time the sizes are computed, even without 3-D.
  SetApplyZOrder(true);
  if (!View3D()) {
    seriesWidth3D_ = seriesHeight3D_ = height3D_ = 0;
    SetWidth3D(0);
    return;
  }
  // The percent is scaled by 0.001, so each slot is a tenth of the percent of the chart width,
  // doubled when not orthogonal: width 600 at 15 gives lround(9.0) = 9 pixels, or 18.
  double q = Chart3DPercent() * 0.001;
  if (!View3DOptions().Orthogonal())
    q *= 2;
  seriesWidth3D_ = seriesHeight3D_ = int(std::lround(ChartWidth() * q));
  // At least one slot: with maxZOrder_ 2 and 9-pixel slots, Width3D and height3D_ are 27.
  const int zSlots = std::max(1, maxZOrder_ + 1);
  SetWidth3D(zSlots * seriesWidth3D_);
  height3D_ = zSlots * seriesHeight3D_;
}

}  // namespace chart
