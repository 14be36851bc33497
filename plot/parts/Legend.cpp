/*
 * Holds the shared legend base, the series legend and the colour legend. The base keeps a name, a
 * white fill and an 8-point Arial font, and repaints the graph on a visibility change when live
 * update is on. The series legend owns its entries in a vector and finds them by pointer, by layer
 * or by caption. The colour legend reports one entry only when its layer has a colour map or a
 * colour legend set. Line height and entry width are measured through a font scope on the graph's
 * target canvas.
 */
#include "plot/parts/Legend.h"

#include "plot/graph/Graph.h"
#include "plot/parts/LegendFont.h"

#include "platform/CanvasRounding.h"

#include <algorithm>

namespace plot {

using platform::SafeRound;

bool PointInPixelRect(const platform::TRect& r, platform::TPoint p)
{
  // Every edge is inclusive, so a point lying on Right or Bottom counts as inside.
  return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

TAbstractLegend::TAbstractLegend(TGraph& graph, const QString& name, int charset) : TLayer(graph)
{
  Name = name;
  Color = platform::clWhite;
  Font.SetName(QStringLiteral("Arial"));
  Font.SetSize(8);
  Font.SetColor(platform::clBlack);
  Font.SetCharset(charset);
}

void TAbstractLegend::SetVisible(bool value)
{
  if (value == Visible)
    return;
  Visible = value;
  if (Graph->LiveUpdate())
    Graph->Paint();
}

int TAbstractLegend::GetLineHeight() const
{
  TLegendFontScope font(*Graph, Font, false);
  // Line spacing is 1.3 times the height of "()", measured at full size even in the preview,
  // because halfInPreview is false.
  return SafeRound(1.3 * font.Canvas.TextHeight(QStringLiteral("()")));
}

TWLegend::TWLegend(TGraph& graph, int charset) : TAbstractLegend(graph, QStringLiteral("Legend"), charset) {}

int TWLegend::Add(std::unique_ptr<TLegend> entry)
{
  // A null entry is refused with -1 and is not stored.
  if (!entry)
    return -1;
  Entries.push_back(std::move(entry));
  // This is the index of the entry just appended.
  return GetCount() - 1;
}

int TWLegend::IndexOf(const TLegend* entry) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (Entries[i].get() == entry)
      return i;
  return -1;
}

int TWLegend::IndexOfSeries(const TLayer* series) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (Entries[i]->Layer == series)
      return i;
  return -1;
}

int TWLegend::IndexOfCaption(const QString& text) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (Entries[i]->Caption == text)
      return i;
  return -1;
}

void TWLegend::Delete(int index)
{
  if (index >= 0 && index < GetCount())
    Entries.erase(Entries.begin() + index);
}

int TWLegend::GetMaxEntryWidth() const
{
  if (Entries.empty())
    return 0;
  int widest = 0;
  for (const auto& entry : Entries)
    widest = std::max(widest, entry->GetWidth());
  // Three pixels of slack go after the widest entry; widths 40 and 55 give 58. Entries of hidden
  // layers report width 0 and so add nothing.
  return widest + 3;
}

TColorLegend::TColorLegend(TGraph& graph, int charset) : TAbstractLegend(graph, QStringLiteral("ColorLegend"), charset)
{
}

int TColorLegend::GetCount() const { return Layer && (Layer->GetColorMap() || Layer->ColorLegend) ? 1 : 0; }

}  // namespace plot
