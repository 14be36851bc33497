#include "chart/editor/ChartEditForm.h"

#include "chart/editor/ChartListBox.h"
#include "chart/editor/SeriesPage.h"
#include "chart/model/ChartSeries.h"
#include "chart/panel/CustomChart.h"

#include "platform/ExceptionBoundary.h"
#include "platform/PageControl.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace chart {

namespace {

constexpr int kWidth = 560;  // the nine inner tabs in one row
constexpr int kHeight = 404;
constexpr int kBottomBar = 40;

struct TInnerTab {
  const char* Name;
  const char* Caption;
  int HelpContext;
};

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

constexpr std::array<int, 4> kHeaderWidths{26, 16, 26, 216};

}  // namespace

TChartEditForm::TChartEditForm(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("ChartEditForm"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QString());
  setFixedSize(kWidth, kHeight);
  setProperty("HelpContext", kHelpContext);

  MainPage = new platform::TPageControl(this);
  MainPage->setObjectName(QStringLiteral("MainPage"));
  MainPage->setGeometry(0, 0, kWidth, kHeight - kBottomBar);
  TabChart = &MainPage->AddPage(QStringLiteral("TabChart"), QStringLiteral("Chart"));
  TabSeries = &MainPage->AddPage(QStringLiteral("TabSeries"), QStringLiteral("Series"));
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
    Tabs[std::size_t(i)] = &Notebook1->AddPage(QString::fromLatin1(tab.Name), QString::fromLatin1(tab.Caption));
    if (tab.HelpContext != 0) Tabs[std::size_t(i)]->setProperty("HelpContext", tab.HelpContext);
    if (i != kSeriesListPage) {
      auto* fill = new QVBoxLayout(Tabs[std::size_t(i)]);
      fill->setContentsMargins(0, 0, 0, 0);
    }
  }
  BuildSeriesListTab();

  BClose = new QPushButton(QStringLiteral("Close"), this);
  BClose->setObjectName(QStringLiteral("BClose"));
  BClose->setGeometry(kWidth - 87, kHeight - kBottomBar + 8, 75, 25);
  SetDefaultButton(BClose);
  SetCancelButton(BClose);
  BindModalButton(BClose, platform::mrCancel);

  MainPage->OnChanging = [this](bool& allow) {
    if (SeriesPage != nullptr) allow = SeriesPage->CanLeave();
  };
  MainPage->OnChange = [this] { platform::Guard([this] { MainPageChange(); }); };
  Notebook1->OnChange = [this] { platform::Guard([this] { Notebook1Change(); }); };
  MainPage->SetActivePage(TabChart);
  Notebook1->SetActivePage(Tabs[kSeriesListPage]);
}

TChartEditForm::~TChartEditForm() = default;

void TChartEditForm::BuildSeriesListTab()
{
  platform::TTabSheet& tab = *Tabs[kSeriesListPage];
  Header1 = new QHeaderView(Qt::Horizontal, &tab);
  Header1->setObjectName(QStringLiteral("Header1"));
  auto* model = new QStandardItemModel(0, 4, Header1);
  model->setHorizontalHeaderLabels({QString(), QString(), QString(), QStringLiteral("Series Title")});
  Header1->setModel(model);
  Header1->setSectionsClickable(false);
  Header1->setSectionsMovable(false);
  Header1->setStretchLastSection(false);
  for (int i = 0; i < 4; ++i) {
    Header1->resizeSection(i, kHeaderWidths[std::size_t(i)]);
    if (i < 2) Header1->setSectionResizeMode(i, QHeaderView::Fixed);
  }
  Header1->setGeometry(8, 8, 288, 20);

  LBSeries = new TChartListBox(&tab);
  LBSeries->setObjectName(QStringLiteral("LBSeries"));
  LBSeries->setGeometry(8, 28, 288, 266);
  LBSeries->OnDblClickSeries = [this](TChartListBox&, int) { LBSeriesEditSeries(); };
  LBSeries->OnOtherItemsChange = [this] { LBSeriesOtherItemsChange(); };
  LBSeries->OnRefresh = [this] { LBSeriesRefreshButtons(); };
  BuildButtons(tab);
}

void TChartEditForm::BuildButtons(QWidget& tab)
{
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
  if (pageIndex <= kSeriesListPage || pageIndex >= kInnerPageCount) return nullptr;
  const QList<QWidget*> pages = Tabs[std::size_t(pageIndex)]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return pages.isEmpty() ? nullptr : pages.front();
}

void TChartEditForm::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  if (event->spontaneous()) return;
  platform::Guard([this] { FormShow(); });
}

bool TChartEditForm::CloseQuery()
{
  if (SeriesPage != nullptr) SeriesPage->CloseQuery();
  return true;
}

}  // namespace chart
