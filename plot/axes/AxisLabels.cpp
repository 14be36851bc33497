/*
 * Formats tick label text and measures the widest label an axis would draw. FormatLabel cleans up
 * the padded number text. WidestLabel gives a text object the axis's label font and then measures
 * either the custom captions or, walking the ticks with TTickWalk, the label of each major tick.
 * Each axis class's MeasureLabels decides which of the two applies.
 */
#include "plot/axes/Axis.h"

#include "plot/axes/AxisPaint.h"
#include "plot/axes/TickWalk.h"
#include "plot/graph/Graph.h"
#include "plot/support/NumberText.h"

#include <algorithm>
#include <cmath>

namespace plot {

QString TAxis::FormatLabel(int digits, double value, double step) const
{
  std::string s = FloatToLabelText(digits, 1, value);
  // Leading spaces are stripped, but at least one character is always kept.
  while (s.size() > 1 && s.front() == ' ')
    s.erase(0, 1);
  // Only a single trailing ".0" is dropped: "2.0" becomes "2", while "2.50" stays as it is.
  if (s.size() >= 2 && s[s.size() - 2] == '.' && s.back() == '0')
    s.resize(s.size() - 2);
  // A value that is only a rounding residue of zero.
  if (!Log && value != 0 && std::fabs(static_cast<Extended>(step) / value) > 1000000)
    s = "0.0";
  if (s == "-0")
    s = "0";
  return QString::fromLatin1(s);
}

namespace {

// The widest custom caption, or of the labels of every major tick (a logarithmic label as its
// exponent followed by "10").
int WidestLabel(TAxis& axis, bool customCaptions)
{
  TWRText text(*axis.Graph, axis.Font.Name());
  text.SetSize(PaintFontSize(axis.Graph->PaintContext(), axis.Font.Size()));
  text.SetStyle(axis.Font.Style());
  int widest = 0;
  if (customCaptions) {
    for (const auto& [caption, value] : axis.Labels)
      widest = std::max(widest, text.TextWidth(caption));
    return widest;
  }
  TTickWalk walk(axis);
  // Ticks are numbered from 1. StartTick comes before IsMajor and Label, and Advance runs after
  // every tick, minor ones included, so the walk stays in step.
  for (int i = 1; i <= walk.Count(); ++i) {
    walk.StartTick(i);
    if (walk.IsMajor(i)) {
      const QString label = walk.Label();
      // A logarithmic label is measured as the exponent text followed by the label.
      widest = std::max(widest, text.TextWidth(axis.Log ? walk.Exponent() + label : label));
    }
    walk.Advance();
  }
  return widest;
}

int MeasureHorizontalAxis(TAxis& axis)
{
  if (!axis.GetVisible())
    return 0;
  // Custom captions are measured only when regular labels are hidden and captions exist; otherwise
  // the regular labels are measured.
  return WidestLabel(axis, !axis.RegularLabelsVisible && !axis.Labels.empty());
}

int MeasureVerticalAxis(TAxis& axis)
{
  // A tick step of zero gives 0. When regular labels are hidden the custom captions are measured,
  // and an empty list of them gives 0.
  if (!axis.GetVisible() || axis.TickStep == 0)
    return 0;
  return WidestLabel(axis, !axis.RegularLabelsVisible);
}

}  // namespace

int TXAxis::MeasureLabels() { return MeasureHorizontalAxis(*this); }
int TXAxis2::MeasureLabels() { return MeasureHorizontalAxis(*this); }
int TYAxis::MeasureLabels() { return MeasureVerticalAxis(*this); }
int TYAxis2::MeasureLabels() { return MeasureVerticalAxis(*this); }

}  // namespace plot
