/*
 * Draws the three tool-button pictures on a TGlyphBitmap. Each function starts a fresh bitmap,
 * chains its drawing calls on it and hands the picture over with Take. Both paste pictures share
 * the clipboard-and-sheet base and differ only in what is drawn on the sheet.
 */
#include "plotui/data/ImportGlyphs.h"

#include "plotui/GlyphBitmap.h"

namespace plotui {

namespace {

// The clipboard of the paste buttons, a white sheet on it from (5, 5).
TGlyphBitmap& ClipboardWithSheet(TGlyphBitmap& g)
{
  return g.FilledBox(1, 2, 12, 15, platform::clBlack, platform::clOlive)
      .FilledBox(4, 0, 9, 4, platform::clBlack, platform::clSilver)
      .FilledBox(5, 5, 15, 16, platform::clBlack, platform::clWhite);
}

}  // namespace

platform::TBitmap PasteGlyph()
{
  TGlyphBitmap g;
  ClipboardWithSheet(g);
  // Four navy rules at y 7, 9, 11 and 13 stand for lines of text on the sheet.
  for (int y = 7; y <= 13; y += 2)
    g.Line(7, y, 13, y, platform::clNavy);
  return g.Take();
}

platform::TBitmap PasteFieldsGlyph()
{
  TGlyphBitmap g;
  // A black upright at x 10 splits the sheet into two columns, and each rule is then drawn as a
  // navy part left of it and a red part right of it.
  ClipboardWithSheet(g).Line(10, 6, 10, 15, platform::clBlack);
  for (int y = 7; y <= 13; y += 2)
    g.Line(7, y, 9, y, platform::clNavy).Line(11, y, 14, y, platform::clRed);
  return g.Take();
}

platform::TBitmap OpenFileGlyph()
{
  TGlyphBitmap g;
  g.FilledBox(1, 3, 7, 6, platform::clBlack, platform::clOlive).FilledBox(1, 5, 13, 14, platform::clBlack, platform::clOlive);
  const platform::TPoint corners[] = {{4, 8}, {15, 8}, {12, 13}, {1, 13}};
  g.FilledShape(corners, platform::clBlack, platform::clYellow);
  return g.Take();
}

}  // namespace plotui
