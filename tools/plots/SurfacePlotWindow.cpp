/*
 * Builds the surface window once as a column: the tool bar, the view bars and the chart, with the
 * main menu bar on top. Construction applies the chart's and the series' stored settings, makes a
 * first surface through Surface, and ends in FormCreate, which fills that surface with sample
 * values and sets the toggles from what the chart shows. SeriesOwner owns every series and is also
 * handed to the chart editor, so the editor may free or replace the surface. SurfaceSeries1 then
 * turns null, and the next call to Surface makes a new one. Tool buttons and their menu items
 * share handlers.
 */
#include "tools/plots/SurfacePlotWindow.h"

#include "tools/plots/PlotCommandButtons.h"
#include "tools/plots/SurfaceViewBars.h"

#include "chart/editor/ChartEditEntry.h"
#include "chart/panel/ChartLegend.h"
#include "chart/model/SeriesMarks.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/SurfaceSeries.h"
#include "chart/support/LibraryItems.h"

#include "platform/FileDialogs.h"
#include "platform/Hints.h"
#include "platform/Menus.h"
#include "platform/MessageDlg.h"
#include "platform/ToolBar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace tools {

namespace {

// These indexes pair each toggle button with its hidden partner, so each pair needs a number of
// its own.
constexpr int kLegendGroup = 1;
constexpr int kGridGroup = 2;
constexpr int kWireFrameGroup = 3;

// The chart's stored settings.
void SetChartLayout(chart::TChart& c)
{
  // The back, left and bottom walls get the same white colour, clear brush and size of 10.
  for (chart::TChartWall* wall : {&c.BackWall(), &c.LeftWall(), &c.BottomWall()}) {
    wall->SetColor(platform::clWhite);
    wall->Brush().SetStyle(platform::TBrushStyle::bsClear);
    wall->SetSize(10);
  }
  c.Gradient().SetEndColor(platform::clSilver);
  c.Gradient().SetVisible(true);
  for (int side = 0; side < 4; ++side)
    c.SetMargin(side, 5);
  c.Title().SetVisible(false);
  platform::TFont& foot = c.Foot().Font();
  foot.SetName(QStringLiteral("Arial"));
  foot.SetColor(platform::clRed);
  foot.SetStyle(platform::fsItalic);
  for (chart::TChartAxis* axis : {&c.LeftAxis(), &c.RightAxis(), &c.TopAxis(), &c.BottomAxis()})
    axis->Grid().SetColor(platform::clSystemColor);  // the scroll bars' colour
  c.DepthAxis().SetVisible(true);
  c.SetChart3DPercent(90);
  c.SetClipPoints(false);
  chart::TView3DOptions& view = c.View3DOptions();
  view.SetOrthogonal(false);
  view.SetPerspective(26);
  view.SetRotation(324);
  view.SetVertOffset(-20);
  view.SetZoom(60);
}

// The series' stored settings.
void SetSeriesLayout(chart::TSurfaceSeries& s)
{
  s.Marks().SetVisible(false);
  s.SetSeriesColor(platform::clRed);
  s.SetTitle(QStringLiteral("Surface"));
  // A 15 by 15 grid until the launcher sets the plotted grid's size.
  s.SetNumXValues(15);
  s.SetNumZValues(15);
  s.SetStartColor(0x808040);
  s.XValues().SetName(QStringLiteral("X"));
  s.XValues().SetOrder(chart::TChartListOrder::loNone);
  s.YValues().SetName(QStringLiteral("Y"));
  s.YValues().SetOrder(chart::TChartListOrder::loNone);
}

}  // namespace

// The order of steps matters. The tool bar must exist before BuildMenu, whose items are bound to
// its buttons. The chart and Surface must come before FormCreate, which uses SurfaceSeries1.
TfmSurfaceTee::TfmSurfaceTee(std::function<bool()> screenHighColor, QWidget* parent)
    : Form(parent, true), screenHighColor_(std::move(screenHighColor))
{
  setObjectName(QStringLiteral("fmSurfaceTee"));
  setWindowTitle(QStringLiteral("Surface"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  MainMenu1 = std::make_unique<platform::TMainMenu>(*this);
  BuildToolBar();
  column->addWidget(Panel3);
  Panel2 = new TSurfaceViewBars(this);
  Panel2->OnChange = [this](int bar, int position) { ViewBarChange(bar, position); };
  column->addWidget(Panel2);

  Chart = new chart::TChart(this);
  Chart->setObjectName(QStringLiteral("Chart"));
  column->addWidget(Chart, 1);
  legend_ = &Chart->Legend();
  // The legend starts hidden, and FormCreate then sets its button and menu check to match.
  legend_->SetVisible(false);
  legend_->SetLegendStyle(chart::TLegendStyle::lsSeries);
  legend_->SetTopPos(4);
  SetChartLayout(*Chart);
  Surface();

  BuildMenu();
  column->setMenuBar(&MainMenu1->Bar());
  platform::SetShowHint(*this, true);
  resize(606, 469);
  // The window is centred on the primary screen; with no screen it keeps its default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  FormCreate();
}

// The series go first and leave the chart, a child control that goes with the window.
TfmSurfaceTee::~TfmSurfaceTee() = default;

chart::TSurfaceSeries& TfmSurfaceTee::Surface()
{
  // A surface that is still alive is returned as it is.
  if (chart::TSurfaceSeries* series = SurfaceSeries1.Get()) return *series;
  // The owner adopts the new series before anything else, and its name is made unique among the
  // series the owner already holds.
  auto& series = static_cast<chart::TSurfaceSeries&>(SeriesOwner.Adopt(std::make_unique<chart::TSurfaceSeries>()));
  series.SetName(chart::MakeUniqueName(QStringLiteral("SurfaceSeries"),
                                       [this](const QString& name) { return SeriesOwner.IsNameTaken(name); }));
  SetSeriesLayout(series);
  Chart->AddSeries(series);
  // SurfaceSeries1 is pointed at the new series last, and it turns null again if the editor frees
  // it.
  SurfaceSeries1.Reset(&series);
  return series;
}

void TfmSurfaceTee::BuildToolBar()
{
  Panel3 = new platform::TToolBar(this, 27);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  sbPrint = &AddPrintButton(*Panel3, [this] { sbPrintClick(); });
  sbSaveAs =
      &AddCommandButton(*Panel3, QStringLiteral("sbSaveAs"), QStringLiteral("Save As..."), [this] { sbSaveAsClick(); });
  Panel3->AddSeparator();
  sbProp =
      &AddCommandButton(*Panel3, QStringLiteral("sbProp"), QStringLiteral("Properties"), [this] { sbPropClick(); });
  Panel3->AddSeparator();
  sbLegend = &AddCommandButton(*Panel3, QStringLiteral("sbLegend"), QStringLiteral("Show legend"),
                               [this] { sbLegendClick(); });
  sbGrid =
      &AddCommandButton(*Panel3, QStringLiteral("sbGrid"), QStringLiteral("Vertical grid"), [this] { sbGridClick(); });
  sbWireFrame = &AddCommandButton(*Panel3, QStringLiteral("sbWireFrame"), QStringLiteral("Wire Frame"),
                                  [this] { miWireFrameClick(); });
  sbLegend->SetGroupIndex(kLegendGroup);
  sbGrid->SetGroupIndex(kGridGroup);
  sbWireFrame->SetGroupIndex(kWireFrameGroup);
  sbL1 = &AddGroupPartner(*Panel3, QStringLiteral("sbL1"), kLegendGroup);
  sbG1 = &AddGroupPartner(*Panel3, QStringLiteral("sbG1"), kGridGroup);
  sbW1 = &AddGroupPartner(*Panel3, QStringLiteral("sbW1"), kWireFrameGroup);
  // Disabled as well: a partner is only ever set down, never clicked.
  for (platform::TSpeedButton* partner : {sbL1, sbG1, sbW1})
    partner->SetEnabled(false);
}

void TfmSurfaceTee::BuildMenu()
{
  platform::TMenuItem& root = MainMenu1->Items();
  platform::TMenuItem& file = root.Add(QStringLiteral("File1"), QStringLiteral("&File"));
  AddButtonItem(file, QStringLiteral("SaveAs1"), QStringLiteral("&Save As..."), *sbSaveAs);
  AddButtonItem(file, QStringLiteral("Print1"), QStringLiteral("&Print"), *sbPrint);
  file.AddLine();
  file.Add(QStringLiteral("exit1"), QStringLiteral("&Exit"), [this] { exit1Click(); });
  platform::TMenuItem& edit = root.Add(QStringLiteral("Edit1"), QStringLiteral("&Edit"));
  edit.Add(QStringLiteral("SavetoClipbord1"), QStringLiteral("&Copy to clipboard as Bitmap"),
           [this] { SavetoClipbordClick(); });
  edit.Add(QStringLiteral("CopytoclipboardasMetafile1"), QStringLiteral("Copy to clipboard as &Metafile"),
           [this] { CopytoclipboardasMetafileClick(); });
  platform::TMenuItem& view = root.Add(QStringLiteral("View1"), QStringLiteral("&View"));
  miGrid = &AddButtonItem(view, QStringLiteral("miGrid"), QStringLiteral("&Grid"), *sbGrid);
  miShowLegend = &AddButtonItem(view, QStringLiteral("miShowLegend"), QStringLiteral("&Show Legend"), *sbLegend);
  // This check is overwritten by FormCreate's ShowLegendToggle with the legend's real state, which
  // starts hidden.
  miShowLegend->SetChecked(true);
  view.AddLine();
  miViewFrame = &view.Add(QStringLiteral("miViewFrame"), QStringLiteral("&View Frame"), [this] { miViewFrameClick(); });
  miWireFrame = &AddButtonItem(view, QStringLiteral("miWireFrame"), QStringLiteral("&Wire Frame"), *sbWireFrame);
  miClean = &view.Add(QStringLiteral("miClean"), QStringLiteral("&Clean"), [this] { miCleanClick(); });
  view.AddLine();
  miColorRange = &view.Add(QStringLiteral("miColorRange"), QStringLiteral("Color &Range"));
  miColorPalette = &view.Add(QStringLiteral("miColorPalette"), QStringLiteral("Color &Palette"));
  miSingleColor = &view.Add(QStringLiteral("miSingleColor"), QStringLiteral("&Single Color"));
  // The three colour modes form one radio group. Each item passes itself, and RGColorModeClick
  // tells them apart by name.
  for (platform::TMenuItem* item : {miColorRange, miColorPalette, miSingleColor}) {
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
    item->OnClick = [this, item] { RGColorModeClick(*item); };
  }
  miColorRange->SetChecked(true);
  view.AddLine();
  miProperties = &AddButtonItem(view, QStringLiteral("Properties1"), QStringLiteral("&Properties"), *sbProp);
}

// A function given at construction decides; without one, the chart asks the screen.
bool TfmSurfaceTee::HighColor() const { return screenHighColor_ ? screenHighColor_() : Chart->IsScreenHighColor(); }

void TfmSurfaceTee::FormCreate()
{
  const bool highColor = HighColor();
  // The low-colour message is shown only here, when the window is built.
  if (!highColor)
    platform::ShowMessage(QString::fromLatin1(kLowColorMessage));
  // Panel backgrounds are never erased before painting here: the chart paints them itself.
  SurfaceSeries1->FillSampleValues(0);
  SurfaceSeries1->Pen().SetColor(platform::clBlack);
  Chart->Gradient().SetVisible(highColor);
  // The toggles start as the chart is.
  ShowLegendToggle(LegendShown());
  ShowGridToggle(GridsShown());
  ShowWireFrameToggle(SurfaceSeries1->WireFrame());
  // The saved pen state starts as the pen is now, black, so colour range and wire frame off have a
  // state to restore.
  SavedPenColor = SurfaceSeries1->Pen().Color();
  SavedPenVisible = SurfaceSeries1->Pen().Visible();
}

void TfmSurfaceTee::sbPropClick()
{
  // The editor gets the window's owner, so the series it makes are owned as well.
  chart::EditChart(this, *Chart, &SeriesOwner);
  // The editor may have changed what the toggles show.
  ShowLegendToggle(LegendShown());
  ShowGridToggle(GridsShown());
  // The wire-frame toggle is updated only when the surface still exists.
  if (const chart::TSurfaceSeries* series = SurfaceSeries1.Get()) ShowWireFrameToggle(series->WireFrame());
}

void TfmSurfaceTee::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  // Shown stays true after later hides, and OnShown runs at every showing.
  Shown = true;
  if (OnShown)
    OnShown();
}

}  // namespace tools
