#pragma once
// The chart editor's series page: edits one series at a time (its kind's form, general settings, marks
// and data source), chosen in the series combo box that the editor's series list keeps in step. The
// combo box's rows carry their series (series/SeriesComboItems.h).

#include "chart/editor/SeriesEditorForms.h"

#include <QPointer>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;

namespace platform {
class TPageControl;
class TTabSheet;
}  // namespace platform

namespace chart {

class TChartSeries;
class TSeriesChart;
class TSeriesDataSourceTab;
class TSeriesGeneralTab;
class TSeriesMarksTab;

class TFormTeeSeries : public TEditorPage, public TSeriesPageTabs {
 public:
  explicit TFormTeeSeries(QWidget* owner);
  ~TFormTeeSeries() override;

  // Set by the editor window before the page is first shown.
  bool AllowDataSource = true;
  bool ShowGeneralTab = true;
  bool ShowMarksTab = true;
  bool ShowPersistent = false;

  // The series edited; null once it is destroyed.
  TChartSeries* Series() const { return series_.Get(); }
  // Sets the series to edit; forms left on a destroyed series go at once. ShowSeries shows it.
  void SetSeries(TChartSeries* series);
  QComboBox* CBSeries() const { return cbSeries_; }

  // Selects the edited series in the combo box and rebuilds the tabs for it.
  void ShowSeries();
  // Whether the editor's main page may change now (pending data-source changes may be applied first).
  bool CanLeave();
  // The editor window closes: pending changes are offered once more.
  void CloseQuery();
  void ActivateDataSourceTab();

  void AddFormTab(const QString& formClassName, int pageIndex, const QString& caption, TEditorFormTag tag) override;

  // True while the page switches to another series, and from creation to the first show.
  bool Changing() const { return changing_; }
  // The embedded editor forms, the one on "Format" first.
  std::vector<TSeriesEditorForm*> EditorForms() const;

  // Controls.
  QLabel* ImageSeries() const { return imageSeries_; }
  QLabel* LabelSeriesClass() const { return labelSeriesClass_; }
  platform::TPageControl* PageSeries() const { return pageSeries_; }
  platform::TTabSheet* TheTabSheet() const { return tabFormat_; }
  platform::TTabSheet* TabGeneral() const { return tabGeneral_; }
  platform::TTabSheet* TabMarks() const { return tabMarks_; }
  platform::TTabSheet* TabDataSource() const { return tabDataSource_; }
  QCheckBox* CBPersistent() const { return cbPersistent_; }
  TSeriesGeneralTab& General() const { return *general_; }
  TSeriesMarksTab& Marks() const { return *marks_; }
  TSeriesDataSourceTab& DataSource() const { return *dataSource_; }

 protected:
  void FormShow() override;

 private:
  struct TEmbeddedForm {
    QPointer<TSeriesEditorForm> Form;
    platform::TTabSheet* Sheet = nullptr;  // the sheet it sits on
  };

  void CBSeriesChange();
  TChartSeries* SeriesAtRow(int row) const;
  void PageSeriesChanging(bool& allowChange);
  void FillActiveTab();
  void FreeEditorForms();
  TSeriesEditorForm* CreateEmbeddedForm(const QString& className, platform::TTabSheet& sheet, TEditorFormTag tag);
  void ApplyPendingChanges();

  TSeriesRef<TChartSeries> series_;
  TSeriesChart* chart_ = nullptr;  // of the last series shown, for combo rows without a series
  bool changing_ = true;
  std::vector<TEmbeddedForm> editorForms_;
  QComboBox* cbSeries_ = nullptr;
  QLabel* imageSeries_ = nullptr;
  QLabel* labelSeriesClass_ = nullptr;
  QCheckBox* cbPersistent_ = nullptr;
  platform::TPageControl* pageSeries_ = nullptr;
  platform::TTabSheet* tabFormat_ = nullptr;
  QScrollArea* formatArea_ = nullptr;  // holds the "Format" tab's form
  platform::TTabSheet* tabGeneral_ = nullptr;
  platform::TTabSheet* tabMarks_ = nullptr;
  platform::TTabSheet* tabDataSource_ = nullptr;
  TSeriesGeneralTab* general_ = nullptr;
  TSeriesMarksTab* marks_ = nullptr;
  TSeriesDataSourceTab* dataSource_ = nullptr;
};

}  // namespace chart
