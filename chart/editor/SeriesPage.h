#pragma once
// The chart editor's series page: edits one series at a time (its kind's form, general settings, marks
// and data source), chosen in the series combo box that the editor's series list keeps in step.

#include "chart/editor/SeriesEditorForms.h"

class QComboBox;

namespace chart {

class TChartSeries;

class TFormTeeSeries : public TEditorPage, public TSeriesPageTabs {
 public:
  explicit TFormTeeSeries(QWidget* owner);
  ~TFormTeeSeries() override;

  // Set by the editor window before the page is first shown.
  bool AllowDataSource = true;
  bool ShowGeneralTab = true;
  bool ShowMarksTab = true;
  bool ShowPersistent = false;

  TChartSeries* Series() const { return series_; }
  void SetSeries(TChartSeries* series) { series_ = series; }
  QComboBox* CBSeries() const { return cbSeries_; }

  // Selects the edited series in the combo box and rebuilds the tabs for it.
  void ShowSeries();
  // Whether the editor's main page may change now (pending data-source changes may be applied first).
  bool CanLeave();
  // The editor window closes: pending changes are offered once more.
  void CloseQuery();
  void ActivateDataSourceTab();

  void AddFormTab(const QString& formClassName, int pageIndex, const QString& caption, TEditorFormTag tag) override;

 protected:
  void FormShow() override;

 private:
  TChartSeries* series_ = nullptr;
  QComboBox* cbSeries_ = nullptr;
};

}  // namespace chart
