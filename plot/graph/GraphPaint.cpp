/*
 * Paints the graph onto its target canvas as a fixed sequence of steps. Paint ignores calls made
 * while a paint is already running. It installs a TPaintScope that sets up the paint context, pen
 * and brush wrappers and puts everything back on exit. It then computes ranges and margins and
 * walks kPaintOrder through DrawStep. Only the Layers step can stop the sequence early. DrawLayers
 * processes pending events between layers and can find its list changed; it draws the grouped bar
 * series once, point by point, through DrawBarGroup.
 */
#include "plot/graph/Graph.h"

#include "plot/graph/SeriesLayer.h"

#include "platform/Application.h"

#include <optional>

namespace plot {

// Marks a paint from its start to its end, also when drawing raises: the clip is reset, the
// wrappers go, the progress panel is emptied, the cursor returns and the image is the target again.
class TGraph::TPaintScope {
public:
  // The context in force outside the paint is copied into outside_, so the destructor can put it
  // back whatever the paint did to paintContext_.
  TPaintScope(TGraph& graph, const TPaintContext& context) : graph_(graph), outside_(graph.paintContext_)
  {
    graph.paintContext_ = context;
    // The pen and brush wrappers exist only for one paint; the destructor releases them after the
    // clip is reset.
    graph.paintPen_ = std::make_unique<TWPen>(graph);
    graph.paintBrush_ = std::make_unique<TWBrush>(graph);
    graph.Painting = true;
  }
  ~TPaintScope()
  {
    // The cursor object goes first, and the progress text in panel 2, written by
    // ShowPaintProgress, is emptied next.
    hourglass_.reset();
    if (graph_.StatusBar)
      graph_.StatusBar->SetPanelText(2, {});
    graph_.ResetClip();
    graph_.paintBrush_.reset();
    graph_.paintPen_.reset();
    graph_.paintContext_ = outside_;
    graph_.Canvas = &graph_.TargetCanvas();  // a picture or printer canvas may go after the paint
    graph_.Painting = false;
  }
  TPaintScope(const TPaintScope&) = delete;
  TPaintScope& operator=(const TPaintScope&) = delete;

  // The optional is only emplaced after OnBeforeStartDraw has run; resetting it in the destructor
  // ends the cursor's lifetime.
  void ShowHourglass() { hourglass_.emplace(); }

private:
  TGraph& graph_;
  const TPaintContext outside_;
  std::optional<platform::HourglassCursor> hourglass_;
};

// Floating-point faults inside a paint give infinities or not-a-number values: the program runs
// with every floating-point exception masked, and pixel conversions saturate.
void TGraph::Paint() { Paint(TPaintContext{}); }

void TGraph::Paint(const TPaintContext& context)
{
  // A paint requested during a paint, for example from the events DrawLayers processes, is dropped
  // rather than nested.
  if (Painting)
    return;
  // The scope exists before OnBeforeStartDraw, so the handler already sees Painting set and the
  // new context.
  TPaintScope scope(*this, context);
  if (Events.OnBeforeStartDraw)
    Events.OnBeforeStartDraw(*this);
  scope.ShowHourglass();
  Canvas = &TargetCanvas();
  PlaceImageRect();
  UnitHeight = GetUnitHeight();
  ResetClip();
  paintPen_->SetColor(platform::clBlack);

  // PlotRect has to be final before an inside legend is placed in it, so ranges and margins come
  // first.
  ComputeRanges(true);
  AddMargins();
  if (Legend->Style == lsInside)
    Legend->PlaceInside(PlotRect);

  // A false step stops the remaining steps; the scope still restores the state when Paint returns.
  for (const TPaintStep step : kPaintOrder)
    if (!DrawStep(step))
      return;
}

namespace {

void Raise(const TGraphEvent& event, TGraph& graph)
{
  if (event)
    event(graph);
}

}  // namespace

// Every case returns true except Layers, which passes on DrawLayers' result so that Paint can
// stop.
bool TGraph::DrawStep(TPaintStep step)
{
  switch (step) {
  case TPaintStep::Background:
    FillBackground();
    break;
  case TPaintStep::BeforePictureEvent:
    Raise(Events.OnBeforePictureDraw, *this);
    break;
  case TPaintStep::FixedPicture:
    // The picture's Style splits it between this step and the Picture step, and only one of the
    // two draws it.
    if (Picture->Style == psFix)
      Picture->Draw();
    break;
  case TPaintStep::Frame:
    Frame->Draw();
    break;
  case TPaintStep::Picture:
    if (Picture->Style != psFix)
      Picture->Draw();
    break;
  case TPaintStep::Title:
    Title->Draw();
    break;
  case TPaintStep::Foot:
    Foot->Draw();
    break;
  case TPaintStep::OutsideXAxis:
    if (XAxis->Location == alOutside)
      XAxis->Draw();
    break;
  case TPaintStep::OutsideYAxis:
    if (YAxis->Location == alOutside)
      YAxis->Draw();
    break;
  case TPaintStep::XAxis2:
    XAxis2->Draw();
    break;
  case TPaintStep::YAxis2:
    YAxis2->Draw();
    break;
  case TPaintStep::OutsideLegend:
    if (Legend->Style != lsInside)
      Legend->Draw();
    break;
  case TPaintStep::ColorLegends:
    for (auto& legend : ColorLegends)
      legend->Draw();
    break;
  case TPaintStep::BeforeDrawEvent:
    Raise(Events.OnBeforeDraw, *this);
    break;
  case TPaintStep::Layers:
    return DrawLayers();
  case TPaintStep::InsideXAxis:
    // DrawLayers leaves these flags as the last layer set them; clearing them sends XToScreen and
    // YToScreen back to the primary axes for the inside axes.
    ActiveOnX2 = false;
    ActiveOnY2 = false;
    if (XAxis->Location == alInside)
      XAxis->Draw();
    break;
  case TPaintStep::InsideYAxis:
    if (YAxis->Location == alInside)
      YAxis->Draw();
    break;
  case TPaintStep::Annotations:
    Annotations->Draw();
    break;
  case TPaintStep::AfterDrawEvent:
    Raise(Events.OnAfterDraw, *this);
    break;
  case TPaintStep::ResetClip:
    // Layers get a clip in DrawLayers, so it is reset here before the following steps draw.
    ResetClip();
    break;
  case TPaintStep::InsideLegend:
    if (Legend->Style == lsInside)
      Legend->Draw();
    break;
  case TPaintStep::Info:
    if (Info->GetVisible())
      Info->Draw();
    break;
  }
  return true;
}

void TGraph::FillBackground()
{
  // On paper the background is always white. In DXF output only the brush colour is set, and
  // nothing is filled.
  paintBrush_->SetColor(paintContext_.OnPaper() ? platform::clWhite : BackColor);
  if (paintContext_.DxfOutput())
    return;
  // A clear pen leaves the filled rectangle without an outline; the solid style is restored before
  // the gradient and the later steps.
  paintPen_->SetStyle(platform::TPenStyle::psClear);
  paintBrush_->Rectangle(ImageRect);
  paintPen_->SetStyle(platform::TPenStyle::psSolid);
  Gradient->Draw(ImageRect);
}

void TGraph::ShowPaintProgress(const TLayer& layer)
{
  // Nothing is shown during an animated zoom, without a status bar, or for a hidden layer.
  if (AnimatedZoom || !StatusBar || !layer.GetVisible())
    return;
  const QString verb = paintContext_.Printing() ? QStringLiteral("Printing ") : QStringLiteral("Drawing ");
  StatusBar->SetPanelText(2, verb + layer.Name + QStringLiteral("..."));
}

namespace {

bool IsGroupedBarStyle(TBarStyle style) { return style == bsClustered || style == bsStacked || style == bs100Stacked; }

// Scans from the end, so the result is the last visible bar series in list order, or nullptr when
// there is none.
const TLayer* LastVisibleBar(const std::vector<std::unique_ptr<TLayer>>& layers)
{
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const TSeriesLayer* series = AsSeries(it->get());
    if (series && series->GetVisible() && series->GetStyle() == kStyleBar)
      return series;
  }
  return nullptr;
}

}  // namespace

// Bar series of the grouped styles are drawn together, point index by point index, in the place
// of the last one; the others in list order. Pending events are processed before each layer, and
// the list is looked at again afterwards: a layer may have gone meanwhile.
bool TGraph::DrawLayers()
{
  // Once the group has been drawn, barGroupMember is false, so a bar layer met later goes through
  // layer->Draw like any other.
  bool firstBar = true;
  const auto barGroupMember = [&](const TLayer* layer) {
    const TSeriesLayer* series = AsSeries(layer);
    return series && IsGroupedBarStyle(BarStyle) && firstBar && GetBarSlotCount() > 0 &&
           series->GetStyle() == kStyleBar;
  };
  for (int i = 0; i < GetLayerCount(); ++i) {
    TLayer* layer = Layers[i].get();
    if (!layer)
      continue;
    ActiveLayer = layer;
    // Group members before the last visible bar are passed over before any progress text or event
    // processing.
    if (barGroupMember(layer) && layer != LastVisibleBar(Layers))
      continue;
    ActiveOnX2 = layer->GetOnX2();
    ActiveOnY2 = layer->GetOnY2();
    ShowPaintProgress(*layer);
    // Events are processed only on screen and outside an animated zoom.
    if (!paintContext_.OnPaper() && !AnimatedZoom) {
      ProcessMessages();
      if (!ActiveLayer)
        return false;
      // The layer is found again by pointer because the list may have changed; if it is gone, the
      // paint ends.
      i = IndexOfLayer(layer);
      if (i < 0)
        return false;
    }
    ResetClip();
    SetClip();
    if (!layer->GetVisible())
      continue;
    // Checked a second time because the events just processed may have changed the layers or their
    // visibility.
    if (barGroupMember(layer)) {
      if (layer != LastVisibleBar(Layers))
        continue;
      DrawBarGroup();
      firstBar = false;
    } else
      layer->Draw();
  }
  return true;
}

// For each point index it visits every visible bar series, and k counts them so each gets its own
// slot within the point. StackBase goes back to 0 for each point, so each stack starts at zero. On
// an inverted X axis the points run backward: with n = 3 the order is 2, 1, 0.
void TGraph::DrawBarGroup()
{
  const int n = GetMaxVisibleBarPointCount();
  const int slotCount = GetBarSlotCount();
  double xMin, xMax, yMin, yMax;
  GetBarExtents(xMin, xMax, yMin, yMax);
  // ActiveOnX2 still holds the value DrawLayers set for the last visible bar layer.
  const bool descending = (ActiveOnX2 ? static_cast<const TAxis&>(*XAxis2) : *XAxis).Inverted;
  for (int step = 0; step < n; ++step) {
    const int p = descending ? n - 1 - step : step;
    StackBase = 0;
    int k = -1;
    for (const auto& entry : Layers) {
      TLayer* layer = entry.get();
      if (!layer)
        continue;
      ActiveLayer = layer;
      TSeriesLayer* series = AsSeries(layer);
      // Hidden and non-bar layers still update the active axis flags, but draw nothing and take no
      // slot.
      const bool bar = series && series->GetVisible() && series->GetStyle() == kStyleBar;
      if (bar)
        ++k;
      ActiveOnX2 = layer->GetOnX2();
      ActiveOnY2 = layer->GetOnY2();
      if (!bar)
        continue;
      if (BarStyle == bsClustered)
        series->DrawClusteredBar(p, k, n, slotCount, xMin, xMax, yMin, yMax);
      else
        series->DrawStackedBar(p);
    }
  }
}

}  // namespace plot
