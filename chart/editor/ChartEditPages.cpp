// The chart editor's pages: shown the first time, the series page set up, the buttons' states.
#include "chart/editor/ChartEditForm.h"

#include "chart/editor/ChartListBox.h"
#include "chart/editor/ScrollingSheet.h"
#include "chart/editor/SeriesPage.h"
#include "chart/editor/pages/AxisPage.h"
#include "chart/editor/pages/GeneralPage.h"
#include "chart/editor/pages/LegendPage.h"
#include "chart/editor/pages/PagingPage.h"
#include "chart/editor/pages/PanelPage.h"
#include "chart/editor/pages/ThreeDPage.h"
#include "chart/editor/pages/TitlePage.h"
#include "chart/editor/pages/WallPage.h"
#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/PieSeries.h"

#include "platform/PageControl.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>

namespace chart {

namespace {

// The series style bits that block commands in the editor.
constexpr int kStyleNoDeleteNoClone = 1;
// Each bit is tested against the current series' Style() in LBSeriesRefreshButtons: the 1 bit
// above disables both delete and clone, 4 disables only delete and 8 only clone.
constexpr int kStyleNoChangeType = 2;
constexpr int kStyleNoDelete = 4;
constexpr int kStyleNoClone = 8;

}  // namespace

// Runs on show. It gives the list its owner and chart and copies the header's widths into it. It
// hides the tabs flagged in HiddenTabs, opens StartPage when that page is visible, and opens the
// series page when EditSeries ends up selected.
void TChartEditForm::FormShow()
{
  unsetCursor();
  // The owner goes in before SetChart because SetChart refills the list, and the refill runs
  // OnRefresh, which then already sees the owner.
  LBSeries->SeriesOwner = SeriesOwner;
  LBSeries->SetChart(Chart);
  // The list's columns take their widths from Header1's section sizes, so they line up with the
  // header's sections.
  for (int i = 0; i < Header1->count(); ++i) LBSeries->SetSectionWidth(i, Header1->sectionSize(i));
  if (windowTitle().isEmpty() && Chart != nullptr)
    setWindowTitle(QStringLiteral("Editing %1").arg(Chart->objectName()));
  // Bit i of HiddenTabs hides inner page i. For example, a value of 5 (bits 0 and 2) hides pages 0
  // and 2.
  for (int i = 0; i < kInnerPageCount; ++i)
    if (HiddenTabs & (1u << i)) Tabs[std::size_t(i)]->SetTabVisible(false);
  // An out-of-range StartPage, or one whose tab was just hidden, leaves the current page as it is.
  // Notebook1Change is called directly so the chosen page is created now.
  if (StartPage >= 0 && StartPage < kInnerPageCount && Tabs[std::size_t(StartPage)]->TabVisible()) {
    Notebook1->SetActivePage(Tabs[std::size_t(StartPage)]);
    Notebook1Change();
  }
  // This selects EditSeries, or the first row when EditSeries is null or not on the chart. The
  // series page only opens when EditSeries was given and some row is current.
  LBSeries->FillSeries(EditSeries);
  if (EditSeries != nullptr && LBSeries->currentRow() >= 0) {
    MainPage->SetActivePage(TabSeries);
    SetupSeriesPage();
  }
}

// Builds the editor page for an inner tab and places it in a scrolling sheet on that tab. Axis,
// title and wall pages start from StartAxis, StartTitle or StartWall. When one of these is null it
// defaults to the left axis, the chart title or the left wall, and the default is kept. Any index
// not matched, including the 3D page, gets the 3D page.
void TChartEditForm::CreatePage(int pageIndex)
{
  TCustomChart& chart = *Chart;
  TEditorPage* page = nullptr;
  switch (pageIndex) {
    case kGeneralPage:
      page = new TFormTeeGeneral(this, chart);
      break;
    case kAxisPage:
      if (StartAxis == nullptr) StartAxis = &chart.LeftAxis();
      page = new TFormTeeAxis(this, *StartAxis);
      break;
    case kTitlePage:
      if (StartTitle == nullptr) StartTitle = &chart.Title();
      page = new TFormTeeTitle(this, *StartTitle);
      break;
    case kLegendPage:
      page = new TFormTeeLegend(this, chart.Legend());
      break;
    case kPanelPage:
      page = new TFormTeePanel(this, chart);
      break;
    case kPagingPage:
      page = new TFormTeePage(this, chart);
      break;
    case kWallsPage:
      if (StartWall == nullptr) StartWall = &chart.LeftWall();
      page = new TFormTeeWall(this, *StartWall);
      break;
    default:
      page = new TFormTee3D(this, chart);
      break;
  }
  PutScrolling(*Tabs[std::size_t(pageIndex)], *page);
  page->show();
}

void TChartEditForm::Notebook1Change()
{
  const int index = Notebook1->ActivePageIndex();
  // Pages are created on first visit, and only for indices after the series list page.
  if (Chart == nullptr || index <= kSeriesListPage) return;
  if (PageOf(index) == nullptr) CreatePage(index);
  if (index != k3DPage) return;
  auto* page = dynamic_cast<TFormTee3D*>(PageOf(k3DPage));
  if (page == nullptr) return;
  // Only the first active series decides. Inactive series before it are skipped, and a pie later
  // in the list does not matter. Rotation is refused only when the canvas cannot rotate freely and
  // that first active series is a pie.
  TChartSeries* firstActive = nullptr;
  for (int i = 0; i < Chart->SeriesCount() && firstActive == nullptr; ++i)
    if (Chart->SeriesAt(i).Active()) firstActive = &Chart->SeriesAt(i);
  page->AllowRotation = Chart->Canvas().CanRotateFreely() || firstActive == nullptr ||
                        dynamic_cast<TPieSeries*>(firstActive) == nullptr;
  page->EnableRotationControls();
}

void TChartEditForm::MainPageChange()
{
  if (MainPage->ActivePage() == TabSeries) SetupSeriesPage();
}

// The first call builds the series page, links the list's other items to its combo box, and
// applies the options and hidden series tabs. Later calls only point the existing page at the
// selected series. ShowSeries runs in both cases.
void TChartEditForm::SetupSeriesPage()
{
  if (SeriesPage != nullptr) {
    SeriesPage->SetSeries(LBSeries->SelectedSeries());
  } else {
    SeriesPage = new TFormTeeSeries(this);
    SeriesPage->setObjectName(QStringLiteral("SeriesPage"));
    LBSeries->SetOtherItems(SeriesPage->CBSeries());
    SeriesPage->setParent(TabSeries);
    TabSeries->layout()->addWidget(SeriesPage);
    SeriesPage->AllowDataSource = (Options & eoDataSource) != 0;
    SeriesPage->ShowGeneralTab = !(HiddenTabs & htSeriesGeneral);
    SeriesPage->ShowMarksTab = !(HiddenTabs & htSeriesMarks);
    SeriesPage->ShowPersistent = ShowPersistent;
    SeriesPage->SetSeries(LBSeries->SelectedSeries());
    // The refill comes after SetSeries so that the combo box, now attached as other items,
    // receives the same entries and the page's series as its selection.
    LBSeries->FillSeries(SeriesPage->Series());
    SeriesPage->show();
  }
  SeriesPage->ShowSeries();
}

void TChartEditForm::LBSeriesEditSeries()
{
  // Nothing happens without a current row.
  if (LBSeries->currentRow() < 0) return;
  MainPage->SetActivePage(TabSeries);
  SetupSeriesPage();
}

void TChartEditForm::LBSeriesOtherItemsChange()
{
  if (SeriesPage != nullptr) SeriesPage->CBSeries()->setCurrentIndex(LBSeries->currentRow());
}

void TChartEditForm::BAddSeriesClick()
{
  TChartSeries* added = LBSeries->AddSeriesGallery();
  // A cancelled gallery gives null and stays on the list. Only a new series that has a function
  // jumps to the series page's data source tab.
  if (added == nullptr || added->SeriesFunction() == nullptr) return;
  MainPage->SetActivePage(TabSeries);
  SetupSeriesPage();
  SeriesPage->ActivateDataSourceTab();
}

void TChartEditForm::BRenameSeriesClick()
{
  LBSeries->RenameSeries();
  LBSeries->setFocus();
}

// Brings the series page and the command buttons back in step with the list after any change to
// it.
void TChartEditForm::LBSeriesRefreshButtons()
{
  // A series deleted, replaced or taken off the chart from the list is no longer the series page's.
  if (SeriesPage != nullptr) {
    const TChartSeries* edited = SeriesPage->Series();  // null once freed
    bool listed = false;
    // Searches the chart for the page's series. If that series is null, the chart is null, or the
    // series is not found, the page moves to the selected series.
    for (int i = 0; edited != nullptr && Chart != nullptr && i < Chart->SeriesCount() && !listed; ++i)
      listed = &Chart->SeriesAt(i) == edited;
    if (!listed) SeriesPage->SetSeries(LBSeries->SelectedSeries());
  }
  const bool hasSeries = Chart != nullptr && Chart->SeriesCount() > 0;
  const TChartSeries* current = LBSeries->SelectedSeries();
  // Without a current series the style is 0, so no style bit blocks a command.
  const int style = current != nullptr ? current->Style() : 0;
  const bool inherited = false;  // series of this program are never inherited from another form
  // Rename, clone and the moves act on one series, so they are off when two or more rows are
  // selected. Delete and change of kind stay available for a multiple selection.
  const bool several = LBSeries->SelCount() >= 2;
  // Add, clone and change of kind make new series through SeriesOwner, so they need one.
  const bool canMake = LBSeries->SeriesOwner != nullptr;
  BAddSeries->setEnabled((Options & eoAdd) != 0 && canMake);
  BDeleteSeries->setEnabled(hasSeries && !inherited && (Options & eoDelete) &&
                            !(style & (kStyleNoDeleteNoClone | kStyleNoDelete)));
  BRenameSeries->setEnabled(hasSeries && !several && (Options & eoRename));
  BChangeTypeSeries->setEnabled(hasSeries && !inherited && (Options & eoChangeType) && canMake &&
                                !(style & kStyleNoChangeType));
  BCloneSeries->setEnabled(hasSeries && !several && (Options & eoClone) && canMake &&
                           !(style & (kStyleNoDeleteNoClone | kStyleNoClone)));
  const int row = LBSeries->currentRow();
  const bool movable = hasSeries && !several && row >= 0;
  // For example, with 3 rows and row 2 current, Down is off and Up is on; with row 0 current, Up
  // is off.
  BMoveDown->setEnabled(movable && row < LBSeries->count() - 1);
  BMoveUP->setEnabled(movable && row > 0);
}

}  // namespace chart
