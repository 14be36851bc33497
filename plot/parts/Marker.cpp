/*
 * Point markers carry a style, a size, fill and outline colours, a highlight and a visibility
 * flag, plus an optional series whose marker colour replaces the fill unless the series has
 * per-point colours. Draw maps world coordinates to pixels, shifts them for 3D depth and hands
 * them to DrawSymbol, while DrawAtPixel skips the mapping. A marker is saved as three lines: the
 * class name, seven space-separated fields, then the class name again. CreateFromFile reads those
 * lines back in the same order.
 */
#include "plot/parts/Marker.h"

#include "plot/graph/Graph.h"
#include "plot/graph/GraphFile.h"
#include "plot/graph/SeriesLayer.h"
#include "plot/support/ColorShades.h"


#include <cstdint>
#include <string>

namespace plot {

using platform::TColor;

TMarker::TMarker(TGraph& graph, TLayer* series, int style, int size, TColor color)
    : Graph(&graph), Style(static_cast<std::uint8_t>(style)), Size(size), Color(color), Visible(true), Series(series)
{
}

std::unique_ptr<TMarker> TMarker::CreateBlank(TGraph& graph) { return std::unique_ptr<TMarker>(new TMarker(graph)); }

void TMarker::Assign(const TMarker& source)
{
  Series = source.Series;
  Style = source.Style;
  Size = source.Size;
  Color = source.Color;
  Color2 = source.Color2;
  Visible = source.Visible;
  Highlighted = source.Highlighted;
  HighlightMode = source.HighlightMode;
}

TColor TMarker::GetDrawColor() const
{
  // Highlight mode 0 lightens the colour by 128 and mode 1 darkens it; with any other mode the
  // highlight has no effect.
  if (Highlighted && HighlightMode == 0)
    return LightenColor(Color, 128);
  if (Highlighted && HighlightMode == 1)
    return DarkenColor(Color, 128);
  if (const TSeriesLayer* series = AsSeries(Series); series && !series->GetPointColors())
    return series->GetMarkerColor();
  return Color;
}

int TMarker::SymbolSize(int fontSize) const
{
  platform::TCanvas& canvas = *Graph->Canvas;
  // Size is a font size, and the symbol's pixel size is the text height of "(" at that size, so
  // markers scale with the canvas resolution. The canvas font size is left changed.
  canvas.Font().SetSize(fontSize);
  return canvas.TextHeight(QStringLiteral("("));
}

void TMarker::Draw(double x, double y) const
{
  int index = 0;
  int count = 1;
  // The depth index and count are fetched only when the graph has depth.
  if (Graph->Depth != 0) {
    index = Graph->GetDepthIndex(Series);
    count = Graph->GetDepthCount();
  }
  const int s = SymbolSize(Size);
  int px = Graph->XToScreen(x);
  int py = Graph->YToScreen(y);
  // A point mapped far beyond any canvas (the ends of the pixel range) shows no marker: the corners of
  // its shape would lie past the integers.
  constexpr int kFarthestMarker = 1 << 28;
  if (px < -kFarthestMarker || px > kFarthestMarker || py < -kFarthestMarker || py > kFarthestMarker)
    return;
  // In 3D the point moves right and up by the same shift.
  if (Graph->View3D > 0 && count > 0) {
    const int shift = Graph->GetDepthShift(index, count);
    px += shift;
    py -= shift;
  }
  DrawSymbol(px, py, Style, s, GetDrawColor());
}

void TMarker::DrawAtPixel(int x, int y, int fontSize) const { DrawSymbol(x, y, Style, SymbolSize(fontSize), GetDrawColor()); }

namespace {

const char* const kMarkerClass = "TMarker";

}  // namespace

void TMarker::SaveToFile(TGraphFileWriter& file) const
{
  // Booleans are written as 1 or 0.
  const auto flag = [](bool b) { return b ? std::string("1") : std::string("0"); };
  file.WriteLine(kMarkerClass);
  // Colours are written as signed integers.
  file.WriteLine(std::to_string(Style) + ' ' + std::to_string(Size) + ' ' + std::to_string(static_cast<int>(Color)) +
                 ' ' + std::to_string(static_cast<int>(Color2)) + ' ' + flag(Visible) + ' ' + flag(Highlighted) + ' ' +
                 std::to_string(HighlightMode));
  file.WriteLine(kMarkerClass);
}

std::unique_ptr<TMarker> TMarker::CreateFromFile(TGraph& graph, TLayer* series, TGraphFileReader& file)
{
  auto marker = std::make_unique<TMarker>(graph, series, 0, 0, platform::clBlack);
  const auto report = [&] {
    file.ReportLoadError(graph.LoadErrorText(QString::fromLatin1(kMarkerClass)));
  };
  try {
    graph.NextLoadLine();
    TLineFields fields = file.ReadFields();
    // Only the low byte of the stored style is kept.
    marker->Style = static_cast<std::uint8_t>(fields.ReadInteger() & 0xFF);
    marker->Size = fields.ReadInteger();
    // Accepted values run from INT32_MIN to UINT32_MAX, so a colour written as a negative int
    // reads back as well as an unsigned one.
    marker->Color = static_cast<TColor>(fields.ReadInteger(INT32_MIN, UINT32_MAX));
    marker->Color2 = static_cast<TColor>(fields.ReadInteger(INT32_MIN, UINT32_MAX));
    // Any value other than 1 reads as false.
    marker->Visible = fields.ReadInteger() == 1;
    marker->Highlighted = fields.ReadInteger() == 1;
    marker->HighlightMode = fields.ReadInteger();
    fields.Rest();
  } catch (const EGraphFileError&) {
    report();  // the marker keeps what was read; its closing line follows all the same
  }
  try {
    graph.NextLoadLine();
    // After trimming, the closing line must equal the class name; otherwise an error is reported.
    if (QString::fromLatin1(file.ReadLine()).trimmed() != QLatin1String(kMarkerClass))
      throw EGraphFileError(file.LineNo());
  } catch (const EGraphFileError&) {
    report();
  }
  // The marker is returned even when either step reported an error.
  return marker;
}

}  // namespace plot
