/*
 * Works out the data extents that the graph's ranges start from. MergeLayers folds the visible
 * layers' extents into a TExtents that starts inverted, so an axis counts as having no data until
 * a finite value arrives. ComputeExtents and ComputeExtents2 then apply the stacked-bar rules,
 * fall back to manual limits or 1..2, turn logarithmic axes into whole decades and widen single
 * values. GetExtents and GetExtents2 follow looser rules, and ApplyAxisLimits overlays manual
 * limits and inversion on a result. The bar helpers count bar series, slots and points for layout.
 */
#include "plot/graph/Graph.h"

#include "plot/graph/SeriesLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plot {

namespace {

// Any finite value below 1e38 replaces this; while both sentinels are untouched, min is above max,
// which marks an axis with no data.
constexpr double kNoMin = 1e38;
constexpr double kNoMax = -1e38;

struct TExtents {
  double XMin = kNoMin, XMax = kNoMax, YMin = kNoMin, YMax = kNoMax;
};

// Non-finite values are missing: they never widen an extent.
void MergeMin(double& into, double v)
{
  if (std::isfinite(v) && v < into)
    into = v;
}
void MergeMax(double& into, double v)
{
  if (std::isfinite(v) && v > into)
    into = v;
}

// MissingValue or a non-finite value means no manual limit is set.
bool IsManual(double limit) { return limit != MissingValue && std::isfinite(limit); }

bool IsVisibleSeriesOf(const TLayer* layer, TSeriesStyle style)
{
  const TSeriesLayer* series = AsSeries(layer);
  // Layers that are not series never match.
  return series && series->GetVisible() && series->GetStyle() == style;
}

bool IsBarStyle(TSeriesStyle style) { return style == kStyleBar || style == kStyleDepthBar; }

// Which axes feed an extent: the primary ones, or only the layers on a second axis.
enum class TAxisPair { Primary, Second };

// Merges the visible layers (with points only, when asked); returns whether X and Y got data.
std::pair<bool, bool> MergeLayers(const std::vector<std::unique_ptr<TLayer>>& layers, TAxisPair pair, TExtents& e,
                                  bool withPointsOnly)
{
  bool foundX = false, foundY = false;
  for (const auto& layer : layers) {
    // With withPointsOnly, layers without points are skipped entirely.
    if (!layer || !layer->GetVisible() || (withPointsOnly && layer->GetCount() <= 0))
      continue;
    double xMin, xMax, yMin, yMax;
    layer->GetExtents(xMin, xMax, yMin, yMax);
    // X and Y are chosen separately, so a layer on X2 and the primary Y axis adds its Y to the
    // primary extent and its X to the second one.
    if (layer->GetOnX2() == (pair == TAxisPair::Second)) {
      MergeMin(e.XMin, xMin);
      MergeMax(e.XMax, xMax);
      foundX = true;
    }
    if (layer->GetOnY2() == (pair == TAxisPair::Second)) {
      MergeMin(e.YMin, yMin);
      MergeMax(e.YMax, yMax);
      foundY = true;
    }
  }
  // A side counts as found only if a layer fed it and a finite value brought min to or below max;
  // a layer whose values are all non-finite leaves the sentinels in place.
  return {foundX && e.XMin <= e.XMax, foundY && e.YMin <= e.YMax};
}

// The largest sum of the Y values of the bar series at one point index.
double LargestStackedSum(const std::vector<std::unique_ptr<TLayer>>& layers, int points, double start)
{
  // Starting from the ordinary maximum means the result never falls below it.
  double largest = start;
  for (int p = 0; p < points; ++p) {
    double sum = 0;
    for (const auto& layer : layers) {
      TSeriesLayer* series = AsSeries(layer.get());
      if (!series || series->GetStyle() != kStyleBar)
        continue;
      // Sums plain bar series in list order, invisible ones included; every partial sum counts, so
      // Y values 5 then -2 at one point give 5, not 3.
      sum += series->GetPoint(p).Y;
      // A non-finite partial is not taken, but it stays in sum, so the later partials at that
      // point are not taken either.
      if (std::isfinite(sum))
        largest = std::max(largest, sum);
    }
  }
  return largest;
}

// Whole decades on a logarithmic axis.
void ToDecades(const TGraph& graph, double& lo, double& hi)
{
  // Example: 3..250 becomes 0..3, since log10 3 floors to 0 and log10 250 ceils to 3.
  hi = std::ceil(graph.SafeLog10(hi));
  lo = std::floor(graph.SafeLog10(lo));
}

// A degenerate extent around v.
void Widen(double& lo, double& hi, bool zeroGivesOneTwo, bool zeroGivesMinusOne)
{
  // Only a single value, lo equal to hi, is widened.
  if (lo != hi)
    return;
  const double v = lo;
  if (v == 0 && zeroGivesOneTwo) {
    lo = 1;
    hi = 2;
  } else if (v == 0 && zeroGivesMinusOne) {
    lo = -1;
    hi = 1;
  } else {
    // Plus and minus a tenth: 5 becomes 4.5..5.5 and -5 becomes -5.5..-4.5; a zero with neither
    // flag set stays 0..0.
    lo = v - std::fabs(v) / 10;
    hi = v + std::fabs(v) / 10;
  }
}

}  // namespace

TFloatRect TGraph::ComputeExtents() const
{
  TExtents e;
  const auto [foundX, foundY] = MergeLayers(Layers, TAxisPair::Primary, e, true);
  // Y also counts as found when a stacked rule sets it.
  bool found = foundY;
  // With more than one slot, stacked bars run from 0 to the largest stack.
  if (BarStyle == bsStacked && GetBarSlotCount() > 1) {
    e.YMax = LargestStackedSum(Layers, GetMaxBarPointCount(), e.YMax);
    e.YMin = 0;
    found = true;
  }
  if (BarStyle == bs100Stacked && GetBarSlotCount() > 1) {
    e.YMax = 100;
    e.YMin = 0;
    found = true;
  }
  // An axis without data (no layer on it, or only missing values) gets 1..2 or its manual limits.
  if (!foundX) {
    // A manual limit is used only when it is non-automatic and set; ToDecades converts it
    // afterwards, so on a logarithmic axis the fallback 1..2 becomes 0..1.
    e.XMin = !XAxis->AutoMin && IsManual(XAxis->Minimum) ? XAxis->Minimum : 1;
    e.XMax = !XAxis->AutoMax && IsManual(XAxis->Maximum) ? XAxis->Maximum : 2;
  }
  if (!found) {
    e.YMin = !YAxis->AutoMin && IsManual(YAxis->Minimum) ? YAxis->Minimum : 1;
    e.YMax = !YAxis->AutoMax && IsManual(YAxis->Maximum) ? YAxis->Maximum : 2;
  }
  if (XAxis->Log)
    ToDecades(*this, e.XMin, e.XMax);
  if (YAxis->Log)
    ToDecades(*this, e.YMin, e.YMax);
  const bool noLayers = Layers.empty();
  // A zero single value becomes 1..2 when there are no layers at all and -1..1 otherwise.
  Widen(e.XMin, e.XMax, noLayers, !noLayers);
  Widen(e.YMin, e.YMax, noLayers, !noLayers);
  return {e.XMin, e.YMin, e.XMax, e.YMax};
}

TFloatRect TGraph::ComputeExtents2() const
{
  TExtents e;
  const auto [foundX, foundY] = MergeLayers(Layers, TAxisPair::Second, e, true);
  // Sides without second-axis data copy the finished primary extents, which are already in decades
  // and widened.
  const TFloatRect primary = ComputeExtents();
  if (!foundX) {
    e.XMin = primary.Left;
    e.XMax = primary.Right;
  }
  if (!foundY) {
    e.YMin = primary.Top;
    e.YMax = primary.Bottom;
  }
  if (BarStyle == bsStacked && GetBarSlotCount() > 1) {
    e.YMax = LargestStackedSum(Layers, GetMaxBarPointCount(), e.YMax);
    e.YMin = 0;
  }
  if (BarStyle == bs100Stacked && GetBarSlotCount() > 1) {
    e.YMax = 100;
    e.YMin = 0;
  }
  // Only sides taken from second-axis data are converted here, so a copied primary side is not
  // converted twice.
  if (foundX && XAxis2->Log)
    ToDecades(*this, e.XMin, e.XMax);
  if (foundY && YAxis2->Log)
    ToDecades(*this, e.YMin, e.YMax);
  const bool noLayers = Layers.empty();
  Widen(e.XMin, e.XMax, noLayers, !noLayers);
  Widen(e.YMin, e.YMax, noLayers, !noLayers);
  return {e.XMin, e.YMin, e.XMax, e.YMax};
}

namespace {

// The public extents: the stacked rules only widen, an empty list gives 1..2, a zero value 1..2.
void PublicExtents(const TGraph& graph, TAxisPair pair, const TAxis& xAxis, const TAxis& yAxis, double& xMin,
                   double& xMax, double& yMin, double& yMax)
{
  TExtents e;
  // The found flags are not used; only an empty layer list triggers the 1..2 fallback.
  MergeLayers(graph.Layers, pair, e, true);
  if (graph.GetBarStyle() == bsStacked && graph.GetBarSlotCount() > 1) {
    e.YMax = LargestStackedSum(graph.Layers, graph.GetMaxBarPointCount(), e.YMax);
    // These rules only widen: the minimum drops to 0 only when it is above 0, and 100% stacking
    // takes at least 0..100.
    e.YMin = std::min(e.YMin, 0.0);
  }
  if (graph.GetBarStyle() == bs100Stacked && graph.GetBarSlotCount() > 1) {
    e.YMax = std::max(e.YMax, 100.0);
    e.YMin = std::min(e.YMin, 0.0);
  }
  // An empty list replaces everything, the stacked results included.
  if (graph.Layers.empty())
    e = {1, 2, 1, 2};
  if (xAxis.Log)
    ToDecades(graph, e.XMin, e.XMax);
  if (yAxis.Log)
    ToDecades(graph, e.YMin, e.YMax);
  // A zero single value always becomes 1..2 here.
  Widen(e.XMin, e.XMax, true, false);
  Widen(e.YMin, e.YMax, true, false);
  xMin = e.XMin;
  xMax = e.XMax;
  yMin = e.YMin;
  yMax = e.YMax;
}

}  // namespace

void TGraph::GetExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  PublicExtents(*this, TAxisPair::Primary, *XAxis, *YAxis, xMin, xMax, yMin, yMax);
}

void TGraph::GetExtents2(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  PublicExtents(*this, TAxisPair::Second, *XAxis2, *YAxis2, xMin, xMax, yMin, yMax);
}

void TGraph::GetLayersExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  TExtents e;
  MergeLayers(Layers, TAxisPair::Primary, e, false);
  // Every visible layer counts, even one without points, and nothing is converted to decades; an
  // extent whose min is not strictly below its max becomes 1..2.
  if (Layers.empty() || !(e.XMin < e.XMax))
    e.XMin = 1, e.XMax = 2;
  if (Layers.empty() || !(e.YMin < e.YMax))
    e.YMin = 1, e.YMax = 2;
  xMin = e.XMin;
  xMax = e.XMax;
  yMin = e.YMin;
  yMax = e.YMax;
}

void TGraph::GetBarExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  TExtents e;
  bool any = false;
  for (const auto& layer : Layers) {
    const TSeriesLayer* series = AsSeries(layer.get());
    if (!series || !series->GetVisible() || !IsBarStyle(series->GetStyle()))
      continue;
    double x1, x2, y1, y2;
    series->GetExtents(x1, x2, y1, y2);
    MergeMin(e.XMin, x1);
    MergeMax(e.XMax, x2);
    MergeMin(e.YMin, y1);
    MergeMax(e.YMax, y2);
    any = true;
  }
  // With no visible bar series, all four extents are zero.
  if (!any)
    e = {0, 0, 0, 0};
  // Swapped here, so xMin holds the larger value on an inverted X axis; no decade conversion is
  // applied.
  if (XAxis->Inverted)
    std::swap(e.XMin, e.XMax);
  if (YAxis->Inverted)
    std::swap(e.YMin, e.YMax);
  xMin = e.XMin;
  xMax = e.XMax;
  yMin = e.YMin;
  yMax = e.YMax;
}

TFloatRect TGraph::ApplyAxisLimits(const TAxis& xAxis, const TAxis& yAxis, const TFloatRect& e) const
{
  TargetCanvas().Font().SetSize(1);
  const auto limit = [this](const TAxis& axis, bool automatic, double manual, double fromData) {
    // An automatic or unset limit keeps the extent, which is already in axis units; a manual one
    // is converted, so a maximum of 1000 on a logarithmic axis becomes 3.
    if (automatic || !IsManual(manual))
      return fromData;
    return axis.Log ? SafeLog10(manual) : manual;
  };
  TFloatRect r;
  r.Left = limit(xAxis, xAxis.AutoMin, xAxis.Minimum, e.Left);
  r.Right = limit(xAxis, xAxis.AutoMax, xAxis.Maximum, e.Right);
  r.Top = limit(yAxis, yAxis.AutoMin, yAxis.Minimum, e.Top);
  r.Bottom = limit(yAxis, yAxis.AutoMax, yAxis.Maximum, e.Bottom);
  // The swap comes after the limits are chosen, so an inverted axis gives Left greater than Right.
  if (xAxis.Inverted)
    std::swap(r.Left, r.Right);
  if (yAxis.Inverted)
    std::swap(r.Top, r.Bottom);
  return r;
}

int TGraph::GetBarSeriesCount() const
{
  int count = 0;
  for (const auto& layer : Layers) {
    const TSeriesLayer* series = AsSeries(layer.get());
    if (series && series->GetVisible() && IsBarStyle(series->GetStyle()))
      ++count;
  }
  return count;
}

// Z-ordered bars share one slot; otherwise each visible bar series of either style takes one.
int TGraph::GetBarSlotCount() const { return BarStyle == bsZOrdered ? 1 : GetBarSeriesCount(); }

int TGraph::GetBarIndex(const TLayer* target) const
{
  // The position counts visible plain bar series only; a target outside them yields the last
  // position reached, or -1 when there are none.
  int index = -1;
  for (const auto& layer : Layers) {
    if (!IsVisibleSeriesOf(layer.get(), kStyleBar))
      continue;
    ++index;
    if (layer.get() == target)
      return index;
  }
  return index;
}

void TGraph::ApplyBarStyle()
{
  for (const auto& layer : Layers) {
    TSeriesLayer* series = AsSeries(layer.get());
    if (series && series->GetVisible() && IsBarStyle(series->GetStyle()))
      series->SetStyle(BarStyle == bsZOrdered ? kStyleDepthBar : kStyleBar);
  }
}

namespace {

int MaxPointCount(const std::vector<std::unique_ptr<TLayer>>& layers, TSeriesStyle style, bool visibleOnly)
{
  int largest = 0;
  for (const auto& layer : layers) {
    const TSeriesLayer* series = AsSeries(layer.get());
    if (series && series->GetStyle() == style && (!visibleOnly || series->GetVisible()))
      largest = std::max(largest, series->GetCount());
  }
  return largest;
}

}  // namespace

int TGraph::GetMaxBarPointCount() const { return MaxPointCount(Layers, kStyleBar, false); }
int TGraph::GetMaxVisibleBarPointCount() const { return MaxPointCount(Layers, kStyleBar, true); }

int TGraph::GetMaxMarginWidth() const
{
  // Point counts of the plain and depth bar series, invisible ones included, are passed to each
  // visible series.
  const int n8 = MaxPointCount(Layers, kStyleBar, false);
  const int n10 = MaxPointCount(Layers, kStyleDepthBar, false);
  int largest = 0;
  for (const auto& layer : Layers) {
    const TSeriesLayer* series = AsSeries(layer.get());
    if (series && series->GetVisible())
      largest = std::max(largest, series->GetSymbolWidth(n8, n10));
  }
  return largest;
}

double TGraph::GetMaxBarWidth() const
{
  double largest = 0;
  for (const auto& layer : Layers) {
    const TSeriesLayer* series = AsSeries(layer.get());
    if (series && series->GetVisible())
      largest = std::max(largest, series->GetBarWidth());
  }
  return largest;
}

// Marker clipping needs zero bar slots; with bsZOrdered the slot count is always 1, so clipping is
// off then too.
bool TGraph::GetClipMarkers() const { return ClipMarkers && GetBarSlotCount() == 0; }

}  // namespace plot
