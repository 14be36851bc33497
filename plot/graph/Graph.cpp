/*
 * Sets up a graph on a host image and keeps its layer list. The constructor creates the annotation
 * layer, popup menu, titles, legends, picture, axes, frame, info and gradient, passing each the
 * graph and the shared Charset; the primary axes are given the edges of Range. The graph owns its
 * layers as a vector of owned pointers: adding returns the new index, and deleting raises
 * OnDeleteSeries, empties the undo list and hands the layer back. ActiveLayer is cleared whenever
 * the layer it points to may leave the list. The other methods search the list or set the pen
 * colour under the black-and-white rule.
 */
#include "plot/graph/Graph.h"

#include "platform/Application.h"
#include "platform/Menus.h"

namespace plot {

TGraph::TGraph(TPlotHost* plot, TGraphImage& image, TGraphStatusBar* statusBar)
    : ProcessMessages([] { platform::PumpMessages(); }),
      Image(&image),
      Canvas(&image.Canvas()),
      Plot(plot),
      StatusBar(statusBar)
{
  Annotations = std::make_unique<TLayer>(*this);
  CreatePopupMenu();
  Title = std::make_unique<TGraphTitle>(*this, true, Charset);
  Foot = std::make_unique<TGraphTitle>(*this, false, Charset);
  // The image rectangle takes the image size at construction.
  ImageRect = {0, 0, image.Width(), image.Height()};
  Legend = std::make_unique<TWLegend>(*this, Charset);
  for (auto& legend : ColorLegends)
    legend = std::make_unique<TColorLegend>(*this, Charset);
  Legend->SetColor(platform::clWhite);
  Picture = std::make_unique<TGraphPicture>(*this);
  // The X axis gets the left and right edges of Range, the Y axis the top and bottom.
  XAxis = std::make_unique<TXAxis>(*this, Range.Left, Range.Right, Charset);
  YAxis = std::make_unique<TYAxis>(*this, Range.Top, Range.Bottom, Charset);
  XAxis2 = std::make_unique<TXAxis2>(*this, Charset);
  YAxis2 = std::make_unique<TYAxis2>(*this, Charset);
  Frame = std::make_unique<TGraphFrame>(*this);
  Info = std::make_unique<TGraphInfo>(*this);
  Font.SetName(QStringLiteral("Arial"));
  Font.SetCharset(Charset);
  // The gradient starts with style gsNone, white to silver.
  Gradient = std::make_unique<TGraphGradient>(*this, gsNone, platform::clWhite, platform::clSilver);
}

// The axes go first: they may look at the layers no longer.
TGraph::~TGraph()
{
  XAxis.reset();
  YAxis.reset();
  XAxis2.reset();
  YAxis2.reset();
  // The layers are destroyed here, before the remaining members' destructors run.
  Layers.clear();
}

platform::TCanvas& TGraph::TargetCanvas() const
{
  // A context carrying its own canvas takes precedence; otherwise drawing goes to the image's
  // canvas.
  return paintContext_.Canvas ? *paintContext_.Canvas : Image->Canvas();
}

void TGraph::SetActiveLayer(TLayer* layer)
{
  ActiveLayer = layer;
  // A null layer selects the primary axes.
  SetActiveAxes(layer && layer->GetOnX2(), layer && layer->GetOnY2());
}

void TGraph::SetActiveAxes(bool onX2, bool onY2)
{
  ActiveOnX2 = onX2;
  ActiveOnY2 = onY2;
}

double TGraph::StackBar(double height)
{
  // Example: base 3 and height 2 return 3 and leave the base at 5; nothing here resets the base.
  const double level = StackBase;
  StackBase = level + height;
  return level;
}

int TGraph::AddLayer(std::unique_ptr<TLayer> layer)
{
  Layers.push_back(std::move(layer));
  // The new layer is last, so the first one added gets index 0.
  return GetLayerCount() - 1;
}

std::unique_ptr<TLayer> TGraph::DeleteLayer(int index)
{
  // An out-of-range index returns null and raises no event.
  if (index < 0 || index >= GetLayerCount())
    return nullptr;
  // The handler runs while the layer is still in the list and before the undo list is emptied.
  if (Events.OnDeleteSeries && Layers[index])
    Events.OnDeleteSeries(*this, *Layers[index]);
  UndoList.Clear();
  std::unique_ptr<TLayer> layer = std::move(Layers[index]);
  Layers.erase(Layers.begin() + index);
  // After this the graph no longer refers to the layer it hands back.
  if (ActiveLayer == layer.get())
    ActiveLayer = nullptr;
  return layer;
}

TLayer* TGraph::GetLayer(int index) const
{
  // An index out of range gives null rather than failing.
  return index >= 0 && index < GetLayerCount() ? Layers[index].get() : nullptr;
}

int TGraph::IndexOfLayer(const TLayer* layer) const
{
  // Gives -1 when the pointer is not in the list.
  for (int i = 0; i < GetLayerCount(); ++i)
    if (Layers[i].get() == layer)
      return i;
  return -1;
}

TLayer* TGraph::FindLayer(const QString& name) const
{
  for (const auto& layer : Layers)
    if (layer && layer->Name.compare(name, Qt::CaseInsensitive) == 0)
      return layer.get();
  return nullptr;
}

void TGraph::FreeLayers()
{
  ActiveLayer = nullptr;
  UndoList.Clear();
  // Moving the list out first means Layers is already empty while the layers are destroyed, in
  // list order.
  std::vector<std::unique_ptr<TLayer>> gone = std::move(Layers);
  Layers.clear();
  for (auto& layer : gone)
    layer.reset();
}

void TGraph::Clear()
{
  FreeLayers();
  Legend->Clear();
  for (auto& legend : ColorLegends)
    legend->Clear();
  // Only the primary axes are reset; the secondary axes keep their labels and limits.
  for (TAxis* axis : {static_cast<TAxis*>(XAxis.get()), static_cast<TAxis*>(YAxis.get())}) {
    axis->ClearLabels();
    axis->AutoMin = true;
    axis->AutoMax = true;
    // MissingValue together with AutoMin and AutoMax means the limits come from the data again.
    axis->Minimum = MissingValue;
    axis->Maximum = MissingValue;
  }
  ActiveLayer = nullptr;
}

void TGraph::UnselectAll()
{
  for (const auto& layer : Layers)
    if (layer && layer->GetSelected())
      layer->SetSelected(false);
}

bool TGraph::IsEmpty() const
{
  for (const auto& layer : Layers)
    if (layer && layer->GetCount() > 0)
      return false;
  return true;
}

void TGraph::SetAnnotations(std::unique_ptr<TLayer> layer)
{
  // A null argument gives a fresh empty layer, so GetAnnotations always has one to dereference.
  Annotations = layer ? std::move(layer) : std::make_unique<TLayer>(*this);
}

void TGraph::SetPenColor(platform::TColor color)
{
  // The colour is set first and then overwritten with black when black-and-white applies.
  Canvas->Pen().SetColor(color);
  if (paintContext_.BlackAndWhiteApplies())
    Canvas->Pen().SetColor(platform::clBlack);
}

}  // namespace plot
