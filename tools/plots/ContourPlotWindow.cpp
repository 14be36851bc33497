/*
 * Runs the contour and colour-shade plot window: tool buttons and checkable Edit menu items for
 * the five edit modes, shared plot commands from TPlotWindow, and the binding of one traced
 * contour layer. SetEditMode keeps the buttons, the menu and the bound contour on the same mode,
 * and SetContour passes that mode to each new contour. contour_ only points at the layer the chart
 * owns, so ClearPlot resets it before clearing the chart. In colour-shade mode the edit controls
 * are hidden and the legend command toggles the colour legend.
 */
#include "tools/plots/ContourPlotWindow.h"

#include "tools/plots/PlotCommandButtons.h"

#include "plot/contour/ContourLegend.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace tools {

namespace {

// The order matches modeButtons_ and modeItems_, so one index pairs a mode with its button and its
// menu item.
constexpr std::array<int, 5> kModes{plot::emAddContour, plot::emDeleteContour, plot::emAddMoveLabel,
                                    plot::emDeleteLabel, plot::emNone};

}  // namespace

TfmContourPlot::TfmContourPlot(QString settingsFile, platform::TFormPlacement placement, QWidget* parent)
    : TPlotWindow(QStringLiteral("fmContourPlot"), std::move(settingsFile), std::move(placement), parent)
{
  setWindowTitle(QStringLiteral("Contour Plot"));
  setGeometry(351, 181, 640, 480);

  ToolBar->AddSeparator();
  sbAddContours = AddToolButton("sbAddContours", QStringLiteral("Add contour(s)"), [this] { SetEditMode(plot::emAddContour); });
  sbDeleteContours = AddToolButton("sbDeleteContours", QStringLiteral("Delete contour(s)"),
                                   [this] { SetEditMode(plot::emDeleteContour); });
  sbAddLabels = AddToolButton("sbAddLabels", QStringLiteral("Add/Move label(s)"), [this] { SetEditMode(plot::emAddMoveLabel); });
  sbDeleteLabels = AddToolButton("sbDeleteLabels", QStringLiteral("Delete label(s)"), [this] { SetEditMode(plot::emDeleteLabel); });
  sbBreakEdit = AddToolButton("sbBreakEdit", QStringLiteral("Break edit"), [this] { SetEditMode(plot::emNone); });
  modeButtons_ = {sbAddContours, sbDeleteContours, sbAddLabels, sbDeleteLabels, sbBreakEdit};
  // All five mode buttons share group index 1.
  for (platform::TSpeedButton* button : modeButtons_)
    button->SetGroupIndex(1);

  QMenu* file = MenuBar->addMenu(QStringLiteral("&File"));
  AddButtonItem(*file, QStringLiteral("&Save As..."), *sbSaveAs)->setObjectName(QStringLiteral("miSaveAs"));
  file->addSeparator();
  AddButtonItem(*file, QStringLiteral("&Print"), *sbPrint);
  file->addSeparator();
  connect(file->addAction(QStringLiteral("&Close")), &QAction::triggered, this, [this] { exit1Click(); });
  QMenu* edit = MenuBar->addMenu(QStringLiteral("&Edit"));
  AddUndoItem(*edit);
  edit->addSeparator();
  AddButtonItem(*edit, QStringLiteral("&Copy to clipboard"), *sbCopyToClipboard);
  // The separator is kept so ShowEditControls can hide it together with the edit items.
  N5 = edit->addSeparator();
  AddContour1 = AddButtonItem(*edit, QStringLiteral("&Add Contour(s)"), *sbAddContours);
  DeleteContours1 = AddButtonItem(*edit, QStringLiteral("&Delete Contour(s)"), *sbDeleteContours);
  Movelabel1 = AddButtonItem(*edit, QStringLiteral("Label &position"), *sbAddLabels);
  Labeloff1 = AddButtonItem(*edit, QStringLiteral("&Label off"), *sbDeleteLabels);
  Arrow1 = AddButtonItem(*edit, QStringLiteral("End edit"), *sbBreakEdit);
  modeItems_ = {AddContour1, DeleteContours1, Movelabel1, Labeloff1, Arrow1};
  // A QActionGroup is exclusive by default, so checking one mode item unchecks the rest.
  auto* radio = new QActionGroup(this);
  for (QAction* item : modeItems_) {
    item->setCheckable(true);
    radio->addAction(item);
  }
  edit->addSeparator();
  edit->addAction(QStringLiteral("All Labels on&/off"));  // no command
  QMenu* view = MenuBar->addMenu(QStringLiteral("&View"));
  AddButtonItem(*view, QStringLiteral("&Vert. Grid"), *sbVertGrid);
  AddButtonItem(*view, QStringLiteral("&Horis. Grid"), *sbHorizGrid);
  view->addSeparator();
  AddLegendAndZoomItems(*view);
  AddButtonItem(*MenuBar, QStringLiteral("&Properties"), *sbProp);

  Chart->Title->SetAlignment(plot::taLeftJustify);
  platform::TFont title = Chart->Title->Font();
  title.SetStyle(0);
  Chart->Title->SetFont(title);
  platform::TFont foot = Chart->Foot->Font();
  foot.SetColor(platform::clBlack);
  Chart->Foot->SetFont(foot);
  Chart->Foot->SetVisible(true);
  Chart->Legend->SetStyle(plot::lsRight);
  // Starts with editing off, so the End edit button and item show as selected.
  SetEditMode(plot::emNone);
  FormCreate();
}

void TfmContourPlot::SetEditMode(int mode)
{
  editMode_ = mode;
  // With no contour bound, the mode is only stored and passed on later by SetContour.
  if (contour_)
    contour_->EditMode = mode;
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    if (kModes[i] == mode)
      modeButtons_[i]->SetDown(true);
    modeItems_[i]->setChecked(kModes[i] == mode);
  }
}

void TfmContourPlot::ShowEditControls(bool visible)
{
  for (platform::TSpeedButton* button : modeButtons_)
    button->setVisible(visible);
  for (QAction* item : modeItems_)
    item->setVisible(visible);
  N5->setVisible(visible);
}

void TfmContourPlot::ClearPlot()
{
  // Reset before Chart->Clear so SetEditMode never reaches a layer the chart has dropped.
  contour_ = nullptr;
  Chart->Clear();
}

void TfmContourPlot::SetContour(std::unique_ptr<plot::TContour> contour, bool colorShade)
{
  // The reference is taken first because contour is empty once moved into the chart.
  plot::TContour& layer = *contour;
  Chart->AddLayer(std::move(contour));
  contour_ = &layer;
  colorShade_ = colorShade;
  // A new contour starts in the mode its buttons show.
  layer.EditMode = editMode_;
  plotui::TPlotColorLegend& colors = *Chart->ColorLegend;
  colors.SetStyle(plot::lsBottom);
  colors.SetLayer(&layer);
  // A colour shade gets no line legend entry and keeps its edit controls hidden.
  if (colorShade) {
    setWindowTitle(QStringLiteral("Color Shade f(x,y)"));
  } else {
    setWindowTitle(QStringLiteral("Contour Plot f(x,y)"));
    Chart->Legend->Add(std::make_unique<plot::TContourLegend>(*Chart->Graph, layer.Name));
    // The lines take their colours from the level scale, which the colour legend shows.
    layer.ColorLegend = true;
    colors.SetVisible(true);
  }
  ShowEditControls(!colorShade);
}

void TfmContourPlot::sbShowLegendClick()
{
  // For contour lines the inherited legend toggle applies; colour shade toggles the colour legend
  // and keeps the menu check in step.
  if (!colorShade_) {
    TPlotWindow::sbShowLegendClick();
    return;
  }
  plotui::TPlotColorLegend& colors = *Chart->ColorLegend;
  colors.SetVisible(!colors.Visible());
  miShowLegend->setChecked(colors.Visible());
}

void TfmContourPlot::sbVertGridClick() { ToggleGrid(*Chart->XAxis, *Chart->Graph->XAxis); }

void TfmContourPlot::sbHorizGridClick() { ToggleGrid(*Chart->YAxis, *Chart->Graph->YAxis); }

void TfmContourPlot::ToggleGrid(plotui::TPlotAxis& axis, plot::TAxis& drawn)
{
  axis.SetGrid(!axis.Grid());
  // A full redraw is needed to erase grid lines, when the chart is hidden, or while it is
  // painting; otherwise the new grid is drawn onto the image, and invalidating it repaints only
  // that.
  if (!axis.Grid() || !Chart->isVisible() || Chart->Graph->IsPainting()) {
    Chart->Redraw();
    return;
  }
  drawn.Draw();
  Chart->Image->Invalidate();
}

}  // namespace tools
