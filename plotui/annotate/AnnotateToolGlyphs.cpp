/*
 * Draws the small button images of the annotation palette. Each function fills a TGlyphBitmap with
 * lines, boxes and ovals at fixed pixel coordinates between 1 and 15, then hands back the finished
 * bitmap with Take. ToolGlyph picks a picture by tool, and the other two draw the palette's
 * refresh and delete-all buttons.
 */
#include "plotui/annotate/AnnotateToolGlyphs.h"

#include "plotui/GlyphBitmap.h"

namespace plotui {


platform::TBitmap ToolGlyph(TAnnotateTool tool)
{
  using namespace platform;
  TGlyphBitmap g;
  switch (tool) {
  case atNone:  // the mouse pointer
    // Fills the pointer row by row. Row y runs from x=4 to 4+(y-2)*6/9+1, so row 2 ends at x=5 and
    // row 11 ends at 4+6+1=11. The bottom row is black as the lower edge, and x=4..5 of each row
    // is redrawn black as the left edge.
    for (int y = 2; y <= 11; ++y)
      g.Line(4, y, 4 + (y - 2) * 6 / 9 + 1, y, y == 11 ? clBlack : clWhite).Line(4, y, 5, y, clBlack);
    // The diagonal from (4,2) to (11,9) closes the right edge, and the two short parallel lines
    // below form the pointer's tail.
    g.Line(4, 2, 11, 9, clBlack).Line(7, 11, 10, 15, clBlack).Line(9, 11, 12, 15, clBlack);
    break;
  case atSymbol:
    g.Box(4, 4, 12, 12, clRed).Line(8, 1, 8, 15, clBlue).Line(1, 8, 15, 8, clBlue);
    break;
  case atLine:
    g.Line(2, 13, 14, 2, clBlack);
    break;
  case atArrow:
    g.Line(2, 13, 13, 2, clBlack).Line(13, 2, 7, 3, clBlack).Line(13, 2, 12, 8, clBlack);
    break;
  case atRectangle:
    g.Box(2, 3, 14, 13, clBlack);
    break;
  case atText:
    // Two strokes of width 2 meet at the top, and a thin bar crosses them at y=10.
    g.Line(4, 14, 8, 2, clBlack, 2).Line(8, 2, 12, 14, clBlack, 2).Line(5, 10, 11, 10, clBlack);
    break;
  case atCircle:
    g.Oval(1, 3, 15, 13, clBlack);
    break;
  case atPencil:
    g.Line(4, 11, 13, 2, clOlive, 3).Line(2, 13, 4, 11, clBlack, 2).Line(1, 15, 8, 15, clBlue);
    break;
  }
  return g.Take();
}

platform::TBitmap RefreshGlyph()
{
  using namespace platform;
  TGlyphBitmap g;
  g.Oval(2, 2, 14, 14, clGreen).Line(11, 1, 13, 4, clGreen, 2).Line(13, 4, 9, 5, clGreen, 2);
  return g.Take();
}

platform::TBitmap DeleteAllGlyph()
{
  using namespace platform;
  TGlyphBitmap g;
  g.Line(3, 3, 13, 13, clRed, 2).Line(13, 3, 3, 13, clRed, 2);
  return g.Take();
}

}  // namespace plotui
