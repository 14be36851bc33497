#pragma once
// The chart editor: a resizable modal dialog with a "Chart" tab (the series list and eight pages of chart
// settings, each built the first time its tab shows) and a "Series" tab (the series page). Every change
// goes to the chart at once; "Close" only ends the dialog.

#include "platform/Form.h"

#include <QPointer>
#include <QString>
#include <array>

class QHBoxLayout;
class QHeaderView;
class QPushButton;

namespace platform {
class TPageControl;
class TRegistry;
class TTabSheet;
}  // namespace platform

namespace chart {

class TChartAxis;
class TChartListBox;
class TChartSeries;
class TChartTitle;
class TChartWall;
class TCustomChart;
class TFormTeeSeries;
class TSeriesOwner;

// The commands offered (bits).
using TChartEditorOptions = unsigned;
inline constexpr TChartEditorOptions eoAdd = 0x01;
inline constexpr TChartEditorOptions eoDelete = 0x02;
inline constexpr TChartEditorOptions eoChangeType = 0x04;
inline constexpr TChartEditorOptions eoClone = 0x08;
inline constexpr TChartEditorOptions eoDataSource = 0x10;
inline constexpr TChartEditorOptions eoRename = 0x20;
inline constexpr TChartEditorOptions eoHelp = 0x40;
inline constexpr TChartEditorOptions kAllEditorOptions = 0x7F;

// The tabs not shown (bits): the nine inner tabs in tab order, then the series page's two.
using TChartEditorHiddenTabs = unsigned;
inline constexpr TChartEditorHiddenTabs htSeriesList = 1u << 0;
inline constexpr TChartEditorHiddenTabs htGeneral = 1u << 1;
inline constexpr TChartEditorHiddenTabs htAxis = 1u << 2;
inline constexpr TChartEditorHiddenTabs htTitles = 1u << 3;
inline constexpr TChartEditorHiddenTabs htLegend = 1u << 4;
inline constexpr TChartEditorHiddenTabs htPanel = 1u << 5;
inline constexpr TChartEditorHiddenTabs htPaging = 1u << 6;
inline constexpr TChartEditorHiddenTabs htWalls = 1u << 7;
inline constexpr TChartEditorHiddenTabs ht3D = 1u << 8;
inline constexpr TChartEditorHiddenTabs htSeriesGeneral = 1u << 9;
inline constexpr TChartEditorHiddenTabs htSeriesMarks = 1u << 10;

// The inner tabs by page index.
enum TChartEditorPageIndex {
  kSeriesListPage = 0, kGeneralPage, kAxisPage, kTitlePage, kLegendPage, kPanelPage, kPagingPage, kWallsPage,
  k3DPage, kInnerPageCount
};

class TChartEditForm : public platform::Form {
 public:
  static constexpr int kHelpContext = 726;
  static constexpr const char* kHelpKey = "Software\\Vexal\\Help";
  static constexpr const char* kDesignHelpFile = "VexalChartDesign.hlp";
  static constexpr const char* kUserHelpFile = "VexalChart.hlp";

  explicit TChartEditForm(QWidget* parent = nullptr);
  ~TChartEditForm() override;

  // State
  TCustomChart* Chart = nullptr;
  TSeriesOwner* SeriesOwner = nullptr;  // owns the series the editor makes and frees
  TChartAxis* StartAxis = nullptr;
  TChartTitle* StartTitle = nullptr;
  TChartWall* StartWall = nullptr;
  TChartSeries* EditSeries = nullptr;
  int StartPage = -1;
  TChartEditorHiddenTabs HiddenTabs = 0;
  TChartEditorOptions Options = kAllEditorOptions;
  bool ShowPersistent = false;
  TFormTeeSeries* SeriesPage = nullptr;
  QPushButton* HelpButton = nullptr;
  QString HelpFile;

  // Controls
  platform::TPageControl* MainPage;
  platform::TTabSheet* TabChart;
  platform::TTabSheet* TabSeries;
  platform::TPageControl* Notebook1;
  std::array<platform::TTabSheet*, kInnerPageCount> Tabs{};
  QHeaderView* Header1;
  TChartListBox* LBSeries;
  QPushButton* BMoveUP;
  QPushButton* BMoveDown;
  QPushButton* BAddSeries;
  QPushButton* BDeleteSeries;
  QPushButton* BRenameSeries;
  QPushButton* BCloneSeries;
  QPushButton* BChangeTypeSeries;
  QPushButton* BClose;

  // The help file from the registry's help folder, and the "&Help..." button when there is one.
  void SetupHelp(platform::TRegistry& registry);

  // Handlers
  void Notebook1Change();
  void MainPageChange();
  void SetupSeriesPage();
  void LBSeriesRefreshButtons();
  void BAddSeriesClick();
  void BRenameSeriesClick();
  void LBSeriesEditSeries();
  void LBSeriesOtherItemsChange();

  // The help topic of a control: its own or its nearest parent's with one; 0 for none.
  static int HelpContextOf(const QWidget* control);
  // Help on a control (F1, or the title bar's help button then a click): only with a help file.
  void ControlHelp(const QWidget* control);

  // The page built in an inner tab, or null before its tab first showed.
  QWidget* PageOf(int pageIndex) const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool CloseQuery() override;
  void FormKeyDown(int& key, platform::TShiftState shift) override;
  bool event(QEvent* event) override;

 private:
  void BuildSeriesListTab();
  void BuildButtons(QWidget& tab);
  void FormShow();
  void CreatePage(int pageIndex);

  QHBoxLayout* bottomBar_ = nullptr;  // the help button (when there is one), then "Close" at the right
};

}  // namespace chart
