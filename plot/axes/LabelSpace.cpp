/*
 * Works out how much room each of the four axes takes outside the plot and moves the matching side
 * of the rectangle r inward by that much. MeasureRoom sets the caption font and then the label
 * font on text, measures them, and leaves the label font set. Each LabelSpace then takes room for
 * the caption if there is one, for the labels when they sit outside the plot, and for outward
 * ticks. A hidden axis leaves r unchanged.
 */
#include "plot/axes/Axis.h"

#include "plot/axes/AxisPaint.h"
#include "plot/graph/CanvasWrappers.h"
#include "plot/graph/Graph.h"

#include "platform/CanvasRounding.h"

#include <algorithm>

namespace plot {

using platform::SafeRound;

namespace {

// The room an axis needs outside the plot on its side: its caption, its labels (outside the plot
// only) and its ticks (outside and pointing out only).
struct TAxisRoom {
  int caption = 0;     // height of "(" in the caption font
  int labelLine = 0;   // height of "(" in the label font
  int labelWidth = 0;  // of "l" in the label font
  int ticks = 0;
  bool outside = false;
};

TAxisRoom MeasureRoom(TAxis& axis, TWText& text)
{
  TAxisRoom room;
  text.SetFontName(axis.NameFont.Name());
  text.SetStyle(axis.NameFont.Style());
  text.SetSize(PaintFontSize(axis.Graph->PaintContext(), axis.NameFont.Size()));
  room.caption = text.TextHeight(QStringLiteral("("));
  text.SetFontName(axis.Font.Name());
  text.SetStyle(axis.Font.Style());
  text.SetSize(1);
  // Tick lengths are counted in the height of "a" at font size 1, so a major length 3, minor 2 and
  // unit 4 give 12 pixels of tick room.
  const int unit = text.TextHeight(QStringLiteral("a"));
  text.SetSize(PaintFontSize(axis.Graph->PaintContext(), axis.Font.Size()));
  room.labelLine = text.TextHeight(QStringLiteral("("));
  room.labelWidth = text.TextWidth(QStringLiteral("l"));
  // Labels inside the plot take no room outside it; ticks only count when they also point out.
  room.outside = axis.Location == alOutside;
  if (room.outside && axis.Ticks.Direction == tdOut)
    room.ticks = std::max(axis.Ticks.MajorLength, axis.Ticks.MinorLength) * unit;
  return room;
}

// A label line gets a tenth of its height as spacing: a line of 20 takes 22.
int LabelLineRoom(const TAxisRoom& room) { return SafeRound(1.1 * room.labelLine); }

}  // namespace

void TXAxis::LabelSpace(platform::TRect& r, TWText& text)
{
  if (!GetVisible())
    return;
  const TAxisRoom room = MeasureRoom(*this, text);
  if (!Name.isEmpty())
    r.Bottom -= SafeRound(1.2 * room.caption);
  if (room.outside)
    r.Bottom -= LabelsDirection == ldVertical ? MeasureLabels() + room.labelWidth : LabelLineRoom(room);
  r.Bottom -= room.ticks;
}

void TXAxis2::LabelSpace(platform::TRect& r, TWText& text)
{
  if (!GetVisible())
    return;
  const TAxisRoom room = MeasureRoom(*this, text);
  if (!Name.isEmpty())
    r.Top += SafeRound(1.2 * room.caption);
  if (room.outside)
    r.Top += LabelsDirection == ldVertical ? MeasureLabels() + room.labelWidth : LabelLineRoom(room);
  r.Top += room.ticks;
}

void TYAxis::LabelSpace(platform::TRect& r, TWText& text)
{
  if (!GetVisible())
    return;
  const TAxisRoom room = MeasureRoom(*this, text);
  if (!Name.isEmpty())
    r.Left += SafeRound(1.1 * room.caption);
  if (room.outside)
    r.Left += LabelsDirection == ldVertical ? LabelLineRoom(room) : MeasureLabels();
  r.Left += room.ticks;
}

void TYAxis2::LabelSpace(platform::TRect& r, TWText& text)
{
  if (!GetVisible())
    return;
  const TAxisRoom room = MeasureRoom(*this, text);
  // The right axis takes twice the caption height, where the other axes take 1.2 or 1.1 times it.
  if (!Name.isEmpty())
    r.Right -= 2 * room.caption;
  if (room.outside)
    r.Right -= LabelsDirection == ldVertical ? LabelLineRoom(room) : MeasureLabels() + room.labelWidth;
  r.Right -= room.ticks;
}

}  // namespace plot
