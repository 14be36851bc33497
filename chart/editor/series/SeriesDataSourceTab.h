#pragma once
// The series page's "Data Source" tab: no data, random sample values, or a function of other series
// (the function, its sources and its period). Function edits wait until they are applied.

#include "chart/editor/series/PeriodDialog.h"
#include "chart/model/SeriesRef.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace platform {
class ListBox;
}

namespace chart {

class TChartSeries;

class TSeriesDataSourceTab : public QWidget {
public:
  enum TDataSourceStyle { dsNoData, dsRandomValues, dsFunction };

  explicit TSeriesDataSourceTab(QWidget* parent);

  void Fill(TChartSeries& series);
  // The series no longer exists or is no longer edited: nothing is applied to it any more.
  void Forget();
  // Applies the pending function and source edits. ChartException for a source that would close a
  // circle, leaving the series as it was and the edits pending.
  void ApplyChanges();
  void DropChanges() { functionChanged_ = false; }
  bool FunctionChanged() const { return functionChanged_; }

  // The increment dialog the period dialog opens for a range period.
  TPeriodRangeEditor RangeEditor = EditPeriodRangeWithIncrementDialog;

  QComboBox* CBDataSourcestyle() const { return cbStyle_; }
  QWidget* PCData() const { return pcData_; }
  QComboBox* CBFunctions() const { return cbFunctions_; }
  platform::ListBox* LBAvailSeries() const { return lbAvail_; }
  platform::ListBox* LBSelectedSeries() const { return lbSelected_; }
  QPushButton* BRightOne() const { return bRightOne_; }
  QPushButton* BRightAll() const { return bRightAll_; }
  QPushButton* BLeftOne() const { return bLeftOne_; }
  QPushButton* BLeftAll() const { return bLeftAll_; }
  QPushButton* BEditFunc() const { return bEditFunc_; }

private:
  void CBDataSourcestyleChange();
  void FillFunctionTab();
  void FillFunctionList();
  void FillSourceLists();
  void Move(bool all, bool toSelected);
  void RefreshArrows();
  void BEditFuncClick();
  QString NewFunctionName() const;

  TSeriesRef<TChartSeries> series_;
  bool filling_ = false;
  bool functionChanged_ = false;
  QComboBox* cbStyle_;
  QWidget* pcData_;
  QComboBox* cbFunctions_;
  platform::ListBox* lbAvail_;
  platform::ListBox* lbSelected_;
  QPushButton* bRightOne_;
  QPushButton* bRightAll_;
  QPushButton* bLeftOne_;
  QPushButton* bLeftAll_;
  QPushButton* bEditFunc_;
};

}  // namespace chart
