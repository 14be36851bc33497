/*
 * Fills a grid series with computed points, indexes them by grid position and keeps each value's
 * colour ready for drawing. CreateValues clears the series, adds one point per node from
 * GetYValueAt, then rebuilds the palette over the new Y range. Before each drawing,
 * DoBeforeDrawChart refills the grid index only when the X or Z lists or the count have changed,
 * builds a missing palette, and remakes the colour cache only when an input recorded in
 * TColorsFrom has changed. ValueColor reads that cache while it still matches and otherwise
 * computes the colour directly; OnGetColor gets the last word.
 */
#include "chart/series/Custom3DGridSeries.h"

#include "chart/model/NotReadyScope.h"
#include "chart/model/SeriesChart.h"
#include "chart/support/FlagScope.h"
#include "chart/support/NumberPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chart {
namespace {

double Squared(double v) { return v * v; }

// The grid position of a value counted from the smallest one, 0 when it has none.
int GridPosition(double value, double smallest)
{
  // Rounds to the nearest integer, so value 3.4 with smallest 1 gives rint(2.4) + 1 = 3; a NaN or
  // infinite difference fails one of the range tests and gives 0.
  const double position = std::rint(value - smallest) + 1;  // as nearbyint, without its environment save
  return position >= 1 && position <= TGridIndex::kGridSize ? int(position) : 0;
}

}  // namespace

TCustom3DGridSeries::TCustom3DGridSeries() = default;

void TCustom3DGridSeries::SetNumXValues(int value)
{
  // The same size does nothing; a new one is stored even when CreateValues returns early because
  // values cannot be computed.
  if (value == numX_) return;
  numX_ = value;
  CreateValues(numX_, numZ_);
}

void TCustom3DGridSeries::SetNumZValues(int value)
{
  if (value == numZ_) return;
  numZ_ = value;
  CreateValues(numX_, numZ_);
}

void TCustom3DGridSeries::SetUsePalette(bool on)
{
  SetBooleanProperty(usePalette_, on);
  // The palette is built only when switched on while empty, so an existing palette survives
  // switching off and on.
  if (usePalette_ && palette_.empty()) BuildPalette(paletteSteps_);
}

void TCustom3DGridSeries::SetPaletteSteps(int steps)
{
  paletteSteps_ = steps;
  BuildPalette(steps);
}

void TCustom3DGridSeries::BuildPalette(int steps)
{
  palette_ = BuildPaletteLevels(steps, YValues().MinValue(), YValues().MaxValue());
  // The counter makes the colour cache and ValueColor see a palette change even when the new
  // levels equal the old ones.
  ++paletteChanges_;
  Repaint();
}

TColor TCustom3DGridSeries::ColorOfValue(double value) const
{
  // The colour range wins over the palette; with neither, or with an empty palette, every value
  // takes the series colour.
  if (useColorRange_)
    return ColorRangeColor(value, YValues().MinValue(), YValues().MaxValue(), startColor_, endColor_);
  if (usePalette_ && !palette_.empty()) return PaletteLevelColor(palette_, value);
  return SeriesColor();
}

TCustom3DGridSeries::TColorsFrom TCustom3DGridSeries::ColorsFrom() const
{
  return {YValues().Changes(), Count(), useColorRange_, usePalette_, paletteChanges_, startColor_, endColor_,
          SeriesColor()};
}

void TCustom3DGridSeries::PrepareValueColors()
{
  const TColorsFrom from = ColorsFrom();
  if (colorsFrom_ == from) return;
  valueColors_.resize(std::size_t(Count()));
  for (int i = 0; i < Count(); ++i) valueColors_[std::size_t(i)] = ColorOfValue(YValues().GetValue(i));
  colorsFrom_ = from;
}

TColor TCustom3DGridSeries::ValueColor(int valueIndex) const
{
  TColor color = TChartSeries::ValueColor(valueIndex);
  if (color != platform::clNone) {
    // The cache is read only for an index inside it and only while nothing it depends on has
    // changed; otherwise the colour is computed from the Y value.
    const bool prepared = std::size_t(valueIndex) < valueColors_.size() && colorsFrom_ == ColorsFrom();
    color = prepared ? valueColors_[std::size_t(valueIndex)] : ColorOfValue(YValues().GetValue(valueIndex));
  }
  if (OnGetColor) OnGetColor(*this, valueIndex, color);
  return color;
}

void TCustom3DGridSeries::CreateValues(int numX, int numZ)
{
  // Without OnGetYValue or sample mode nothing changes, not even the stored size.
  if (!CanComputeValues()) return;
  numX_ = numX;
  numZ_ = numZ;
  {
    // The lists grow once to the whole grid.
    const int capacity = DefaultCapacity();
    // Its destructor restores the previous default capacity on leaving the block, also when Clear
    // or AddXYZ throws.
    struct TCapacityBack {
      TChartSeries& Series;
      int Capacity;
      ~TCapacityBack() { Series.SetDefaultCapacity(Capacity); }
    } back{*this, capacity};
    // Negative sizes count as 0, and the product is taken in 64 bits and capped at the int
    // maximum; 500 x 500 gives a capacity of 250000.
    const long long cells = static_cast<long long>(std::max(0, numX)) * std::max(0, numZ);
    SetDefaultCapacity(int(std::min<long long>(cells, std::numeric_limits<int>::max())));
    const TNotReadyScope quiet(ParentChart());  // the points added do not repaint one by one
    Clear();
    // Nodes are numbered from 1, with X outer and Z inner, so a 3 x 2 grid adds (1,1), (1,2),
    // (2,1) and so on.
    for (int x = 1; x <= numX; ++x)
      for (int z = 1; z <= numZ; ++z) AddXYZ(x, GetYValueAt(x, z), z, {}, platform::clDefault);
    NotifyLinked(TSeriesNotification::Refresh, -1);
  }
  // Built after the block, once the capacity is restored and the quiet scope has ended, over the
  // new values' Y range.
  BuildPalette(paletteSteps_);
}

double TCustom3DGridSeries::GetYValueAt(int x, int z)
{
  if (OnGetYValue) return OnGetYValue(*this, x, z);
  if (!sampleMode_) return 0;
  return 0.5 * Squared(std::cos(x / (0.2 * numX_))) + Squared(std::cos(z / (0.2 * numZ_))) -
         std::cos(z / (0.5 * numZ_));
}

void TCustom3DGridSeries::FillSampleValues(int numValues)
{
  const TFlagScope sample(sampleMode_);
  // A positive count sets both sides to it, capped at kGridSize, so 800 gives 500 x 500; zero or
  // less keeps the current size.
  if (numValues > 0) numX_ = numZ_ = std::min(TGridIndex::kGridSize, numValues);
  CreateValues(numX_, numZ_);
}

void TCustom3DGridSeries::FillGridIndex()
{
  const TIndexedFrom from{XValues().Changes(), ZValues().Changes(), Count()};
  // Only the change counters and the count are compared; MostX and MostZ are results, not inputs.
  const bool changed =
      from.XChanges != indexedFrom_.XChanges || from.ZChanges != indexedFrom_.ZChanges || from.Count != indexedFrom_.Count;
  if (changed) {
    // Copying from resets MostX and MostZ to 0 before the points raise them again.
    indexedFrom_ = from;
    const double smallestX = XValues().MinValue();
    const double smallestZ = ZValues().MinValue();
    for (int i = 0; i < Count(); ++i) {
      // Points beyond the index's 500 positions a side, or without finite values, have no cell.
      const int x = GridPosition(XValues().GetValue(i), smallestX);
      const int z = GridPosition(ZValues().GetValue(i), smallestZ);
      // Points the index refuses, such as those with position 0, do not raise the largest
      // positions.
      if (!index_.Set(x, z, i)) continue;
      indexedFrom_.MostX = std::max(indexedFrom_.MostX, x);
      indexedFrom_.MostZ = std::max(indexedFrom_.MostZ, z);
    }
  }
  // Runs on every call, changed or not, so the grid size grows to cover the indexed points and is
  // never shrunk here.
  numX_ = std::max(numX_, indexedFrom_.MostX);
  numZ_ = std::max(numZ_, indexedFrom_.MostZ);
}

void TCustom3DGridSeries::DoBeforeDrawChart()
{
  if (Count() > 0) FillGridIndex();
  // A palette cleared by ClearPalette, or never built, is built again before drawing.
  if (palette_.empty()) BuildPalette(paletteSteps_);
  PrepareValueColors();
}

void TCustom3DGridSeries::Clear()
{
  TCustom3DSeries::Clear();
  XValues().SetOrder(TChartListOrder::loNone);
  index_.Clear();
  // The reset Count of -1 differs from any real count, so the next FillGridIndex always refills.
  indexedFrom_ = {};
}

void TCustom3DGridSeries::Assign(const TChartSeries& source)
{
  // A grid source passes its size and colour settings but not its palette; any other source
  // reaches only the base Assign.
  if (const auto* other = dynamic_cast<const TCustom3DGridSeries*>(&source); other != nullptr && other != this) {
    numX_ = other->numX_;
    numZ_ = other->numZ_;
    useColorRange_ = other->useColorRange_;
    usePalette_ = other->usePalette_;
    startColor_ = other->startColor_;
    endColor_ = other->endColor_;
    paletteSteps_ = other->paletteSteps_;
  }
  TCustom3DSeries::Assign(source);
}

void TCustom3DGridSeries::AddValues(const TChartSeries& source)
{
  if (!CanCopyFrom(source)) return;
  if (const auto* grid = dynamic_cast<const TCustom3DGridSeries*>(&source); grid != nullptr) {
    numX_ = grid->numX_;
    numZ_ = grid->numZ_;
  }
  TCustom3DSeries::AddValues(source);
  // The index is filled at once, so GetGridIndex answers before the next drawing.
  FillGridIndex();
  Repaint();
}

TColor TCustom3DGridSeries::LegendItemColor(int legendIndex) const
{
  // Legend items run from the highest level down: with 4 levels, item 0 shows level 3 and item 3
  // shows level 0.
  const int level = int(palette_.size()) - 1 - legendIndex;
  if (level < 0 || level >= int(palette_.size())) return SeriesColor();
  // In palette colours an item shows its own level's colour: the colour of the values up to it.
  if (PaletteColors()) return palette_[std::size_t(level)].Color;
  // Otherwise the item shows the colour the current scheme gives its level's upper value.
  return ColorOfValue(palette_[std::size_t(level)].UpToValue);
}

QString TCustom3DGridSeries::LegendString(int legendIndex, TLegendTextStyle /*style*/) const
{
  const int level = int(palette_.size()) - 1 - legendIndex;
  if (level < 0 || level >= int(palette_.size())) return {};
  return FormatFloatPicture(ValueFormat(), palette_[std::size_t(level)].UpToValue);
}

}  // namespace chart
