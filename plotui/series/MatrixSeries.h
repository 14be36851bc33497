#pragma once
// A matrix of values shown cell by cell: cell (r, c) is centred at X = r, Y = c. Drawn as markers
// whose size follows the magnitude (the positive marker for values above 0, the negative one for
// the others) or, in colour-map mode, as cells filled in the layer's colour scale. Two legend
// entries, "Positive" and "Negative", stand in the series legend while markers are shown.

#include "plotui/series/Series.h"

#include "plot/parts/Marker.h"
#include "plot/support/ValueGrids.h"

#include <memory>

namespace plotui {

class TMatrixSeries : public TSeries {
public:
  // Cells beyond this many are refused (a file's size fields are read against it).
  static constexpr long long kMaxCells = 4'000'000;

  TMatrixSeries(plot::TGraph& graph, int rows, int cols);
  ~TMatrixSeries() override;

  QString ClassName() const override { return QStringLiteral("TMatrixSeries"); }
  bool IsMatrixSeries() const override { return true; }
  bool IsPlainSeries() const override { return false; }
  // Each marker keeps its own colour.
  bool GetPointColors() const override { return true; }

  // New empty cells and labels; the axes span the cells. Sizes below 1 or above kMaxCells cells raise
  // std::invalid_argument and leave the series as it was.
  void SetSize(int rows, int cols);
  int Rows() const { return Values.Rows; }
  int Cols() const { return Values.Cols; }
  // Pixels of a marker for a value: its share of the largest magnitude, in units of the shorter axis.
  int GetCellSymbolSize(double value) const;

  platform::TColor GetColor() const override;
  void SetColor(platform::TColor value) override;
  double GetZMin() const override { return Values.MinValue; }
  double GetZMax() const override { return Values.MaxValue; }
  int GetCount() const override { return 1; }
  void SetColorMap(bool value) override;
  void Draw() override;
  void GetExtents(double& xMin, double& xMax, double& yMin, double& yMax) const override;
  void MouseMoveActive(platform::TShiftState shift, int x, int y) override;
  void MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y) override;
  void MouseUp(platform::TMouseButton, platform::TShiftState, int, int) override {}
  QString GetPointName(int index) override;

  // Calls alternate: even counts act on the positive marker, odd ones on the negative.
  void SetMarkerStyle(int style) override;
  int GetMarkerStyle() const override;
  void SetMarkerSize(int) override {}
  void SetMarkerColor(platform::TColor color) override;
  void SetMarkerColor2(platform::TColor color) override;
  void UpdateLegend(TSeriesLegend& entry) override;
  // Takes the series and its entries out of the graph, then frees it.
  void Remove() override;

  // The cell value at the rounded position; MissingValue outside the matrix.
  double NearestX(double x, double y) override { return CellValue(x, y); }
  double ValueAt(double x, double y) override { return CellValue(x, y); }
  double InterpolateY(double, double y) override { return std::round(y); }
  double InterpolateYValue(double x, double y) { return CellValue(x, y); }
  // r + c * Rows for the cell nearest (x, y), both taken into the matrix.
  int NearestPointIndex(double x, double y) override;

  void ReadFromFile(plot::TGraphFileReader& file) override;
  void SaveToFile(plot::TGraphFileWriter& file) const override;

  plot::TMatrix Values;
  plot::TStringMatrix Labels;
  std::unique_ptr<plot::TMarker> PositiveMarker;
  std::unique_ptr<plot::TMarker> NegativeMarker;
  TSeriesLegend* NegativeLegend = nullptr;  // held by the series legend while markers are shown
  int StyleCalls = 0;

private:
  plot::TMarker& ActiveMarker() const { return StyleCalls % 2 == 0 ? *PositiveMarker : *NegativeMarker; }
  // A colour (fill or outline) of the active marker and of its legend entry.
  void SetActiveMarkerColor(platform::TColor plot::TMarker::*which, platform::TColor color);
  double CellValue(double x, double y) const;
  void SpanAxes();
  // The entries go into the series legend, or out of it into the series' keeping.
  void ListEntries();
  void UnlistEntries();

  std::unique_ptr<TSeriesLegend> heldPositive_;
  std::unique_ptr<TSeriesLegend> heldNegative_;
};

}  // namespace plotui
