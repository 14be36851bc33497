/*
 * Builds the gallery window and fills its sample panel one page at a time. The constructor makes
 * the Standard and Functions tabs, the panel beneath them and the button row. The first show adds
 * a tab for each other gallery page name and calls FillPage, and each later tab change calls
 * FillPage again to rebuild the panel for the new tab. creating_ is set around every tab change
 * made in code, so the tab signal does not fill the panel mid-build. Choosing a sample closes the
 * dialog with OK, and the arrow and Enter keys go to the panel.
 */
#include "chart/editor/gallery/GalleryWindow.h"

#include "chart/editor/gallery/GalleryPanel.h"
#include "chart/support/Messages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace chart {

namespace {
// Cells in the default grid of 3 rows by 4 columns; a page with more kinds than this gets more
// rows.
constexpr int kMaxCells = 12;  // 3 x 4
}

TTeeTabControl::TTeeTabControl(QWidget* parent) : QWidget(parent), tabs_(new QTabBar(this))
{
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(tabs_);
}

TTeeGallery::TTeeGallery(const TTeeSeriesTypes& kinds, QWidget* owner) : Form(owner), kinds_(kinds)
{
  creating_ = true;
  setObjectName(QStringLiteral("TeeGallery"));
  setWindowTitle(kGalleryCaption);
  resize(520, 400);
  SetKeyPreview(true);

  tabControl_ = new TTeeTabControl(this);
  tabControl_->Tabs().addTab(QString::fromLatin1(msg::GalleryStandard));
  tabControl_->Tabs().addTab(QString::fromLatin1(msg::GalleryFunctions));
  tabControl_->Tabs().setCurrentIndex(0);
  panel_ = new TTeeGalleryPanel(tabControl_);
  tabControl_->layout()->addWidget(panel_);
  // A double click or Enter on a sample ends the modal dialog as if OK were pressed.
  panel_->OnSelectedChart = [this] { SetModalResult(platform::mrOk); };
  connect(&tabControl_->Tabs(), &QTabBar::currentChanged, this, [this](int) {
    // Tabs added or removed in code set creating_, so only a tab the user picks refills the panel
    // here.
    if (!creating_) FillPage();
  });

  auto* p1 = new QWidget(this);
  p1->setObjectName(QStringLiteral("P1"));
  bOk_ = new QPushButton(QStringLiteral("OK"), p1);
  bCancel_ = new QPushButton(QStringLiteral("Cancel"), p1);
  cb3D_ = new QCheckBox(QStringLiteral("&3D"), p1);
  cb3D_->setChecked(true);
  BindModalButton(bOk_, platform::mrOk);
  BindModalButton(bCancel_, platform::mrCancel);
  SetCancelButton(bCancel_);
  connect(cb3D_, &QCheckBox::clicked, this, [this] { CB3DClick(); });
  auto* buttons = new QHBoxLayout(p1);
  buttons->addWidget(cb3D_);
  buttons->addStretch();
  buttons->addWidget(bOk_);
  buttons->addWidget(bCancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabControl_, 1);
  layout->addWidget(p1);
  creating_ = false;
}

TTeeGallery::~TTeeGallery() = default;

void TTeeGallery::HideFunctions()
{
  // A second call returns at once, so tab 1 is removed only once.
  if (!showFunctions_) return;
  creating_ = true;
  // removeTab can move the current index; creating_ keeps that change from refilling the panel.
  tabControl_->Tabs().removeTab(1);
  creating_ = false;
  showFunctions_ = false;
}

bool TTeeGallery::IsOnPage(const TTeeSeriesType& kind, const QString& page) const
{
  return kind.GalleryPageName == page && (showFunctions_ || kind.FunctionKindClass.IsNone());
}

void TTeeGallery::FillPage()
{
  TTeeGalleryPanel& panel = *panel_;
  panel.FreeCharts();
  const QTabBar& tabs = tabControl_->Tabs();
  const QString page = tabs.tabText(tabs.currentIndex());
  int count = 0;
  for (int i = 0; i < kinds_.Count(); ++i)
    if (IsOnPage(kinds_[i], page)) ++count;
  // With 13 kinds the grid gets (13 + 3) / 4 = 4 rows of 4 columns; 12 or fewer keep 3 x 4.
  if (count > kMaxCells)
    panel.SetGridSize((count + 3) / 4, 4);
  else
    panel.SetGridSize(3, 4);
  panel.SetView3D(cb3D_->isChecked());
  // Samples are checked against the current series only once the Functions tab is hidden.
  panel.SetCheckSeries(!showFunctions_);
  for (int i = 0; i < kinds_.Count(); ++i)
    if (IsOnPage(kinds_[i], page)) panel.CreateChart(kinds_[i]);
  // Highlights the sample matching the current series' kind after every sample exists.
  panel.SelectCurrentKind();
}

void TTeeGallery::FormShow()
{
  // Runs only while the panel is empty, so a later show keeps the built tabs and samples.
  if (panel_->ChartCount() > 0) return;
  QTabBar& tabs = tabControl_->Tabs();
  creating_ = true;
  for (int i = 0; i < kinds_.Count(); ++i) {
    const TTeeSeriesType& kind = kinds_[i];
    // A kind with no gallery samples adds no page, and function kinds add none while functions are
    // hidden.
    if (kind.GallerySampleCount <= 0) continue;
    if (!showFunctions_ && !kind.FunctionKindClass.IsNone()) continue;
    bool listed = false;
    // Page names match exactly, so each distinct GalleryPageName gets one tab.
    for (int t = 0; t < tabs.count() && !listed; ++t) listed = tabs.tabText(t) == kind.GalleryPageName;
    if (!listed) tabs.addTab(kind.GalleryPageName);
  }
  tabs.setCurrentIndex(0);
  creating_ = false;
  FillPage();
}

void TTeeGallery::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  FormShow();
}

void TTeeGallery::FormKeyDown(int& key, platform::TShiftState)
{
  // Setting the key to 0 stops the form from handling an arrow or Enter that the panel used.
  if (panel_->NavigationKey(key)) key = 0;
}

void TTeeGallery::CB3DClick() { panel_->SetView3D(cb3D_->isChecked()); }

}  // namespace chart
