/*
 * Shows a matrix of values as per-cell markers or colour-map rectangles. The series owns the
 * values, labels and both markers. Its two legend entries are owned by the series (heldPositive_,
 * heldNegative_) while unlisted and by the graph's legend while listed. ListEntries and
 * UnlistEntries move that ownership, and Legend and NegativeLegend point at the entries either
 * way. The marker setters act on the positive or negative marker according to the parity of
 * StyleCalls. SaveToFile writes a class-name line, a layer line, two marker lines, one value line
 * per row, one label per line and the class name again, and ReadFromFile reads that sequence back.
 */
#include "plotui/series/MatrixSeries.h"

#include "plotui/series/SeriesLegend.h"

#include "plot/graph/Graph.h"
#include "plot/graph/GraphFile.h"
#include "plot/parts/InfoBubble.h"
#include "plot/parts/Legend.h"

#include "platform/Menus.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plotui {

namespace {

constexpr platform::TColor kPositiveColor = 255;       // red
constexpr platform::TColor kNegativeColor = 16711680;  // blue

// Takes the entry out of the series legend; null when it is not there.
std::unique_ptr<TSeriesLegend> TakeEntry(plot::TGraph& graph, TSeriesLegend* entry)
{
  // Null when there is no entry or no legend, or the entry is not listed.
  if (!entry || !graph.Legend)
    return nullptr;
  const int index = graph.Legend->IndexOf(entry);
  if (index < 0)
    return nullptr;
  auto& entries = graph.Legend->Entries;
  std::unique_ptr<plot::TLegend> taken = std::move(entries[static_cast<std::size_t>(index)]);
  entries.erase(entries.begin() + index);
  // The object at index is entry itself, found by IndexOf, so the cast gives back its own type.
  return std::unique_ptr<TSeriesLegend>(static_cast<TSeriesLegend*>(taken.release()));
}

void CheckSize(long long rows, long long cols)
{
  // The product is formed in long long, so 3000 x 3000 = 9,000,000 is compared and refused without
  // int overflow.
  if (rows < 1 || cols < 1 || rows * cols > TMatrixSeries::kMaxCells)
    throw std::invalid_argument("matrix size out of range");
}

}  // namespace

TMatrixSeries::TMatrixSeries(plot::TGraph& graph, int rows, int cols)
    : TSeries(graph, QString(), plot::kStyleMatrix, kPositiveColor), Values(1, 1), Labels(1, 1)
{
  CheckSize(rows, cols);
  Values.Resize(rows, cols);
  Labels = plot::TStringMatrix(rows, cols);
  PositiveMarker = std::make_unique<plot::TMarker>(graph, this, 2, 8, kPositiveColor);
  NegativeMarker = std::make_unique<plot::TMarker>(graph, this, 8, 8, kNegativeColor);
  PositiveMarker->Visible = NegativeMarker->Visible = true;
  PositiveMarker->Color2 = kPositiveColor;
  NegativeMarker->Color2 = kNegativeColor;
  SetVisible(true);
  if (graph.Info) {
    graph.Info->PointName = true;
    graph.Info->PointValue = true;
    graph.Info->SeriesName = false;
    graph.Info->SeriesValue = false;
  }
  heldPositive_ = std::make_unique<TSeriesLegend>(graph);
  heldNegative_ = std::make_unique<TSeriesLegend>(graph);
  // Runs while NegativeLegend is still null, so this entry is taken as positive and recorded in
  // Legend.
  UpdateLegend(*heldPositive_);
  // Set before the next call so UpdateLegend recognises the second entry as negative.
  NegativeLegend = heldNegative_.get();
  UpdateLegend(*heldNegative_);
  // Overwrites the " + Name" and " - Name" captions just set by UpdateLegend.
  heldPositive_->Caption = QStringLiteral("Positive");
  heldNegative_->Caption = QStringLiteral("Negative");
  // Without a graph legend both entries stay held by the series.
  ListEntries();
  if (graph.ColorLegends[0]) {
    graph.ColorLegends[0]->Layer = this;
    graph.ColorLegends[0]->Style = plot::lsBottom;
  }
  SpanAxes();
}

TMatrixSeries::~TMatrixSeries()
{
  // Takes the entries back into the held pointers so they are freed with the series rather than
  // left in the legend.
  UnlistEntries();
  Legend = nullptr;
  NegativeLegend = nullptr;
  // Clears the colour legend only if it still refers to this layer.
  if (Graph->ColorLegends[0] && Graph->ColorLegends[0]->Layer == this)
    Graph->ColorLegends[0]->Layer = nullptr;
}

void TMatrixSeries::ListEntries()
{
  if (!Graph->Legend)
    return;
  // A moved-from pointer is null, so a second call adds nothing twice.
  if (heldPositive_)
    Graph->Legend->Add(std::move(heldPositive_));
  if (heldNegative_)
    Graph->Legend->Add(std::move(heldNegative_));
}

void TMatrixSeries::UnlistEntries()
{
  // When an entry is not listed, TakeEntry returns null and the held pointer is left as it was.
  if (auto entry = TakeEntry(*Graph, Legend))
    heldPositive_ = std::move(entry);
  if (auto entry = TakeEntry(*Graph, NegativeLegend))
    heldNegative_ = std::move(entry);
}

void TMatrixSeries::SpanAxes()
{
  plot::TGraph& graph = *Graph;
  graph.XAxis->AutoMin = graph.XAxis->AutoMax = false;
  graph.XAxis->Minimum = 0.5;
  // Gives each cell centre half a unit on each side; for 3 rows the X axis runs 0.5 to 3.5.
  graph.XAxis->Maximum = Rows() + 0.5;
  graph.YAxis->AutoMin = graph.YAxis->AutoMax = false;
  graph.YAxis->Minimum = 0.5;
  graph.YAxis->Maximum = Cols() + 0.5;
}

void TMatrixSeries::SetSize(int rows, int cols)
{
  CheckSize(rows, cols);
  Values.Resize(rows, cols);
  Labels = plot::TStringMatrix(rows, cols);
  SpanAxes();
}

int TMatrixSeries::GetCellSymbolSize(double value) const
{
  // The value's share of the largest magnitude; when all values are 0, g is 0 and the size is 0.
  const double g = std::max(std::fabs(Values.MinValue), std::fabs(Values.MaxValue));
  const double a = g == 0 ? 0 : std::fabs(value / g);
  const plot::TGraph& graph = *Graph;
  const int unitHeight = std::abs(graph.YToScreen(1) - graph.YToScreen(0));
  const int unitWidth = std::abs(graph.XToScreen(1) - graph.XToScreen(0));
  // Uses the axis with fewer pixels per unit so the marker fits both ways; for example, with 20 px
  // per Y unit and 30 per X unit, half the largest magnitude gives about 10 px.
  if (unitHeight < unitWidth)
    return std::abs(graph.YToScreen(a) - graph.YToScreen(0));
  return std::abs(graph.XToScreen(a) - graph.XToScreen(0));
}

platform::TColor TMatrixSeries::GetColor() const
{
  // Falls back to the base colour until the markers exist.
  return PositiveMarker ? PositiveMarker->GetDrawColor() : TSeries::GetColor();
}

void TMatrixSeries::SetColor(platform::TColor value)
{
  if (PositiveMarker)
    PositiveMarker->Color = value;
  else
    TSeries::SetColor(value);
}

void TMatrixSeries::SetColorMap(bool value)
{
  TSeries::SetColorMap(value);
  if (!PositiveMarker)
    return;
  // Colour-map mode takes the entries out of the legend; marker mode puts them back.
  if (value)
    UnlistEntries();
  else
    ListEntries();
}

void TMatrixSeries::Draw()
{
  plot::TGraph& graph = *Graph;
  // Fixed scale bounds replace the data range only on the side marked fixed.
  const double upper = UpperFixed ? ScaleMax : Values.MaxValue;
  const double lower = LowerFixed ? ScaleMin : Values.MinValue;
  const bool colorMap = GetColorMap();
  if (colorMap)
    SetScaleRange(lower, upper);
  // The pixel shift for this layer's depth; dx is the same shift in X world units for the fill
  // rectangles.
  const int depth = graph.GetDepthShift(graph.GetDepthIndex(this), std::max(graph.GetDepthCount(), 1));
  const double dx = graph.ScreenToXDistance(depth);
  graph.SetClip();
  for (int r = 1; r <= Rows(); ++r)
    for (int c = 1; c <= Cols(); ++c) {
      const double v = Values.GetValue(r, c);
      if (colorMap) {
        graph.SetClip();
        const platform::TColor color = GetScaleColor(ValueToColorIndex(v));
        graph.SetPenColor(color);
        graph.SetBrushColor(color);
        // A rectangle from r-0.5 to r+0.5 and c-0.5 to c+0.5, shifted by dx.
        graph.DrawFillRect({r - 0.5 + dx, c - 0.5 + dx, r + 0.5 + dx, c + 0.5 + dx});
        continue;
      }
      // Marker mode skips values outside [lower, upper]; colour-map mode draws every cell.
      if (v < lower || v > upper)
        continue;
      // Only values above 0 use the positive marker; 0 and negatives use the negative one.
      const plot::TMarker& marker = v > 0 ? *PositiveMarker : *NegativeMarker;
      marker.DrawSymbol(graph.XToScreen(r) + depth, graph.YToScreen(c) - depth, marker.Style, GetCellSymbolSize(v),
                        marker.GetDrawColor());
    }
  graph.ResetClip();
}

void TMatrixSeries::GetExtents(double& xMin, double& xMax, double& yMin, double& yMax) const
{
  xMin = 0;
  xMax = Rows() + 1;
  yMin = 0;
  yMax = Cols() + 1;
}

void TMatrixSeries::MouseMoveActive(platform::TShiftState shift, int x, int y)
{
  // Cleared first, so a hidden or non-interactive series reports no hit.
  Pick.HitPoint = -1;
  if (!GetInteractive() || !GetVisible())
    return;
  plot::TGraph& graph = *Graph;
  const int depth = graph.GetDepthShift(graph.GetDepthIndex(this), std::max(graph.GetDepthCount(), 1));
  const double wx = graph.ScreenToX(x - depth);
  const double wy = graph.ScreenToY(y + depth);
  const bool inside = wx >= 0.5 && wx < Rows() + 0.5 && wy >= 0.5 && wy < Cols() + 0.5;
  // A hit needs both coordinates within 0.25 of a cell centre: wx 2.2 and wy 3.9 hit with HitPoint
  // 2, while wx 2.4 misses.
  if (inside && std::fabs(wx - std::round(wx)) <= 0.25 && std::fabs(wy - std::round(wy)) <= 0.25) {
    Pick.HitPoint = static_cast<int>(std::round(wx));
    if (MouseRules.HoverEnabled)
      UpdateCursor(shift);
  }
}

void TMatrixSeries::MouseDown(platform::TMouseButton button, platform::TShiftState shift, int x, int y)
{
  Pick.DownX = x;
  Pick.DownY = y;
  MouseMoveActive(shift, x, y);
  if (Pick.HitPoint < 0)
    return;
  if (button == platform::mbRight) {
    if (!PopupMenu)
      CreatePopup();
    platform::TMenuItem& items = PopupMenu->Items();
    // The popup hides the select, edit and hide items; the info item follows InfoEnabled.
    items.Find(QStringLiteral("miSelectOnOff"))->SetVisible(false);
    items.Find(QStringLiteral("miInfo"))->SetVisible(MouseRules.InfoEnabled);
    items.Find(QStringLiteral("miEdit"))->SetVisible(false);
    items.Find(QStringLiteral("miUnvisible"))->SetVisible(false);
    const platform::TPoint at = Graph->Image->ClientToScreen({x, y});
    PopupMenu->Popup(at.X, at.Y);
    return;
  }
  if (!MouseRules.ClickEnabled || button != platform::mbLeft)
    return;
  // Only Shift, Alt and Ctrl are compared, and selection is tried before info when both rules
  // match.
  const auto keys = shift & (platform::ssShift | platform::ssAlt | platform::ssCtrl);
  if (keys == MouseRules.SelectShift && MouseRules.AllowSelect)
    SelectClick();
  else if (keys == MouseRules.InfoShift && MouseRules.InfoEnabled)
    InfoClick();
}

QString TMatrixSeries::GetPointName(int index)
{
  if (index < 0 || index >= Labels.Strings.size())
    return {};
  return Labels.Strings[index];
}

double TMatrixSeries::CellValue(double x, double y) const
{
  const double r = std::round(x), c = std::round(y);
  // Written as a negated range test so a NaN position also yields MissingValue.
  if (!(r >= 1 && r <= Rows() && c >= 1 && c <= Cols()))
    return plot::MissingValue;
  return Values.GetValue(static_cast<int>(r), static_cast<int>(c));
}

int TMatrixSeries::NearestPointIndex(double x, double y)
{
  // Non-finite input maps to 0; otherwise the rounded value is clamped into 0..last.
  const auto clampRound = [](double v, int last) {
    if (!std::isfinite(v))
      return 0;
    return static_cast<int>(std::clamp(std::round(v), 0.0, static_cast<double>(last)));
  };
  const int r = clampRound(x - 1, Rows() - 1);
  const int c = clampRound(y - 1, Cols() - 1);
  // Zero-based; for 4 rows, x 5.7 rounds to 5, clamps to 3, and with c 1 the index is 3 + 4 = 7.
  return r + c * Rows();
}

void TMatrixSeries::SetMarkerStyle(int style)
{
  if (!PositiveMarker)
    return;
  ActiveMarker().Style = static_cast<std::uint8_t>(style);
  if (Legend)
    UpdateLegend(*Legend);
  // Only odd calls refresh the negative entry; the positive entry is refreshed on every call.
  if (StyleCalls % 2 == 1 && NegativeLegend)
    UpdateLegend(*NegativeLegend);
  // Flips the parity, so the next style or colour call acts on the other marker.
  ++StyleCalls;
}

int TMatrixSeries::GetMarkerStyle() const { return PositiveMarker ? ActiveMarker().Style : TSeries::GetMarkerStyle(); }

void TMatrixSeries::SetActiveMarkerColor(platform::TColor plot::TMarker::*which, platform::TColor color)
{
  if (!PositiveMarker)
    return;
  ActiveMarker().*which = color;
  // Chooses the legend entry matching the marker that ActiveMarker picked.
  TSeriesLegend* entry = StyleCalls % 2 == 0 ? Legend : NegativeLegend;
  if (entry)
    (*entry->Marker).*which = color;
}

void TMatrixSeries::SetMarkerColor(platform::TColor color) { SetActiveMarkerColor(&plot::TMarker::Color, color); }
void TMatrixSeries::SetMarkerColor2(platform::TColor color) { SetActiveMarkerColor(&plot::TMarker::Color2, color); }

void TMatrixSeries::UpdateLegend(TSeriesLegend& entry)
{
  if (!PositiveMarker)
    return;
  // An entry is treated as negative only by address identity with NegativeLegend.
  const bool negative = &entry == NegativeLegend;
  const plot::TMarker& marker = negative ? *NegativeMarker : *PositiveMarker;
  entry.Caption = (negative ? QStringLiteral(" - ") : QStringLiteral(" + ")) + Name;
  entry.Marker->Color = marker.GetDrawColor();
  entry.Marker->Color2 = marker.Color2;
  entry.Marker->Style = marker.Style;
  entry.Marker->Size = 8;
  entry.SeriesStyle = static_cast<std::uint8_t>(plot::kStyleMatrix);
  entry.Layer = this;
  // Records the positive entry, which is how the constructor sets Legend.
  if (!negative)
    Legend = &entry;
}

void TMatrixSeries::Remove()
{
  plot::TGraph& graph = *Graph;
  // Entries come back into the held pointers so they die with the series.
  UnlistEntries();
  const int index = graph.IndexOfLayer(this);
  std::unique_ptr<plot::TLayer> self = index >= 0 ? graph.DeleteLayer(index) : nullptr;
  // Paint runs while self still holds the series; the series is destroyed when self leaves scope
  // at return.
  graph.Paint();
  // self goes here, with the series.
}

void TMatrixSeries::SaveToFile(plot::TGraphFileWriter& file) const
{
  const std::string className = plot::FileText(ClassName());
  file.WriteLine(className);
  // The name comes last, so it may contain spaces; ReadFromFile takes it as the trimmed rest of
  // the line.
  file.WriteLine(std::to_string(static_cast<std::int32_t>(Color)) + ' ' + plot::FileFlag(GetVisible()) + ' ' +
                 std::to_string(Tag) + ' ' + plot::FileFlag(GetInteractive()) + ' ' + plot::FileReal(Tolerance) + ' ' +
                 plot::FileFlag(GetSelected()) + ' ' + plot::FileText(Name));
  const auto markerLine = [](const plot::TMarker& m, int size) {
    return std::to_string(m.Style) + ' ' + std::to_string(static_cast<std::int32_t>(m.GetDrawColor())) + ' ' +
           std::to_string(static_cast<std::int32_t>(m.Color2)) + ' ' + std::to_string(size);
  };
  // The marker lines' size fields carry the row count and then the column count, which
  // ReadFromFile uses to size the matrix.
  file.WriteLine(markerLine(*PositiveMarker, Rows()));
  file.WriteLine(markerLine(*NegativeMarker, Cols()));
  for (int r = 1; r <= Rows(); ++r) {
    std::string line;
    for (int c = 1; c <= Cols(); ++c)
      line += plot::FileReal(Values.GetValue(r, c)) + ' ';
    file.WriteLine(line);
  }
  for (int r = 1; r <= Rows(); ++r)
    for (int c = 1; c <= Cols(); ++c)
      file.WriteLine(plot::FileText(Labels.GetCell(r, c)));
  file.WriteLine(className);
}

// Reads after the class-name line the graph has read; a line that can't be read, a size out of
// range or a wrong closing line raises EGraphFileError, and the loader leaves the series out.
void TMatrixSeries::ReadFromFile(plot::TGraphFileReader& file)
{
  plot::TGraph& graph = *Graph;
  const auto next = [&] {
    graph.NextLoadLine();
    return file.ReadFields();
  };
  plot::TLineFields layer = next();
  Color = static_cast<platform::TColor>(layer.ReadInteger(INT32_MIN, UINT32_MAX));
  const bool visible = layer.ReadFlag();
  Tag = layer.ReadInteger();
  const bool interactive = layer.ReadFlag();
  Tolerance = layer.ReadReal();
  Selected = layer.ReadFlag();
  Name = QString::fromLatin1(layer.Rest()).trimmed();
  SetVisible(visible);
  SetInteractive(interactive);
  int sizes[2] = {0, 0};
  plot::TMarker* markers[2] = {PositiveMarker.get(), NegativeMarker.get()};
  for (int i = 0; i < 2; ++i) {
    plot::TLineFields fields = next();
    markers[i]->Style = static_cast<std::uint8_t>(fields.ReadInteger(0, 255));
    markers[i]->Color = static_cast<platform::TColor>(fields.ReadInteger(INT32_MIN, UINT32_MAX));
    markers[i]->Color2 = static_cast<platform::TColor>(fields.ReadInteger(INT32_MIN, UINT32_MAX));
    // Each size is limited to 1..kMaxCells alone; their product is checked next.
    sizes[i] = static_cast<int>(fields.ReadInteger(1, kMaxCells));
  }
  // For example 2000 x 3000 = 6,000,000 exceeds kMaxCells and raises the error at the current
  // line.
  if (static_cast<long long>(sizes[0]) * sizes[1] > kMaxCells)
    throw plot::EGraphFileError(file.LineNo());
  // Resizes and clears the values and labels and respans the axes.
  SetSize(sizes[0], sizes[1]);
  for (int r = 1; r <= Rows(); ++r) {
    plot::TLineFields values = next();
    for (int c = 1; c <= Cols(); ++c)
      Values.SetValue(r, c, values.ReadReal());
  }
  for (int r = 1; r <= Rows(); ++r)
    for (int c = 1; c <= Cols(); ++c) {
      // Labels are read as whole raw lines; running out reports the line after the last one read.
      if (file.AtEnd())
        throw plot::EGraphFileError(file.LineNo() + 1);
      graph.NextLoadLine();
      Labels.SetCell(r, c, QString::fromLatin1(file.ReadLine()));
    }
  // The closing line is read here but checked only after the marker styles are reapplied.
  graph.NextLoadLine();
  const QString closing = QString::fromLatin1(file.ReadLine()).trimmed();
  // Resetting the parity makes the first call style the positive marker and the second the
  // negative one and its entry, leaving StyleCalls at 2.
  StyleCalls = 0;
  const int positiveStyle = PositiveMarker->Style, negativeStyle = NegativeMarker->Style;
  SetMarkerStyle(positiveStyle);
  SetMarkerStyle(negativeStyle);
  if (closing != ClassName())
    throw plot::EGraphFileError(file.LineNo());
}

}  // namespace plotui
