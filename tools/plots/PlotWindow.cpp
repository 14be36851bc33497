/*
 * Builds the frame shared by the f(x) and contour plot windows: the menu bar, a tool bar of
 * command buttons, and the chart with its default look. A derived window's constructor adds its
 * own menus and then calls FormCreate, which loads the placement, the chart's section of the
 * settings file and the saved frame width; CloseQuery writes them back. The zoom buttons and their
 * menu items share one enabled state through EnableZoomControls. The 3D toggle and the settings
 * share savedFrameWidth_.
 */
#include "tools/plots/PlotWindow.h"

#include "tools/plots/PlotCommandButtons.h"
#include "tools/plots/PlotWindowPictures.h"

#include "plotui/annotate/FigureDialogs.h"

#include "platform/Exceptions.h"
#include "platform/ExceptionBoundary.h"
#include "platform/Hints.h"
#include "platform/IniFile.h"
#include "platform/IniRange.h"
#include "platform/MessageDlg.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

namespace tools {

namespace {

// Key, under the window's object name, that holds the frame width to restore when 3D view is
// switched off.
const QString kSavedFrameWidthKey = QStringLiteral("SavedFrameWidth");

// 8-point Arial, used for the axes, title, info and legends; only the title passes bold.
platform::TFont ArialFont(platform::TColor color, bool bold = false)
{
  platform::TFont font;
  font.SetName(QStringLiteral("Arial"));
  font.SetSize(8);
  font.SetColor(color);
  if (bold)
    font.SetStyle(platform::fsBold);
  return font;
}

}  // namespace

TPlotWindow::TPlotWindow(const QString& name, QString settingsFile, platform::TFormPlacement placement, QWidget* parent)
    : Form(parent, true), settingsFile_(std::move(settingsFile)), placement_(std::move(placement))
{
  // The object name is also the settings-file section that holds the saved frame width.
  setObjectName(name);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  MenuBar = new QMenuBar(this);
  column->setMenuBar(MenuBar);

  ToolBar = new platform::TToolBar(this, 32);
  ToolBar->setObjectName(QStringLiteral("pnToolBar"));
  ToolBar->SetBevelInner(platform::TPanelBevel::bvLowered);
  column->addWidget(ToolBar);

  Chart = new plotui::TPlot(this);
  Chart->setObjectName(QStringLiteral("Chart"));
  // Stretch factor 1 gives the chart all the height left over by the menu bar and tool bar.
  column->addWidget(Chart, 1);

  // Buttons appear on the bar in the order they are added, with separators between the groups.
  // Print comes first through AddPrintButton, and every other button goes through AddToolButton.
  sbPrint = &AddPrintButton(*ToolBar, [this] { Chart->Print(); });
  sbSaveAs = AddToolButton("sbSaveAs", QStringLiteral("Save As..."), [this] { sbSaveAsClick(); });
  ToolBar->AddSeparator();
  sbZoomIn = AddToolButton("sbZoomIn", QStringLiteral("Zoom in"), [this] { sbZoomInClick(); });
  sbZoomAnime = AddToolButton("sbZoomAnime", QStringLiteral("Animated zoom"), [this] { sbZoomAnimeClick(); });
  sbZoomPrev = AddToolButton("sbZoomPrev", QStringLiteral("Zoom previous"), [this] { sbZoomPrevClick(); });
  sbZoomOut = AddToolButton("sbZoomOut", QStringLiteral("Zoom Out"), [this] { sbZoomOutClick(); });
  ToolBar->AddSeparator();
  sbProp = AddToolButton("sbProp", QStringLiteral("Properties"), [this] { Chart->ShowProperties(); });
  sbLegend = AddToolButton("sbLegend", QStringLiteral("Show legend"), [this] { sbShowLegendClick(); });
  sbVertGrid = AddToolButton("sbVertGrid", QStringLiteral("Vertical grid"), [this] { sbVertGridClick(); });
  sbHorizGrid = AddToolButton("sbHorizGrid", QStringLiteral("Horizontal grid"), [this] { sbHorizGridClick(); });
  sb3D = AddToolButton("sb3D", QStringLiteral("3D-view"), [this] { sb3DClick(); });
  ToolBar->AddSeparator();
  sbCopyToClipboard = AddToolButton("sbCopyToClipboard", QStringLiteral("Copy to clipbord"),
                                    [this] { sbCopyToClipboardClick(); });
  sbExport = AddToolButton("sbExport", QStringLiteral("Export data"), [this] { Chart->ExportSeries(); });
  sbImport = AddToolButton("sbImport", QStringLiteral("Import data"), [this] { Chart->ImportSeries(); });
  ToolBar->AddSeparator();
  sbAnnotate = AddToolButton("sbAnnotate", QStringLiteral("Paint"), [this] { Chart->ShowAnnotateTools(); });
  // Down while the annotation palette serves this plot.
  sbAnnotate->SetGroupIndex(5);
  sbAnnotate->SetAllowAllUp(true);
  // The chart reports when its annotation palette is shown or hidden, and the button's down state
  // follows.
  Chart->OnAnnotateTools = [this](bool shown) { sbAnnotate->SetDown(shown); };
  plotui::InstallFigureDialogs();
  // There is no zoom history yet, so Previous Zoom and Zoom Out start disabled; Zoom In turns them
  // on.
  sbZoomPrev->SetEnabled(false);
  sbZoomOut->SetEnabled(false);
  platform::SetShowHint(*this, true);
  SetLayoutValues();
}

TPlotWindow::~TPlotWindow() = default;

platform::TSpeedButton* TPlotWindow::AddToolButton(const char* name, const QString& hint,
                                                   const std::function<void()>& run)
{
  return &AddCommandButton(*ToolBar, QString::fromLatin1(name), hint, run);
}

// The item starts enabled only if the undo list already holds steps, and after that it follows the
// list through OnEnabledChange. The callback holds a QPointer, so once the action is destroyed it
// does nothing.
void TPlotWindow::AddUndoItem(QMenu& edit)
{
  miUndo = edit.addAction(QStringLiteral("&Undo"));
  miUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  miUndo->setEnabled(!Chart->Graph->UndoList.IsEmpty());
  // Undo runs inside an exception boundary, like the tool-bar commands.
  connect(miUndo, &QAction::triggered, this, [this] { platform::Guard([this] { Chart->Graph->UndoList.Undo(); }); });
  Chart->Graph->UndoList.OnEnabledChange = [item = QPointer<QAction>(miUndo)](bool on) {
    if (item)
      item->setEnabled(on);
  };
}

// Show Legend is checkable and starts checked, and sbShowLegendClick keeps the check mark matching
// the legend. The Zoom Out and Previous Zoom items stay null until this runs, and
// EnableZoomControls skips them while they are null.
void TPlotWindow::AddLegendAndZoomItems(QMenu& view)
{
  miShowLegend = AddButtonItem(view, QStringLiteral("&Show Legend"), *sbLegend);
  miShowLegend->setCheckable(true);
  miShowLegend->setChecked(true);
  view.addSeparator();
  miZoomIn = AddButtonItem(view, QStringLiteral("Zoom &In"), *sbZoomIn);
  miZoomOut = AddButtonItem(view, QStringLiteral("Zoom &Out"), *sbZoomOut);
  miAnimationZoom = AddButtonItem(view, QStringLiteral("&Animation Zoom"), *sbZoomAnime);
  miZoomPrev = AddButtonItem(view, QStringLiteral("&Previous Zoom"), *sbZoomPrev);
}

// Sets the default look before the settings file is read, so LoadFromIni in FormCreate can
// override any of it.
void TPlotWindow::SetLayoutValues()
{
  Chart->SetPlotColor(platform::clWhite);
  Chart->SetBackColor(platform::clBtnFace);
  // All four axes get the same colour, fonts, float labels and major lines. The code below only
  // sets label direction and hides the second axes.
  for (plotui::TPlotAxis* axis : {Chart->XAxis.get(), Chart->YAxis.get(), Chart->XAxis2.get(), Chart->YAxis2.get()}) {
    axis->SetColor(platform::clBlack);
    axis->SetFont(ArialFont(platform::clBlack));
    axis->SetNameFont(ArialFont(platform::clBlack));
    axis->SetLabelsFrequency(1);
    axis->SetLabelsStyle(plot::asFloat);
    axis->SetMajorLineVisible(true);
    axis->SetLocation(plot::alOutside);
  }
  Chart->XAxis->SetLabelsDirection(plot::ldHorizontal);
  Chart->XAxis2->SetLabelsDirection(plot::ldHorizontal);
  Chart->YAxis->SetLabelsDirection(plot::ldVertical);
  Chart->YAxis2->SetLabelsDirection(plot::ldVertical);
  // The second axes are hidden, but their tick lengths are still set so they are ready if shown.
  for (plotui::TPlotAxis* axis : {Chart->XAxis2.get(), Chart->YAxis2.get()}) {
    axis->SetVisible(false);
    axis->Ticks().SetMajorLength(8);
    axis->Ticks().SetMinorLength(3);
  }
  Chart->Title->SetFont(ArialFont(platform::clBlack, true));
  Chart->Title->SetAlignment(plot::taCenter);
  Chart->Title->SetVisible(true);
  Chart->Title->SetStyle(plot::tsNormal);
  Chart->Foot->SetFont(ArialFont(platform::clWhite));
  Chart->Foot->SetAlignment(plot::taLeftJustify);
  Chart->Foot->SetVisible(false);
  Chart->Foot->SetStyle(plot::tsNormal);
  Chart->Gradient->SetStyle(plot::gsTopBottom);
  Chart->Zoom->SetChangePerStep(0.033333);
  Chart->Info->SetFont(ArialFont(platform::clBlack));
  Chart->Info->SetColor(10940137);
  Chart->Info->SetNumberOfGeneralDigits(7);
  Chart->Info->SetPointName(false);
  Chart->Info->SetSeriesName(false);
  Chart->Info->SetPointValue(true);
  Chart->Info->SetSeriesValue(true);
  Chart->Info->SetPointVisible(true);
  Chart->Info->SetSeriesVisible(true);
  for (plotui::TPlotLegendBase* legend : {static_cast<plotui::TPlotLegendBase*>(Chart->Legend.get()),
                                          static_cast<plotui::TPlotLegendBase*>(Chart->ColorLegend.get())}) {
    legend->SetFrameStyle(platform::TPenStyle::psSolid);
    legend->SetFont(ArialFont(platform::clWindowText));
  }
  Chart->Picture->SetVisible(false);
  Chart->Frame->SetColor(platform::clDefault);
  Chart->PropertiesControl = {};
  Chart->SetStatusBarVisible(true);
  Chart->SetBarStyle(plot::bsClustered);
  Chart->SetMinimumLogValue(1e-10);
}

// The derived constructor calls this after building its menus; this constructor does not. The
// order is: cursors, then the window placement (only if a loader was given), then the chart's own
// settings section, then the frame width.
void TPlotWindow::FormCreate()
{
  RegisterPlotWindowCursors();
  if (placement_.Load)
    placement_.Load(*this);
  Chart->SetIniFileName(settingsFile_);
  Chart->LoadFromIni();
  LoadSavedFrameWidth();
}

void TPlotWindow::LoadSavedFrameWidth()
{
  // Starts from the chart's current frame width, so a missing key or an unreadable file keeps it.
  // A stored value is read within 0..kMaxFrameWidth.
  savedFrameWidth_ = Chart->Frame->Width();
  try {
    const platform::TIniFile ini(settingsFile_);
    savedFrameWidth_ =
        platform::ReadIntegerIn(ini, objectName(), kSavedFrameWidthKey, savedFrameWidth_, 0, plotui::kMaxFrameWidth);
  } catch (const platform::EFileError&) {
    // An unreadable settings file keeps the frame as it is.
  }
}

// The place, the frame width and the plot's section all go to the one settings file: when the
// first write fails (a full disk), its one message is shown and the others are not tried.
bool TPlotWindow::CloseQuery()
{
  try {
    platform::TIniFile ini(settingsFile_);
    ini.WriteInteger(objectName(), kSavedFrameWidthKey, savedFrameWidth_);
  } catch (const platform::EFileError& error) {
    platform::ShowError(error.Message());
    // Returns true even when the save fails, so a failed save never keeps the window open.
    return true;
  }
  if (placement_.Save)
    placement_.Save(*this);
  Chart->SaveToIni();
  return true;
}

void TPlotWindow::showEvent(QShowEvent* event)
{
  // Shown is set and OnShown is called after the base show, so code waiting on OnShown runs with
  // the window already on screen.
  Form::showEvent(event);
  Shown = true;
  if (OnShown)
    OnShown();
}

void TPlotWindow::sbSaveAsClick() { Chart->SavePictureAs(); }

// Zoom Out and Previous Zoom only make sense while there is zoom history, so they are enabled and
// disabled together, buttons and menu items alike.
void TPlotWindow::EnableZoomControls(bool enabled)
{
  sbZoomOut->SetEnabled(enabled);
  sbZoomPrev->SetEnabled(enabled);
  if (miZoomOut)
    miZoomOut->setEnabled(enabled);
  if (miZoomPrev)
    miZoomPrev->setEnabled(enabled);
}

void TPlotWindow::sbZoomInClick()
{
  Chart->ZoomIn();
  EnableZoomControls(true);
}

void TPlotWindow::sbZoomAnimeClick()
{
  Chart->AnimatedZoomIn();
  // Stays enabled after the animation only if the chart's zoom is enabled or the graph's zoom list
  // still holds a step.
  EnableZoomControls(Chart->Zoom->Enabled() || Chart->Graph->Zoom.GetCount() > 0);
}

void TPlotWindow::sbZoomPrevClick()
{
  // ZoomOut steps back one zoom. A false result means no step was left, so the controls are turned
  // off.
  if (!Chart->ZoomOut())
    EnableZoomControls(false);
}

void TPlotWindow::sbZoomOutClick()
{
  // A reset goes all the way back, leaving nothing to step back from.
  Chart->ZoomReset();
  EnableZoomControls(false);
}

void TPlotWindow::sbShowLegendClick()
{
  // The check mark is set to the legend's new state, whether the click came from the button or
  // from the menu item.
  const bool visible = !Chart->Legend->Visible();
  Chart->Legend->SetVisible(visible);
  if (miShowLegend)
    miShowLegend->setChecked(visible);
}

void TPlotWindow::sbVertGridClick()
{
  // The vertical grid lines belong to the x axis; the horizontal ones, below, belong to the y
  // axis.
  Chart->XAxis->SetGrid(!Chart->XAxis->Grid());
  Chart->Redraw();
}

void TPlotWindow::sbHorizGridClick()
{
  Chart->YAxis->SetGrid(!Chart->YAxis->Grid());
  Chart->Redraw();
}

void TPlotWindow::sb3DClick()
{
  // Switching 3D off restores the width kept when 3D was switched on (or loaded from settings) and
  // the 2D ticks. Switching 3D on first stores the current frame width in savedFrameWidth_, which
  // CloseQuery writes out, then uses a frame 10 wide with 3D ticks and only major ticks on x.
  if (Chart->View3D() != 0) {
    Chart->SetView3D(0);
    Chart->Frame->SetWidth(savedFrameWidth_);
    Chart->SetTicks2D();
  } else {
    Chart->SetView3D(8);
    savedFrameWidth_ = Chart->Frame->Width();
    Chart->Frame->SetWidth(10);
    Chart->SetTicks3D();
    Chart->XAxis->Ticks().SetMinorVisible(false);
    Chart->XAxis->Ticks().SetMajorVisible(true);
  }
  Chart->Redraw();
}

void TPlotWindow::sbCopyToClipboardClick() { Chart->CopyToClipboard(); }

}  // namespace tools
