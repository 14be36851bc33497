/*
 * Builds the polar plot window: a tool bar, a panel of six scroll bars driving the chart's 3-D
 * view options, and the polar chart, stacked in one column. The main menu and the chart's popup
 * menu reuse the tool buttons' commands through AddButtonItem. The toggle commands keep the
 * buttons and both menus' check marks in step with the chart. Series added through AddSeries are
 * owned by SeriesOwner, and PolarSeries lists those of polar kind for the radius axis. The chart
 * editor can change the same settings, so PropertiesClick reads them back afterwards. A
 * right-button release or the menu key on the chart opens the popup menu.
 */
#include "tools/plots/PolarPlotWindow.h"

#include "tools/plots/PlotCommandButtons.h"

#include "chart/editor/ChartEditEntry.h"
#include "chart/series/PolarSeries.h"
#include "chart/support/LibraryItems.h"

#include "platform/ExceptionBoundary.h"
#include "platform/Hints.h"
#include "platform/Menus.h"
#include "platform/ToolBar.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

namespace tools {

TPolarForm::TPolarForm(QWidget* parent) : Form(parent, true)
{
  setObjectName(QStringLiteral("PolarForm"));
  setWindowTitle(QStringLiteral("Polar Plot"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  MainMenu1 = std::make_unique<platform::TMainMenu>(*this);
  PopupMenu1 = std::make_unique<platform::TPopupMenu>();

  Panel3 = new platform::TToolBar(this, 27);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  column->addWidget(Panel3);
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(48);
  column->addWidget(Panel2);
  Chart1 = new TPolarChart(this);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  // The filter is what lets eventFilter open the popup menu over the chart.
  Chart1->installEventFilter(this);
  column->addWidget(Chart1, 1);

  // Order matters: BuildMenus dereferences the buttons made by BuildToolBar, and AddViewBar needs
  // the grid layout that BuildViewBars creates first.
  BuildToolBar();
  BuildViewBars();
  BuildMenus();
  column->setMenuBar(&MainMenu1->Bar());
  SetChartLayout();
  platform::SetShowHint(*this, true);

  resize(641, 507);
  // Centred on the available area of the window's screen, when it has one.
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
}

TPolarForm::~TPolarForm() = default;

void TPolarForm::BuildToolBar()
{
  sbPrint = &AddPrintButton(*Panel3, [this] { Print1Click(); });
  sbSaveAs =
      &AddCommandButton(*Panel3, QStringLiteral("sbSaveAs"), QStringLiteral("Save As..."), [this] { SaveAs1Click(); });
  Panel3->AddSeparator();
  sbProp =
      &AddCommandButton(*Panel3, QStringLiteral("sbProp"), QStringLiteral("Properties"), [this] { PropertiesClick(); });
  sbLegend = &AddCommandButton(*Panel3, QStringLiteral("sbLegend"), QStringLiteral("Show legend"),
                               [this] { miShowLegendClick(); });
  sbLegend->SetGroupIndex(1);
  sbGrid = &AddCommandButton(*Panel3, QStringLiteral("sbGrid"), QStringLiteral("Vertical grid"),
                             [this] { miGridClick(); }, QStringLiteral("sbVertGrid"));
  sbGrid->SetGroupIndex(2);
  // Partners of groups 1, 2 and 3; pressing a partner is how its group's main button is shown
  // released.
  sbL1 = &AddGroupPartner(*Panel3, QStringLiteral("sbL1"), 1);
  sbG1 = &AddGroupPartner(*Panel3, QStringLiteral("sbG1"), 2);
  sbW1 = &AddGroupPartner(*Panel3, QStringLiteral("sbW1"), 3);
  // The buttons start as what they show: the legend and the grids are visible.
  sbLegend->SetDown(true);
  sbGrid->SetDown(true);
}

QScrollBar* TPolarForm::AddViewBar(const char* name, const QString& caption, int minimum, int maximum, int position,
                                   void (chart::TView3DOptions::*set)(int))
{
  // This is Panel2's grid layout created in BuildViewBars; AddViewBar is called only from there,
  // after that layout exists.
  auto* grid = static_cast<QGridLayout*>(Panel2->layout());
  // Each bar takes the next column, its caption in row 0 above it in row 1, so the bars appear
  // left to right in call order.
  const int column = int(viewLabels_.size());
  auto* label = new QLabel(caption, Panel2);
  label->setObjectName(QStringLiteral("lb") + QString::fromLatin1(name));
  auto* bar = new QScrollBar(Qt::Horizontal, Panel2);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  // The position is set before the signal is connected, so the starting positions do not write to
  // the chart.
  bar->setValue(position);
  bar->setPageStep(10);
  bar->setFocusPolicy(Qt::StrongFocus);
  label->setBuddy(bar);
  grid->addWidget(label, 0, column);
  grid->addWidget(bar, 1, column);
  viewLabels_.push_back(label);
  connect(bar, &QScrollBar::valueChanged, this,
          [this, set](int value) { platform::Guard([&] { std::invoke(set, Chart1->View3DOptions(), value); }); });
  return bar;
}

void TPolarForm::BuildViewBars()
{
  auto* grid = new QGridLayout(Panel2);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(1);
  using V = chart::TView3DOptions;
  // The bars start at their own positions, not the chart's; elevation, for example, shows 360
  // while SetChartLayout sets 315, until a polar plot's Show copies scbElev's value into the
  // chart.
  sbRot = AddViewBar("sbRot", QStringLiteral("Rotation"), 0, 360, 360, &V::SetRotation);
  scbElev = AddViewBar("scbElev", QStringLiteral("Elevation"), 0, 360, 360, &V::SetElevation);
  scbZoom = AddViewBar("scbZoom", QStringLiteral("Zoom"), 1, 400, 100, &V::SetZoom);
  scbHoriz = AddViewBar("scbHoriz", QStringLiteral("Horizontal"), -200, 200, 0, &V::SetHorizOffset);
  scbVert = AddViewBar("scbVert", QStringLiteral("Vertical"), -200, 200, 0, &V::SetVertOffset);
  scbTilt = AddViewBar("scbTilt", QStringLiteral("Tilt"), 0, 360, 0, &V::SetTilt);
}

void TPolarForm::BuildMenus()
{
  using platform::TMenuItem;
  const auto run = [this](void (TPolarForm::*command)()) {
    // Each menu command runs inside Guard.
    return [this, command] { platform::Guard([this, command] { std::invoke(command, this); }); };
  };
  TMenuItem& root = MainMenu1->Items();
  TMenuItem& file = root.Add(QStringLiteral("File1"), QStringLiteral("&File"));
  AddButtonItem(file, QStringLiteral("SaveAs1"), QStringLiteral("Save &As..."), *sbSaveAs);
  AddButtonItem(file, QStringLiteral("Print1"), QStringLiteral("&Print"), *sbPrint);
  file.AddLine();
  file.Add(QStringLiteral("Exit1"), QStringLiteral("E&xit"), run(&TPolarForm::Exit1Click));
  TMenuItem& edit = root.Add(QStringLiteral("Edit1"), QStringLiteral("&Edit"));
  edit.Add(QStringLiteral("CopytoClipboardasBitmap1"), QStringLiteral("&Copy to Clipboard as Bitmap"),
           run(&TPolarForm::CopytoClipboardasBitmap1Click));
  edit.Add(QStringLiteral("CopytoClipboardasMetafile1"), QStringLiteral("Copy to Clipboard as &Metafile"),
           run(&TPolarForm::CopytoClipboardasMetafile1Click));
  TMenuItem& view = root.Add(QStringLiteral("View1"), QStringLiteral("&View"));
  // Checked from the start because the legend and the grids start visible and the buttons start
  // down.
  AddButtonItem(view, QStringLiteral("miGrid"), QStringLiteral("&Grid"), *sbGrid).SetChecked(true);
  view.Add(QStringLiteral("miView3D"), QStringLiteral("&View3D"), run(&TPolarForm::miView3DClick)).SetChecked(true);
  view.AddLine();
  AddButtonItem(view, QStringLiteral("miShowLegend"), QStringLiteral("Show &Legend"), *sbLegend).SetChecked(true);
  view.AddLine();
  AddButtonItem(view, QStringLiteral("miProperties"), QStringLiteral("&Properties"), *sbProp);

  TMenuItem& popup = PopupMenu1->Items();
  AddButtonItem(popup, QStringLiteral("piSaveAs"), QStringLiteral("Save As..."), *sbSaveAs);
  popup.AddLine();
  AddButtonItem(popup, QStringLiteral("piPrint"), QStringLiteral("Print"), *sbPrint);
  popup.AddLine();
  popup.Add(QStringLiteral("piCopyBitmap"), QStringLiteral("Copy to Clipboard as Bitmap"),
            run(&TPolarForm::CopytoClipboardasBitmap1Click));
  popup.Add(QStringLiteral("piCopyMetafile"), QStringLiteral("Copy to Clipbord as Metafile"),
            run(&TPolarForm::CopytoClipboardasMetafile1Click));
  popup.AddLine();
  AddButtonItem(popup, QStringLiteral("piGrid"), QStringLiteral("Grid"), *sbGrid).SetChecked(true);
  popup.Add(QStringLiteral("piView3D"), QStringLiteral("View 3D"), run(&TPolarForm::miView3DClick)).SetChecked(true);
  popup.AddLine();
  AddButtonItem(popup, QStringLiteral("piShowLegend"), QStringLiteral("Show Legend"), *sbLegend).SetChecked(true);
  popup.AddLine();
  AddButtonItem(popup, QStringLiteral("piProperties"), QStringLiteral("Properties"), *sbProp);
}

void TPolarForm::SetChartLayout()
{
  TPolarChart& chart = *Chart1;
  chart.SetColor(platform::clWhite);
  chart.SetAllowPanning(chart::TPanningMode::pmNone);
  chart.SetAllowZoom(false);
  chart.SetAxisVisible(false);
  chart.SetView3DWalls(false);
  chart.SetClipPoints(false);
  chart.SetView3D(false);
  chart::TView3DOptions& view = chart.View3DOptions();
  view.SetOrthogonal(false);
  view.SetRotation(360);
  view.SetElevation(315);
  view.SetPerspective(0);
  chart.BackWall().Brush().SetStyle(platform::TBrushStyle::bsClear);
  chart.BackWall().Brush().SetColor(platform::clWhite);
  chart.BackWall().Pen().SetVisible(false);
  chart.Gradient().SetVisible(true);
  chart.Gradient().SetEndColor(platform::clSilver);
  // The angle axis and the radius axis, both stepping by 10.
  chart.BottomAxis().SetMinMax(3, 992);
  chart.BottomAxis().SetIncrement(10);
  chart.LeftAxis().SetMinMax(205, 948);
  chart.LeftAxis().SetIncrement(10);
  chart.Foot().SetVisible(false);
  chart::TChartTitle& title = chart.Title();
  title.Font().SetName(QStringLiteral("Arial"));
  title.Font().SetHeight(-16);
  title.Font().SetStyle(platform::fsBold);
  title.Font().SetColor(platform::clNavy);
  title.SetColor(platform::clSilver);
  title.Brush().SetColor(0xFFFF80);
  title.Frame().SetColor(platform::clRed);
  // SetTitle replaces the whole title text with one line.
  SetTitle(QStringLiteral("Polar co-ordinate"));
  // One item per series, the latest first.
  chart::TChartLegend& legend = chart.Legend();
  legend.SetLegendStyle(chart::TLegendStyle::lsSeries);
  // Inverted, so the latest series comes first.
  legend.SetInverted(true);
  legend.SetColorWidth(37);
  legend.SetShadowColor(platform::clGray);
  legend.SetShadowSize(4);
  legend.SetTextStyle(chart::TLegendTextStyle::ltsXValue);
}

platform::TMenuItem& TPolarForm::MenuItem(const QString& name) const
{
  // The main menu is searched first, then the popup; a name in neither throws std::logic_error.
  platform::TMenuItem* item = MainMenu1->Items().Find(name);
  if (item == nullptr)
    item = PopupMenu1->Items().Find(name);
  if (item == nullptr)
    throw std::logic_error("no menu item of that name");
  return *item;
}

chart::TPolarSeries& TPolarForm::AddSeries(std::unique_ptr<chart::TPolarSeries> series)
{
  // An unnamed series gets a unique name built from "Series" that is not yet taken in SeriesOwner.
  if (series->Name().isEmpty())
    series->SetName(chart::MakeUniqueName(QStringLiteral("Series"),
                                          [this](const QString& name) { return SeriesOwner.IsNameTaken(name); }));
  // Ownership moves into SeriesOwner, and the chart is given the adopted series.
  auto& added = static_cast<chart::TPolarSeries&>(SeriesOwner.Adopt(std::move(series)));
  Chart1->AddSeries(added);
  return added;
}

void TPolarForm::PropertiesClick()
{
  chart::EditChart(this, *Chart1, &SeriesOwner);
  // The editor may have changed what the toggles show.
  const bool grids = GridsVisible();
  (grids ? sbGrid : sbG1)->SetDown(true);
  CheckItems("miGrid", "piGrid", grids);
  const bool legend = LegendVisible();
  (legend ? sbLegend : sbL1)->SetDown(true);
  CheckItems("miShowLegend", "piShowLegend", legend);
  const bool view3D = Chart1->View3D();
  CheckItems("miView3D", "piView3D", view3D);
  for (QWidget* control : Panel2->findChildren<QWidget*>())
    control->setEnabled(view3D);
}

std::vector<const chart::TPolarSeries*> TPolarForm::PolarSeries() const
{
  std::vector<const chart::TPolarSeries*> list;
  for (int i = 0; i < SeriesOwner.Count(); ++i)
    if (const auto* polar = dynamic_cast<const chart::TPolarSeries*>(&SeriesOwner[i]))
      list.push_back(polar);
  return list;
}

void TPolarForm::showEvent(QShowEvent* event)
{
  Form::showEvent(event);
  // Shown is set before OnShown runs, so the handler already sees the window as shown.
  Shown = true;
  if (OnShown)
    OnShown();
}

// The chart's popup menu comes up where the right button is released, or by the menu key.
bool TPolarForm::eventFilter(QObject* watched, QEvent* event)
{
  if (watched != Chart1)
    return Form::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Releases of other buttons go on to the chart.
    if (mouse->button() != Qt::RightButton)
      return false;
    const QPoint at = mouse->globalPosition().toPoint();
    PopupMenu1->Popup(at.x(), at.y());
    return true;
  }
  if (event->type() == QEvent::ContextMenu) {
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    if (menu->reason() == QContextMenuEvent::Keyboard)
      PopupMenu1->Popup(menu->globalPos().x(), menu->globalPos().y());
    // Every context-menu event is consumed; only one from the keyboard opens the popup, because a
    // mouse-caused one is already handled at the right-button release.
    return true;
  }
  return false;
}

}  // namespace tools
