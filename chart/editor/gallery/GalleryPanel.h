#pragma once
// The grid of live sample charts the series gallery shows: one chart per series kind of a page, laid
// out in cells of Rows x Cols, with the highlighted sample, keys that move it and the 3-D switch.

#include "chart/model/SeriesCreation.h"
#include "chart/model/SeriesRegistry.h"

#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

namespace chart {

class TChartSeries;
class TCustomChart;

class TTeeGalleryPanel : public QFrame {
public:
  using TNotifyEvent = std::function<void()>;

  explicit TTeeGalleryPanel(QWidget* parent = nullptr);
  ~TTeeGalleryPanel() override;

  bool View3D() const { return view3D_; }
  void SetView3D(bool on);  // tells every sample and sets its margins again
  TNotifyEvent OnSelectedChart;  // a sample was chosen (double click or Enter)
  TNotifyEvent OnChangeChart;    // the highlighted sample changed
  TCustomChart* SelectedChart() const { return selected_; }
  const TChartSeries* CurrentSeries() const { return currentSeries_; }
  void SetCurrentSeries(const TChartSeries* series) { currentSeries_ = series; }
  bool CheckSeries() const { return checkSeries_; }
  void SetCheckSeries(bool on) { checkSeries_ = on; }
  int CellWidth() const { return cellWidth_; }
  int CellHeight() const { return cellHeight_; }
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int BevelWidth() const { return bevelWidth_; }
  // The sample charts in creation order; a chart's index is its Tag.
  int ChartCount() const { return int(samples_.size()); }
  TCustomChart& Chart(int index) const;
  int ChartTag(const TCustomChart& chart) const;  // -1 when not a sample
  bool IsChartEnabled(const TCustomChart& chart) const;

  void SetGridSize(int rows, int cols);
  // A sample chart for kind with the next index, placed in its cell.
  TCustomChart& CreateChart(const TTeeSeriesType& kind);
  void SelectChart(TCustomChart& chart);
  // Highlights the selected chart (the first when none is).
  void ShowSelected();
  // The first sample whose first series is of exactly the current series' class without a function.
  void SelectCurrentKind();
  void PlaceCharts();
  // Enter and the four arrows; true when the key was one of them.
  bool NavigationKey(int key);
  void FreeCharts();

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TSample;
  TSample* SampleOf(const QObject* object) const;
  void PlaceChart(TCustomChart& chart, int tag);
  void ApplyAxisLabels(TCustomChart& chart) const;
  void SetSampleMargins(TCustomChart& chart) const;
  void Unhighlight(TCustomChart& chart);
  void Highlight(TCustomChart& chart);
  void CalcCellSize();

  std::vector<std::unique_ptr<TSample>> samples_;
  TCustomChart* selected_ = nullptr;
  const TChartSeries* currentSeries_ = nullptr;
  bool view3D_ = false;
  bool checkSeries_ = false;
  int rows_ = 3;
  int cols_ = 4;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
};

}  // namespace chart
