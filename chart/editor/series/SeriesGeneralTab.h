#pragma once
// The series page's "General" tab: legend, cursor, value and percent formats, axes and date-time lists.

#include "chart/model/SeriesRef.h"
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace platform {
class RadioGroup;
}

namespace chart {

class TChartSeries;

class TSeriesGeneralTab : public QWidget {
public:
  explicit TSeriesGeneralTab(QWidget* parent);

  void Fill(TChartSeries& series);
  // The axis choices and date-time boxes, shown only for series that use axes.
  void ShowAxisControls(bool on);

  QCheckBox* CBShowInLegend() const { return cbShowInLegend_; }
  QComboBox* CBSeriesCursor() const { return cbSeriesCursor_; }
  QLineEdit* EValueformat() const { return eValueFormat_; }
  QLineEdit* EPercentFormat() const { return ePercentFormat_; }
  platform::RadioGroup* RGHorizAxis() const { return rgHorizAxis_; }
  platform::RadioGroup* RGVertAxis() const { return rgVertAxis_; }
  QCheckBox* CBXDateTime() const { return cbXDateTime_; }
  QCheckBox* CBYDateTime() const { return cbYDateTime_; }

private:
  void FillCursors();
  void CBSeriesCursorChange();

  TSeriesRef<TChartSeries> series_;
  bool filling_ = false;
  QCheckBox* cbShowInLegend_;
  QComboBox* cbSeriesCursor_;
  QLineEdit* eValueFormat_;
  QLineEdit* ePercentFormat_;
  platform::RadioGroup* rgHorizAxis_;
  platform::RadioGroup* rgVertAxis_;
  QCheckBox* cbXDateTime_;
  QCheckBox* cbYDateTime_;
};

}  // namespace chart
