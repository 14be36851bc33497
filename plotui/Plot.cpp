/*
 * Builds and runs the plot component. The constructor creates the status bar, legend strip and
 * picture, then the graph painting into the picture. It forwards the picture's mouse, click and
 * drag events to the plot's own handlers and wraps the graph's parts in property objects.
 * LayoutParts places the children when the size or the status bar changes, and Resized repaints
 * after it. Setters change the graph only for a new value and repaint when live. The popup setter
 * can merge the window's menu with the graph's, and scrolling the legend strip relays out after a
 * delay.
 */
#include "plotui/Plot.h"

#include "plotui/PlotCursors.h"

#include "plot/graph/MetafileExport.h"

#include "platform/Application.h"
#include "platform/ClipboardPicture.h"
#include "platform/Cursors.h"
#include "platform/Exceptions.h"
#include "platform/FileDialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <functional>
#include <QFileInfo>
#include "platform/Menus.h"

namespace plotui {

namespace {

constexpr int kStatusBarHeight = 20;
constexpr int kResizeDelayMs = 250;

}  // namespace

TPlot::TPlot(QWidget* parent) : platform::CustomControl(parent)
{
  RegisterPlotCursors();
  RegisterSeriesClass();
  StatusBar = new platform::TStatusBar(this);
  // Three panels are added inside one update: 100 pixels for X, 100 for Y, and 50 for the third.
  StatusBar->BeginUpdate();
  StatusBar->AddPanel(QStringLiteral("X=n/a"), 100);
  StatusBar->AddPanel(QStringLiteral("Y=n/a"), 100);
  StatusBar->AddPanel(QString(), 50);
  StatusBar->EndUpdate();
  LegendPanel = new platform::TScrollStrip(this);
  LegendPanel->Bar().setToolTip(QStringLiteral("Scroll legend"));
  LegendPanel->OnChange = [this] { ScrollLegend(); };
  Image = new TPlotImage(this);
  // The graph takes the plot as its host and status bar and paints into Image; the legend strip
  // and Image->Graph are then pointed at it.
  Graph = std::make_unique<plot::TGraph>(this, *Image, this);
  Graph->Legend->ScrollStrip = LegendPanel;
  InstallAnnotations();
  Image->Graph = Graph.get();
  // Each forwarder reads the plot's handler when the event comes, so handlers set after
  // construction still apply.
  Image->OnMouseDown = [this](platform::TMouseButton button, platform::TShiftState shift, int x, int y) {
    if (OnMouseDown)
      OnMouseDown(button, shift, x, y);
  };
  Image->OnMouseUp = [this](platform::TMouseButton button, platform::TShiftState shift, int x, int y) {
    if (OnMouseUp)
      OnMouseUp(button, shift, x, y);
  };
  Image->OnMouseMove = [this](platform::TShiftState shift, int x, int y) {
    if (OnMouseMove)
      OnMouseMove(shift, x, y);
  };
  Image->OnClick = [this] {
    if (OnClick)
      OnClick();
  };
  Image->OnDblClick = [this] {
    if (OnDblClick)
      OnDblClick();
  };
  platform::TDragEvents& drag = platform::DragEvents(*Image);
  // Without an OnDragOver handler, every drag is refused.
  drag.OnDragOver = [this](QWidget* source, int x, int y, platform::TDragState state, bool& accept) {
    if (OnDragOver)
      OnDragOver(source, x, y, state, accept);
    else
      accept = false;
  };
  drag.OnDragDrop = [this](QWidget* source, int x, int y) {
    if (OnDragDrop)
      OnDragDrop(source, x, y);
  };
  // Kept off while the plot is built and until SetLiveUpdate turns it on.
  liveUpdate_ = false;
  // The settings file sits beside the program, with the program's base name and ".INI": a program
  // named plotter uses plotter.INI in the same folder.
  SetIniFileName(QFileInfo(QCoreApplication::applicationFilePath()).path() + QLatin1Char('/') +
                 QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".INI"));

  XAxis = std::make_unique<TPlotAxis>(*Graph, *Graph->XAxis, QStringLiteral("XAxis"));
  YAxis = std::make_unique<TPlotAxis>(*Graph, *Graph->YAxis, QStringLiteral("YAxis"));
  XAxis2 = std::make_unique<TPlotAxis>(*Graph, *Graph->XAxis2, QStringLiteral("XAxis2"));
  YAxis2 = std::make_unique<TPlotAxis>(*Graph, *Graph->YAxis2, QStringLiteral("YAxis2"));
  // The second pair of axes starts hidden.
  XAxis2->SetVisible(false);
  YAxis2->SetVisible(false);
  Title = std::make_unique<TPlotTitles>(*Graph, *Graph->Title, QStringLiteral("Title"));
  Foot = std::make_unique<TPlotTitles>(*Graph, *Graph->Foot, QStringLiteral("Foot"));
  Gradient = std::make_unique<TPlotGradient>(*Graph);
  Zoom = std::make_unique<TPlotZoom>(*Graph);
  Legend = std::make_unique<TPlotLegend>(*Graph);
  ColorLegend = std::make_unique<TPlotColorLegend>(*Graph);
  Picture = std::make_unique<TPlotPicture>(*Graph);
  Frame = std::make_unique<TPlotFrame>(*Graph);
  Info = std::make_unique<TPlotInfo>(*Graph);
  Graph->SetAnimatedZoom(false);
  // PopupMenu is still empty here, so this builds the graph's own menu and moves PopupMergeCount
  // to 1.
  SetPopupMenuItems(PopupMenuItems());
  LayoutParts();
}

TPlot::~TPlot()
{
  // The window that listens may be partly gone already.
  OnAnnotateTools = nullptr;
  // The handler is cleared first, so closing the palette raises no OnAnnotateTools.
  CloseAnnotateTools();
  // The graph goes before the picture and the status bar it points at.
  Image->Graph = nullptr;
  Graph.reset();
}

void TPlot::LayoutParts()
{
  // A hidden status bar takes no height: in a 300-pixel-high plot, the client area is 280 pixels
  // with the bar and 300 without it.
  const int barHeight = statusBarVisible_ ? kStatusBarHeight : 0;
  StatusBar->setGeometry(0, height() - barHeight, width(), barHeight);
  StatusBar->setVisible(statusBarVisible_);
  const int clientHeight = std::max(height() - barHeight, 0);
  // The strip is its scroll bar's width plus 2 pixels, or 0 when hidden, so the picture can take
  // the full width.
  const int stripWidth = LegendPanel->StripVisible() ? LegendPanel->Bar().sizeHint().width() + 2 : 0;
  LegendPanel->setGeometry(width() - stripWidth, 0, stripWidth, clientHeight);
  LegendPanel->SetBarHeight(std::max(clientHeight - 2, 0));
  // At least 1 x 1, even when the plot is collapsed.
  Image->setGeometry(0, 0, std::max(width() - stripWidth, 1), std::max(clientHeight, 1));
  // Called after setGeometry, once the picture has its new size.
  Image->NewPicture();
}

void TPlot::Resized()
{
  LayoutParts();
  Graph->Paint();
  Image->Invalidate();
  Image->SetCursorNumber(platform::crDefault);
  // Outside live update the items are set again; this is where a menu given by the window is first
  // merged (see SetPopupMenuItems).
  if (!liveUpdate_)
    SetPopupMenuItems(PopupMenuItems());
}

void TPlot::Redraw()
{
  if (!isVisible())
    return;
  Graph->Paint();
  Image->Invalidate();
}

platform::TColor TPlot::GetFreeColor() const
{
  const auto color = Graph->GetFreeColor();
  // When the graph has no free colour, the answer is -1 cast to TColor.
  return color ? *color : static_cast<platform::TColor>(-1);
}

void TPlot::ZoomIn()
{
  Zoom->SetEnabled(true);
  Graph->SetAnimatedZoom(false);
}

void TPlot::AnimatedZoomIn()
{
  Zoom->SetEnabled(true);
  Graph->SetAnimatedZoom(true);
}

bool TPlot::ZoomOut()
{
  // With no zoom steps, the zoom property object is not called.
  if (Graph->Zoom.GetCount() == 0)
    return false;
  return Zoom->ZoomOut();
}

void TPlot::ZoomReset()
{
  Zoom->Reset();
  Zoom->SetEnabled(false);
}

void TPlot::SavePictureAs()
{
  platform::TSaveDialog dialog;
  dialog.Title = QStringLiteral("Save to file");
  // File names are listed in either case.
  dialog.Filter = QStringLiteral("BMP files (*.BMP)|*.BMP;*.bmp|WMF files (*.WMF)|*.WMF;*.wmf|EMF files (*.EMF)|*.EMF;*.emf");
  dialog.Options = platform::ofOverwritePrompt | platform::ofHideReadOnly | platform::ofPathMustExist;
  if (!dialog.Execute())
    return;
  // The extension typed decides the format; a name without one takes that of the file type chosen.
  int type = std::clamp(dialog.FilterIndex, 1, 3);
  QString fileName = dialog.FileName;
  // Case is ignored, so "out.wmf" selects WMF. A PNG name goes through the bitmap path. An unknown
  // extension keeps the chosen filter's type and the name as typed. A name without one, with the
  // second filter, gets ".WMF".
  const QString suffix = QFileInfo(fileName).suffix().toUpper();
  if (suffix.isEmpty())
    fileName += QLatin1Char('.') + QStringList{"BMP", "WMF", "EMF"}.at(type - 1);
  else if (suffix == QLatin1String("BMP") || suffix == QLatin1String("PNG"))
    type = 1;
  else if (suffix == QLatin1String("WMF"))
    type = 2;
  else if (suffix == QLatin1String("EMF"))
    type = 3;
  const platform::HourglassCursor hourglass;
  if (type == 1)
    SaveBitmap(fileName);
  else
    SaveMetafile(fileName, type == 3);
}

void TPlot::SaveBitmap(const QString& fileName)
{
  Image->Picture.SaveToFile(fileName);
}

void TPlot::SaveMetafile(const QString& fileName, bool enhanced)
{
  plot::SaveGraphMetafile(*Graph, fileName, enhanced);
}

void TPlot::CopyToClipboard()
{
  platform::CopyBitmapToClipboard(Image->Picture);
  // The clipboard gives no status; a read-back shows whether it took this picture rather than
  // still holding an earlier one.
  platform::TBitmap copied(1, 1);
  // Only the sizes are compared. An empty picture fails at once, without reading the clipboard.
  if (Image->Picture.Empty() || !platform::PasteBitmapFromClipboard(copied) ||
      copied.Width() != Image->Picture.Width() || copied.Height() != Image->Picture.Height())
    throw platform::Exception(QStringLiteral("Can't copy the picture to the clipboard"));
}

void TPlot::SetTicks3D()
{
  // Only the primary axes change: minor ticks off, major ticks pointing in and as long as the
  // frame width, and no major grid lines.
  for (TPlotAxis* axis : {XAxis.get(), YAxis.get()}) {
    axis->Ticks().SetMinorVisible(false);
    axis->Ticks().SetDirection(plot::tdIN);
    axis->Ticks().SetMajorLength(Frame->Width());
  }
  Graph->XAxis->MajorLineVisible = false;
  Graph->YAxis->MajorLineVisible = false;
}

void TPlot::SetTicks2D()
{
  // Resets all four axes, including the secondary ones SetTicks3D leaves alone.
  for (TPlotAxis* axis : {XAxis.get(), YAxis.get(), XAxis2.get(), YAxis2.get()}) {
    axis->Ticks().SetMinorVisible(true);
    axis->Ticks().SetDirection(plot::tdOut);
    // The stored defaults of a tick set.
    axis->Ticks().SetMajorLength(4);
    axis->Ticks().SetMinorLength(2);
    axis->SetMajorLineVisible(true);
  }
}

QString TPlot::LoadErrorPrefix() const
{
  const QWidget* owner = window();
  // The owner part is empty when the plot is its own window: window Form1 and plot Plot1 give
  // "Form1.Plot1: ", and a lone plot gives ".Plot1: ".
  const QString ownerName = owner && owner != this ? owner->objectName() : QString();
  return ownerName + QLatin1Char('.') + objectName() + QStringLiteral(": ");
}

QString TPlot::SectionName() const
{
  const QWidget* owner = window();
  // No separator here: Form1 and Plot1 give the section "Form1Plot1".
  return (owner && owner != this ? owner->objectName() : QString()) + objectName();
}

// Properties.

template <typename T, typename Set>
void TPlot::StoreAndRepaint(T old, T value, Set set)
{
  // An equal value changes nothing and causes no repaint.
  if (old == value)
    return;
  std::invoke(set, *Graph, value);
  RepaintWhenLive(*Graph);
}

void TPlot::SetIniFileName(const QString& value)
{
  if (iniFileName_ == value)
    return;
  iniFileName_ = value;
  Graph->SetIniFileName(value);
}

void TPlot::SetPlotColor(platform::TColor value)
{
  // Color is a plain field of the graph, so a lambda takes the place of a setter.
  StoreAndRepaint(Graph->Color, value, [](plot::TGraph& graph, platform::TColor color) { graph.Color = color; });
}
void TPlot::SetBackColor(platform::TColor value) { StoreAndRepaint(BackColor(), value, &plot::TGraph::SetBackColor); }
void TPlot::SetExaggerate(double value) { StoreAndRepaint(Exaggerate(), value, &plot::TGraph::SetExaggerate); }
void TPlot::SetBarStyle(plot::TBarStyle value) { StoreAndRepaint(BarStyle(), value, &plot::TGraph::SetBarStyle); }
void TPlot::SetMinimumLogValue(double value)
{
  StoreAndRepaint(MinimumLogValue(), value, &plot::TGraph::SetMinimumLogValue);
}

void TPlot::SetClipMarkers(bool value)
{
  if (Graph->GetClipMarkers() == value)
    return;
  Graph->SetClipMarkers(value);
  RepaintWhenLive(*Graph);
}

void TPlot::SetStatusBarVisible(bool value)
{
  if (statusBarVisible_ == value)
    return;
  statusBarVisible_ = value;
  StatusBar->setVisible(value);
  StatusBar->Invalidate();
  LayoutParts();
  if (liveUpdate_)
    Redraw();
}

void TPlot::SetStatusBarGrip(bool value)
{
  if (StatusBar->SizeGrip() == value)
    return;
  StatusBar->SetSizeGrip(value);
  if (liveUpdate_)
    Redraw();
}

void TPlot::SetView3D(double value)
{
  if (View3D() == value)
    return;
  // The graph keeps the view as a fraction: 100 is stored as 0.5, and View3D() multiplies back by
  // 200.
  Graph->View3D = value / 200;
  // Any non-zero view switches to 3-D ticks; zero restores 2-D ticks.
  if (value != 0)
    SetTicks3D();
  else
    SetTicks2D();
  RepaintWhenLive(*Graph);
}

void TPlot::SetPopupMenuItems(plot::TPopupMenuItems value)
{
  // The items are stored even when the menu is not rebuilt afterwards.
  Graph->PopupMenuItems = value;
  // First call: with no window menu yet, only the graph's menu is built.
  if (PopupMergeCount == 0) {
    PopupMergeCount = 1;
    if (!PopupMenu) {
      RebuildGraphPopup();
      return;
    }
  }
  // Once merged (count 2), later settings leave the merged menu as it is.
  if (PopupMergeCount > 1)
    return;
  // The count stays 1 here, so a later non-live call with a window menu can still merge.
  if (!PopupMenu || liveUpdate_) {
    // Nothing to merge into yet: the graph's own menu follows the set.
    RebuildGraphPopup();
    return;
  }
  // Merging builds the graph's menu fresh, then copies it into the window's menu.
  PopupMergeCount = 2;
  RebuildGraphPopup();
  MergePopupMenus();
}

void TPlot::RebuildGraphPopup() { Graph->CreatePopupMenu(); }

void TPlot::MergePopupMenus()
{
  platform::TMenuItem& own = PopupMenu->Items();
  const platform::TMenuItem& graphItems = Graph->PopupMenu->Items();
  // An empty graph menu leaves both menus as they are, and PopupMenu stays with the plot.
  if (graphItems.Count() == 0)
    return;
  if (own.Count() > 0)
    own.Add(QStringLiteral("miPlotN1"), QStringLiteral("-"));
  plot::TGraphPopupItems moved;
  for (int i = 0; i < graphItems.Count(); ++i) {
    const platform::TMenuItem& item = graphItems.Item(i);
    // Each graph item is copied with its click handler, state, shortcut, hint and tag.
    platform::TMenuItem& copy = own.Add(item.Name(), item.Caption(), item.OnClick);
    copy.SetEnabled(item.Enabled());
    copy.SetVisible(item.Visible());
    copy.SetChecked(item.Checked());
    copy.SetShortCut(item.ShortCutKey());
    copy.Hint = item.Hint;
    copy.Tag = item.Tag;
    const plot::TGraphPopupItems& was = Graph->PopupItems;
    // Each of the graph's named item pointers that points at this item is pointed at the copy
    // instead, so they address the merged menu afterwards.
    for (auto [from, to] : {std::pair{was.CopyToClipboard, &moved.CopyToClipboard}, {was.SaveAs, &moved.SaveAs},
                            {was.Print, &moved.Print}, {was.Help, &moved.Help}, {was.ZoomIn, &moved.ZoomIn},
                            {was.ZoomOut, &moved.ZoomOut}, {was.Separator, &moved.Separator},
                            {was.Properties, &moved.Properties}})
      if (from == &item)
        *to = &copy;
  }
  Graph->PopupItems = moved;
  // The graph owns the merged menu from now on; the move leaves PopupMenu empty.
  Graph->PopupMenu = std::move(PopupMenu);
}

// The legend strip.

void TPlot::ScrollLegend()
{
  if (!LegendPanel->StripVisible())
    return;
  // Entries before the strip position are hidden: at position 3, entries 0 to 2 are hidden and the
  // rest shown.
  const int first = LegendPanel->Position();
  for (int i = 0; i < Graph->Legend->GetCount(); ++i)
    Graph->Legend->Entry(i)->SetVisible(i >= first);
  // The timer is made on first use and enabled on each scroll; its tick relays out and repaints
  // after kResizeDelayMs.
  if (!resizeTimer_)
    resizeTimer_ = std::make_unique<platform::Timer>([this] { ResizeTimerTick(); }, kResizeDelayMs, true);
  resizeTimer_->SetEnabled(true);
}

void TPlot::ResizeTimerTick()
{
  // The timer is stopped before Resized, so one scroll leads to one relayout.
  resizeTimer_->SetEnabled(false);
  Resized();
}

}  // namespace plotui
