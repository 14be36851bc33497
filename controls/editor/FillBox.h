#pragma once
// Fills a box of a control's face in a colour; an empty box is left alone.

#include "platform/Canvas.h"

namespace controls {

inline void FillBox(platform::TCanvas& canvas, platform::TColor color, const platform::TRect& box)
{
  if (box.IsEmpty())
    return;
  canvas.Brush().SetColor(color);
  canvas.FillRect(box);
}

}  // namespace controls
