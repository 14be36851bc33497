/*
 * Implements the chart editor's window. The constructor builds an outer page control with the
 * Chart and Series tabs, and an inner notebook whose nine tabs come from kInnerTabs. The
 * series-list tab is filled at once with a header, a TChartListBox and its command buttons on a
 * scrolling panel. Close, at the bottom right, ends the dialog. Tab switches and button clicks run
 * through platform::Guard, and the outer page cannot be left while SeriesPage refuses. FormShow
 * runs on each show the application causes. PageOf later finds the content placed in the other
 * inner tabs.
 */
#include "chart/editor/ChartEditForm.h"

#include "chart/editor/ChartListBox.h"
#include "chart/editor/ScrollingSheet.h"
#include "chart/editor/SeriesPage.h"
#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomChart.h"

#include "platform/ExceptionBoundary.h"
#include "platform/PageControl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace chart {

namespace {

constexpr int kWidth = 560;  // the nine inner tabs in one row
constexpr int kHeight = 404;
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;
// The bottom margin of the button bar is kBottomBar - 33, which is 7 pixels.
constexpr int kBottomBar = 40;
constexpr int kHelpLeft = 31;

// A HelpContext of 0 means the tab gets no HelpContext property of its own.
struct TInnerTab {
  const char* Name;
  const char* Caption;
  int HelpContext;
};

// Indexed by TChartEditorPageIndex values, so the entries must stay in that enum's order.
constexpr std::array<TInnerTab, kInnerPageCount> kInnerTabs{{
    {"TabSeriesList", "Series", 0},
    {"TabGeneral", "General", 0},
    {"TabAxis", "Axis", 0},
    {"TabTitle", "Titles", 527},
    {"TabLegend", "Legend", 0},
    {"TabPanel", "Panel", 371},
    {"TabPaging", "Paging", 364},
    {"TabWalls", "Walls", 347},
    {"Tab3D", "3D", 0},
}};

// Widths of the four header sections: 26+16+26+216 = 284 pixels inside the 288-pixel header.
constexpr std::array<int, 4> kHeaderWidths{26, 16, 26, 216};
// Minimum size of the series-list panel; a smaller window makes the tab scroll instead of
// shrinking the panel.
constexpr QSize kSeriesListPanel(442, 302);

}  // namespace

TChartEditForm::TChartEditForm(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("ChartEditForm"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString());
  // Resizable: the pages grow with the window and scroll when it is made smaller than they need.
  resize(kWidth, kHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setProperty("HelpContext", kHelpContext);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  MainPage = new platform::TPageControl(this);
  MainPage->setObjectName(QStringLiteral("MainPage"));
  column->addWidget(MainPage, 1);
  TabChart = &MainPage->AddPage(QStringLiteral("TabChart"), QStringLiteral("Chart"));
  TabSeries = &MainPage->AddPage(QStringLiteral("TabSeries"), QStringLiteral("Series"));
  // TabSeries gets an empty, margin-free layout ready for the content added to it.
  new QVBoxLayout(TabSeries);
  TabSeries->layout()->setContentsMargins(0, 0, 0, 0);

  Notebook1 = new platform::TPageControl(TabChart);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  Notebook1->SetHotTrack(true);
  Notebook1->setProperty("HelpContext", kHelpContext);
  auto* chartColumn = new QVBoxLayout(TabChart);
  chartColumn->setContentsMargins(4, 4, 4, 4);
  chartColumn->addWidget(Notebook1);
  for (int i = 0; i < kInnerPageCount; ++i) {
    const TInnerTab& tab = kInnerTabs[std::size_t(i)];
    // Tabs[i] follows the page-index enum, so Tabs[kSeriesListPage] is the first inner tab.
    Tabs[std::size_t(i)] = &Notebook1->AddPage(QString::fromLatin1(tab.Name), QString::fromLatin1(tab.Caption));
    if (tab.HelpContext != 0) Tabs[std::size_t(i)]->setProperty("HelpContext", tab.HelpContext);
  }
  BuildSeriesListTab();

  BClose = new QPushButton(QStringLiteral("Close"), this);
  BClose->setObjectName(QStringLiteral("BClose"));
  BClose->setFixedSize(75, 25);
  bottomBar_ = new QHBoxLayout;
  bottomBar_->setContentsMargins(kHelpLeft, 8, 12, kBottomBar - 33);
  bottomBar_->addStretch(1);
  bottomBar_->addWidget(BClose);
  column->addLayout(bottomBar_);
  SetDefaultButton(BClose);
  SetCancelButton(BClose);
  // Close is the default button, the cancel button and bound to mrCancel, so every way of using it
  // ends the dialog with the same result.
  BindModalButton(BClose, platform::mrCancel);

  // When a series page exists, it can veto leaving the current outer tab through CanLeave.
  MainPage->OnChanging = [this](bool& allow) {
    if (SeriesPage != nullptr) allow = SeriesPage->CanLeave();
  };
  MainPage->OnChange = [this] { platform::Guard([this] { MainPageChange(); }); };
  Notebook1->OnChange = [this] { platform::Guard([this] { Notebook1Change(); }); };
  // The dialog opens on the Chart tab at the series list.
  MainPage->SetActivePage(TabChart);
  Notebook1->SetActivePage(Tabs[kSeriesListPage]);
}

TChartEditForm::~TChartEditForm() = default;

void TChartEditForm::BuildSeriesListTab()
{
  // The list and its buttons at their places on a panel that scrolls when the window is small.
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("SeriesListPanel"));
  panel->setMinimumSize(kSeriesListPanel);
  PutScrolling(*Tabs[kSeriesListPage], *panel);
  Header1 = new QHeaderView(Qt::Horizontal, panel);
  Header1->setObjectName(QStringLiteral("Header1"));
  // The model, parented to the header, is freed with it; it has no rows and only supplies the four
  // column labels.
  auto* model = new QStandardItemModel(0, 4, Header1);
  model->setHorizontalHeaderLabels({QString(), QString(), QString(), QStringLiteral("Series Title")});
  Header1->setModel(model);
  Header1->setSectionsClickable(false);
  Header1->setSectionsMovable(false);
  Header1->setStretchLastSection(false);
  for (int i = 0; i < 4; ++i) {
    Header1->resizeSection(i, kHeaderWidths[std::size_t(i)]);
    // Only the first two sections are fixed; the last two can still be resized by the user.
    if (i < 2) Header1->setSectionResizeMode(i, QHeaderView::Fixed);
  }
  Header1->setGeometry(8, 8, 288, 20);

  LBSeries = new TChartListBox(panel);
  LBSeries->setObjectName(QStringLiteral("LBSeries"));
  LBSeries->setGeometry(8, 28, 288, 266);
  // A double click edits the series, ignoring the list box and the index it passes.
  LBSeries->OnDblClickSeries = [this](TChartListBox&, int) { LBSeriesEditSeries(); };
  LBSeries->OnOtherItemsChange = [this] { LBSeriesOtherItemsChange(); };
  LBSeries->OnRefresh = [this] { LBSeriesRefreshButtons(); };
  BuildButtons(*panel);
}

void TChartEditForm::BuildButtons(QWidget& tab)
{
  // Every button starts 120 by 25 at x 314; the two move buttons are then shrunk to 25 by 25.
  const auto button = [&tab](const char* name, const QString& caption, int top, int helpContext) {
    auto* b = new QPushButton(caption, &tab);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(314, top, 120, 25);
    b->setProperty("HelpContext", helpContext);
    return b;
  };
  BAddSeries = button("BAddSeries", QStringLiteral("&Add..."), 28, 33);
  BDeleteSeries = button("BDeleteSeries", QStringLiteral("&Delete"), 60, 405);
  BRenameSeries = button("BRenameSeries", QStringLiteral("&Title..."), 92, 651);
  BCloneSeries = button("BCloneSeries", QStringLiteral("C&lone"), 124, 280);
  BChangeTypeSeries = button("BChangeTypeSeries", QStringLiteral("&Change..."), 156, 32);
  BMoveUP = button("BMoveUP", QString(), 200, 205);
  BMoveDown = button("BMoveDown", QString(), 232, 205);
  BMoveUP->setGeometry(314, 200, 25, 25);
  BMoveDown->setGeometry(314, 232, 25, 25);
  BMoveUP->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  BMoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  BMoveUP->setToolTip(QStringLiteral("Move Up"));
  BMoveDown->setToolTip(QStringLiteral("Move Down"));

  const auto wire = [](QPushButton* b, std::function<void()> run) {
    // The button itself is the connection context, so the connection goes away with it; each click
    // runs inside platform::Guard.
    QObject::connect(b, &QPushButton::clicked, b, [run = std::move(run)] { platform::Guard(run); });
  };
  wire(BAddSeries, [this] { BAddSeriesClick(); });
  wire(BDeleteSeries, [this] { LBSeries->DeleteSeries(); });
  wire(BRenameSeries, [this] { BRenameSeriesClick(); });
  wire(BCloneSeries, [this] { LBSeries->CloneSeries(); });
  wire(BChangeTypeSeries, [this] { LBSeries->ChangeTypeSeries(); });
  wire(BMoveUP, [this] { LBSeries->MoveUp(); });
  wire(BMoveDown, [this] { LBSeries->MoveDown(); });
}

QWidget* TChartEditForm::PageOf(int pageIndex) const
{
  // The series list (page 0) and any index outside 1..8 give null, because only those eight tabs
  // get scrolled page content.
  if (pageIndex <= kSeriesListPage || pageIndex >= kInnerPageCount) return nullptr;
  return ScrolledContent(*Tabs[std::size_t(pageIndex)]);
}

void TChartEditForm::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  // Shows coming from outside the application, such as restoring the window, are skipped, so
  // FormShow runs only for shows the program causes.
  if (event->spontaneous()) return;
  platform::Guard([this] { FormShow(); });
}

bool TChartEditForm::CloseQuery()
{
  // Always returns true: the series page is told about the close but cannot stop it.
  if (SeriesPage != nullptr) SeriesPage->CloseQuery();
  return true;
}

}  // namespace chart
