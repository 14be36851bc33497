/*
 * Implements the setters of the plot property objects. Most setters compare the new value with the
 * graph part's current one. Only when the value differs do they store it and call RepaintWhenLive;
 * the two anonymous helpers do this for plain fields and for getter/setter pairs. Each object
 * reaches its part through a pointer taken at construction or through the graph's part pointers at
 * each call. So it keeps no copy of the part, except TPlotZoom's zoom values and TPlotFrame's
 * style.
 */
#include "plotui/PlotProperties.h"

namespace plotui {

using platform::TColor;
using plot::TCustomGraphIniFile;

void RepaintWhenLive(plot::TGraph& graph)
{
  // With LiveUpdate off, nothing is painted here; the change stays stored in the part until the
  // graph is painted elsewhere.
  if (graph.LiveUpdate())
    graph.Paint();
}

namespace {

// Stores a value that differs and repaints when live; equal values change nothing.
template <typename T>
void StoreAndRepaint(plot::TGraph& graph, T& field, T value)
{
  // Equal values return early, so loading settings that match the current ones costs no repaint.
  if (field == value)
    return;
  field = value;
  RepaintWhenLive(graph);
}

// Hands a value that differs to the part's setter and repaints when live; equal values change nothing.
template <typename Part, typename Get, typename Set, typename T>
void SetAndRepaint(plot::TGraph& graph, Part& part, Get get, Set set, const T& value)
{
  // The value is read through the part's getter because it sits behind accessors, not a public
  // field. For the frame's colour, that getter gives the effective colour, so the comparison is
  // made against that.
  if ((part.*get)() == value)
    return;
  (part.*set)(value);
  RepaintWhenLive(graph);
}

}  // namespace

// Ticks.

template <typename T>
void TPlotTicks::Store(T& field, T value)
{
  // Binds the shared helper to this object's graph, so each one-line setter names only its field.
  StoreAndRepaint(*graph_, field, value);
}

void TPlotTicks::SetDirection(plot::TTicksDirection value) { Store(ticks_->Direction, value); }
void TPlotTicks::SetMajorVisible(bool value) { Store(ticks_->MajorVisible, value); }
void TPlotTicks::SetMinorVisible(bool value) { Store(ticks_->MinorVisible, value); }
void TPlotTicks::SetMajorLength(int value) { Store(ticks_->MajorLength, value); }
void TPlotTicks::SetMinorLength(int value) { Store(ticks_->MinorLength, value); }

// Axes.

TPlotAxis::TPlotAxis(plot::TGraph& graph, plot::TAxis& axis, const QString& prefix)
    : graph_(&graph), axis_(&axis), ticks_(graph, axis.Ticks), prefix_(prefix)
{
  // The label font and the axis-name font both start as black Arial in the graph's character set.
  for (platform::TFont* font : {&axis.Font, &axis.NameFont}) {
    font->SetName(QStringLiteral("Arial"));
    font->SetColor(platform::clBlack);
    font->SetCharset(graph.Charset);
  }
  RepaintWhenLive(graph);
  axis.SetVisible(true);
}

template <typename T>
void TPlotAxis::Store(T& field, T value)
{
  StoreAndRepaint(*graph_, field, value);
}

void TPlotAxis::SetGrid(bool value) { Store(axis_->Grid, value); }
void TPlotAxis::SetAutoMin(bool value) { Store(axis_->AutoMin, value); }
void TPlotAxis::SetAutoMax(bool value) { Store(axis_->AutoMax, value); }
void TPlotAxis::SetInverted(bool value) { Store(axis_->Inverted, value); }
void TPlotAxis::SetName(const QString& value) { Store(axis_->Name, value); }
void TPlotAxis::SetGridColor(TColor value) { Store(axis_->GridColor, value); }
void TPlotAxis::SetLabelsDirection(plot::TAxisLabelsDirection value) { Store(axis_->LabelsDirection, value); }
void TPlotAxis::SetMajorLineVisible(bool value) { Store(axis_->MajorLineVisible, value); }
void TPlotAxis::SetLocation(plot::TAxisLocation value) { Store(axis_->Location, value); }
void TPlotAxis::SetPosition(double value) { Store(axis_->Position, value); }

void TPlotAxis::SetVisible(bool value)
{
  // Visibility sits behind TAxis accessors, so it goes through SetAndRepaint rather than Store.
  SetAndRepaint(*graph_, *axis_, &plot::TAxis::GetVisible, &plot::TAxis::SetVisible, value);
}

void TPlotAxis::SetLog(bool value)
{
  if (axis_->Log == value)
    return;
  // Goes through SetLog rather than writing the Log field that the comparison reads.
  axis_->SetLog(value);
  RepaintWhenLive(*graph_);
}

void TPlotAxis::SetColor(TColor value)
{
  SetAndRepaint(*graph_, *axis_, &plot::TAxis::GetColor, &plot::TAxis::SetColor, value);
}

void TPlotAxis::SetFont(const platform::TFont& value)
{
  // Fonts have no equality test, so every call repaints when live.
  axis_->Font.Assign(value);
  RepaintWhenLive(*graph_);
}

void TPlotAxis::SetNameFont(const platform::TFont& value)
{
  axis_->NameFont.Assign(value);
  RepaintWhenLive(*graph_);
}

void TPlotAxis::SetLabelsFrequency(int value)
{
  if (axis_->LabelsFrequency == value)
    return;
  axis_->LabelsFrequency = value;
  // Paints at once, whatever LiveUpdate says, unlike the other axis setters.
  graph_->Paint();
}

// Titles.

QString TPlotTitles::Text() const
{
  // Lines A and B give "A#B#", and no lines give an empty string; SetText reads this form back
  // into the same lines.
  QString text;
  for (const QString& line : title_->Lines)
    text += line + QLatin1Char('#');
  return text;
}

void TPlotTitles::SetText(const QString& value)
{
  // Clearing first makes this a replacement; an empty value leaves the title with no lines.
  title_->Clear();
  if (value.isEmpty()) {
    RepaintWhenLive(*graph_);
    return;
  }
  QString rest = value;
  // Trace of "A##B": mark 1 adds A and leaves "#B"; mark 0 adds an empty line and leaves B; no
  // mark adds B and empties the rest. A trailing '#' leaves an empty rest, so it adds no line.
  while (!rest.isEmpty()) {
    const qsizetype mark = rest.indexOf(QLatin1Char('#'));
    if (mark < 0) {
      title_->AddLine(rest);
      rest.clear();
    } else {
      title_->AddLine(rest.left(mark));
      rest = rest.mid(mark + 1);
    }
    // When live, this repaints once per line added, so a three-line text paints three times.
    RepaintWhenLive(*graph_);
  }
}

void TPlotTitles::SetFont(const platform::TFont& value)
{
  title_->Font.Assign(value);
  RepaintWhenLive(*graph_);
}

void TPlotTitles::SetAlignment(plot::TAlignment value) { StoreAndRepaint(*graph_, title_->Alignment, value); }
void TPlotTitles::SetVisible(bool value) { StoreAndRepaint(*graph_, title_->Visible, value); }
void TPlotTitles::SetStyle(plot::TTitleStyle value) { StoreAndRepaint(*graph_, title_->Style, value); }

// Gradient.

void TPlotGradient::SetVisible(bool value) { StoreAndRepaint(*graph_, Gradient().Visible, value); }
// Gradient() dereferences the graph's Gradient pointer on every call.
void TPlotGradient::SetStyle(plot::TGradientStyle value) { StoreAndRepaint(*graph_, Gradient().Style, value); }
void TPlotGradient::SetStartColor(TColor value) { StoreAndRepaint(*graph_, Gradient().StartColor, value); }
void TPlotGradient::SetEndColor(TColor value) { StoreAndRepaint(*graph_, Gradient().EndColor, value); }

// Zoom.

TPlotZoom::TPlotZoom(plot::TGraph& graph) : graph_(&graph)
{
  // Pushes this object's defaults into the graph, so the graph's zoom matches the getters from the
  // start.
  graph.Zoom.Steps = steps_;
  graph.Zoom.ChangePerStep = changePerStep_;
  graph.Zoom.Style = style_;
  graph.Zoom.Enabled = enabled_;
  graph.Zoom.ZoomAutoStop = autoStop_;
}

// The chained assignment keeps this object's copy and the graph's value equal; zoom setters never
// repaint.
void TPlotZoom::SetEnabled(bool value) { graph_->Zoom.Enabled = enabled_ = value; }
void TPlotZoom::SetZoomAutoStop(bool value) { graph_->Zoom.ZoomAutoStop = autoStop_ = value; }
void TPlotZoom::SetSteps(int value) { graph_->Zoom.Steps = steps_ = value; }
void TPlotZoom::SetChangePerStep(double value) { graph_->Zoom.ChangePerStep = changePerStep_ = value; }
void TPlotZoom::SetStyle(plot::TZoomStyle value) { graph_->Zoom.Style = style_ = value; }

// Info bubbles.

template <typename T>
void TPlotInfo::Store(T& field, T value)
{
  StoreAndRepaint(*graph_, field, value);
}

void TPlotInfo::SetStyle(plot::TInfoStyle value) { Store(Info().Style, value); }
void TPlotInfo::SetPosition(plot::TInfoPosition value) { Store(Info().Position, value); }
void TPlotInfo::SetNumberOfGeneralDigits(int value) { Store(Info().NumberOfGeneralDigits, value); }
void TPlotInfo::SetFormatX(const QString& value) { Store(Info().FormatX, value); }
void TPlotInfo::SetFormatY(const QString& value) { Store(Info().FormatY, value); }
void TPlotInfo::SetPointName(bool value) { Store(Info().PointName, value); }
void TPlotInfo::SetSeriesName(bool value) { Store(Info().SeriesName, value); }
void TPlotInfo::SetPointValue(bool value) { Store(Info().PointValue, value); }
void TPlotInfo::SetSeriesValue(bool value) { Store(Info().SeriesValue, value); }
void TPlotInfo::SetPointVisible(bool value) { Store(Info().PointVisible, value); }
void TPlotInfo::SetSeriesVisible(bool value) { Store(Info().SeriesVisible, value); }

void TPlotInfo::SetColor(TColor value)
{
  // The bubble's colour and visibility sit behind TGraphInfo accessors.
  SetAndRepaint(*graph_, Info(), &plot::TGraphInfo::GetColor, &plot::TGraphInfo::SetColor, value);
}

void TPlotInfo::SetVisible(bool value)
{
  SetAndRepaint(*graph_, Info(), &plot::TGraphInfo::GetVisible, &plot::TGraphInfo::SetVisible, value);
}

// Picture.

void TPlotPicture::SetStyle(plot::TPictureStyle value) { StoreAndRepaint(*graph_, Picture().Style, value); }

void TPlotPicture::SetPictureFileName(const QString& value)
{
  // An unchanged name skips loading the file again.
  if (Picture().PictureFileName == value)
    return;
  Picture().PictureFileName = value;
  // The picture is loaded before Paint so the paint shows it; Paint runs whether or not the plot
  // is live.
  Picture().LoadPicture();
  graph_->Paint();
}

void TPlotPicture::SetVisible(bool value)
{
  SetAndRepaint(*graph_, Picture(), &plot::TGraphPicture::GetVisible, &plot::TGraphPicture::SetVisible, value);
}

// Frame.

void TPlotFrame::SetColor(TColor value)
{
  SetAndRepaint(*graph_, Frame(), &plot::TGraphFrame::GetColor, &plot::TGraphFrame::SetColor, value);
}

void TPlotFrame::SetWidth(int value) { StoreAndRepaint(*graph_, Frame().Width, value); }
// The style lives only in this object's style_, not in the frame, yet a change still repaints when
// live.
void TPlotFrame::SetStyle(int value) { StoreAndRepaint(*graph_, style_, value); }

void TPlotFrame::SetVisible(bool value)
{
  SetAndRepaint(*graph_, Frame(), &plot::TGraphFrame::GetVisible, &plot::TGraphFrame::SetVisible, value);
}

}  // namespace plotui
