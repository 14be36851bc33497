/*
 * Draws the bottom (X) and top (X2) axes. The constructor of THorizontalAxisPaint fixes the line
 * ends, the row and the column bounds for either case. Run then draws the line and the caption and
 * walks the ticks with the TTickWalk that Draw supplies: major ticks with their labels, minor
 * ticks and grid lines. It ends with the custom captions. The walk, LabelIndex and LastLabelEdge
 * carry state from one tick to the next, so the ticks are visited once, in order, per Draw.
 */
#include "plot/axes/Axis.h"

#include "plot/axes/AxisPaint.h"
#include "plot/axes/TickWalk.h"
#include "plot/graph/Graph.h"

#include "platform/CanvasRounding.h"

#include <cmath>

namespace plot {

using platform::SafeRound;

namespace {

// The bottom (X) and top (X2) axes: line, ticks, grid lines, labels (left out where they would
// overlap the one before) and caption. The top axis mirrors the bottom one upwards, with its
// labels always horizontal and the 3-D depth shifting it right and up.
class THorizontalAxisPaint : public TAxisPainter {
public:
  THorizontalAxisPaint(TAxis& axis, TTickWalk& walk, bool top);
  void Run();

private:
  // Only the bottom axis can have rotated labels.
  bool Vertical() const { return !top_ && Axis.LabelsDirection == ldVertical; }
  // A third of a digit's height, used to shift rotated labels sideways.
  int OneThird() { return Height(QStringLiteral("1")) / 3; }
  int TickPixel(double value) const;
  // Top labels sit above the line by the offset plus one line height. Bottom labels sit below it,
  // with vx_ adding 5 pixels for rotated labels.
  int LabelRow() const { return top_ ? y0_ - Offset - LineHeight : y0_ + Offset + vx_; }
  bool LabelsShown() const { return Axis.GetVisible() && Axis.RegularLabelsVisible; }
  // A frequency below 1 counts as 1. Example: frequency 3 labels majors 0, 3, 6 and so on, counted
  // by LabelIndex.
  bool LabelDue() const { return LabelIndex % std::max(Axis.LabelsFrequency, 1) == 0; }
  void DrawCaption();
  void DrawMajorTick(int x);
  void DrawLogLabel(int x);
  void DrawLinearLabel(int x, const QString& label);
  void DrawMinorTick(int x);
  void DrawGridLine(int x);
  void DrawCustomLabels();

  TTickWalk& walk_;
  bool top_;
  int dir_;  // +1: ticks point down from the line, -1: up
  int x0_ = 0;
  int x1_ = 0;
  int y0_ = 0;
  int vx_ = 0;
  int shift_ = 0;      // of the top axis in the 3-D view
  int skipRight_ = 0;  // ticks right of this are only counted
  int majorLeft_ = 0;  // majors and labels between these columns
  int majorRight_ = 0;
  int minorLeft_ = 0;
  int minorRight_ = 0;
};

THorizontalAxisPaint::THorizontalAxisPaint(TAxis& axis, TTickWalk& walk, bool top)
    : TAxisPainter(axis), walk_(walk), top_(top), dir_(top ? -1 : 1)
{
  const int fw = FrameWidth;
  const int d = Depth;
  if (!top) {
    // An inside axis crosses at Position on the Y1 scale; otherwise the line lies one pixel above
    // R's bottom edge.
    y0_ = Axis.Location == alInside ? Graph.Y1ToScreen(Axis.Position) : R.Bottom - 1;
    x0_ = R.Left;
    x1_ = R.Right - 1;
    // Ticks right of this column are still walked but not drawn.
    skipRight_ = majorRight_ = P.Right + 3;
    majorLeft_ = P.Left;
    minorLeft_ = P.Left - 2;
    minorRight_ = P.Right + 6;
    return;
  }
  const bool inside = Axis.Location == alInside;
  if (d >= 1) {
    // In 3-D the top axis moves right and up by the depth, plus terms in the frame width.
    x0_ = R.Left + d + SafeRound(1.707 * fw);
    x1_ = R.Right + d - 1 + SafeRound(0.707 * fw);
    y0_ = inside ? Graph.Y1ToScreen(Axis.Position) - d : R.Top - d + SafeRound(fw / 3.5);
    shift_ = d + SafeRound(0.7071067812 * fw);
  } else {
    x0_ = R.Left;
    x1_ = R.Right - 1;
    y0_ = inside ? Graph.Y1ToScreen(Axis.Position) : R.Top;
    // Without depth, shift_ equals d, which is at most 0 here.
    shift_ = d;
  }
  // The top axis's column bounds move right by the frame width and the depth.
  skipRight_ = majorRight_ = P.Right + fw + d;
  majorLeft_ = P.Left + d;
  minorLeft_ = P.Left + d - 2;
  minorRight_ = P.Right + fw + d + 3;
}

int THorizontalAxisPaint::TickPixel(double value) const
{
  return top_ ? Graph.X2ToScreen(value) + shift_ : Graph.X1ToScreen(value);
}

void THorizontalAxisPaint::Run()
{
  if (Axis.GetVisible() && Axis.MajorLineVisible)
    Line(x0_, y0_, View3D ? x1_ - FrameWidth : x1_, y0_);
  if (!Axis.Name.isEmpty() && Axis.GetVisible())
    DrawCaption();
  // The rotation is set before the label font, so that every label drawn after it is rotated.
  if (Vertical()) {
    Text.SetAngle(90);
    vx_ = 5;
  }
  UseLabelFont();
  // An integer-style axis with no ticks draws nothing more, not even custom captions.
  if (Axis.LabelsStyle == asInteger && Axis.TickCount == 0)
    return;
  for (int i = 1; i <= walk_.Count(); ++i) {
    // The column comes from walk_.Value() as the walk holds it before StartTick(i).
    const int x = TickPixel(walk_.Value());
    walk_.StartTick(i);
    // Ticks past skipRight_ still go through StartTick and Advance, so the walk stays in step.
    if (x <= skipRight_) {
      // Majors go through DrawMajorTick even on a hidden axis, because LabelIndex and
      // LastLabelEdge must still count them.
      if (walk_.IsMajor(i))
        DrawMajorTick(x);
      else if (Axis.GetVisible())
        DrawMinorTick(x);
      if (Axis.Grid)
        DrawGridLine(x);
    }
    walk_.Advance();
  }
  if (!Axis.RegularLabelsVisible && !Axis.Labels.empty())
    DrawCustomLabels();
}

void THorizontalAxisPaint::DrawCaption()
{
  // Clipping is cleared so the caption can be drawn outside the plot.
  Graph.ResetClip();
  if (top_) {
    UseCaptionFont();
    SetAlign(kAlignCentreTop);
    const int x = (x1_ - x0_) / 2 + x0_;
    // The top caption sits above the labels: one label line, one "Aj" height and 3 pixels.
    Text.TextOut(x, y0_ - Offset - LineHeight - Height(QStringLiteral("Aj")) - 3, Axis.Name);
    return;
  }
  if (!Vertical()) {
    UseCaptionFont();
    SetAlign(kAlignCentreTop);
    const int x = x0_ + (R.Right - 1 - x0_) / 2;
    // An outside axis puts its caption under the labels; an inside one puts it just below R.
    Text.TextOut(x, Axis.Location == alOutside ? y0_ + Offset + LineHeight : R.Bottom + 2, Axis.Name);
    return;
  }
  const int labels = Axis.MeasureLabels();
  RestorePen();
  UseCaptionFont();
  SetAlign(kAlignCentreTop);
  // Rotated labels stand as tall as their widest text, so the caption moves down by that width
  // plus an "m".
  const int h = Width(QStringLiteral("m")) + labels;
  Text.TextOut(x0_ + (R.Right - x0_) / 2, y0_ + 5 + Offset + LineHeight / 3 + h, Axis.Name);
}

void THorizontalAxisPaint::DrawMajorTick(int x)
{
  Pen.SetColor(PenColor());
  // The tick is drawn only between the major columns, but the label code below runs for every
  // major.
  const bool onPlot = majorLeft_ <= x && x <= majorRight_;
  if (Axis.GetVisible() && onPlot && Axis.Ticks.MajorVisible && Axis.RegularLabelsVisible)
    Line(x, y0_, x, y0_ + dir_ * MajorLength);
  const QString label = walk_.Label();
  Text.SetColor(Axis.Font.Color());
  if (Axis.Log)
    DrawLogLabel(x);
  else
    DrawLinearLabel(x, label);
  // Every major counts, drawn or not, so LabelDue counts majors and not drawn labels.
  ++LabelIndex;
}

// "10" with the exponent raised after it in a smaller font; the label of the upper end ends at
// its tick.
void THorizontalAxisPaint::DrawLogLabel(int x)
{
  const double l = walk_.LogValue();
  // On an axis that is not inverted, only values within Low..High get a label; an inverted axis
  // labels all of them.
  if (!LabelDue() || !(Axis.Inverted || (walk_.Low <= l && l <= walk_.High)))
    return;
  const bool last = l == walk_.High;
  int ax = x;
  // The label at the upper end is right-aligned so it does not pass the end of the axis.
  SetAlign(last ? kAlignRightTop : kAlignCentreTop);
  if (LabelsShown()) {
    if (Vertical()) {
      SetAlign(kAlignRightBaseline);
      ax += OneThird();
    }
    Text.TextOut(ax, LabelRow(), QStringLiteral("10"));
  }
  const QString exponent = walk_.Exponent();
  Text.SetSize(PaintFontSize(Graph.PaintContext(), Axis.Font.Size()) - 2);
  SetAlign(kAlignLeftTop);
  if (LabelsShown()) {
    if (Vertical()) {
      SetAlign(kAlignRightBaseline);
      ax += OneThird();
    }
    // Except at the upper end, the exponent starts one "0 " width right of the anchor of "10".
    Text.TextOut(last ? ax : ax + Width(QStringLiteral("0 ")), LabelRow(), exponent);
  }
  Text.SetSize(PaintFontSize(Graph.PaintContext(), Axis.Font.Size()));
}

// A label that would pass the plot's right edge ends at its tick; on an axis that is not inverted
// a label that would overlap the one before is left out.
void THorizontalAxisPaint::DrawLinearLabel(int x, const QString& label)
{
  const int w = Width(label);
  int dx = -(w / 2);
  SetAlign(kAlignCentreTop);
  // Example: w = 40, x = 590, majorRight_ = 600: 590 + 20 > 600, so the label is right-aligned and
  // ends at its tick, with dx = -40.
  if (x + w / 2 > majorRight_) {
    SetAlign(kAlignRightTop);
    dx = -w;
  }
  // The alignment is already set when this returns, and LastLabelEdge changes only for labels that
  // pass this test.
  if (!LabelDue() || !LabelsShown() || x < majorLeft_ || x > majorRight_)
    return;
  int a = x;
  if (Vertical()) {
    SetAlign(kAlignRightBaseline);
    a = x + OneThird();
  }
  // The first label is always drawn. Example: LastLabelEdge 120 and a centred label 30 wide at a =
  // 130 start at 115, so it is skipped.
  if (LastLabelEdge <= 0 || Axis.Inverted || a + dx > LastLabelEdge)
    Text.TextOut(a, LabelRow(), label);
  // This runs for skipped labels too, so the next label is tested against the skipped one's edge.
  LastLabelEdge = a + w + dx;
}

void THorizontalAxisPaint::DrawMinorTick(int x)
{
  Pen.SetColor(PenColor());
  if (!Axis.Ticks.MinorVisible || !Axis.RegularLabelsVisible)
    return;
  if (Axis.Log) {
    const double l = walk_.LogValue();
    // A thousandth of the span lets a minor tick at the upper end through despite rounding.
    const double slack = std::fabs(walk_.High - walk_.Low) / 1000;
    // An integer-style logarithmic axis gets no minor ticks.
    if ((Axis.Inverted || (walk_.Low <= l && l <= walk_.High + slack)) && Axis.LabelsStyle != asInteger)
      Line(x, y0_, x, y0_ + dir_ * MinorLength);
    return;
  }
  // Linear minor ticks may reach a few pixels past the plot on each side.
  if (minorLeft_ <= x && x <= minorRight_)
    Line(x, y0_, x, y0_ + dir_ * MinorLength);
}

void THorizontalAxisPaint::DrawGridLine(int x)
{
  // Columns left of the plot get no grid line.
  if (x < P.Left)
    return;
  const int fw = FrameWidth;
  const int d = Depth;
  if (!top_) {
    const int s = View3D ? d : 0;
    // In 3-D the line runs up the back wall, shifted by the depth, comes down to the front edge
    // and ends at R's bottom.
    if (View3D)
      GridLine({{x + s, P.Top - s}, {x + s, P.Bottom - s}, {x, P.Bottom}, {x, R.Bottom}});
    else
      GridLine({{x, P.Top}, {x, P.Bottom}});
    return;
  }
  const int top = R.Top - d + SafeRound(fw / 3.5);
  if (d <= 0) {
    GridLine({{x, top + SafeRound(0.7071067812 * fw)}, {x, R.Bottom - fw - d}});
    return;
  }
  const int column = x - SafeRound(0.7071067812 * fw);
  // With depth, the top axis's grid line slants from the shifted axis row to a column left of x,
  // then runs down.
  GridLine({{x, top}, {column, R.Top - d + fw}, {column, R.Bottom - fw - d}});
}

// Captions at their own values within the range; on a logarithmic axis the value's logarithm is
// what lies in the range.
void THorizontalAxisPaint::DrawCustomLabels()
{
  SetAlign(kAlignCentreTop);
  Text.SetSize(PaintFontSize(Graph.PaintContext(), Axis.Font.Size()));
  const double low = std::min(walk_.Low, walk_.High);
  const double high = std::max(walk_.Low, walk_.High);
  bool drawn = false;
  int previous = 0;
  for (const auto& [caption, value] : Axis.Labels) {
    // On a logarithmic axis a caption's value is compared in log units, while TickPixel below
    // takes the raw value.
    const double at = Axis.Log ? Graph.SafeLog10(value) : value;
    if (!(low <= at && at <= high))
      continue;
    int x = TickPixel(value);
    if (Axis.Ticks.MajorVisible)
      Line(x, y0_ - dir_, x, y0_ + dir_ * MajorLength);
    if (Vertical()) {
      SetAlign(kAlignRightBaseline);
      x += OneThird();
      // A rotated caption closer than a digit's height minus 4 pixels to the one before is
      // skipped; horizontal captions are never skipped.
      if (drawn && std::abs(x - previous) < Height(QStringLiteral("1")) - 4)
        continue;
    }
    Text.TextOut(x, LabelRow(), caption);
    drawn = true;
    previous = x;
  }
}

}  // namespace

void TXAxis::Draw()
{
  // Each Draw makes a fresh walk, so the tick state starts over.
  TTickWalk walk(*this);
  THorizontalAxisPaint(*this, walk, false).Run();
}

void TXAxis2::Draw()
{
  TTickWalk walk(*this);
  THorizontalAxisPaint(*this, walk, true).Run();
}

}  // namespace plot
