#pragma once
// A 3-D series sampled on a rectangular grid of NumXValues x NumZValues nodes: the grid index of
// its points, values computed by an event or the sample surface, and the colours of its values
// (a colour range, a palette of levels, or the series colour), shown level by level in the legend.

#include "chart/series/Custom3DSeries.h"
#include "chart/series/GridColors.h"
#include "chart/series/GridIndex.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace chart {

class TCustom3DGridSeries : public TCustom3DSeries {
public:
  QStringList ClassChain() const override { return ClassChainOf("TCustom3DGridSeries", TCustom3DSeries::ClassChain()); }
  using TGetYValueEvent = std::function<double(TChartSeries& sender, int x, int z)>;
  using TGetColorEvent = std::function<void(const TChartSeries& sender, int valueIndex, TColor& color)>;

  TCustom3DGridSeries();

  // Grid size; a change computes the grid again when values can be computed.
  int NumXValues() const { return numX_; }
  void SetNumXValues(int value);
  int NumZValues() const { return numZ_; }
  void SetNumZValues(int value);

  // Colours.
  bool UseColorRange() const { return useColorRange_; }
  void SetUseColorRange(bool on) { SetBooleanProperty(useColorRange_, on); }
  bool UsePalette() const { return usePalette_; }
  void SetUsePalette(bool on);  // switched on with an empty palette, the palette is built
  TColor StartColor() const { return startColor_; }
  void SetStartColor(TColor color) { SetColorProperty(startColor_, color); }
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor color) { SetColorProperty(endColor_, color); }
  int PaletteSteps() const { return paletteSteps_; }
  void SetPaletteSteps(int steps);  // rebuilds the palette
  const std::vector<TPaletteLevel>& Palette() const { return palette_; }
  void BuildPalette(int steps);  // over the current Y range
  void ClearPalette()
  {
    palette_.clear();
    ++paletteChanges_;
  }
  TColor ColorOfValue(double value) const;

  TGetYValueEvent OnGetYValue;
  TGetColorEvent OnGetColor;  // may change the colour of each point

  // The point at a grid position, -1 when none (the index is made before each drawing).
  int GetGridIndex(int x, int z) const { return index_.At(x, z); }
  bool CanComputeValues() const { return bool(OnGetYValue) || sampleMode_; }
  // The grid refilled from GetYValueAt, when values can be computed; else nothing changes.
  virtual void CreateValues(int numX, int numZ);
  virtual double GetYValueAt(int x, int z);

  void Assign(const TChartSeries& source) override;
  void AddValues(const TChartSeries& source) override;
  void DoBeforeDrawChart() override;
  TColor ValueColor(int valueIndex) const override;
  void Clear() override;
  int CountLegendItems() const override { return int(palette_.size()); }
  void FillSampleValues(int numValues) override;  // 0 keeps the grid size; at most 500 a side
  TColor LegendItemColor(int legendIndex) const override;
  QString LegendString(int legendIndex, TLegendTextStyle style) const override;
  int NumSampleValues() const override { return 15; }

protected:
  bool SampleMode() const { return sampleMode_; }
  void SetSampleMode(bool on) { sampleMode_ = on; }
  // Grid positions from the X and Z values, counted from the smallest of each; filled again only
  // when those values have changed since.
  void FillGridIndex();

private:
  bool PaletteColors() const { return !useColorRange_ && usePalette_ && !palette_.empty(); }

  // What the grid index was last filled from, and the largest positions it met.
  struct TIndexedFrom {
    std::uint64_t XChanges = 0;
    std::uint64_t ZChanges = 0;
    int Count = -1;
    int MostX = 0;
    int MostZ = 0;
  };
  // What the colours of the values depend on: drawing after drawing they are looked up, not made.
  struct TColorsFrom {
    std::uint64_t YChanges = 0;
    int Count = 0;
    bool UseColorRange = false;
    bool UsePalette = false;
    std::uint64_t PaletteChanges = 0;
    TColor Start = 0;
    TColor End = 0;
    TColor Series = 0;
    bool operator==(const TColorsFrom&) const = default;
  };
  TColorsFrom ColorsFrom() const;
  // The colour of each value by index, made again when what it depends on has changed.
  void PrepareValueColors();

  int numX_ = 10;
  int numZ_ = 10;
  TGridIndex index_;
  bool useColorRange_ = true;
  bool usePalette_ = false;
  TColor startColor_ = platform::clNavy;
  TColor endColor_ = platform::clWhite;
  int paletteSteps_ = 32;
  std::vector<TPaletteLevel> palette_;
  std::uint64_t paletteChanges_ = 0;
  bool sampleMode_ = false;
  TIndexedFrom indexedFrom_;
  std::vector<TColor> valueColors_;
  std::optional<TColorsFrom> colorsFrom_;
};

}  // namespace chart
