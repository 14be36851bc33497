/*
 * Creates, removes and draws the info bubbles pinned to places on layers. AddLocation turns a
 * clicked pixel into world coordinates through TInfoLocation; on a point series, clicking an
 * already pinned point instead removes that bubble. Draw walks every location and marks as deleted
 * those whose series left the graph. It builds each location's lines with the text routines, and
 * DrawBubble measures, places and draws the bubble. The rectangle last drawn is kept on the
 * location, so that MouseDown can hit-test bubbles and remove one.
 */
#include "plot/parts/InfoBubble.h"

#include "plot/graph/Graph.h"
#include "plot/graph/SeriesLayer.h"
#include "plot/parts/InfoBubbleShape.h"

#include <algorithm>

namespace plot {

using platform::TPoint;
using platform::TRect;

namespace {

// Pixels a layer is shifted right and up in a 3-D view.
int DepthShiftOf(const TGraph& graph, const TLayer& layer)
{
  // With no depth every layer sits at the front, so there is no shift.
  if (graph.Depth == 0)
    return 0;
  return graph.GetDepthShift(graph.GetDepthIndex(&layer), graph.GetDepthCount());
}

void UseAxesOf(TGraph& graph, TLayer& layer)
{
  graph.SetActiveLayer(&layer);
}

bool Contains(const TRect& r, int x, int y) { return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom; }

}  // namespace

TInfoLocation::TInfoLocation(TGraph& graph, TLayer& layer, int x, int y, bool onPoint)
    : PointIndex(layer.HitIndex), Series(&layer), OnPoint(onPoint)
{
  UseAxesOf(graph, layer);
  const int s = DepthShiftOf(graph, layer);
  const TSeriesLayer* series = AsSeries(&layer);
  // The depth shift moves layers right, so it is subtracted from x before conversion; only the
  // matrix style also shifts y, by adding it.
  X = graph.ScreenToX(x - s);
  Y = graph.ScreenToY(series && series->GetStyle() == kStyleMatrix ? y + s : y);
  // On logarithmic axes the stored value is converted back to data units, 10 to the axis value.
  if (graph.IsXLog())
    X = static_cast<double>(PowerOf(10, X));
  if (graph.IsYLog())
    Y = static_cast<double>(PowerOf(10, Y));
}

TGraphInfo::TGraphInfo(TGraph& graph) : TLayer(graph)
{
  Color = platform::clInfoBk;
  Font.SetName(QStringLiteral("Arial"));
  Font.SetSize(8);
  Font.SetColor(platform::clBlack);
  Font.SetCharset(graph.Charset);
}

TGraphInfo::~TGraphInfo() = default;

int TGraphInfo::AddLocation(const QString& caption, TLayer& series, int x, int y, bool keepExisting)
{
  const TSeriesLayer* asSeries = AsSeries(&series);
  // Only point series toggle: an entry on the same series at the current HitIndex is found,
  // removed and repainted unless keepExisting is set, and -1 is returned either way.
  if (asSeries && asSeries->GetStyle() == kStylePoints) {
    const auto it = std::find_if(Locations.begin(), Locations.end(), [&](const TEntry& e) {
      return e.Location->Series == &series && e.Location->PointIndex == series.HitIndex;
    });
    if (it != Locations.end()) {
      if (!keepExisting) {
        Locations.erase(it);
        Graph->Paint();
      }
      return -1;
    }
  }
  // Runs before OnMarker is read and before the new location copies HitIndex.
  series.MouseMoveActive(0, x, y);
  const bool onPoint = asSeries && asSeries->OnMarker;
  Locations.push_back({caption, std::make_unique<TInfoLocation>(*Graph, series, x, y, onPoint)});
  return int(Locations.size()) - 1;
}

void TGraphInfo::DeleteLocation(int index)
{
  if (index < 0 || index >= int(Locations.size()))
    return;
  Locations.erase(Locations.begin() + index);
}

void TGraphInfo::MouseDown(platform::TMouseButton button, platform::TShiftState, int x, int y)
{
  if (!GetVisible())
    return;
  // Cleared on every press while visible, and set again only when a bubble is removed.
  Graph->SetInfoClicked(false);
  if (button != platform::mbLeft)
    return;
  // Searching from the last entry hits the bubble drawn on top first, and at most one bubble is
  // removed per click.
  for (int i = int(Locations.size()) - 1; i >= 0; --i) {
    const auto& rect = Locations[i].Location->BubbleRect;
    if (rect && Contains(*rect, x, y)) {
      DeleteLocation(i);
      Graph->Paint();
      Graph->SetInfoClicked(true);
      return;
    }
  }
}

void TGraphInfo::Draw()
{
  if (!GetVisible())
    return;
  TGraph& graph = *Graph;
  graph.ResetClip();
  graph.SetClip();
  platform::TCanvas& canvas = *graph.Canvas;
  canvas.SaveState();
  for (TEntry& entry : Locations) {
    TInfoLocation& location = *entry.Location;
    // Cleared first, so a bubble skipped in this paint cannot be clicked.
    location.BubbleRect.reset();
    if (!location.Series || graph.IndexOfLayer(location.Series) < 0) {
      // Marking is permanent: the series pointer is dropped and the entry is skipped from then on.
      entry.Caption = QString::fromLatin1(kDeletedCaption);
      location.Series = nullptr;
    }
    if (entry.Caption == QLatin1String(kDeletedCaption) || !location.Series->GetVisible())
      continue;
    UseAxesOf(graph, *location.Series);
    canvas.Brush().SetColor(Color);
    canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
    canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
    canvas.Pen().SetColor(platform::clBlack);
    canvas.Pen().SetMode(platform::TPenMode::pmCopy);
    canvas.Pen().SetWidth(1);
    canvas.Font().Assign(Font);
    canvas.Font().SetCharset(graph.Charset);

    TBubbleText text;
    if (TSeriesLayer* series = AsSeries(location.Series)) {
      QString xLabel, yLabel;
      if (!ReadLabels(entry, *series, xLabel, yLabel))
        continue;
      text = SeriesText(entry, *series, xLabel, yLabel);
    } else {
      text = LayerText(entry);
    }
    // A bubble needs both lines and an anchor; a style that yields no caption draws nothing.
    if (!text.Lines.isEmpty() && text.Anchor)
      DrawBubble(entry, text.Lines, *text.Anchor);
  }
  canvas.RestoreState();
}

void TGraphInfo::DrawBubble(TEntry& entry, const QStringList& lines, TPoint anchor)
{
  platform::TCanvas& canvas = *Graph->Canvas;
  const int lh = canvas.TextHeight(QStringLiteral("("));
  int widest = 0;
  for (const QString& line : lines)
    widest = std::max(widest, canvas.TextWidth(line));
  // Width is the widest line plus the width of "MM", or 0 when all lines are blank; height is one
  // line more than the count, e.g. 2 lines at 12 pixels give 36.
  const TBubbleSize size{widest > 0 ? widest + canvas.TextWidth(QStringLiteral("MM")) : 0,
                         int(lines.size() + 1) * lh, lh};
  const TInfoPosition position = PlaceBubble(Position, anchor, size, Graph->GetClipRect());
  const TRect body = BubbleRectAt(position, anchor, size);
  DrawBubbleBody(canvas, Style, position, anchor, body, lh);
  TRect textBlock;
  DrawText(lines, position, anchor, size, body, textBlock);
  // Without a bubble, clicks hit the text block; otherwise they hit the body.
  entry.Location->BubbleRect = Style == isNoBubble ? textBlock : body;
}

// Lines lh apart by their bottom edges: centred in the body, or beside the anchor without one.
void TGraphInfo::DrawText(const QStringList& lines, TInfoPosition position, TPoint anchor, const TBubbleSize& size,
                          const TRect& body, TRect& textBlock)
{
  platform::TCanvas& canvas = *Graph->Canvas;
  const int lh = size.LH;
  int x = (body.Left + body.Right) / 2;
  // With a body, the first line's bottom lies one and a half line heights below its top.
  int y = body.Top + lh + lh / 2;
  unsigned align = platform::TA_CENTER;
  if (Style == isNoBubble) {
    canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);
    x = anchor.X;
    // E.g. H 36, lh 12: upper positions put the first line's bottom at anchor.Y − 15, lower ones
    // at anchor.Y + 15.
    y = IsUpperPosition(position) ? anchor.Y + 2 * lh - size.H - lh / 4 : anchor.Y + lh + lh / 4;
    align = IsCentrePosition(position) ? platform::TA_CENTER
            : IsLeftPosition(position) ? platform::TA_RIGHT
                                       : platform::TA_LEFT;
  }
  canvas.SetTextAlign(align | platform::TA_BOTTOM);
  for (int i = 0; i < int(lines.size()); ++i)
    canvas.TextOut(x, y + i * lh, lines[i]);
  // The bubble's columns, from the first line's top to the last line's bottom.
  textBlock = {body.Left, y - lh, body.Right, y + int(lines.size() - 1) * lh};
}

}  // namespace plot
