/*
 * Each setter sends one field through ChangeValue, and SetData sends the whole data through
 * Change; both paths clamp negative widths to 0.
 */
#include "platform/Pen.h"

#include <algorithm>

namespace platform {

void TPen::SetColor(TColor color)
{
  ChangeValue(&TPenData::Color, color);
}

void TPen::SetStyle(TPenStyle style)
{
  ChangeValue(&TPenData::Style, style);
}

void TPen::SetWidth(int width)
{
  ChangeValue(&TPenData::Width, std::max(0, width));
}

void TPen::SetMode(TPenMode mode)
{
  ChangeValue(&TPenData::Mode, mode);
}

void TPen::SetData(const TPenData& data)
{
  TPenData d = data;
  d.Width = std::max(0, d.Width);
  Change(d);
}

}  // namespace platform
