/*
 * Implements TSeries, a graph layer whose points are kept as records, each holding a segment from
 * (X1, Y1) to (X2, Y2). AddPoint starts each new record at the previous record's end, so point 0
 * is record 0's start and point i > 0 is record i's end. The marker setters change the series
 * default, every existing record's marker and, through UpdateLegend, the legend entry. The queries
 * read the records together with the graph's axes and ranges; GetPoint and GetData also set
 * CurrentPoint, which GetColor reads when PointColors is on. The popup items call back into the
 * click handlers, and RegisterSeriesClass registers a factory per class name with the graph file.
 */
#include "plotui/series/Series.h"
#include "plotui/series/MatrixSeries.h"

#include "plotui/series/FitSeries.h"
#include "plotui/series/SegmentMath.h"
#include "plotui/series/SeriesLegend.h"

#include "plot/graph/Graph.h"
#include "plot/graph/GraphFile.h"
#include "plot/parts/InfoBubble.h"

#include <algorithm>
#include <cmath>
#include "platform/Menus.h"

namespace plotui {

using plot::TFloatPoint;

// Copies a record's values but keeps this record's own Graph and Series; BarRect is left as it is.
void TGraphData::Assign(const TGraphData& source)
{
  Kind = source.Kind;
  // Reset first, so a source without a marker leaves this record without one too.
  Marker.reset();
  if (source.Marker) {
    Marker.emplace(*source.Marker);
    // The copied marker would otherwise still name the source's graph and series; it is pointed at
    // this record's.
    Marker->Graph = Graph;
    Marker->Series = Series;
  }
  X1 = source.X1;
  Y1 = source.Y1;
  X2 = source.X2;
  Y2 = source.Y2;
  Name = source.Name;
  HitEnabled = source.HitEnabled;
  Switch2 = source.Switch2;
  Int1 = source.Int1;
  Color = source.Color;
}

TSeries::TSeries(plot::TGraph& graph) : plot::TSeriesLayer(graph) {}

// The marker setters run while Points is empty and Legend is null, so they only set the defaults.
// SetInfoEnabled runs before any popup exists and only sets the rule, which CreatePopup then reads
// for the "miInfo" item.
TSeries::TSeries(plot::TGraph& graph, const QString& name, plot::TSeriesStyle style, platform::TColor color)
    : plot::TSeriesLayer(graph)
{
  Name = name;
  Tag = -1;
  SetInfoEnabled(true);
  Color = color;
  Style = style;
  SetMarkerSize(4);
  SetMarkerStyle(0);
  SetMarkerColor(color);
  Interactive = true;
  Tolerance = 0.01;
  Visible = true;
  CreatePopup();
}

// The entry is removed only while the graph's legend still finds it; Remove clears Legend first,
// so a removed series skips this step.
TSeries::~TSeries()
{
  Points.clear();
  const int entry = LegendIndex();
  if (entry >= 0)
    Graph->Legend->Delete(entry);
}

int TSeries::LegendIndex() const
{
  if (!Legend || !Graph->Legend)
    return -1;
  return Graph->Legend->IndexOf(Legend);
}

// Points.

TGraphData& TSeries::AddPoint(double x, double y, platform::TColor color, const QString& name)
{
  // Example: AddPoint(1, 2) on an empty series stores the zero-length record (1, 2)-(1, 2);
  // AddPoint(3, 5) then stores (1, 2)-(3, 5).
  const bool first = Points.empty();
  const double x1 = first ? x : Points.back().X2;
  const double y1 = first ? y : Points.back().Y2;
  TGraphData& data = Points.emplace_back(*Graph, *this);
  data.X2 = x;
  data.Y2 = y;
  data.X1 = x1;
  data.Y1 = y1;
  data.Color = color;
  data.Name = name;
  // Each record gets its own marker, built from the series defaults in force at this moment.
  data.Marker.emplace(*Graph, this, GetMarkerStyle(), MarkerSize, MarkerColor);
  data.Marker->Color2 = MarkerColor2;
  return data;
}

TFloatPoint TSeries::GetPoint(int index)
{
  index = std::max(index, 0);
  // CurrentPoint keeps the index before the upper clamp, so it can lie past the end; GetPointColor
  // answers 0 there.
  CurrentPoint = index;
  const TPointList& points = Points;
  if (points.empty())
    return {};
  if (index == 0)
    return {points[0].X1, points[0].Y1};
  // Example: with 3 records, index 5 reads record 2's end, the last point.
  const TGraphData& data = points[static_cast<std::size_t>(std::min(index, GetCount() - 1))];
  return {data.X2, data.Y2};
}

TGraphData& TSeries::GetData(int index)
{
  // std::clamp needs 0 <= GetCount() - 1, so the series must not be empty; GetPointName and
  // GetBarRect check this before they call.
  index = std::clamp(index, 0, GetCount() - 1);
  CurrentPoint = index;
  return Points.at(static_cast<std::size_t>(index));
}

platform::TColor TSeries::GetPointColor(int index) const
{
  if (index < 0 || index >= GetCount())
    return 0;
  return Points[static_cast<std::size_t>(index)].Color;
}

void TSeries::SetPointColor(int index, platform::TColor color)
{
  if (index >= 0 && index < GetCount())
    Points[static_cast<std::size_t>(index)].Color = color;
}

QString TSeries::GetPointName(int index)
{
  if (Points.empty())
    return {};
  return GetData(index).Name;
}

// Style and looks.

void TSeries::SetStyle(plot::TSeriesStyle style)
{
  Style = style;
  // The outline that is returned is thrown away.
  if (style == plot::kStyleDepthBar)
    GetZBarOutline(0);  // sets the marker size from the bar width
}

void TSeries::SetLineStyle(int value)
{
  LineStyle = value;
  if (Legend)
    UpdateLegend(*Legend);
}

void TSeries::SetLineWidth(int value)
{
  LineWidth = value;
  if (Legend)
    UpdateLegend(*Legend);
}

int TSeries::GetLineWidthPixels() const
{
  // While printing, the canvas font is sized to LineWidth, and the width of "a" in that font is
  // returned; this leaves the font size changed.
  if (!Graph->PaintContext().Printing())
    return LineWidth;
  platform::TCanvas& canvas = Graph->TargetCanvas();
  canvas.Font().SetSize(LineWidth);
  return canvas.TextWidth(QStringLiteral("a"));
}

void TSeries::SetInfoEnabled(bool value)
{
  MouseRules.InfoEnabled = value;
  // The item is looked up by the name that CreatePopup gives it.
  if (PopupMenu)
    if (platform::TMenuItem* item = PopupMenu->Items().Find(QStringLiteral("miInfo")))
      item->SetVisible(value);
}

namespace {

// Applies apply to each record's marker, skipping records that have none.
template <typename Apply>
void ForEachMarker(TSeries& series, Apply apply)
{
  for (TGraphData& data : series.Points)
    if (data.Marker)
      apply(*data.Marker);
}

}  // namespace

void TSeries::SetMarkerStyle(int style)
{
  MarkerStyle = style;
  // The markers keep the style as one byte; MarkerStyle keeps the full int.
  ForEachMarker(*this, [style](plot::TMarker& m) { m.Style = static_cast<std::uint8_t>(style); });
  if (Legend)
    UpdateLegend(*Legend);
}

void TSeries::SetMarkerSize(int size)
{
  MarkerSize = size;
  ForEachMarker(*this, [size](plot::TMarker& m) { m.Size = size; });
  if (Legend)
    UpdateLegend(*Legend);
}

void TSeries::SetMarkerColor(platform::TColor color)
{
  MarkerColor = color;
  ForEachMarker(*this, [color](plot::TMarker& m) { m.Color = color; });
  if (Legend)
    UpdateLegend(*Legend);
}

void TSeries::SetMarkerColor2(platform::TColor color)
{
  MarkerColor2 = color;
  ForEachMarker(*this, [color](plot::TMarker& m) { m.Color2 = color; });
  if (Legend)
    UpdateLegend(*Legend);
}

platform::TColor TSeries::GetColor() const
{
  // Each drawing loop sets CurrentPoint before it asks for the colour, so every point gets its own
  // colour.
  if (PointColors)
    return GetPointColor(CurrentPoint);
  return Color;
}

void TSeries::SetColor(platform::TColor value)
{
  Color = value;
  // With MarkersFollowColor on, the markers' second colour tracks the series colour.
  if (MarkersFollowColor)
    SetMarkerColor2(value);
  if (Legend)
    UpdateLegend(*Legend);
}

void TSeries::SetVisible(bool value)
{
  if (Legend)
    Legend->SetVisible(value);
  TLayer::SetVisible(value);
}

// The fields are assigned directly, not through the setters, so the markers of existing points and
// the legend entry keep their old looks until the next setter or UpdateLegend call.
void TSeries::AssignSettings(const TSeries& source)
{
  Name = source.Name;
  Color = source.Color;
  Interactive = source.Interactive;
  Visible = source.Visible;
  MouseRules.AllowPointSelect = source.MouseRules.AllowPointSelect;
  MouseRules.AllowSelect = source.MouseRules.AllowSelect;
  PointColors = source.PointColors;
  Pick.DragState = source.Pick.DragState;
  ShowMarkers = source.ShowMarkers;
  LineStyle = source.LineStyle;
  LineWidth = source.LineWidth;
  MarkerStyle = source.MarkerStyle;
  MarkerSize = source.MarkerSize;
  MarkerColor = source.MarkerColor;
  MarkerColor2 = source.MarkerColor2;
  Style = source.Style;
  BarWidth = source.BarWidth;
  Shaded = source.Shaded;
  MarkerInterval = source.MarkerInterval;
  Reserved = source.Reserved;
  MarkersFollowColor = source.MarkersFollowColor;
  MouseRules.HoverEnabled = source.MouseRules.HoverEnabled;
  MouseRules.ClickEnabled = source.MouseRules.ClickEnabled;
  MouseRules.MouseUpEnabled = source.MouseRules.MouseUpEnabled;
  MouseRules.SelectShift = source.MouseRules.SelectShift;
  MouseRules.DeleteShift = source.MouseRules.DeleteShift;
  MouseRules.InfoShift = source.MouseRules.InfoShift;
  // The tolerance is reset, not copied.
  Tolerance = 0.01;
}

void TSeries::UpdateLegend(TSeriesLegend& entry)
{
  entry.Caption = Name;
  entry.Marker->Color = MarkerColor;
  entry.Marker->Color2 = MarkerColor2;
  entry.Marker->Style = static_cast<std::uint8_t>(GetMarkerStyle());
  entry.SeriesStyle = static_cast<std::uint8_t>(Style);
  entry.Color = Color;
  entry.LineWidth = static_cast<std::uint16_t>(LineWidth);
  entry.Layer = this;
  // Only pen styles 0 to 5 are passed on, the same range that PreparePen uses.
  entry.LineStyle = static_cast<platform::TPenStyle>(std::clamp(LineStyle, 0, 5));
  // From now on, every setter refreshes this entry.
  Legend = &entry;
}

void TSeries::Remove()
{
  plot::TGraph& graph = *Graph;
  const int index = graph.IndexOfLayer(this);
  const int entry = LegendIndex();
  if (entry >= 0) {
    // Legend is cleared, so the destructor does not look for the entry again.
    graph.Legend->Delete(entry);
    Legend = nullptr;
  }
  // DeleteLayer hands the layer over; self keeps the series alive through Paint and frees it on
  // return, so no member may be used after this function. When the graph does not hold the series,
  // self is null and nothing is freed.
  std::unique_ptr<plot::TLayer> self = index >= 0 ? graph.DeleteLayer(index) : nullptr;
  if (entry >= 0)
    graph.Paint();
  // self goes here, with the series.
}

// Queries.

void TSeries::GetExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  // An empty series returns these sentinels unchanged, with each min above its max.
  xMin = yMin = 1e38;
  xMax = yMax = -1e38;
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const TGraphData& d = Points[i];
    xMin = std::min({xMin, d.X1, d.X2});
    xMax = std::max({xMax, d.X1, d.X2});
    // The last record's Y is left out for steps: DrawPiecewiseConstant never draws the last
    // point's value.
    if (Style == plot::kStylePiecewiseConstant && i + 1 == Points.size())
      continue;
    yMin = std::min({yMin, d.Y1, d.Y2});
    yMax = std::max({yMax, d.Y1, d.Y2});
  }
  // A flat range is widened only when this series is the graph's only layer. Example: every X
  // equal to 5 gives 4.5 to 5.5; every Y equal to 0 gives -0.1 to 1.0.
  if (!Points.empty() && Graph->GetLayerCount() == 1) {
    if (xMin == xMax) {
      const double v = xMin;
      xMin = v == 0 ? -0.1 : v - std::abs(v) / 10;
      xMax = v == 0 ? 0.1 : v + std::abs(v) / 10;
    }
    if (yMin == yMax) {
      const double v = yMin;
      yMin = v == 0 ? -0.1 : v - std::abs(v) / 10;
      yMax = v == 0 ? 1.0 : v + std::abs(v) / 10;
    }
  }
  const bool bars = Style == plot::kStyleBar || Style == plot::kStyleDepthBar;
  const bool yLog = GetOnY2() ? Graph->YAxis2->Log : Graph->YAxis->Log;
  // Bars reach down to zero. Example: Y from 2 to 7 becomes 0 to 7. This is skipped on a log Y
  // axis, where 0 has no place, and for an empty series, where yMin > yMax.
  if (bars && !yLog && yMin <= yMax) {
    if (yMin < 0 && yMax < 0)
      yMax = 0;
    if (yMin > 0 && yMax > 0)
      yMin = 0;
  }
}

namespace {

// The most points a series of the style holds in the graph.
int MostPointsOfStyle(const plot::TGraph& graph, plot::TSeriesStyle style)
{
  int n = 0;
  for (int i = 0; i < graph.GetLayerCount(); ++i)
    if (const plot::TSeriesLayer* s = plot::AsSeries(graph.GetLayer(i)); s && s->GetStyle() == style)
      n = std::max(n, s->GetCount());
  return n;
}

}  // namespace

int TSeries::GetMaxBarCount() const { return MostPointsOfStyle(*Graph, plot::kStyleBar); }
int TSeries::GetMaxZBarCount() const { return MostPointsOfStyle(*Graph, plot::kStyleDepthBar); }

int TSeries::GetBarSymbolWidth() const { return GetSymbolWidth(GetMaxBarCount(), GetMaxZBarCount()); }

// Gives a width in pixels from the number of points of the clustered bar series (n8) and of the
// depth bar series (n10). Example: a world width of 10, BarWidth 0.7, kStyleBar and n8 = 4 give d
// = 6, so 7/6 world units are turned into pixels.
int TSeries::GetSymbolWidth(int n8, int n10) const
{
  const bool bars = Style == plot::kStyleBar || Style == plot::kStyleDepthBar;
  if (!bars || (n8 < 1 && n10 < 1))
    return MarkerSize;
  const plot::TFloatRect range = Graph->GetDrawRange();
  const double w = range.Right - range.Left;
  // On a log X2 axis only the width itself goes through XToScreen, not a difference from 0.
  if (GetOnX2() && Graph->XAxis2->Log)
    return std::abs(Graph->XToScreen(w * BarWidth / std::max(n8, 1)));
  // One bar and no depth bars: a fixed ten unit heights.
  if (n8 <= 1 && n10 < 1)
    return 10 * const_cast<plot::TGraph*>(Graph)->GetUnitHeight();
  const int d = Style == plot::kStyleBar ? 2 * n8 - 2 : 2 * n10 - 2;
  // One bar of a kind gives d = 0: its whole width counts.
  const double width = d > 0 ? w * BarWidth / d : w * BarWidth;
  return std::abs(Graph->XToScreen(width) - Graph->XToScreen(0));
}

bool TSeries::YAxisLog() const { return GetOnY2() ? Graph->YAxis2->Log : Graph->YAxis->Log; }

bool TSeries::SpanContains(const TGraphData& d, double x)
{
  // A span with a non-finite end contains nothing.
  return x >= std::min(d.X1, d.X2) && x <= std::max(d.X1, d.X2) && std::isfinite(d.X1) && std::isfinite(d.X2);
}

double TSeries::SpanValue(const TGraphData& d, double x, bool yLog) const
{
  double y1 = d.Y1, y2 = d.Y2;
  // On a log Y axis the value is taken in logs and raised back. Example: Y1 = 10 and Y2 = 1000 at
  // the middle of X give 100, which lies on the segment as a log axis draws it.
  if (yLog) {
    y1 = Graph->SafeLog10(y1);
    y2 = Graph->SafeLog10(y2);
  }
  double candidate = y1;
  // Steps and vertical records take the start value.
  if (d.X1 != d.X2 && Style != plot::kStylePiecewiseConstant)
    candidate = InterpolateLinear(d.X1, y1, d.X2, y2, x);
  if (yLog)
    candidate = std::pow(10.0, candidate);
  return candidate;
}

double TSeries::ValueBeyondSpans(double x) const
{
  if (Points.empty())
    return plot::MissingValue;
  const plot::TFloatRect range = Graph->GetWorldRange();
  // Example: a range of 0 to 100 gives a margin of 5, so x = 103 returns the last point's Y2 and x
  // = -2 the first point's Y1. The right end is tested first and wins where the two windows
  // overlap.
  const double margin = (range.Right - range.Left) * 0.05;
  if (x >= range.Right - margin && x <= range.Right + margin)
    return Points.back().Y2;
  if (x >= range.Left - margin && x <= range.Left + margin)
    return Points.front().Y1;
  return plot::MissingValue;
}

double TSeries::InterpolateY(double x, double y)
{
  const bool yLog = YAxisLog();
  bool found = false;
  double best = plot::MissingValue;
  double bestDistance = 0;
  // Every record that spans x counts, and the value nearest to y wins. The scan runs from the last
  // record, and the strict < keeps the later record on a tie. Example: values 3 and 5 at x with y
  // = 4.5 give 5.
  for (auto it = Points.rbegin(); it != Points.rend(); ++it) {
    if (!SpanContains(*it, x))
      continue;
    const double candidate = SpanValue(*it, x, yLog);
    const double distance = (y - candidate) * (y - candidate);
    if (!found || distance < bestDistance) {
      found = true;
      best = candidate;
      bestDistance = distance;
    }
  }
  return found ? best : ValueBeyondSpans(x);
}

double TSeries::NearestX(double x, double y)
{
  // The line styles give x back unchanged; line-and-point does so too unless the mouse is on a
  // marker.
  if (Style == plot::kStyleLine || Style == plot::kStyleArrow || (Style == plot::kStyleLineAndPoint && !Pick.MarkerHit))
    return x;
  if (Points.empty())
    return plot::MissingValue;
  // Half the bar symbol plus one pixel, scaled by the unit height and turned into world distances
  // in X (dx) and Y (dy).
  const int h = (GetBarSymbolWidth() / 2 + 1) * Graph->GetUnitHeight();
  const double dx = std::abs(Graph->ScreenToX(h) - Graph->ScreenToX(0));
  const double dy = std::abs(Graph->ScreenToY(h) - Graph->ScreenToY(0));
  int bestIndex = GetCount() - 1;
  // For the points style only points within dx in X can win, and the last point is the fallback.
  // The other styles start from the last point's own distance.
  double bestDistance = Style == plot::kStylePoints ? dx : std::abs(x - GetPoint(bestIndex).X);
  for (int i = GetCount() - 1; i >= 0; --i) {
    const TFloatPoint p = GetPoint(i);
    const double distance = std::abs(x - p.X);
    // The <= lets an earlier point win a tie. The points style stops at the first point, counting
    // from the end, that also lies within dy in Y.
    if (distance > bestDistance)
      continue;
    bestIndex = i;
    bestDistance = distance;
    if (Style == plot::kStylePoints && std::abs(y - p.Y) <= dy)
      break;
  }
  return GetPoint(bestIndex).X;
}

// Measures the X distance plus the Y distance in data units. Returns -1 for an empty series, and
// the lower index on a tie.
int TSeries::NearestPointIndex(double x, double y)
{
  int best = -1;
  double bestDistance = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TFloatPoint p = GetPoint(i);
    const double distance = std::abs(x - p.X) + std::abs(y - p.Y);
    if (best < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

plot::TFloatRect TSeries::GetBarRect(int index)
{
  if (Points.empty())
    return {};
  // The rectangle that DrawClusteredBar last stored for the point.
  return GetData(index).BarRect;
}

// Popup menu.

QString ModifierLabel(std::uint8_t set)
{
  if (set == kModShift)
    return QStringLiteral(" <Shift>");
  if (set == kModCtrl)
    return QStringLiteral(" <Ctrl>");
  return {};
}

void TSeries::CreatePopup()
{
  // Replaces any earlier menu. The series owns the menu, whose callbacks capture this.
  PopupMenu = std::make_unique<platform::TPopupMenu>();
  platform::TMenuItem& items = PopupMenu->Items();
  const auto add = [&](const QString& caption, const QString& name, bool visible, std::function<void()> onClick) {
    platform::TMenuItem& item = items.Add(name, caption, std::move(onClick));
    item.SetVisible(visible);
  };
  // The visibility of each item is fixed here from MouseRules; only "miInfo" is changed later, by
  // SetInfoEnabled.
  add(QStringLiteral("&Select on/off"), QStringLiteral("miSelectOnOff"), MouseRules.AllowPointSelect || MouseRules.AllowSelect,
      [this] { SelectClick(); });
  add(QStringLiteral("&Info") + ModifierLabel(MouseRules.InfoShift), QStringLiteral("miInfo"), MouseRules.InfoEnabled,
      [this] { InfoClick(); });
  // Editing a step series comes with point editing.
  add(QStringLiteral("&Edit"), QStringLiteral("miEdit"), Style == plot::kStylePiecewiseConstant,
      [this] { StartDrag(true); });
  add(QStringLiteral("&Delete") + ModifierLabel(MouseRules.DeleteShift), QStringLiteral("miErase"), MouseRules.AllowDelete || MouseRules.AllowHide,
      [this] { DeleteClick(); });
  add(QStringLiteral("&Unvisible  <Ctrl>"), QStringLiteral("miUnvisible"), MouseRules.AllowHide || MouseRules.AllowDelete,
      [this] { HideClick(); });
}

void TSeries::InfoClick()
{
  if (!Graph->Info)
    return;
  // The bubble is placed at the mouse-down position kept in Pick.
  Graph->Info->AddLocation(QString(), *this, Pick.DownX, Pick.DownY, false);
  Graph->Info->Draw();
}

void TSeries::SelectClick()
{
  if (!MouseRules.AllowSelect && !MouseRules.AllowPointSelect)
    return;
  const bool wasSelected = GetSelected();
  // The undo record is taken before the selection changes.
  RecordSelection(wasSelected ? 2 : 3);  // deselect, select
  // Every selection is cleared, and this series is selected again only when it was not selected
  // before: a toggle that leaves at most this series selected.
  Graph->UnselectAll();
  if (!wasSelected)
    SetSelected(true);
  Graph->Paint();
}

void RegisterSeriesClass()
{
  plot::RegisterLayerClass(QStringLiteral("TSeries"), [](plot::TGraph& graph) { return std::make_unique<TSeries>(graph); });
  plot::RegisterLayerClass(QStringLiteral("TMatrixSeries"),
                           [](plot::TGraph& graph) { return std::make_unique<TMatrixSeries>(graph, 1, 1); });
  RegisterFitSeriesClass();
}

}  // namespace plotui
