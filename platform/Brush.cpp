/*
 * The TBrush setters build new TBrushData and pass it to TDrawingTool's Change or ChangeValue.
 * SetColor alone writes data_ and calls OnChange itself.
 */
#include "platform/Brush.h"

#include "platform/Bitmap.h"

namespace platform {

void TBrush::SetColor(TColor color)
{
  if (data_.Color == color && data_.Style != TBrushStyle::bsClear)
    return;
  // Something changes: the colour, or a clear brush turns solid.
  data_.Color = color;
  if (data_.Style == TBrushStyle::bsClear)
    data_.Style = TBrushStyle::bsSolid;
  if (OnChange)
    OnChange();
}

void TBrush::SetStyle(TBrushStyle style)
{
  TBrushData d = data_;
  d.Style = style;
  // Any style clears a bitmap pattern, since a non-null Pattern overrides Style.
  d.Pattern = QImage();
  Change(d);
}

void TBrush::SetBitmap(const TBitmap* bitmap)
{
  ChangeValue(&TBrushData::Pattern, bitmap && !bitmap->Empty() ? bitmap->Image() : QImage());
}

void TBrush::SetData(const TBrushData& data)
{
  Change(data);
}

}  // namespace platform
