/*
 * Paints the left and right value axes: the axis line, the caption, major and minor ticks, grid
 * lines and labels. The painter works out columns and rows once in its constructor. Run then goes
 * through the tick walk tick by tick, drawing a tick, its label and a grid line for each. When no
 * tick got a label, it writes the two range ends instead. It draws the custom captions when
 * regular labels are off. LabelIndex is shared across the major ticks so that only every
 * LabelsFrequency-th one gets a label.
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

// The left (Y) and right (Y2) axes: line, ticks, grid lines, labels turned by 90 degrees (the
// left axis may have them horizontal), the range ends as labels when no tick was labelled, and
// the caption. The right axis mirrors the left one, shifted up and right by the 3-D depth.
class TVerticalAxisPaint : public TAxisPainter {
public:
  TVerticalAxisPaint(TAxis& axis, TTickWalk& walk, bool right);
  void Run();

private:
  // The right axis always turns its labels; the left one only when LabelsDirection asks for
  // vertical.
  bool Vertical() const { return right_ || Axis.LabelsDirection == ldVertical; }
  int TickPixel(double value) const;
  // A frequency below 1 counts as 1, so every major tick is labelled; with 3, the ticks at index
  // 0, 3, 6… are.
  bool LabelDue() const { return LabelIndex % std::max(Axis.LabelsFrequency, 1) == 0; }
  bool LabelsShown() const { return Axis.GetVisible() && Axis.RegularLabelsVisible; }
  void DrawCaption();
  void DrawMajorTick(int y, bool first);
  void DrawLinearLabel(int y, bool first, const QString& label);
  void DrawLogLabel(int y);
  void DrawMinorTick(int y);
  void DrawGridLine(int y);
  void DrawEndLabels();
  void DrawCustomLabels();

  TTickWalk& walk_;
  bool right_;
  int dir_;  // -1: ticks point left from the line, +1: right
  int x0_ = 0;
  int top_ = 0;
  int bottom_ = 0;
  int shift_ = 0;  // of the right axis in the 3-D view
  int labelX_ = 0;  // anchor column of turned labels
  // Rows between which ticks and labels are drawn.
  int majorTop_ = 0, majorBottom_ = 0, minorBottom_ = 0, labelBottom_ = 0;
  // Set by any label drawn from the walk; if it stays false, Run writes the range ends instead.
  bool labelled_ = false;
};

TVerticalAxisPaint::TVerticalAxisPaint(TAxis& axis, TTickWalk& walk, bool right)
    : TAxisPainter(axis), walk_(walk), right_(right), dir_(right ? 1 : -1)
{
  const int fw = FrameWidth;
  const int d = Depth;
  const bool inside = Axis.Location == alInside;
  if (!right) {
    // Inside the plot the axis stands at its Position on the other axis; outside it stands on the
    // frame's left edge.
    x0_ = inside ? Graph.X1ToScreen(Axis.Position) : R.Left;
    top_ = View3D ? R.Top + fw : R.Top;
    bottom_ = R.Bottom;
    majorTop_ = P.Top - 2;
    majorBottom_ = minorBottom_ = labelBottom_ = P.Bottom + 1;
    // Turned labels are anchored left of the line by Offset plus the height of "()".
    labelX_ = x0_ - Offset - Height(QStringLiteral("()"));
    return;
  }
  if (d >= 1) {
    // With depth, the right axis moves up and right by the depth plus half the frame's diagonal:
    // fw 4 and d 10 give 10 + round(2.83) = 13 for shift_.
    top_ = R.Top - d - SafeRound(fw * std::sqrt(2.0) / 2);
    bottom_ = R.Bottom - d - SafeRound(1.7 * fw);
    x0_ = inside ? Graph.X1ToScreen(Axis.Position) + d - 1 : R.Right + d - 1 - SafeRound(fw / 3.5);
    shift_ = d + SafeRound(fw * std::sqrt(2.0) / 2);
  } else {
    top_ = R.Top;
    bottom_ = R.Bottom;
    x0_ = inside ? Graph.X1ToScreen(Axis.Position) : R.Right - 1;
    shift_ = d;
  }
  // Rows of the right axis are moved up by the depth, and the top row also by the frame's
  // half-diagonal, so ticks stay beside the raised back wall.
  majorTop_ = P.Top - d - 2 - SafeRound(0.7071 * fw);
  majorBottom_ = P.Bottom - d + 2;
  minorBottom_ = P.Bottom - d + 1;
  labelBottom_ = P.Bottom + 2;
  labelX_ = x0_ + Offset;
}

int TVerticalAxisPaint::TickPixel(double value) const
{
  // The right axis maps through the second scale and is raised by shift_ so it lines up with its
  // 3-D position.
  return right_ ? Graph.Y2ToScreen(value) - shift_ : Graph.Y1ToScreen(value);
}

void TVerticalAxisPaint::Run()
{
  if (Axis.MajorLineVisible) {
    if (right_)
      Line(x0_, bottom_ - 1, x0_, (View3D ? top_ + FrameWidth : top_) - 1);
    else
      Line(x0_, bottom_ - 1, x0_, top_);
  }
  if (!Axis.Name.isEmpty() && Axis.GetVisible())
    DrawCaption();
  Text.SetAngle(Vertical() ? 90 : 0);
  UseLabelFont();
  // Integer labels with no ticks leave only the line and caption drawn.
  if (Axis.LabelsStyle == asInteger && Axis.TickCount == 0)
    return;
  for (int i = 1; i <= walk_.Count(); ++i) {
    // The row is read from the walk's current value before StartTick(i); Advance moves the walk on
    // once tick i is drawn.
    const int y = TickPixel(walk_.Value());
    walk_.StartTick(i);
    if (walk_.IsMajor(i))
      DrawMajorTick(y, i == 1);
    else
      DrawMinorTick(y);
    if (Axis.Grid)
      DrawGridLine(y);
    walk_.Advance();
  }
  if (!labelled_ && LabelsShown())
    DrawEndLabels();
  if (!Axis.RegularLabelsVisible && !Axis.Labels.empty())
    DrawCustomLabels();
}

void TVerticalAxisPaint::DrawCaption()
{
  // Only upright labels on the left axis push the caption further out, by the widest label.
  const int labels = right_ || Vertical() ? 0 : Axis.MeasureLabels();
  RestorePen();
  // The clip is reset so the caption can be drawn outside the plot.
  Graph.ResetClip();
  UseCaptionFont();
  Text.SetAngle(90);
  const int middle = (R.Top + R.Bottom) / 2;
  if (right_) {
    SetAlign(kAlignCentreTop);
    if (Axis.Location == alInside)
      Text.TextOut(R.Right + Depth + Offset - 2, middle - Depth, Axis.Name);
    else
      Text.TextOut(x0_ + Offset + LineHeight, middle - Depth, Axis.Name);
    return;
  }
  const int c = Height(QStringLiteral("()"));
  SetAlign(kAlignLeftBaseline);
  if (Axis.Location == alInside) {
    Text.TextOut(R.Left - c, middle, Axis.Name);
    return;
  }
  // At 90 degrees the text runs upward from its start, so starting half its width below the middle
  // centres it.
  const int row = middle + Width(Axis.Name) / 2;
  const int room = Vertical() ? LineHeight : labels;
  // The caption sits beyond the labels by a fifth of the height of "()".
  Text.TextOut(x0_ - Offset - room - c / 5, row, Axis.Name);
}

void TVerticalAxisPaint::DrawMajorTick(int y, bool first)
{
  Pen.SetColor(PenColor());
  if (Axis.GetVisible() && Axis.Ticks.MajorVisible && InsideRows(y, majorTop_, majorBottom_))
    Line(x0_, y, x0_ + dir_ * MajorLength, y);
  const QString label = walk_.Label();
  Text.SetColor(Axis.Font.Color());
  if (InsideRows(y, majorTop_, labelBottom_) && LabelDue() && LabelsShown()) {
    if (Axis.Log)
      DrawLogLabel(y);
    else
      DrawLinearLabel(y, first, label);
  }
  // The index counts every major tick, labelled or not, so the frequency keeps its spacing across
  // skipped ticks.
  ++LabelIndex;
}

// Turned labels keep within the frame: the first one starts at its tick when it would pass the
// bottom, later ones end at their tick when they would pass the top.
void TVerticalAxisPaint::DrawLinearLabel(int y, bool first, const QString& label)
{
  labelled_ = true;
  const int w = Width(label);
  if (!Vertical()) {
    SetAlign(kAlignLeftBaseline);
    // Upright labels end Offset left of the line and are lowered by a third of a digit's height to
    // sit level with the tick.
    Text.TextOut(x0_ - Offset - w, y + Height(QStringLiteral("1")) / 3, label);
    return;
  }
  const int d = right_ ? Depth : 0;
  unsigned align = kAlignCentreTop;
  // For example, with y 495, w 20 and R.Bottom 500, 505 passes the bottom, so the first label
  // starts at its tick.
  if (first && y + w / 2 > R.Bottom - d)
    align = kAlignLeftTop;
  else if (!first && (right_ ? y - w / 2 < R.Top - d : y + w / 2 < R.Top))
    align = kAlignRightTop;
  // A left-axis label that would pass row 0 ends at its tick, whichever tick it is.
  if (!right_ && y - w / 2 < 0)
    align = kAlignRightTop;
  SetAlign(align);
  Text.TextOut(labelX_, y, label);
}

void TVerticalAxisPaint::DrawLogLabel(int y)
{
  const double l = walk_.LogValue();
  const auto whole = [](double v) { return std::nearbyint(v); };
  // The rounded exponent must lie within the rounded range unless the axis is inverted: Low 0.2
  // and High 2.4 give 0..2, so an exponent of 2.6 (rounding to 3) is skipped.
  if (!(Axis.Inverted || (whole(walk_.Low) <= whole(l) && whole(l) <= whole(walk_.High))))
    return;
  labelled_ = true;
  const QString exponent = walk_.Exponent();
  const int size = PaintFontSize(Graph.PaintContext(), Axis.Font.Size());
  if (Vertical()) {
    SetAlign(kAlignCentreTop);
    Text.TextOut(labelX_, y, QStringLiteral("10"));
    // The exponent is written two sizes smaller beside "10", and the label size is put back
    // afterwards for the next label.
    Text.SetSize(size - 2);
    SetAlign(kAlignLeftTop);
    Text.TextOut(labelX_, y - Width(QStringLiteral("0 ")), exponent);
    Text.SetSize(size);
    return;
  }
  SetAlign(kAlignLeftBaseline);
  // The "10" ends where a three-digit label would, leaving room for the raised exponent after it.
  Text.TextOut(x0_ - Offset - Width(QStringLiteral("100")), y + Height(QStringLiteral("1")) / 3, QStringLiteral("10"));
  const int tenWidth = Width(QStringLiteral("10"));
  const int raise = Height(QStringLiteral("0")) / 3;
  Text.SetSize(size - 2);
  SetAlign(kAlignLeftTop);
  Text.TextOut(x0_ - Offset - tenWidth + 1, y - raise, exponent);
  Text.SetSize(size);
}

void TVerticalAxisPaint::DrawMinorTick(int y)
{
  Pen.SetColor(PenColor());
  if (!Axis.GetVisible() || !Axis.Ticks.MinorVisible)
    return;
  if (Axis.Log) {
    const double l = walk_.LogValue();
    // Log minor ticks are checked against the unrounded range rather than the rows.
    if (!(Axis.Inverted || (walk_.Low <= l && l <= walk_.High)))
      return;
  } else if (!InsideRows(y, majorTop_, minorBottom_))
    return;
  Line(x0_, y, x0_ + dir_ * MinorLength, y);
}

void TVerticalAxisPaint::DrawGridLine(int y)
{
  const int fw = FrameWidth;
  const int d = Depth;
  if (!right_) {
    if (!InsideRows(y, P.Top, P.Bottom))
      return;
    const int s = View3D ? d : 0;
    if (View3D)
      GridLine({{R.Right - fw + s, y - s}, {x0_ + fw + s, y - s}, {x0_ + fw, y}, {x0_, y}});
    else
      GridLine({{R.Right - fw, y}, {x0_ + fw, y}});
    return;
  }
  // Right-axis rows are checked against the plot rows raised by the depth.
  if (!InsideRows(y, P.Top - d, P.Bottom - d))
    return;
  if (View3D) {
    const int slant = SafeRound(0.7 * fw);
    GridLine({{x0_, y}, {x0_ - slant, y + slant}, {R.Left + fw + d, y + slant}});
  } else
    GridLine({{R.Left + fw, y}, {x0_ - fw, y}});
}

// The range ends as labels, when no tick of the walk was labelled.
void TVerticalAxisPaint::DrawEndLabels()
{
  // Ordering the ends keeps the smaller one first when Low is above High; on a log axis they are
  // exponents and are turned back into values.
  double lower = std::min(walk_.Low, walk_.High);
  double upper = std::max(walk_.Low, walk_.High);
  if (Axis.Log) {
    lower = std::pow(10.0, lower);
    upper = std::pow(10.0, upper);
  }
  int lowerRow = P.Bottom;
  int upperRow = P.Top;
  if (Axis.Inverted)
    std::swap(lowerRow, upperRow);
  const int x = labelX_;
  SetAlign(kAlignLeftTop);
  Text.TextOut(x, lowerRow, Axis.FormatLabel(Axis.Decimals, lower, Axis.TickStep));
  SetAlign(kAlignRightTop);
  Text.TextOut(x, upperRow, Axis.FormatLabel(Axis.Decimals, upper, Axis.TickStep));
}

// Captions at their own values, within the rows of the plot.
void TVerticalAxisPaint::DrawCustomLabels()
{
  SetAlign(kAlignCentreTop);
  for (const auto& [caption, value] : Axis.Labels) {
    // Each caption is placed at its own value; a visible major tick gets a mark Offset long.
    const int y = TickPixel(value);
    if (!InsideRows(y, majorTop_, labelBottom_))
      continue;
    Text.TextOut(labelX_, y, caption);
    if (Axis.Ticks.MajorVisible)
      Line(x0_, y, x0_ + dir_ * Offset, y);
  }
}

}  // namespace

void TYAxis::Draw()
{
  // The left axis still draws its line and grid when hidden, because each part checks visibility
  // itself; the right axis returns at once.
  if (TickStep == 0)
    return;
  TTickWalk walk(*this);
  TVerticalAxisPaint(*this, walk, false).Run();
}

void TYAxis2::Draw()
{
  if (!GetVisible() || TickStep == 0)
    return;
  TTickWalk walk(*this);
  TVerticalAxisPaint(*this, walk, true).Run();
}

}  // namespace plot
