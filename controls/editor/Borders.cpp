/*
 * Setters of a single border pen store their value and then raise OnChange; the four-side set
 * copies side by side.
 */
#include "controls/editor/Borders.h"

namespace controls {

void TOvcBorder::SetPenWidth(int width)
{
  // Zero or negative widths change nothing and notify no one.
  if (width <= 0)
    return;
  penWidth_ = width;
  Changed();
}

// Copies the enabled flag, colour, pen style and width, then notifies once.
void TOvcBorder::Assign(const TOvcBorder& source)
{
  enabled_ = source.enabled_;
  penColor_ = source.penColor_;
  penStyle_ = source.penStyle_;
  penWidth_ = source.penWidth_;
  Changed();
}

void TOvcBorder::Changed()
{
  if (OnChange)
    OnChange();
}

// Each side's Assign raises its own OnChange, so one call notifies up to four times.
void TOvcBorders::Assign(const TOvcBorders& source)
{
  LeftBorder.Assign(source.LeftBorder);
  RightBorder.Assign(source.RightBorder);
  TopBorder.Assign(source.TopBorder);
  BottomBorder.Assign(source.BottomBorder);
}

}  // namespace controls
